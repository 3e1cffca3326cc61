import QtQuick 2.15
import QtTest 1.15

// The file dialogs of the File menu start in the folder the program
// remembered last: after a project was saved with Save As into a folder,
// Open Project starts there, also when it was opened (and left) before.
JourneyCase {
    name: "FileDialogs"

    function openAndCancel() {
        chooseMenu("File", "Open Project")
        waitForFileDialog()
        var shown = program.fileDialogFolder()
        program.cancelFileDialog()
        tryVerify(function () { return !program.fileDialogShown() }, waitTimeout, "file dialog closed")
        return shown
    }

    function test_a_open_starts_where_save_as_saved() {
        startProgram()
        var folder = program.tempFolder
        var project = folder + "/festival.splproj"
        verify(openAndCancel() !== folder, "the open dialog first starts elsewhere than " + folder)
        chooseMenu("File", "Save As")
        waitForFileDialog()
        typeIntoFileDialog(project)
        waitFor(function () { return program.fileExists(project) }, "project written to " + project)
        compare(openAndCancel(), folder)
    }
}
