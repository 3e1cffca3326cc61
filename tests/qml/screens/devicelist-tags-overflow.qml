import QtQuick 2.15

// Screenshot state "devicelist-tags-overflow": a unit with more tags than
// its cell shows, the hidden-tags menu open. The picture waits until the
// list has scrolled, its scroll bar's handle has arrived and the menu has
// stopped moving and growing.
DeviceListScene {
    property var menuLoader: null
    property string lastLook: ""
    property int stableChecks: 0

    function show() {
        var tags = sampleTags().slice(0, 9)
        var categories = sampleCategories()
        categories[2].devices[0].tags = tags
        load(categories)
        var flk = find(tab, "flkdeviceList")
        flk.contentX = flk.contentWidth - flk.width
        var cell = find(find(tab, "deviceMain_5"), "recItemColumnTag")
        menuLoader = find(cell, "loaderMenuTagsExtend")
        menuLoader.active = true
    }

    function ready() {
        if (!menuLoader || menuLoader.status !== Loader.Ready || !menuLoader.item)
            return false
        var menu = menuLoader.item
        var flk = find(tab, "flkdeviceList")
        // The scroll bar's handle glides to the scrolled place.
        var handle = find(find(tab, "csUnitListHorizontal"), "handle")
        var look = [menu.x, menu.y, menu.width, menu.height, menu.opacity, flk.contentX, flk.contentWidth, handle.x].join(",")
        if (look !== lastLook) {
            lastLook = look
            stableChecks = 0
            return false
        }
        stableChecks += 1
        return stableChecks >= 3
    }
}
