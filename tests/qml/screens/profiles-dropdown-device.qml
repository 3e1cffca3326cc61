import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-dropdown-device": the Device Type menu of a
// new model, open.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        appController.pfMasters = [["Wireless Microphone", 0, 0, 0, 0, 0, 0], ["Battery Charger", 0, 0, 0, 0, 0, 0],
                                   ["In-Ear Monitor", 0, 0, 0, 0, 0, 0]]
        menuEditor.newModelClicked()
        find(menuEditor, "recDeviceTypeDetail").activate()
    }
}
