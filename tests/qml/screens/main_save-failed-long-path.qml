import QtQuick 2.15
import "../harness"

// Screenshot state "main_save-failed-long-path": the File Error box of a save
// that could not write its file, for a path longer than a line of the box
// (its folders' names longer than a line too).
MainWindowScene {
    shotItem: box ? box.contentItem : (main ? main.contentItem : null)
    property var box: null

    function show() {
        showMain()
        appController.projectFileNotSaved(
            "/home/engineer/Productions/Main-Street-Summer-Festival-Stage-Left/Backup-Storage-Copies-2027/Show.splproj",
            1, "No space left on device")
        box = find(main, "recBaseScreen").fileErrorBox
    }
}
