import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Test 1.0

// The Walk Test window's Print: the report chart's window, the file name
// rules, the wait box, the grab of the snapshot copy handed to the PDF job,
// and every way a print ends.
SpectrallTestCase {
    id: testCase
    name: "WalkTestPrint"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; WalkTestScene {} }

    property var scene: null
    property var win: null

    function recording(n) {
        var a = [], b = [], d = []
        for (var i = 0; i < n; ++i) {
            a.push(-60 - i % 7)
            b.push(-75 - i % 5)
            d.push(Math.max(a[i], b[i]))
        }
        return { a: a, b: b, d: d }
    }

    function init() {
        appController._reset()
        // The controller's answers on the walk test opened from a new project's Device List tab.
        appController._situation = "a new project, Device List tab"
        appController._resetWalkTest()
        appController._resetScanWalk()
        appController.walk.results = [ScanWalkRecords.walkTestResult({ id: 1, modelName: "M", band: "B", timeScan: 30 })]
        appController.walk.samples = { "-1": { a: [], b: [], d: [] } }
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.walkTestWindow.visible = true
        waitForRendering(win)
        appController._clearCalls()
    }

    function cleanup() {
        // A grab started by a test answers before the window goes.
        if (win.printRunning && appController._callsTo("printPdf").length === 0)
            tryVerify(function () { return appController._callsTo("printPdf").length > 0 || !win.printRunning })
        if (win.fileMessage)
            win.fileMessage.accepted()
        find(win, "dlwtPrint").close()
        scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function printChart() { return find(win, "frequencyDisplayMainShader") }
    function waitBoxes() {
        var n = 0
        for (var i = 0; i < win.children.length; ++i) {
            if (win.children[i].objectName === "recWaitingReportPDF")
                ++n
        }
        return n
    }
    function accept(file, folder) {
        var d = find(win, "dlwtPrint")
        d.file = file
        d.folder = folder
        d.accepted()
    }
    function showRecording(n) {
        appController.walk.samples = { "-1": recording(n) }
        win.reloadCharts(-1)
        waitForRendering(win)
    }
    function startPrint() {
        accept("file:///tmp/w/r.pdf", "file:///tmp/w")
        tryVerify(function () { return appController._callsTo("printPdf").length === 1 })
    }

    // ---- The report chart's window ----

    function test_printButtonWindow_data() {
        return [
            { tag: "no samples", n: 0, range: 600, end: 600 },
            { tag: "one sample", n: 1, range: 600, end: 600 },
            { tag: "61 samples", n: 61, range: 70, end: 70 }
        ]
    }
    function test_printButtonWindow(data) {
        showRecording(data.n)
        mouseClick(find(win, "printWalkTest"))
        compare(win.currentChartXRangeShader, data.range)
        compare(win.currentChartMaxXShader, data.end)
        tryVerify(function () { return find(win, "dlwtPrint").visible })
        compare(win.flagPrint, false)
        compare(waitBoxes(), 0)
    }

    // The report chart shows the whole recording from its first second,
    // wherever the live thumb stands (a window following the thumb printed a
    // short run without its trace); the live chart keeps its own window
    // start (min).
    function test_reportWindow_data() {
        return [
            { tag: "61 samples, thumb right", n: 61, right: true, min: 540, range: 70, axisMin: 0 },
            { tag: "61 samples, thumb left", n: 61, right: false, min: 0, range: 70, axisMin: 0 },
            { tag: "601 samples, thumb right", n: 601, right: true, min: 540, range: 700, axisMin: 0, axisMax: 600 },
            { tag: "701 samples", n: 701, right: true, min: 540, range: 800, axisMin: 0 }
        ]
    }
    function test_reportWindow(data) {
        if (data.right)
            find(win, "recHandlerLeft").x = find(win, "recHorizontalScroll").width - find(win, "recHanlder").width
        showRecording(data.n)
        compare(win.currentChartXRangeShader, data.range)
        compare(win.currentChartMinX, data.min)
        compare(win.currentChartMaxXShader, data.range)
        var chart = printChart()
        compare(chart.chartValueAxisX.min, data.axisMin)
        if (data.axisMax !== undefined)
            compare(chart.chartValueAxisX.max, data.axisMax)
        compare(chart.lineSeriesChart.count, data.n)
        compare(chart.lineSeriesChartANTB.count, data.n)
        fuzzyCompare(win.currentChartXRatioShader, chart.displayRange / data.range, 1e-9)
    }

    // The report chart's time axis ends on a labelled second at the end of
    // its window: no label stands half past the page's edge ("100" cut to
    // "1(" after a recording of 95 s). The window holds every second of the
    // run (its samples' stamps 1 to n s) and leaves the level and squelch
    // boxes at its right end clear of the trace.
    function test_reportAxisEndsOnALabel_data() {
        return [
            { tag: "95 s", n: 96, range: 120 },
            { tag: "31 s, whose rounding asks for a longer step", n: 32, range: 40 },
            { tag: "60 s", n: 61, range: 70 },
            { tag: "2 s", n: 3, range: 3 },
            { tag: "600 s", n: 601, range: 700 },
            { tag: "745 s", n: 746, range: 1000 }
        ]
    }
    function test_reportAxisEndsOnALabel(data) {
        showRecording(data.n)
        compare(win.currentChartXRangeShader, data.range)
        compare(win.currentChartMaxXShader, data.range)
        var axis = printChart().chartValueAxisX
        var step = (axis.max - axis.min) / (axis.tickCount - 1)
        var ticks = (win.currentChartMaxXShader - axis.min) / step
        fuzzyCompare(ticks, Math.round(ticks), 1e-9, "window end " + win.currentChartMaxXShader + " on the axis " + axis.min + "-" + axis.max)
        var chart = printChart()
        verify(data.range >= data.n, "the window holds the run's last second")
        var traceEnd = (data.n - 1) * win.currentChartXRatioShader
        verify(traceEnd < chart.displayRange - chart.levelBoxWidth,
               "the trace ends at " + traceEnd + ", left of the boxes at " + (chart.displayRange - chart.levelBoxWidth))
        compare(printChart().lineSeriesChart.count, data.n)
    }

    function test_reportChartFollowsSwitches() {
        showRecording(20)
        var chart = printChart()
        compare([chart.lineSeriesChart.count, chart.lineSeriesChartANTB.count, chart.lineSeriesChartDiversity.count], [20, 20, 0])
        mouseClick(find(win, "recCheckDiverity"))
        compare(chart.lineSeriesChartDiversity.count, 20)
        mouseClick(find(win, "recANTA"))
        compare(chart.lineSeriesChart.count, 0)
    }

    function test_reportChartHasNoMarkerDrag() {
        verify(find(find(win, "frequencyDisplayMain"), "mouselineXMarker") !== null)
        verify(find(find(win, "frequencyDisplayMain"), "mouselineYMarker") !== null)
        compare(find(printChart(), "mouselineXMarker"), null)
        compare(find(printChart(), "mouselineYMarker"), null)
    }

    function test_reportChartSquelch() {
        var live = find(win, "frequencyDisplayMain"), chart = printChart()
        compare([live.flagDrapSquelch, chart.flagDrapSquelch], [true, false])
        compare(find(chart, "inputReceiverSquelch").enabled, true)
        appController.walkTestSeriesChangToWren()
        compare(chart.flagDrapSquelch, true)
        appController.walkTestSeriesChangToLark()
        compare([live.flagDrapSquelch, chart.flagDrapSquelch], [false, false])
        compare(scene.settingQML.walkTestReceiverSquelch, -92)
        compare(find(live, "inputReceiverSquelch").enabled, false)
        compare(find(chart, "inputReceiverSquelch").enabled, true)
        scene.settingQML.walkTestReceiverSquelch = -85
    }

    // ---- File names ----

    function test_printName_data() {
        return [
            { tag: "r.pdf", file: "file:///tmp/w/r.pdf", path: "/tmp/w/r.pdf" },
            { tag: "upper case", file: "file:///tmp/w/R.PDF", path: "/tmp/w/R.PDF" },
            { tag: "no suffix", file: "file:///tmp/w/r", path: "/tmp/w/r.pdf" },
            { tag: "dotted folder, no suffix", file: "file:///tmp/w.d/r", path: "/tmp/w.d/r.pdf" }
        ]
    }
    function test_printName(data) {
        showRecording(30)
        accept(data.file, "file:///tmp/w")
        compare(waitBoxes(), 1)
        verify(win.printWaitBox.visible)
        compare(win.flagPrint, true)
        compare(find(win, "shaderRootWalkTest").live, true)
        compare(appController._callsTo("savePathOfFiles"), [["file:///tmp/w"]])
        // The list shows its print look while the report is taken.
        compare(find(win, "checkBoxHeader").visible, false)
        tryVerify(function () { return appController._callsTo("printPdf").length === 1 })
        var call = appController._callsTo("printPdf")[0]
        compare([call.length, call[1], call[2]], [3, data.path, true])
        var size = WalkTestPrintProbe.imageSize(call[0])
        compare([size.width, size.height], [890, 760])
        verify(!WalkTestPrintProbe.workingFileExists("imgTemp.png"))
        compare(win.flagPrint, true)
        verify(win.printWaitBox.visible)
        appController.printPDFReportFinished(true)
        compare([win.flagPrint, find(win, "shaderRootWalkTest").live, win.printRunning], [false, false, false])
        compare(find(win, "checkBoxHeader").visible, true)
        compare(win.fileMessage, null)
        tryVerify(function () { return waitBoxes() === 0 })
    }

    function test_wrongFormat_data() {
        return [
            { tag: "txt", file: "file:///tmp/w/r.txt" },
            { tag: "pdf then txt", file: "file:///tmp/w/r.pdf.txt" },
            { tag: "pdf folder", file: "file:///tmp/w.pdf/r.txt" }
        ]
    }
    function test_wrongFormat(data) {
        accept(data.file, "file:///tmp/w")
        compare(win.flagPrint, false)
        compare(find(win, "shaderRootWalkTest").live, false)
        tryVerify(function () { return waitBoxes() === 0 })
        compare([win.fileMessage.title, win.fileMessage.message, win.fileMessage.dialogWidth, win.fileMessage.btnCancelVisible],
                ["Error", "Invalid format. Please choose a correct format", 450, false])
        compare(appController._callsTo("savePathOfFiles"), [["file:///tmp/w"]])
        win.fileMessage.accepted()
        compare(win.fileMessage, null)
        tryVerify(function () { return find(win, "dlwtPrint").visible })
        compare(appController._callsTo("printPdf"), [])
        compare(scene.isShowModalWindow, 0)
    }

    // ---- Ends of a print ----

    function test_finished_data() {
        return [
            { tag: "written", ok: true, message: null },
            { tag: "failed", ok: false, message: "Can't open file!" }
        ]
    }
    function test_finished(data) {
        startPrint()
        appController.printPDFReportFinished(data.ok)
        compare([win.flagPrint, find(win, "shaderRootWalkTest").live], [false, false])
        tryVerify(function () { return waitBoxes() === 0 })
        if (data.message === null) {
            compare(win.fileMessage, null)
            return
        }
        compare([win.fileMessage.title, win.fileMessage.message, win.fileMessage.btnCancelVisible],
                ["File Error", data.message, false])
        // Another job's end after this one changes nothing more.
        var box = win.fileMessage
        appController.printPDFReportFinished(false)
        compare(win.fileMessage, box)
    }

    function test_otherJobEnds() {
        appController.printPDFReportFinished(false)
        compare(win.fileMessage, null)
        compare(win.flagPrint, false)
    }

    function test_grabRefused() {
        win.grabReport = function (callback) { return false }
        accept("file:///tmp/w/r.pdf", "file:///tmp/w")
        tryCompare(win, "printRunning", false)
        compare([win.printRunning, win.flagPrint, find(win, "shaderRootWalkTest").live], [false, false, false])
        tryVerify(function () { return waitBoxes() === 0 })
        compare([win.fileMessage.title, win.fileMessage.message], ["File Error", "Can't open file!"])
        compare(appController._callsTo("printPdf"), [])
    }

    function test_grabNeverAnswers() {
        accept("file:///tmp/w/r.pdf", "file:///tmp/w")
        verify(find(win, "tmPrintGuard").running)
        find(win, "tmPrintGuard").triggered()
        compare([win.printRunning, win.flagPrint, find(win, "shaderRootWalkTest").live], [false, false, false])
        compare([win.fileMessage.title, win.fileMessage.message], ["File Error", "Can't open file!"])
        // A late grab starts no job.
        waitForRendering(win)
        wait(100)
        compare(appController._callsTo("printPdf"), [])
    }

    // ---- Wait box and snapshot ----

    function test_waitBox() {
        startPrint()
        var box = find(win, "waitingReportPDF")
        compare([box.width, box.height], [200, 120])
        var centre = box.mapToItem(win, box.width / 2, box.height / 2)
        compare([centre.x, centre.y], [win.width / 2, win.height / 2])
        // Clicks on the window beneath reach nothing.
        mouseClick(find(win, "importWalkTest"))
        mouseClick(find(win, "printWalkTest"))
        wait(50)
        compare(find(win, "dlwtImport").visible, false)
        compare(find(win, "dlwtPrint").visible, false)
        appController.printPDFReportFinished(false)
        compare(win.printWaitBox, null)
        tryVerify(function () { return waitBoxes() === 0 })
    }

    function test_snapshot() {
        var copy = find(win, "shaderRootWalkTest")
        compare([copy.width, copy.height], [890, 760])
        // It lies beside the window's content, out of sight and reach.
        verify(copy.mapToItem(win, 0, 0).x >= win.width)
        showRecording(90)
        startPrint()
        var image = appController._callsTo("printPdf")[0][0]
        // Drawn title bar, window background, and the horizontal scroll bar
        // with its thumb over the whole bar (the live thumb stands at the left).
        compare(WalkTestPrintProbe.pixel(image, 200, 5), "#202a32")
        compare(WalkTestPrintProbe.pixel(image, 5, 200), "#3d474c")
        var map = find(win, "mapArea")
        var barY = 30 + 14 + 6
        compare(WalkTestPrintProbe.countInRow(image, barY, map.x + 4, map.x + map.width - 4, "#68757d"), map.width - 8)
        // The copies of the overall map and the report chart, on their dark ground.
        verify(WalkTestPrintProbe.countInRow(image, 30 + 32 + 60, map.x, map.x + map.width, "#171a1c") > map.width / 2)
        var chartY = 30 + find(win, "zoomMapShader").y + find(win, "zoomMapShader").height / 2
        verify(WalkTestPrintProbe.countInRow(image, chartY, map.x, map.x + map.width, "#171a1c") > map.width / 2)
        // The list copy in its print look: no tick box left of the first column.
        var headerY = 30 + find(win, "mapArea").height + find(win, "checkBoxHeader").height / 2
        compare(WalkTestPrintProbe.countInRow(image, headerY, map.x, map.x + 50, "#ffffff"), 0)
        appController.printPDFReportFinished(true)
    }
}
