import QtQuick 2.15
import QtTest 1.15

// What the user sees when the program refuses, in the real program with
// real files and emulated units: a project, a device list, exclusions,
// inclusions, an RF scan or a walk test that cannot be read (a named pipe:
// the file dialog itself refuses a name that is not there), is damaged or is
// empty; a project named on the command line that is not there; a save onto
// a full disk; a full tag list; a Deploy that the unit refuses. Each comes
// with its message, and what the user had stays: the project's name, its
// exclusions, the RF scan window's list, the typed tag name. The screens'
// own tests give these answers by script; here the program meets them.
CoordinationJourney {
    name: "Refusals"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string keptPath: program.tempPath("Kept.splproj")

    property var pipes: []

    function cleanup() {
        program.setDiskFull(false)
        // A reader stuck on a pipe would keep the program from closing.
        pipes.forEach(function (p) { program.releaseFifoReader(p) })
        journeyCleanup()
    }

    function title() {
        return String(mainWindow.title)
    }

    // The file a row gives: null for a named pipe, undefined for none.
    function fileOf(name, content) {
        var path = program.tempPath(name)
        if (content === null) {
            verify(program.entryKind(path) === "fifo" || program.makeFifo(path), "a named pipe made: " + path)
            pipes.push(path)
        } else if (content !== undefined) {
            verify(program.writeFile(path, content), "written: " + path)
        } else {
            verify(!program.fileExists(path), "no file " + path)
        }
        return path
    }

    // A fresh start on the project saved first, named "Kept".
    function startOnKeptProject() {
        if (!program.fileExists(keptPath)) {
            if (!program.running)
                startProgram()
            chooseMenu("File", "Save As")
            typeIntoFileDialog(keptPath)
            waitFor(function () { return title() === "Spectrall - Kept" }, "saved: " + title(), 20000)
        }
        restartProgram([keptPath])
        waitFor(function () { return title() === "Spectrall - Kept" }, "opened: " + title(), 20000)
    }

    // The number of exclusions the Exclusions window lists (opened and closed).
    function exclusionRows() {
        showCoordinationTab()
        openExclusions()
        var list = find("lvFrequencyList", null, true)
        waitForStill(list, "the exclusion list settled")
        var rows = list.count
        closeExclusions()
        return rows
    }

    function closeExclusions() {
        var list = find("lvFrequencyList", null, true)
        clickName("closeExclusion")
        if (cameTrue(function () { return findText("Do you want to close window without applying?") !== null }, 1000))
            answerMessage("OK", "Do you want to close window without applying?")
        waitFor(function () { return !isShown(list) }, "the Exclusions window closes")
    }

    // Gives the file where the row says, as the user does.
    function giveFile(where, path) {
        if (where === "project") {
            chooseMenu("File", "Open Project")
            typeIntoFileDialog(path)
            // An unchanged project is closed without a question; a changed
            // one asks first.
            if (cameTrue(function () { return findText(closeQuestion) !== null }, 1000))
                answerMessage("OK", closeQuestion)
        } else if (where === "device list") {
            // The entry's text is also the tab's: the entry by its name.
            chooseMenu("File", "Import")
            clickName("fileImportDLTL")
            typeIntoFileDialog(path)
        } else if (where === "exclusions") {
            showCoordinationTab()
            var exclusions = program.windowOf(openExclusions())
            click(find("btnImport", exclusions))
            typeIntoFileDialog(path)
        } else if (where === "inclusions") {
            showCoordinationTab()
            clickName("inclusion")
            var list = waitForName("lvInclusionList")
            var inclusions = program.windowOf(list)
            waitForRendering(inclusions.contentItem)
            click(find("btnImport", inclusions))
            typeIntoFileDialog(path)
        } else if (where === "rf scan") {
            openScanWindow()
            click(item("importUserScan"))
            typeIntoFileDialog(path)
        } else if (where === "walk test") {
            chooseMenu("Tools", "Timed Walk Test")
            waitForName("startWalkTest")
            waitForStill(item("importWalkTest"), "the Walk Test window settled")
            click(item("importWalkTest"))
            typeIntoFileDialog(path)
        } else {
            fail("no place " + where)
        }
    }

    function test_a_a_file_refused_data() {
        var damagedJson = "{\"exclusions\": [1, 2"
        return [
            // What the user does, and the message they see.
            { tag: "a project that cannot be read", where: "project", file: "Pipe.splproj", content: null,
              message: "Can't open file!" },
            { tag: "a damaged project", where: "project", file: "Damaged.splproj", content: "{\"project\": [1, 2",
              message: "Data maybe wrong!" },
            { tag: "an empty project file", where: "project", file: "Empty.splproj", content: "",
              message: "Data is empty!" },
            { tag: "a device list that cannot be read", where: "device list", file: "pipe units.json",
              content: null, message: "Can't open file!" },
            { tag: "a damaged device list", where: "device list", file: "damaged units.json",
              content: damagedJson, message: "Data maybe wrong!" },
            { tag: "exclusions that cannot be read", where: "exclusions", file: "pipe exclusions.json",
              content: null, message: "Can't open file!" },
            { tag: "an empty exclusions file", where: "exclusions", file: "empty exclusions.json",
              content: "", message: "Data is empty!" },
            { tag: "inclusions that cannot be read", where: "inclusions", file: "pipe inclusions.json",
              content: null, message: "Can't open file!" },
            { tag: "a damaged RF scan", where: "rf scan", file: "damaged scan.json", content: damagedJson,
              message: "Data maybe wrong!" },
            { tag: "a damaged walk test", where: "walk test", file: "damaged walk.json", content: damagedJson,
              message: "Data maybe wrong!" },
        ]
    }

    function test_a_a_file_refused(data) {
        startOnKeptProject()
        var path = fileOf(data.file, data.content)
        giveFile(data.where, path)
        answerMessage("OK", data.message)
        waitForNoText(data.message)
        compare(title(), "Spectrall - Kept", "the project stays open, with its name")
        if (data.where === "rf scan") {
            var list = item("userChannelContentLV")
            verify(list !== null && (!list.model || list.model.length === 0), "the RF scan list stays empty")
        }
    }

    // A project named on the command line that is not there: the program
    // says so and starts on a new project.
    function test_a_b_a_project_on_the_command_line_that_is_not_there() {
        var path = fileOf("Gone.splproj", undefined)
        if (program.running)
            stopProgram()
        program.start([path])
        waitForMainWindow()
        answerMessage("OK", "Can't open file!")
        compare(title(), "Spectrall - New Project", "the program starts on a new project")
    }

    // The project's exclusions stay when an import of them is refused.
    function test_b_refused_exclusions_keep_the_list() {
        startOnKeptProject()
        showCoordinationTab()
        addExclusion(600, 601)
        var before = exclusionRows()
        verify(before > 0, "an exclusion is listed: " + before)
        giveFile("exclusions", fileOf("damaged exclusions.json", "{\"exclusions\": [1, 2"))
        answerMessage("OK", "Data maybe wrong!")
        closeExclusions()
        compare(exclusionRows(), before, "the exclusions stay")
    }

    // A save onto a full disk names the file and says why; the project keeps
    // its name.
    function test_c_a_save_onto_a_full_disk() {
        startOnKeptProject()
        verify(program.setDiskFull(true), "the system can make a full disk")
        chooseMenu("File", "Save As")
        var target = program.tempPath("Elsewhere.splproj")
        typeIntoFileDialog(target)
        var message = "The project could not be saved to " + target + ".\nThe disk is full."
        answerMessage("OK", message)
        compare(title(), "Spectrall - Kept", "the project keeps its name")
        verify(!program.fileExists(target), "no file is left")
    }

    // A full tag list (a project of 100 tags): the Tags window takes no
    // 101st, and the typed name stays in its field.
    function test_d_a_full_tag_list_takes_no_more() {
        startOnKeptProject()
        var project = JSON.parse(program.readFile(keptPath))
        var names = []
        for (var i = 1; i <= 100; ++i)
            names.push("T" + i)
        project.device_list_info.tag_list = names.map(function (n) { return { name: n, rgb: "#20a0c0" } })
        var full = program.tempPath("Full.splproj")
        verify(program.writeFile(full, JSON.stringify(project)), "a project of 100 tags written")
        // The project keeps the name it holds.
        restartProgram([full])
        waitFor(function () { return title() === "Spectrall - Kept" }, "opened: " + title(), 20000)
        // A button clicked while the new window still takes its place does
        // not answer (a slow machine, a sanitized build).
        waitForStillWindow("after the open", 60000)

        clickText("Device List", mainWindow)
        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        var input = waitForName("textInput", tags)
        waitForText("T100", find("tagList", tags))
        focusOn(input)
        waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
        typeInto(input, "One more")
        var add = find("addTag", tags)
        verify(!add.enabled, "Add is not offered on a full list")
        click(add)
        verify(!cameTrue(function () { return findText("One more", find("tagList", tags)) !== null }, 1000),
               "no 101st tag is made")
        compare(input.text, "One more", "the typed name stays")
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }

    // A Deploy that the unit refuses: the result box says the update failed.
    function test_e_a_deploy_the_unit_refuses() {
        restartProgram()
        var unit = addLinkedUnit("KLV-Q7740", { channels: 2 })
        importAllChannels(2)
        var plan = openPlan()
        calculate(plan, 0)
        clickName("maApply", plan)
        closePlan(plan, true)
        emulator.refuseWrites(unit, true, 4)
        clickName("send")
        compare(answerSendResult().split("\n")[0], "Update failed")
    }
}
