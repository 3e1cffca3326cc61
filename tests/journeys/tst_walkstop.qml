import QtQuick 2.15
import QtTest 1.15
import Spectrall.Journey 1.0

// A walk test stopped by hand, with a second receiver linked beside the one
// tested: the stored run stays drawn after Stop (also once its row is
// ticked), and the print page draws it on the run's own time axis, also with
// the window's chart scrolled away from its start.
LinkingJourney {
    name: "WalkStop"

    property string other: ""
    property string tested: ""
    property var stored: []

    function item(name) {
        return find(name, null, true)
    }

    function caption() {
        return item("txtStart").text
    }

    function shownIn(name, root) {
        return findAll(name, root).filter(function (b) { return isShown(b) })
    }

    // The levels a chart's antenna A series holds.
    function seriesLevels(chart) {
        var series = chart.lineSeriesChart
        var levels = []
        for (var i = 0; i < series.count; ++i)
            levels.push(series.at(i).y)
        return levels
    }

    function liveChart() {
        return find("frequencyDisplayMain", find("idDLWalkTest"), true)
    }

    function test_a_stopped_run_stays_drawn() {
        startProgram()
        other = addLinkedUnit("KLV-QD6630", { channels: 1, bodyWalkTest: true, walkTestInterval: 250 })
        tested = addLinkedUnit("KLV-QD6630", { channels: 1, bodyWalkTest: true, walkTestInterval: 250 })
        chooseMenu("Tools", "Timed Walk Test")
        waitForName("startWalkTest")
        waitForStill(item("startWalkTest"), "the walk-test window")
        clickText("Sel RX")
        // The tested unit's row, opened to its channel.
        // The chooser's rows (the Device List's rows have the same name).
        var chooserRows = function () {
            return shownIn("device").filter(function (r) { return program.windowOf(r) !== program.windowOf(mainWindow) })
        }
        waitFor(function () { return chooserRows().length === 2 }, "both receivers offered")
        var row = chooserRows().filter(function (r) { return findText(tested, r) !== null })[0]
        verify(row, "the tested unit's row")
        waitForStill(row, "the receiver list")
        if (shownIn("maCheckedChannel", row).length === 0)
            click(shownIn("imgItemDropdownStatus", row)[0])
        waitFor(function () { return shownIn("maCheckedChannel", row).length === 1 }, "its channel listed")
        click(shownIn("maCheckedChannel", row)[0])
        clickName("selectSelectRx")
        waitFor(function () { return item("startWalkTest").enabled }, "Start enabled")

        click(item("startWalkTest"))
        waitFor(function () { return caption() === "Stop" }, "the run starts")
        waitFor(function () { return emulator.sent(tested, "ruloc").indexOf("1,1") >= 0 }, "the tested unit locked")
        // A few seconds of the countdown from 30 s.
        waitFor(function () { return Number(item("txtInputTimeSecond").text) <= 27 }, "a few seconds measured", 30000)
        click(item("startWalkTest"))
        waitFor(function () { return caption() === "Start" }, "the run stops")
        compare(emulator.count(other, "ruloc"), 0, "the other unit is left alone")

        stored = appController.getListAntennaAOfWalkTest(0)
        verify(stored.length >= 3, "the stored run has its samples: " + stored.length)
        waitForRendering(liveChart())
        compare(seriesLevels(liveChart()), stored, "the chart shows the stored run after Stop")

        // Ticking the result row keeps it drawn.
        var rows = shownIn("recChannelItem")
        compare(rows.length, 1)
        click(shownIn("tickBox", rows[0])[0])
        waitFor(function () { return rows[0].record.select === true }, "the row is ticked")
        compare(seriesLevels(liveChart()), stored, "the chart still shows the run")
    }

    function test_b_print_page_draws_the_run() {
        // The window's chart scrolled to the end of its 600 s: the page still
        // shows the run from its first second.
        var bar = find("recHorizontalScroll", find("idDLWalkTest"), true)
        var thumb = find("mouseAreaHorizontalHandler", bar, true)
        mouseDrag(thumb, thumb.width / 2, thumb.height / 2, bar.width, 0)
        waitFor(function () { return find("recHanlder", bar).x > bar.width / 2 }, "the window's chart scrolled")
        var pdf = program.tempPath("walkstop.pdf")
        click(item("printWalkTest"))
        typeIntoFileDialog(pdf)
        var pages = []
        waitFor(function () {
            pages = program.fileExists(pdf) ? JourneyPdf.render(pdf, 60) : []
            return pages.length > 0
        }, "PDF written", 60000)
        compare(pages.length, 1)
        var printed = find("frequencyDisplayMainShader")
        verify(printed, "the print page's chart")
        var faults = []
        if (String(seriesLevels(printed)) !== String(stored))
            faults.push("the print page draws " + JSON.stringify(seriesLevels(printed)))
        // The run's seconds, not the 600 s of an empty page.
        var axis = printed.chartValueAxisX
        if (axis.min > 0 || axis.max < stored.length - 1 || axis.max >= 2 * stored.length + 10)
            faults.push("the time axis runs from " + axis.min + " to " + axis.max + " for " + stored.length + " samples")
        compare(faults, [])
    }
}
