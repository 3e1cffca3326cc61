import QtQuick 2.15

// Screenshot state "rfscan-file-error": the message after an import with a
// wrong extension.
RfScanShot {
    shotItem: window.openBoxes.length > 0 ? window.openBoxes[0].contentItem : window

    function show() {
        loadScan()
        appController.errorFromFileManager(6, 4)
    }
}
