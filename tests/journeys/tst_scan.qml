import QtQuick 2.15
import QtTest 1.15

// The RF scan against two emulated receivers: it ends by itself with
// "Complete", its result rows come back the same from an exported file, and
// Stop ends a scan at once.
LinkingJourney {
    name: "Scan"

    property var units: []

    SignalSpy {
        id: busySpy
        signalName: "visibleChanged"
    }

    SignalSpy {
        id: lockClicks
        signalName: "clicked"
    }

    SignalSpy {
        id: framesDrawn
        signalName: "frameSwapped"
    }

    // An RF-scan file of count points a kHz apart from 150 MHz, its levels
    // below the threshold (no rows), compact as a large export would be.
    function writeScanOfPoints(name, count) {
        var frequencies = new Array(count)
        var levels = new Array(count)
        for (var i = 0; i < count; ++i) {
            frequencies[i] = 150000 + i % 1850001
            levels[i] = -100 + i % 10
        }
        var path = program.tempPath(name)
        program.writeFile(path, JSON.stringify({ user_scan: {
            threshold: -85, ex_band_list: [],
            data_sets: { freq_range: { start: 150000, end: 2000000 }, step: 1, freq_list: frequencies,
                         plot_data: { plot_ampl_list: levels, time: "2026-01-01 10:00:00" } } } }))
        return path
    }

    // An item of the RF Scan window on screen.
    function item(name) {
        return find(name, null, true)
    }

    // What the result list shows: each row's name and range (MHz).
    function shownRows() {
        var list = item("userChannelContentLV")
        var rows = []
        var model = list.model
        for (var i = 0; i < model.length; ++i) {
            var r = model[i]
            rows.push(r.bandName + " " + (r.freqStart / 1000000).toFixed(3)
                      + (r.type === 1 ? "-" + (r.freqEnd / 1000000).toFixed(3) : ""))
        }
        return rows
    }

    function caption() {
        return item("txtStart").text
    }

    function test_a_scan_ends_with_complete() {
        startProgram()
        // One receiver channel each, on a narrow band (806.125 to 809.750 MHz,
        // whose end lies between two steps of the scan); a point each 150 ms,
        // so that a scan lasts long enough to be stopped.
        for (var i = 0; i < 2; ++i)
            units.push(addLinkedUnit("KLV-QD6630", { channels: 1, spectrumInterval: 150 }))
        clickText("Frequency Coordination")
        clickName("userScan")
        waitForName("startUserScan")
        // A new window of its own: it takes clicks once it is on the screen.
        waitForStill(item("startUserScan"), "the RF scan window")
        clickText("Sel Rx")
        var boxes = []
        waitFor(function () {
            boxes = findAll("maCheckedDevice").filter(function (b) { return isShown(b) })
            return boxes.length === 2
        }, "both receivers offered")
        waitForStill(boxes[0], "the receivers' boxes")
        boxes.forEach(function (b) { click(b) })
        clickName("selectSelectRx")
        waitFor(function () { return item("startUserScan").enabled }, "Start enabled")
        click(item("startUserScan"))
        waitFor(function () { return caption() === "Stop" }, "the scan runs")
        // Both receivers sweep to the end of their band and the scan ends.
        waitForText("Complete", null, 30000)
        answerMessage("OK")
        compare(caption(), "Start")
        units.forEach(function (u) {
            compare(emulator.count(u, "rspan"), 1, "one sweep started on " + u)
            verify(emulator.sent(u, "ruloc").indexOf("1,1") >= 0, "panel locked for the scan on " + u)
        })
        verify(shownRows().length > 0, "rows above the threshold")

        // The chart's band bars follow a zoom step after the scan: they
        // still read the receivers' bands the window was given at its start.
        var bars = function () {
            return findAll("recDisplayReceiverBandOfDeviceDisplay").filter(function (b) { return isShown(b) })
        }
        compare(bars().length, 2, "a band bar for each receiver on the chart")
        var before = bars()[0].width
        click(item("recZoomOutRight"))
        waitFor(function () { return bars().length === 2 && bars()[0].width > before * 1.05 },
                "the band bars widen with the zoom step")
    }

    function test_b_export_then_import_gives_the_same_rows() {
        var before = shownRows()
        var path = program.tempPath("scan.json")
        click(item("exportUserScan"))
        typeIntoFileDialog(path)
        answerMessage("OK", "Export success!")
        verify(program.fileExists(path), "the file is written")

        // The import runs behind the window's busy box: it is shown, then gone.
        busySpy.clear()
        busySpy.target = find("scanImportBusy")
        verify(busySpy.target, "the busy box of the RF Scan window")
        click(item("importUserScan"))
        typeIntoFileDialog(path)
        waitFor(function () { return busySpy.count >= 2 && !busySpy.target.visible }, "busy box shown, then gone")
        waitFor(function () { return shownRows().length === before.length },
                "the imported rows are listed: " + shownRows().length + " of " + before.length)
        compare(shownRows(), before)
    }

    function test_c_stop_ends_the_scan_at_once() {
        units.forEach(function (u) { emulator.clearReceived(u) })
        click(item("startUserScan"))
        answerMessage("OK", "Start scanning")
        waitFor(function () { return caption() === "Stop" }, "the scan runs again")
        click(item("startUserScan"))
        waitForText("Completed")
        // Each receiver is told to stop sweeping and its panel is released.
        units.forEach(function (u) {
            waitFor(function () { return emulator.sent(u, "ruloc").indexOf("1,0") >= 0 }, "panel released on " + u, 3000)
            var spans = emulator.sent(u, "rspan")
            verify(spans.length === 2 && /,0$/.test(spans[1]), "sweep stopped on " + u + ": " + spans)
        })
        answerMessage("OK", "Completed")
        compare(caption(), "Start")
        verify(findText("Complete") === null, "no end-of-scan message after a stop")
    }

    // A file of many points is read while the window answers: the busy box
    // shows with its indicator turning, a click is taken (by the box, which
    // keeps the window's controls from it) before the file is in, and then
    // the trace is there. A file of more points than the chart can place is
    // refused with its size.
    function test_d_a_large_file_loads_while_the_window_answers() {
        var count = 1800000
        var path = writeScanOfPoints("large-scan.json", count)
        var busy = find("scanImportBusy")
        var lock = find("waitingReportLock", busy)
        click(item("importUserScan"))
        typeIntoFileDialog(path)
        waitFor(function () { return busy.visible && !find("tmStartWork", busy).running },
                "the file read behind the busy box")
        verify(find("busyWaitingReportPDF", busy).running, "the busy indicator turns")
        lockClicks.clear()
        lockClicks.target = lock
        framesDrawn.clear()
        framesDrawn.target = find("userScanWindow")
        click(lock)
        waitFor(function () { return lockClicks.count === 1 && framesDrawn.count >= 2 },
                "the click taken and the window drawn again")
        verify(busy.visible, "the click was taken while the file was still read")
        verify(!program.fileDialogShown(), "the window's controls under the box took no click")
        waitFor(function () { return !busy.visible }, "the file is in", 120000)
        compare(appController.getListFrequencyUserScan().length, count, "the scan holds the file's points")
        shownTraceFits()

        var huge = writeScanOfPoints("huge-scan.json", 2000000)
        click(item("importUserScan"))
        typeIntoFileDialog(huge)
        answerMessage("OK", "The file holds 2000000 scan points, more than the chart and the frequency plan can use "
                      + "(1850001: one a kHz from 150 to 2000 MHz). It was not imported.")
        waitFor(function () { return !busy.visible }, "the refusal has ended the import")
        compare(appController.getListFrequencyUserScan().length, count, "the scan as it was")
    }

    // The chart and the overview draw the scan with what their width can
    // show: a few points a pixel column, not one a point.
    function shownTraceFits() {
        var win = find("idFCUserScan")
        var display = find("frequencyDisplayMain", win)
        var series = display.lineSeriesChart
        var plotWidth = display.chartFrequency.plotArea.width
        verify(series.count > 0, "the chart draws the trace")
        verify(series.count <= 8 * Math.ceil(plotWidth) + 16,
               "the chart holds " + series.count + " points for " + plotWidth + " pixels")
        verify(win.arrFrequency.length > 0, "the overview draws the trace")
        verify(win.arrFrequency.length <= 5 * Math.ceil(Math.max(find("overAllMap", win).width, 1000)) + 16,
               "the overview holds " + win.arrFrequency.length + " points")
    }

    // A spectrum analyser's text file of two million lines is read behind
    // the busy box as the scan file is: the indicator turns, a click is
    // taken before the file is in, then the chart shows it.
    function test_e_a_large_spectrum_file_loads_while_the_window_answers() {
        var count = 2000000
        var lines = new Array(count)
        for (var i = 0; i < count; ++i)
            lines[i] = (150 + (i % 1850001) / 1000).toFixed(3) + " " + (-100 + i % 10)
        var path = program.tempPath("large-spectrum.txt")
        program.writeFile(path, lines.join("\n") + "\n")
        lines = []
        var busy = find("scanImportBusy")
        var lock = find("waitingReportLock", busy)
        click(item("rfExplorertUserScan"))
        typeIntoFileDialog(path)
        waitFor(function () { return busy.visible && !find("tmStartWork", busy).running },
                "the file read behind the busy box")
        verify(find("busyWaitingReportPDF", busy).running, "the busy indicator turns")
        lockClicks.clear()
        lockClicks.target = lock
        framesDrawn.clear()
        framesDrawn.target = find("userScanWindow")
        click(lock)
        waitFor(function () { return lockClicks.count === 1 && framesDrawn.count >= 2 },
                "the click taken and the window drawn again")
        verify(busy.visible, "the click was taken while the file was still read")
        verify(!program.fileDialogShown(), "the window's controls under the box took no click")
        waitFor(function () { return !busy.visible }, "the file is in", 120000)
        // Equal frequencies are points of their own: every line is one.
        compare(appController.getListFrequencyUserScan().length, count, "the scan holds the file's points")
        shownTraceFits()
    }
}
