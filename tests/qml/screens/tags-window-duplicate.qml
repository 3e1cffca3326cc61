import QtQuick 2.15

// Screenshot state "tags-window-duplicate": the box the Tags window shows
// when a name is already in use (the box is a window of its own).
DeviceListScene {
    shotItem: harness.side && harness.side.lastBox ? harness.side.lastBox.contentItem : null
    function show() {
        load(sampleCategories())
        appController._setTags(sampleTags())
        var panel = showSide("qrc:/SWAddTag.qml", 420, 450)
        panel.parentWindow = harness.windowTags
        find(panel, "textInput").text = "Drums"
        panel.addCurrentTag()
    }
}
