import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The tag filter bar, the add and delete buttons, and the tags cell of a
// unit row with its two menus.
DeviceListTestCase {
    name: "DeviceListTags"

    function tags(count) {
        var out = []
        for (var i = 1; i <= count; ++i)
            out.push({ tagID: i, tagName: "T" + i, tagColor: "#fab44b" })
        return out
    }

    function makeTagged(unitTags) {
        makeTab([{ categoryName: "Wireless Microphone", devices: [
                       { id: 5, isSimple: true, tags: unitTags === undefined ? [] : unitTags } ] }])
        appController._setTags(tags(12).concat([{ tagID: 50, tagName: "Backup", tagColor: "#f1bd3f", tagBackup: true }]))
        appController.tagListChanged()
        waitForRendering(tab)
        scrollRight()
        appController._clearCalls()
        return tab
    }

    // The tags cell lies at the right end of the content: bring it in.
    function scrollRight() {
        var flk = findIn(tab, "flkdeviceList")
        flk.contentX = Math.max(0, flk.contentWidth - flk.width)
        waitForRendering(tab)
    }

    // ---- Filter bar ----
    function test_andOrClicks_data() {
        return [
            { tag: "and while and", first: true, click: "maTagsAnd", and: true },
            { tag: "or", first: true, click: "maTagsOr", and: false },
            { tag: "or while or", first: false, click: "maTagsOr", and: false },
            { tag: "and after or", first: false, click: "maTagsAnd", and: true }
        ]
    }

    function test_andOrClicks(data) {
        makeTab()
        findIn(tab, "rbTagsAnd").checked = data.first
        mouseClick(findIn(tab, data.click))
        compare(appController._callsTo("setAndFilterTags"), [[data.and]])
        compare(appController._callsTo("deviceListCategory"), [[false]])
        compare(findIn(tab, "rbTagsAnd").checked, data.and)
        compare(findIn(tab, "rbTagsOr").checked, !data.and)
    }

    function test_chipClickTogglesTheFilter() {
        makeTagged()
        var chip = findIn(tab, "chipTag_3")
        var dim = findIn(chip, "recTagItemBackground")
        compare(dim.visible, false)
        mouseClick(chip)
        compare(appController.tagRecords[2].tagSelected, true)
        compare(dim.visible, true)
        compare(appController._callsTo("deviceListCategory"), [[false]])
        mouseClick(chip)
        compare(appController.tagRecords[2].tagSelected, false)
        compare(dim.visible, false)
        compare(appController._callsTo("deviceListCategory").length, 2)
    }

    function test_barStates_data() {
        return [
            { tag: "box shown", box: true, limit: false, chips: false, button: false, opacity: 1 },
            { tag: "limit mode", box: false, limit: true, chips: true, button: false, opacity: 0.3 }
        ]
    }

    function test_barStates(data) {
        makeTagged()
        tab.isDlMsgShowing = data.box
        harness.isLimitMode = data.limit
        mouseClick(findIn(tab, "chipTag_1"))
        compare(appController.tagRecords[0].tagSelected, data.chips)
        var select = findIn(tab, "selectTag")
        compare(select.opacity, data.opacity)
        mouseClick(select)
        compare(harness.windowTags.visible, data.button)
        // The radios still change the mode.
        mouseClick(findIn(tab, "maTagsOr"))
        compare(appController._callsTo("setAndFilterTags"), [[false]])
        compare(findIn(tab, "rbTagsOr").checked, true)
    }

    function test_selectTagOpensTheTagsWindow() {
        makeTagged()
        tab.isAutoMatching = true
        mouseClick(findIn(tab, "selectTag"))
        compare(appController._calls().filter(function (n) { return n.indexOf("windowTags") === 0 }),
                ["windowTags.visible", "windowTags.raise", "windowTags.requestActivate"])
        compare(tab.isAutoMatching, false)
    }

    function test_chipsFollowTheTagList() {
        makeTagged()
        compare(findIn(tab, "rpListTag").count, 13)
        appController.addTagToTagList(" New ", "#00ff00")
        compare(findIn(tab, "rpListTag").count, 14)
    }

    // ---- Buttons ----
    function test_buttonLooks_data() {
        return [
            { tag: "nothing selected", select: false, edit: false, limit: false,
              del: [false, 0.3, 0.3, "#ef5350", true, 0.3], add: [true, 0.3 < 0 ? 0 : 1.0, "#009587"] },
            { tag: "selected", select: true, edit: false, limit: false,
              del: [true, 1.0, 1.0, "#ef5350", false, 0.3], add: [true, 1.0, "#009587"] },
            { tag: "edit pending", select: true, edit: true, limit: false,
              del: [false, 1.0, 0.3, "#ef5350", true, 0.3], add: [false, 0.3, "#009587"] },
            { tag: "limit mode", select: true, edit: false, limit: true,
              del: [false, 1.0, 1.0, "#80888888", true, 1.0], add: [false, 0.3, "#80888888"] }
        ]
    }

    function test_buttonLooks(data) {
        makeTab()
        if (data.select)
            clickRow(12)
        tab.isFocusChannelNameOrFreq = data.edit
        harness.isLimitMode = data.limit
        var del = findIn(tab, "btnDeleteUnit"), bgDel = findIn(tab, "bgDeleteUnit"), cover = findIn(tab, "recDeleteUnitCover")
        compare(del.enabled, data.del[0])
        compare(del.opacity, data.del[1])
        compare(bgDel.opacity, data.del[2])
        compare(String(bgDel.color), data.del[3])
        compare(cover.visible, data.del[4])
        compare(cover.opacity, data.del[5])
        var add = findIn(tab, "btnAddUnit"), bgAdd = findIn(tab, "bgAddUnit")
        compare(add.enabled, data.add[0])
        compare(bgAdd.opacity, data.add[1])
        compare(String(bgAdd.color), data.add[2])
    }

    function test_boxShownDisablesBothButtons() {
        makeTab()
        clickRow(12)
        var box = tab.showConfirm("T", "M")
        compare(findIn(tab, "btnDeleteUnit").enabled, false)
        compare(findIn(tab, "btnAddUnit").enabled, false)
        compare(harness.isShowModalWindow, 1)
        box.visible = false
        compare(tab.isDlMsgShowing, false)
        compare(harness.isShowModalWindow, 0)
        compare(findIn(tab, "btnDeleteUnit").enabled, true)
        tryVerify(function () { return tab.lastBox === null })
    }

    function test_deleteClick() {
        makeTab()
        clickRow(12)
        clickRow(22, Qt.ControlModifier)
        appController._clearCalls()
        mouseClick(findIn(tab, "maDeleteUnit"))
        compare(harness.windowMessage.arrayIDDeviceDelete, "12:22:")
        compare(appController._calls(), ["windowMessage.visible", "windowMessage.raise", "windowMessage.requestActivate"])
    }

    function test_addClickAddsUnits() {
        makeTab()
        harness.windowAddUnit.unitOrChannel = 2
        var area = findIn(tab, "maAddUnit")
        mouseMove(area, 5, 5)
        mouseClick(area)
        compare(harness.windowAddUnit.unitOrChannel, 1)
        compare(appController._calls(), ["windowAddUnit.visible", "windowAddUnit.raise", "windowAddUnit.requestActivate"])
        compare(findIn(tab, "bgAddUnit").activeMouseHovered, false)
    }

    // ---- Tags cell ----
    // Chips on a row are 96 wide with 10 between them; the Flow is the cell
    // less 60 (dots and add buttons). The cell is widthColumnTag - 15 wide.
    function cellFor(flowWidth) {
        harness.width = 800
        tab.widthColumnTag = flowWidth + 60 + 15
        waitForRendering(tab)
        scrollRight()
    }

    function test_placement_data() {
        return [
            { tag: "no chips", chips: 0, flow: 400, addX: 0, dots: false, last: 0 },
            { tag: "three fit", chips: 3, flow: 400, addX: 3 * 106, dots: false, last: 2 },
            { tag: "exactly full, marker wraps", chips: 3, flow: 308, addX: 368 - 30 - 10, dots: false, last: 2 },
            { tag: "one more than fits", chips: 4, flow: 308, addX: 368 - 30 - 10, dots: true, last: 2 }
        ]
    }

    function test_placement(data) {
        makeTagged(tags(data.chips))
        cellFor(data.flow)
        waitForRendering(tab)
        var cell = findIn(rowOf(5), "recItemColumnTag")
        compare(cell.width, data.flow + 60)
        tryCompare(findIn(cell, "iconAdd"), "x", data.addX)
        compare(findIn(cell, "tagExtendBtn").visible, data.dots)
        compare(cell.lastIndexOfTagShow, data.last)
        if (data.dots) {
            // A wider column brings the chips back onto the line.
            cellFor(500)
            tryCompare(findIn(cell, "tagExtendBtn"), "visible", false)
            compare(cell.lastIndexOfTagShow, 3)
        }
    }

    function test_overflowMenuListsTheHiddenTags() {
        makeTagged(tags(6))
        cellFor(308)
        waitForRendering(tab)
        var cell = findIn(rowOf(5), "recItemColumnTag")
        tryCompare(findIn(cell, "tagExtendBtn"), "visible", true)
        mouseClick(findIn(cell, "maTagExtend"))
        loadedMenu(cell, "loaderMenuTagsExtend")
        var loader = findIn(cell, "loaderMenuTagsExtend")
        var shown = []
        for (var id = 1; id <= 6; ++id) {
            if (findIn(loader.item.menu.contentItem, "lineTagExtend_" + id).visible)
                shown.push(id)
        }
        compare(shown, [4, 5, 6])
        // Its badge removes the tag; list movement leaves it open.
        findIn(tab, "flkdeviceList").movementStarted()
        verify(loader.item !== null)
        var line = findIn(loader.item.menu.contentItem, "lineTagExtend_5")
        mouseMove(line, 30, 5)
        var badge = findIn(line, "maRemoveExtendTag")
        mouseClick(badge)
        compare(appController._callsTo("removeTagForDevice"), [[5, 5]])
    }

    function test_chipBadgeRemovesTheTag() {
        makeTagged(tags(2))
        var chip = findIn(rowOf(5), "recUnitTagItem_2")
        mouseMove(chip, 20, 15)
        var badge = findIn(chip, "imgDeleteDeviceTags")
        verify(badge.visible)
        mouseClick(findIn(badge, "maRemoveUnitTag"))
        compare(appController._callsTo("removeTagForDevice"), [[5, 2]])
        // The fake reloads on deviceOfDeviceListChanged: the chip is gone.
        tryCompare(findIn(rowOf(5), "rpTagOfDeviceList"), "count", 1)
    }

    function test_noBadgesInLimitMode() {
        makeTagged(tags(6))
        harness.isLimitMode = true
        cellFor(308)
        waitForRendering(tab)
        var cell = findIn(rowOf(5), "recItemColumnTag")
        var chip = findIn(cell, "recUnitTagItem_1")
        mouseMove(chip, 20, 15)
        compare(findIn(chip, "imgDeleteDeviceTags").visible, false)
        tryCompare(findIn(cell, "tagExtendBtn"), "visible", true)
        mouseClick(findIn(cell, "maTagExtend"))
        var menu = loadedMenu(cell, "loaderMenuTagsExtend")
        var line = findIn(menu.contentItem, "lineTagExtend_5")
        mouseMove(line, 30, 5)
        compare(findIn(line, "imgDeleteDevice").visible, false)
        mouseClick(findIn(line, "maRemoveExtendTag"))
        compare(appController._callsTo("removeTagForDevice"), [])
    }

    function openAddMenu() {
        var cell = findIn(rowOf(5), "recItemColumnTag")
        mouseClick(findIn(cell, "maIconAdd"))
        return loadedMenu(cell, "loaderMenuAddTags")
    }

    function test_addMenu() {
        makeTagged(tags(1))
        clickRow(5)
        harness.settingQML.arrayDeviceIDDelete = "9:5:"
        var menu = openAddMenu()
        compare(selection(), "5:")
        compare(tab.idFirstShift, 5)
        var list = findIn(menu.contentItem, "lvTagListPopup")
        compare(list.count, 12)
        compare(find(menu.contentItem, "lineAddTag_50"), null)
        mouseClick(findIn(menu.contentItem, "lineAddTag_4"))
        compare(appController._callsTo("addTagForDevice"), [[5, 4]])
        compare(findIn(rowOf(5), "loaderMenuAddTags").item, null)
        tryCompare(findIn(rowOf(5), "rpTagOfDeviceList"), "count", 2)
    }

    function test_addMenuAtThirtyTags() {
        var many = []
        for (var i = 1; i <= 30; ++i)
            many.push({ tagID: 100 + i, tagName: "U" + i })
        makeTagged(many)
        var menu = openAddMenu()
        mouseClick(findIn(menu.contentItem, "lineAddTag_3"))
        compare(appController._callsTo("addTagForDevice"), [])
        compare(selection(), "5:")
    }

    function test_addMenuClosesOnListMovement() {
        makeTagged()
        openAddMenu()
        findIn(tab, "flkdeviceList").movementStarted()
        tryCompare(findIn(rowOf(5), "loaderMenuAddTags"), "item", null)
    }

    function test_addButtonInLimitMode() {
        makeTagged()
        harness.isLimitMode = true
        var cell = findIn(rowOf(5), "recItemColumnTag")
        compare(findIn(cell, "iconAdd").opacity, 0.3)
        mouseClick(findIn(cell, "maIconAdd"))
        compare(findIn(cell, "loaderMenuAddTags").item, null)
    }
}
