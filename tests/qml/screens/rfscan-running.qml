import QtQuick 2.15

// Screenshot state "rfscan-running": a pass under way (caption "Stop",
// Sel Rx, Repeat Scan and the file commands disabled).
RfScanShot {
    function show() {
        loadScan()
        appController.userScanStarted()
    }
}
