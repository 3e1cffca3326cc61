import QtQuick 2.15

// Screenshot state "devicelist-freq-confirm": the confirmation of a changed
// channel frequency (the box is a window of its own).
DeviceListScene {
    shotItem: tab && tab.lastBox ? tab.lastBox.contentItem : null
    function show() {
        load([{ categoryName: "Wireless Microphone", devices: [
                    { id: 5, channels: [ { id: 1, rx: "A", frequency: 470.125, defaultFreqStart: 470, defaultFreqEnd: 608 } ] } ] }])
        var editor = find(find(tab, "rowItemUnitListDetailContent_1"), "itemColumnFrequency")
        editor.text = "480.125"
        tab.askFrequency(editor, "480.125", "A", 0)
    }
}
