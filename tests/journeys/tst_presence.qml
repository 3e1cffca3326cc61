import QtQuick 2.15
import QtTest 1.15

// A linked unit that keeps taking connections but stops answering goes
// offline once and stays offline: a connection the unit accepts is no sign of
// life, only an answer is. It comes back, once, when it answers again.
LinkingJourney {
    name: "Presence"

    // The program's unit timing, shortened: replies waited for 500 ms, a
    // quiet unit asked after 1 s.
    readonly property int offlineWithin: 1000 + 200 + 2 * 500 + 8000

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    function isGrey(address) {
        return String(find("textItemColumnModelBand", unitRow(address)).color) === "#969696"
    }

    function logLines(text) {
        var lines = findAll("txtLogMessage")
        var found = 0
        for (var i = 0; i < lines.length; ++i)
            found += String(lines[i].text).indexOf(text) >= 0 ? 1 : 0
        return found
    }

    // A unit that keeps its connections and answers nothing, and one that
    // answers everything well past the time the program waits for a reply.
    function test_a_unit_that_stops_answering_goes_offline_once_data() {
        return [
            { tag: "silent", fault: function (u) { emulator.setSilent(u, true) },
              mend: function (u) { emulator.setSilent(u, false) } },
            { tag: "answers late", fault: function (u) { emulator.delayAnswers(u, 3000) },
              mend: function (u) { emulator.delayAnswers(u, 0) } }
        ]
    }

    function test_a_unit_that_stops_answering_goes_offline_once(data) {
        if (!program.running)
            startProgram()
        var unit = addLinkedUnit("KLV-Q7740")
        waitFor(function () { return !isGrey(unit) }, "online")
        clickText("Monitor")
        var offBefore = logLines("Power off")
        var onBefore = logLines("Power on")
        data.fault(unit)
        clickText("Device List")
        waitFor(function () { return isGrey(unit) }, "offline in the Device List", offlineWithin)
        clickText("Monitor")
        waitFor(function () { return logLines("Power off") === offBefore + 1 }, "one \"Power off\" in the log")
        // Several more presence queries go unanswered, each on a connection
        // the unit accepts: the unit stays offline and no alert comes.
        var asked = emulator.count(unit, "gnetw")
        waitFor(function () { return emulator.count(unit, "gnetw") >= asked + 6 }, "asked again and again", 40000)
        compare(logLines("Power on"), onBefore, "no \"Power on\" while the unit does not answer")
        compare(logLines("Power off"), offBefore + 1, "still one \"Power off\"")
        clickText("Device List")
        verify(isGrey(unit), "still offline")

        // It answers again: online, once.
        data.mend(unit)
        waitFor(function () { return !isGrey(unit) }, "online again", offlineWithin)
        clickText("Monitor")
        waitFor(function () { return logLines("Power on") === onBefore + 1 }, "one \"Power on\" in the log")
        compare(logLines("Power off"), offBefore + 1)
        verify(findText("Update failed") === null, "no failure box")
        clickText("Device List")
    }
}
