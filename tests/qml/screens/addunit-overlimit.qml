import QtQuick 2.15

// Screenshot state "addunit-overlimit": 50 more devices asked for in a
// project of 997; the picture is the dialog under its message box (the box
// itself, a window of its own, is checked by the Add Unit tests).
AddUnitScene {
    function show() {
        openAddUnit(1, 997)
        find(dialog, "tfieldActiveDevices").text = "50"
        dialog.runAdd()
    }
}
