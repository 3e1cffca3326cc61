import QtQuick 2.15

// Screenshot state "rfscan-results": eight result rows of both types, one
// unticked, one marked for IM, the third row current.
RfScanShot {
    function show() {
        loadScan()
        find(window, "userChannelContentLV").currentIndex = 2
    }
}
