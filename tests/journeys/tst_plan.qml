import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// A frequency plan a user can trust: units of built-in models added on the
// Frequency Coordination tab, Freq Plan, Calculate, Apply, Close. The channel
// list and the chart's plan show the result's frequencies, and a checker
// written here from the built-in profile's own rows finds no conflict.
CoordinationJourney {
    name: "Plan"

    function test_a_plan_data() {
        return [
            { tag: "Wren ZA1, 16 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 8, channels: 16, txIm: true },
            { tag: "Wren ZA1, 40 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: true },
            { tag: "Wren ZA1, 40 channels", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: false },
            { tag: "Analog UHF, 16 channels, TX-TX IM", manufacturer: "Generic", model: "Analog UHF", band: "470 608",
              units: 16, channels: 16, txIm: true },
            { tag: "Analog UHF, 40 channels, TX-TX IM", manufacturer: "Generic", model: "Analog UHF", band: "470 608",
              units: 40, channels: 40, txIm: true }
        ]
    }

    function test_a_plan(data) {
        newProject()
        addUnits(data.manufacturer, data.model, data.band, data.units, data.channels)

        var plan = openPlan()
        setTxIm(plan, data.txIm)
        var row = calculate(plan, 0)
        compare(find("txtResultChannelNum", row).text, String(data.channels), "every channel placed")
        clickName("maApply", plan)
        closePlan(plan, true)

        var profile = profileOf(data.model, data.band)
        var carriers = []
        var listed = []
        var rows = channelRows()
        for (var i = 0; i < rows.length; ++i) {
            verify(rows[i].frequency > 0, "channel " + i + " has a frequency")
            var f = Math.round(rows[i].frequency * 1000)
            listed.push(f)
            carriers.push({ f: f, rule: Checker.ruleOf(profile, rows[i].stability), name: "channel " + (i + 1) })
        }
        listed.sort(function (a, b) { return a - b })
        compare(chartPlan(), listed, "the chart shows the channel list's frequencies")
        var found = Checker.conflicts(carriers, [], data.txIm)
        console.log("PLAN " + data.tag + ": " + carriers.length + " placed, " + found.length + " conflicts")
        compare(found.slice(0, 10), [], "conflicts")
    }
}
