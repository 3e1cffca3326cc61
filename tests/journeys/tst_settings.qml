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

    readonly property var anyWrite: ["sprcm", "sprrx", "sprch", "sprad", "sprtx", "sprgr", "snetw", "snmlb", "silog",
                                     "rrbot"]

    // The words of the writes the unit received since its lines were cleared.
    function writesTo(unit) {
        return emulator.receivedWords(unit).filter(function (w) { return anyWrite.indexOf(w) >= 0 })
    }

    // An Apply writes what changed: one field of one channel goes to the
    // unit as the one command that carries it, nothing else.
    function test_b_an_apply_writes_only_what_changed_data() {
        return [
            { tag: "name of channel 2", field: "txtInChannelNameS", channel: 2, values: ["BASS2", "BASS3"], word: "sprch" },
            { tag: "frequency of channel 1", field: "txtInFrequencyS", channel: 1, values: ["807.500", "808.000"],
              word: "sprrx", enter: true },
            { tag: "output level of channel 2", field: "txtInReceiverLevel", channel: 2, values: ["5", "6"],
              word: "sprad", enter: true }
        ]
    }

    function test_b_an_apply_writes_only_what_changed(data) {
        var unit = emulator.units[0]
        compare(emulator.model(unit), "KLV-QD6630")
        waitForUnitAnswers(unit)
        openDeviceSettings(unit)
        var field = find(data.field, settingsColumn(data.channel - 1), true)
        verify(field !== null, data.field + " of channel " + data.channel)
        var value = String(field.text).trim() === data.values[0] ? data.values[1] : data.values[0]
        typeInto(field, value, true)
        if (data.enter)
            pressKey(Qt.Key_Return)
        compare(String(field.text).trim(), value, "the field shows what was typed")
        emulator.clearReceived(unit)
        clickName("recApplyBtn")
        waitFor(function () { return emulator.count(unit, data.word) > 0 }, "the field's write came", 30000)
        waitForUnitAnswers(unit)
        compare(writesTo(unit), [data.word], "only the field's write")
        compare(emulator.sent(unit, data.word)[0].split(",")[0], String(data.channel), "the write is channel "
                + data.channel + "'s")
        if (data.word === "sprch")
            compare(emulator.channelName(unit, data.channel), value)
        if (data.word === "sprrx")
            compare((Number(emulator.frequency(unit, data.channel)) / 1e6).toFixed(3), value)
        // The unit holds what the window shows: closing asks nothing.
        closeDeviceSettings()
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

    // Types a name and a new output level into each channel (an Apply
    // writes only what changed: so that several writes go), applies them
    // while the unit refuses every write, and returns the failure box once
    // shown.
    function applyRefusedName(unit, name) {
        for (var c = 0; settingsColumn(c) !== null; ++c) {
            typeInto(find("txtInChannelNameS", settingsColumn(c), true), name + String.fromCharCode(65 + c), true)
            var level = find("txtInReceiverLevel", settingsColumn(c), true)
            typeInto(level, String(Number(String(level.text).trim()) === 4 ? 6 : 4), true)
            pressKey(Qt.Key_Return)
        }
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
