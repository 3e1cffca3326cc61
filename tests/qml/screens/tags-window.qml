import QtQuick 2.15

// Screenshot state "tags-window": the Tags window with a chip selected.
DeviceListScene {
    shotItem: harness.side
    function show() {
        load(sampleCategories())
        appController._setTags(sampleTags())
        var panel = showSide("qrc:/SWAddTag.qml", 420, 450)
        panel.parentWindow = harness.windowTags
        panel.chooseTag(2, appController.tagRecords[2])
    }
}
