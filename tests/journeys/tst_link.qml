import QtQuick 2.15
import QtTest 1.15

// Linking found units to the Device List: a drop on the empty area adds a
// linked unit; a drop on the unit's own row, once unlinked, links it again in
// each "Retain Settings Of" mode; a refused write is told to the user and the
// unit stays linked; a drop on a unit of another model adds a unit.
LinkingJourney {
    name: "Link"

    // Adds the found unit to the Device List by a drop on its empty area.
    function addByDrop(unit) {
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        var row = waitForUnitRow(unit)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 60000)
        return row
    }

    function unlink(unit) {
        // The row is rebuilt while the unit's details come in after a link.
        waitForUnitAnswers(unit)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
    }

    function test_a0_drop_on_the_empty_area_adds_a_linked_unit() {
        startProgram()
        var unit = startUnit("KLV-QD6630")
        addByDrop(unit)
    }

    // A found unit of another model dropped on a unit's row is added as a
    // unit of its own, without a script error.
    function test_a_drop_on_another_models_row_adds_a_unit() {
        if (!program.running)
            startProgram()
        var lark = emulator.units[0]
        var charger = startUnit("KLV-PWR6N")
        platformDragTo(waitForFoundRow(charger), unitRow(lark))
        waitForUnitRow(charger)
        verify(unitRow(lark) !== null, "the unit dropped on stays")
    }

    // Opens Device Settings for the unit and closes it without a change: the
    // dialog marks the groups the unit's table does not hold with "--".
    function openAndCloseDeviceSettings(unit) {
        click(unitRowPart("recItemColumnStatusIcon", unit), 2, 2)
        chooseMenu("System", "Device Settings")
        clickName("closeBtn", null, 60000)
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
    }

    function test_b_drop_on_its_own_row_data() {
        return [
            { tag: "Device", choice: "control" },
            { tag: "Software (Exclude Network Settings)", choice: "control01" },
            { tag: "Device (Exclude Frequency Settings)", choice: "control02" },
            // The second channel's write is answered after the user has
            // closed the box the first one's answer opened: it opens again.
            { tag: "Device (Exclude Frequency Settings), the second channel answered late", choice: "control02",
              lateChannel: 2 }
        ]
    }

    // The program waits this long for an answer while a case delays one
    // (its default otherwise): time enough for the user to close a box first.
    readonly property int lateReplyWait: 20000
    readonly property int lateAnswer: 6000

    function cleanup() {
        program.setUnitTiming(0, 0, 0, 0)
        journeyCleanup()
    }

    // The unit of the first test, unlinked, is dropped on its own row.
    function test_b_drop_on_its_own_row(data) {
        var unit = emulator.units[0]
        openAndCloseDeviceSettings(unit)
        unlink(unit)
        // The user asks Unsynced Devices to look again.
        clickName("maRefresh")
        emulator.clearReceived(unit)
        if (data.lateChannel) {
            program.setUnitTiming(lateReplyWait, 0, 0, 0)
            emulator.delayWord(unit, "sprrx", lateAnswer, data.lateChannel + ",")
        }
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        var menu = waitForName("linkMenuContent")
        waitForText("Retain Settings Of :", menu)
        clickName(data.choice, menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return unitRow(unit) !== null && isLinked(unitRow(unit)) }, "linked again", 60000)
        if (data.choice === "control01") {
            waitFor(function () { return emulator.count(unit, "sprcm") === 1 }, "settings written", 60000)
            var lines = emulator.sent(unit, "sprrx").concat(emulator.sent(unit, "sprch"))
            verify(lines.length > 0, "channel settings written")
            for (var i = 0; i < lines.length; ++i)
                verify(lines[i].indexOf("--") < 0, "no display marker in " + lines[i])
            compare(emulator.sent(unit, "sprrx")[0].split(",")[1], emulator.frequency(unit, 1))
        }
        // Each channel's frequency written back is confirmed to the user.
        if (data.choice === "control02" && data.lateChannel) {
            answerMessage("OK", updateSuccessful)
            compare(answerLateUpdateBoxes([unit]), 1, "the late answer is told in a box of its own")
            compare(emulator.sent(unit, "sprrx").length, 2, "both channels' frequencies written")
        } else if (data.choice === "control02") {
            answerFrequencyWrites(unit)
        }
        // Nothing was refused: no failure, and the unit stays linked.
        waitForUnitAnswers(unit)
        verify(findText("Update failed") === null, "no failure shown")
        verify(isLinked(unitRow(unit)), "still linked")
    }

    // The unit refuses the settings written when it is linked with the
    // software's settings: the user is told, and the unit stays linked.
    function test_c_refused_write_is_told() {
        var unit = emulator.units[0]
        openAndCloseDeviceSettings(unit)
        unlink(unit)
        clickName("maRefresh")
        var row = waitForFoundRow(unit)
        emulator.clearReceived(unit)
        emulator.refuseWrites(unit, true, 4)
        platformDragTo(row, unitRow(unit))
        clickName("control01", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        var box = waitForName("windowDLMessageUpdateFail", null, 60000)
        compare(box.title, "Update failed")
        waitForText("Input parameters are invalid")
        verify(emulator.count(unit, "sprrx") > 0, "the write was tried")
        clickText("OK", box)
        emulator.refuseWrites(unit, false)
        // The query after the write has come back: still linked.
        waitFor(function () { return emulator.count(unit, "gilog") > 0 }, "read again", 60000)
        waitForUnitAnswers(unit)
        verify(isLinked(unitRow(unit)), "still linked")
        verify(find("linkMenuContent", null, true) === null, "no new proposal")
    }

    // Links the unlinked unit again keeping the software's settings, while the
    // unit refuses every settings write.
    function linkWithRefusedWrites(unit) {
        clickName("maRefresh")
        var row = waitForFoundRow(unit)
        emulator.clearReceived(unit)
        emulator.refuseWrites(unit, true, 4)
        platformDragTo(row, unitRow(unit))
        clickName("control01", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        var box = waitForName("windowDLMessageUpdateFail", null, 60000)
        waitFor(function () { return box.visible }, "Update failed shown", 60000)
        return box
    }

    // Every write of one link is refused, the refusals coming in one by one
    // after the user has answered the first: one failed link is told once.
    // A link that fails later is told again.
    function test_c_refused_write_is_told_once_per_link() {
        var unit = emulator.units[0]
        openAndCloseDeviceSettings(unit)
        unlink(unit)
        emulator.delayAnswers(unit, 800)
        var box = linkWithRefusedWrites(unit)
        // The last write of the link has not even reached the unit.
        verify(emulator.count(unit, "sprcm") === 0, "refusals still to come when the user answers")
        clickText("OK", box)
        waitFor(function () { return !box.visible }, "Update failed closed")
        emulator.delayAnswers(unit, 0)
        waitFor(function () { return emulator.count(unit, "sprcm") > 0 }, "every write tried", 60000)
        waitForUnitAnswers(unit, 60000)
        verify(!box.visible, "no second Update failed for the same link")
        emulator.refuseWrites(unit, false)
        verify(isLinked(unitRow(unit)), "still linked")

        // Another link, refused again: told again.
        unlink(unit)
        box = linkWithRefusedWrites(unit)
        compare(box.title, "Update failed")
        clickText("OK", box)
        waitFor(function () { return !box.visible }, "Update failed closed")
        waitForUnitAnswers(unit, 60000)
        emulator.refuseWrites(unit, false)
        verify(!box.visible, "no second Update failed for the second link")
        verify(isLinked(unitRow(unit)), "still linked after the second link")
    }

    // Device Settings was seen and closed; two links later the unit does not
    // answer a write of the link: each failure is told, and the closed dialog
    // is left as it is (no script error).
    function test_c_unanswered_links_after_device_settings() {
        var unit = emulator.units[0]
        openAndCloseDeviceSettings(unit)
        program.takeWarnings()
        for (var round = 1; round <= 2; ++round) {
            unlink(unit)
            clickName("maRefresh")
            var row = waitForFoundRow(unit)
            emulator.silenceWord(unit, "sprcm", 2) // the program sends it once more
            platformDragTo(row, unitRow(unit))
            clickName("control01", waitForName("linkMenuContent"))
            answerMessage("OK", "Are you Sure?")
            var box = waitForName("windowDLMessageUpdateFail", null, 60000)
            waitFor(function () { return box.visible }, "Update failed shown, round " + round, 60000)
            clickText("OK", box)
            waitFor(function () { return !box.visible }, "Update failed closed, round " + round)
            waitFor(function () { return unitRow(unit) !== null && isLinked(unitRow(unit)) }, "linked, round " + round, 60000)
            waitFor(function () {
                var r = unitRow(unit)
                return r !== null && String(find("textItemColumnModelBand", r).color) !== "#969696"
            }, "online again, round " + round, 60000)
            waitForUnitAnswers(unit, 60000)
            compare(program.takeWarnings().join("\n"), "", "no script error, round " + round)
        }
    }

    // The receiver's Device Settings seen and closed, then the charger's
    // twice: the receiver's dialog opens again without a script error (its
    // hidden columns no longer hold the records of its last showing).
    function test_c_unit_settings_after_the_chargers_twice() {
        var lark = emulator.units[0]
        var charger = emulator.units.filter(function (u) { return emulator.model(u) === "KLV-PWR6N" })[0]
        verify(charger !== undefined, "a charger is listed")
        waitForUnitAnswers(charger, 60000)
        openAndCloseDeviceSettings(lark)
        for (var round = 1; round <= 2; ++round) {
            click(unitRowPart("recItemColumnStatusIcon", charger), 2, 2)
            chooseMenu("System", "Device Settings")
            var chargerSettings = waitForName("dlSettingForChargerDev", null, 60000)
            click(find("imgDeviceSettingCloseButton", chargerSettings))
            waitFor(function () { return !isShown(chargerSettings) }, "charger's Device Settings closed, round " + round)
        }
        program.takeWarnings()
        openAndCloseDeviceSettings(lark)
        compare(program.takeWarnings().join("\n"), "", "no script error")
    }

    // Unsynced Devices is hidden on the Monitor tab; back on the Device List
    // the user closes it and opens it again from the Window menu.
    function test_d_unsynced_devices_reopened_from_the_window_menu() {
        if (!program.running)
            startProgram()
        var window = find("windowUnmatchedDetectedDevice")
        clickText("Device List", mainWindow)
        chooseMenu("Window", "Unsynced Devices")
        waitFor(function () { return window.visible }, "Unsynced Devices shown")
        var tab = clickText("Monitor", mainWindow)
        // Should the window stay up, what was on screen goes to the log
        // just before the wait gives up.
        var deadline = Date.now() + waitTimeout
        var told = false
        waitFor(function () {
            if (!window.visible)
                return true
            if (!told && Date.now() > deadline - 1000) {
                told = true
                var shown = program.windows().map(function (w) {
                    return (w.objectName || "") + "/" + (w.title || "") + (w.modality ? " modal" : "")
                })
                console.warn("Unsynced Devices still shown: clicked " + tab + " in " + program.windowOf(tab)
                             + ", tab index " + find("tab").currentIndex + ", modal count "
                             + mainWindow.isShowModalWindow + ", windows shown: " + shown.join(", "))
            }
            return false
        }, "Unsynced Devices hidden on the Monitor tab (what was shown: the warning before)")
        clickText("Device List", mainWindow)
        chooseMenu("Window", "Unsynced Devices")
        waitFor(function () { return window.visible }, "Unsynced Devices shown again")
        clickName("maCloseUDDBtn", window)
        waitFor(function () { return !window.visible }, "Unsynced Devices closed")
        chooseMenu("Window", "Unsynced Devices")
        waitFor(function () { return window.visible }, "Unsynced Devices reopened")
    }

    // A unit the user unlinks is back in Unsynced Devices at once, ready to
    // be linked again without a refresh.
    function test_e_unlinked_unit_returns_to_unsynced_devices() {
        var unit = emulator.units[0]
        clickText("Device List", mainWindow)
        waitFor(function () { return unitRow(unit) !== null && isLinked(unitRow(unit)) }, "linked: " + unit)
        var window = find("windowUnmatchedDetectedDevice")
        if (!window.visible)
            chooseMenu("Window", "Unsynced Devices")
        waitFor(function () { return window.visible && foundListSettled(unit) }, "Unsynced Devices shown")
        unlink(unit)
        waitFor(function () { return foundRow(unit) !== null }, "back in Unsynced Devices", 10000)
        platformDragTo(waitForFoundRow(unit), unitRow(unit), 30, 10)
        clickName("control", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again", 60000)
    }
}
