import QtQuick 2.15
import QtTest 1.15

// A unit whose command connection is reset once: the program turns its
// notifications off for the error, and the unit's next answer brings them
// back; the unit is shown online, not greyed out.
LinkingJourney {
    name: "Reset"

    function initTestCase() {
        // Replies waited for 500 ms; an unused connection closed at once, so
        // that the rename goes out on a fresh one; a quiet unit is not asked
        // for a minute (the rename is the only traffic).
        program.setUnitTiming(500, 50, 200, 60000)
    }

    // ---- What the user sees ----

    function isUnitLinked(unit) {
        var row = unitRow(unit)
        return row !== null && String(find("imgItemMatchedStatus", row).source) !== "qrc:/resource/UnPlugIcon.png"
    }

    // ---- Acting ----

    function addByDrop(unit) {
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitForUnitRow(unit)
        waitFor(function () { return isUnitLinked(unit) }, "linked: " + unit, 60000)
    }

    function test_a_unit_answering_after_a_reset_is_online() {
        startProgram()
        var unit = startUnit("KLV-Q7740")
        addByDrop(unit)
        waitFor(function () { return isNotGrey(unit) }, "shown online: " + unit)
        waitForUnitAnswers(unit) // the row is rebuilt while the unit's details come in

        emulator.clearReceived(unit)
        emulator.resetOnWord(unit, "sprch", 1)
        typeInto(unitRowPart("itemColumnChannelName", unit), "VOCAL1", true)
        pressKey(Qt.Key_Return)
        answerMessage("OK", "Do you want to update this?")
        waitFor(function () { return emulator.channelName(unit, 1) === "VOCAL1" }, "renamed on the unit")
        compare(emulator.count(unit, "sprch"), 2) // reset once, then answered
        waitFor(function () { return isNotGrey(unit) }, "shown online again: " + unit)
        waitForUnitAnswers(unit)
        verify(isNotGrey(unit), "stays online: " + unit)
        verify(findText("Update failed") === null, "no failure box")
    }
}
