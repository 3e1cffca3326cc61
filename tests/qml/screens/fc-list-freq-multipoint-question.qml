import QtQuick 2.15

// Screenshot state "fc-list-freq-multipoint-question": the multipoint question after a frequency was typed for a channel of a shared group.
CoordinationScene {
    // The question's own window, once it is up.
    property Item shotItem: null
    function ready() {
        var channels = find(tab, "subFCChannelTab")
        if (channels && channels.frequencyQuestion && channels.frequencyQuestion.visible)
            shotItem = channels.frequencyQuestion.contentItem
        return shotItem !== null
    }
    function prepare() {
        cannedChannels(12)
        appController.returns.chkNeedApplyFreqToAllMultiPoint = true
    }
    function adjust() {
        var list = channelList()
        var field = find(listRow(list, 0), "txtInFrequencyChannel")
        field.forceActiveFocus()
        field.text = "480"
        list.frequencyEditFinished(field, list.viewIds().length ? appController.returns.channelList[0] : null,
                                   find(listRow(list, 0), "recChannelDetailColumnModelName"))
    }
}
