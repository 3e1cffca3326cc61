import QtQuick 2.15
import QtTest 1.15

// Plans that cannot be made whole: more channels than a narrow band holds,
// and a band that is excluded from end to end. The user is told how many
// channels a result leaves without a frequency, before applying it, and a run
// that places none leaves nothing to apply or to keep; when exclusions close
// the band, or part of it, the message says so.
CoordinationJourney {
    name: "Impossible"

    function unplacedChannels() {
        var rows = channelRows()
        var count = 0
        for (var i = 0; i < rows.length; ++i) {
            if (!(rows[i].frequency > 0))
                ++count
        }
        return count
    }

    // 20 channels of the smaller series' 3.6 MHz band.
    function test_a_overfull_band() {
        newProject()
        addUnits("Brennick", "KLV-QD6630", "VE1", 10, 20)
        var plan = openPlan()
        setTxIm(plan, true)
        var row = calculate(plan, 0)
        var shown = find("txtResultChannelNum", row).text
        var match = /^(\d+) of 20$/.exec(shown)
        verify(match !== null, "the result row says how many channels got a frequency: " + shown)
        var placed = Number(match[1])
        verify(placed > 0 && placed < 20, shown)

        clickName("maApply", plan)
        compare(boxMessage(), (20 - placed) + " of the 20 channels have no frequency in this result. "
                + "Applying it leaves them without a frequency.")
        answerBox(true)
        closePlan(plan, true)
        compare(unplacedChannels(), 20 - placed)
    }

    // The default exclusion row covers 150 to 2000 MHz: on either series' band the run
    // ends with no frequency and says why (the program stays up).
    function test_b_band_excluded_data() {
        return [
            { tag: "Lark VE1", model: "KLV-QD6630", band: "VE1", units: 2, channels: 4 },
            { tag: "Wren ZA1", model: "KLV-Q7740", band: "ZA1", units: 1, channels: 2 }
        ]
    }

    function test_b_band_excluded(data) {
        newProject()
        addUnits("Brennick", data.model, data.band, data.units, data.channels)
        var frequencies = function () { return channelRows().map(function (r) { return r.frequency }) }
        var before = frequencies()
        addExclusion()
        var plan = openPlan()
        clickName("maCalculate", plan)
        compare(boxMessage(), "The calculation gave no channel a frequency: there is no new result to apply.\n"
                + "The band has no free frequency left: it is closed by exclusions.")
        answerBox(true)
        waitFor(function () { return find("txtBtnFrequencyPlanCalculate", plan).text === "Calculate" }, "the run ends")
        compare(find("lvConcernedChannelList", plan).count, 0)
        compare(find("applyFrequencyPlan", plan).enabled, false)
        // No result to keep: Close asks nothing.
        clickName("maClose", plan)
        waitFor(function () { return !isShown(plan) }, "the Frequency Plan window closes without a question")
        compare(findText("Do you want to save the result as history?"), null)
        compare(frequencies(), before, "the channels keep their frequencies")
    }

    // An exclusion over part of the band: the question before applying names it.
    function test_c_overfull_band_partly_excluded() {
        newProject()
        addUnits("Brennick", "KLV-QD6630", "VE1", 10, 20)
        addExclusion(806.125, 807.5)
        var plan = openPlan()
        setTxIm(plan, true)
        var row = calculate(plan, 0)
        var match = /^(\d+) of 20$/.exec(find("txtResultChannelNum", row).text)
        verify(match !== null, "the result row says how many channels got a frequency")
        var placed = Number(match[1])
        verify(placed > 0 && placed < 20, match[0])
        clickName("maApply", plan)
        compare(boxMessage(), (20 - placed) + " of the 20 channels have no frequency in this result. "
                + "Applying it leaves them without a frequency.\nPart of the band is closed by exclusions.")
        answerBox(true)
        closePlan(plan, true)
    }
}
