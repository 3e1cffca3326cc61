import QtQuick 2.15

// Screenshot state "fc-tab-laptop": the tab as a 1366x768 screen holds it
// (below the main window's title, menu and tab bars), at its first split:
// the layers on the chart and twelve channels, ten of them in view.
CoordinationScene {
    width: 1366
    height: 664
    listHeight: -1
    function prepare() {
        cannedData()
        cannedChannels(12)
    }
    function adjust() { host.settingQML.currentTabSelect = 1 }
}
