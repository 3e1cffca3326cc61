import QtQuick 2.15

// Screenshot state "rfscan-start-confirm": the question before a new scan
// replaces the data shown.
RfScanShot {
    shotItem: window.openBoxes.length > 0 ? window.openBoxes[0].contentItem : window

    function show() {
        loadScan()
        window.startScan()
    }
}
