import QtQuick 2.15
import QtTest 1.15

// Device Settings of a linked unit: a channel name applied reaches the unit;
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

    function openDeviceSettings(unit) {
        click(find("recItemColumnStatusIcon", unitRow(unit)), 2, 2)
        chooseMenu("System", "Device Settings")
        return waitForName("txtInChannelNameS", null, 60000)
    }

    function closeDeviceSettings() {
        clickName("closeBtn")
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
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
