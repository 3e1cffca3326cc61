import QtQuick 2.15
import QtTest 1.15

// Starting the program: the main window with its three tabs and a new
// project, units on the network showing up among the found devices, and a
// project named on the command line opened as File > Open opens it.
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
        waitForText(unit, null, 60000)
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

    // A project of the program's own making: a found unit dropped on the
    // Device List, saved; then the file is given a project name, a channel
    // name and a monitor page name of its own.
    function makeProject() {
        var saved = program.tempPath("saved.splproj")
        if (!program.running)
            startProgram()
        var unit = startUnit("KLV-Q7740")
        var row = null
        waitFor(function () {
            row = findAll("maDeviceRow").filter(function (r) { return isShown(r) && findText(unit, r.parent) })[0] || null
            return row !== null
        }, "found unit listed", 60000)
        platformDragTo(row, waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return emulator.count(unit, "gprch") > 0 }, "unit read")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(saved)
        waitFor(function () { return program.fileExists(saved) }, "saved")
        var project = JSON.parse(program.readFile(saved))
        project.project_properties.project_information.project_name = "Festival"
        var unitRecord = project.device_list_info.device_list[0]
        unitRecord.channel_list[0].ch_name = "HALLA1"
        unitRecord.device_settings.system.rx_list[0].ch_name = "HALLA1"
        project.monitor_window.mon_page_list[0].name = "Stage Left"
        var path = program.tempPath("festival.splproj")
        verify(program.writeFile(path, JSON.stringify(project)))
        emulator.stopAll()
        return path
    }

    function test_d_command_line_project() {
        var path = makeProject()
        restartProgram([path])
        waitFor(function () { return mainWindow.title === "Spectrall - Festival" }, "title: " + mainWindow.title)
        waitForText("HALLA1", mainWindow)
        clickText("Monitor", mainWindow)
        waitForText("Stage Left", mainWindow)
        clickText("Device List", mainWindow)
        waitForText("HALLA1", mainWindow)
        compare(findAll("fileErrorBox").length, 0)
    }

    // A file with the project suffix that holds no project: the file error,
    // and the new project stays.
    function test_e_command_line_file_not_a_project() {
        var path = program.tempPath("broken.splproj")
        verify(program.writeFile(path, "this is not a project"))
        restartProgram([path])
        var box = waitForName("fileErrorBox", null, 60000)
        compare(box.title, "File Error")
        compare(box.message, "Data maybe wrong!")
        clickName("btnOK", box)
        waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "title: " + mainWindow.title)
        compare(findAllText("HALLA1").length, 0)
    }
}
