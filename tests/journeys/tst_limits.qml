import QtQuick 2.15
import QtTest 1.15

// Projects at the program's limits, opened and saved the way a user does:
// inclusions opened after a fresh start, a project whose tag list is full,
// and a project with more units than a project holds.
JourneyCase {
    name: "Limits"

    // A project the program saved itself, with one Wren receiver added from
    // Edit > Device > Add: the base of the fixtures below (parsed JSON).
    property var baseProject: null

    function savedPath(name) { return program.tempPath(name + ".splproj") }

    // The File menu; its window is made active first when a click alone
    // does not open it (after a dialog window had the focus).
    function fileMenu(entry) {
        var header = waitForText("File", mainWindow)
        click(header)
        if (!cameTrue(function () { return findText(entry) !== null }, 3000)) {
            program.activate(header)
            waitFor(function () { return program.hasKeyFocus(header) }, "the main window is active")
            click(header)
        }
        clickText(entry)
    }

    function saveAs(name) {
        fileMenu("Save As")
        typeIntoFileDialog(savedPath(name))
        waitFor(function () { return program.fileExists(savedPath(name)) }, name + " saved")
        return JSON.parse(program.readFile(savedPath(name)))
    }

    // Opens a saved project; answers OK when closing the open one is asked.
    function openProject(name, closeAsked) {
        fileMenu("Open Project")
        typeIntoFileDialog(savedPath(name))
        if (closeAsked)
            answerMessage("OK", "Are you sure to close current project without saving?")
        // The busy box covers the window until the project is open.
        waitForNoText("Processing...", mainWindow, 60000)
    }

    function writeProject(name, project) {
        verify(program.writeFile(savedPath(name), JSON.stringify(project)), name + " written")
    }

    function copyOf(object) { return JSON.parse(JSON.stringify(object)) }

    function tagList(names) {
        return names.map(function (n) { return { name: n, rgb: "#20a0c0" } })
    }

    function tagNames(list) { return (list || []).map(function (t) { return t.name }) }

    function numbered(prefix, count) {
        var names = []
        for (var i = 0; i < count; ++i)
            names.push(prefix + i)
        return names
    }

    // Edit > Device > Add: one Wren receiver.
    function addUnit() {
        var before = appController.numberDeviceOnDeviceList()
        chooseMenu("Edit", "Device")
        // The menu's own entry (the tab's tool bar has an "Add" too).
        click(findAllText("Add").filter(function (t) { return t.objectName === "txtLabel" })[0])
        var dialog = waitForName("recAddUnit")
        focusOn(waitForText("Brennick", dialog))
        click(waitForText("KLV-Q7740", dialog))
        click(waitForText("ZA1", dialog))
        clickName("addUnit", dialog)
        waitFor(function () { return appController.numberDeviceOnDeviceList() === before + 1 }, "the unit is added",
                20000)
        if (program.isShown(dialog))
            clickText("Close", dialog)
        waitFor(function () { return !program.isShown(dialog) }, "the Add window closes")
    }

    function test_a_base_project() {
        startProgram()
        addUnit()
        baseProject = saveAs("base")
        compare(baseProject.device_list_info.device_list.length, 1)
    }

    // Opening a project with inclusions right after the start logs no
    // script error, and the Inclusions window lists them.
    function test_b_open_with_inclusions_after_a_fresh_start() {
        verify(baseProject !== null, "the base project was saved")
        var project = copyOf(baseProject)
        project.inclusions = { in_band_list: [
            { id: 1, name: "Stage Left", tvch_no: -1, turning_type: 1, enabled: 1, note: "",
              freq_range: { start: 470000, end: 480000 } },
            { id: 2, name: "Stage Right", tvch_no: -1, turning_type: 0, enabled: 0, note: "spare",
              freq_range: { start: 512125, end: 512125 } } ] }
        writeProject("inclusions", project)
        restartProgram()
        openProject("inclusions")
        clickText("Frequency Coordination")
        clickName("inclusion")
        waitForText("Stage Left")
        waitForText("Stage Right")
    }

    // A full tag list of 100 survives Open and Save As: every unit and
    // channel keeps each of its tags, and nothing is reported left out.
    function test_c_hundred_tags_round_trip() {
        verify(baseProject !== null, "the base project was saved")
        var project = copyOf(baseProject)
        project.device_list_info.tag_list = tagList(numbered("T", 100))
        var unit = project.device_list_info.device_list[0]
        unit.dev_tag_list = tagList(["T8", "T9", "T99"])
        unit.channel_list[0].ch_tag_list = tagList(["T5", "T6", "T7"])
        unit.channel_list[1].ch_tag_list = tagList(numbered("T", 30).reverse())
        writeProject("tags", project)
        restartProgram()
        openProject("tags")
        waitForText("T99", find("tabDevice"))
        var saved = saveAs("tags-saved")
        compare(tagNames(saved.device_list_info.tag_list), numbered("T", 100))
        var savedUnit = saved.device_list_info.device_list[0]
        compare(tagNames(savedUnit.dev_tag_list), ["T8", "T9", "T99"])
        compare(tagNames(savedUnit.channel_list[0].ch_tag_list), ["T5", "T6", "T7"])
        compare(tagNames(savedUnit.channel_list[1].ch_tag_list), numbered("T", 30).reverse())
        compare(findAllText("OK").length, 0, "no message came")
    }

    // Tags past the hundredth are named in one message, the others kept.
    function test_d_tags_past_the_limit_are_named() {
        var project = copyOf(baseProject)
        project.device_list_info.tag_list = tagList(numbered("T", 100))
        var unit = project.device_list_info.device_list[0]
        unit.dev_tag_list = tagList(["T1", "Extra A", "Extra B"])
        writeProject("tags-over", project)
        restartProgram()
        openProject("tags-over")
        answerMessage("OK", "The tag list is full (at most 100 tags). These tags were not added: Extra A, Extra B")
        var saved = saveAs("tags-over-saved")
        compare(tagNames(saved.device_list_info.device_list[0].dev_tag_list), ["T1"])
    }

    // 1,500 units: the first 1,000 are opened and one message says how many
    // were left out, and that Save will not replace the file: File > Save
    // asks for a new name, and the file opened still holds all 1,500.
    function test_e_units_past_the_limit_give_one_message() {
        var project = copyOf(baseProject)
        var template = project.device_list_info.device_list[0]
        var units = []
        for (var i = 0; i < 1500; ++i) {
            var unit = copyOf(template)
            unit.device_id = i + 1
            units.push(unit)
        }
        project.device_list_info.device_list = units
        writeProject("units", project)
        units = null
        project = null
        restartProgram()
        openProject("units")
        var text = "500 units were left out: a project holds at most 1000 units.\nThe file still holds them all: "
                   + "Save asks for a new file name, so that the file is not replaced by the units opened."
        waitForText(text, null, 120000)
        compare(findAllText(text).length, 1)
        answerMessage("OK")
        waitForNoText(text)
        wait(500)
        compare(findAllText("It passed over the max number of devices.").length, 0)
        compare(findAllText(text).length, 0, "one message only")
        compare(appController.numberDeviceOnDeviceList(), 1000)
        // One unit changed: its first channel renamed.
        waitFor(function () { return find("itemColumnChannelName", find("tabDevice"), true) !== null },
                           "a channel name is shown")
        typeInto(find("itemColumnChannelName", find("tabDevice"), true), "VOX", true)
        pressKey(Qt.Key_Return)
        if (cameTrue(function () { return findText("Do you want to update this?") !== null }, 2000))
            answerMessage("OK", "Do you want to update this?")
        waitFor(function () {
            return String(find("itemColumnChannelName", find("tabDevice"), true).text) === "VOX"
        }, "the channel renamed")
        // A thousand units take their time to show.
        var usual = waitTimeout
        waitTimeout = 180000
        fileMenu("Save")
        typeIntoFileDialog(savedPath("units-saved"))
        waitFor(function () { return program.fileExists(savedPath("units-saved")) }, "saved under the new name")
        waitTimeout = usual
        var saved = JSON.parse(program.readFile(savedPath("units-saved")))
        compare(saved.device_list_info.device_list.length, 1000)
        compare(saved.device_list_info.device_list[0].channel_list[0].ch_name, "VOX")
        saved = null
        var opened = JSON.parse(program.readFile(savedPath("units")))
        compare(opened.device_list_info.device_list.length, 1500, "the file opened keeps its 1,500 units")
    }

    // Closing the project asks only when something changed since it was
    // made new, opened or saved.
    function test_f_close_asked_only_after_a_change() {
        restartProgram()
        var question = "Are you sure to close current project without saving?"
        fileMenu("New Project")
        wait(500)
        compare(findText(question), null, "a new project unchanged: no question")
        addUnit()
        fileMenu("New Project")
        answerMessage("Cancel", question)
        compare(appController.numberDeviceOnDeviceList(), 1, "Cancel keeps the project")
        saveAs("changed-saved")
        fileMenu("New Project")
        wait(500)
        compare(findText(question), null, "just saved: no question")
        compare(appController.numberDeviceOnDeviceList(), 0)
        fileMenu("New Project")
        wait(500)
        compare(findText(question), null, "a new project again: no question")
    }
}
