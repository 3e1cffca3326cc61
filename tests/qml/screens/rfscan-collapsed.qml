import QtQuick 2.15

// Screenshot state "rfscan-collapsed": the window folded to its title bar.
RfScanShot {
    function show() {
        loadScan()
        window.toggleMinimized()
    }
}
