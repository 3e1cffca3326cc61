import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's limits on the plans: exclusions of part or all of
// a listed channel's band, a TV city kept clear. The record keeps what the
// user set (model.exclusions, model.tv); every plan is checked against it
// by the walk's own checker, and the last saved file holds it.
WanderListSteps {
    // The city the walk keeps clear: its TV channels lie in the low UHF
    // bands of the walk's receivers (470-700 MHz) and in the high one the
    // Wrens take, so that a guard band's edge lies in most of its bands.
    readonly property var tvCity: ({ state: "Iowa", city: "DAVENPORT" })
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

    // ---- The plans' histories ----

    // model.plans: the plan histories the user saved, in the order the
    // Frequency Plan window lists them: { name (as the window shows it),
    // results: [{ im: TX-TX IM checked (1), channels: "CH1 513.100 | ..."
    // (each planned channel and the frequency it got, sorted) }], forbidden:
    // what no plan of it may use (kHz ranges, the limits in force then) }.
    // A project keeps ten: a plan's history past them is let go.
    readonly property int historiesKept: 10

    // The channels of a result and their frequencies: [{ name, khz }] as text.
    function resultText(items) {
        return sortedText(items.map(function (c) { return String(c.name).trim() + " " + (c.khz / 1000).toFixed(3) }))
    }

    // The name of the history the Frequency Plan window shows chosen.
    function shownHistoryName(plan) {
        return String(find("txtHistoryChoosen", plan).text)
    }

    // The history of the plan just applied, kept by the window's close or
    // let go at the limit: the record keeps a kept one with what the
    // channel list took from it.
    function recordPlan(name, kept, rows) {
        var full = model.plans.length >= historiesKept
        compare(kept, !full, full ? "a history past the ten a project keeps is refused"
                                  : "the plan's history is kept (" + model.plans.length + " kept before it)")
        if (!kept)
            return
        var channels = []
        for (var r = 0; r < rows.length; ++r)
            channels.push({ name: rows[r].channelName, khz: Checker.khz(rows[r].frequency) })
        model.plans.push({ name: name, results: [{ im: 1, channels: resultText(channels) }],
                           forbidden: planForbidden() })
    }

    // The record's histories as a save keeps them.
    function plansRecorded() {
        return JSON.parse(JSON.stringify(model.plans || []))
    }

    function plansText(plans) {
        return JSON.stringify(plans.map(function (h) { return { name: h.name, results: h.results } }))
    }

    // What the saved file holds of the histories, read from its plan section.
    function plansInFile(project) {
        return ((project.frequency_plan || {}).history_list || []).map(function (h) {
            return { name: String(h.history_name), results: (h.history_item_list || []).map(function (r) {
                var placed = (r.frequency_list || []).filter(function (f) { return Number(f.frequency) !== -1 })
                return { im: Number(r["tx-tx_im_check"]), channels: resultText(placed.map(function (f) {
                    return { name: f.ch_name, khz: Number(f.frequency) }
                })) }
            }) }
        })
    }

    // The conflicts the walk's checker finds in each result of each history
    // of the file, against the limits in force when its plan was made (a
    // multipoint group's members, on one frequency, count once).
    function plansConflictsInFile(project, recorded) {
        var rules = {}
        var ruleOf = function (model, band, stability) {
            var key = model + "/" + band + "/" + stability
            if (rules[key] === undefined)
                rules[key] = Checker.ruleOf(profileOf(model, band), stability)
            return rules[key]
        }
        var found = []
        ;((project.frequency_plan || {}).history_list || []).forEach(function (h, i) {
            var groups = {}
            ;(((h.channel_list_info || {}).channel_list) || []).forEach(function (c) {
                groups[c.ch_id] = Number(c.multi_point_name) || 0
            })
            var forbidden = recorded[i] ? recorded[i].forbidden : []
            ;(h.history_item_list || []).forEach(function (r, k) {
                var seen = {}
                var carriers = []
                ;(r.frequency_list || []).forEach(function (f) {
                    var khz = Number(f.frequency)
                    var code = groups[f.ch_id] || 0
                    if (khz === -1 || (code > 0 && seen[code] === khz))
                        return
                    seen[code] = khz
                    carriers.push({ f: khz, rule: ruleOf(f.model, f.band, f.stability), name: f.ch_name + " " + khz })
                })
                Checker.conflicts(carriers, forbidden, true, [], true).slice(0, 5).forEach(function (c) {
                    found.push(h.history_name + " result " + (k + 1) + ": " + c)
                })
            })
        })
        return found
    }

    // The history names the Frequency Plan window's history menu lists.
    function historiesListed(plan) {
        click(find("maHistory", plan))
        var list = waitForName("lvHistoryPopup", null)
        waitFor(function () { return isShown(list) }, "the history menu open")
        var names = []
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            names.push(String(find("txtHistoryItem", waitForName("historyRow" + i, list)).text))
        }
        return names
    }

    // The Frequency Plan window just opened offers in its history menu the
    // histories saved, then the new one it starts (read from the menu's
    // list, not opened: a plan step's own clicks stay as they are).
    function checkHistoryNames(plan) {
        var names = find("lvHistoryPopup", null).model || []
        var listed = []
        for (var i = 0; i < names.length; ++i)
            listed.push(String(names[i]))
        compare(JSON.stringify(listed.slice(0, -1)), JSON.stringify((model.plans || []).map(function (h) { return h.name })),
                "the Frequency Plan window offers the histories saved and a new one: " + listed.join(" | "))
    }

    // After an open of the project: the Frequency Plan window lists the
    // histories saved (and the new one it starts), and a history chosen
    // shows its result, whose channels have the frequencies recorded. The
    // window is closed again with nothing applied or saved.
    function checkHistoriesShown(step) {
        checkPlanAgain()
        if (!model.plans || model.plans.length === 0)
            return
        var tab = model.tab
        showCoordinationTab()
        var plan = openPlan()
        var names = historiesListed(plan)
        var wanted = model.plans.map(function (h) { return h.name })
        compare(JSON.stringify(names.slice(0, -1)), JSON.stringify(wanted),
                "the Frequency Plan window lists the histories saved and a new one: " + names.join(" | "))
        var at = step.pick % wanted.length
        var list = find("lvHistoryPopup", null)
        list.positionViewAtIndex(at, ListView.Contain)
        var row = waitForName("historyRow" + at, list)
        waitForStill(row, "the history's row")
        click(row)
        waitFor(function () { return shownHistoryName(plan) === wanted[at] }, "the history chosen: " + wanted[at])
        var recorded = model.plans[at].results
        var results = find("lvConcernedChannelList", plan)
        waitFor(function () { return results.count === recorded.length },
                "the results of " + wanted[at] + " listed: " + recorded.length + "; listed: " + results.count)
        click(waitForName("resultRow0", plan))
        var items = find("fcChannelListTabInstant", plan).lvChannelList
        var shown = ""
        waitFor(function () {
            var listed = items.model
            var channels = []
            for (var i = 0; listed && i < listed.length; ++i)
                channels.push({ name: listed[i].channelName, khz: Checker.khz(listed[i].frequency) })
            shown = channels.length > 0 ? resultText(channels) : "no channel"
            return shown === recorded[0].channels
        }, "the result of " + wanted[at] + " shows " + recorded[0].channels + "; it shows " + shown, 5000)
        clickName("maClose", plan)
        var question = function (text) {
            return findAll("txtMessage").some(function (m) { return isShown(m) && String(m.text) === text })
        }
        waitFor(function () {
            if (question("Do you want to close window without applying?"))
                answerBox(true)
            return !isShown(plan)
        }, "the Frequency Plan window closes, nothing applied or saved")
        if (tab !== "Frequency Coordination")
            showTab(tab)
    }
}
