import QtQuick 2.15
import QtTest 1.15
import Spectrall.Journey 1.0

// A walk test of some fifteen seconds, stopped by hand and printed: the
// printed chart's time axis holds every second of the run, its trace ends
// inside the frame, and the level and squelch boxes at the chart's right
// end stand clear of the trace.
LinkingJourney {
    name: "WalkPrint"

    function item(name) {
        return find(name, null, true)
    }

    function rect(it) {
        var p = it.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, r: p.x + it.width, b: p.y + it.height }
    }

    function test_a_fifteen_seconds_printed() {
        startProgram()
        addLinkedUnit("KLV-QD6630", { channels: 1, bodyWalkTest: true, walkTestInterval: 1000 })
        chooseMenu("Tools", "Timed Walk Test")
        waitForName("startWalkTest")
        waitForStill(item("startWalkTest"), "the walk-test window")
        clickText("Sel RX")
        var shownNamed = function (name) {
            return findAll(name).filter(function (b) { return isShown(b) })
        }
        waitFor(function () { return shownNamed("imgItemDropdownStatus").length === 1 }, "the receiver offered")
        var dropDown = shownNamed("imgItemDropdownStatus")[0]
        waitForStill(dropDown, "the receiver's row")
        if (shownNamed("maCheckedChannel").length === 0)
            click(dropDown)
        waitFor(function () { return shownNamed("maCheckedChannel").length === 1 }, "its channel listed")
        click(shownNamed("maCheckedChannel")[0])
        clickName("selectSelectRx")
        waitFor(function () { return item("startWalkTest").enabled }, "Start enabled")

        // Fifteen seconds of the countdown from 30 s.
        click(item("startWalkTest"))
        waitFor(function () { return item("txtStart").text === "Stop" }, "the run starts")
        waitFor(function () { return Number(item("txtInputTimeSecond").text) <= 15 }, "fifteen seconds measured",
                40000)
        click(item("startWalkTest"))
        waitFor(function () { return item("txtStart").text === "Start" }, "the run stops")
        var stored = appController.getListAntennaAOfWalkTest(0)
        verify(stored.length >= 12 && stored.length <= 18, "the run has its samples: " + stored.length)

        var pdf = program.tempPath("walk15.pdf")
        click(item("printWalkTest"))
        typeIntoFileDialog(pdf)
        var pages = []
        waitFor(function () {
            pages = program.fileExists(pdf) ? JourneyPdf.render(pdf, 60) : []
            return pages.length > 0
        }, "PDF written", 60000)
        compare(pages.length, 1)

        var printed = find("frequencyDisplayMainShader")
        var series = printed.lineSeriesChart
        compare(series.count, stored.length, "the print draws every sample")
        var faults = []
        var chart = printed.chartFrequency
        var frame = rect(find("flkHorizontalLines", printed))
        var sceneX = function (second, level) {
            var at = chart.mapToPosition(Qt.point(second, level), series)
            return chart.mapToItem(null, at.x, at.y).x
        }
        // Every second of the run inside the frame: the samples and their
        // stamps (1 to n s), the trace's end clear of the frame's edge.
        var end = series.at(series.count - 1)
        var endX = sceneX(end.x, end.y)
        var lastSecondX = sceneX(stored.length, end.y)
        if (sceneX(0, end.y) < frame.x - 0.5 || lastSecondX > frame.r + 0.5)
            faults.push("seconds 0 to " + stored.length + " lie at " + sceneX(0, end.y) + " to " + lastSecondX
                        + ", the frame from " + frame.x + " to " + frame.r)
        if (endX >= frame.r - 1)
            faults.push("the trace ends at " + endX + ", at the frame's edge " + frame.r)
        // The level and squelch boxes right of the trace's end.
        ;["inputYMarker", "inputReceiverSquelch"].forEach(function (name) {
            var box = rect(find(name, printed))
            if (box.x <= endX)
                faults.push(name + " (from " + box.x + ") covers the trace's end at " + endX)
        })
        compare(faults, [])
    }
}
