import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// What Max Channel Calculation promises, a plan reaches: the user counts the
// open channels of a band, adds that many channels of the band, and runs Freq
// Plan with TX-TX IM checked, twice. A checker written here from the built-in
// profile's rows counts the clean channels of each applied plan: at least the
// promised number.
CoordinationJourney {
    name: "MaxPlan"

    // Max Channel Calculation over the band's whole range; returns the count shown.
    function maxChannelCount(data) {
        clickName("maxChannel")
        var result = waitForName("txtInputMaximumChannels")
        var win = program.windowOf(result)
        waitForRendering(win.contentItem)
        clickText(data.manufacturer, find("lvDeviceList", win))
        clickText(data.model, find("lvModelList", win))
        clickText(data.band, find("lvBandList", win))
        var calculate = find("calculate", win)
        waitFor(function () { return calculate.enabled }, "Calculate can be used")
        click(find("txtCalculate", win))
        waitFor(function () { return find("txtCalculate", win).text === "Stop" }, "the count runs")
        waitFor(function () { return find("txtCalculate", win).text === "Calculate" && Number(result.text) >= 1 },
                "the count is shown", 120000)
        var count = Number(result.text)
        clickName("closeBtn", win)
        waitFor(function () { return !isShown(result) }, "the window closes")
        return count
    }

    // Clean channels of the channel list by the checker: those with a
    // frequency that no conflict line names as the victim.
    function cleanChannels(profile) {
        var rows = channelRows()
        var carriers = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].frequency > 0)
                carriers.push({ f: Math.round(rows[i].frequency * 1000), rule: Checker.ruleOf(profile, rows[i].stability),
                                name: "channel " + (i + 1) })
        }
        var found = Checker.conflicts(carriers, [], true)
        var clean = carriers.filter(function (c) {
            return !found.some(function (line) { return line.indexOf(c.name + " at ") === 0 })
        })
        return { placed: carriers.length, clean: clean.length, conflicts: found }
    }

    function test_a_plan_reaches_the_count_data() {
        return [
            { tag: "Wren VA1", manufacturer: "Brennick", model: "KLV-Q7740", band: "VA1", rx: 2 },
            { tag: "Generic Analog UHF 470 608", manufacturer: "Generic", model: "Analog UHF", band: "470 608", rx: 1 },
            { tag: "Lark VE1", manufacturer: "Brennick", model: "KLV-QD6630", band: "VE1", rx: 2 }
        ]
    }

    function test_a_plan_reaches_the_count(data) {
        newProject()
        var promised = maxChannelCount(data)
        var units = Math.ceil(promised / data.rx)
        addUnits(data.manufacturer, data.model, data.band, units, units * data.rx)

        var plan = openPlan()
        setTxIm(plan, true)
        // Two runs: each starts from another point of the band.
        for (var run = 0; run < 2; ++run) {
            calculate(plan, run)
            clickName("maApply", plan)
            // A result that leaves channels without a frequency is applied after a question.
            if (cameTrue(function () { return find("txtMessage", null, true) !== null }, 2000))
                answerBox(true)
            waitFor(function () { return !find("applyFrequencyPlan", plan).enabled }, "the result is applied")
            var result = cleanChannels(profileOf(data.model, data.band))
            console.log("MAXPLAN " + data.tag + " run " + (run + 1) + ": promised " + promised + ", " + result.placed
                        + " placed, " + result.clean + " clean")
            verify(result.clean >= promised, data.tag + ", run " + (run + 1) + ": " + result.clean
                   + " clean channels of the " + promised + " Max Channel Calculation counted; conflicts: "
                   + result.conflicts.slice(0, 5))
        }
        closePlan(plan, true)
    }
}
