import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-band": a band chosen, the Detail Profiles tab.
ProfilesShot {
    function show() { showBand(1, 0, 0) }
}
