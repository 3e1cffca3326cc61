import QtQuick 2.15

// Screenshot state "devicelist-limitmode": the project edit-locked (grey
// identify rings, faint add and tag buttons, grey delete button).
DeviceListScene {
    function show() {
        harness.isLimitMode = true
        var categories = sampleCategories()
        categories[1].devices[0].tags = sampleTags().slice(0, 2)
        load(categories)
        appController._setTags(sampleTags())
        appController.tagListChanged()
        tab.rowLeftClick(3, 0, Qt.NoModifier)
    }
}
