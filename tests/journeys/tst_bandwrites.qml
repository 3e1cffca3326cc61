import QtQuick 2.15
import QtTest 1.15

// The program never sends a unit a frequency outside the unit's band or off its grid (a
// linked Lark VE1: 806.125 to 809.750 MHz). Typed into a channel's frequency
// in the Device List, a frequency outside the band becomes the nearest edge
// of the band. A unit that reports a frequency outside its band (tuned to a
// bad slot of its group table) does not get it back when Device Settings are
// applied for another field: the Apply writes only that field.
LinkingJourney {
    name: "BandWrites"

    readonly property real bandStartHz: 806125000
    readonly property real bandEndHz: 809750000

    function frequencyField(unit) {
        var fields = findAll("itemColumnFrequency", unitRow(unit)).filter(isShown)
        verify(fields.length > 0, "the channel's frequency is shown")
        return fields[0]
    }

    function sentFrequencies(unit) {
        return emulator.sent(unit, "sprrx").map(function (line) { return Number(line.split(",")[1]) })
    }

    function test_a_linked_lark() {
        startProgram()
        addLinkedUnit("KLV-QD6630", { band: "VE1" })
    }

    function test_b_typed_frequency_outside_the_band_data() {
        return [
            // In this order: each starts from the frequency the one before left.
            { tag: "another band's frequency", typed: "474.050", kept: "806.125" },
            { tag: "just below the band", typed: "806.000", kept: "806.125" },
            { tag: "just above the band", typed: "809.875", kept: "809.750" },
            { tag: "far above", typed: "1200.000", kept: "809.750" },
            // The unit refuses a frequency off its 125 kHz grid: the program
            // sends the nearest step.
            { tag: "off the band's grid", typed: "807.060", kept: "807.000" }
        ]
    }

    function test_b_typed_frequency_outside_the_band(data) {
        var unit = emulator.units[0]
        emulator.clearReceived(unit)
        var field = frequencyField(unit)
        focusOn(field)
        typeInto(field, data.typed, true)
        pressKey(Qt.Key_Return)
        // A changed value is confirmed first; an unchanged one is not asked.
        waitFor(function () {
            return findText("Do you want to update this?") !== null
                    || (!field.activeFocus && field.text !== data.typed)
        }, "the typed frequency was taken")
        if (findText("Do you want to update this?") !== null) {
            answerMessage("OK", "Do you want to update this?")
            waitFor(function () { return emulator.count(unit, "sprrx") > 0 }, "the frequency was written", 20000)
            answerMessage("OK", "Update successful")
        }
        var sent = sentFrequencies(unit)
        for (var i = 0; i < sent.length; ++i)
            verify(sent[i] >= bandStartHz && sent[i] <= bandEndHz && (sent[i] - bandStartHz) % 125000 === 0,
                   "sent inside the band, on its grid: " + sent[i])
        compare(emulator.frequency(unit, 1), String(Math.round(Number(data.kept) * 1e6)), "the unit's frequency")
        waitFor(function () { return frequencyField(unit).text === data.kept }, "the row shows " + data.kept)
        verify(findText("Update failed") === null, "no failure shown")
    }

    function test_c_reported_frequency_outside_the_band_is_not_written_back() {
        var unit = emulator.units[0]
        emulator.notify(unit, "nprrx", ["1", "474050000", "", ""])
        waitFor(function () { return frequencyField(unit).text === "474.050" }, "the reported frequency is shown")
        emulator.clearReceived(unit)
        var field = openDeviceSettings(unit)
        typeInto(field, "VOCAL1", true)
        clickName("recApplyBtn")
        waitFor(function () { return emulator.channelName(unit, 1) === "VOCAL1" }, "the name is written", 20000)
        waitForUnitAnswers(unit)
        var sent = sentFrequencies(unit)
        verify(sent.indexOf(474050000) < 0, "474.050 MHz was not sent: " + sent)
        for (var i = 0; i < sent.length; ++i)
            verify(sent[i] <= 0 || (sent[i] >= bandStartHz && sent[i] <= bandEndHz), "sent inside the band: " + sent[i])
        // An Apply writes what the user changed: the frequency the unit
        // reported is left alone, so nothing was refused, and the row shows
        // what the unit reported.
        compare(sent.length, 0, "no frequency written")
        verify(find("windowDLMessageUpdateFailDV", null, true) === null, "no failure shown")
        closeDeviceSettings()
        compare(frequencyField(unit).text, "474.050")
    }
}
