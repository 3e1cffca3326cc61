import QtQuick 2.15
import QtTest 1.15

// The order of the lists as the user sorts them by their column headers (the
// Device List, Unsynced Devices and a unit's channel rows, a second click
// reversing the first), tags taken off a channel and off a unit, and the
// Device List keeping its row order when a unit's tags change.
JourneyCase {
    name: "Lists"

    // Two receivers: a Lark with the lower address and the higher ID, a
    // Wren with the higher address and the lower ID. The Lark's channels
    // are named and tuned so that their names and frequencies order them
    // unlike their numbers.
    property var units: []
    readonly property var channelNames: ["Zed", "Amy"]
    readonly property var channelFrequencies: ["514100000", "513100000"]

    function foundRow(unit) {
        var rows = findAll("device")
        for (var i = 0; i < rows.length; ++i) {
            if (isShown(rows[i]) && findText(unit, rows[i]) !== null && find("maDeviceRow", rows[i]) !== null)
                return find("maDeviceRow", rows[i])
        }
        return null
    }

    function waitForFoundRow(unit) {
        var row = null
        waitFor(function () { row = foundRow(unit); return row !== null }, "found: " + unit, 20000)
        wait(1500)
        waitFor(function () { row = foundRow(unit); return row !== null }, "found: " + unit, 20000)
        return row
    }

    function unitRow(unit) {
        var rows = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && findText(unit, row) !== null)
                return row
        }
        return null
    }

    function top(item) {
        return item.mapToItem(null, 0, 0).y
    }

    // Items by their places on screen, top to bottom.
    function byPlace(items) {
        return items.slice().sort(function (a, b) { return top(a) - top(b) })
    }

    // The units (by their number in `units`) in the order their rows show them.
    function shownOrder(rowOf) {
        var placed = []
        for (var i = 0; i < units.length; ++i) {
            var row = rowOf(units[i])
            placed.push({ n: i, y: row ? top(row) : -1 })
        }
        placed.sort(function (a, b) { return a.y - b.y })
        return placed.map(function (p) { return p.n }).join(" ")
    }

    // The channel names of the unit's rows, top to bottom.
    function shownChannels(unit) {
        var names = findAll("itemColumnChannelName", unitRow(unit)).filter(function (t) { return isShown(t) })
        return byPlace(names).map(function (t) { return String(t.text).trim() }).join(" ")
    }

    function addUnit(model, id, channels) {
        var unit = startUnit(model, { channels: channels })
        var net = emulator.answer(unit, "gnetw")
        net[net.length - 1] = id
        emulator.setAnswer(unit, "gnetw", "", net)
        units.push(unit)
        return unit
    }

    function linkUnit(unit) {
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return unitRow(unit) !== null }, "listed: " + unit, 20000)
        wait(1500)
    }

    function test_a0_units() {
        startProgram()
        units = []
        var lark = addUnit("KLV-QD6630", "2", 2)
        for (var c = 0; c < channelNames.length; ++c) {
            var ch = String(c + 1)
            var names = emulator.answer(lark, "gprch", ch)
            var padded = channelNames[c]
            while (padded.length < names[1].length - 2)
                padded += " "
            names[1] = "\"" + padded + "\""
            emulator.setAnswer(lark, "gprch", ch, names)
            var rx = emulator.answer(lark, "gprrx", ch)
            rx[1] = channelFrequencies[c]
            emulator.setAnswer(lark, "gprrx", ch, rx)
        }
        addUnit("KLV-Q7740", "1", 2)
        waitForFoundRow(units[0])
        waitForFoundRow(units[1])
        compare(findText("2", foundRow(units[0]).parent) !== null, true, "the Lark's ID shown")
    }

    function test_b_unsynced_devices_sort_data() {
        return [
            { tag: "Model/Band", header: "headerColumnModelName", first: "1 0", second: "0 1" },
            { tag: "ID", header: "headerColumnId", first: "1 0", second: "0 1" },
            { tag: "IP Address", header: "headerColumnIPAddress", first: "0 1", second: "1 0" }
        ]
    }

    function test_b_unsynced_devices_sort(data) {
        var header = null
        var all = findAll(data.header)
        for (var i = 0; i < all.length; ++i)
            if (isShown(all[i]) && String(program.windowOf(all[i])) === String(program.windowOf(foundRow(units[0]))))
                header = all[i]
        verify(header !== null, "header shown")
        click(header, 10, header.height / 2)
        waitFor(function () { return shownOrder(foundRow) === data.first }, "first click: " + shownOrder(foundRow))
        click(header, 10, header.height / 2)
        waitFor(function () { return shownOrder(foundRow) === data.second }, "second click: " + shownOrder(foundRow))
    }

    function test_c_link_units() {
        linkUnit(units[0])
        linkUnit(units[1])
    }

    // The shown header of that name in the window of `inWindow`.
    function headerIn(name, inWindow, root) {
        var all = findAll(name, root)
        for (var i = 0; i < all.length; ++i) {
            if (isShown(all[i]) && program.windowOf(all[i]) === program.windowOf(inWindow))
                return all[i]
        }
        return null
    }

    function test_d_device_list_sort_data() {
        return [
            { tag: "Model/Band", header: "headerColumnModelName", first: "1 0", second: "0 1" },
            { tag: "ID", header: "headerColumnId", first: "1 0", second: "0 1" },
            { tag: "IP Address", header: "headerColumnIPAddress", first: "0 1", second: "1 0" }
        ]
    }

    function test_d_device_list_sort(data) {
        var header = headerIn(data.header, unitRow(units[0]))
        verify(header !== null, "header shown")
        click(header, 10, header.height / 2)
        waitFor(function () { return shownOrder(unitRow) === data.first }, "first click: " + shownOrder(unitRow))
        click(header, 10, header.height / 2)
        waitFor(function () { return shownOrder(unitRow) === data.second }, "second click: " + shownOrder(unitRow))
    }

    function test_e_channel_sort_data() {
        return [
            { tag: "CH", header: "headerUnitRxColumn", first: "Amy Zed", second: "Zed Amy" },
            { tag: "Channel Name", header: "headerUnitChannelColumn", first: "Zed Amy", second: "Amy Zed" },
            { tag: "Frequency", header: "headerUnitFrequencyColumn", first: "Zed Amy", second: "Amy Zed" }
        ]
    }

    function test_e_channel_sort(data) {
        var lark = units[0]
        var header = headerIn(data.header, unitRow(lark), unitRow(lark))
        verify(header !== null, "header shown")
        click(header, 10, header.height / 2)
        waitFor(function () { return shownChannels(lark) === data.first }, "first click: " + shownChannels(lark))
        header = headerIn(data.header, unitRow(lark), unitRow(lark))
        click(header, 10, header.height / 2)
        waitFor(function () { return shownChannels(lark) === data.second }, "second click: " + shownChannels(lark))
    }

    // A tag made in the Tags window.
    function test_f0_make_a_tag() {
        clickName("maSelectTag")
        var tags = find("tagsControl")
        var input = waitForName("textInput", tags)
        focusOn(input)
        wait(300)
        typeInto(input, "Stage")
        clickName("addTag", tags)
        waitFor(function () { return findText("Stage", find("tagList", tags)) !== null }, "the tag is made")
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }

    // The first channel row of the unit on screen.
    function firstChannelRow(unit) {
        var rows = findAll("itemColumnChannelName", unitRow(unit)).filter(function (t) { return isShown(t) })
        var row = byPlace(rows)[0]
        while (row && String(row.objectName).indexOf("rowItemUnitListDetailContent_") !== 0)
            row = row.parent
        return row
    }

    function test_f_channel_tag_removed() {
        var lark = units[0]
        var channelsBefore = shownChannels(lark)
        click(find("maIconAddChannelTag", firstChannelRow(lark)))
        clickName("maAddChannelTagLine")
        waitFor(function () { return findText("Stage", firstChannelRow(lark)) !== null }, "tag shown on the channel")
        wait(500)
        compare(shownChannels(lark), channelsBefore, "channel order after the tag was added")
        var chip = find("maChannelTag", firstChannelRow(lark))
        mouseMove(chip, chip.width / 2, chip.height / 2)
        click(find("maRemoveChannelTag", firstChannelRow(lark)))
        waitFor(function () { return findText("Stage", firstChannelRow(lark)) === null }, "tag gone from the channel")
        wait(500)
        compare(shownChannels(lark), channelsBefore, "channel order after the tag was removed")
        // The rows rebuilt from the program's lists still show no tag.
        var header = headerIn("headerUnitRxColumn", unitRow(lark), unitRow(lark))
        click(header, 10, header.height / 2)
        wait(500)
        var order = shownChannels(lark)
        header = headerIn("headerUnitRxColumn", unitRow(lark), unitRow(lark))
        click(header, 10, header.height / 2)
        waitFor(function () { return shownChannels(lark) !== order }, "channels sorted again")
        verify(findAllText("Stage", unitRow(lark)).length === 0, "no tag on any channel")
    }

    // Each unit in turn gets the tag and loses it again: the rows stay where they are.
    function test_g_unit_tag_keeps_the_row_order_data() {
        return [ { tag: "first row", row: 0 }, { tag: "second row", row: 1 } ]
    }

    function test_g_unit_tag_keeps_the_row_order(data) {
        var before = shownOrder(unitRow)
        var unit = units[Number(before.split(" ")[data.row])]
        click(find("maIconAdd", unitRow(unit)))
        clickName("maAddTagLine")
        waitFor(function () { return findText("Stage", unitRow(unit)) !== null }, "tag shown on the unit")
        wait(500)
        compare(shownOrder(unitRow), before, "after the tag was added")
        var chip = find("maUnitTag", unitRow(unit))
        mouseMove(chip, chip.width / 2, chip.height / 2)
        click(find("maRemoveUnitTag", unitRow(unit)))
        waitFor(function () { return findText("Stage", unitRow(unit)) === null }, "tag gone from the unit")
        wait(500)
        compare(shownOrder(unitRow), before, "after the tag was removed")
    }
}
