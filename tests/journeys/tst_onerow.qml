import QtQuick 2.15
import QtTest 1.15

// A unit is one row of the Device List whatever way it comes back: a unit
// unlinked and dropped again from Unsynced Devices, on a row of another
// kind, on a row of another unit of its kind, on its own row or on the
// empty area, is linked on its own row and gets no second one.
LinkingJourney {
    name: "OneRow"

    property string wren: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // The rows of the Device List that show the address.
    function rowsOf(unit) {
        var rows = []
        var icons = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < icons.length; ++i) {
            var row = icons[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && findText(unit, row) !== null && rows.indexOf(row) < 0)
                rows.push(row)
        }
        return rows
    }

    function unlink(unit) {
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
        clickName("maRefresh")
    }

    // A question how to link, answered "Device", when it comes.
    function answerLinkQuestion() {
        var menu = find("linkMenuContent", null, true)
        if (menu === null)
            return false
        clickName("control", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
        return true
    }

    function test_a_one_row_per_unit_data() {
        return [
            { tag: "charger onto a Wren's row", model: "KLV-PWR6N", onto: "wren" },
            { tag: "Lark onto a Wren's row", model: "KLV-QD6630", onto: "wren" },
            { tag: "charger onto its own row", model: "KLV-PWR6N", onto: "own" },
            { tag: "Lark onto its own row", model: "KLV-QD6630", onto: "own" },
            { tag: "charger onto the empty area", model: "KLV-PWR6N", onto: "blank" },
            { tag: "Lark onto the empty area", model: "KLV-QD6630", onto: "blank" }
        ]
    }

    function test_a_one_row_per_unit(data) {
        if (!program.running)
            startProgram()
        if (wren === "")
            wren = addLinkedUnit("KLV-Q7740")
        var unit = addLinkedUnit(data.model)
        var identity = emulator.identity(unit)
        unlink(unit)
        var found = waitForFoundRow(unit)
        emulator.clearReceived(wren)
        if (data.onto === "wren")
            platformDragTo(found, waitForUnitRow(wren), 200, 12)
        else if (data.onto === "own")
            platformDragTo(found, waitForUnitRow(unit), 200, 12)
        else
            platformDragTo(found, waitForName("blankDropArea"), 20, 20)
        waitFor(function () {
            answerLinkQuestion()
            return rowsOf(unit).some(isLinked)
        }, "the unit linked again", 60000)
        waitForUnitAnswers(unit)
        waitForRendering(mainWindow.contentItem, 2000)
        compare(rowsOf(unit).length, 1, "one row of " + unit + " (" + identity + ")")
        verify(isLinked(unitRow(unit)), "its row linked")
        compare(emulator.identity(unit), identity, "the same unit")
        verify(isLinked(unitRow(wren)), "the Wren keeps its link")
        ;["sprcm", "sprch", "sprrx", "sprad", "sprgr", "sprtx", "snetw"].forEach(function (word) {
            compare(emulator.count(wren, word), 0, word + " to the Wren")
        })
        // The list keeps room for the next cases.
        deleteUnitRow(unitRow(unit))
        waitFor(function () { return rowsOf(unit).length === 0 }, "deleted: " + unit)
        emulator.stop(unit)
    }
}
