import QtQuick 2.15
import QtTest 1.15

// Starting the program: the main window with its three tabs and a new
// project, and units on the network showing up among the found devices.
JourneyCase {
    name: "Start"

    function test_a_starts_with_a_new_project() {
        var w = startProgram()
        compare(w.title, "Spectrall - New Project")
        waitForText("Device List")
        waitForText("Frequency Coordination")
        waitForText("Monitor")
    }

    function test_b_found_units_data() {
        return [
            { tag: "Lark receiver", model: "KLV-QD6630" },
            { tag: "Wren receiver", model: "KLV-Q7740" },
            { tag: "charger", model: "KLV-PWR6N" }
        ]
    }

    // Each model, switched on after the start, is listed by its address.
    function test_b_found_units(data) {
        if (!program.running)
            startProgram()
        var unit = startUnit(data.model)
        waitForText(unit, null, 20000)
    }

    // The harness itself: a console warning of a document fails the journey.
    function test_b_warnings_are_caught() {
        console.warn("a warning of a document")
        var warnings = program.takeWarnings()
        compare(warnings.length, 1)
        verify(warnings[0].indexOf("a warning of a document") >= 0, warnings[0])
    }

    function test_c_restart_keeps_the_data_folder() {
        restartProgram()
        verify(program.fileExists("data.db"), "data.db in " + program.dataFolder)
        compare(mainWindow.title, "Spectrall - New Project")
    }
}
