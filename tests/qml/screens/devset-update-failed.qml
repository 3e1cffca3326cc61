import QtQuick 2.15

// Screenshot state "devset-update-failed": the dialog's device failure
// window after a device refused the settings as invalid.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        appController.deviceError(4)
        var window = find(dialog, "windowDLMessageUpdateFailDV")
        window.x = 0
        window.y = 0
        width = window.width
        height = window.height
        shotItem = window.contentItem
    }
}
