import QtQuick 2.15

// Screenshot state "fc-list-stability-menu": the stability menu of the second row open.
CoordinationScene {
    function prepare() { cannedChannels(12) }
    property bool opened: false
    function adjust() { openLater.start() }
    function ready() { return opened }
    Timer {
        id: openLater
        interval: 100
        onTriggered: {
            find(listRow(channelList(), 1), "menuItemColumnStability").open()
            opened = true
        }
    }
}
