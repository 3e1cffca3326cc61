import QtQuick 2.15

// Screenshot state "rfscan-repeat-question": the question between two
// passes of a repeated scan.
RfScanShot {
    shotItem: window.openBoxes.length > 0 ? window.openBoxes[0].contentItem : window

    function show() {
        loadScan()
        window.needRepeat = true
        appController.userScanStarted()
        appController.userScanItemFinish(0)
    }
}
