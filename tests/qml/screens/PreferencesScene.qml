import QtQuick 2.15
import ".."

// Shared piece of the Preferences scenes: the window's content at its host's
// size (700 x 600 at scale 1), opened with the stored preferences.
MonitorTestScope {
    id: scene

    property bool wrongPath: false
    property var prefs: null
    // The wrong-path state shows the message box, a window of its own.
    property var shotItem: null

    width: 700
    height: 600

    Component.onCompleted: {
        appController.preferenceCopy.isAutoCheckVersion = 0
        appController.preferenceCopy.directorSaveKLVSPL = "/home/engineer/Downloads"
        windowPreferencesScreen.visible = true
        prefs = create("DLPreferencesScreen", { width: 700, height: 600, visible: false })
        prefs.visible = true
    }

    function show() {
        if (!wrongPath)
            return
        // A typed folder that does not exist here, confirmed with Enter.
        appController.returns = { checkPathDir: false }
        prefs.finishFolderEditing()
        if (prefs.confirmDlObj)
            shotItem = prefs.confirmDlObj.contentItem
    }
}
