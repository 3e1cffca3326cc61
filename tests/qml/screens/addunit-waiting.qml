import QtQuick 2.15

// Screenshot state "addunit-waiting": the wait overlay of an add under way
// (nothing ends it in this scene).
AddUnitScene {
    function show() {
        openAddUnit(1)
        find(dialog, "waitingAddUnit").visible = true
    }
}
