import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Test 1.0

// The RF Scan window's chart and its navigation: the frequency axis for a
// visible window, the curve the controller fills, the receiver separators
// and band bars, the zoom steps and tables, the scroll handles and the
// overview strip.
SpectrallTestCase {
    id: testCase
    name: "UserScanChart"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; UserScanScene {} }

    property var scene: null
    property var win: null

    function init() {
        appController._reset()
        // The controller's answers on the RF scan window opened on a new project.
        appController._situation = "a new project, RF scan window"
        appController._resetUserScan()
        appController._resetScanWalk()
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.userScanWindow.visible = true
        waitForRendering(win)
    }

    // A chosen receiver channel's band, as the controller lists it (Hz).
    function band(start, end) {
        return ScanWalkRecords.receiverScan({ freqStart: start, freqEnd: end })
    }

    function cleanup() {
        scene.userScanWindow.visible = false
        scene = null
        win = null
    }

    function chart() { return find(win, "frequencyDisplayMain") }
    function axisX() { return chart().chartValueAxisX }
    function bar() { return find(win, "recHorizontalScroll") }

    // Puts the frequency handle so that the window of r MHz starts at start MHz.
    function placeWindow(r, start) {
        win.currentChartXRange = r
        var barWidth = bar().width
        var w = barWidth * r / 1850
        var left = find(win, "recHandlerLeft"), right = find(win, "recHandlerRight")
        var x = (start - 150) * (barWidth - (w + right.width)) / (1850 - r)
        left.x = x
        right.x = x + w
        chart().calculateChartHorizontalRatio()
    }

    function test_axis_data() {
        return [
            { tag: "full window", r: 1850, start: 150, step: 500, min: 0, max: 2500, ticks: 6 },
            { tag: "100 MHz at 470", r: 100, start: 470, step: 20, min: 460, max: 600, ticks: 8 },
            { tag: "exactly 1500", r: 1500, start: 150, step: 200 },
            { tag: "exactly 750", r: 750, start: 150, step: 100 },
            { tag: "exactly 310", r: 310, start: 150, step: 50 },
            { tag: "exactly 170", r: 170, start: 150, step: 20 },
            { tag: "exactly 80", r: 80, start: 150, step: 10 },
            { tag: "exactly 32", r: 32, start: 150, step: 5 },
            { tag: "exactly 16", r: 16, start: 150, step: 2 },
            { tag: "exactly 7.5", r: 7.5, start: 150, step: 1 },
            { tag: "exactly 3.2", r: 3.2, start: 150, step: 0.5 }
        ]
    }
    function test_axis(data) {
        if (data.r === 1850)
            chart().calculateChartHorizontalRatio()
        else
            placeWindow(data.r, data.start)
        fuzzyCompare(win.currentChartMinX, data.start, 0.001)
        var a = axisX()
        fuzzyCompare((a.max - a.min) / (a.tickCount - 1), data.step, 1e-9)
        verify(a.min <= win.currentChartMinX && a.max >= win.currentChartMaxX)
        if (data.min !== undefined) {
            compare([a.min, a.max, a.tickCount], [data.min, data.max, data.ticks])
        }
    }

    function test_handleEnds_data() {
        return [
            { tag: "left end", end: "left", edge: 150 },
            { tag: "right end", end: "right", edge: 2000 }
        ]
    }
    function test_handleEnds(data) {
        for (var i = 0; i < 10; ++i)
            win.executeHorZoomOut()
        var handle = find(win, "mouseAreaHorizontalHandler")
        mousePress(handle, handle.width / 2, 5)
        mouseMove(handle, data.end === "left" ? -2000 : 4000, 5, -1, Qt.LeftButton)
        mouseRelease(handle, data.end === "left" ? -2000 : 4000, 5)
        var h = find(win, "recHanlder")
        if (data.end === "left") {
            compare(h.x, 0)
            fuzzyCompare(win.currentChartMinX, 150, 0.001)
        } else {
            fuzzyCompare(h.x + h.width, bar().width, 0.001)
            fuzzyCompare(win.currentChartMaxX, 2000, 0.001)
        }
        // From the left piece to the end of the right piece.
        fuzzyCompare(h.width, bar().width * win.currentChartXRange / 1850 + find(win, "recHandlerRight").width, 0.5)
    }

    function test_pressOutsideHandle() {
        win.executeHorZoomOut()
        win.executeHorZoomOut()
        var before = win.currentChartMinX
        var h = find(win, "recHanlder")
        mousePress(bar(), bar().width - 2, 5)
        mouseMove(bar(), 10, 5, -1, Qt.LeftButton)
        mouseRelease(bar(), 10, 5)
        compare(win.currentChartMinX, before)
    }

    function test_curve() {
        appController.scan.step = 0.1
        appController._setScanPoints([[470000000, -80], [470100000, -90], [470400000, -70]])
        win.refreshUserScan()
        var s = chart().lineSeriesChart
        var got = []
        for (var i = 0; i < s.count; ++i)
            got.push([Math.round(s.at(i).x * 1000) / 1000, s.at(i).y])
        compare(got, [[470, -80], [470.1, -90], [470.1, -120], [470.4, -120], [470.4, -70]])
    }

    function test_separators_data() {
        return [
            { tag: "one receiver", receivers: [[470, 608]], chart: [], overview: [] },
            { tag: "three receivers", receivers: [[470, 500], [500, 550], [550, 608]], chart: [500, 550],
              overview: [500, 550] }
        ]
    }
    function test_separators(data) {
        appController.scan.receivers = data.receivers.map(function (r) {
            return { freqStart: r[0] * 1000000, freqEnd: r[1] * 1000000 }
        })
        appController.userScanStarted()
        function visibleAt(repeater, ratio) {
            var xs = []
            for (var i = 0; i < repeater.count; ++i) {
                var line = repeater.itemAt(i)
                if (line.visible)
                    xs.push(Math.round((line.x / ratio + 150) * 1000) / 1000)
            }
            return xs
        }
        compare(visibleAt(chart().repeaterReceiverSplitDisplay, win.currentChartXRatio), data.chart)
        compare(visibleAt(find(win, "repeaterReceiverSplit"), win.currentOverallXRatio), data.overview)
    }

    function test_bandLabels_data() {
        return [
            { tag: "range", start: 470000000, end: 608000000, text: "470.000-608.000 MHz" },
            { tag: "no start", start: -1, end: 608000000, text: "" },
            { tag: "no end", start: 470000000, end: -1, text: "470.000 MHz" }
        ]
    }
    function test_bandLabels(data) {
        appController.scan.receivers = [{ freqStart: 470000000, freqEnd: 608000000 }]
        appController.scan.bands = [band(data.start, data.end)]
        appController.userScanStarted()
        var rep = chart().repeaterReceiverBandDisplay
        compare(rep.count, 1)
        compare(rep.itemAt(0).label, data.text)
        var overview = find(win, "repeaterReceiverBand").itemAt(0)
        fuzzyCompare(overview.x, (data.start / 1000000 - 150) * win.currentOverallXRatio, 0.001)
    }

    // Neighbouring and shared bands: no two band labels print over each other.
    function test_bandLabelsApart_data() {
        return [
            { tag: "three neighbours", bands: [[470, 606], [606, 714], [714, 800]] },
            { tag: "two channels of one band", bands: [[470, 608], [470, 608]] },
            { tag: "narrow bands, wide labels", bands: [[470, 480], [480, 490], [490, 500], [500, 510]] }
        ]
    }
    function test_bandLabelsApart(data) {
        appController.scan.receivers = [{ freqStart: 470000000, freqEnd: 800000000 }]
        appController.scan.bands = data.bands.map(function (b) {
            return band(b[0] * 1000000, b[1] * 1000000)
        })
        appController.userScanStarted()
        waitForRendering(chart())
        var rep = chart().repeaterReceiverBandDisplay
        compare(rep.count, data.bands.length)
        var boxes = []
        for (var i = 0; i < rep.count; ++i) {
            var label = rep.itemAt(i).children[0]
            var p = label.mapToItem(chart(), (label.width - label.paintedWidth) / 2, (label.height - label.paintedHeight) / 2)
            boxes.push({ x: p.x, y: p.y, w: label.paintedWidth, h: label.paintedHeight })
        }
        for (var a = 0; a < boxes.length; ++a) {
            for (var b = a + 1; b < boxes.length; ++b) {
                var A = boxes[a], B = boxes[b]
                var apart = A.x + A.w <= B.x || B.x + B.w <= A.x || A.y + A.h <= B.y || B.y + B.h <= A.y
                verify(apart, "labels " + a + " and " + b + " overlap: " + JSON.stringify([A, B]))
            }
        }
    }

    // A band label lies wholly on its bar's part in view where that is wide
    // enough and wholly beside the bar otherwise, never half over its ends,
    // and always inside the chart's view, also of a bar running past an end
    // of the view.
    function test_bandLabelOnOrBesideItsBar_data() {
        return [
            { tag: "wide band, zoomed in", band: [470, 608], inside: true, zoom: [200, 450] },
            { tag: "wide band past the view's left end", band: [470, 608], inside: true, zoom: [50, 585] },
            { tag: "wide band past the view's right end", band: [600, 700], inside: true, zoom: [50, 560] },
            { tag: "wide band past both ends of the view", band: [470, 608], inside: true, zoom: [50, 500] },
            { tag: "a sliver of a band at the view's left end", band: [470, 608], inside: false, zoom: [50, 600] },
            { tag: "a sliver of a band at the view's right end", band: [640, 800], inside: false, zoom: [50, 596] },
            { tag: "wide band, whole range", band: [470, 608], inside: false },
            { tag: "narrow band", band: [500, 510], inside: false },
            { tag: "narrow band at the right end", band: [1990, 2000], inside: false }
        ]
    }
    function test_bandLabelOnOrBesideItsBar(data) {
        appController.scan.receivers = [{ freqStart: 470000000, freqEnd: 2000000000 }]
        appController.scan.bands = [band(data.band[0] * 1000000, data.band[1] * 1000000)]
        appController.userScanStarted()
        if (data.zoom)
            placeWindow(data.zoom[0], data.zoom[1])
        waitForRendering(chart())
        var barItem = chart().repeaterReceiverBandDisplay.itemAt(0)
        var label = barItem.children[0]
        var view = find(chart(), "flkSubItem")
        // The bar's part in view, in the bar's units.
        var shownLeft = Math.max(0, view.contentX - barItem.x)
        var shownRight = Math.min(barItem.width, view.contentX + view.width - barItem.x)
        var left = label.x + (label.width - label.paintedWidth) / 2
        var right = left + label.paintedWidth
        if (data.inside)
            verify(left >= shownLeft && right <= shownRight,
                   "label from " + left + " to " + right + " on a bar shown from " + shownLeft + " to " + shownRight)
        else
            verify(right <= 0 || left >= barItem.width, "label from " + left + " to " + right + " over a bar of " + barItem.width)
        // The label stays inside the chart's strip and its view.
        var strip = barItem.parent
        var inStrip = label.mapToItem(strip, (label.width - label.paintedWidth) / 2, 0).x
        verify(inStrip >= 0 && inStrip + label.paintedWidth <= strip.width, "label at " + inStrip + " of " + strip.width)
        verify(inStrip >= view.contentX - 1 && inStrip + label.paintedWidth <= view.contentX + view.width + 1,
               "label from " + inStrip + " to " + (inStrip + label.paintedWidth) + " in a view from " + view.contentX
               + " to " + (view.contentX + view.width))
    }

    // The frequency labels under the plot: each one shown lies wholly inside
    // the chart, and the ticks inside the view are labelled.
    function test_frequencyLabelsInside_data() {
        return [
            { tag: "full window", r: 1850, start: 150 },
            { tag: "100 MHz at 470", r: 100, start: 470 },
            { tag: "310 MHz at 1020", r: 310, start: 1020 },
            { tag: "750 MHz at the top", r: 750, start: 1250 }
        ]
    }
    function test_frequencyLabelsInside(data) {
        if (data.r === 1850)
            chart().calculateChartHorizontalRatio()
        else
            placeWindow(data.r, data.start)
        waitForRendering(chart())
        var shown = 0
        var root = chart()
        for (var i = 0; i < root.children.length; ++i) {
            var t = root.children[i]
            if (t.objectName !== "frequencyLabel" || !t.visible)
                continue
            ++shown
            verify(t.x >= 0 && t.x + t.paintedWidth <= root.width, t.text + " from " + t.x + " to " + (t.x + t.paintedWidth))
            var f = Number(t.text)
            verify(f >= win.currentChartMinX - 1e-6 && f <= win.currentChartMaxX + 1e-6,
                   t.text + " outside " + win.currentChartMinX + "-" + win.currentChartMaxX)
        }
        verify(shown >= 2, shown + " labels shown")
    }

    function test_levelLabels() {
        var axis = find(win, "recVerticalAxis")
        var labels = []
        var sizes = []
        for (var i = 0; i < axis.children.length; ++i) {
            var t = axis.children[i]
            if (t.objectName === "levelLabel" && t.visible) {
                labels.push(t.text)
                // The whole number lies inside the display (not on its edge), left of the plot.
                var painted = t.mapToItem(axis.parent, t.width - t.contentWidth, 0).x
                verify(painted >= 1, t.text + " starts at " + painted)
                verify(t.mapToItem(axis, t.width, 0).x <= 0, t.text + " runs into the plot")
                verify(t.contentWidth <= t.width, t.text + " " + t.contentWidth + " wide in " + t.width)
                sizes.push(t.fontInfo.pixelSize)
            }
        }
        compare(labels, ["-120.0", "-100.0", "-80.0", "-60.0", "-40.0", "-20.0"])
        // One size for all: "-100.0" not smaller than "-80.0".
        compare(sizes, sizes.map(function () { return sizes[0] }), "label sizes")
    }

    function test_horizontalZoom_data() {
        return [
            { tag: "1", step: 1, percent: 0, range: 1850 },
            { tag: "2", step: 2, percent: 3, range: 1681.818 },
            { tag: "10", step: 10, percent: 14, range: 784.58 },
            { tag: "37", step: 37, percent: 51 },
            { tag: "40", step: 40, percent: 55, range: 44.96 },
            { tag: "72", step: 72, percent: 99, range: 2.13 },
            { tag: "73", step: 73, percent: 100, range: 2 }
        ]
    }
    function test_horizontalZoom(data) {
        for (var i = 1; i < data.step; ++i)
            win.executeHorZoomOut()
        compare(win.zoomHorizontalStep, data.step)
        compare(win.zoomHorizontalValue, data.percent)
        compare(find(win, "zoomPercentRight").text, data.percent + " %")
        if (data.range !== undefined)
            fuzzyCompare(win.currentChartXRange, data.range, 0.01)
    }

    function test_zoomBounds() {
        win.executeHorZoomIn()
        compare(win.zoomHorizontalStep, 1)
        compare(win.currentChartXRange, 1850)
        for (var i = 0; i < 80; ++i)
            win.executeHorZoomOut()
        compare(win.zoomHorizontalStep, 73)
        compare(win.currentChartXRange, 2)
        for (i = 0; i < 40; ++i)
            win.executeVerZoomOut()
        compare(win.zoomVerticalStep, 32)
        compare(win.currentChartYRange, 6)
    }

    function test_verticalZoom_data() {
        return [
            { tag: "1", step: 1, percent: 0, range: 100 },
            { tag: "2", step: 2, percent: 4, range: 90 },
            { tag: "21", step: 21, percent: 65, range: 14 },
            { tag: "22", step: 22, percent: 68, range: 14 },
            { tag: "29", step: 29, percent: 91, range: 6 },
            { tag: "32", step: 32, percent: 100, range: 6 }
        ]
    }
    function test_verticalZoom(data) {
        for (var i = 1; i < data.step; ++i)
            win.executeVerZoomOut()
        compare(win.zoomVerticalValue, data.percent)
        compare(win.currentChartYRange, data.range)
        fuzzyCompare(win.currentChartMaxY - win.currentChartMinY, data.range, 1e-9)
    }

    function test_verticalHandleAfterZoom() {
        var barHeight = find(win, "recVerticalScroll").height
        verify(barHeight > 0)
        win.executeVerZoomOut() // 0 -> 4 %
        var handle = find(win, "recHSHanlder")
        fuzzyCompare(handle.y, barHeight * 4 / 100 / 2, 0.01)
        fuzzyCompare(handle.height, barHeight * (101 - 4) / 100, 0.01)
        fuzzyCompare(win.currentChartMaxY - win.currentChartMinY, 90, 1e-9)
        win.executeVerZoomIn()
        fuzzyCompare(handle.height, barHeight, 0.01)
        fuzzyCompare(handle.y, 0, 0.01)
    }

    function test_verticalHandleEnds_data() {
        return [
            { tag: "top", toTop: true },
            { tag: "bottom", toTop: false }
        ]
    }
    function test_verticalHandleEnds(data) {
        for (var i = 0; i < 10; ++i)
            win.executeVerZoomOut()
        var handle = find(win, "recHSHanlder")
        var barHeight = find(win, "recVerticalScroll").height
        handle.y = data.toTop ? 0 : barHeight - handle.height
        win.calculateVerticalMovement()
        if (data.toTop)
            fuzzyCompare(win.currentChartMaxY, -20, 1e-6)
        else
            fuzzyCompare(win.currentChartMinY, -120, 1e-6)
    }

    function test_pressAndHold() {
        var button = find(win, "recZoomOutRight")
        var area = find(button, "maZoom")
        mousePress(area)
        verify(button.holdTimer.running)
        // Three intervals held: three more steps after the click's one.
        button.holdTimer.triggered()
        button.holdTimer.triggered()
        button.holdTimer.triggered()
        mouseRelease(area)
        verify(!button.holdTimer.running)
        compare(win.zoomHorizontalStep, 1 + 1 + 3)
        mousePress(area)
        verify(button.holdTimer.running)
        appController.userScanItemFinish(1)
        verify(!button.holdTimer.running)
        mouseRelease(area)
    }

    function test_overviewPaintIsQuick() {
        var points = []
        for (var i = 0; i < 4000; ++i)
            points.push([470000000 + i * 100000, -60 - (i % 40)])
        appController._setScanPoints(points)
        win.readPoints()
        var canvas = find(win, "canvasFrequency")
        var started = Date.now()
        win.drawcanvasFrequency(canvas.getContext("2d"), canvas.width, canvas.height)
        verify(Date.now() - started < 100, "painted in " + (Date.now() - started) + " ms")
    }
}
