import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-new-model": after New Model.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        menuEditor.newModelClicked()
    }
}
