import QtQuick 2.15
import QtTest 1.15

// The marker lines of the RF Scan and Walk Test charts are drawn from the
// first frame the window shows, together with their value boxes: the
// threshold line of the RF scan, the time marker and the squelch line of the
// walk test. Read from the pixels the window drew.
LinkingJourney {
    name: "ChartLines"

    function shown(name) {
        return findAll(name).filter(function (item) { return isShown(item) })
    }

    function sameColour(a, b) {
        return Math.abs(a.r - b.r) < 0.04 && Math.abs(a.g - b.g) < 0.04 && Math.abs(a.b - b.b) < 0.04
    }

    // The share of points along the item's length (its middle line, one
    // pixel either side) that the window drew in the item's colour.
    function drawnShare(image, item) {
        var vertical = item.height > item.width
        var from = item.mapToItem(null, 0, 0)
        var length = vertical ? item.height : item.width
        var drawn = 0
        var samples = 40
        for (var i = 0; i < samples; ++i) {
            var along = (i + 0.5) * length / samples
            var hit = false
            for (var d = -1; d <= 1 && !hit; ++d) {
                var x = Math.round(vertical ? from.x + item.width / 2 + d : from.x + along)
                var y = Math.round(vertical ? from.y + along : from.y + item.height / 2 + d)
                hit = sameColour(image.pixel(x, y), item.color)
            }
            if (hit)
                ++drawn
        }
        return drawn / samples
    }

    // What is wrong with the line as the window drew it ("" when nothing).
    function checkDrawn(lineName, boxName, root) {
        var line = find(lineName, root, true)
        var box = find(boxName, root, true)
        verify(line && box, lineName + " and " + boxName + " are there")
        verify(isShown(box), "the box of " + lineName + " is shown")
        var window = program.windowOf(line)
        var image = grabImage(window.contentItem)
        var share = drawnShare(image, line)
        return share > 0.5 ? "" : lineName + " drawn along " + Math.round(share * 100) + "% of its length"
    }

    function test_a_walk_test_marker_and_squelch_lines() {
        startProgram()
        chooseMenu("Tools", "Timed Walk Test")
        var start = waitForName("startWalkTest")
        waitForRendering(start)
        waitForStill(start, "the walk-test window")
        var charts = [find("frequencyDisplayMain", find("idDLWalkTest"), true)]
        verify(charts[0], "the walk test's chart")
        waitForRendering(charts[0])
        var faults = [checkDrawn("lineXMarker", "inputXMarker", charts[0]),
                      checkDrawn("lineReceiverSquelch", "inputReceiverSquelch", charts[0])]
        compare(faults.filter(function (f) { return f !== "" }), [])
    }

    function test_b_rf_scan_threshold_line() {
        clickName("imgCloseWalkTestTitle")
        waitFor(function () { return !isShown(find("startWalkTest")) }, "the walk-test window closed")
        clickText("Frequency Coordination")
        clickName("userScan")
        var start = waitForName("startUserScan")
        waitForRendering(start)
        waitForStill(start, "the RF Scan window")
        var chart = find("lineReceiverSquelch", find("idFCUserScan"), true)
        waitForRendering(chart)
        compare(checkDrawn("lineReceiverSquelch", "inputReceiverSquelch", find("idFCUserScan")), "")
    }
}
