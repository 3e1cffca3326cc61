import QtQuick 2.15
import QtQuick.Window 2.15

// Screenshot state "fc-list-freq-multipoint-question": the multipoint question after a frequency was typed for a channel of a shared group.
CoordinationScene {
    // The question's own window, once it is up.
    property Item shotItem: null
    property bool asked: false
    function ready() {
        var channels = find(tab, "subFCChannelTab")
        // The frequency is typed once the list has built its first row and
        // its field holds the keys (rendered alone, the stage's window may
        // not be the active one yet).
        if (!asked && channels && channels.viewIds().length && listRow(channels, 0)) {
            var field = find(listRow(channels, 0), "txtInFrequencyChannel")
            if (field.activeFocus)
                ask(channels, field)
            else if (Window.window) {
                Window.window.requestActivate()
                field.forceActiveFocus()
            }
        }
        if (channels && channels.frequencyQuestion && channels.frequencyQuestion.visible)
            shotItem = channels.frequencyQuestion.contentItem
        return shotItem !== null
    }
    function ask(list, field) {
        asked = true
        field.text = "480"
        list.frequencyEditFinished(field, appController.returns.channelList[0],
                                   find(listRow(list, 0), "recChannelDetailColumnModelName"))
    }
    function prepare() {
        cannedChannels(12)
        appController.returns.chkNeedApplyFreqToAllMultiPoint = true
    }
    function adjust() {
        channelList()
    }
}
