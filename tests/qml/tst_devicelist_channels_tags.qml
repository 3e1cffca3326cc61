import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The tags cell of a channel row: placement of the add icon and the extend
// button, the delete marks (not in limit mode), the overflow menu and the
// add-tag menu.
DeviceListTestCase {
    name: "DeviceListChannelTags"

    function tags(count) {
        var out = []
        for (var i = 1; i <= count; ++i)
            out.push({ tagID: i, tagName: "T" + i })
        return out
    }

    function makeTagged(channelTags) {
        makeTab([{ categoryName: "Wireless Microphone", devices: [
                       { id: 5, channels: [ { id: 1, rx: "A", tags: channelTags } ] } ] }])
        appController._setTags(tags(6).concat([{ tagID: 50, tagName: "Backup", tagBackup: true }]))
        harness.width = 800
        waitForRendering(tab)
        var flk = findIn(tab, "flkdeviceList")
        flk.contentX = Math.max(0, flk.contentWidth - flk.width)
        waitForRendering(tab)
        appController._clearCalls()
        return tab
    }

    function cell() { return findIn(findIn(rowOf(5), "rowItemUnitListDetailContent_1"), "itemColumnTags") }

    // Chips are 96 wide with 10 between; the flow leaves room for the
    // extend button and the add icon.
    function cellFor(flowWidth) {
        tab.widthColumnTag = flowWidth + 60 + 15
        waitForRendering(tab)
        var flk = findIn(tab, "flkdeviceList")
        flk.contentX = Math.max(0, flk.contentWidth - flk.width)
        waitForRendering(tab)
    }

    function test_placement_data() {
        return [
            { tag: "no chips", chips: 0, addX: 0, dots: false },
            { tag: "two fit", chips: 2, addX: 212, dots: false },
            { tag: "one more than fits", chips: 4, addX: -1, dots: true }
        ]
    }

    function test_placement(data) {
        makeTagged(tags(data.chips))
        cellFor(308)
        var c = cell()
        if (data.addX >= 0)
            tryCompare(findIn(c, "iconAddChannelTag"), "x", data.addX)
        else
            tryCompare(findIn(c, "iconAddChannelTag"), "x", c.width - c.height - 10)
        compare(findIn(c, "tagExtendBtnChannel").visible, data.dots)
    }

    function test_markRemovesTheTag() {
        makeTagged(tags(2))
        var chip = findIn(cell(), "btnTagItem01_2")
        mouseMove(chip, 20, 12)
        verify(findIn(chip, "imgDeleteChannelTags").visible)
        mouseClick(findIn(chip, "maRemoveChannelTag"))
        compare(appController._callsTo("removeTagForChannel"), [[5, 1, 2]])
        tryCompare(findIn(cell(), "rpTagOfChannelList"), "count", 1)
    }

    function test_overflowMenu() {
        makeTagged(tags(5))
        cellFor(308)
        tryCompare(findIn(cell(), "tagExtendBtnChannel"), "visible", true)
        mouseClick(findIn(cell(), "maTagExtendChannel"))
        var menu = loadedMenu(cell(), "loaderMenuTagsExtendChannel")
        var shown = []
        for (var id = 1; id <= 5; ++id) {
            if (findIn(menu.contentItem, "lineTagExtendChannel_" + id).visible)
                shown.push(id)
        }
        compare(shown, [4, 5])
        // List movement leaves it open.
        findIn(tab, "flkdeviceList").movementStarted()
        verify(findIn(cell(), "loaderMenuTagsExtendChannel").item !== null)
        // Limit mode: no marks there either.
        harness.isLimitMode = true
        var line = findIn(menu.contentItem, "lineTagExtendChannel_4")
        mouseMove(line, 30, 5)
        compare(findIn(line, "imgDeleteDevice").visible, false)
        mouseClick(findIn(line, "maRemoveExtendChannelTag"))
        compare(appController._callsTo("removeTagForChannel"), [])
    }

    function test_addMenu() {
        makeTagged(tags(1))
        mouseClick(findIn(cell(), "maIconAddChannelTag"))
        var menu = loadedMenu(cell(), "loaderMenuAddChannelTags")
        compare(selection(), "5:")
        compare(find(menu.contentItem, "lineAddChannelTag_50"), null)
        mouseClick(findIn(menu.contentItem, "lineAddChannelTag_3"))
        compare(appController._callsTo("addTagForChannel"), [[5, 1, 3]])
        tryCompare(findIn(cell(), "rpTagOfChannelList"), "count", 2)
    }

    function test_addMenuAtThirty() {
        var many = []
        for (var i = 1; i <= 30; ++i)
            many.push({ tagID: 100 + i, tagName: "U" + i })
        makeTagged(many)
        mouseClick(findIn(cell(), "maIconAddChannelTag"))
        var menu = loadedMenu(cell(), "loaderMenuAddChannelTags")
        mouseClick(findIn(menu.contentItem, "lineAddChannelTag_2"))
        compare(appController._callsTo("addTagForChannel"), [])
        compare(selection(), "5:")
    }

    function test_addMenuClosesOnListMovement() {
        makeTagged([])
        mouseClick(findIn(cell(), "maIconAddChannelTag"))
        loadedMenu(cell(), "loaderMenuAddChannelTags")
        findIn(tab, "flkdeviceList").movementStarted()
        tryCompare(findIn(cell(), "loaderMenuAddChannelTags"), "item", null)
    }

    function test_limitMode() {
        makeTagged(tags(1))
        harness.isLimitMode = true
        var chip = findIn(cell(), "btnTagItem01_1")
        mouseMove(chip, 20, 12)
        compare(findIn(chip, "imgDeleteChannelTags").visible, false)
        compare(findIn(cell(), "iconAddChannelTag").opacity, 0.3)
    }
}
