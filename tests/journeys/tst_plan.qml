import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// A frequency plan a user can trust: units of built-in models added on the
// Frequency Coordination tab, Freq Plan, Calculate, Apply, Close. The channel
// list, the chart's plan and (where asked) the Channel List Report show the
// result's frequencies, and a checker written here from the built-in
// profile's own rows finds no conflict, also with an exclusion, an inclusion
// group, RF scan results and a city's TV channels. A plan made with TX-TX IM
// Check unticked tells the products its frequencies hit all the same.
CoordinationJourney {
    name: "Plan"

    function test_a_plan_data() {
        return [
            { tag: "Wren ZA1, 16 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 8, channels: 16, txIm: true, report: true },
            { tag: "Wren ZA1, 40 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: true, report: true },
            { tag: "Wren ZA1, 40 channels", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: false },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, an exclusion", manufacturer: "Brennick", model: "KLV-Q7740",
              band: "ZA1", units: 8, channels: 16, txIm: true, exclusion: [470.5, 476.5] },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, an inclusion group", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true, inclusion: [500, 530] },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, RF scan results", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true,
              scan: [[470125, -60], [470425, -70], [470800, -84], [471250, -90], [471700, -50]] },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, TV channels of a city", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true,
              tv: { state: "California", city: "BAKERSFIELD", on: true } },
            { tag: "Wren ZA1, 16 channels, TV channels of a city", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: false,
              tv: { state: "California", city: "BAKERSFIELD", on: true } },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, TV channels switched off", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true,
              tv: { state: "California", city: "BAKERSFIELD", on: false } }
        ]
    }

    function test_a_plan(data) {
        planCase(data)
    }

    // With TX-TX IM Check unticked the run places the channels without
    // avoiding the products of their transmitters, and the result still
    // tells every channel those products hit: the Concerned Channel count
    // and the risk icons of its rows are the checker's, products counted.
    function test_b_risks_told_with_the_box_unticked_data() {
        return [
            { tag: "Wren ZA1, 4 channels", model: "KLV-Q7740", band: "ZA1", units: 2, channels: 4 },
            { tag: "Lark VE1, 4 channels", model: "KLV-QD6630", band: "VE1", units: 2, channels: 4 }
        ]
    }

    function test_b_risks_told_with_the_box_unticked(data) {
        newProject()
        addUnits("Brennick", data.model, data.band, data.units, data.channels)
        var plan = openPlan()
        setTxIm(plan, false)
        var row = calculate(plan, 0)
        compare(find("txtResultChannelNum", row).text, String(data.channels), "every channel placed")
        click(find("txtResultId", row))
        var table = find("lvChannelList", plan)
        waitFor(function () { return table.count === data.channels }, "the result's frequencies are listed")
        var profile = profileOf(data.model, data.band)
        var carriers = []
        for (var i = 0; i < table.count; ++i) {
            var item = table.model[i]
            carriers.push({ f: Checker.khz(item.frequency), rule: Checker.ruleOf(profile, item.stability),
                            name: "row " + (i + 1) })
        }
        var lines = Checker.conflicts(carriers, [], true)
        var hit = carriers.map(function (c) {
            return lines.some(function (line) { return line.indexOf(c.name + " at ") === 0 })
        })
        var count = hit.filter(function (h) { return h }).length
        console.log("PLAN unticked " + data.tag + ": " + carriers.map(function (c) { return c.f }) + ", " + count
                    + " hit")
        verify(count > 0, "the plan puts channels on their products: " + lines)
        compare(find("txtResultConcernedChannel", row).text, String(count), "Concerned Channel: " + lines)
        for (i = 0; i < table.count; ++i) {
            var icon = find("imgConcerred", waitForName("recChannelItem" + i, plan))
            compare(String(icon.source) !== "", hit[i], "row " + (i + 1) + " at " + carriers[i].f
                    + (hit[i] ? " shows a risk icon" : " shows no risk icon"))
        }
        compare(String(find("imgCheckedRxState", plan).source), "", "the result was made with the box unticked")
        // Closed without applying, the histories not saved.
        clickName("maClose", plan)
        answerBox(true)
        answerBox(false)
        waitFor(function () { return !isShown(plan) }, "the Frequency Plan window closes")
    }
}
