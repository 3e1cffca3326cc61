import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-detail-filled": a band with TX powers, one of
// them chosen.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        menuEditor.txPowerRowChosen(1, { id: 2 })
    }
}
