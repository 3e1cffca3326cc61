import QtQuick 2.15
import QtTest 1.15

// A linked unit that moves to another address (a new lease) goes from its old
// address and comes back at the new one as the same unit: the program asks
// how to link it again, and once answered the row, the unit's writes and its
// Monitor tiles follow the new address.
LinkingJourney {
    name: "Moved"

    property string unit: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    function linkQuestion() {
        return find("linkMenuContent", null, true)
    }

    function answerLinkQuestion() {
        var menu = linkQuestion()
        waitForStill(menu, "the link question")
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return linkQuestion() !== menu }, "the link question answered")
    }

    function test_a_moved_unit_is_linked_again_at_its_new_address() {
        startProgram()
        var old = addUnitSendingLevels("KLV-Q7740", { channels: 2 })
        click(unitRowPart("recItemColumnStatusIcon", old), 2, 2)
        unit = emulator.moveTo(old)
        verify(unit !== "" && unit !== old, "moved to a new address")
        waitFor(function () { return linkQuestion() !== null }, "asked how to link the unit at its new address", 60000)
        answerLinkQuestion()
        waitFor(function () { return isLinked(unitRow(unit)) && isNotGrey(unit) }, "linked and online at " + unit)
        verify(unitRow(old) === null, "no row left at the old address")
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send levels at " + unit)
        waitForUnitAnswers(unit)

        showTab("Monitor")
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(unit).length === 2 }, "the tiles follow the new address")
        compare(onlineTiles(old).length, 0, "no tile left at the old address")
        emulator.setBattery(unit, 1, 1)
        waitFor(function () { var shown = onlinePanelShows(unit, 1); return shown !== null && shown.battery === 1 },
                "the tile shows the battery the unit sends now", 5000)
        emulator.setLevels(unit, 1, { battery: null })
        showTab("Device List")
    }
}
