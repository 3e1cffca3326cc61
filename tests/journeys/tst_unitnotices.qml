import QtQuick 2.15
import QtTest 1.15

// What a linked unit tells by itself reaches the user: its temperature
// warning, interference, an antenna's overload, a channel going over to its
// backup frequency and a mute made on the unit show in the Monitor's Log
// panel, once each; a name or a frequency changed on the unit shows in the
// Device List without a refresh; a unit switched off and on by its own
// switch is told off and on once. The unit notifies every change made on it
// (as the wandering journey has its units do).
LinkingJourney {
    name: "UnitNotices"

    property string unit: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    function linked() {
        if (!program.running)
            startProgram()
        if (unit === "") {
            unit = addLinkedUnit("KLV-Q7740", { echoOnChange: true })
            waitForUnitAnswers(unit)
        }
        return unit
    }

    // After the unit's event the Log panel holds `text` once more, and
    // still so a moment later (not told twice).
    function toldOnce(text, before, what) {
        waitFor(function () { return logLines(text) === before + 1 }, what + ": \"" + text + "\" in the Log panel "
                + "(" + logLines(text) + " lines, " + before + " before)")
        wait(1500)
        compare(logLines(text), before + 1, what + ": told once")
    }

    function test_a_what_the_unit_tells_shows_in_the_log_data() {
        return [
            { tag: "temperature", text: "Temperature alert 2",
              act: function (u) { emulator.setTemperature(u, 2) } },
            { tag: "interference", text: "Interference (High)",
              act: function (u) { verify(emulator.setInterference(u, 1, false, true)) } },
            { tag: "antenna overload", text: "Antenna power overload",
              act: function (u) { emulator.setAntennaOverload(u, 2, true) } },
            { tag: "backup frequency", text: "Backup frequency actuated",
              act: function (u) { verify(emulator.actuateBackup(u, 2, 530250000)) } },
            // The first mute the unit tells only sets what the program
            // remembers; unmuted and muted again, each is told.
            { tag: "unmuted on the unit", text: "Rx unmute",
              act: function (u) { emulator.setMuted(u, 1, true); wait(500); emulator.setMuted(u, 1, false) } },
            { tag: "muted on the unit", text: "Receiver mute ( Squelch )",
              act: function (u) { emulator.setMuted(u, 1, true) } }
        ]
    }

    function test_a_what_the_unit_tells_shows_in_the_log(data) {
        var u = linked()
        showTab("Monitor")
        var before = logLines(data.text)
        data.act(u)
        toldOnce(data.text, before, data.tag)
        verify(findText("Update failed") === null, "no failure box")
    }

    function test_b_backup_frequency_shows_in_the_device_list() {
        var u = linked()
        showTab("Device List")
        waitFor(function () { return findText("530.250", unitRow(u)) !== null },
                "the channel's backup frequency shown as its frequency")
        compare(emulator.frequency(u, 2), "530250000")
    }

    function test_c_changes_made_on_the_unit_show_in_the_device_list() {
        var u = linked()
        showTab("Device List")
        var channel = emulator.answer(u, "gprch", "1")
        channel[1] = "\"PODIUM  \""
        emulator.setAnswer(u, "gprch", "1", channel)
        waitFor(function () { return findText("PODIUM", unitRow(u)) !== null }, "the name given on the unit shown")
        showTab("Monitor")
        var before = logLines("Frequency is changed to 531.250MHz")
        emulator.setAnswer(u, "gprrx", "1", ["1", "531250000", "00", "00"])
        toldOnce("Frequency is changed to 531.250MHz", before, "tuned on the unit")
        showTab("Device List")
        waitFor(function () { return findText("531.250", unitRow(u)) !== null }, "the frequency tuned on the unit shown")
        // Nothing was written back to the unit.
        compare(emulator.count(u, "sprch") + emulator.count(u, "sprrx"), 0, "no write back")
    }

    function test_d_a_unit_switched_off_and_on_says_so() {
        var u = linked()
        showTab("Monitor")
        var off = logLines("Power off")
        var on = logLines("Power on")
        emulator.switchOff(u)
        toldOnce("Power off", off, "switched off")
        showTab("Device List")
        waitFor(function () { return isGrey(u) }, "offline in the Device List", 15000)
        verify(emulator.switchOn(u), "switched on")
        waitFor(function () { return isNotGrey(u) }, "online again", 30000)
        showTab("Monitor")
        toldOnce("Power on", on, "switched on")
        compare(logLines("Power off"), off + 1, "still one \"Power off\"")
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(u).length === 2 }, "its tiles back in Online Device(s)", 15000)
        showTab("Device List")
    }
}
