import QtQuick 2.15
import QtTest 1.15

// The order of the lists as the user sorts them by their column headers (the
// Device List, Unsynced Devices and a unit's channel rows, a second click
// reversing the first), tags taken off a channel and off a unit, and the
// Device List keeping its row order when a unit's tags change.
LinkingJourney {
    name: "Lists"

    // Three receivers, started in this order (their addresses ascend so):
    // a Lark (ID 2), a Wren of band RA1 (ID 3) and a Wren of band ZA1 (ID 1).
    // By Model/Band they sort 1 2 0, by ID 2 0 1, by address 0 1 2: each
    // header's first click gives an order that neither the one on screen
    // before it nor that one reversed is. The Lark's channels are named and
    // tuned so that their names and frequencies order them unlike their
    // numbers.
    property var units: []
    readonly property var channelNames: ["Zed", "Amy"]
    readonly property var channelFrequencies: ["514100000", "513100000"]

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

    function addUnit(model, band, id, channels) {
        var unit = startUnit(model, { channels: channels, band: band })
        var net = emulator.answer(unit, "gnetw")
        net[net.length - 1] = id
        emulator.setAnswer(unit, "gnetw", "", net)
        units.push(unit)
        return unit
    }

    function linkUnit(unit) {
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return unitRow(unit) !== null }, "listed: " + unit, 60000)
        waitForUnitAnswers(unit)
    }

    function test_a0_units() {
        startProgram()
        units = []
        var lark = addUnit("KLV-QD6630", "VE1", "2", 2)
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
        addUnit("KLV-Q7740", "RA1", "3", 2)
        addUnit("KLV-Q7740", "ZA1", "1", 2)
        for (var u = 0; u < units.length; ++u)
            waitForFoundRow(units[u])
        compare(findText("2", foundRow(units[0]).parent) !== null, true, "the Lark's ID shown")
    }

    // The headers in the order the tests click them (each starts from the
    // order the one before left).
    readonly property var sortCases: [
        { tag: "Model/Band", header: "headerColumnModelName", first: "1 2 0", second: "0 2 1" },
        { tag: "ID", header: "headerColumnId", first: "2 0 1", second: "1 0 2" },
        { tag: "IP Address", header: "headerColumnIPAddress", first: "0 1 2", second: "2 1 0" }
    ]

    function reversed(order) {
        return order.split(" ").reverse().join(" ")
    }

    // Clicks the header twice: the first click sorts up, the second down.
    // The order before the first click must be neither result nor the
    // reverse of the first, or the click would not be proven.
    function sortTwice(header, data, shown) {
        var before = shown()
        verify(before !== data.first && reversed(before) !== data.first,
               "the order before the click (" + before + ") proves it")
        click(header, 10, header.height / 2)
        waitFor(function () { return shown() === data.first }, "first click: " + shown())
        click(header, 10, header.height / 2)
        waitFor(function () { return shown() === data.second }, "second click: " + shown())
    }

    function test_b_unsynced_devices_sort_data() {
        return sortCases
    }

    // The shown header of that name in Unsynced Devices.
    function unsyncedHeader(name) {
        var header = null
        var all = findAll(name)
        for (var i = 0; i < all.length; ++i)
            if (isShown(all[i]) && String(program.windowOf(all[i])) === String(program.windowOf(foundRow(units[0]))))
                header = all[i]
        verify(header !== null, "header shown: " + name)
        return header
    }

    function test_b_unsynced_devices_sort(data) {
        var order = function () { return shownOrder(foundRow) }
        // The units are listed in the order they were found. Where that order
        // would not prove the first click, they are put in falling address
        // order first: two clicks on the address header, which leave that
        // header to sort up again on its next click.
        var before = order()
        if (data.tag === sortCases[0].tag && (before === data.first || reversed(before) === data.first)) {
            var byAddress = sortCases[sortCases.length - 1]
            var address = unsyncedHeader(byAddress.header)
            click(address, 10, address.height / 2)
            waitFor(function () { return order() === byAddress.first }, "in address order: " + order())
            click(address, 10, address.height / 2)
            waitFor(function () { return order() === byAddress.second }, "in falling address order: " + order())
        }
        sortTwice(unsyncedHeader(data.header), data, order)
    }

    function test_c_link_units() {
        for (var u = 0; u < units.length; ++u)
            linkUnit(units[u])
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
        return sortCases
    }

    function test_d_device_list_sort(data) {
        var header = headerIn(data.header, unitRow(units[0]))
        verify(header !== null, "header shown")
        sortTwice(header, data, function () { return shownOrder(unitRow) })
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
        var tags = waitForName("idSWAddTag")
        var input = waitForName("textInput", tags)
        focusOn(input)
        waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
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
        // The rows rebuilt from the program's lists still show no tag: the
        // channels sorted by CH one way, then the other. A click sorts rising
        // (channel 1, "Zed", first) after a falling sort, falling otherwise;
        // the order it gives is waited for, as the rows come back from the
        // program.
        var sortByChannel = function () {
            var header = headerIn("headerUnitRxColumn", unitRow(lark), unitRow(lark))
            var rising = header.sorted === 2
            click(header, 10, header.height / 2)
            var expected = rising ? "Zed Amy" : "Amy Zed"
            waitFor(function () { return shownChannels(lark) === expected },
                    "sorted by CH " + (rising ? "rising" : "falling") + ": " + shownChannels(lark))
            return expected
        }
        var first = sortByChannel()
        var second = sortByChannel()
        verify(first !== second, "the second click reversed the first")
        verify(findAllText("Stage", unitRow(lark)).length === 0, "no tag on any channel")
    }

    // Each unit in turn gets the tag and loses it again: the rows stay where they are.
    function test_g_unit_tag_keeps_the_row_order_data() {
        return [ { tag: "first row", row: 0 }, { tag: "second row", row: 1 }, { tag: "third row", row: 2 } ]
    }

    function test_g_unit_tag_keeps_the_row_order(data) {
        var before = shownOrder(unitRow)
        var unit = units[Number(before.split(" ")[data.row])]
        clickStill(unitRowPart("maIconAdd", unit), "the unit's add-tag button")
        clickStill(waitForName("maAddTagLine"), "the unit's tag menu")
        waitFor(function () { return findText("Stage", unitRow(unit)) !== null }, "tag shown on the unit")
        wait(500)
        compare(shownOrder(unitRow), before, "after the tag was added")
        var chip = unitRowPart("maUnitTag", unit)
        waitForStill(chip, "the unit's tag")
        mouseMove(chip, chip.width / 2, chip.height / 2)
        clickStill(unitRowPart("maRemoveUnitTag", unit), "the unit tag's remove button")
        waitFor(function () { return findText("Stage", unitRow(unit)) === null }, "tag gone from the unit")
        wait(500)
        compare(shownOrder(unitRow), before, "after the tag was removed")
    }
}
