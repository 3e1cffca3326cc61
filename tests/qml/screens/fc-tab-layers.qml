import QtQuick 2.15

// Screenshot state "fc-tab-layers": a canned scan trace and one item of
// every layer on the chart and the overview strip.
CoordinationScene {
    function prepare() { cannedData() }
}
