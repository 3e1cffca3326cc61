import QtQuick 2.15
import QtTest 1.15

// The wandering journey's charger dropped onto a Wren's row: a found unit
// of another category dropped on a row is added as a unit of its own; the
// Wren keeps its row, link, record and Monitor tiles, and gets no write.
// Also what runs the steps of WanderInclusionSteps.qml ... this file and
// their checks after every step.
WanderWalkTestSteps {
    // The Wren's tiles in Online Device(s), as "address frequency".
    function onlineTileText(unit) {
        return onlineTiles(unit).map(function (t) { return t.ipAddressValue + " " + t.frequencyChannel }).join(", ")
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
        var options = { echoOnChange: true, seed: step.pick * 1000 + step.number, latencyMin: 0, latencyMax: 50,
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
        var wrenRow = unitRow(wren)
        verify(isOnline(wren), "the Wren dropped on stays linked: " + wren + " (its row "
               + (wrenRow === null ? "not found" : (isLinked(wrenRow) ? "linked" : "unlinked")
                  + (isOffline(wren) ? ", offline" : "")) + ")")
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
        return undefined
    }

    function moreStepPossible(needs) {
        if (needs === "wrenAndRoom")
            return model.units.some(isWren) && model.units.length < maxUnits
        return true
    }

    function checkMoreRecord(step) {
        checkInclusionRecord(step)
        walkRecordAfter(step)
    }
}
