import QtQuick 2.15
import "../harness"

// Screenshot state "confirm-save-before-restart": a change of language with
// a project that has changes (Save, Don't Save, Cancel).
MainWindowScene {
    property var box: null
    shotItem: box ? box.contentItem : null

    function show() {
        showMain()
        box = find(main, "customMenuBar").askSaveBeforeRestart("JP")
    }
}
