import QtQuick 2.15
import "../harness"

// Screenshot state "main_save-failed": the File Error box of a save that
// could not write its file (the disk is full).
MainWindowScene {
    shotItem: box ? box.contentItem : (main ? main.contentItem : null)
    property var box: null

    function show() {
        showMain()
        appController.projectFileNotSaved("/media/usb/Show.splproj", 1, "No space left on device")
        box = find(main, "recBaseScreen").fileErrorBox
    }
}
