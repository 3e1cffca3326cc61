import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-filter-tab": a band chosen, the
// Filter/Intermodulation tab.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        find(menuEditor, "bar").currentIndex = 1
    }
}
