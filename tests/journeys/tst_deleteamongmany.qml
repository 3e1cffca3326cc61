import QtQuick 2.15
import QtTest 1.15

// Deleting units one by one from a Device List of many linked receivers,
// each shown in the Monitor: the window keeps answering while each unit goes
// (no long turn of the main thread), every other unit keeps its row, linked,
// and the Monitor, shown again, holds the tiles of the units left and none of
// the units deleted.
LinkingJourney {
    name: "DeleteAmongMany"

    readonly property int linkedUnits: 13
    readonly property int deletedUnits: 4
    // The longest turn of the main thread a delete may take, in the main
    // thread's own processor time (a machine busy with other work does not
    // stretch it).
    readonly property int turnBoundMs: 250
    property var units: []
    property var deleted: []

    function showOnlineDevices() {
        showTab("Monitor")
        clickText("Online Device(s)")
        waitForOnlineStill()
    }

    function test_a_many_units_linked() {
        startProgram()
        clickText("Device List")
        for (var i = 0; i < linkedUnits; ++i)
            units.push(startUnit("KLV-Q7740"))
        units.forEach(function (u) {
            platformDragTo(waitForFoundRow(u), waitForName("blankDropArea"), 20, 20)
            waitFor(function () { return isLinked(unitRow(u)) }, "linked: " + u, 60000)
            waitForUnitAnswers(u)
            click(unitRowPart("imgItemToggleControl", u))
        })
        showOnlineDevices()
        waitFor(function () { return onlineTiles(units[0]).length === 2 }, "two tiles of " + units[0])
    }

    function test_b_deleting_keeps_the_window_answering() {
        showTab("Device List")
        var longest = { cpuMs: 0, wallMs: 0 }
        for (var n = 0; n < deletedUnits; ++n) {
            var gone = units[Math.floor(units.length / 2)]
            var row = waitForUnitRow(gone)
            waitForStill(row, "the unit's row")
            program.watchStalls()
            deleteUnitRow(row)
            waitFor(function () { return unitRow(gone) === null }, "deleted from the Device List: " + gone)
            var stall = program.longestStall()
            if (stall.cpuMs > longest.cpuMs)
                longest = stall
            emulator.stop(gone)
            units.splice(units.indexOf(gone), 1)
            deleted.push(gone)
        }
        if (!program.sanitized())
            verify(longest.cpuMs < turnBoundMs, "a delete held the main thread " + Math.round(longest.cpuMs)
                   + " ms of its time (" + Math.round(longest.wallMs) + " ms on the clock)")
        units.forEach(function (u) { verify(isLinked(waitForUnitRow(u)), "still linked: " + u) })
    }

    function test_c_the_monitor_shows_the_units_left() {
        showOnlineDevices()
        // A group per channel of the units left (two each); the tiles in view are made.
        var groups = find("rpGetGroupList", find("onlineDeviceMonitor"))
        waitFor(function () { return groups.count === 2 * units.length }, "a group per channel left: " + groups.count)
        waitFor(function () { return onlineTiles(units[0]).length === 2 }, "two tiles of " + units[0])
        deleted.forEach(function (u) { compare(onlineTiles(u).length, 0, "no tile of the deleted " + u) })
    }
}
