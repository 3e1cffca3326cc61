import QtQuick 2.15
import QtTest 1.15

// File names and kinds: Save As of a name typed without extension writes
// "<name>.splproj"; a file of another extension given to Open Project is
// refused before any question, with a message that says which kind is
// expected, and the open project stays; the Exclusions window's import says
// the same of a file that is not JSON.
CoordinationJourney {
    name: "FileKinds"

    property string savedPath: ""

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
    }

    // The box that says which kind of file was expected, answered.
    function answerKindMessage(kind) {
        var box = null
        waitFor(function () {
            box = null
            var wins = program.windows()
            for (var i = 0; i < wins.length && box === null; ++i)
                box = textContaining(wins[i], kind)
            return box !== null
        }, "a message says that a " + kind + " file is expected")
        clickText("OK", program.windowOf(box))
        waitFor(function () { return !isShown(box) }, "the message is answered")
        return box.text
    }

    function textContaining(root, part) {
        var stack = [root.contentItem ? root.contentItem : root]
        while (stack.length > 0) {
            var item = stack.pop()
            if (!item.visible)
                continue
            if (typeof item.text === "string" && item.text.indexOf(part) !== -1 && item.text.indexOf("expected") !== -1)
                return item
            var children = item.children
            for (var i = 0; children && i < children.length; ++i)
                stack.push(children[i])
        }
        return null
    }

    function test_a_save_as_adds_the_extension() {
        startProgram()
        var typed = program.tempPath("noext name")
        saveAs(typed)
        savedPath = typed + ".splproj"
        waitFor(function () { return program.fileExists(savedPath) }, "saved as " + savedPath)
        verify(!program.fileExists(typed), "no file without the extension")
        waitFor(function () { return mainWindow.title === "Spectrall - noext name" }, "the title names the project")
        // A dot in the name is no extension either.
        var dotted = program.tempPath("show v1.2")
        saveAs(dotted)
        waitFor(function () { return program.fileExists(dotted + ".splproj") }, "saved as " + dotted + ".splproj")
        verify(!program.fileExists(dotted), "no file without the extension")
    }

    function test_b_open_refuses_another_extension_before_asking() {
        verify(savedPath !== "", "a project was saved")
        var unit = addLinkedUnit("KLV-Q7740")
        var titleBefore = mainWindow.title
        var other = program.tempPath("other project")
        verify(program.writeFile(other, program.readFile(savedPath)), "a project copied under a name without extension")

        chooseMenu("File", "Open Project")
        typeIntoFileDialog(other)
        var message = answerKindMessage("splproj")
        verify(findText("Are you sure to close current project without saving?") === null, "no question before the refusal")
        compare(mainWindow.title, titleBefore, "the open project stays")
        verify(unitRow(unit) !== null, "its units stay")
    }

    // A project saved under an extension in capitals opens again every way a
    // user opens one: File > Open Project and the command line (which is what
    // a double click in the file manager gives).
    function test_d_an_extension_in_capitals_opens_every_way() {
        if (!program.running)
            startProgram()
        var path = program.tempPath("show.SPLPROJ")
        saveAs(path)
        waitFor(function () { return program.fileExists(path) }, "saved as " + path)
        verify(!program.fileExists(path + ".splproj"), "no second extension added")
        // The project takes the name as typed (only ".splproj" itself is taken off).
        waitFor(function () { return mainWindow.title === "Spectrall - show.SPLPROJ" }, "the title names the project")

        // Copies that tell by their project name which one is shown.
        var copies = [program.tempPath("dialog copy.SPLPROJ"), program.tempPath("line copy.Splproj")]
        copies.forEach(function (copy, i) {
            var project = JSON.parse(program.readFile(path))
            project.project_properties.project_information.project_name = i === 0 ? "Opened by the dialog" : "Opened by its name"
            verify(program.writeFile(copy, JSON.stringify(project)), "a copy written: " + copy)
        })

        chooseMenu("File", "Open Project")
        typeIntoFileDialog(copies[0])
        waitFor(function () { return mainWindow.title === "Spectrall - Opened by the dialog" },
                "File > Open Project opened " + copies[0] + " (the title is \"" + mainWindow.title + "\")")

        restartProgram([copies[1]])
        waitFor(function () { return mainWindow.title === "Spectrall - Opened by its name" },
                "the command line opened " + copies[1] + " (the title is \"" + mainWindow.title + "\")")
    }

    function test_c_exclusions_import_refuses_another_extension() {
        var path = program.tempPath("exclusions.txt")
        program.writeFile(path, JSON.stringify({ exclusions: { ex_band_list: [] }, app_ver: "0.96.0", date: "2026-01-01",
                                                 time: "10:00:00.000" }))
        clickText("Frequency Coordination")
        var flk = openExclusions()
        var win = program.windowOf(flk)
        click(find("btnImport", win))
        typeIntoFileDialog(path)
        var message = answerKindMessage("json")
        verify(message.indexOf("Can't open file!") === -1, message)
        clickName("closeExclusion", win)
        if (closesOrAsks(function () { return !isShown(find("flkExclusionList", win)) },
                         "the Exclusions window closes or asks"))
            answerBox(true)
        waitFor(function () { return !isShown(find("flkExclusionList", win)) }, "the Exclusions window closes")
    }
}
