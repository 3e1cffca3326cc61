import QtQuick 2.15
import QtTest 1.15

// A project whose Monitor page holds receiver tiles, opened and linked again:
// the levels the units send keep moving on the tiles, and none of that makes
// the project look changed. File > Exit asks nothing right after the open,
// nor after a unit went silent and came back, after an Apply the unit
// refused, or after Device Settings was closed without applying.
LinkingJourney {
    name: "UnsavedTiles"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    property string unit: ""
    property string path: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // ---- What the user sees ----

    // The page's tile of the unit's channel (1, 2), once it has a panel.
    function pagePanel(channel) {
        var view = find("monitorWindowView", null, true)
        if (view === null)
            return null
        var tiles = findAll("channelLoader", view).filter(function (t) {
            return t.ipAddressValue === unit && isShown(t)
        })
        tiles.sort(function (a, b) { return a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x })
        return tiles.length >= channel ? find("idVerticalChannel", tiles[channel - 1], true) : null
    }

    // The unit sends other levels than the page's tiles showed: they reach
    // the page.
    function levelsMoveOnThePage(step) {
        var levels = { rxLevel: 4 + step, antennaA: 5 + step, antennaB: 3 + step }
        emulator.setLevels(unit, 1, levels)
        showMonitorPage()
        waitFor(function () {
            var p = pagePanel(1)
            return p !== null && p.audioValue === levels.rxLevel && p.rxValueA === levels.antennaA
                && p.rxValueB === levels.antennaB
        }, "levels of step " + step + " on the page's tile")
        showTab("Device List")
    }

    function questionShown() {
        return findText(closeQuestion) !== null
    }

    // File > Exit: the program closes without a question, or the question
    // comes; returns whether it came.
    function exitAsks() {
        chooseMenu("File", "Exit")
        waitFor(function () { return questionShown() || !mainWindow.visible }, "the program closes or asks")
        return questionShown()
    }

    // ---- Acting ----

    function openLinkingAgain() {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        var menu = waitForName("linkMenuContent", null, 60000)
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again: " + unit, 60000)
        answerLateUpdateBoxes([unit])
    }

    // ---- The journey ----

    function test_a_a_project_with_tiles_on_a_page() {
        startProgram()
        unit = addUnitSendingLevels("KLV-Q7740")
        showMonitorPage()
        var adding = addToMonitorPage(unit)
        waitFor(function () { return pagePanel(2) !== null }, "the unit's two tiles on the page: " + pageShown())
        if (isShown(adding))
            clickName("closeBtn", program.windowOf(adding))
        levelsMoveOnThePage(0)
        path = program.tempPath("Tiles.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - Tiles" }, "saved")
        stopProgram()
    }

    function test_b_exit_asks_nothing_data() {
        return [
            { tag: "right after the open", path: "open" },
            { tag: "after the unit went silent and came back", path: "silent" },
            { tag: "after an Apply the unit refused", path: "refused" },
            { tag: "after Device Settings closed without applying", path: "cancel" }
        ]
    }

    function test_b_exit_asks_nothing(data) {
        if (program.running)
            stopProgram()
        startProgram()
        openLinkingAgain()
        levelsMoveOnThePage(1)
        if (data.path === "silent") {
            emulator.setSilent(unit, true)
            waitFor(function () { return isGrey(unit) }, "offline while silent", 60000)
            emulator.setSilent(unit, false)
            waitFor(function () { return isNotGrey(unit) }, "back online", 60000)
            waitForUnitAnswers(unit)
        } else if (data.path === "refused") {
            var field = openDeviceSettings(unit)
            emulator.refuseWrites(unit, true, 4)
            typeInto(field, "DRUMS", true)
            clickName("recApplyBtn")
            var box = waitForName("windowDLMessageUpdateFailDV", null, 60000)
            waitFor(function () { return box.visible }, "Update failed shown", 60000)
            clickText("OK", box)
            waitFor(function () { return !box.visible }, "Update failed closed")
            waitForUnitAnswers(unit)
            emulator.refuseWrites(unit, false)
            clickName("closeBtn")
            answerMessage("OK", "Do you want to close window without applying?")
            waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
            waitForUnitAnswers(unit)
        } else if (data.path === "cancel") {
            var name = openDeviceSettings(unit)
            typeInto(name, "BASS", true)
            clickName("closeBtn")
            answerMessage("OK", "Do you want to close window without applying?")
            waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        }
        levelsMoveOnThePage(2)
        verify(!exitAsks(), "Exit asks nothing")
    }
}
