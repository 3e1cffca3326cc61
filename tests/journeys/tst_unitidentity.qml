import QtQuick 2.15
import QtTest 1.15

// A unit is the device with its MAC address and model: another device at a
// linked unit's address (another model, or another MAC) is a device of its
// own, listed in Unsynced Devices with what it holds, while the unit it
// replaced stays offline and keeps its own names; linked, it is linked as what
// it is and stays linked. A second device that answers with a linked unit's
// MAC address is told to the user and listed on its own: the linked unit is
// not offered again and gets nothing written.
LinkingJourney {
    name: "UnitIdentity"

    function initTestCase() {
        // Replies waited for 500 ms, a quiet unit asked after 1 s: the
        // program's look at an address comes several times a minute.
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // Words of what changes a unit: settings writes, restarts, the level
    // interval, mute and lock commands.
    readonly property var anyWrite: ["sprcm", "sprrx", "sprch", "sprad", "sprtx", "sprgr", "snetw", "snmlb", "silog",
                                     "rrbot", "sitlv", "rmute", "ruloc", "srset"]

    function writesTo(unit) {
        return emulator.receivedWords(unit).filter(function (w) { return anyWrite.indexOf(w) >= 0 })
    }

    // Names the unit's receiver channels prefix + number on the unit itself.
    function nameChannels(unit, prefix) {
        for (var c = 1; c <= 2; ++c) {
            var values = emulator.answer(unit, "gprch", String(c))
            values[1] = "\"" + prefix + c + "\""
            emulator.setAnswer(unit, "gprch", String(c), values)
        }
    }

    function textOf(root, name) {
        var item = find(name, root)
        return item === null ? "" : String(item.text).trim()
    }

    function channelNames(root, name) {
        return findAll(name, root).filter(isShown).map(function (t) { return String(t.text).trim() })
    }

    // What the Device List shows at the address, row by row: model and
    // band, channel names, linked, online.
    function rowsAt(address) {
        var rows = []
        findAll("recItemColumnStatusIcon").forEach(function (icon) {
            var row = icon.parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (!row || !isShown(row) || findText(address, row) === null || rows.some(function (r) { return r.row === row }))
                return
            var model = find("textItemColumnModelBand", row)
            rows.push({ row: row, model: String(model.text).trim(), names: channelNames(row, "itemColumnChannelName"),
                        linked: isLinked(row), online: String(model.color) !== "#969696" })
        })
        return rows
    }

    function rowOf(address, model) {
        var rows = rowsAt(address).filter(function (r) { return r.model === model })
        return rows.length === 1 ? rows[0] : null
    }

    function foundItemsAt(address) {
        return findAll("device").filter(function (d) {
            return isShown(d) && program.windowOf(d).objectName === "windowUnmatchedDetectedDevice"
                    && textOf(d, "textItemColumnIPAddress") === address
        })
    }

    // What Unsynced Devices lists at the address: model and band, channel
    // names (shown once the device's row is unfolded).
    function foundAt(address) {
        return foundItemsAt(address).map(function (d) {
            // The channel rows lie below the device's own row, in its delegate.
            return { model: textOf(d, "textItemColumnModelBand"), names: channelNames(d.parent, "itemColumnChannelName") }
        })
    }

    // Unfolds the found device's row to show its channels, as a user does
    // to read them.
    function unfoldFound(address) {
        foundItemsAt(address).forEach(function (d) {
            var arrow = find("imgItemDropdownStatus", d)
            if (arrow !== null && String(arrow.source).indexOf("Close_Unit") >= 0)
                click(arrow)
        })
    }

    // Waits until Unsynced Devices lists one device at the address, of that
    // model and band, with those names; fails with what it lists.
    function waitForFoundAs(address, model, names, what) {
        var seen = []
        var ok = cameTrue(function () {
            unfoldFound(address)
            seen = foundAt(address)
            return seen.length === 1 && seen[0].model === model && seen[0].names.join() === names
        }, 60000)
        verify(ok, what + ": " + JSON.stringify(seen))
    }

    // Waits until the condition holds of the rows at the address; fails
    // with what they show.
    function waitForRows(address, condition, what, timeout) {
        var ok = cameTrue(function () { return condition(rowsAt(address)) }, timeout || 60000)
        verify(ok, what + ": " + describe(rowsAt(address)))
    }

    function describe(list) {
        return JSON.stringify(list.map(function (r) {
            return { model: r.model, names: r.names, linked: r.linked, online: r.online }
        }))
    }

    // Presence looks at the address, each answered by the device there.
    function waitForLooksAt(unit, looks) {
        var asked = emulator.count(unit, "gnetw")
        waitFor(function () { return emulator.count(unit, "gnetw") >= asked + looks },
                looks + " looks at " + unit + " answered", 60000)
        waitForUnitAnswers(unit)
    }

    // The Wren, linked with its own names, is switched off; another device
    // takes its address: a Lark, or another Wren (another MAC address).
    function test_a_device_put_in_a_units_place_is_a_new_unit_data() {
        return [
            { tag: "another model", model: "KLV-QD6630", shown: "KLV-QD6630(VE1)" },
            { tag: "another unit of the same model", model: "KLV-Q7740", shown: "KLV-Q7740(ZA1)" }
        ]
    }

    function test_a_device_put_in_a_units_place_is_a_new_unit(data) {
        if (!program.running)
            startProgram()
        clickText("Device List")
        // Both tell the program of a change made on them, as units do.
        var address = startUnit("KLV-Q7740", { echo: true, echoOnChange: true })
        nameChannels(address, "OLD")
        platformDragTo(waitForFoundRow(address), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(address)) }, "linked: " + address, 60000)
        waitForUnitAnswers(address)
        var oldShown = "KLV-Q7740(ZA1)"
        waitForRows(address, function () { var r = rowOf(address, oldShown); return r !== null && r.names.join() === "OLD1,OLD2" },
                    "the unit's names shown")

        emulator.switchOff(address)
        waitForRows(address, function () { var r = rowOf(address, oldShown); return r !== null && !r.online },
                    "the unit switched off is offline", 30000)
        var other = emulator.start(data.model, { inPlaceOf: address, echo: true, echoOnChange: true })
        compare(other, address, "the other device took the address: " + emulator.lastError)
        nameChannels(other, "NEW")
        verify(emulator.identity(other).split(" ")[0] !== "", "the other device has a MAC address of its own")

        // Unsynced Devices lists the device there, with what it holds.
        waitForFoundAs(address, data.shown, "NEW1,NEW2", "Unsynced Devices lists the device at " + address + " as it is")
        // The unit it replaced stays offline while the other device answers
        // at its address, and that device is sent nothing.
        waitForUnitAnswers(other)
        var stillOffline = function (when) {
            var old = rowOf(address, oldShown)
            verify(old !== null, when + ", the unit's row stays: " + describe(rowsAt(address)))
            verify(!old.online, when + ", the unit replaced is offline: " + describe(rowsAt(address)))
            compare(old.names.join(), "OLD1,OLD2", when + ", the unit keeps its own names")
            compare(writesTo(other), [], when + ", nothing written to the device that took the address")
        }
        stillOffline("the device read")
        waitForLooksAt(other, 3)
        stillOffline("asked again")
        // The device's channels renamed on it: it tells the program, and what
        // it tells is not the unit's.
        nameChannels(other, "NEX")
        waitForLooksAt(other, 3)
        stillOffline("renamed on the device")
        nameChannels(other, "NEW")
        waitForLooksAt(other, 3)

        // The same after a refresh.
        clickName("maRefresh")
        waitForFoundRow(other)
        waitForFoundAs(address, data.shown, "NEW1,NEW2", "after Refresh, Unsynced Devices lists the device as it is")
        stillOffline("after Refresh")

        // A drop links it as what it is, and it stays linked.
        platformDragTo(waitForFoundRow(other), waitForName("blankDropArea"), 20, 20)
        waitForRows(address, function (rows) {
            var on = rows.filter(function (r) { return r.linked && r.online })
            return on.length === 1 && on[0].model === data.shown && on[0].names.join() === "NEW1,NEW2"
        }, "linked as what it is")
        waitForUnitAnswers(other)
        // It stays linked while the program keeps watching it.
        var dropped = cameTrue(function () {
            return rowsAt(address).filter(function (r) { return r.linked && r.online }).length !== 1
        }, 10000)
        verify(!dropped, "the new unit stays linked and online: " + describe(rowsAt(address)))
        var rows = rowsAt(address)
        var linked = rows.filter(function (r) { return r.linked && r.online })
        compare(linked.length, 1, "one unit online at " + address + ": " + describe(rows))
        compare(linked[0].names.join(), "NEW1,NEW2", "the new unit shows its own names: " + describe(rows))
        var replaced = rows.filter(function (r) { return r.names.join() === "OLD1,OLD2" })
        compare(replaced.length, 1, "the unit replaced keeps its row: " + describe(rows))
        // Its link at the address went to the new unit: it is shown unlinked
        // (it keeps its MAC address, and links again when its own device is found).
        verify(!replaced[0].linked, "the unit replaced is not linked at the address any more: " + describe(rows))
        compare(foundAt(address).length, 0, "Unsynced Devices lists nothing at " + address)
    }

    // A linked Wren answers; a second device comes up answering with the
    // Wren's MAC address.
    function test_b_a_second_device_with_a_linked_units_mac_address_is_told() {
        if (!program.running)
            startProgram()
        var linked = addLinkedUnit("KLV-Q7740")
        var mac = emulator.identity(linked).split(" ")[0]
        emulator.clearReceived(linked)
        var twin = startUnit("KLV-Q7740", { mac: mac })
        nameChannels(twin, "TWN")
        compare(emulator.identity(twin).split(" ")[0], mac, "the second device answers with the same MAC address")

        // The user is told, in one box that names the address and both devices.
        var told = null
        waitFor(function () {
            told = null
            program.windows().forEach(function (w) {
                shownTexts(w.contentItem).forEach(function (t) {
                    if (t.indexOf(mac) >= 0 && t.indexOf(linked) >= 0 && t.indexOf(twin) >= 0)
                        told = { window: w, text: t }
                })
            })
            return told !== null
        }, "the user is told that " + linked + " and " + twin + " answer with " + mac, 60000)
        clickText("OK", told.window.contentItem)
        waitFor(function () { return findText(told.text) === null }, "the box is answered")

        // The second device is listed on its own; the linked unit is not offered again.
        waitForFoundRow(twin)
        waitForFoundAs(twin, "KLV-Q7740(ZA1)", "TWN1,TWN2", "Unsynced Devices lists the second device")
        waitForUnitAnswers(twin)
        waitForUnitAnswers(linked)
        verify(!cameTrue(function () { return find("linkMenuContent", null, true) !== null }, 5000),
               "no \"Retain Settings Of\" question about the linked unit")
        var row = rowOf(linked, "KLV-Q7740(ZA1)")
        verify(row !== null && row.linked && row.online, "the linked unit stays linked at its address: "
               + describe(rowsAt(linked)))
        compare(rowsAt(twin).length, 0, "no unit of the list moved to " + twin)
        compare(writesTo(linked), [], "nothing written to the linked unit")
        compare(writesTo(twin), [], "nothing written to the second device")
    }
}
