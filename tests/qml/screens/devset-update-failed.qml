import QtQuick 2.15

// Screenshot state "devset-update-failed": the dialog's device failure
// window after a device refused the settings as invalid, over the device
// settings dialog that sent them (the main window's own failure window is
// "message-update-fail"). The failure window is a window of its own, so the
// picture is taken from the screen.
DevsetScene {
    property bool shotLayers: true

    function show() {
        openWith("KLV-Q7740", {})
        appController.deviceError(4)
    }

    // The failure window, centred on the dialog.
    function ready() {
        var box = find(dialog, "windowDLMessageUpdateFailDV")
        if (box === null || !box.visible)
            return false
        var origin = shotItem.mapToGlobal(0, 0)
        var x = Math.round(origin.x + (shotItem.width - box.width) / 2)
        var y = Math.round(origin.y + (shotItem.height - box.height) / 2)
        if (box.x === x && box.y === y)
            return true
        box.x = x
        box.y = y
        return false
    }
}
