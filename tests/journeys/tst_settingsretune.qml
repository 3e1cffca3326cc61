import QtQuick 2.15
import QtTest 1.15

// A receiver channel tuned to a slot of a group follows the slot: when
// Device Settings applies a group/channel table that gives the slot another
// frequency, the unit tunes the channel there, and Device Settings and the
// Device List show the frequency the unit holds.
LinkingJourney {
    name: "SettingsRetune"

    function initTestCase() {
        program.setUnitTiming(5000, 0, 1000, 3000)
    }

    // ---- What the user sees ----

    function shownInSettings() {
        var column = settingsColumn(0)
        return column === null ? "" : String(find("txtInFrequencyS", column, true).text)
    }

    // The frequencies the unit's row shows, channel by channel.
    function shownInTheList(unit) {
        var row = unitRow(unit)
        if (row === null)
            return ""
        var fields = findAll("itemColumnFrequency", row).filter(isShown)
        fields.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        return fields.map(function (f) { return String(f.text).trim() }).join(" ")
    }

    // ---- Acting ----

    // A table file of the Wren's ten groups: group 1 enabled, holding the
    // given frequencies (kHz) from its first channel on.
    function csvOfTable(groupOne) {
        var text = "group,enable\n"
        for (var g = 1; g <= 10; ++g)
            text += "en" + g + "," + (g === 1 ? "1" : "0") + "\n"
        text += "\ngroup,freq\n"
        for (var c = 0; c < 60; ++c) {
            for (g = 1; g <= 10; ++g)
                text += "gr" + g + "," + (g === 1 && c < groupOne.length ? groupOne[c] : "") + "\n"
        }
        return text
    }

    // ---- The journey ----

    function test_channel_on_a_slot_follows_the_new_table() {
        startProgram()
        var unit = startUnit("KLV-Q7740")
        // Channel 1 is tuned to group 01, channel 02 of the unit's table.
        var slotHz = emulator.answer(unit, "gprgr", "1")[5]
        verify(Number(slotHz) > 0, "group 1 channel 2 holds a frequency: " + slotHz)
        emulator.setAnswer(unit, "gprrx", "1", ["1", slotHz, "01", "02"])
        var oldMhz = (Number(slotHz) / 1000000).toFixed(3)
        clickText("Device List")
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 60000)
        waitForUnitAnswers(unit)
        waitFor(function () { return shownInTheList(unit).indexOf(oldMhz) === 0 },
                "the list shows channel 1 on " + oldMhz + ": " + shownInTheList(unit))

        var table = program.tempPath("group-one.csv")
        verify(program.writeFile(table, csvOfTable(["500000", "501000", "502000"])))
        openDeviceSettings(unit)
        compare(shownInSettings(), oldMhz, "Device Settings shows channel 1 on its slot")
        clickName("groupChannelTabButton")
        waitForStill(waitForName("lvGroupChannel"), "group/channel table")
        clickName("importBtn")
        typeIntoFileDialog(table)
        var apply = find("recApplyBtn", null, true)
        waitFor(function () { return apply.enabled }, "the table read can be applied")
        click(apply)
        waitFor(function () { return emulator.frequency(unit, 1) === "501000000" },
                "the unit tuned channel 1 to the slot's new frequency: " + emulator.frequency(unit, 1))
        waitForUnitAnswers(unit)

        clickName("systemTabButton")
        waitFor(function () { return shownInSettings() === "501.000" },
                "Device Settings shows what the unit holds: " + shownInSettings())
        closeDeviceSettings()
        waitFor(function () { return shownInTheList(unit).indexOf("501.000") === 0 },
                "the list shows what the unit holds: " + shownInTheList(unit))
        openDeviceSettings(unit)
        compare(shownInSettings(), "501.000", "Device Settings opened again")
        closeDeviceSettings()
    }
}
