import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The spectrum chart of the Frequency Coordination tab: the frequency axis
// and its placement, the level labels, both zooms and scroll handles, the
// layers on the chart and the overview strip, the overview trace.
SpectrallTestCase {
    id: testCase
    name: "FcTabChart"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: hostComponent; CoordinationHost {} }

    property var host: null
    property var tab: null
    property var chart: null

    function init() {
        appController._reset()
        // The controller's answers on a new project's Frequency Coordination tab.
        appController._situation = "a new project, Frequency Coordination tab"
    }

    function makeHost(returns, hostWidth) {
        appController.returns = returns || {}
        host = createTemporaryObject(hostComponent, testCase, hostWidth ? { width: hostWidth } : {})
        verify(host !== null)
        tab = host.tab
        // The chart as tall as beside a list of 185 px.
        tab.channelListGrowth = 185 - tab.channelListFirstHeight
        chart = find(tab, "frequencyDisplayMain")
        waitForRendering(tab)
        appController._clearCalls()
        return host
    }

    function fuzzy(actual, expected, tolerance, msg) {
        verify(Math.abs(actual - expected) <= tolerance, (msg || "") + ": " + actual + " is not " + expected)
    }

    // Puts the frequency window at start (MHz) with the given span.
    function placeWindow(span, start) {
        tab.currentChartXRange = span
        tab.calculateHorizontalHandleSize()
        var bar = find(tab, "recHorizontalScroll").width
        var handle = find(tab, "recHanlder")
        var x = (start - tab.valueMinX) * (bar - handle.width) / (tab.valueRangeX - span)
        var left = find(tab, "recHandlerLeft"), right = find(tab, "recHandlerRight")
        var w = handle.width
        left.x = x
        right.x = x + w - right.width
        chart.calculateChartHorizontalRatio()
    }

    // ---- Frequency axis ----

    function test_wholeRange() {
        makeHost()
        var axis = chart.chartValueAxisX
        compare([axis.min, axis.max, axis.tickCount], [0, 2500, 6])
        compare(tab.currentChartMinX, 150)
        compare(tab.currentChartMaxX, 2000)
        fuzzy(find(chart, "recSubItems").width, 1850 * tab.newChartXRatio, 0.01, "strip width")
        compare(find(chart, "flkSubItem").contentX, 0)
    }

    function test_axisForWindow_data() {
        return [
            { tag: "100 MHz at 475.3", span: 100, start: 475.3, min: 460, max: 600, ticks: 8 },
            { tag: "start on the grid", span: 100, start: 480, min: 480, max: 620, ticks: 8 },
            { tag: "end past 2000", span: 100, start: 1900, min: 1900, max: 2020, ticks: 7 },
            { tag: "7.5 MHz", span: 7.5, start: 500.5, min: 500, max: 510, ticks: 11 }
        ]
    }

    function test_axisForWindow(data) {
        makeHost()
        placeWindow(data.span, data.start)
        fuzzy(tab.currentChartMinX, data.start, 0.001, "window start")
        fuzzy(tab.currentChartMaxX, data.start + data.span, 0.001, "window end")
        var axis = chart.chartValueAxisX
        compare([axis.min, axis.max, axis.tickCount], [data.min, data.max, data.ticks])
    }

    function test_gridStep_data() {
        return [
            { tag: "1850", r: 1850, step: 500 }, { tag: "1500", r: 1500, step: 200 }, { tag: "750", r: 750, step: 100 },
            { tag: "310", r: 310, step: 50 }, { tag: "170", r: 170, step: 20 }, { tag: "80", r: 80, step: 10 },
            { tag: "32", r: 32, step: 5 }, { tag: "16", r: 16, step: 2 }, { tag: "7.5", r: 7.5, step: 1 },
            { tag: "3.2", r: 3.2, step: 0.5 }, { tag: "3", r: 3, step: 0.5 }
        ]
    }

    function test_gridStep(data) {
        makeHost()
        compare(chart.gridStep(data.r).step, data.step)
    }

    // A frequency lies at (f - window start) x ratio from the visible
    // window's left edge, whatever the zoom and scroll.
    function test_frequencyPosition_data() {
        return [
            { tag: "whole range", span: 1850, start: 150, freqs: [150, 600, 2000] },
            { tag: "100 MHz at 475.3", span: 100, start: 475.3, freqs: [475.3, 500, 575.3] },
            { tag: "10 MHz at 1000", span: 10, start: 1000, freqs: [1000, 1003.3, 1010] }
        ]
    }

    function test_frequencyPosition(data) {
        makeHost()
        if (data.span !== 1850)
            placeWindow(data.span, data.start)
        var cv = chart.chartFrequency
        var axis = chart.chartValueAxisX
        waitForRendering(chart)
        data.freqs.forEach(function (f) {
            var x = cv.x + cv.plotArea.x + (f - axis.min) / (axis.max - axis.min) * cv.plotArea.width
            fuzzy(x, (f - tab.currentChartMinX) * tab.currentChartXRatio, 1, "x of " + f)
        })
    }

    // Every grid line inside the shown window is labelled, each label whole
    // inside the chart; a grid line outside the window has none.
    function test_frequencyLabels_data() {
        return [
            { tag: "whole range", span: 1850, start: 150, labels: ["500.000", "1000.000", "1500.000", "2000.000"] },
            { tag: "100 MHz at 475.3", span: 100, start: 475.3,
              labels: ["480.000", "500.000", "520.000", "540.000", "560.000"] },
            { tag: "a grid line at the window's end", span: 100, start: 480,
              labels: ["480.000", "500.000", "520.000", "540.000", "560.000", "580.000"] },
            { tag: "end past 2000", span: 100, start: 1900,
              labels: ["1900.000", "1920.000", "1940.000", "1960.000", "1980.000", "2000.000"] }
        ]
    }

    function test_frequencyLabels(data) {
        makeHost()
        if (data.span !== 1850)
            placeWindow(data.span, data.start)
        waitForRendering(chart)
        var repeater = find(chart, "repeaterFrequencyLabels")
        var texts = []
        for (var i = 0; i < repeater.count; ++i) {
            var label = repeater.itemAt(i)
            texts.push(label.text)
            verify(label.x >= 0 && label.x + label.paintedWidth <= chart.width,
                   label.text + " at " + label.x + ".." + (label.x + label.paintedWidth) + " inside 0.." + chart.width)
        }
        compare(texts, data.labels)
    }

    // ---- Level labels ----

    function levelLabels() {
        var repeater = find(chart, "repeaterLevelLabels")
        var out = []
        for (var i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i).visible)
                out.push(repeater.itemAt(i).text)
        }
        return out
    }

    function test_levelLabels() {
        makeHost()
        compare(levelLabels(), ["-120.0", "-100.0", "-80.0", "-60.0", "-40.0", "-20.0"])
        tab.currentChartYRange = 50
        tab.currentChartMinY = -90
        tab.currentChartMaxY = -40
        compare(levelLabels(), ["-90.0", "-80.0", "-70.0", "-60.0", "-50.0", "-40.0"])
    }

    // Shown level labels, whatever the plot's height (the list enlarged
    // leaves it some 60 px): every other one where they fit, fewer where
    // they would run into each other; none overlaps the next, and each
    // number shows whole in the margin left of the plot.
    function test_levelLabelsFit_data() {
        return [
            { tag: "full height", plot: 0, labels: ["-120.0", "-100.0", "-80.0", "-60.0", "-40.0", "-20.0"] },
            { tag: "plot of 100 px", plot: 100 },
            { tag: "plot of 60 px", plot: 60 },
            { tag: "plot of 30 px", plot: 30 },
            // Lower than two labels: none, rather than two drawn over each
            // other and cut by the chart's pane.
            { tag: "the splitter at its lowest", plot: -1, labels: [] }
        ]
    }

    function test_levelLabelsFit(data) {
        makeHost()
        var axis = find(chart, "recVerticalAxis")
        if (data.plot > 0) {
            tab.channelListGrowth += axis.height - data.plot
            tryVerify(function () { return Math.abs(axis.height - data.plot) < 8 }, 2000, "plot " + axis.height + " high")
        } else if (data.plot < 0) {
            while (tab.moveSplitter(-5)) {}
            verify(axis.height < 20, "plot " + axis.height + " high with the list at its highest")
        }
        waitForRendering(chart)
        var repeater = find(chart, "repeaterLevelLabels")
        var shown = []
        for (var i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i).visible)
                shown.push(repeater.itemAt(i))
        }
        if (data.labels)
            compare(shown.map(function (t) { return t.text }), data.labels)
        if (!data.labels)
            verify(shown.length >= 2, shown.length + " labels")
        for (var k = 0; k < shown.length; ++k) {
            var label = shown[k]
            var painted = label.mapToItem(chart, label.width - label.contentWidth, 0).x
            verify(painted >= 1, label.text + " starts at " + painted)
            verify(label.mapToItem(axis, label.width, 0).x <= 0, label.text + " runs into the plot")
            compare(label.truncated, false)
            verify(label.contentWidth <= label.width, label.text + " " + label.contentWidth + " wide in " + label.width)
            // One size for all: "-100.0" not smaller than "-80.0".
            compare(label.fontInfo.pixelSize, shown[0].fontInfo.pixelSize, label.text + " beside " + shown[0].text)
            if (k > 0)
                verify(shown[k - 1].y - label.y >= label.contentHeight,
                       label.text + " at " + label.y + " runs into " + shown[k - 1].text + " at " + shown[k - 1].y)
        }
    }

    // ---- Frequency zoom ----

    function test_horizontalZoomTable_data() {
        return [
            { tag: "1", step: 1, percent: 0, span: 1850 },
            { tag: "2", step: 2, percent: 3, span: 1681.818 },
            { tag: "10", step: 10, percent: 14, span: 784.580 },
            { tag: "37", step: 37, percent: 51, span: 59.84 },
            { tag: "72", step: 72, percent: 99, span: 2.129 },
            { tag: "73", step: 73, percent: 100, span: 2 }
        ]
    }

    function test_horizontalZoomTable(data) {
        makeHost()
        tab.zoomHorizontalStep = data.step
        tab.calculateHorizontalZoom()
        tab.calculateFrequencyRange()
        compare(tab.zoomHorizontalValue, data.percent)
        fuzzy(tab.currentChartXRange, data.span, 0.01, "span")
    }

    // On a 1000-pixel bar (host 1245 wide).
    function test_horizontalZoomAndDrag() {
        makeHost({}, 1245)
        var bar = find(tab, "recHorizontalScroll")
        compare(bar.width, 1000)
        var left = find(tab, "recHandlerLeft"), right = find(tab, "recHandlerRight")
        compare([left.x, right.x], [0, 997])
        mouseClick(find(tab, "imgZoomOutRight"))
        compare(tab.zoomHorizontalStep, 2)
        compare(find(tab, "zoomPercentRight").text, "3 %")
        fuzzy(left.x, 43.954, 0.001, "left end")
        fuzzy(right.x, 953.045, 0.001, "right end")
        fuzzy(tab.currentChartMinX, 234.090, 0.001, "window start")
        fuzzy(tab.currentChartMaxX, 1915.909, 0.001, "window end")
        var area = find(tab, "mouseAreaHorizontalHandler")
        mousePress(bar, 500, 5)
        mouseMove(bar, 600, 5)
        mouseRelease(bar, 600, 5)
        compare(right.x, 997)
        fuzzy(left.x, 87.909, 0.001, "left end after the drag")
        fuzzy(tab.currentChartMinX, 318.181, 0.001, "window start after the drag")
        fuzzy(tab.currentChartMaxX, 2000, 0.001, "window end after the drag")
        compare([area.x, area.width], [find(tab, "recHanlder").x, find(tab, "recHanlder").width])
        // Dragging left past the edge stops the handle there, width kept.
        var width = find(tab, "recHanlder").width
        mousePress(bar, 500, 5)
        mouseMove(bar, 0, 5)
        mouseRelease(bar, 0, 5)
        compare(left.x, 0)
        fuzzy(find(tab, "recHanlder").width, width, 0.001, "handle width")
        compare(tab.currentChartMinX, 150)
    }

    function test_horizontalHandleStopsShrinking() {
        makeHost({}, 1245)
        tab.zoomHorizontalStep = 60
        tab.horizontalZoomOut()
        var left = find(tab, "recHandlerLeft"), right = find(tab, "recHandlerRight")
        var at61 = [left.x, right.x]
        tab.horizontalZoomOut()
        compare(tab.zoomHorizontalStep, 62)
        compare([left.x, right.x], at61)
        fuzzy(tab.currentChartXRange, 5.52, 0.01, "the span still shrinks")
    }

    function test_horizontalZoomLimits() {
        makeHost()
        tab.horizontalZoomIn()
        compare(tab.zoomHorizontalStep, 1)
        tab.zoomHorizontalStep = 73
        tab.horizontalZoomOut()
        compare(tab.zoomHorizontalStep, 73)
        compare(tab.zoomHorizontalValue, 100)
        compare(tab.currentChartXRange, 2)
    }

    // A held zoom button steps once every hold interval (never faster) until
    // it is let go; letting go on the button is a click and steps once more,
    // away from it not. A timer fires late on a busy machine, so the count
    // is taken when the button is let go, and only the pace is bounded.
    function test_holdZoomButton_data() {
        return [
            { tag: "released inside", outside: false, click: 1 },
            { tag: "released outside", outside: true, click: 0 }
        ]
    }

    function test_holdZoomButton(data) {
        makeHost()
        var button = find(tab, "imgZoomOutRight")
        var area = find(tab, "maHorZoomOut")
        var interval = 200 // one step each 200 ms while held
        var stepsAt = []
        var follow = function () { stepsAt.push(Date.now()) }
        var atRelease = -1
        var letGo = function () { atRelease = tab.zoomHorizontalStep - 1 }
        tab.zoomHorizontalStepChanged.connect(follow)
        area.released.connect(letGo)
        var pressedAt = Date.now()
        mousePress(button)
        tryVerify(function () { return stepsAt.length >= 5 }, 30000, "the held button repeats")
        if (data.outside) {
            mouseMove(tab, 5, 5)
            mouseRelease(tab, 5, 5)
        } else {
            mouseRelease(button)
        }
        area.released.disconnect(letGo)
        tab.zoomHorizontalStepChanged.disconnect(follow)
        verify(atRelease >= 5, "steps while held: " + atRelease)
        verify(stepsAt[4] - pressedAt >= 5 * interval * 0.9,
               "five steps after " + (stepsAt[4] - pressedAt) + " ms: faster than one each " + interval + " ms")
        var steps = tab.zoomHorizontalStep - 1
        compare(steps, atRelease + data.click)
        wait(2 * interval + 50)
        compare(tab.zoomHorizontalStep - 1, steps, "the timer stopped on release")
    }

    // ---- Level zoom ----

    // A 300-pixel track, taken out of the chart's layout.
    function fixTrack() {
        var track = find(tab, "recVerticalScroll")
        var handle = find(tab, "recHSHanlder")
        track.heightheight = 300
        handle.heightheight = 300
        handle.y = 0
        return handle
    }

    function test_verticalZoom() {
        makeHost()
        var handle = fixTrack()
        var plus = find(tab, "maVerZoomOut"), minus = find(tab, "maVerZoomIn")
        var steps = [
            { button: plus, percent: "4 %", span: 90, height: 291, y: 6, min: -116.667, max: -26.667 },
            { button: plus, percent: "7 %", span: 82, height: 282, y: 10.5, min: -112.5, max: -30.5 },
            { button: minus, percent: "4 %", span: 90, height: 291, y: 9, min: -120, max: -30 },
            { button: minus, percent: "0 %", span: 100, height: 300, y: 0, min: -120, max: -20 }
        ]
        steps.forEach(function (s, i) {
            mouseClick(s.button)
            compare(find(tab, "zoomPercent").text, s.percent, "step " + i)
            compare(tab.currentChartYRange, s.span)
            fuzzy(handle.height, s.height, 0.001, "handle height " + i)
            fuzzy(handle.y, s.y, 0.001, "handle y " + i)
            fuzzy(tab.currentChartMinY, s.min, 0.001, "window bottom " + i)
            fuzzy(tab.currentChartMaxY, s.max, 0.001, "window top " + i)
        })
        compare(chart.chartValueAxisY.min, -120)
    }

    function test_verticalZoomLimits() {
        makeHost()
        fixTrack()
        tab.zoomVerticalStep = 31
        tab.verticalZoomStep(1)
        tab.verticalZoomStep(1)
        compare([tab.zoomVerticalStep, tab.zoomVerticalValue, tab.currentChartYRange], [32, 100, 6])
        compare(tab.currentChartMaxY - tab.currentChartMinY, 6)
    }

    function test_verticalDrag() {
        makeHost()
        for (var i = 0; i < 3; ++i)
            tab.verticalZoomStep(1)
        var handle = find(tab, "recHSHanlder")
        var track = find(tab, "recVerticalScroll")
        mouseDrag(handle, handle.width / 2, 10, 0, track.height, Qt.LeftButton, Qt.NoModifier, 10)
        fuzzy(handle.y, track.heightheight - handle.height, 0.5, "at the bottom")
        fuzzy(tab.currentChartMinY, -120, 0.01, "window bottom")
        mouseDrag(handle, handle.width / 2, 10, 0, -track.height, Qt.LeftButton, Qt.NoModifier, 10)
        compare(handle.y, 0)
        fuzzy(tab.currentChartMaxY, -20, 0.01, "window top")
    }

    function test_splitterKeepsLevelWindow() {
        makeHost()
        tab.verticalZoomStep(1)
        tab.verticalZoomStep(1)
        var handle = find(tab, "recHSHanlder")
        handle.y = 40
        tab.calculateVerticalMovement()
        var before = [tab.currentChartMinY, tab.currentChartMaxY]
        var trackBefore = find(tab, "recVerticalScroll").heightheight
        verify(tab.moveSplitter(-60))
        tryVerify(function () { return find(tab, "recVerticalScroll").heightheight < trackBefore }, waitTimeout,
                  "the track shrank")
        fuzzy(tab.currentChartMinY, before[0], 0.01, "window bottom")
        fuzzy(tab.currentChartMaxY, before[1], 0.01, "window top")
    }

    // ---- Layers ----

    function test_layers() {
        var R = CoordinationRecords
        var channels = [R.channel({ modelName: "M", bandName: "B", freqStart: 470, freqEnd: 608 }),
                        R.channel({ modelName: "N", bandName: "C", freqStart: -1, freqEnd: 700, checkedfrequency: false })]
        makeHost({
            modelBandList: channels,
            exclusionList: [R.exclusion({ freqStart: 500, freqEnd: 600, frequencyType: 0, checked: true }),
                            R.exclusion({ freqStart: 500, freqEnd: 600, frequencyType: 1, checked: true })],
            inclusionList: [R.inclusion({ freqStart: 700, freqEnd: 720, freqType: 0, checked: true })],
            getListInclusionChecked: [R.inclusion({ freqStart: 700, freqEnd: 720, freqType: 1, checked: true })],
            getListFreqRangeOfTVChannel: [R.tvChannel({ freStart: 470, freEnd: 476, select: true }),
                                          R.tvChannel({ freStart: 476, freEnd: 482, select: false })],
            userScanList: [R.userScan({ freqStart: 470e6, freqEnd: 608e6, type: 1, checked: true }),
                           R.userScan({ freqStart: 800e6, freqEnd: 900e6, type: 0, checked: true })],
            getListFreqItemChoosenOfFreqPlan: [R.frequencyItem({ frequency: 512.0625, channelName: "Ch1", lock: true })]
        })
        tab.refreshProject()
        waitForRendering(tab)
        var strip = find(chart, "recSubItems")
        var ratio = strip.width / 1850
        var ws = host.widthScale

        var scans = findAll(strip, "recUserScanFrequencyRange")
        compare(scans.length, 2)
        fuzzy(scans[0].x, 320 * ratio, 0.01, "scan start in Hz")
        fuzzy(scans[0].width, 138 * ratio, 0.01, "scan range in Hz")
        compare(scans[1].width, 1 * ws)
        var exclusions = findAll(strip, "recExclusionFrequencyRange")
        compare(exclusions.map(function (e) { return e.width === 1 * ws }), [true, false])
        compare(findAll(strip, "recInclutionFrequencyRange")[0].width, 1 * ws)
        compare(findAll(strip, "recTVChannelFrequencyRange").map(function (t) { return t.visible }), [true, false])

        var pills = findAll(strip, "recDisplayFrequencyRangeOfDevice")
        compare(pills.map(function (p) { return p.visible }), [true, false])
        compare(pills.map(function (p) { return p.children[0].text }), ["470.000-608.000 MHz", ""])
        fuzzy(pills[0].y, 70, 0.01, "first pill row")
        fuzzy(pills[1].y, 90, 0.01, "second pill row")
        var stripPills = findAll(find(tab, "overAllMap"), "recDisplayFrequencySubRangeOfDevice")
        compare(stripPills.map(function (p) { return p.visible }), [true, true], "the overview shows every pill")

        // Layer flags reach the chart's copies and hide the layer there.
        tab.enableExclusion = false
        compare(chart.enableExclusion, false)
        verify(exclusions.every(function (e) { return !e.visible }))

        // Plan mark: the value shows while the pointer is over the name box.
        var mark = findAll(strip, "lineFrequencyPlan")[0]
        var value = find(mark, "freqPlanValue")
        compare(value.visible, false)
        mouseMove(find(mark, "channelName01"), 10, 5)
        compare(value.visible, true)
        compare(value.text, "512.063")
        mouseMove(tab, 5, 5)
        compare(value.visible, false)
    }

    // A band's range text stands on its pill's part in view where it fits
    // and beside the pill otherwise (left of it at the chart's right end),
    // inside the chart's view, never over another band's pill or text; plan
    // marks close together keep their names apart.
    function test_bandTextsAndMarkNames_data() {
        return [
            { tag: "whole range", span: 1850, start: 150 },
            { tag: "zoomed on the bands", span: 300, start: 450 },
            { tag: "zoomed past a band's left end", span: 40, start: 560 },
            { tag: "zoomed past a band's right end", span: 40, start: 450 },
            { tag: "band at the right end", span: 1850, start: 150, rightEnd: true }
        ]
    }

    function test_bandTextsAndMarkNames(data) {
        var R = CoordinationRecords
        var bands = data.rightEnd
                ? [R.channel({ modelName: "M", bandName: "B", freqStart: 1950, freqEnd: 2000 })]
                : [R.channel({ modelName: "M", bandName: "B", freqStart: 470, freqEnd: 608 }),
                   R.channel({ modelName: "N", bandName: "C", freqStart: 606, freqEnd: 668 })]
        makeHost({
            modelBandList: bands,
            getListFreqItemChoosenOfFreqPlan: [R.frequencyItem({ frequency: 585.5, channelName: "Vocal 2" }),
                                               R.frequencyItem({ frequency: 512.0625, channelName: "Vocal 1" }),
                                               R.frequencyItem({ frequency: 514, channelName: "Vocal 3" })]
        })
        tab.refreshProject()
        placeWindow(data.span, data.start)
        waitForRendering(tab)
        var strip = find(chart, "recSubItems")
        function box(item) { var r = item.mapToItem(strip, 0, 0, item.width, item.height); return r }
        function apart(a, b) {
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y
        }
        var pills = findAll(strip, "recDisplayFrequencyRangeOfDevice")
        var texts = pills.map(function (p) { return find(p, "txtRangeOfDevice") })
        texts.forEach(function (t, i) {
            var tb = box(t), pb = box(pills[i])
            var inside = tb.x >= pb.x && tb.x + tb.width <= pb.x + pb.width
            var beside = tb.x >= pb.x + pb.width || tb.x + tb.width <= pb.x
            verify(inside || beside, t.text + " (" + [tb.x, tb.x + tb.width] + ") half on its pill ("
                                     + [pb.x, pb.x + pb.width] + ")")
            verify(tb.x >= 0 && tb.x + tb.width <= strip.width, t.text + " inside the chart")
            var view = find(chart, "flkSubItem")
            var shown = pb.x + pb.width > view.contentX && pb.x < view.contentX + view.width
            verify(!shown || (tb.x >= view.contentX - 1 && tb.x + tb.width <= view.contentX + view.width + 1),
                   t.text + " (" + [tb.x, tb.x + tb.width] + ") inside the view ("
                   + [view.contentX, view.contentX + view.width] + ")")
            pills.forEach(function (other, j) {
                if (j === i)
                    return
                verify(apart(tb, box(other)), t.text + " over the pill of " + texts[j].text)
                verify(apart(tb, box(texts[j])), t.text + " over " + texts[j].text)
            })
        })
        var names = findAll(strip, "channelName01").map(box)
        compare(names.length, 3)
        for (var i = 0; i < names.length; ++i)
            for (var j = i + 1; j < names.length; ++j)
                verify(apart(names[i], names[j]), "mark names " + i + " and " + j + " overlap")
    }

    // ---- Overview trace ----

    function recorder() {
        var ops = []
        return {
            ops: ops, lineWidth: 0, strokeStyle: "",
            beginPath: function () { ops.push(["begin"]) },
            moveTo: function (x, y) { ops.push(["m", Math.round(x * 1000) / 1000, Math.round(y * 1000) / 1000]) },
            lineTo: function (x, y) { ops.push(["l", Math.round(x * 1000) / 1000, Math.round(y * 1000) / 1000]) },
            stroke: function () { ops.push(["stroke"]) }
        }
    }

    function test_overviewTrace_data() {
        return [
            { tag: "gap opens the trace", freqs: [470.0e6, 470.1e6, 470.3e6], levels: [-120, -70, -20],
              shape: ["begin", "m", "l", "l", "m", "l", "stroke"] },
            { tag: "gap rounded to the step", freqs: [470.0e6, 470.1000000001e6, 470.2e6], levels: [-100, -100, -100],
              shape: ["begin", "m", "l", "l", "l", "stroke"] },
            { tag: "one point", freqs: [500e6], levels: [-60], shape: ["begin", "m", "l", "stroke"] }
        ]
    }

    function test_overviewTrace(data) {
        makeHost({ getUserScanStep: 0.1 })
        var strip = find(tab, "overAllMap")
        tab.arrFrequency = data.freqs
        tab.arrANT = data.levels
        var ctx = recorder()
        tab.drawcanvasFrequency(ctx, strip.width, 70)
        compare(ctx.ops.map(function (o) { return o[0] }), data.shape)
        compare(ctx.lineWidth, 1)
        verify(Qt.colorEqual(ctx.strokeStyle, "white"), "the trace is stroked white, not " + ctx.strokeStyle)
        compare(tab.usStepInstant, 0.1)
        var ratio = strip.width / 1850
        var first = ctx.ops[1]
        fuzzy(first[1], (data.freqs[0] / 1e6 - 150) * ratio, 0.001, "x of the first point")
        fuzzy(first[2], 70 - 70 * (data.levels[0] + 120) / 100, 0.001, "y of the first point")
    }

    function test_overviewLevels() {
        makeHost({ getUserScanStep: 0.1 })
        tab.arrFrequency = [470e6, 470.1e6]
        tab.arrANT = [-120, -20]
        var ctx = recorder()
        tab.drawcanvasFrequency(ctx, 100, 70)
        compare(ctx.ops[2][2], 70, "-120 dBm on the bottom edge")
        compare(ctx.ops[3][2], 0, "-20 dBm on the top edge")
    }

    function test_overviewEmpty() {
        makeHost()
        var canvas = find(tab, "canvasFrequency")
        compare(canvas.visible, false)
        tab.refreshProject()
        wait(50)
        compare(appController._callsTo("getUserScanStep").length, 1, "only the chart read the step: no trace drawn")
        appController.returns = { getListFrequencyUserScan: [470e6, 470.1e6], getListANTUserScan: [-80, -70] }
        appController.userScanMapChanged()
        compare(canvas.visible, true)
        tryVerify(function () { return appController._callsTo("getUserScanStep").length === 2 }, 2000,
                  "the trace is drawn after a scan change")
        compare(CoordinationRecords.seriesPoints(chart.lineSeriesChart), [470, -80, 470.1, -70])
    }
}
