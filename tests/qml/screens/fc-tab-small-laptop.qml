import QtQuick 2.15

// Screenshot state "fc-tab-small-laptop": the tab as a 1280x720 screen holds
// it (below the main window's title, menu and tab bars), at its first split:
// the chart with its spectrum in view above twelve channels.
CoordinationScene {
    width: 1280
    height: 616
    listHeight: -1
    function prepare() {
        cannedData()
        cannedChannels(12)
    }
    function adjust() { host.settingQML.currentTabSelect = 1 }
}
