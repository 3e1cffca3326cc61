import QtQuick 2.15
import QtTest 1.15

// Save As writes only a plain file: a name that is a symbolic link to a named
// pipe is refused with a message, and the link and the pipe stay as they
// were, nothing waiting on the pipe; a link to a plain file saves the
// project into that file and stays a link.
JourneyCase {
    name: "SaveTargets"

    readonly property string pipePath: program.tempPath("pipe")
    readonly property string pipeLink: program.tempPath("Pipe.splproj")
    readonly property string realPath: program.tempPath("Real.splproj")
    readonly property string fileLink: program.tempPath("Linked.splproj")

    function title() {
        return String(mainWindow.title)
    }

    function fileErrorShown() {
        var boxes = findAll("fileErrorBox").filter(function (b) { return b.visible })
        return boxes.length > 0 ? String(boxes[0].message) : ""
    }

    function initTestCase() {
        verify(program.makeFifo(pipePath), "a named pipe made")
        verify(program.makeLink(pipePath, pipeLink), "a link to it")
        verify(program.writeFile(realPath, "old"), "a plain file made")
        verify(program.makeLink(realPath, fileLink), "a link to it")
        startProgram()
    }

    function cleanup() {
        journeyCleanup()
    }

    function test_a_a_link_to_a_pipe_is_refused() {
        chooseMenu("File", "Save As")
        waitForFileDialog()
        verify(program.typeIntoFileDialogReplacing(pipeLink), "typed into the file dialog, Yes to replace it")
        tryVerify(function () { return !program.fileDialogShown() }, waitTimeout, "file dialog closed")
        waitFor(function () { return fileErrorShown() !== "" }, "the save is refused")
        var text = fileErrorShown()
        verify(text.indexOf("The project could not be saved to " + pipeLink) >= 0, text)
        verify(text.indexOf("a device, a pipe or a folder, not a file: nothing was written there") >= 0, text)
        var box = findAll("fileErrorBox").filter(function (b) { return b.visible })[0]
        waitForText(text, box)
        clickText("OK", box)
        waitFor(function () { return fileErrorShown() === "" }, "File Error box closed")

        compare(program.entryKind(pipeLink), "link", "the link stays")
        compare(program.entryKind(pipePath), "fifo", "the pipe stays")
        compare(title(), "Spectrall - New Project", "the project keeps its name")
        verify(program.listFolder(program.tempFolder).every(function (f) { return f.indexOf(".splproj.") < 0 && f.indexOf("pipe.") !== 0 }),
               "no temporary file left: " + program.listFolder(program.tempFolder))
    }

    function test_b_a_link_to_a_file_saves_into_it() {
        chooseMenu("File", "Save As")
        waitForFileDialog()
        verify(program.typeIntoFileDialogReplacing(fileLink), "typed into the file dialog, Yes to replace it")
        tryVerify(function () { return !program.fileDialogShown() }, waitTimeout, "file dialog closed")
        waitFor(function () { return title() === "Spectrall - Linked" }, "saved: " + title(), 20000)
        verify(fileErrorShown() === "", fileErrorShown())
        verify(program.readFile(realPath).indexOf("\"system_info\"") >= 0, "the project is in the linked file")
        compare(program.entryKind(fileLink), "link", "the name stays a link")
        compare(program.entryKind(realPath), "file")
    }
}
