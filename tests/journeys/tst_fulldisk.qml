import QtQuick 2.15
import QtTest 1.15

// A save onto a full disk says so by name and leaves the project unsaved:
// its name and file stay, the file on disk is the one saved before, and
// New Project still asks about the changes. Once there is room again, Save
// writes the project to its own file.
LinkingJourney {
    name: "FullDisk"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string keptPath: program.tempPath("Kept.splproj")
    property string keptUnit: ""
    property string savedText: ""

    function title() {
        return String(mainWindow.title)
    }

    function fileErrorShown() {
        var boxes = findAll("fileErrorBox").filter(function (b) { return b.visible })
        return boxes.length > 0 ? String(boxes[0].message) : ""
    }

    function closeFileError() {
        var boxes = findAll("fileErrorBox").filter(function (b) { return b.visible })
        verify(boxes.length > 0, "a File Error box is shown")
        clickText("OK", boxes[0])
        waitFor(function () { return fileErrorShown() === "" }, "File Error box closed")
    }

    function initTestCase() {
        startProgram()
        chooseMenu("File", "Save As")
        typeIntoFileDialog(keptPath)
        waitFor(function () { return title() === "Spectrall - Kept" }, "saved: " + title(), 20000)
        savedText = program.readFile(keptPath)
    }

    function cleanup() {
        program.setDiskFull(false)
        journeyCleanup()
    }

    function test_a_save_onto_a_full_disk_data() {
        return [
            { tag: "a small project, Save", change: "tag", menu: "Save", file: "" },
            { tag: "a large project, Save As", change: "unit", menu: "Save As", file: "Elsewhere.splproj" },
        ]
    }

    function test_a_save_onto_a_full_disk(data) {
        if (data.change === "tag")
            makeTag("Stage")
        else
            keptUnit = addLinkedUnit("KLV-Q7740")
        verify(program.setDiskFull(true), "the system can make a full disk")
        var target = data.file === "" ? keptPath : program.tempPath(data.file)
        chooseMenu("File", data.menu)
        if (data.file !== "")
            typeIntoFileDialog(target)
        waitFor(function () { return fileErrorShown() !== "" }, "the save is refused")
        var text = fileErrorShown()
        verify(text.indexOf("The project could not be saved to " + target) >= 0,
               "the message names the file that was not written: " + text)
        verify(text.indexOf("The disk is full.") >= 0, "and why: " + text)
        verify(text.indexOf("Unknown error") < 0, text)
        // The path is whole on its line, or breaks only after a "/" other
        // than its first.
        var label = find("txtMessage", findAll("fileErrorBox").filter(function (b) { return b.visible })[0])
        var lines = label.lineTexts
        compare(lines.join(""), text.replace(/\n/g, ""), "the lines are the message")
        compare(label.lineCount, lines.length, "the box shows those lines: " + JSON.stringify(lines))
        for (var i = 0; i + 1 < lines.length; ++i) {
            if (label.lines[i].last || /\s$/.test(lines[i]) || lines[i + 1].charAt(0) === "/")
                continue
            var piece = lines[i].slice(lines[i].lastIndexOf(" ") + 1)
            verify(piece.charAt(piece.length - 1) === "/" && piece.split("/").length > 2,
                   "line " + (i + 1) + " breaks the path only after a later '/': " + JSON.stringify(lines))
        }
        closeFileError()

        compare(title(), "Spectrall - Kept", "the project keeps its name")
        compare(program.readFile(keptPath), savedText, "the file saved before is left as it was")
        if (data.file !== "")
            verify(!program.fileExists(target), "no new file")
        verify(program.listFolder(program.tempFolder).every(function (f) { return f.indexOf("Kept.splproj.") !== 0 }),
               "no temporary file left: " + program.listFolder(program.tempFolder))

        // The changes are still unsaved: New Project asks, and Cancel keeps them.
        chooseMenu("File", "New Project")
        answerMessage("Cancel", closeQuestion)
        waitForNoText(closeQuestion)
        if (keptUnit !== "")
            verify(unitRow(keptUnit) !== null, "the unit is still listed")
        compare(title(), "Spectrall - Kept")
    }

    function test_b_with_room_again_save_writes_its_own_file() {
        program.setDiskFull(false)
        chooseMenu("File", "Save")
        waitFor(function () {
            var text = program.readFile(keptPath)
            return text.indexOf(keptUnit) >= 0 && text.indexOf("Stage") >= 0
        },
                "the project is saved to its own file")
        verify(!program.fileDialogShown(), "no file dialog for a project with a file")
        verify(fileErrorShown() === "", fileErrorShown())
        chooseMenu("File", "New Project")
        waitFor(function () { return title() === "Spectrall - New Project" }, "a new project without a question: " + title())
        verify(findText(closeQuestion) === null, "nothing asked")
    }
}
