import QtQuick 2.15

// Screenshot state "fc-list-tag-overflow": the overflow pop-up of a row with five tags, the list scrolled to the tag column.
CoordinationScene {
    function prepare() { cannedChannels(12) }
    property bool opened: false
    function adjust() { openLater.start() }
    function ready() { return opened }
    Timer {
        id: openLater
        interval: 150
        onTriggered: {
            var list = channelList()
            var flk = find(list, "flkchannelList")
            flk.contentX = flk.contentWidth - flk.width
            find(listRow(list, 5), "menuTagsExtend").open()
            opened = true
        }
    }
}
