import QtQuick 2.15

// Screenshot state "fc-list-tag-overflow": the overflow pop-up of a row with five tags, the list scrolled to the tag column.
CoordinationScene {
    function prepare() { cannedChannels(12) }
    property bool opened: false
    property string lastLook: ""
    property int stableChecks: 0
    function adjust() { openLater.start() }
    // Once the scroll bar's handle has glided to the scrolled place.
    function ready() {
        if (!opened)
            return false
        var list = channelList()
        var flk = find(list, "flkchannelList")
        var look = [flk.contentX, flk.contentWidth, find(find(list, "scrollBarChannelList"), "handle").x].join(",")
        stableChecks = look === lastLook ? stableChecks + 1 : 0
        lastLook = look
        return stableChecks >= 3
    }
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
