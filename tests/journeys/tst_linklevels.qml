import QtQuick 2.15
import QtTest 1.15

// A receiver shows its levels on Online Device(s) within seconds of being
// linked, whichever way the user links it: dropped on the Device List's empty
// area, dropped on its own row in each "Retain Settings Of" mode, or found
// again when its project is opened. A unit that starts sends no levels until
// it is told at which interval to send them.
LinkingJourney {
    name: "LinkLevels"

    readonly property int levelsWithin: 5000

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // ---- What the user sees ----

    function channelPanel(unit, channel) {
        var tiles = onlineTiles(unit)
        return tiles.length >= channel ? find("idVerticalChannel", tiles[channel - 1], true) : null
    }

    function panelShows(unit, channel, levels) {
        var p = channelPanel(unit, channel)
        return p !== null && p.audioValue === levels.rxLevel && p.rxValueA === levels.antennaA
            && p.rxValueB === levels.antennaB
    }

    function shownText(unit, channel) {
        var p = channelPanel(unit, channel)
        return p === null ? "no panel" : "audio " + p.audioValue + " RF " + p.rxValueA + "/" + p.rxValueB
    }

    // The unit reports one set of levels, then another: both reach its
    // first tile within a few seconds (a reading taken once at the link
    // would show only the first).
    function levelsReachTheTiles(unit) {
        showTab("Monitor")
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(unit).length === 2 }, "two tiles of " + unit)
        waitFor(function () { return channelPanel(unit, 1) !== null }, "a panel on the first tile")
        var steps = [{ rxLevel: 11, antennaA: 8, antennaB: 6 }, { rxLevel: 5, antennaA: 9, antennaB: 7 }]
        steps.forEach(function (levels) {
            emulator.setLevels(unit, 1, levels)
            waitFor(function () { return panelShows(unit, 1, levels) },
                    "levels " + JSON.stringify(levels) + " on the tile of " + unit + " (shown: "
                    + shownText(unit, 1) + ", level interval " + emulator.levelInterval(unit) + ")",
                    levelsWithin)
        })
        showTab("Device List")
    }

    // ---- Acting ----

    function chooseLinkMode(choice) {
        var menu = waitForName("linkMenuContent")
        clickName(choice, menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) !== menu }, "the link question answered")
    }

    // A row of the Device List that is not linked, for a unit that sends
    // no levels: added by a drop, unlinked, and the unit started afresh.
    function unlinkedRowOf(model) {
        var unit = addLinkedUnit(model)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
        verify(emulator.restart(unit), "started afresh: " + emulator.lastError)
        compare(emulator.levelInterval(unit), 0, "a unit started afresh sends no levels")
        clickName("maRefresh")
        return unit
    }

    function linkOnItsRow(unit, choice) {
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        chooseLinkMode(choice)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again: " + unit, 60000)
    }

    // The unit is saved in a project, the program starts a new one, the
    // unit starts afresh, and the project is opened again.
    function linkByOpeningItsProject(model, choice, file) {
        var unit = addLinkedUnit(model)
        var path = program.tempPath(file)
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + file.replace(".splproj", "") },
                "saved: " + file)
        chooseMenu("File", "New Project")
        waitFor(function () { return unitRow(unit) === null }, "a new project without the unit")
        verify(emulator.restart(unit), "started afresh: " + emulator.lastError)
        compare(emulator.levelInterval(unit), 0, "a unit started afresh sends no levels")
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        chooseLinkMode(choice)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again on open: " + unit, 60000)
        return unit
    }

    // ---- The journey ----

    function test_levels_after_a_link_data() {
        return [
            { tag: "Lark dropped on the empty area", model: "KLV-QD6630", way: "empty" },
            { tag: "Wren dropped on the empty area", model: "KLV-Q7740", way: "empty" },
            // Answers up to 300 ms late, a fifth of its notifications lost
            // and a fifth out of order.
            { tag: "Wren on a rough network, dropped on the empty area", model: "KLV-Q7740", way: "empty",
              options: { seed: 5, latencyMin: 20, latencyMax: 300, udpLoss: 20, udpReorder: 20 } },
            { tag: "dropped on its row, Device", model: "KLV-Q7740", way: "row", choice: "control" },
            { tag: "dropped on its row, Software", model: "KLV-Q7740", way: "row", choice: "control01" },
            { tag: "dropped on its row, Device (Exclude Frequency Settings)", model: "KLV-QD6630", way: "row",
              choice: "control02", frequencyWrites: true },
            { tag: "its project opened, Device", model: "KLV-Q7740", way: "open", choice: "control" },
            { tag: "its project opened, Device (Exclude Frequency Settings)", model: "KLV-QD6630", way: "open",
              choice: "control02", frequencyWrites: true }
        ]
    }

    // Each case in a program of its own, with units of its own.
    function test_levels_after_a_link(data) {
        if (program.running)
            stopProgram()
        emulator.stopAll()
        startProgram()
        showTab("Device List")
        var unit
        if (data.way === "empty") {
            unit = addLinkedUnit(data.model, data.options)
        } else if (data.way === "row") {
            unit = unlinkedRowOf(data.model)
            linkOnItsRow(unit, data.choice)
        } else {
            unit = linkByOpeningItsProject(data.model, data.choice,
                                           "Levels" + data.choice + data.model.replace("-", "") + ".splproj")
        }
        if (data.frequencyWrites)
            answerFrequencyWrites(unit)
        else
            answerLateUpdateBoxes([unit])
        levelsReachTheTiles(unit)
        if (data.options)
            // A slow machine sends fewer in the same time: the first loss may come later.
            waitFor(function () { return emulator.udpLost(unit) > 0 }, "some of its notifications were lost on the way",
                    20000)
    }
}
