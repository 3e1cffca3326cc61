import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's steps in the shapes a walk rarely meets by
// itself: a plan whose result and channel list are sorted by a column
// before Apply and Deploy, a Deploy one receiver refuses, an Apply of
// every receiver of a unit at once, an RF scan's threshold typed and its
// rows applied, an inclusion and a lock beside the edges of what plans
// keep clear. Each kind's entry in the table of kinds names its function.
WanderReplaceSteps {
    // ---- Sorted lists ----

    readonly property var resultColumns: ["headerColumnFrequency", "headerModelNameBand", "headerColumnStability"]
    readonly property var listColumns: ["headerColumnFrequency", "headerColumnChannelName", "headerColumnModelName",
                                        "headerColumnId", "headerColumnRx"]

    // The plan's result list sorted by a column header (the pick chooses
    // which and how often it is clicked).
    function sortPlanResult(plan, result, step) {
        click(result)
        var list = find("fcChannelListTabInstant", plan)
        var header = find(resultColumns[step.pick % resultColumns.length], list, true)
        verify(header !== null, "the result list's header " + resultColumns[step.pick % resultColumns.length])
        for (var n = 0; n <= Math.floor(step.pick / 3) % 2; ++n) {
            waitForStill(header, "the result list's header")
            click(header)
            waitForRendering(list)
        }
    }

    // The channel list sorted by a column header.
    function sortChannelListBy(step) {
        var name = listColumns[Math.floor(step.pick / 5) % listColumns.length]
        var header = find(name, find("rowListviewHeader", mainWindow), true)
        verify(header !== null, "the channel list's header " + name)
        for (var n = 0; n <= Math.floor(step.pick / 11) % 2; ++n) {
            waitForStill(header, "the channel list's header")
            click(header)
            waitForRendering(find("flkchannelList", mainWindow))
        }
    }

    // ---- A Deploy one receiver refuses ----

    // One receiver outside any group of a planned unit refuses the next
    // frequency write it gets: { unit, channel }, or null when every
    // receiver is in a group.
    function refuseOneWrite(planned, step) {
        var free = []
        planned.forEach(function (u) {
            for (var ch = 1; ch <= channelCount(u); ++ch) {
                if (groupOf(u, ch) === 0)
                    free.push({ unit: u, channel: ch })
            }
        })
        if (free.length === 0)
            return null
        var chosen = free[step.pick % free.length]
        emulator.refuseWord(chosen.unit, "sprrx", 4, 1, chosen.channel + ",")
        return chosen
    }

    // The Deploy's box names each planned unit once, by model and address,
    // and each of its receivers with what it took ("RX 1 806.250 MHz") or
    // that it refused: what the unit holds now.
    function checkDeployWords(told, planned, planOf) {
        var lines = told.split("\n").slice(1)
        planned.forEach(function (u) {
            var head = emulator.model(u) + " " + u + ": "
            var mine = lines.filter(function (l) { return l.indexOf(head) === 0 })
            compare(mine.length, 1, "the Deploy's box has one line of " + u + ": " + told)
            var wanted = []
            for (var ch = 1; ch <= channelCount(u); ++ch) {
                var at = planOf[u + "/" + ch]
                wanted.push("RX " + ch + " " + (at && at.refused ? "refused"
                                                                 : (Number(emulator.frequency(u, ch)) / 1e6).toFixed(3) + " MHz"))
            }
            compare(mine[0].slice(head.length).split(", ").sort().join(", "), wanted.sort().join(", "),
                    "the Deploy's box says of " + u + " what it holds")
        })
    }

    function stepSortedPlan(step, unit) {
        return stepPlanApply({ number: step.number, pick: step.pick, sortResult: step.pick % 3 !== 1,
                               sortList: step.pick % 3 !== 2 }, unit)
    }

    function stepRefusedDeploy(step, unit) {
        // No new limit on this plan (its writes are what the step is about).
        return stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6, refuseOne: true,
                               sortList: step.pick % 2 === 0 }, unit)
    }

    // ---- Every receiver of a unit in one Apply ----

    // A receiver without a channel in a group of two or more (its Apply
    // would ask about the group): each channel's frequency and the first
    // one's name changed in Device Settings, one Apply: the unit holds all
    // of them, and only their words are written.
    function inSharedGroup(unit) {
        for (var ch = 1; ch <= channelCount(unit); ++ch) {
            var code = groupOf(unit, ch)
            if (code > 0 && membersOf(code).length >= 2)
                return true
        }
        return false
    }

    function stepEveryReceiverApply(step, unit) {
        var candidates = receivers().filter(function (u) { return !inSharedGroup(u) })
        if (candidates.length === 0)
            return "skipped"
        var target = candidates[step.pick % candidates.length]
        showDeviceList()
        waitForUnitAnswers(target)
        openDeviceSettings(target)
        var changes = []
        for (var c = 0; settingsColumn(c) !== null; ++c) {
            var field = find("txtInFrequencyS", settingsColumn(c), true)
            var mhz = otherFrequency(target, c + 1, step.pick + 37 * c)
            typeInto(field, mhz, true)
            pressKey(Qt.Key_Return)
            changes.push({ channel: c + 1, what: "frequency", value: mhz })
        }
        var name = eightCharacterName("A", step.number, 1)
        typeInto(find("txtInChannelNameS", settingsColumn(0), true), name, true)
        changes.push({ channel: 1, what: "name", value: name })
        var writes = { sprrx: emulator.count(target, "sprrx"), sprch: emulator.count(target, "sprch") }
        model.expectWrites[target] = ["sprrx", "sprch"]
        clickName("recApplyBtn")
        var holds = function () {
            return changes.every(function (ch) {
                return ch.what === "name" ? emulator.channelName(target, ch.channel) === ch.value
                                          : (Number(emulator.frequency(target, ch.channel)) / 1e6).toFixed(3) === ch.value
            })
        }
        waitFor(holds, function () {
            return "the unit holds every receiver's change: " + changes.map(function (ch) {
                return "ch" + ch.channel + " " + ch.what + " " + ch.value }).join(", ") + "; it holds "
                    + recordText(heldByUnit(target))
        }, backWithin)
        waitForUnitAnswers(target)
        verify(emulator.count(target, "sprrx") >= writes.sprrx + changes.length - 1, "a frequency write per receiver")
        verify(emulator.count(target, "sprch") > writes.sprch, "the name's write")
        changes.forEach(function (ch) { recordChannel(target, ch.channel, ch.what, ch.value) })
        clickName("closeBtn")
        if (cameTrue(function () { return findText(closeUnapplied) !== null }, 1000)) {
            answerMessage("OK", closeUnapplied)
            fail("asked to close without applying after every receiver was applied")
        }
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        return target + ": " + changes.map(function (ch) { return "ch" + ch.channel + " " + ch.value }).join(", ")
    }

    // ---- An RF scan's threshold ----

    // The runs of the chart's points above the threshold (dBm), each from
    // its first to its last point's frequency (MHz): neighbours at most
    // one step apart.
    function runsAbove(points, threshold) {
        var step = Infinity
        for (var i = 1; i < points.length; ++i) {
            var d = points[i].x - points[i - 1].x
            if (d > 0.0000001)
                step = Math.min(step, d)
        }
        var runs = []
        var open = null
        points.forEach(function (p, k) {
            var above = p.y > threshold
            var near = open !== null && k > 0 && p.x - points[k - 1].x <= step * 1.5
            if (above && near && points[k - 1].y > threshold) {
                open.end = p.x
            } else if (above) {
                open = { start: p.x, end: p.x }
                runs.push(open)
            } else {
                open = null
            }
        })
        return runs
    }

    function scanChartPoints(display) {
        var series = display.lineSeriesChart
        var points = []
        for (var i = 0; series && i < series.count; ++i) {
            var p = series.at(i)
            if (p.y > -120)
                points.push({ x: p.x, y: p.y })
        }
        return points
    }

    // A scan of one receiver, to its end or stopped; a threshold typed into
    // the line's field, Return: the line stands on the typed level, the list
    // holds one row per run of points above it, and Apply is offered; the
    // rows applied, then a threshold above every point typed and applied,
    // which leaves no row.
    function stepScanThreshold(step, unit) {
        var rx = pickReceiver(step)
        if (!rx)
            return "skipped"
        model.tab = "Frequency Coordination"
        openScanWindow()
        var ticks = {}
        receivers().forEach(function (u) { ticks[u] = u === rx })
        chooseReceivers(ticks)
        startScan()
        var ended = cameTrue(function () { return findText("Complete") !== null }, 8000)
        if (ended) {
            answerMessage("OK", "Complete")
        } else {
            stopScan()
            answerMessage("OK", "Completed")
        }
        compare(caption(), "Start", "the scan has ended")
        waitForUnitAnswers(rx)
        var scanRoot = find("idFCUserScan")
        var line = find("lineReceiverSquelch", scanRoot, true)
        var field = find("tfinputReceiverSquelch", scanRoot, true)
        var list = find("userChannelContentLV", scanRoot)
        // The chart that holds the line (its level scale).
        var display = line
        while (display && typeof display.yOfLevel !== "function")
            display = display.parent
        verify(display && field && line && list, "the scan window's chart, threshold field and line, and list: "
               + [display, field, line, list].map(function (o) { return o ? (isShown(o) ? "shown" : "hidden") : "none" })
               .join(", "))
        var typeLevel = function (level) {
            focusOn(field)
            typeInto(field, String(level), true)
            pressKey(Qt.Key_Return)
            waitFor(function () { return String(field.text) === String(level) }, "the threshold field shows " + level)
            waitFor(function () { return Math.abs(line.y - display.yOfLevel(level)) < 1 }, function () {
                return "the threshold line stands on the typed " + level + " dBm (at " + line.y + ", the level's place "
                        + display.yOfLevel(level) + ")"
            }, 5000)
        }
        // On the strongest point's own level first: no row, as a run is of
        // the points above the threshold (the chart keeps the highest point
        // of each of its columns, so its top is the scan's). Then a few dB
        // under it: some rows.
        var points = scanChartPoints(display)
        verify(points.length > 0, "the scan's points on the chart")
        var top = points.reduce(function (m, p) { return Math.max(m, p.y) }, -120)
        if (top > -120 && top <= -21) {
            typeLevel(Math.floor(top))
            waitFor(function () { return list.count === 0 }, function () {
                return "no row on the strongest point's level, " + Math.floor(top) + " dBm: " + list.count
            }, 5000)
        }
        var level = Math.max(-119, Math.min(-21, Math.floor(top) - 1 - step.pick % 4))
        typeLevel(level)
        var runs = runsAbove(points, level)
        // The chart holds every point of a scan that ran to its end over a
        // band it shows whole (as many points as the unit was asked for:
        // its band from start to end by the step); else it draws fewer than
        // the scan holds, and the list holds a row where the chart shows a run.
        var asked = emulator.sent(rx, "rspan").filter(function (p) { return /,1$/.test(p) }).map(function (p) {
            return p.split(",").map(Number)
        }).pop()
        var expected = asked ? Math.floor((asked[2] - asked[1]) / asked[3]) + 1 : -1
        var whole = ended && asked !== undefined && Math.abs(points.length - expected) <= 1
        waitFor(function () { return whole ? list.count === runs.length : (list.count > 0) === (runs.length > 0) },
                function () {
            return "the list holds a row per run of the " + points.length + " points above " + level + " dBm"
                    + (whole ? "" : " (the chart draws fewer than it holds)") + ": " + runs.length + "; it holds "
                    + list.count
        }, 5000)
        var apply = find("applyUserScan", scanRoot)
        if (runs.length > 0) {
            waitFor(function () { return apply.enabled }, "Apply offered for the rows above " + level + " dBm")
            click(apply)
            waitFor(function () { return !apply.enabled }, "the rows applied")
        }
        // Above every point: no row, and that applied too.
        typeLevel(-20)
        waitFor(function () { return list.count === 0 }, "no row above -20 dBm: " + list.count)
        if (cameTrue(function () { return apply.enabled }, 2000)) {
            click(apply)
            waitFor(function () { return !apply.enabled }, "no row applied")
        }
        closeScanWindow()
        return rx + (ended ? " to its end" : " stopped") + ", " + (whole ? runs.length : "some") + " rows above " + level
                + " dBm applied"
    }

    // ---- Beside the edges of what plans keep clear ----

    // The upper edge (kHz) of a range plans keep clear that lies inside the
    // band with room above it that nothing else kept clear takes, or 0.
    // With tvOnly, only the upper edges of the TV channels' guard bands.
    function clearEdgeIn(rule, room, tvOnly) {
        var forbidden = planForbidden()
        var taken = forbidden.concat(inclusionsNow().map(function (n) { return n.range }))
        var edges = (tvOnly ? forbidden.slice(model.exclusions.length) : forbidden).map(function (f) { return f[1] })
        for (var i = 0; i < edges.length; ++i) {
            var above = [edges[i] + 1, edges[i] + room]
            var inside = rule.ranges.some(function (r) { return edges[i] >= r[0] && above[1] <= r[1] })
            if (inside && !taken.some(function (f) { return overlaps(f, above) }))
                return edges[i]
        }
        return 0
    }

    // An exclusion of three grid steps made in the band, low in it, clear of
    // the inclusions and of what is kept clear: its upper edge (kHz), or 0.
    function edgeOfNewExclusion(rule, pick, room) {
        var band = rule.ranges[0]
        var taken = planForbidden().concat(inclusionsNow().map(function (n) { return n.range }))
        for (var k = 0; k < 12; ++k) {
            var lo = band[0] + rule.step * (4 + (pick + 5 * k) % 40)
            var range = [lo, lo + rule.step * 3]
            if (range[1] + room > band[1] || taken.some(function (f) { return overlaps(f, [lo, range[1] + room]) }))
                continue
            var excl = addExclusion((lo / 1000).toFixed(3), (range[1] / 1000).toFixed(3))
            model.exclusions.push(excl)
            return excl[1]
        }
        return 0
    }

    // The first grid point of the band above the kHz value.
    function gridAbove(rule, khz) {
        var range = rule.ranges.filter(function (r) { return khz >= r[0] - rule.step && khz < r[1] })[0]
        if (!range)
            return 0
        return range[0] + (Math.floor((khz - range[0]) / rule.step) + 1) * rule.step
    }

    // An inclusion whose lowest grid points lie inside what plans keep clear
    // (an exclusion made for it, or a TV channel's upper guard band): the
    // plan puts its channels above that edge, inside the inclusion.
    function stepEdgeInclusion(step, unit) {
        var rx = pickReceiver(step)
        if (!rx)
            return "skipped"
        model.tab = "Frequency Coordination"
        showCoordinationTab()
        var made = null
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6, beforePlan: function () {
            checkInclusionRows()
            var rows = channelRows()
            // Every other time beside a TV channel's upper guard band (the TV
            // city kept clear once a project), in the first band of a linked
            // channel that has such an edge with room above it; else beside
            // the edge of what is kept clear in the band of the receiver
            // picked, or an exclusion made here.
            var tvShape = step.pick % 2 === 0
            if (tvShape && !model.tv)
                keepTvCityClear()
            var bandOf = function (row) {
                var free = freeRowsOfBand(row.modelName, Checker.khz(row.defaultFreqStart), Checker.khz(row.defaultFreqEnd))
                        .filter(function (r) { return rows[r].lockCalc !== true }).slice(0, inclusionMembers)
                if (free.length < inclusionMembers)
                    return null
                var rule = Checker.ruleOf(profileOf(row.modelName, row.bandName), rows[free[0]].stability)
                var spacing = Math.ceil(rule.spacing / rule.step) * rule.step
                return { row: row, free: free, rule: rule, room: spacing * 3 + rule.step * 4 }
            }
            var chosen = null
            var edge = 0
            for (var t = 0; tvShape && t < rows.length && edge === 0; ++t) {
                var band = rows[t].matchedStatus === true ? bandOf(rows[t]) : null
                edge = band === null ? 0 : clearEdgeIn(band.rule, band.room, true)
                if (edge !== 0)
                    chosen = band
            }
            tvShape = edge !== 0
            for (var i = 0; i < rows.length && chosen === null; ++i) {
                if (rows[i].modelName === emulator.model(rx) && rows[i].matchedStatus === true)
                    chosen = bandOf(rows[i])
            }
            if (chosen === null)
                return
            var first = chosen.row
            var free = chosen.free
            var rule = chosen.rule
            var room = chosen.room
            if (edge === 0 && step.pick % 4 !== 1)
                edge = clearEdgeIn(rule, room)
            var what = tvShape ? "a TV channel's guard band" : "an edge kept clear"
            if (edge === 0) {
                edge = edgeOfNewExclusion(rule, step.pick, room)
                what = "an exclusion made up to " + edge
            }
            if (edge === 0)
                return
            // Its lowest grid points inside what is kept clear.
            var start = gridAbove(rule, edge - 2 * rule.step) - rule.step
            var range = [start, gridAbove(rule, edge) + room]
            var clash = inclusionsNow().some(function (n) { return overlaps(n.range, range) })
            if (clash || !rule.ranges.some(function (r) { return range[0] >= r[0] && range[1] <= r[1] }))
                return
            var members = free.map(function (r) { return memberOf(rows[r]) })
            var added = addInclusion((range[0] / 1000).toFixed(3), (range[1] / 1000).toFixed(3))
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
            made = { entry: entry, edge: edge, what: what }
        } }, unit)
        if (made === null)
            return "no inclusion beside an edge; plan: " + planned
        checkPlannedInclusions()
        var rows = channelRows()
        var placed = rowsInInclusion(made.entry.name).map(function (i) { return Checker.khz(rows[i].frequency) })
        compare(placed.filter(function (f) { return f <= made.edge }), [], "the plan keeps the inclusion's channels above "
                + made.edge + " kHz (" + made.what + "), inside " + made.entry.range.join("-"))
        return made.entry.name + " " + made.entry.range.join("-") + " over " + made.what + "; plan: " + planned
    }

    // A channel locked on the first grid point above an edge of what plans
    // keep clear: the plan keeps it there, the rest clean around it.
    function stepEdgeLock(step, unit) {
        var locked = { chosen: null }
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6, beforePlan: function () {
            var chosen = lockable(step)
            if (chosen === null)
                return
            var row = channelRows()[chosen.index]
            var rule = Checker.ruleOf(profileOf(row.modelName, row.bandName), row.stability)
            var edge = step.pick % 3 === 2 ? 0 : clearEdgeIn(rule, rule.spacing + rule.step * 2)
            if (edge === 0)
                edge = edgeOfNewExclusion(rule, step.pick, rule.spacing + rule.step * 2)
            if (edge === 0)
                return
            var khz = gridAbove(rule, edge)
            var taken = channelRows().map(function (r) { return Checker.khz(r.frequency) })
            if (khz === 0 || taken.some(function (t) { return Math.abs(t - khz) < rule.spacing }))
                return
            typeChannelFrequency(chosen.index, (khz / 1000).toFixed(3))
            chosen.khz = khz
            chosen.edge = edge
            toggleLock(chosen.index)
            locked.chosen = chosen
        } }, unit)
        var c = locked.chosen
        if (c === null)
            return "no channel locked beside an edge; " + planned
        var at = channelRows().map(function (r) { return r.lockCalc === true }).indexOf(true)
        verify(at >= 0, "the locked channel is still listed, locked")
        compare(Checker.khz(channelRows()[at].frequency), c.khz, "the plan keeps the channel locked beside " + c.edge + " kHz")
        compare(Math.round(Number(emulator.frequency(c.unit, c.channel)) / 1000), c.khz,
                "the locked channel's unit holds its frequency after the deploy: " + c.unit + " ch" + c.channel)
        toggleLock(at)
        return c.unit + " ch" + c.channel + " locked at " + c.khz + " kHz beside " + c.edge + "; " + planned
    }
}
