import QtQuick 2.15
import QtTest 1.15

// A linked unit that keeps taking connections but stops answering goes
// offline once and stays offline: a connection the unit accepts is no sign of
// life, only an answer is. It comes back, once, when it answers again. A unit
// switched off and on sends its levels again, whichever settings the user
// kept when it was linked.
LinkingJourney {
    name: "Presence"

    // The program's unit timing, shortened: replies waited for 500 ms, a
    // quiet unit asked after 1 s.
    readonly property int offlineWithin: 1000 + 200 + 2 * 500 + 8000

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // The audio level the unit's first tile shows, -1 without a tile.
    function firstTileLevel(unit) {
        var tiles = onlineTiles(unit)
        var channel = tiles.length > 0 ? find("idVerticalChannel", tiles[0]) : null
        return channel !== null ? channel.audioValue : -1
    }

    // A unit linked on the empty area that takes the level interval and
    // sends no levels: the program has only its answers to go by.
    function addUnitSendingNoLevels(model) {
        clickText("Device List")
        var unit = startUnit(model)
        emulator.ignoreWord(unit, "sitlv")
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 60000)
        waitForUnitAnswers(unit)
        return unit
    }

    // A unit that keeps its connections and answers nothing (its levels
    // stop too), one whose power is cut behind a switch (its connections
    // are taken and never answered; when power is back the old ones are
    // gone), and one that sends no levels and answers everything well past
    // the time the program waits for a reply.
    function test_a_unit_that_stops_answering_goes_offline_once_data() {
        return [
            { tag: "silent", fault: function (u) { emulator.setSilent(u, true) },
              mend: function (u) { emulator.setSilent(u, false) } },
            { tag: "off without power", fault: function (u) { emulator.switchOff(u, "unanswered") },
              mend: function (u) { verify(emulator.switchOn(u), "switched on") } },
            { tag: "answers late", noLevels: true, fault: function (u) { emulator.delayAnswers(u, 3000) },
              mend: function (u) { emulator.delayAnswers(u, 0) } }
        ]
    }

    function test_a_unit_that_stops_answering_goes_offline_once(data) {
        if (!program.running)
            startProgram()
        var unit = data.noLevels ? addUnitSendingNoLevels("KLV-Q7740") : addLinkedUnit("KLV-Q7740")
        waitFor(function () { return isNotGrey(unit) }, "online")
        clickText("Monitor")
        var offBefore = logLines("Power off")
        var onBefore = logLines("Power on")
        data.fault(unit)
        clickText("Device List")
        waitFor(function () { return isGrey(unit) }, "offline in the Device List", offlineWithin)
        clickText("Monitor")
        waitFor(function () { return logLines("Power off") === offBefore + 1 }, "one \"Power off\" in the log")
        // Several more presence queries go unanswered, each on a connection
        // the unit accepts: the unit stays offline and no alert comes.
        var asked = emulator.count(unit, "gnetw")
        waitFor(function () { return emulator.count(unit, "gnetw") >= asked + 6 }, "asked again and again", 40000)
        compare(logLines("Power on"), onBefore, "no \"Power on\" while the unit does not answer")
        compare(logLines("Power off"), offBefore + 1, "still one \"Power off\"")
        clickText("Device List")
        verify(isGrey(unit), "still offline")

        // It answers again: online, once.
        data.mend(unit)
        waitFor(function () { return isNotGrey(unit) }, "online again", offlineWithin)
        clickText("Monitor")
        waitFor(function () { return logLines("Power on") === onBefore + 1 }, "one \"Power on\" in the log")
        compare(logLines("Power off"), offBefore + 1)
        verify(findText("Update failed") === null, "no failure box")
        clickText("Device List")
    }

    // ---- A power cycle after each way of linking ----

    function test_b_levels_come_back_after_a_power_cycle_data() {
        return [
            { tag: "Device", choice: "control" },
            { tag: "Software (Exclude Network Settings)", choice: "control01" },
            { tag: "Device (Exclude Frequency Settings)", choice: "control02" }
        ]
    }

    // A unit told to send its levels (linked keeping the software's settings)
    // is saved in a project. The project is opened again and the user keeps
    // the settings of the choice; the unit is switched off and on: its tiles
    // show its levels again.
    function test_b_levels_come_back_after_a_power_cycle(data) {
        restartProgram()
        var unit = addLinkedUnit("KLV-Q7740")
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked")
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit), 30, 10)
        clickName("control01", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send levels", 60000)
        var path = program.tempPath("Cycle " + data.choice + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved")

        restartProgram([path])
        clickName(data.choice, waitForName("linkMenuContent", null, 30000))
        answerMessage("OK", "Are you Sure?")
        if (data.choice === "control02")
            answerFrequencyWrites(unit)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked", 60000)
        waitForUnitAnswers(unit)
        emulator.setLevels(unit, 1, { rxLevel: 12 })
        clickText("Monitor")
        clickText("Online Device(s)")
        waitFor(function () { return firstTileLevel(unit) === 12 }, "levels shown before the power cycle")

        var onBefore = logLines("Power on")
        emulator.switchOff(unit)
        waitFor(function () { return firstTileLevel(unit) !== 12 }, "levels gone while the unit is off", waitTimeout)
        verify(emulator.switchOn(unit), "the unit is switched on")
        waitFor(function () { return logLines("Power on") === onBefore + 1 }, "\"Power on\" in the log", waitTimeout)
        emulator.setLevels(unit, 1, { rxLevel: 9 })
        waitFor(function () { return firstTileLevel(unit) === 9 }, "levels shown again (told to send them: "
                + (emulator.levelInterval(unit) > 0) + ")", waitTimeout)
        verify(emulator.levelInterval(unit) > 0, "the unit sends its levels")
        clickText("Device List")
        emulator.stop(unit)
    }
}
