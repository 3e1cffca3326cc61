import QtQuick 2.15

// Screenshot state "devicelist-addtag-menu": the add-tag menu of a unit.
DeviceListScene {
    function show() {
        var categories = sampleCategories()
        categories[1].devices[0].tags = sampleTags().slice(0, 2)
        load(categories)
        appController._setTags(sampleTags())
        appController.tagListChanged()
        var cell = find(find(tab, "deviceMain_3"), "recItemColumnTag")
        tab.selectAlone(3)
        find(cell, "loaderMenuAddTags").active = true
    }
}
