import QtQuick 2.15
import QtTest 1.15

// A project name that is no plain file (here a named pipe, which would never
// end and never start when read) is refused at once, with a message: given
// on the command line the program starts on a new project; chosen with
// File > Open Project the open project stays. Either way nothing of the
// program is left waiting on the pipe, and File and Save go on working.
LinkingJourney {
    name: "NotAFile"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string pipePath: program.tempPath("Pipe.splproj")
    readonly property string keptPath: program.tempPath("Kept.splproj")
    property string keptUnit: ""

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

    function busyShown() {
        var busy = find("waitingReportPDF")
        return busy !== null && isShown(busy)
    }

    function initTestCase() {
        verify(program.makeFifo(pipePath), "a named pipe made")
    }

    function cleanup() {
        // A reader stuck on the pipe would keep the program from closing.
        program.releaseFifoReader(pipePath)
        journeyCleanup()
    }

    function refusedAtOnce() {
        waitFor(function () { return fileErrorShown() !== "" }, "the pipe is refused")
        compare(fileErrorShown(), "Can't open file!")
        verify(!program.releaseFifoReader(pipePath), "nothing of the program waits on the pipe")
        closeFileError()
        waitFor(function () { return !busyShown() }, "no busy box")
    }

    function test_a_on_the_command_line() {
        startProgram([pipePath])
        refusedAtOnce()
        compare(title(), "Spectrall - New Project", "the program starts on a new project")

        // Save As still writes, and names the project after its file.
        chooseMenu("File", "Save As")
        typeIntoFileDialog(keptPath)
        waitFor(function () { return title() === "Spectrall - Kept" }, "saved: " + title(), 20000)
        verify(program.fileExists(keptPath), "the file is written")
    }

    function test_b_through_file_open() {
        if (!program.running) {
            startProgram()
            chooseMenu("File", "Save As")
            typeIntoFileDialog(keptPath)
            waitFor(function () { return title() === "Spectrall - Kept" }, "saved: " + title(), 20000)
        }
        keptUnit = addLinkedUnit("KLV-Q7740")

        chooseMenu("File", "Open Project")
        typeIntoFileDialog(pipePath)
        answerMessage("OK", closeQuestion)
        refusedAtOnce()
        compare(title(), "Spectrall - Kept", "the open project keeps its name")
        verify(unitRow(keptUnit) !== null, "and its unit")

        // Save goes to the project's own file, at once.
        chooseMenu("File", "Save")
        waitFor(function () { return program.readFile(keptPath).indexOf(keptUnit) >= 0 },
                "the project is saved to its own file")
        verify(!program.fileDialogShown(), "no file dialog for a project with a file")

        // File still opens: the saved project again, with its unit.
        chooseMenu("File", "New Project")
        waitFor(function () { return title() === "Spectrall - New Project" }, "a new project: " + title())
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(keptPath)
        waitFor(function () { return title() === "Spectrall - Kept" }, "opened: " + title(), 20000)
        waitFor(function () { return unitRow(keptUnit) !== null }, "the saved unit is listed")
        verify(fileErrorShown() === "", fileErrorShown())
    }
}
