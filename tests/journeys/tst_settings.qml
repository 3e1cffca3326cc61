import QtQuick 2.15
import QtTest 1.15

// Device Settings of a linked unit: a channel name applied reaches the unit;
// an Apply the unit refuses is told once;
// Close without a change leaves the Device List as it was; Apply to a unit
// that has gone tells the user and keeps the name typed.
LinkingJourney {
    name: "Settings"

    // The texts of the unit's group and channel boxes, channel by channel.
    function groupCells(unit) {
        var row = unitRow(unit)
        var groups = findAll("txtDisplayItemColumnGroup", row)
        var channels = findAll("txtDisplayItemColumnChannel", row)
        var texts = []
        for (var i = 0; i < groups.length; ++i)
            texts.push(groups[i].text + "/" + (channels[i] ? channels[i].text : ""))
        return texts.join(" ")
    }

    function test_a_close_without_a_change_leaves_the_list_as_it_was_data() {
        return [
            { tag: "Lark receiver", model: "KLV-QD6630" },
            { tag: "Wren receiver", model: "KLV-Q7740" }
        ]
    }

    function test_a_close_without_a_change_leaves_the_list_as_it_was(data) {
        if (!program.running)
            startProgram()
        var unit = startUnit(data.model)
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return unitRow(unit) !== null }, "listed: " + unit, 60000)
        waitForUnitAnswers(unit)
        var before = groupCells(unit)
        verify(before !== "", "group boxes shown")
        openDeviceSettings(unit)
        closeDeviceSettings()
        waitForUnitAnswers(unit)
        compare(groupCells(unit), before)
    }

    function test_b_channel_name_applied() {
        var unit = emulator.units[0]
        var field = openDeviceSettings(unit)
        typeInto(field, "VOCAL1", true)
        clickName("recApplyBtn")
        waitFor(function () { return emulator.channelName(unit, 1) === "VOCAL1" }, "the unit holds the name", 60000)
        waitForUnitAnswers(unit)
        closeDeviceSettings()
        field = openDeviceSettings(unit)
        compare(field.text, "VOCAL1")
        closeDeviceSettings()
    }

    readonly property var settingWrites: ["sprcm", "sprrx", "sprch", "sprad", "sprtx", "sprgr"]

    function settingWritesTo(unit) {
        var n = 0
        for (var i = 0; i < settingWrites.length; ++i)
            n += emulator.count(unit, settingWrites[i])
        return n
    }

    // Types a name, applies it while the unit refuses every write, and
    // returns the failure box once shown.
    function applyRefusedName(unit, name) {
        var field = find("txtInChannelNameS", null, true)
        typeInto(field, name, true)
        clickName("recApplyBtn")
        var box = waitForName("windowDLMessageUpdateFailDV", null, 60000)
        waitFor(function () { return box.visible }, "Update failed shown", 60000)
        return box
    }

    // The unit answers late and refuses every write of one Apply: the user
    // is told once, however many refusals come after the OK; a second
    // Apply refused again is told again.
    function test_b_channel_name_refused_is_told_once_per_apply() {
        var unit = emulator.units[0]
        openDeviceSettings(unit)
        emulator.clearReceived(unit)
        emulator.refuseWrites(unit, true, 4)
        emulator.delayAnswers(unit, 800)
        var box = applyRefusedName(unit, "DRUMS3")
        var writesAtOk = settingWritesTo(unit)
        clickText("OK", box)
        waitFor(function () { return !box.visible }, "Update failed closed")
        waitForUnitAnswers(unit, 60000)
        verify(settingWritesTo(unit) > writesAtOk, "refusals came after the user's OK")
        verify(!box.visible, "no second Update failed for the same Apply")

        emulator.delayAnswers(unit, 0)
        box = applyRefusedName(unit, "DRUMS4")
        clickText("OK", box)
        waitFor(function () { return !box.visible }, "Update failed closed")
        waitForUnitAnswers(unit, 60000)
        verify(!box.visible, "no second Update failed for the second Apply")
        emulator.refuseWrites(unit, false)
        // The name that did not get through is still to apply: closing asks.
        clickName("closeBtn")
        answerMessage("OK", "Do you want to close window without applying?")
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        waitForUnitAnswers(unit)
    }

    // The unit stops answering; the name typed is applied.
    function test_c_apply_to_a_unit_that_has_gone() {
        var unit = emulator.units[0]
        var field = openDeviceSettings(unit)
        emulator.stop(unit)
        typeInto(field, "GUITAR2", true)
        clickName("recApplyBtn")
        var box = waitForName("windowDLMessageUpdateFailDV", null, 30000)
        compare(box.title, "Update failed")
        wait(3000)
        compare(find("txtInChannelNameS", null, true).text, "GUITAR2")
        clickText("OK", box)
        emulator.restart(unit)
    }
}
