import QtQuick 2.15

// What the RF Scan and Walk Test windows have in common: the level window of
// their chart (-120..-20 dBm, zoomed in 32 steps with the level scroll bar),
// their size on the screen, folding to the title bar, and their resizable
// result columns. The charts read the level window by bare name.
//
// A window over it sets hostWindow (the window it fills), titleBarItem,
// levelScroll (its ScanLevelScroll), levelChart (the chart display that
// fits itself to the window) and heightLimit.
Rectangle {
    id: scanWindow

    property var hostWindow: null
    property Item titleBarItem: null
    property Item levelScroll: null
    property Item levelChart: null
    // The tallest the window gets on a screen tall enough.
    property real heightLimit: 820 * KitTheme.heightScale
    property bool isMinimized: false

    // ---- Level window ----
    readonly property real valueMinY: -120
    readonly property real valueMaxY: -20
    readonly property real valueRangeY: 100
    readonly property int verticalTickCounts: 10
    property real currentChartYRange: 100
    property real currentChartMinY: -120
    readonly property real currentChartMaxY: currentChartMinY + currentChartYRange
    readonly property real valueCenterY: currentChartMinY + (currentChartMaxY - currentChartMinY) / 2
    property real zoomVerticalStep: 1
    property real zoomVerticalValue: 0
    property real currentChartYRatio: 1

    // The zoom in percent of each of the 32 steps, and the dB the chart shows
    // at each zoom.
    readonly property var verticalZoomTable: [0, 4, 7, 10, 13, 17, 20, 23, 26, 30, 33, 36, 39, 42, 46, 49, 52, 55,
                                              59, 62, 65, 68, 72, 75, 78, 81, 84, 88, 91, 94, 97, 100]
    readonly property var decibelRangeTable: ({ 0: 100, 4: 90, 7: 82, 10: 76, 13: 68, 17: 62, 20: 56, 23: 52,
                                                26: 46, 30: 42, 33: 38, 36: 36, 39: 32, 42: 28, 46: 26, 49: 24,
                                                52: 22, 55: 20, 59: 18, 62: 16, 65: 14, 68: 14, 72: 12, 75: 12,
                                                78: 10, 81: 10, 84: 8, 88: 8, 91: 6, 94: 6, 97: 6, 100: 6 })

    // After a step of the level zoom, once the window's chart has refitted.
    signal levelZoomChanged()

    function calculateVerticalZoom() {
        var s = zoomVerticalStep
        if (s === Math.floor(s) && s >= 1 && s <= 32)
            zoomVerticalValue = verticalZoomTable[s - 1]
    }

    // The dB range of the zoom, about the middle of the window shown.
    function calculateDecibelRange() {
        var previous = Number(currentChartYRange)
        if (decibelRangeTable.hasOwnProperty(String(zoomVerticalValue)))
            currentChartYRange = decibelRangeTable[String(zoomVerticalValue)]
        currentChartMinY = currentChartMinY - (currentChartYRange - previous) / 2
    }

    // The level window under the scroll bar's handle.
    function calculateVerticalMovement() {
        var barHeight = levelScroll.height
        var handle = levelScroll.handle
        var r = currentChartYRange
        if (barHeight === handle.height)
            currentChartMinY = valueMinY
        else
            currentChartMinY = valueMaxY - handle.y * (valueRangeY - r) / (barHeight - handle.height) - r
    }

    function calculateVerticalHandleSize(oldZoom, newZoom) {
        levelScroll.fitHandle(oldZoom, newZoom)
        calculateVerticalMovement()
        currentChartYRatio = levelChart.chartFrequency.plotArea.height / currentChartYRange
    }

    function executeVerZoomOut() {
        zoomVerticalStep = Math.min(zoomVerticalStep + 1, 32)
        verticalZoomChanged()
    }

    function executeVerZoomIn() {
        zoomVerticalStep = Math.max(zoomVerticalStep - 1, 1)
        verticalZoomChanged()
    }

    function verticalZoomChanged() {
        var previous = Number(zoomVerticalValue)
        calculateVerticalZoom()
        calculateDecibelRange()
        calculateVerticalHandleSize(previous, zoomVerticalValue)
        levelChart.calculateChartHorizontalRatio()
        levelZoomChanged()
    }

    // ---- Size ----
    // The window's height, which the host window takes: folded, as tall as
    // the title bar; otherwise as tall as heightLimit allows on the screen
    // of the main window it was last fitted to.
    readonly property real windowHeight: isMinimized ? titleBarItem.height : screenFit.fittedHeight(heightLimit)

    KitScreenFit {
        id: screenFit
    }

    // Fits the window to the screen of the main window again and, with
    // needUpdatePos, centres it on that screen; a folded window stays as it is.
    function updateWindowsSize(needUpdatePos) {
        if (isMinimized)
            return
        var area = screenFit.read(scanWindow)
        if (needUpdatePos === true)
            screenFit.centre(hostWindow, area)
    }

    // ---- Result list and files ----
    // Moves a column's edge by movement: wider without limit, narrower down
    // to the minimum.
    function resizeColumn(widthName, minimum, movement) {
        var w = scanWindow[widthName]
        if (movement > 0)
            scanWindow[widthName] = w + movement
        else if (w > minimum)
            scanWindow[widthName] = w + movement < minimum ? minimum : w + movement
    }

    function dialogFolder() {
        var path = String(appController.getPathOfFileOpenOrSave())
        return path.indexOf("file:") === 0 ? path : "file://" + path
    }
}
