import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-filter-blank": no band chosen and no model being
// made: the one blank block of the Filter/Intermodulation tab.
ProfilesShot {
    function show() {
        showBand(-1, -1, -1)
        find(menuEditor, "bar").currentIndex = 1
    }
}
