import QtQuick 2.15

// Screenshot state "devicelist-tags-overflow": a unit with more tags than
// its cell shows, the hidden-tags menu open.
DeviceListScene {
    function show() {
        var tags = sampleTags().slice(0, 9)
        var categories = sampleCategories()
        categories[2].devices[0].tags = tags
        load(categories)
        var flk = find(tab, "flkdeviceList")
        flk.contentX = flk.contentWidth - flk.width
        var cell = find(find(tab, "deviceMain_5"), "recItemColumnTag")
        find(cell, "loaderMenuTagsExtend").active = true
    }
}
