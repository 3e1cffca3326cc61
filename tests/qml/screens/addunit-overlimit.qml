import QtQuick 2.15

// Screenshot state "addunit-overlimit": 50 more devices asked for in a
// project of 997; the picture is the dialog with its message box over it
// (the box is a window of its own: the screen is grabbed).
AddUnitScene {
    property bool shotLayers: true

    function ready() { return screenshotStage.shownWindows().length >= 3 }

    function show() {
        openAddUnit(1, 997)
        find(dialog, "tfieldActiveDevices").text = "50"
        dialog.runAdd()
    }
}
