import QtQuick 2.15

// Screenshot state "projprops-monitor": the Monitor tab on a mixed record.
ProjPropsScene {
    tab: 1
}
