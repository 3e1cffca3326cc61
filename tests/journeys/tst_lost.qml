import QtQuick 2.15
import QtTest 1.15

// Units lost while monitoring: linked units that are switched off go offline
// in the Device List and the Monitor tab within the offline time, without
// frozen levels and with an alert in the log; switched on again they come
// back online and send their levels again, without the user doing anything.
// A unit that is off when its project is opened again is proposed for linking
// once it is switched on, as the units that were on were at the opening.
LinkingJourney {
    name: "Lost"

    // The program's unit timing, shortened: replies waited for 500 ms, a
    // quiet unit asked after 1 s. Offline: the silence, one check and a
    // query sent twice, with room for a loaded machine.
    readonly property int offlineWithin: 1000 + 200 + 2 * 500 + 8000
    property var receivers: []
    property string charger: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // ---- What the user sees ----

    function isUnitLinked(unit) {
        var row = unitRow(unit)
        return row !== null && String(find("imgItemMatchedStatus", row).source) !== "qrc:/resource/UnPlugIcon.png"
    }

    // ---- Acting ----

    function addByDrop(unit) {
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitForUnitRow(unit)
        waitFor(function () { return isUnitLinked(unit) }, "linked: " + unit, 60000)
    }

    // Added, unlinked, and linked again on its own row keeping the program's
    // settings: the way a unit is told to send its levels.
    function linkKeepingSoftware(unit) {
        addByDrop(unit)
        // The row is rebuilt while the unit's details come in after a link.
        waitForUnitAnswers(unit)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isUnitLinked(unit) }, "unlinked: " + unit)
        // The user asks Unsynced Devices to look again.
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        var menu = waitForName("linkMenuContent")
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isUnitLinked(unit) }, "linked again: " + unit, 60000)
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send levels: " + unit, 60000)
    }

    // ---- The journey ----

    function test_a_linked_units_are_monitored() {
        startProgram()
        for (var i = 0; i < 2; ++i) {
            receivers.push(startUnit("KLV-Q7740"))
            linkKeepingSoftware(receivers[i])
        }
        charger = startUnit("KLV-PWR6N")
        addByDrop(charger)

        showTab("Monitor")
        clickText("Online Device(s)")
        var units = receivers.concat([charger])
        for (var u = 0; u < units.length; ++u) {
            var unit = units[u]
            waitFor(function () { return onlineTiles(unit).length === 2 }, "two tiles of " + unit)
        }
        for (var r = 0; r < receivers.length; ++r) {
            var rx = receivers[r]
            waitFor(function () { return onlineTiles(rx)[0].audioValue > 0 }, "levels of " + rx)
        }
    }

    function test_b_units_switched_off_go_offline() {
        var units = receivers.concat([charger])
        for (var i = 0; i < units.length; ++i)
            emulator.stop(units[i])
        for (var u = 0; u < units.length; ++u) {
            var unit = units[u]
            // No tile left with the last levels frozen in it.
            waitFor(function () { return onlineTiles(unit).length === 0 }, "offline in the Monitor: " + unit,
                    offlineWithin)
        }
        waitFor(function () { return logLines("Power off") === units.length }, "one alert per unit in the log")
        showTab("Device List")
        for (var d = 0; d < units.length; ++d) {
            verify(isUnitLinked(units[d]), "still linked: " + units[d])
            verify(isGrey(units[d]), "offline in the Device List: " + units[d])
        }
        // Nothing the user asked for failed: no "Update failed".
        verify(findText("Update failed") === null, "no failure box")
    }

    function test_c_units_switched_on_come_back() {
        var units = receivers.concat([charger])
        for (var i = 0; i < units.length; ++i)
            verify(emulator.restart(units[i]), "switched on: " + units[i])
        for (var d = 0; d < units.length; ++d) {
            var unit = units[d]
            waitFor(function () { return isNotGrey(unit) }, "online in the Device List: " + unit, offlineWithin)
        }
        showTab("Monitor")
        for (var u = 0; u < units.length; ++u) {
            var back = units[u]
            waitFor(function () { return onlineTiles(back).length === 2 }, "online in the Monitor: " + back)
        }
        // The switched-on receivers were told again to send their levels.
        for (var r = 0; r < receivers.length; ++r) {
            var rx = receivers[r]
            waitFor(function () { return emulator.levelInterval(rx) > 0 }, "told again to send levels: " + rx,
                    offlineWithin)
            var first = onlineTiles(rx)[0].audioValue
            waitFor(function () { return onlineTiles(rx)[0].audioValue !== first }, "levels move again: " + rx)
        }
        waitFor(function () { return logLines("Power on") === units.length }, "one alert per unit in the log")
        verify(findText("Update failed") === null, "no failure box")
    }

    function linkQuestionShown() {
        return find("linkMenuContent", null, true) !== null
    }

    // Answers every link question the program asks keeping the project's
    // settings; the first within `first` ms.
    function answerLinkQuestions(first) {
        var questions = 0
        while (cameTrue(linkQuestionShown, questions === 0 ? first : 5000)) {
            var menu = waitForName("linkMenuContent")
            clickName("control01", menu)
            answerMessage("OK", "Are you Sure?")
            waitFor(function () { return find("linkMenuContent", null, true) !== menu }, "the link question answered")
            ++questions
        }
        return questions
    }

    function test_d_unit_off_while_its_project_opens_is_proposed_once_on() {
        showTab("Device List")
        var off = receivers[0]
        emulator.switchOff(off)
        waitFor(function () { return isGrey(off) }, "offline in the Device List: " + off, offlineWithin)
        var path = program.tempPath("Lost.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - Lost" }, "saved")
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        waitFor(function () { return unitRow(off) !== null }, "the project open again", 60000)
        verify(answerLinkQuestions(60000) > 0, "the units that are on are proposed for linking")
        var on = [receivers[1], charger]
        for (var i = 0; i < on.length; ++i) {
            var unit = on[i]
            waitFor(function () { return isLinked(unitRow(unit)) && isNotGrey(unit) }, "linked and online: " + unit)
        }
        verify(!isLinked(unitRow(off)), "the unit that is off is not linked")

        verify(emulator.switchOn(off), "switched on: " + off)
        waitFor(linkQuestionShown, "the unit switched on is proposed for linking: " + off, offlineWithin)
        answerLinkQuestions(0)
        waitFor(function () { return isLinked(unitRow(off)) && isNotGrey(off) }, "linked and online: " + off)
        waitFor(function () { return emulator.levelInterval(off) > 0 }, "told to send levels: " + off, offlineWithin)
        verify(findText("Update failed") === null, "no failure box")
    }
}
