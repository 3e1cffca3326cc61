import QtQuick 2.15
import QtTest 1.15

// A walk test's result is the seconds between Start and Stop, one sample a
// second on the run's own clock: whatever the receiver reported before Start
// (its channel chosen a while earlier) stays out of it, and the exported
// result counts its seconds on across the times the receiver was away.
LinkingJourney {
    name: "WalkSeconds"

    property string unit: ""
    readonly property int floorLevel: -120

    function item(name) {
        return find(name, null, true)
    }

    function caption() {
        return item("txtStart").text
    }

    function shownNamed(name) {
        return findAll(name).filter(function (b) { return isShown(b) })
    }

    function chooseReceiver() {
        chooseMenu("Tools", "Timed Walk Test")
        waitForName("startWalkTest")
        waitForStill(item("startWalkTest"), "the walk-test window")
        clickText("Sel RX")
        waitFor(function () { return shownNamed("imgItemDropdownStatus").length === 1 }, "the receiver offered")
        var dropDown = shownNamed("imgItemDropdownStatus")[0]
        waitForStill(dropDown, "the receiver's row")
        if (shownNamed("maCheckedChannel").length === 0)
            click(dropDown)
        waitFor(function () { return shownNamed("maCheckedChannel").length === 1 }, "its channel listed")
        click(shownNamed("maCheckedChannel")[0])
        clickName("selectSelectRx")
        waitFor(function () { return item("startWalkTest").enabled }, "Start enabled")
    }

    // The run's length in seconds, as the fields gave it at Start.
    property int runLength: 30

    // Seconds the countdown (shown one second longer until the first
    // second) has measured.
    function measured() {
        return runLength - 60 * Number(item("txtInputTimeMinute").text) - Number(item("txtInputTimeSecond").text)
    }

    function start() {
        click(item("startWalkTest"))
        waitFor(function () { return caption() === "Stop" }, "the run starts")
    }

    function stop() {
        click(item("startWalkTest"))
        waitFor(function () { return caption() === "Start" }, "the run stops")
    }

    // The newest result as the exported file holds it.
    function exportNewest(fileName) {
        var path = program.tempPath(fileName)
        click(item("exportWalkTest"))
        typeIntoFileDialog(path)
        answerMessage("OK", "Export success!")
        var list = JSON.parse(program.readFile(path)).walk_test_result.test_result_list
        compare(list.length, 1, "one result exported")
        return list[0]
    }

    // What is wrong with a result's samples for a run of its time_scan
    // seconds: one a second, stamped with the run's seconds in order.
    function sampleFaults(result) {
        var samples = result.plot_ampl_list
        var times = samples.map(function (s) { return s.time })
        var faults = []
        if (Math.abs(samples.length - result.time_scan) > 1)
            faults.push(samples.length + " samples for a run of " + result.time_scan + " s")
        for (var i = 1; i < times.length; ++i) {
            if (times[i] !== times[i - 1] + 1) {
                faults.push("the stamps do not count the seconds: " + times.join(" "))
                break
            }
        }
        if (times.length > 0 && (times[0] > 1 || times[times.length - 1] > result.time_scan + 1))
            faults.push("stamps " + times[0] + "-" + times[times.length - 1] + " for a run of " + result.time_scan + " s")
        return faults
    }

    function test_a_a_run_holds_the_seconds_from_start_to_stop() {
        startProgram()
        // A unit that reports several times a second, on a clock of its own.
        unit = addLinkedUnit("KLV-QD6630", { channels: 1, bodyWalkTest: true, walkTestInterval: 250 })
        chooseReceiver()
        // The user takes a while between choosing the receiver and Start.
        wait(5000)
        // The window's run time at first: 1:30.
        runLength = 90
        start()
        waitFor(function () { return measured() >= 16 }, "16 s measured", 40000)
        stop()
        var result = exportNewest("seconds.json")
        compare(sampleFaults(result), [])
        // Each sample is a report of the unit (A = -50 - s mod 20,
        // B = -55 - s mod 15 dBm at its second s), not parts of two.
        var reported = function (p) {
            for (var s = 0; s < 60; ++s) {
                if (p.antenna_a === -50 - s % 20 && p.antenna_b === -55 - s % 15)
                    return true
            }
            return false
        }
        compare(JSON.stringify(result.plot_ampl_list.filter(function (p) { return !reported(p) })), "[]")
        // The chart draws the run's seconds only.
        var chart = find("frequencyDisplayMain", find("idDLWalkTest"), true)
        waitForRendering(chart)
        var drawn = chart.lineSeriesChart.count
        verify(Math.abs(drawn - result.time_scan) <= 1, drawn + " points drawn for a run of " + result.time_scan + " s")
    }

    function test_b_seconds_count_on_across_gaps() {
        typeInto(item("txtInputTimeMinute"), "02", true)
        typeInto(item("txtInputTimeSecond"), "00", true)
        runLength = 120
        start()
        waitFor(function () { return measured() >= 4 }, "a few seconds measured", 20000)
        // Away for a while: silent, then rebooted.
        emulator.setSilent(unit, true)
        var silentFrom = measured()
        waitFor(function () { return measured() >= silentFrom + 6 }, "6 s of silence", 20000)
        emulator.setSilent(unit, false)
        var levels = function () { return appController.getListAntennaAOfWalkTest(-1) }
        var back = levels().length
        waitFor(function () {
            var now = levels()
            return now.length >= back + 3 && now.slice(now.length - 3).every(function (l) { return l > floorLevel })
        }, "reports again after the silence", 60000)
        emulator.reboot(unit)
        back = levels().length
        waitFor(function () {
            var now = levels()
            return now.length >= back + 3 && now.slice(now.length - 3).every(function (l) { return l > floorLevel })
        }, "reports again after the reboot", 60000)
        stop()
        var result = exportNewest("gaps.json")
        verify(result.plot_ampl_list.some(function (s) { return s.antenna_a === floorLevel }),
               "the silence shows as a gap")
        compare(sampleFaults(result), [])
    }
}
