import QtQuick 2.15
import QtTest 1.15

// Start and Stop of the RF scan reach exactly the receivers ticked in Sel
// Rx, every one of them: both channels of a two-channel receiver are told to
// stop sweeping and are released; a later scan with only a new unit ticked
// leaves the earlier unit alone and stops the new one; a later choice of
// another model moves the scan to it alone.
CoordinationJourney {
    name: "ScanStop"

    property string first: ""
    property string second: ""

    // The scan's entry of a receiver channel no longer sweeps.
    function sweepEnded(rx) {
        var entries = program.controller.getUserScanReceiversListObj()
        for (var i = 0; i < entries.length; ++i) {
            if (String(entries[i].rx) === rx)
                return !entries[i].isScanning
        }
        return false
    }

    // The request lines of one kind that the unit got, for its channel rx,
    // ending in state ("1" on, "0" off).
    function requests(unit, word, rx, state) {
        return emulator.sent(unit, word).filter(function (p) {
            var v = p.split(",")
            return v[0] === String(rx) && v[v.length - 1] === state
        }).length
    }

    function test_a_stop_reaches_both_channels() {
        startProgram()
        // Receiver 2 sweeps fast and reaches the end of its band while
        // receiver 1 moves a hundred times slower: the scan runs until the
        // user stops it.
        first = addLinkedUnit("KLV-QD6630", { channels: 2, spectrumInterval: 2, slowSweepRx: "1",
                                              slowSweepFactor: 100 })
        clickText("Frequency Coordination")
        clickName("userScan")
        waitForName("startUserScan")
        waitForRendering(item("startUserScan"))
        waitForStill(item("startUserScan"), "the RF Scan window settled")
        chooseReceivers({ [first]: true })
        startScan()
        for (var rx = 1; rx <= 2; ++rx) {
            compare(requests(first, "ruloc", rx, "1"), 1, "receiver " + rx + " locked")
            compare(requests(first, "rspan", rx, "1"), 1, "receiver " + rx + " swept")
        }
        waitFor(function () { return sweepEnded("2") }, "receiver 2 swept its whole band", 20000)
        verify(caption() === "Stop", "the scan still runs")
        stopScan()
        for (var r = 1; r <= 2; ++r) {
            var n = r
            waitFor(function () { return requests(first, "rspan", n, "0") === 1 }, "receiver " + n + " told to stop", 5000)
            waitFor(function () { return requests(first, "ruloc", n, "0") === 1 }, "receiver " + n + " released", 5000)
        }
        answerMessage("OK", "Completed")
        compare(caption(), "Start")
    }

    function test_b_a_later_scan_leaves_the_unticked_unit_alone() {
        closeScanWindow()
        second = addLinkedUnit("KLV-QD6630", { channels: 1, spectrumInterval: 150 })
        openScanWindow()
        emulator.clearReceived(first)
        chooseReceivers({ [first]: false, [second]: true })
        startScan()
        compare(requests(second, "ruloc", 1, "1"), 1, "the new unit locked")
        compare(requests(second, "rspan", 1, "1"), 1, "the new unit swept")
        stopScan()
        waitFor(function () { return requests(second, "rspan", 1, "0") === 1 }, "the new unit told to stop", 5000)
        waitFor(function () { return requests(second, "ruloc", 1, "0") === 1 }, "the new unit released", 5000)
        answerMessage("OK", "Completed")
        compare(emulator.count(first, "ruloc"), 0, "the unticked unit is not locked")
        compare(emulator.count(first, "rspan"), 0, "the unticked unit is not swept")
    }

    // Two separate units ticked together: Start locks and sweeps every
    // channel of both, Stop tells every one of them to stop and releases it.
    function test_c_two_units_ticked_together() {
        closeScanWindow()
        openScanWindow()
        emulator.clearReceived(first)
        emulator.clearReceived(second)
        chooseReceivers({ [first]: true, [second]: true })
        startScan()
        var channels = [[first, 1], [first, 2], [second, 1]]
        channels.forEach(function (c) {
            var what = c[0] + " receiver " + c[1]
            waitFor(function () { return requests(c[0], "ruloc", c[1], "1") === 1 }, what + " locked", 5000)
            waitFor(function () { return requests(c[0], "rspan", c[1], "1") === 1 }, what + " swept", 5000)
        })
        verify(caption() === "Stop", "the scan still runs")
        stopScan()
        channels.forEach(function (c) {
            var what = c[0] + " receiver " + c[1]
            waitFor(function () { return requests(c[0], "rspan", c[1], "0") === 1 }, what + " told to stop", 5000)
            waitFor(function () { return requests(c[0], "ruloc", c[1], "0") === 1 }, what + " released", 5000)
        })
        answerMessage("OK", "Completed")
        compare(caption(), "Start")
        // Nothing more than once.
        channels.forEach(function (c) {
            compare(requests(c[0], "ruloc", c[1], "1"), 1, c[0] + " receiver " + c[1] + " locked once")
            compare(requests(c[0], "rspan", c[1], "1"), 1, c[0] + " receiver " + c[1] + " swept once")
        })
    }

    // The last scan's receivers cleared and one of another model ticked
    // instead (once the others are cleared its box takes the click): Start
    // and Stop reach that unit only.
    function test_d_a_receiver_of_another_model_replaces_the_choice() {
        closeScanWindow()
        var other = addLinkedUnit("KLV-Q7740", { channels: 1, spectrumInterval: 150 })
        openScanWindow()
        emulator.clearReceived(first)
        emulator.clearReceived(second)
        chooseReceivers({ [other]: true, [first]: false, [second]: false })
        startScan()
        waitFor(function () { return requests(other, "ruloc", 1, "1") === 1 }, "the other model locked", 5000)
        waitFor(function () { return requests(other, "rspan", 1, "1") === 1 }, "the other model swept", 5000)
        stopScan()
        waitFor(function () { return requests(other, "rspan", 1, "0") === 1 }, "the other model told to stop", 5000)
        waitFor(function () { return requests(other, "ruloc", 1, "0") === 1 }, "the other model released", 5000)
        answerMessage("OK", "Completed")
        compare(caption(), "Start")
        var cleared = [first, second]
        cleared.forEach(function (u) {
            compare(emulator.count(u, "ruloc"), 0, "the cleared unit " + u + " is not locked")
            compare(emulator.count(u, "rspan"), 0, "the cleared unit " + u + " is not swept")
        })
    }
}
