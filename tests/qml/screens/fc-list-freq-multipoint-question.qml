import QtQuick 2.15

// Screenshot state "fc-list-freq-multipoint-question": the multipoint question after a frequency was typed for a channel of a shared group.
CoordinationScene {
    property Item shotItem: find(tab, "subFCChannelTab") && find(tab, "subFCChannelTab").frequencyQuestion
                            ? find(tab, "subFCChannelTab").frequencyQuestion.contentItem : null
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
