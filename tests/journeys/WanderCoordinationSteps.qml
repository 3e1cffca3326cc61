import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's limits on the plans: exclusions of part or all of
// a listed channel's band, a TV city kept clear. The record keeps what the
// user set (model.exclusions, model.tv); every plan is checked against it
// by the walk's own checker, and the last saved file holds it.
WanderListSteps {
    // The city the walk keeps clear: its TV channels lie in the UHF bands
    // of the walk's receivers.
    readonly property var tvCity: ({ state: "California", city: "BAKERSFIELD" })
    // The program's message for a plan whose band is closed from end to end.
    readonly property string bandClosedMessage: "The calculation gave no channel a frequency: there is no new result "
                                                + "to apply.\nThe band has no free frequency left: it is closed by "
                                                + "exclusions."

    // What no plan may use (kHz ranges): the exclusions made and the TV
    // channels of the city kept clear, widened by the guard band.
    function planForbidden() {
        var forbidden = model.exclusions.slice()
        if (model.tv)
            model.tv.ranges.forEach(function (r) { forbidden.push([r[0] - model.tv.guard, r[1] + model.tv.guard]) })
        return forbidden
    }

    // Deletes the exclusion row that shows the range (kHz) in the
    // Exclusions window: the row chosen, Delete, OK.
    function deleteExclusion(range) {
        var win = openExclusions()
        var list = find("lvFrequencyList", null, true)
        var before = list.count
        var row = null
        // The user's own rows, from the last (TV channels may fill the view).
        for (var i = before - 1; i >= 0 && row === null; --i) {
            if (list.model[i].symbolType !== "E")
                continue
            list.positionViewAtIndex(i, ListView.Contain)
            waitForRendering(list)
            var r = waitForName("exclusionRow" + i, list)
            if (Checker.khz(find("tfChannelStart", r).text) === range[0]
                    && Checker.khz(find("tfChannelEnd", r).text) === range[1])
                row = r
        }
        verify(row !== null, "the exclusion is listed: " + range.join("-"))
        click(find("recFrequencyListColumnSharp", row))
        waitFor(function () { return find("deleteExclusionRunning", null, true).enabled }, "an exclusion chosen")
        clickName("btnDeleteExclusion")
        answerMessage("OK", "Are you sure to delete this item?")
        waitFor(function () { return list.count === before - 1 }, "the exclusion deleted")
        if (find("applyExclusion", null, true).enabled)
            clickName("applyExclusion")
        clickName("closeExclusion")
        waitFor(function () { return !isShown(win) }, "the Exclusions window closes")
    }

    // An exclusion over the whole band (the Exclusions window's default
    // row, 150 to 2000 MHz): the plan gives no channel a frequency and says
    // why; nothing changes; the row is deleted again.
    function planOnAClosedBand(step) {
        var frequencies = function () { return channelRows().map(function (r) { return r.frequency }).join(" ") }
        var before = frequencies()
        var whole = addExclusion()
        var plan = openPlan()
        clickName("maCalculate", plan)
        compare(boxMessage(), bandClosedMessage, "the message of a plan on a band closed by exclusions")
        answerBox(true)
        waitFor(function () { return find("txtBtnFrequencyPlanCalculate", plan).text === "Calculate" }, "the run ends")
        compare(find("applyFrequencyPlan", plan).enabled, false, "nothing to apply")
        clickName("maClose", plan)
        waitFor(function () { return !isShown(plan) }, "the Frequency Plan window closes without a question")
        compare(frequencies(), before, "the channels keep their frequencies")
        deleteExclusion(whole)
        return "the whole band excluded: no plan, said why"
    }

    // The TV city chosen and kept clear (the Exclusions window's TV switch
    // on): the record holds its channels and guard band.
    function keepTvCityClear() {
        var guard = chooseTvCity(tvCity.state, tvCity.city)
        showTvChannels(true)
        model.tv = { city: tvCity.city, guard: guard, ranges: tvChannelsOf(tvCity.state, tvCity.city) }
        return ", TV of " + tvCity.city + " kept clear (guard " + guard + " kHz)"
    }

    // What the saved file holds of the limits: its own exclusion rows
    // (kHz ranges) and the city kept clear.
    function limitsInFile(project) {
        var rows = ((project.exclusions || {}).ex_band_list || []).filter(function (r) {
            return r.symbol_type === "E"
        })
        var tv = (project.tv_channel_setting || [])[0] || {}
        return { exclusions: rows.map(function (r) { return [r.freq_range.start, r.freq_range.end] }),
                 city: tv.city || "" }
    }

    function limitsOfRecord() {
        return { exclusions: model.exclusions, city: model.tv ? model.tv.city : "" }
    }
}
