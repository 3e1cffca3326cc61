import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// Freq Check on frequencies a user typed into the channel list: the channels
// that collide keep their mark, every other channel is cleared, and a set
// without a collision is cleared throughout. Which channels collide is worked
// out here from the built-in profile's rows: the carrier spacing, the products
// of an exclusion that is an IM source and those of the transmitters
// themselves.
CoordinationJourney {
    name: "FreqCheck"

    function test_a_typed_frequencies_data() {
        return [
            // 500.000 and 500.100 are closer than the spacing; 522.000 is the
            // third-order product 2 x 521.000 - 520.000 of the IM source.
            { tag: "colliding", frequencies: ["500.000", "500.100", "521.000", "522.000", "531.000", "547.000"],
              flagged: [0, 1, 3] },
            { tag: "clean", frequencies: ["486.125", "504.125", "615.125", "665.125", "675.125", "686.125"],
              flagged: [] },
            // 2 x 521.000 - 520.000 = 522.000: exactly the 75 kHz third-order spacing from
            // 522.075 keeps it clear, 50 kHz from 522.050 is a hit.
            { tag: "product exactly the spacing away",
              frequencies: ["500.000", "484.125", "521.000", "522.075", "687.125", "690.125"], flagged: [] },
            { tag: "product inside the spacing",
              frequencies: ["500.000", "484.125", "521.000", "522.050", "687.125", "690.125"], flagged: [3] },
            // 2 x 500.300 - 500.000 = 500.600 and 2 x 500.300 - 500.600 = 500.000: the
            // transmitters' own third-order products.
            { tag: "transmitter products",
              frequencies: ["500.000", "500.300", "500.600", "615.125", "665.125", "686.125"], flagged: [0, 2] }
        ]
    }

    function test_a_typed_frequencies(data) {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 3, 6)
        var source = addImSource(520)
        compare(source, 520000)
        for (var i = 0; i < data.frequencies.length; ++i)
            typeChannelFrequency(i, data.frequencies[i])

        // What the checker finds.
        var profile = profileOf("KLV-Q7740", "ZA1")
        var rows = channelRows()
        var carriers = []
        for (var c = 0; c < rows.length; ++c)
            carriers.push({ f: Checker.khz(rows[c].frequency), rule: Checker.ruleOf(profile, rows[c].stability),
                            name: "channel " + (c + 1) })
        // The exclusion keeps the carrier spacing free around it.
        var spacing = Checker.ruleOf(profile, 1).spacing
        var lines = Checker.conflicts(carriers, [[source - spacing + 1, source + spacing - 1]], true, [source])
        var expected = []
        for (c = 0; c < carriers.length; ++c) {
            var name = carriers[c].name + " at "
            if (lines.some(function (line) { return line.indexOf(name) === 0 }))
                expected.push(c)
        }
        compare(expected, data.flagged, "the checker's collisions: " + lines)

        // Every typed frequency is marked until a check clears it.
        for (c = 0; c < rows.length; ++c)
            verify(Qt.colorEqual(find("bgItemColumnFrequency", channelRow(c)).color, "yellow"),
                   "channel " + (c + 1) + " is marked as typed")
        clickName("freqCheck")
        var busy = find("freqCheck_waitingImage", mainWindow)
        waitFor(function () { return !busy.visible }, "the check ends", 60000)
        // Either outcome is told.
        if (data.flagged.length > 0) {
            answerMessage("OK", "Please calculate Frequency Coordination")
        } else {
            answerMessage("OK", "No interference found")
            verify(findText("Please calculate Frequency Coordination") === null, "no collision reported")
        }
        var marked = []
        for (c = 0; c < rows.length; ++c) {
            var color = find("bgItemColumnFrequency", channelRow(c)).color
            if (color.a > 0)
                marked.push(c)
        }
        compare(marked, data.flagged, "the channels Freq Check leaves marked")
    }

    // Starts an edit of channel 1's frequency as a user does: a click into
    // the cell, End, the old text deleted, then the keys typed.
    function startTyping(typed) {
        var field = find("txtInFrequencyChannel", channelRow(0))
        focusOn(field)
        pressKey(Qt.Key_End)
        for (var n = String(field.text).length; n > 0; --n)
            pressKey(Qt.Key_Backspace)
        typeInto(field, typed)
        compare(field.text, typed)
        return field
    }

    // A window of another program, as the window manager puts it in front.
    function otherProgramsWindow() {
        var other = Qt.createQmlObject('import QtQuick 2.15; import QtQuick.Window 2.15; '
                                       + 'Window { width: 320; height: 200; x: 40; y: 40; title: "Another program" }',
                                       freqCheckOther, "otherProgramsWindow")
        other.show()
        return other
    }

    Item { id: freqCheckOther }

    // The user types part of a frequency, takes another program's window to
    // the front and comes back: the edit goes on where it was. Nothing is
    // asked while away, and the finished value is the one asked about and
    // taken.
    function test_b_typing_goes_on_after_another_window() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        var before = Checker.khz(channelRows()[0].frequency)
        var field = startTyping("52")
        var other = otherProgramsWindow()
        program.activate(other)
        tryVerify(function () { return program.hasKeyFocus(other) }, waitTimeout, "the other window is in front")
        compare(field.text, "52", "the typed text stays while the other window is in front")
        verify(findText("Do you want to update this?") === null, "nothing is asked while away")
        compare(Checker.khz(channelRows()[0].frequency), before)
        program.activate(mainWindow)
        tryVerify(function () { return program.hasKeyFocus(field) && field.activeFocus }, waitTimeout,
                  "the main window is in front again, its edit with the keys")
        other.destroy()
        keyClick("1")
        pressKey(Qt.Key_Return)
        answerBox(true)
        waitFor(function () { return Checker.khz(channelRows()[0].frequency) === 521000 }, "channel 1 holds 521.000")
    }

    // The tools that would load the list anew (Frequency Plan, Exclusions)
    // wait while a frequency is typed: a click on them opens nothing, the
    // edit keeps its text and the keys, and nothing is asked. A window that
    // locks the main one cannot be in front while its list is typed in, so a
    // plan is never applied under a typed frequency.
    function clickToolsWhileTyping(field, typed) {
        var tools = ["freqPlan", "exclusion"]
        for (var t = 0; t < tools.length; ++t) {
            clickName(tools[t])
            compare(field.text, typed, "the typed text stays after a click on " + tools[t])
            var plan = find("mainFrequencyPlanDetail", null, true)
            verify(plan === null || !isShown(plan), "the Frequency Plan window stays closed")
            var exclusions = find("flkExclusionList", null, true)
            verify(exclusions === null || !isShown(exclusions), "the Exclusions window stays closed")
            verify(findText("Do you want to update this?") === null, "nothing is asked")
            tryVerify(function () { return program.hasKeyFocus(field) && field.activeFocus }, waitTimeout,
                      "the edit keeps the keys")
        }
    }

    // The user types part of a frequency and reaches for the Frequency Plan:
    // the edit goes on, and the finished value is the one asked about and
    // taken. The plan opened after it lists its own frequencies on Apply.
    function test_c_typing_goes_on_past_a_plan_asked_for() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        var field = startTyping("52")
        clickToolsWhileTyping(field, "52")
        keyClick("1")
        pressKey(Qt.Key_Return)
        answerBox(true)
        waitFor(function () { return Checker.khz(channelRows()[0].frequency) === 521000 }, "channel 1 holds 521.000")
        compare(field.text, "521.000")

        var before = [channelRows()[0].frequency, channelRows()[1].frequency]
        var plan = openPlan()
        calculate(plan, 0)
        clickName("maApply", plan)
        waitFor(function () {
            return channelRows()[0].frequency !== before[0] || channelRows()[1].frequency !== before[1]
        }, "the plan's frequencies are listed")
        closePlan(plan, true)
    }

    // A frequency outside the band is refused with the band's range, and the
    // cell keeps the channel's frequency: typed and ended with Return, or
    // typed, left open while the plan's tools are clicked and ended after it
    // (no band edge comes in).
    function test_d_out_of_band_refused_data() {
        return [
            { tag: "9999, Return", typed: "9999", throughTools: false },
            { tag: "52, the plan's tool clicked, Return", typed: "52", throughTools: true }
        ]
    }

    function test_d_out_of_band_refused(data) {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        var field = startTyping(data.typed)
        if (data.throughTools)
            clickToolsWhileTyping(field, data.typed)
        var kept = channelRows()[0].frequency
        pressKey(Qt.Key_Return)
        answerMessage("OK", "The frequency must be from 470.125 to 699.875 MHz")
        verify(findText("Do you want to update this?") === null, "nothing is asked")
        compare(channelRows()[0].frequency, kept, "the channel keeps its frequency")
        field = find("txtInFrequencyChannel", channelRow(0))
        compare(Checker.khz(field.text), Checker.khz(kept), "the cell shows it")
    }
}
