import QtQuick 2.15

// Screenshot state "fc-tab-empty": the Frequency Coordination tab with an
// empty project: no layers, no trace, Freq Check, Freq Plan and Deploy dimmed.
CoordinationScene {
}
