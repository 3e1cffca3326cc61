import QtQuick 2.15
import QtTest 1.15

// Units added by hand and then linked to a found unit: the hand-made
// channels keep their tags in every "Retain Settings Of" mode, a name goes out
// padded the same way in every write, a charger is never sent an empty label,
// levels and tiles follow the unit the device is linked to now, not a unit
// that held its address before, a Wren added by hand writes no empty group
// tables over the unit's, and a drop carried over linked rows lands where the
// pointer is.
LinkingJourney {
    name: "Relink"

    readonly property string tagName: "Vocals"

    // Where an item is on screen while a drag runs: the lowest and highest
    // top it had.
    Timer {
        id: placeWatch
        property var item: null
        property real lowest: 0
        property real highest: 0
        interval: 5
        repeat: true
        onTriggered: {
            var y = item.mapToItem(null, 0, 0).y
            lowest = Math.min(lowest, y)
            highest = Math.max(highest, y)
        }
        function watch(what) {
            item = what
            lowest = highest = what.mapToItem(null, 0, 0).y
            start()
        }
    }

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // ---- What the user sees ----

    // The objectNames of the unit rows on screen.
    function rowNames() {
        var names = []
        var icons = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < icons.length; ++i) {
            var row = icons[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && names.indexOf(row.objectName) < 0)
                names.push(String(row.objectName))
        }
        return names
    }

    function rowNamed(name) {
        return find(name, null, true)
    }

    // The channel row of a unit row, by its place on screen (0: top).
    function channelRowAt(row, index) {
        var names = findAll("itemColumnChannelName", row).filter(function (t) { return isShown(t) })
        names.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        var channel = names[index]
        while (channel && String(channel.objectName).indexOf("rowItemUnitListDetailContent_") !== 0)
            channel = channel.parent
        return channel
    }

    function linkedRow(row) {
        return row !== null && String(find("imgItemMatchedStatus", row).source) === "qrc:/resource/PlugIcon.png"
    }

    // The tiles of the online view that show the address.
    function onlineTiles(unit) {
        var view = find("onlineDeviceMonitor")
        var cells = findAll("channelLoader", view)
        var tiles = []
        for (var i = 0; i < cells.length; ++i) {
            if (cells[i].ipAddressValue === unit && isShown(cells[i]))
                tiles.push(cells[i])
        }
        return tiles
    }

    // ---- Acting ----

    // Adds one unit of the model by hand (Device List, +); returns the name
    // of its row.
    function addHandUnit(model, band) {
        clickText("Device List", mainWindow)
        var before = rowNames()
        clickName("maAddUnit", mainWindow)
        var win = waitForName("windowAddUnit")
        waitForRendering(win.contentItem)
        clickText("Brennick", find("lvDeviceList", win))
        clickText(model, find("lvModelList", win))
        if (band === "")
            clickName("bandRow0", win)
        else
            clickText(band, find("lvBandList", win))
        clickName("maAddUnit", win)
        var waiting = find("waitingAddUnit", win)
        waitFor(function () { return !waiting.visible }, "the unit is added", 20000)
        clickName("btnCancel", win)
        waitFor(function () { return !isShown(win) }, "the Add Unit window closes")
        var added = null
        waitFor(function () {
            var now = rowNames()
            for (var i = 0; i < now.length; ++i)
                if (before.indexOf(now[i]) < 0)
                    added = now[i]
            return added !== null
        }, "the hand-made unit is listed")
        return added
    }

    function renameChannel(row, index, name) {
        typeInto(find("itemColumnChannelName", channelRowAt(row, index), true), name, true)
        pressKey(Qt.Key_Return)
        answerMessage("OK", "Do you want to update this?")
        waitFor(function () {
            return String(find("itemColumnChannelName", channelRowAt(row, index), true).text) === name
        }, "named " + name)
    }

    function tagChannel(row, index) {
        click(find("maIconAddChannelTag", channelRowAt(row, index)))
        clickName("maAddChannelTagLine")
        waitFor(function () { return findText(tagName, channelRowAt(row, index)) !== null }, "tag shown on the channel")
    }

    // Drops the found unit on a row and picks a "Retain Settings Of" choice.
    function linkOnto(unit, row, choice) {
        // On the unit's model text: Unsynced Devices stands over the row's right part.
        platformDragTo(waitForFoundRow(unit), row, 200, 12)
        var menu = waitForName("linkMenuContent")
        waitForText("Retain Settings Of :", menu)
        clickName(choice, menu)
        answerMessage("OK", "Are you Sure?")
    }

    // Chooses the row and deletes its unit.
    function deleteRow(name) {
        deleteUnitRow(rowNamed(name))
        waitFor(function () { return rowNamed(name) === null }, "deleted: " + name)
    }

    function unlink(unit) {
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
    }

    // ---- The journey ----

    function test_a0_a_tag() {
        startProgram()
        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        var input = waitForName("textInput", tags)
        focusOn(input)
        typeInto(input, tagName)
        clickName("addTag", tags)
        waitFor(function () { return findText(tagName, find("tagList", tags)) !== null }, "the tag is made")
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }

    function test_a_hand_made_tags_survive_linking_data() {
        return [
            { tag: "Lark, Software", model: "KLV-QD6630", band: "VE1", choice: "control01" },
            { tag: "Wren, Software", model: "KLV-Q7740", band: "ZA1", choice: "control01" },
            { tag: "Lark, Device", model: "KLV-QD6630", band: "VE1", choice: "control" },
            { tag: "Lark, Device (Exclude Frequency Settings)", model: "KLV-QD6630", band: "VE1", choice: "control02" },
            { tag: "Wren, Device", model: "KLV-Q7740", band: "ZA1", choice: "control" },
            { tag: "Wren, Device (Exclude Frequency Settings)", model: "KLV-Q7740", band: "ZA1", choice: "control02" }
        ]
    }

    // A unit added by hand, its first channel named Rx1 and tagged, is linked
    // to a found unit of its model: the channel keeps its tag. Keeping the
    // software's settings writes the name padded after it, as every other
    // write of a name does.
    function test_a_hand_made_tags_survive_linking(data) {
        var name = addHandUnit(data.model, data.band)
        renameChannel(rowNamed(name), 0, "RX1")
        tagChannel(rowNamed(name), 0)
        var unit = startUnit(data.model, { channels: 2 })
        waitForFoundRow(unit)
        emulator.clearReceived(unit)
        linkOnto(unit, rowNamed(name), data.choice)
        waitFor(function () { return linkedRow(rowNamed(name)) }, "linked", 20000)
        // The unit is read again after it took the software's settings;
        // otherwise only its network settings are asked.
        var last = data.choice === "control01" ? "gilog" : "gnetw"
        waitFor(function () { return emulator.count(unit, last) > 0 }, "read after the link", 20000)
        if (data.choice === "control02")
            answerFrequencyWrites(unit)
        waitFor(function () { return findText(unit, rowNamed(name)) !== null }, "the row shows the address")
        var row = rowNamed(name)
        // On channel 1 itself, and not moved to channel 2.
        waitFor(function () { return channelRowAt(rowNamed(name), 1) !== null }, "both channels shown")
        row = rowNamed(name)
        verify(findText(tagName, channelRowAt(row, 0)) !== null, "channel 1 keeps its tag")
        verify(findText(tagName, channelRowAt(row, 1)) === null, "channel 2 has no tag")
        if (data.choice === "control01") {
            compare(emulator.channelName(unit, 1), "RX1", "the name is written to the unit")
            compare(emulator.sent(unit, "sprch")[0].split(",")[1], "\"RX1     \"", "the name padded after it")
            // The channel without a name is sent none (blanks), not the stored blank marker.
            compare(emulator.sent(unit, "sprch")[1].split(",")[1], "\"        \"", "no name")
            compare(String(find("itemColumnChannelName", channelRowAt(row, 0), true).text), "RX1")
        }
        // The list keeps room for the next cases.
        deleteRow(name)
        emulator.stop(unit)
    }

    // A found charger linked onto a charger added by hand, keeping the
    // software's settings: the hand-made charger has no label, so the
    // charger keeps its own; no empty label is sent and nothing fails.
    function test_b_charger_keeps_its_label() {
        var name = addHandUnit("KLV-PWR6N", "")
        var charger = startUnit("KLV-PWR6N", { label: "STAGE" })
        waitForFoundRow(charger)
        emulator.clearReceived(charger)
        linkOnto(charger, rowNamed(name), "control01")
        waitFor(function () { return linkedRow(rowNamed(name)) }, "linked", 20000)
        waitFor(function () { return emulator.count(charger, "gnmlb") > 0 }, "read after the link", 20000)
        var sent = emulator.sent(charger, "snmlb")
        for (var i = 0; i < sent.length; ++i)
            verify(sent[i].trim() !== "" && sent[i].trim() !== "\"\"", "no empty label sent: [" + sent[i] + "]")
        compare(emulator.chargerLabel(charger), "STAGE", "the charger keeps its label")
        waitFor(function () {
            return findText("STAGE", rowNamed(name)) !== null
        }, "the row shows the charger's label")
        verify(find("windowDLMessageUpdateFail", null, true) === null, "no failure shown")
    }

    // A found Wren added by a drop (unit A), unlinked, and linked onto a Wren
    // added by hand (unit B): B's tiles show the levels and battery, and
    // deleting A leaves B's tiles where they are.
    function test_c_levels_follow_the_linked_unit() {
        var unit = startUnit("KLV-Q7740", { channels: 2 })
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 20000)
        var stale = unitRow(unit).objectName
        waitFor(function () { return emulator.count(unit, "gnetw") > 1 }, "asked for its network settings", 20000)
        unlink(unit)
        // The user asks Unsynced Devices to look again.
        clickName("maRefresh")
        waitForFoundRow(unit)
        var name = addHandUnit("KLV-Q7740", "ZA1")
        linkOnto(unit, rowNamed(name), "control01")
        waitFor(function () { return linkedRow(rowNamed(name)) }, "linked", 20000)
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send levels", 20000)
        verify(!linkedRow(rowNamed(stale)), "the unit added first stays unlinked")

        emulator.setLevels(unit, 1, { rxLevel: 12, antennaA: 7, antennaB: 3, battery: 2, mute: false })
        clickText("Monitor", mainWindow)
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(unit).length === 2 }, "two tiles of " + unit)
        var first = find("idVerticalChannel", onlineTiles(unit)[0])
        waitFor(function () {
            return first.audioValue === 12 && first.rxValueA === 7 && first.remainBattery === 2
        }, "levels and battery on the tile")

        // The user deletes the unit added first.
        clickText("Device List", mainWindow)
        deleteRow(stale)
        clickText("Monitor", mainWindow)
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(unit).length === 2 }, "the linked unit's tiles stay")
        emulator.setLevels(unit, 1, { rxLevel: 9 })
        first = find("idVerticalChannel", onlineTiles(unit)[0])
        waitFor(function () { return first.audioValue === 9 }, "levels still shown")
        clickText("Device List", mainWindow)
    }

    // A found Wren linked onto a Wren added by hand, keeping the software's
    // settings: the hand-made unit never had group tables, so the unit keeps
    // its own; its channels are written as always.
    function test_d_wren_keeps_its_group_tables() {
        var name = addHandUnit("KLV-Q7740", "ZA1")
        var unit = startUnit("KLV-Q7740", { channels: 2 })
        waitForFoundRow(unit)
        var tables = []
        for (var g = 1; g <= 10; ++g)
            tables.push(emulator.answer(unit, "gprgr", String(g)).join(","))
        verify(tables[0].split(",").some(function (v, i) { return i > 2 && Number(v) > 0 }),
               "the unit has a group table of its own: " + tables[0])
        emulator.clearReceived(unit)
        linkOnto(unit, rowNamed(name), "control01")
        waitFor(function () { return linkedRow(rowNamed(name)) }, "linked", 20000)
        waitFor(function () { return emulator.count(unit, "gilog") > 0 }, "read after the link", 20000)
        verify(emulator.count(unit, "sprch") === 2, "the channels are written")
        compare(emulator.count(unit, "sprgr"), 0, "no group table written: " + emulator.sent(unit, "sprgr")[0])
        for (g = 1; g <= 10; ++g)
            compare(emulator.answer(unit, "gprgr", String(g)).join(","), tables[g - 1], "group " + g + " kept")
        verify(find("windowDLMessageUpdateFail", null, true) === null, "no failure shown")
        deleteRow(name)
        emulator.stop(unit)
    }

    // A found Lark carried from Unsynced Devices over several linked Larks
    // down to a Lark added by hand: the drop lands on the row under the
    // pointer, which offers the link, and no unit is added.
    function test_e_a_drop_carried_over_linked_rows_lands_under_the_pointer() {
        var linked = [addLinkedUnit("KLV-QD6630"), addLinkedUnit("KLV-QD6630"), addLinkedUnit("KLV-QD6630")]
        var name = addHandUnit("KLV-QD6630", "VE1")
        var unit = startUnit("KLV-QD6630", { channels: 2 })
        var source = waitForFoundRow(unit)
        var target = rowNamed(name)
        var points = linked.map(function (u) {
            var row = unitRow(u)
            verify(row.mapToItem(null, 0, 0).y < target.mapToItem(null, 0, 0).y, "linked row above the hand-made one")
            return { target: row, x: 200, y: 12 }
        })
        points.push({ target: target, x: 200, y: 4 })
        var before = rowNames()
        placeWatch.watch(target)
        platformDragAlong(source, points)
        placeWatch.stop()
        compare(placeWatch.highest - placeWatch.lowest, 0, "the row aimed at stays where it is during the drag")
        var menu = waitForName("linkMenuContent")
        waitForText("Retain Settings Of :", menu)
        compare(rowNames().length, before.length, "no unit added: " + rowNames().join(", "))
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return linkedRow(rowNamed(name)) }, "the hand-made Lark is linked", 20000)
        waitFor(function () { return findText(unit, rowNamed(name)) !== null }, "the row shows the address")
        compare(rowNames(), before, "the rows in their order")
    }
}
