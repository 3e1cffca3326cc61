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
}
