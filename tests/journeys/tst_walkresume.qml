import QtQuick 2.15
import QtTest 1.15

// A walk test goes on through a unit that goes away for a while: silent,
// switched off and on, rebooted. Once it answers again its reports reach
// the run in progress again, and the time it was away shows in the trace
// as a gap at the floor of the chart.
LinkingJourney {
    name: "WalkResume"

    property string unit: ""
    readonly property int floorLevel: -120

    function item(name) {
        return find(name, null, true)
    }

    function samples() {
        return appController.getListAntennaAOfWalkTest(-1)
    }

    function chooseReceiver() {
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
    }

    function test_a_setup() {
        startProgram()
        unit = addLinkedUnit("KLV-QD6630", { channels: 1, bodyWalkTest: true, walkTestInterval: 1000 })
        chooseReceiver()
    }

    function test_b_the_trace_resumes_data() {
        return [
            { tag: "silent 5 s", how: "silent", seconds: 5 },
            { tag: "silent 10 s", how: "silent", seconds: 10 },
            { tag: "silent 30 s", how: "silent", seconds: 30 },
            { tag: "switched off and on", how: "power", seconds: 10 },
            { tag: "rebooted", how: "reboot", seconds: 0 }
        ]
    }

    function test_b_the_trace_resumes(data) {
        if (item("txtStart").text === "Stop") {
            click(item("startWalkTest"))
            waitFor(function () { return item("txtStart").text === "Start" }, "the run of the case before stopped")
        }
        // The run's time as the window offers it (1:30) outlasts every case.
        click(item("startWalkTest"))
        waitFor(function () { return item("txtStart").text === "Stop" }, "the run starts")
        waitFor(function () { return samples().length >= 3 }, "samples of the run", 20000)
        if (data.how === "silent") {
            emulator.setSilent(unit, true)
            wait(data.seconds * 1000)
            emulator.setSilent(unit, false)
        } else if (data.how === "power") {
            emulator.switchOff(unit)
            wait(data.seconds * 1000)
            verify(emulator.switchOn(unit), "switched on again")
        } else {
            emulator.reboot(unit)
        }
        var back = samples().length
        // Reported levels (never the floor) come in again after the gap.
        waitFor(function () {
            var now = samples()
            return now.length >= back + 3 && now.slice(now.length - 3).every(function (l) { return l > floorLevel })
        }, "the trace resumes", 60000)
        if (data.seconds >= 5) {
            var trace = samples()
            verify(trace.indexOf(floorLevel) > 0, "the time away shows as a gap: " + trace.join(" "))
        }
        click(item("startWalkTest"))
        waitFor(function () { return item("txtStart").text === "Start" }, "the run stops")
    }
}
