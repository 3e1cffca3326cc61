import QtQuick 2.15

// Screenshot state "fc-tab-zoomed": the layers of "fc-tab-layers" at
// frequency zoom step 20 and level zoom step 5.
CoordinationScene {
    function prepare() { cannedData() }
    function adjust() {
        tab.zoomHorizontalStep = 19
        tab.horizontalZoomOut()
        for (var i = 1; i < 5; ++i)
            tab.verticalZoomStep(1)
        // Scrolled to the layers: the window starts near 440 MHz.
        var bar = find(tab, "recHorizontalScroll").width
        var handle = find(tab, "recHanlder")
        var left = find(tab, "recHandlerLeft"), right = find(tab, "recHandlerRight")
        var w = handle.width
        left.x = (440 - tab.valueMinX) * (bar - w) / (tab.valueRangeX - tab.currentChartXRange)
        right.x = left.x + w - right.width
        find(tab, "frequencyDisplayMain").calculateChartHorizontalRatio()
    }
}
