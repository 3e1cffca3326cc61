import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The tag cell of the channel list: chips on one line, the overflow button
// and its pop-up of the tags that do not fit.
FcListTestCase {
    name: "FcListTags"

    function makeTags(count) {
        var tags = []
        for (var i = 0; i < count; ++i)
            tags.push(CoordinationRecords.tag({ tagID: i + 1, tagName: "T" + (i + 1), tagColor: "#ff8800" }))
        return tags
    }

    function makeTagRow(tagCount, columnWidth) {
        makeHost(0)
        channels = [CoordinationRecords.channel({ id: 1, modelName: "M", bandName: "B", tags: makeTags(tagCount) })]
        appController.returns.channelList = channels
        appController.infoChannelOfChanged()
        list.widthColumnChannelTag = columnWidth
        scrollToEnd()
        return find(row(0), "recItemColumnChannelTag")
    }

    // The tag column is the last: scroll the list sideways to its end once
    // the header row has its new width.
    function scrollToEnd() {
        waitForRendering(list)
        var flk = find(list, "flkchannelList")
        flk.contentX = Math.max(0, flk.contentWidth - flk.width)
        waitForRendering(list)
    }

    function popupTags(cell) {
        scrollToEnd()
        mouseClick(find(cell, "maTagExtend"))
        var menu = find(cell, "menuTagsExtend")
        tryCompare(menu, "opened", true)
        var rows = findAll(find(menu.contentItem, "lvTagListExtendPopup"), "recTagExtendRow")
        var names = rows.filter(function (r) { return r.visible }).map(function (r) { return r.tagName })
        menu.close()
        return names
    }

    // Chips are 96 wide with 10 between them; the strip is the column less
    // 30 (overflow button) and 25 (add-tag slot).
    function test_overflow_data() {
        return [
            { tag: "no tags", tags: 0, column: 205, button: false },
            { tag: "all fit", tags: 2, column: 320, button: false, last: 1 },
            { tag: "3 of 7 fit", tags: 7, column: 365, button: true, last: 2, popup: ["T4", "T5", "T6", "T7"] },
            { tag: "strip narrower than a chip", tags: 3, column: 100, button: true, last: 0, popup: ["T2", "T3"] }
        ]
    }

    function test_overflow(data) {
        var cell = makeTagRow(data.tags, data.column)
        compare(find(cell, "tagExtendBtn").visible, data.button)
        if (data.last !== undefined)
            compare(cell.lastIndexOfTagShow, data.last)
        if (data.popup)
            compare(popupTags(cell), data.popup)
    }

    // Narrowing the column moves the cut; the pop-up lists every hidden tag.
    function test_narrowingMovesCut() {
        var cell = makeTagRow(7, 365)
        compare(cell.lastIndexOfTagShow, 2)
        list.widthColumnChannelTag = 265
        waitForRendering(list)
        compare(cell.lastIndexOfTagShow, 1)
        compare(popupTags(cell), ["T3", "T4", "T5", "T6", "T7"])
        list.widthColumnChannelTag = 365
        waitForRendering(list)
        compare(cell.lastIndexOfTagShow, 2)
    }

    function test_rowClickClosesPopupOnly() {
        var cell = makeTagRow(4, 205)
        mouseClick(find(cell, "maTagExtend"))
        var menu = find(cell, "menuTagsExtend")
        tryCompare(menu, "opened", true)
        var rows = findAll(find(menu.contentItem, "lvTagListExtendPopup"), "recTagExtendRow").filter(function (r) {
            return r.visible })
        mouseClick(rows[0])
        tryCompare(menu, "visible", false)
        compare(appController._calls().filter(function (n) { return n.indexOf("Tag") >= 0 }), [])
        compare(channels[0].tags.length, 4)
    }

    function test_chipClickSelectsRow() {
        var cell = makeTagRow(2, 320)
        mouseClick(find(cell, "flowItemChannelTags"), 20, cell.height / 2)
        compare(host.settingQML.channelArrayId, "1:")
    }
}
