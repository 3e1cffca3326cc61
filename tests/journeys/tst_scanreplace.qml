import QtQuick 2.15
import QtTest 1.15

// Two receivers scan: a scan that ends by itself releases every receiver;
// a new scan replaces the earlier results, as its question promises; and a
// scan stopped midway leaves its own partial results in the list and the
// chart.
LinkingJourney {
    name: "ScanReplace"

    property var units: []
    // The end of the highest row of the complete scan (Hz).
    property real fullEnd: 0

    function item(name) {
        return find(name, null, true)
    }

    function caption() {
        return item("txtStart").text
    }

    // The result list's rows: [start, end] in Hz.
    function shownRows() {
        var model = item("userChannelContentLV").model
        var rows = []
        for (var i = 0; i < model.length; ++i)
            rows.push([model[i].freqStart, model[i].type === 1 ? model[i].freqEnd : model[i].freqStart])
        return rows
    }

    function highestEnd(rows) {
        return rows.reduce(function (top, r) { return Math.max(top, Math.round(r[1])) }, 0)
    }

    function reachesFullEnd(rows) {
        return highestEnd(rows) >= fullEnd
    }

    // The highest frequency the chart's trace holds (Hz).
    function chartTop() {
        var series = find("frequencyDisplayMain", find("idFCUserScan"), true).lineSeriesChart
        var top = 0
        for (var i = 0; i < series.count; ++i)
            top = Math.max(top, Math.round(series.at(i).x * 1000000))
        return top
    }

    function test_a_complete_scan_releases_every_receiver() {
        startProgram()
        // One channel each on the same band; a point each 250 ms, so that a
        // sweep lasts long enough to be stopped midway.
        for (var i = 0; i < 2; ++i)
            units.push(addLinkedUnit("KLV-QD6630", { channels: 1, spectrumInterval: 250 }))
        clickText("Frequency Coordination")
        clickName("userScan")
        waitForName("startUserScan")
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
        waitForText("Complete", null, 60000)
        answerMessage("OK")
        compare(caption(), "Start")
        fullEnd = highestEnd(shownRows())
        // The band's upper part, where a sweep stopped early does not come.
        verify(fullEnd > 809000000, "the complete scan lists rows up to the band's end: "
               + JSON.stringify(shownRows()))
        // Each receiver's panel is released, as a Stop releases it.
        units.forEach(function (u) {
            waitFor(function () { return emulator.sent(u, "ruloc").indexOf("1,0") >= 0 },
                    "panel released on " + u + ": " + emulator.sent(u, "ruloc"), 5000)
        })
    }

    function test_b_new_scan_replaces_and_stop_keeps_the_partial_run() {
        units.forEach(function (u) { emulator.clearReceived(u) })
        click(item("startUserScan"))
        answerMessage("OK", "Start scanning")
        waitFor(function () { return caption() === "Stop" }, "the scan runs again")
        // The earlier scan's rows are gone at once; the new ones come from the
        // start of the band.
        // Each fault is told, the later ones too.
        var faults = []
        if (reachesFullEnd(shownRows()))
            faults.push("a row of the earlier scan: " + JSON.stringify(shownRows()))
        waitFor(function () { return shownRows().length > 0 }, "rows of the new scan", 20000)
        click(item("startUserScan"))
        waitForText("Completed")
        units.forEach(function (u) {
            waitFor(function () { return emulator.sent(u, "ruloc").indexOf("1,0") >= 0 }, "panel released on " + u,
                    5000)
        })
        answerMessage("OK", "Completed")
        compare(caption(), "Start")
        // The stopped run: rows and trace end where the sweep was stopped.
        var rows = shownRows()
        if (rows.length === 0 || reachesFullEnd(rows))
            faults.push("after Stop the list is not the partial run: " + JSON.stringify(rows))
        var top = chartTop()
        if (top <= 0 || top >= fullEnd)
            faults.push("after Stop the chart runs to " + top)
        var points = appController.getListFrequencyUserScan()
        if (points.length === 0 || !points.every(function (f) { return f < fullEnd }))
            faults.push("after Stop the scan points are not the stopped run's")
        compare(faults, [])
    }
}
