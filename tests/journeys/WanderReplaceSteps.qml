import QtQuick 2.15
import QtTest 1.15

// The wandering journey's step of a unit replaced by another model: a linked
// unit is switched off and put away, and a unit of another model (another
// piece of hardware, with a MAC address of its own) is put at its address.
// Checked against the walk's record: the program lists the new one in
// Unsynced Devices as what it is, keeps the old one's row offline with the
// names the record holds, and writes nothing to the new one; a drop links
// the new one as a unit of its own, which stays linked, and the old one is
// no longer linked at the address. The old row is then deleted, as a user
// tidies the list, and the record takes the new unit.
WanderAlertSteps {
    // The model put in the unit's place: a receiver of the other series
    // (a Wren of the default band for a Lark, a Lark for a Wren or a charger).
    function replacementOf(unit) {
        return emulator.model(unit) === "KLV-QD6630" ? { model: "KLV-Q7740", band: "ZA1", shown: "KLV-Q7740(ZA1)" }
                                                     : { model: "KLV-QD6630", band: "VE1", shown: "KLV-QD6630(VE1)" }
    }

    // Every Device List row at the address: model and band, channel names,
    // linked, shown online.
    function rowsAtAddress(address) {
        var rows = []
        findAll("recItemColumnStatusIcon").forEach(function (icon) {
            var row = icon.parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (!row || !isShown(row) || findText(address, row) === null || rows.some(function (r) { return r.row === row }))
                return
            var shown = find("textItemColumnModelBand", row)
            rows.push({ row: row, model: String(shown.text).trim(),
                        names: findAll("itemColumnChannelName", row).filter(isShown).map(function (t) {
                            return String(t.text).trim()
                        }),
                        linked: isLinked(row), online: isLinked(row) && String(shown.color) !== "#969696" })
        })
        return rows
    }

    function rowsText(rows) {
        return JSON.stringify(rows.map(function (r) {
            return { model: r.model, names: r.names, linked: r.linked, online: r.online }
        }))
    }

    // The model and band Unsynced Devices shows for the device at the address.
    function foundModelAt(address) {
        var row = foundRow(address)
        if (row === null)
            return ""
        var device = row
        while (device && device.objectName !== "device")
            device = device.parent
        var shown = device ? find("textItemColumnModelBand", device) : null
        return shown ? String(shown.text).trim() : ""
    }

    function unitWrites(unit) {
        return emulator.receivedWords(unit).filter(function (w) { return writeWords.indexOf(w) >= 0 || w === "sitlv" })
    }

    function stepReplaceUnit(step, unit) {
        if (!unit)
            return "skipped"
        showDeviceList()
        // The new unit is linked by a drop on the list's empty area.
        var blank = waitForName("blankDropArea")
        if (blank.height < 10)
            return "skipped"
        var old = unit
        var oldShown = String(find("textItemColumnModelBand", waitForUnitRow(old)).text).trim()
        var oldNames = (model.held[old] || []).map(function (c) { return c.name })
        waitForUnitAnswers(old)
        emulator.switchOff(old)
        waitFor(function () { return isOffline(old) }, "offline after power off: " + old, offlineWithin * 3)

        // Another model at its address, a unit as the walk's units are.
        var m = replacementOf(old)
        var options = { band: m.band, echoOnChange: true, echo: true, seed: step.pick * 1000 + step.number,
                        latencyMin: 0, latencyMax: 50, udpLoss: 10, udpReorder: 10, bodyWalkTest: true,
                        walkTestInterval: 250, inPlaceOf: old }
        var added = emulator.start(m.model, options)
        compare(added, old, "another unit put at the address: " + emulator.lastError)
        var own = heldByUnit(added)

        // Unsynced Devices lists it as what it is; the old unit stays
        // offline with its own names, and the new one is sent nothing.
        waitForFoundRow(added)
        waitFor(function () { return foundModelAt(added) === m.shown },
                "Unsynced Devices lists the device at " + added + " as " + m.shown + ": " + foundModelAt(added), backWithin)
        waitForUnitAnswers(added)
        var rows = rowsAtAddress(old)
        compare(rows.length, 1, "one row at " + old + " before the link: " + rowsText(rows))
        compare(rows[0].model, oldShown, "the row shows the unit replaced: " + rowsText(rows))
        verify(!rows[0].online, "the unit replaced is offline: " + rowsText(rows))
        if (oldNames.length > 0)
            compare(rows[0].names.join(), oldNames.join(), "the unit replaced keeps the names of the record")
        compare(unitWrites(added).join(" "), "", "nothing written to the unit put at the address")

        // A drop links it as what it is.
        platformDragTo(waitForFoundRow(added), blank, 20, Math.min(20, blank.height / 2))
        waitFor(function () {
            var on = rowsAtAddress(old).filter(function (r) { return r.online })
            return on.length === 1 && on[0].model === m.shown
        }, "linked as " + m.shown + ": " + rowsText(rowsAtAddress(old)), backWithin)
        waitForUnitAnswers(added)
        rows = rowsAtAddress(old)
        var replaced = rows.filter(function (r) { return r.model === oldShown && !r.online })
        compare(replaced.length, 1, "the unit replaced keeps a row of its own: " + rowsText(rows))
        verify(!replaced[0].linked, "the unit replaced is no longer linked at " + old + ": " + rowsText(rows))

        // The list tidied: the old row deleted; the record takes the new unit.
        deleteUnitRow(replaced[0].row)
        waitFor(function () { return rowsAtAddress(old).length === 1 }, "the unit replaced deleted: "
                + rowsText(rowsAtAddress(old)))
        model.units.splice(model.units.indexOf(old), 1)
        model.leftListed += model.listed[old] || 0
        delete model.listed[old]
        delete model.levelsOn[old]
        delete model.unitTags[old]
        delete model.held[old]
        groupsAfterUnitGone(old, step.pick)
        model.units.push(added)
        model.held[added] = own
        model.expectWrites[added] = true // what a link writes is the link journeys' to check
        model.unitTags[added] = []
        model.bandOf[added] = m.band
        // The unit put there sends walk-test reports of its own, whatever the
        // one replaced did.
        model.ownWalkTest[added] = options.bodyWalkTest
        levelsAfterLink(added)
        showDeviceList()
        var kept = rowsAtAddress(added)
        verify(kept.length === 1 && kept[0].online && kept[0].model === m.shown,
               "the new unit stays linked at " + added + ": " + rowsText(kept))
        return old + " " + oldShown + " replaced by " + m.shown
    }
}
