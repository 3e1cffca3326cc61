import QtQuick 2.15
import QtTest 1.15

// The Device List keeps the order the user chose by a column header, and the
// header keeps its arrow, when a channel or a unit gets a tag or loses it.
LinkingJourney {
    name: "ListSort"

    // Three Wrens, started in this order (their addresses ascend so), with
    // the IDs 3, 1 and 2: by ID they sort 1 2 0, by address 0 1 2.
    property var units: []
    readonly property var ids: ["3", "1", "2"]

    function top(item) {
        return item.mapToItem(null, 0, 0).y
    }

    // The units (by their number in `units`) in the order their rows show them.
    // The order once every unit's row is made again after a reload (rows
    // are made a few per turn).
    function settledOrder() {
        waitFor(function () { return units.every(function (u) { return unitRow(u) !== null }) },
                "every unit's row is made")
        return shownOrder()
    }

    function shownOrder() {
        var placed = []
        for (var i = 0; i < units.length; ++i) {
            var row = unitRow(units[i])
            placed.push({ n: i, y: row ? top(row) : -1 })
        }
        placed.sort(function (a, b) { return a.y - b.y })
        return placed.map(function (p) { return p.n }).join(" ")
    }

    function header(name) {
        var all = findAll(name)
        for (var i = 0; i < all.length; ++i) {
            if (isShown(all[i]) && program.windowOf(all[i]) === program.windowOf(unitRow(units[0])))
                return all[i]
        }
        return null
    }

    function arrowOf(name) {
        return String(find("imgButtonSorted", header(name)).source)
    }

    function firstChannelRow(unit) {
        var names = findAll("itemColumnChannelName", unitRow(unit)).filter(function (t) { return isShown(t) })
        names.sort(function (a, b) { return top(a) - top(b) })
        var row = names[0]
        while (row && String(row.objectName).indexOf("rowItemUnitListDetailContent_") !== 0)
            row = row.parent
        return row
    }

    function test_a_units() {
        startProgram()
        units = []
        for (var i = 0; i < ids.length; ++i) {
            var unit = startUnit("KLV-Q7740", { channels: 2 })
            var net = emulator.answer(unit, "gnetw")
            net[net.length - 1] = ids[i]
            emulator.setAnswer(unit, "gnetw", "", net)
            units.push(unit)
        }
        for (i = 0; i < units.length; ++i) {
            platformDragTo(waitForFoundRow(units[i]), waitForName("blankDropArea"), 20, 20)
            waitFor(function () { return isLinked(unitRow(units[i])) }, "linked: " + units[i], 20000)
        }
        waitFor(function () { return findText("2", unitRow(units[2])) !== null }, "the IDs are shown", 20000)
        compare(shownOrder(), "0 1 2", "the units in the order they were added")

        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        var input = waitForName("textInput", tags)
        focusOn(input)
        typeInto(input, "Stage")
        clickName("addTag", tags)
        waitFor(function () { return findText("Stage", find("tagList", tags)) !== null }, "the tag is made")
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }

    function test_b_sort_stays_data() {
        return [
            { tag: "IP Address, falling", header: "headerColumnIPAddress", clicks: 2, order: "2 1 0" },
            { tag: "ID, rising", header: "headerColumnId", clicks: 1, order: "1 2 0" }
        ]
    }

    function test_b_sort_stays(data) {
        for (var c = 0; c < data.clicks; ++c) {
            var h = header(data.header)
            click(h, 10, h.height / 2)
        }
        waitFor(function () { return shownOrder() === data.order }, "sorted: " + shownOrder())
        var arrow = arrowOf(data.header)
        var unit = units[Number(data.order.split(" ")[1])]

        // A tag on a channel of the unit in the middle row, then taken off.
        clickStill(find("maIconAddChannelTag", firstChannelRow(unit)), "the channel's add-tag button")
        clickStill(waitForName("maAddChannelTagLine"), "the channel's tag menu")
        waitFor(function () { return findText("Stage", firstChannelRow(unit)) !== null }, "tag shown on the channel")
        compare(settledOrder(), data.order, "the order after a channel tag was added")
        compare(arrowOf(data.header), arrow, "the arrow after a channel tag was added")
        var chip = find("maChannelTag", firstChannelRow(unit))
        waitForStill(chip, "the channel's tag")
        mouseMove(chip, chip.width / 2, chip.height / 2)
        clickStill(find("maRemoveChannelTag", firstChannelRow(unit)), "the channel tag's remove button")
        waitFor(function () { return findText("Stage", firstChannelRow(unit)) === null }, "tag gone from the channel")
        compare(settledOrder(), data.order, "the order after a channel tag was removed")

        // A tag on the unit itself, then taken off.
        clickStill(unitRowPart("maIconAdd", unit), "the unit's add-tag button")
        clickStill(waitForName("maAddTagLine"), "the unit's tag menu")
        waitFor(function () { return findText("Stage", unitRow(unit)) !== null }, "tag shown on the unit")
        compare(settledOrder(), data.order, "the order after a unit tag was added")
        compare(arrowOf(data.header), arrow, "the arrow after a unit tag was added")
        chip = unitRowPart("maUnitTag", unit)
        waitForStill(chip, "the unit's tag")
        mouseMove(chip, chip.width / 2, chip.height / 2)
        clickStill(unitRowPart("maRemoveUnitTag", unit), "the unit tag's remove button")
        waitFor(function () { return findText("Stage", unitRow(unit)) === null }, "tag gone from the unit")
        compare(settledOrder(), data.order, "the order after a unit tag was removed")
        compare(arrowOf(data.header), arrow, "the arrow after the tags")
    }
}
