import QtQuick 2.15
import "../harness"

// Screenshot state "confirm-file-changed": Save found the project's file
// changed by another program (Overwrite, Save As, Cancel).
MainWindowScene {
    property var box: null
    shotItem: box ? box.contentItem : null

    function show() {
        showMain()
        appController.projectFileChangedOnDisk("/home/sound/Shows/Festival Hall Stage North.splproj")
        box = find(main, "customMenuBar").confirmDlObj
    }
}
