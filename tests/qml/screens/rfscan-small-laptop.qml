import QtQuick 2.15

// Screenshot state "rfscan-small-laptop": the results of "rfscan-results" on
// a small laptop's screen (1280x720): the window as high as the screen, the
// result list down to two rows, Apply and Close in view.
RfScanShot {
    function show() {
        appController.selectedScreen = { x: 0, y: 0, width: 1280, height: 720 }
        loadScan()
        find(window, "userChannelContentLV").currentIndex = 1
    }
}
