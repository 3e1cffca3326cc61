import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-locked": a further modal window counted above
// the editor, whose lock layer then catches the mouse.
ProfilesShot {
    function show() {
        showBand(1, 0, 1)
        isShowModalWindow = 2
    }
}
