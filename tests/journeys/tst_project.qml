import QtQuick 2.15
import QtTest 1.15

// Projects from the File menu: Open on an empty device list, a linked unit
// saved (a new project asks first only while changes are unsaved) and the
// file opened again.
JourneyCase {
    name: "Project"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"

    function foundRow(unit) {
        var rows = findAll("device")
        for (var i = 0; i < rows.length; ++i) {
            if (isShown(rows[i]) && findText(unit, rows[i]) !== null && find("maDeviceRow", rows[i]) !== null)
                return find("maDeviceRow", rows[i])
        }
        return null
    }

    // The found unit's row once Unsynced Devices has settled.
    function waitForFoundRow(unit) {
        var row = null
        waitFor(function () { row = foundRow(unit); return row !== null }, "found: " + unit, 20000)
        wait(1500)
        waitFor(function () { row = foundRow(unit); return row !== null }, "found: " + unit, 20000)
        return row
    }

    // Whether the Device List shows the unit (its address in a unit row).
    function listed(unit) {
        var rows = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && findText(unit, row) !== null)
                return true
        }
        return false
    }

    function questionShown() {
        return findText(closeQuestion) !== null
    }

    function test_a_open_on_an_empty_list_opens_the_file_dialog_at_once() {
        startProgram()
        chooseMenu("File", "Open Project")
        waitForFileDialog()
        verify(!questionShown(), "no question before the file dialog")
        verify(program.cancelFileDialog(), "file dialog cancelled")
        wait(300)
        verify(!questionShown(), "no question after a cancelled dialog")
        compare(mainWindow.title, "Spectrall - New Project")
    }

    function test_b_save_new_open_round_trip() {
        var unit = startUnit("KLV-Q7740")
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return listed(unit) }, "listed: " + unit, 20000)

        // Unsaved changes: New Project asks, and Cancel keeps the project.
        chooseMenu("File", "New Project")
        answerMessage("Cancel", closeQuestion)
        wait(300)
        verify(listed(unit), "Cancel keeps the unit")

        var path = program.tempPath("Show.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved")
        verify(program.readFile(path).indexOf(unit) >= 0, "the file holds the unit's address")
        waitFor(function () { return mainWindow.title === "Spectrall - Show" }, "named after the file")

        // Saved: nothing would be lost, so New Project asks nothing.
        chooseMenu("File", "New Project")
        waitFor(function () { return !listed(unit) }, "the new project has no unit")
        verify(!questionShown(), "no question for a saved project")
        waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "a new project")

        // The list is empty again: the file dialog at once, no question.
        chooseMenu("File", "Open Project")
        waitForFileDialog()
        verify(!questionShown(), "no question with an empty list")
        typeIntoFileDialog(path)
        wait(300)
        verify(!questionShown(), "no question with an empty list")
        waitFor(function () { return listed(unit) }, "the unit is back", 20000)
        waitFor(function () { return mainWindow.title === "Spectrall - Show" }, "the project's name")
    }
}
