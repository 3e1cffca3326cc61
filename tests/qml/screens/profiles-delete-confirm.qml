import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-delete-confirm": the question of Delete.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        menuEditor.deleteClicked()
        shotItem = menuEditor.pendingBox.contentItem
    }
}
