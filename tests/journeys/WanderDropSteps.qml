import QtQuick 2.15
import QtTest 1.15

// The wandering journey's charger dropped onto a Wren's row: a found unit
// of another category dropped on a row is added as a unit of its own; the
// Wren keeps its row, link, record and Monitor tiles, and gets no write.
// Also what runs the steps of WanderInclusionSteps.qml ... this file and
// of WanderTakeAwaySteps.qml ... WanderCrowdSteps.qml (its base), and
// their checks after every step.
WanderCrowdSteps {
    // The Wren's tiles in Online Device(s), as "address frequency".
    function onlineTileText(unit) {
        return onlineTiles(unit).map(function (t) { return t.ipAddressValue + " " + t.frequencyChannel }).join(", ")
    }

    // Whether the Device List's records hold the unit, for a failed wait:
    // a record whose row is not made yet, or none at all.
    function listedShown(unit) {
        var categories = find("lvDeviceListCategory", mainWindow).model || []
        for (var c = 0; c < categories.length; ++c) {
            var devices = categories[c].subDevice
            for (var d = 0; d < devices.length; ++d) {
                if (devices[d].ipAddress === unit)
                    return "listed under " + categories[c].categoryName
            }
        }
        return "not listed"
    }

    function stepChargerOnWren(step, unit) {
        var wrens = model.units.filter(isWren)
        if (wrens.length === 0 || model.units.length >= maxUnits)
            return "skipped"
        var wren = wrens[step.pick % wrens.length]
        var tiles = ""
        if (model.levelsOn[wren]) {
            showOnlineTiles(wren)
            tiles = onlineTileText(wren)
        }
        showDeviceList()
        waitForUnitAnswers(wren)
        var options = { echoOnChange: true, echo: true, seed: step.pick * 1000 + step.number, latencyMin: 0, latencyMax: 50,
                        udpLoss: 10, udpReorder: 10 }
        var charger = startUnit("KLV-PWR6N", options)
        platformDragTo(waitForFoundRow(charger), waitForUnitRow(wren), 200, 12)
        waitFor(function () { return unitRow(charger) !== null || find("linkMenuContent", null, true) !== null },
                "the charger listed, or a question how to link it", backWithin)
        verify(find("linkMenuContent", null, true) === null, "no question to link a charger to a Wren's row")
        waitFor(function () { return isLinked(unitRow(charger)) }, "the charger added as a unit of its own, linked",
                backWithin)
        waitForUnitAnswers(charger)
        model.units.push(charger)
        model.held[charger] = []
        model.expectWrites[charger] = true // what a link writes is the link journeys' to check
        model.unitTags[charger] = []
        // The list is made anew as the charger is listed and answers, and
        // under load its rows follow a frame or more apart: the Wren's row
        // may come a while after the charger's.
        waitFor(function () { return isOnlineSought(wren) }, function () {
            return "the Wren dropped on stays linked: " + wren + " (" + onlineShown(wren) + "; " + listedShown(wren) + ")"
        }, backWithin)
        if (tiles !== "") {
            showOnlineTiles(wren)
            compare(onlineTileText(wren), tiles, "the Wren's tiles in Online Device(s) as they were")
            showOnlineTiles(charger)
        }
        showDeviceList()
        return charger + " dropped on " + wren
    }

    // ---- The steps of these files, and their checks ----

    function moreStep(step, unit) {
        switch (step.kind) {
        case "inclusionPlan":
            return stepInclusionPlan(step, unit)
        case "importFiles":
            return stepImportFiles(step, unit)
        case "walkTest":
            return stepWalkTest(step, unit)
        case "chargerOnWren":
            return stepChargerOnWren(step, unit)
        }
        return takeAwayStep(step, unit)
    }

    function moreStepPossible(needs) {
        if (needs === "wrenAndRoom")
            return model.units.some(isWren) && model.units.length < maxUnits
        return takeAwayStepPossible(needs)
    }

    // No unit is listed twice: no two Device List records have its address,
    // or its MAC address (a filter may hide its one record).
    function checkOneRowPerUnit() {
        var categories = find("lvDeviceListCategory", mainWindow).model || []
        var macKey = function (text) { return String(text).replace(/[^0-9A-Fa-f]/g, "").toUpperCase() }
        model.units.forEach(function (unit) {
            var mac = macKey(emulator.identity(unit).split(" ")[0])
            var rows = []
            for (var c = 0; c < categories.length; ++c) {
                var devices = categories[c].subDevice
                for (var d = 0; d < devices.length; ++d) {
                    if (devices[d].ipAddress === unit || (mac !== "" && macKey(devices[d].macAddress) === mac))
                        rows.push(devices[d].ipAddress + " " + devices[d].macAddress)
                }
            }
            verify(rows.length <= 1, "one row of " + unit + ": " + rows.join(", "))
        })
    }

    // After an open and a link that changed nothing, Open Project asks
    // nothing before its file dialog (which is cancelled again).
    function checkNothingToSave(after) {
        showDeviceList()
        chooseMenu("File", "Open Project")
        waitFor(function () { return program.fileDialogShown() || findText(closeQuestion) !== null },
                "the file dialog or a question")
        var asked = findText(closeQuestion) !== null
        if (asked)
            answerMessage("Cancel", closeQuestion)
        else
            verify(program.cancelFileDialog(), "the file dialog cancelled")
        waitFor(function () { return !program.fileDialogShown() && findText(closeQuestion) === null },
                "no file dialog or question left")
        verify(!asked, "no question to close without saving after " + after + ", with nothing changed")
    }

    function checkMoreRecord(step) {
        checkInclusionRecord(step)
        walkRecordAfter(step)
        checkOneRowPerUnit()
        checkTakeAwayRecord(step)
    }
}
