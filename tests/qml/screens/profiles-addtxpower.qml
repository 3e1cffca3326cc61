import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-addtxpower": the Add TX Power popup with a
// typed value and the intermod box ticked.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        menuEditor.openAddTxPower()
        find(menuEditor, "ftInputTXPower").text = "250"
        menuEditor.intermodBoxClicked()
    }
}
