import QtQuick 2.15

// Screenshot state "fc-list-filtered": the list narrowed to the channels tagged "Stage" (chip undimmed).
CoordinationScene {
    function prepare() {
        var all = cannedChannels(12)
        appController.returns.channelList = all.filter(function (c) { return c.tags.length > 0 })
    }
    function adjust() { channelList() }
}
