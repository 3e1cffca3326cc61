import QtQuick 2.15
import QtTest 1.15

// The project's file as other programs and starts touch it: Save does not
// write over a file another program changed since it was opened or saved
// (it asks: overwrite, or save under another name); a second start of the
// program with a project (a double click in the file manager) hands it to
// the running one, which opens it as File > Open does; and a change of
// language offers to save the project first, naming what is typed and not
// yet added in the Tags window.
LinkingJourney {
    name: "FromOutside"

    readonly property string changedText: "was changed by another program"
    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string saveQuestion: "The project has changes that are not saved. Save them before Spectrall restarts?"
    readonly property string languageQuestion: "When you change the language, \nis it okay if we restart the application?"

    function title() {
        return String(mainWindow.title)
    }

    function shownBox(objectName) {
        var boxes = findAll(objectName).filter(function (b) { return b.visible })
        return boxes.length > 0 ? boxes[0] : null
    }

    function waitForBox(objectName, what) {
        var box = null
        waitFor(function () { box = shownBox(objectName); return box !== null }, what)
        return box
    }

    function answer(box, buttonName) {
        clickName(buttonName, box)
        waitFor(function () { return !box || !box.visible }, "the box answered")
    }

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        var name = path.substring(path.lastIndexOf("/") + 1).replace(".splproj", "")
        waitFor(function () { return title() === "Spectrall - " + name }, "saved as " + name + ": " + title())
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
    }

    // The text another program writes in place of the project's file: a
    // project of its own name.
    function otherProgramsProject(path, name) {
        var root = JSON.parse(program.readFile(path))
        root.project_properties.project_information.project_name = name
        return JSON.stringify(root, null, 4)
    }

    function savedTime(path) {
        return JSON.parse(program.readFile(path)).time
    }

    // Save, and the save ended without a question.
    function saveWithoutQuestion(path) {
        var before = program.fileExists(path) ? program.readFile(path) : ""
        chooseMenu("File", "Save")
        waitFor(function () { return program.fileExists(path) && program.readFile(path) !== before }, "written: " + path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        verify(shownBox("fileChangedOnDiskBox") === null, "no question for a file nobody else wrote")
    }

    // ---- Save over a file another program changed ----

    function test_a_save_asks_before_writing_over_another_programs_file() {
        startProgram()
        var first = program.tempPath("Stage.splproj")
        saveAs(first)
        // Nothing changed on disk: Save writes at once.
        saveWithoutQuestion(first)

        // Another program writes the file: Save asks, Cancel leaves it.
        var theirs = otherProgramsProject(first, "Theirs")
        verify(program.writeFile(first, theirs), "the other program writes")
        chooseMenu("File", "Save")
        var box = waitForBox("fileChangedOnDiskBox", "Save asks about the changed file")
        verify(String(box.message).indexOf(first) >= 0, "the file named: " + box.message)
        answer(box, "btnCancel")
        waitFor(function () { return !appController.projectFileBusy }, "nothing under way")
        compare(program.readFile(first), theirs, "the other program's file is left as it was")
        compare(title(), "Spectrall - Stage")

        // Save As: the project goes to another file, theirs stays.
        chooseMenu("File", "Save")
        box = waitForBox("fileChangedOnDiskBox", "asked again")
        clickName("btnThird", box)
        var second = program.tempPath("Stage two.splproj")
        typeIntoFileDialog(second)
        waitFor(function () { return title() === "Spectrall - Stage two" }, "saved under another name: " + title())
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        compare(program.readFile(first), theirs, "the first file is still theirs")
        saveWithoutQuestion(second)

        // Replaced by another program (a new file in its place): Overwrite.
        verify(program.removeFile(second), "the other program removes the file")
        verify(program.writeFile(second, otherProgramsProject(first, "Replaced")), "and writes a new one")
        chooseMenu("File", "Save")
        box = waitForBox("fileChangedOnDiskBox", "Save asks about the replaced file")
        answer(box, "btnOK")
        waitFor(function () {
            return JSON.parse(program.readFile(second)).project_properties.project_information.project_name === "Stage two"
        }, "overwritten with the project")
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        // Written here, the file is the program's again.
        saveWithoutQuestion(second)

        // Deleted by another program: nothing of theirs is lost, Save writes it anew.
        verify(program.removeFile(second), "the other program removes the file")
        saveWithoutQuestion(second)
    }

    // ---- A project handed over by a second start ----

    function secondStart(args) {
        verify(program.startSecondCopy(args), "the second copy starts")
        waitFor(function () { return !program.secondCopy().running }, "the second copy ends", 60000)
        var copy = program.secondCopy()
        compare([copy.crashed, copy.exitCode], [false, 0], "the second copy hands over and ends: " + copy.output)
    }

    function test_b_a_second_start_hands_its_project_over() {
        if (!program.running)
            startProgram()
        var first = program.tempPath("First.splproj")
        var unit = addLinkedUnit("KLV-Q7740")
        saveAs(first)
        var second = program.tempPath("Second.splproj")
        verify(program.writeFile(second, otherProgramsProject(first, "Second")), "another project on disk")
        // A change of the open project: the open asks first.
        var tags = tagsWindow()
        addTag(tags, "Drums")
        closeTagsWindow(tags)

        secondStart([second])
        answerMessage("Cancel", closeQuestion)
        waitForNoText(closeQuestion)
        compare(title(), "Spectrall - First", "Cancel keeps the open project")

        secondStart([second])
        answerMessage("OK", closeQuestion)
        waitFor(function () { return title() === "Spectrall - Second" }, "the handed project opened: " + title())
        keepProjectSettings(unit)
        // Once the unit has what linking wrote, the project is saved.
        saveWithoutQuestion(second)

        // Unchanged, the next opens without a question; a damaged file is
        // refused as File > Open refuses it, the project staying.
        secondStart([first])
        waitFor(function () { return title() === "Spectrall - First" }, "opened without a question: " + title())
        keepProjectSettings(unit)
        var broken = program.tempPath("Broken.splproj")
        verify(program.writeFile(broken, "{ not a project"), "a damaged file")
        secondStart([broken])
        answerMessage("OK", "Data maybe wrong!")
        compare(title(), "Spectrall - First", "the project stays")

        // Without a project: the running window comes forward.
        tags = tagsWindow()
        focusOn(find("textInput", tags))
        waitFor(function () { return program.hasKeyFocus(tags) && !program.hasKeyFocus(mainWindow) }, "Tags in front")
        secondStart([])
        waitFor(function () { return program.hasKeyFocus(mainWindow) }, "the main window in front")
        closeTagsWindow(tags)
    }

    // An opened project's unit is online: the program asks whose settings
    // to keep, and the user keeps the project's; the unit takes them (each
    // write answered "Update successful").
    function keepProjectSettings(unit) {
        clickName("control01", waitForName("linkMenuContent", null, 20000))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
        answerLateUpdateBoxes([unit])
    }

    // ---- A change of language with unsaved changes ----

    function tagsWindow() {
        clickText("Device List", mainWindow)
        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        waitForName("textInput", tags)
        return tags
    }

    function closeTagsWindow(tags) {
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }

    function typeTagName(tags, name) {
        var input = find("textInput", tags)
        focusOn(input)
        waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
        typeInto(input, name, true)
        return input
    }

    function addTag(tags, name) {
        typeTagName(tags, name)
        clickName("addTag", tags)
        waitFor(function () { return findText(name, find("tagList", tags)) !== null }, "the tag is made")
    }

    function chooseJapanese() {
        chooseMenu("System", "Language", "Japanese")
        return waitForBox("changeLanguageBox", "the language question")
    }

    function test_c_a_language_change_offers_to_save_first() {
        if (!program.running)
            startProgram()
        var path = program.tempPath("Language.splproj")
        saveAs(path)
        var tags = tagsWindow()
        addTag(tags, "Keys")
        var input = typeTagName(tags, "Bass")

        // The typed name is named; Cancel keeps it and the language.
        var box = chooseJapanese()
        verify(String(box.message).indexOf("Tags (\"Bass\")") >= 0, "the typed text named: " + box.message)
        answer(box, "btnCancel")
        compare(input.text, "Bass", "still typed")
        compare(program.restartsAsked(), 0)

        // The project's changes: Cancel keeps running.
        answer(chooseJapanese(), "btnOK")
        box = waitForBox("saveBeforeRestartBox", "Save offered")
        compare(String(box.message), saveQuestion)
        answer(box, "btnCancel")
        compare(program.restartsAsked(), 0)
        verify(program.readFile("setting.ini").indexOf("JP") < 0, "the language kept")

        // Save, but the file was changed by another program meanwhile:
        // asked, and Cancel restarts nothing.
        var theirs = otherProgramsProject(path, "Theirs")
        verify(program.writeFile(path, theirs), "the other program writes")
        answer(chooseJapanese(), "btnOK")
        answer(waitForBox("saveBeforeRestartBox", "Save offered"), "btnThird")
        answer(waitForBox("fileChangedOnDiskBox", "the changed file asked about"), "btnCancel")
        waitFor(function () { return !appController.projectFileBusy }, "nothing under way")
        compare(program.readFile(path), theirs, "their file kept")
        compare(program.restartsAsked(), 0, "no restart without the save")

        // Save and Overwrite: written, then the restart in Japanese.
        answer(chooseJapanese(), "btnOK")
        answer(waitForBox("saveBeforeRestartBox", "Save offered"), "btnThird")
        answer(waitForBox("fileChangedOnDiskBox", "the changed file asked about"), "btnOK")
        waitFor(function () { return program.restartsAsked() === 1 }, "the restart once the project is saved")
        var saved = JSON.parse(program.readFile(path))
        compare(saved.project_properties.project_information.project_name, "Language", "the project written")
        verify(JSON.stringify(saved.device_list_info.tag_list).indexOf("Keys") >= 0, "with its changes")
        compare(program.readFile("setting.ini"), "language:JP\n")
        closeTagsWindow(tags)
    }
}
