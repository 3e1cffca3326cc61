import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's alert kinds: each kind of alert the Monitor
// raises that a unit here can cause, how the unit causes it and the line
// the user reads in the alert log. A step takes a receiver channel (or the
// whole unit) into the state, keeps it there, takes it out and brings it
// back: the alert comes once per change, on the line of that unit's model
// and ID and of that channel's number and name, never again while the
// state stays, and on no other channel's line. And plans: channels given
// priorities by their cells, and an inclusion just wide enough for its two
// channels at their rule's spacing, which a plan must fill edge to edge.
WanderDropSteps {
    // scope: "channel" (the line names the channel) or "unit"; text: what
    // the line says after the channel's name (or the unit's ID); offText:
    // the alert of leaving the state ("" none); on/off: what the unit does;
    // shownOn/shownOff: what the channel's tile shows once the program has
    // read a level report of that state (the level kinds); told: the state
    // is told by the mute-status notification, once a first one is known.
    readonly property var alertKinds: [
        { what: "low RF signal", scope: "channel", text: " RSSI is ", offText: "",
          on: function (u, ch) { emulator.setLevels(u, ch, { antennaAdBm: -96, antennaBdBm: -96, antennaA: 0, antennaB: 0 }) },
          // 10 dB above the highest threshold the properties take arms it again.
          off: function (u, ch) { emulator.setLevels(u, ch, { antennaAdBm: -60, antennaBdBm: -61, antennaA: 9, antennaB: 8 }) },
          free: { antennaAdBm: null, antennaBdBm: null, antennaA: null, antennaB: null },
          shownOn: function (t) { return t.rxValueA === 0 && t.rxValueB === 0 },
          shownOff: function (t) { return t.rxValueA === 9 && t.rxValueB === 8 } },
        { what: "transmitter mute", scope: "channel", text: " Tx mute on", offText: " Tx unmute",
          on: function (u, ch) { emulator.setLevels(u, ch, { txMute: 1 }) },
          off: function (u, ch) { emulator.setLevels(u, ch, { txMute: 0 }) },
          free: { txMute: null },
          shownOn: function (t) { return t.micStatus === 1 },
          shownOff: function (t) { return t.micStatus === 0 } },
        { what: "squelch mute", scope: "channel", text: " Receiver mute ( Squelch )", offText: " Rx unmute", told: true,
          on: function (u, ch) { emulator.setLevels(u, ch, isWren(u) ? { squelchN: 1 } : { acch: 1 }) },
          off: function (u, ch) { emulator.setLevels(u, ch, isWren(u) ? { squelchN: 0 } : { acch: 0 }) },
          free: { squelchN: null, acch: null },
          shownOn: function (t) { return t.audioMute === 1 },
          shownOff: function (t) { return t.audioMute === 0 } },
        { what: "busy mute", scope: "channel", text: " Receiver mute ( Busy )", offText: "", told: true,
          on: function (u, ch) { emulator.setLevels(u, ch, { busy: 1 }) },
          off: function (u, ch) { emulator.setLevels(u, ch, { busy: 0 }) },
          free: { busy: null },
          shownOn: function (t) { return t.audioMute === 1 },
          shownOff: function (t) { return t.audioMute === 0 } },
        { what: "remote mute", scope: "channel", text: " Receiver remote mute", offText: "", told: true,
          on: function (u, ch) { emulator.setLevels(u, ch, { remote: 1 }) },
          off: function (u, ch) { emulator.setLevels(u, ch, { remote: 0 }) },
          free: { remote: null },
          shownOn: function (t) { return t.audioMute === 1 },
          shownOff: function (t) { return t.audioMute === 0 } },
        // Only the larger series tells its monitor mode.
        { what: "monitor mode mute", scope: "channel", text: " Receiver mute because monitor mode is in use",
          offText: "", told: true, wrenOnly: true,
          on: function (u, ch) { emulator.setLevels(u, ch, { monitorMode: 1 }) },
          off: function (u, ch) { emulator.setLevels(u, ch, { monitorMode: 0 }) },
          free: { monitorMode: null },
          shownOn: function (t) { return t.audioMute === 1 },
          shownOff: function (t) { return t.audioMute === 0 } },
        { what: "AF overload", scope: "channel", text: " AF overload", offText: "",
          on: function (u, ch) { emulator.setLevels(u, ch, { txLevel: 16, rxLevel: 16 }) },
          off: function (u, ch) { emulator.setLevels(u, ch, { txLevel: 7, rxLevel: 7 }) },
          free: { txLevel: null, rxLevel: null },
          shownOn: function (t) { return t.audioValue === 16 },
          shownOff: function (t) { return t.audioValue === 7 } },
        // Above the highest threshold the properties take (2 bars).
        { what: "low battery", scope: "channel", text: " Remaining battery is ", offText: "",
          on: function (u, ch) { emulator.setBattery(u, ch, 0) },
          off: function (u, ch) { emulator.setBattery(u, ch, 4) },
          free: { battery: null },
          shownOn: function (t) { return t.battRemain === 0 },
          shownOff: function (t) { return t.battRemain === 4 } },
        { what: "interference (low)", scope: "channel", text: " Interference (Low)", offText: "",
          on: function (u, ch) { return emulator.setInterference(u, ch, true, false) },
          off: function (u, ch) { emulator.setInterference(u, ch, false, false) } },
        { what: "interference (high)", scope: "channel", text: " Interference (High)", offText: "",
          on: function (u, ch) { return emulator.setInterference(u, ch, false, true) },
          off: function (u, ch) { emulator.setInterference(u, ch, false, false) } },
        { what: "antenna overload", scope: "unit", text: ", Antenna power overload", offText: "",
          on: function (u, ch) { emulator.setAntennaOverload(u, 1 + ch % 2, true) },
          off: function (u, ch) { emulator.setAntennaOverload(u, 1 + ch % 2, false) } },
        // Every change of the level is told, its end (level 0) too.
        { what: "temperature", scope: "unit", text: ", Temperature alert 3", offText: ", Temperature alert 0",
          on: function (u, ch) { emulator.setTemperature(u, 3) },
          off: function (u, ch) { emulator.setTemperature(u, 0) } },
        // The channel tuned on the unit itself, told to the program, then
        // tuned back: the record stays as it is.
        { what: "frequency change", scope: "channel", prepare: prepareRetune,
          text: function (u, ch) { return " Frequency is changed to " + (retune.to / 1e6).toFixed(3) + "MHz" },
          offText: function (u, ch) { return " Frequency is changed to " + (retune.from / 1e6).toFixed(3) + "MHz" },
          on: function (u, ch) { return retuneTo(u, ch, retune.to) },
          hold: function (u, ch) { emulator.notify(u, "nprrx", emulator.answer(u, "gprrx", String(ch))) },
          off: function (u, ch) { retuneTo(u, ch, retune.from) } },
        // The unit restarts on its own and is read again.
        { what: "reboot", scope: "unit", text: ", Reboot", offText: "", once: true,
          on: function (u, ch) { stepReboot({}, u) },
          off: function (u, ch) {} }
    ]
    // Kinds the walk counts in other steps: the backup frequency and the
    // charger's start, end and error of a charge (WanderEventSteps.qml).
    // Kinds not counted: power off and on (a unit switched off tells
    // nothing first; the alert comes when the program finds it gone, at a
    // time of the program's own), a charger's linked unit error, a device
    // detected (not logged unless the user asks for it). Kinds no unit here
    // causes: an RF overload, an internal processing error and a Dante
    // connection error (nothing the units send raises them).

    // The frequencies (Hz) a retuned channel goes to and comes back from.
    property var retune: ({ from: 0, to: 0 })

    // A frequency 125 kHz from the channel's, inside its band; false when
    // there is none.
    function prepareRetune(u, ch) {
        var from = Number(emulator.frequency(u, ch))
        var rule = Checker.ruleOf(profileOf(emulator.model(u), model.bandOf[u] || "VE1"), 1)
        var inBand = function (hz) {
            return rule.ranges.some(function (r) { return hz / 1000 >= r[0] && hz / 1000 <= r[1] })
        }
        var to = inBand(from + 125000) ? from + 125000 : from - 125000
        retune = { from: from, to: to }
        return inBand(to)
    }

    function retuneTo(u, ch, hz) {
        var values = emulator.answer(u, "gprrx", String(ch)).slice()
        values[1] = String(hz)
        emulator.setAnswer(u, "gprrx", String(ch), values)
        return true
    }

    // The log line's head for a unit, or for one of its channels.
    function alertLineHead(u, ch, scope) {
        var id = String(emulator.answer(u, "gnetw", "")[17])
        var head = emulator.model(u) + ", " + id
        return scope === "unit" ? head : head + ", " + ch + ", " + emulator.channelName(u, ch)
    }

    // The lines of the alert log with the text, and those of them on the
    // given head.
    function alertLines(text, head) {
        var all = []
        var files = program.listFolder("Logs")
        for (var i = 0; i < files.length; ++i) {
            program.readFile("Logs/" + files[i]).split("\n").forEach(function (line) {
                if (line.indexOf(text) >= 0)
                    all.push(line)
            })
        }
        return { all: all, on: all.filter(function (l) { return l.indexOf(head + text) >= 0 }).length }
    }

    // Waits until the text has come `count` times more than `before`, all
    // on the head; then it stays so for a while (the reports of the same
    // state that follow raise nothing).
    function alertCountIs(text, head, before, count, what) {
        var now = function () { return alertLines(text, head) }
        var says = function () {
            var n = now()
            return what + ": \"" + head + text + "\" " + (before.on + count) + " times in the alert log, on no other line ("
                    + n.on + " on it, " + n.all.length + " in all, " + before.on + "/" + before.all.length + " before; last: "
                    + n.all.slice(Math.max(before.all.length, n.all.length - 2)).join(" | ") + ")"
        }
        waitFor(function () {
            var n = now()
            return n.on === before.on + count && n.all.length === before.all.length + count
        }, says, 8000)
        wait(Math.max(1500, 300 * Math.max(1, emulator.levelInterval(lastAlertUnit))))
        var n = now()
        verify(n.on === before.on + count && n.all.length === before.all.length + count, says())
    }
    property string lastAlertUnit: ""

    // The unit's mute-status notification of the channel as it stands.
    // The program takes a channel's mute reports of one moment (20 ms) as
    // the last of them: the next change is made a moment later, as a unit
    // would.
    function tellMuteStatus(u, ch) {
        var l = emulator.levels(u, ch)
        emulator.notify(u, "nmute", [String(ch), String(l.mute), String(l.squelchN), String(l.squelchT), String(l.busy),
                                     String(l.remote), String(l.monitorMode), "0", "0", String(l.txMute), String(l.acch)])
        wait(200)
    }

    function waitTile(u, ch, shown, what) {
        waitFor(function () {
            var t = onlineTiles(u)[ch - 1]
            return t !== undefined && shown(t)
        }, what + ": the tile of " + u + " ch" + ch + " shows the pinned state", 8000)
    }

    // One kind on one channel: in, kept, out, in again.
    function alertKindCycle(kind, u, ch) {
        var what = u + " ch" + ch + " " + kind.what
        var head = alertLineHead(u, ch, kind.scope)
        if (kind.prepare && !kind.prepare(u, ch))
            return ""
        var text = typeof kind.text === "function" ? kind.text(u, ch) : kind.text
        var offText = typeof kind.offText === "function" ? kind.offText(u, ch) : kind.offText
        lastAlertUnit = u
        if (kind.told) {
            // A first mute status known: a change is told from it.
            tellMuteStatus(u, ch)
            if (kind.shownOff)
                waitTile(u, ch, kind.shownOff, what + " before")
        }
        var before = alertLines(text, head)
        if (kind.on(u, ch) === false)
            return ""
        if (kind.shownOn)
            waitTile(u, ch, kind.shownOn, what)
        alertCountIs(text, head, before, 1, what + " comes")
        if (kind.once)
            return kind.what
        // Told again as it is: nothing new.
        if (kind.told)
            tellMuteStatus(u, ch)
        else if (kind.hold)
            kind.hold(u, ch)
        else if (!kind.shownOn)
            kind.on(u, ch)
        alertCountIs(text, head, before, 1, what + " told again unchanged")
        var offBefore = offText !== "" ? alertLines(offText, head) : null
        kind.off(u, ch)
        if (kind.shownOff)
            waitTile(u, ch, kind.shownOff, what + " gone")
        if (offBefore !== null)
            alertCountIs(offText, head, offBefore, 1, what + " gone")
        kind.on(u, ch)
        if (kind.shownOn)
            waitTile(u, ch, kind.shownOn, what + " again")
        alertCountIs(text, head, before, 2, what + " again")
        kind.off(u, ch)
        if (kind.shownOff)
            waitTile(u, ch, kind.shownOff, what + " gone again")
        if (offBefore !== null)
            alertCountIs(offText, head, offBefore, 2, what + " gone again")
        if (kind.free)
            emulator.setLevels(u, ch, kind.free)
        return kind.what
    }

    // A receiver sending its levels, a channel of it outside any group
    // and not muted by the program, and two alert kinds on it.
    function stepAlertKinds(step, unit) {
        var sending = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 })
        if (sending.length === 0)
            return "skipped"
        var u = sending[step.pick % sending.length]
        var ch = 0
        for (var i = 0; i < channelCount(u) && ch === 0; ++i) {
            var c = 1 + (Math.floor(step.pick / 7) + i) % channelCount(u)
            if (groupOf(u, c) === 0 && !emulator.isMuted(u, c))
                ch = c
        }
        if (ch === 0)
            return u + " (no channel outside a group)"
        emulator.setUdpFaults(u, 0, 0)
        waitForUnitAnswers(u)
        showOnlineTiles(u)
        var done = []
        var first = Math.floor(step.pick / 3) % alertKinds.length
        for (var k = 0; k < alertKinds.length && done.length < 2; ++k) {
            var kind = alertKinds[(first + k * 5) % alertKinds.length]
            if (kind.wrenOnly && !isWren(u))
                continue
            var did = alertKindCycle(kind, u, ch)
            if (did !== "")
                done.push(did)
            if (kind.once)
                showOnlineTiles(u)
        }
        emulator.setUdpFaults(u, 10, 10)
        return u + " ch" + ch + " " + done.join(", ")
    }

    // ---- An inclusion a plan must fill ----

    // A range [lo, lo + spacing] (kHz) on the band's grid, inside one of its
    // ranges with a step to spare at each end (a plan a step beyond it stays
    // in the band), clear of what plans keep free and of the other
    // inclusions; or null.
    function fillableRange(rule, spacing, pick) {
        var avoid = planForbidden().concat(inclusionsNow().map(function (n) { return n.range }))
        var places = []
        rule.ranges.forEach(function (r) {
            for (var lo = r[0] + rule.step; lo + spacing + rule.step <= r[1]; lo += rule.step) {
                var range = [lo, lo + spacing]
                if (!avoid.some(function (a) { return overlaps(a, range) }))
                    places.push(range)
            }
        })
        return places.length === 0 ? null : places[(pick * 37) % places.length]
    }

    // Two free channels of one model and band put into a new inclusion no
    // wider than their spacing (on the band's grid): the only plan keeping
    // both inside puts them on its two ends.
    function stepNarrowInclusion(step, unit) {
        var rx = pickReceiver(step)
        if (!rx)
            return "skipped"
        model.tab = "Frequency Coordination"
        showCoordinationTab()
        var made = null
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6, beforePlan: function () {
            inclusionsAfterListing()
            checkInclusionRows()
            var rows = channelRows()
            var first = null
            for (var i = 0; i < rows.length && first === null; ++i) {
                if (rows[i].modelName === emulator.model(rx) && rows[i].matchedStatus === true)
                    first = rows[i]
            }
            if (first === null)
                return
            var free = freeRowsOfBand(first.modelName, Checker.khz(first.defaultFreqStart), Checker.khz(first.defaultFreqEnd))
                    .filter(function (r) { return rows[r].lockCalc !== true }).slice(0, inclusionMembers)
            if (free.length < inclusionMembers)
                return
            var element = profileOf(first.modelName, first.bandName)
            var rules = free.map(function (r) { return Checker.ruleOf(element, rows[r].stability) })
            // The spacing taken up to the band's tuning step: the two grid
            // points that far apart are the only ones that fit.
            var grid = rules[0].step
            var spacing = Math.ceil(Math.max.apply(null, rules.map(function (r) { return r.spacing })) / grid) * grid
            var range = fillableRange(rules[0], spacing, step.pick)
            if (range === null)
                return
            var members = free.map(function (r) { return memberOf(rows[r]) })
            var added = addInclusion((range[0] / 1000).toFixed(3), (range[1] / 1000).toFixed(3))
            compare(added.range, range, "the new inclusion's range as typed")
            var entry = { name: added.name, range: added.range, members: [],
                          band: [Checker.khz(first.defaultFreqStart), Checker.khz(first.defaultFreqEnd)], model: first.modelName }
            inclusionsNow().push(entry)
            members.forEach(function (m) {
                var at = channelRows().indexOf(memberRow(m))
                verify(at >= 0, "the channel " + memberText(m) + " is still listed")
                joinInclusion(at, entry.name)
                entry.members.push(m)
            })
            checkInclusionRows()
            made = { entry: entry, spacing: spacing, step: grid }
        } }, unit)
        if (made === null)
            return "no inclusion to fill; plan: " + planned
        var n = made.entry
        checkPlannedInclusions()
        var rows = channelRows()
        var placed = rowsInInclusion(n.name).map(function (i) { return Checker.khz(rows[i].frequency) })
                .sort(function (a, b) { return a - b })
        // Both inside, neither a step beyond an end: the two ends.
        compare(placed.join(", "), n.range.join(", "), "the plan fills the inclusion " + n.name + " ("
                + n.range.join("-") + " kHz, spacing " + made.spacing + ", step " + made.step + ") end to end")
        return n.name + " " + n.range.join("-") + " filled; plan: " + planned
    }

    // ---- Priorities in a plan ----

    readonly property var priorityNames: ["High", "Middle", "Low"]

    // The channel row's priority chosen in its Priority cell's menu; false
    // when the row was part of a wider selection (the change would go to
    // all of it: it is cancelled).
    function choosePriority(index, value) {
        var menuShown = function () { return find("lvItemColumnPriority", null, true) !== null }
        for (var attempt = 0; attempt < 3 && !menuShown(); ++attempt) {
            click(channelCellInView(index, "maPriorityDisplay"))
            cameTrue(menuShown, 2000)
        }
        verify(menuShown(), "the Priority menu of channel " + (index + 1) + " opens")
        clickText(priorityNames[value], waitForName("lvItemColumnPriority"))
        if (cameTrue(function () { return find("btnCancel", null, true) !== null }, 500)) {
            answerBox(false)
            channelListScrolledHome()
            return false
        }
        waitFor(function () { return channelRows()[index].priority === value },
                "channel " + (index + 1) + " holds the priority " + priorityNames[value])
        channelListScrolledHome()
        return true
    }

    // Before a plan, two listed channels get the high and the low priority
    // by their cells. A priority only orders which channels a plan that
    // cannot place them all gives up first: where every channel fits, the
    // plan still places every one, free of conflicts, and the channels keep
    // the priorities given.
    function stepPriorityPlan(step, unit) {
        var given = []
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6, beforePlan: function () {
            var rows = channelRows()
            var linked = []
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].matchedStatus === true)
                    linked.push(i)
            }
            if (linked.length < 2)
                return
            var first = linked[step.pick % linked.length]
            var second = linked[(step.pick + 1 + Math.floor(step.pick / 5) % (linked.length - 1)) % linked.length]
            ;[[first, 0], [second, 2]].forEach(function (c) {
                if (choosePriority(c[0], c[1]))
                    given.push({ member: memberOf(channelRows()[c[0]]), value: c[1] })
            })
        } }, unit)
        given.forEach(function (g) {
            var row = memberRow(g.member)
            verify(row !== null, "the channel " + memberText(g.member) + " is still listed after the plan")
            compare(priorityNames[row.priority] || String(row.priority), priorityNames[g.value],
                    "the channel " + memberText(g.member) + " keeps its priority through the plan")
        })
        return given.map(function (g) { return memberText(g.member) + " " + priorityNames[g.value] }).join(", ")
                + "; plan: " + planned
    }

    function alertStep(step, unit) {
        if (step.kind === "priorityPlan")
            return stepPriorityPlan(step, unit)
        if (step.kind === "alertKinds")
            return stepAlertKinds(step, unit)
        if (step.kind === "narrowInclusion")
            return stepNarrowInclusion(step, unit)
        return undefined
    }

    function alertStepPossible(needs) {
        return true
    }
}
