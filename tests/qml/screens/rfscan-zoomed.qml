import QtQuick 2.15

// Screenshot state "rfscan-zoomed": the same scan at frequency zoom step 20
// and level zoom step 10, the frequency handle moved to about 520 MHz.
RfScanShot {
    function show() {
        loadScan()
        for (var i = 1; i < 20; ++i)
            window.executeHorZoomOut()
        for (i = 1; i < 10; ++i)
            window.executeVerZoomOut()
        var bar = find(window, "recHorizontalScroll")
        window.moveHorizontalHandle(bar.width * (520 - 150 - window.currentChartXRange / 2) / 1850 - find(window, "recHanlder").x)
    }
}
