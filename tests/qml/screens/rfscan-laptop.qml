import QtQuick 2.15

// Screenshot state "rfscan-laptop": the results of "rfscan-results" on a
// laptop's screen (1366x768): the window as high as the screen, the result
// list shorter, Apply and Close in view.
RfScanShot {
    function show() {
        appController.selectedScreen = { x: 0, y: 0, width: 1366, height: 768 }
        loadScan()
        find(window, "userChannelContentLV").currentIndex = 2
    }
}
