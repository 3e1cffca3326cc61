import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's inclusions: an inclusion range added in the
// Inclusions window and two channels of one band put into it, its range
// edited, or the inclusion deleted; then a plan, which places the channels
// of an inclusion inside its range. The record (model.inclusions) keeps
// each inclusion's name, range and its channels (unit id and receiver);
// the channel list's Inclusion Group cells, the Inclusions window and the
// last saved file are compared with it. A channel listed again from its
// unit (every plan lists the units' channels first) takes the unit's
// channel as it is, with no inclusion: it leaves its inclusion.
WanderSteps {
    // How many channels an inclusion takes.
    readonly property int inclusionMembers: 2

    function inclusionsNow() {
        if (!model.inclusions)
            model.inclusions = []
        return model.inclusions
    }

    // What a save keeps of the record: names, ranges (kHz) and channels.
    function inclusionsRecorded() {
        return inclusionsNow().map(function (i) {
            return { name: i.name, range: i.range.slice(), members: sortedText(i.members.map(memberText)) }
        })
    }

    function openInclusions() {
        showCoordinationTab()
        clickName("inclusion")
        var list = waitForName("lvInclusionList")
        waitForRendering(program.windowOf(list).contentItem)
        waitForStill(list, "the Inclusions window")
        return list
    }

    function closeInclusions(list, apply) {
        var win = program.windowOf(list)
        if (apply && find("applyInclusion", win).enabled)
            clickName("applyInclusion", win)
        clickName("closeInclusion", win)
        waitFor(function () { return !isShown(list) }, "the Inclusions window closes")
    }

    // The rows the Inclusions window lists, as { name, range } (kHz).
    function inclusionsListed(list) {
        var rows = []
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            waitForRendering(list)
            var row = waitForName("inclusionRow" + i, list)
            rows.push({ name: String(find("tfInclusionName", row).text),
                        range: [Checker.khz(find("tfInclusionStartFreq", row).text),
                                Checker.khz(find("tfInclustionEndFreq", row).text)] })
        }
        return rows
    }

    function inclusionsText(rows) {
        return rows.map(function (r) { return r.name + " " + r.range.join("-") }).join(", ")
    }

    // The row of the window that shows the inclusion's name.
    function inclusionRowNamed(list, name) {
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            waitForRendering(list)
            var row = waitForName("inclusionRow" + i, list)
            if (String(find("tfInclusionName", row).text) === name)
                return row
        }
        fail("the inclusion is listed: " + name)
    }

    // The channel rows whose Inclusion Group is that name.
    function rowsInInclusion(name) {
        var rows = channelRows() || []
        var found = []
        for (var i = 0; i < rows.length; ++i) {
            if (String(rows[i].inclusionGroup) === name)
                found.push(i)
        }
        return found
    }

    function memberOf(row) {
        return { id: row.deviceID, rx: String(row.rx).trim().toLowerCase() }
    }

    function memberText(m) {
        return m.id + "/" + m.rx
    }

    // The row of the channel list of a member, or null.
    function memberRow(m) {
        var rows = channelRows() || []
        for (var i = 0; i < rows.length; ++i) {
            if (memberText(memberOf(rows[i])) === memberText(m))
                return rows[i]
        }
        return null
    }

    // After the units' channels were listed again: the channels of units
    // still in the project (linked rows) left their inclusions; those of
    // units deleted since stay as they were.
    function inclusionsAfterListing() {
        inclusionsNow().forEach(function (n) {
            n.members = n.members.filter(function (m) {
                var row = memberRow(m)
                return row !== null && row.matchedStatus !== true
            })
        })
    }

    // Whether two kHz ranges overlap.
    function overlaps(a, b) {
        return a[0] <= b[1] && b[0] <= a[1]
    }

    // A part of the band [low, high] (kHz) for an inclusion: a third of a
    // wide band, half of a narrow one, the pick choosing which; one clear of
    // what plans must keep free (a plan must still place every channel), or null.
    // The lowest part comes last: a plan places channels low first, so one
    // that left the inclusion out of account would still keep inside it.
    function inclusionRangeIn(low, high, pick, avoiding) {
        var parts = high - low >= 20000 ? 3 : 2
        var width = Math.floor((high - low) / parts / 25) * 25
        var order = []
        for (var p = 0; p < parts - 1; ++p)
            order.push(1 + (pick + p) % (parts - 1))
        order.push(0)
        for (var k = 0; k < parts; ++k) {
            var from = low + width * order[k]
            var range = [from, from + width - 25]
            if (!avoiding.some(function (r) { return overlaps(r, range) }))
                return range
        }
        return null
    }

    // What plans keep free beside the inclusions: exclusions, TV channels.
    function inclusionAvoids() {
        return planForbidden()
    }

    // Scrolls the channel list sideways with its scroll bar's arrows, as the
    // user does, until the middle of the row's cell of that name is in view
    // (columns right of the view's width are hidden: the Multi Point column,
    // shown while multipoint is on, takes room). Returns the cell.
    function channelCellInView(index, name) {
        var view = find("flkchannelList", mainWindow)
        var bar = find("scrollBarChannelList", mainWindow)
        for (var turn = 0; turn < 12; ++turn) {
            var cell = find(name, channelRow(index))
            var x = cell.mapToItem(view, cell.width / 2, 0).x
            if (x >= 0 && x <= view.width)
                return cell
            click(find(x > view.width ? "btnRight" : "btnLeft", bar))
            waitForRendering(view)
        }
        fail("the " + name + " of channel " + (index + 1) + " scrolled into view (list " + view.width + " wide of "
             + view.contentWidth + ")")
    }

    // The channel list scrolled back to its first column.
    function channelListScrolledHome() {
        var view = find("flkchannelList", mainWindow)
        var bar = find("scrollBarChannelList", mainWindow)
        for (var turn = 0; turn < 12 && view.contentX > 0; ++turn) {
            click(find("btnLeft", bar))
            waitForRendering(view)
        }
        compare(view.contentX, 0, "the channel list scrolled back to its first column")
    }

    // Puts the channel row into the inclusion through its Inclusion Group cell.
    function joinInclusion(index, name) {
        // A click that came while the row was still being laid out after
        // the splitter moved is given again.
        var menuShown = function () { return find("lvItemColumnInclusionGroup", null, true) !== null }
        for (var attempt = 0; attempt < 3 && !menuShown(); ++attempt) {
            click(channelCellInView(index, "maInclusionGroupDisplay"))
            cameTrue(menuShown, 2000)
        }
        var chip = find("recItemColumnInclusionGroupDisplay", channelRow(index))
        verify(menuShown(), "the Inclusion Group menu of channel " + (index + 1) + " opens (its cell "
               + (chip && chip.enabled ? "enabled" : "disabled") + ", shown " + (chip ? isShown(chip) : "-") + ")")
        var choices = waitForName("lvItemColumnInclusionGroup")
        clickText(name, choices)
        waitFor(function () { return String(channelRows()[index].inclusionGroup) === name },
                "channel " + (index + 1) + " in the inclusion " + name)
        channelListScrolledHome()
    }

    // The listed channels in no inclusion whose band is [low, high] (kHz),
    // of the receiver's model when it is given. The members of a multipoint
    // group share one frequency: once one of them is in an inclusion, the
    // others are bound to it and joins no other.
    function freeRowsOfBand(modelName, low, high) {
        var rows = channelRows()
        var inOne = function (row) {
            return inclusionsNow().some(function (n) { return n.name === String(row.inclusionGroup) })
        }
        var bound = {}
        rows.forEach(function (r) {
            if (Number(r.mp) > 0 && inOne(r))
                bound[Number(r.mp)] = true
        })
        var found = []
        for (var i = 0; i < rows.length; ++i) {
            if (!inOne(rows[i]) && !bound[Number(rows[i].mp)] && (!modelName || rows[i].modelName === modelName)
                    && Checker.khz(rows[i].defaultFreqStart) === low && Checker.khz(rows[i].defaultFreqEnd) === high)
                found.push(i)
        }
        return found
    }

    // Two free channels of the inclusion's band join it.
    function joinMembers(entry) {
        freeRowsOfBand(entry.model, entry.band[0], entry.band[1]).slice(0, inclusionMembers).forEach(function (index) {
            joinInclusion(index, entry.name)
            entry.members.push(memberOf(channelRows()[index]))
        })
    }

    // Adds an inclusion over a part of the chosen receiver's band and puts
    // two of the listed channels of that model and band into it.
    function addInclusionFor(rx, step) {
        var rows = channelRows()
        var first = null
        for (var i = 0; i < rows.length && first === null; ++i) {
            if (rows[i].modelName === emulator.model(rx) && rows[i].matchedStatus === true)
                first = rows[i]
        }
        if (first === null)
            return null
        var low = Checker.khz(first.defaultFreqStart)
        var high = Checker.khz(first.defaultFreqEnd)
        var taken = inclusionsNow().map(function (n) { return n.range })
        var range = inclusionRangeIn(low, high, step.pick, inclusionAvoids().concat(taken))
        if (range === null)
            return null
        var added = addInclusion((range[0] / 1000).toFixed(3), (range[1] / 1000).toFixed(3))
        compare(added.range, range, "the new inclusion's range as typed")
        var entry = { name: added.name, range: added.range, band: [low, high], model: first.modelName, members: [] }
        inclusionsNow().push(entry)
        joinMembers(entry)
        return entry
    }

    // A new range for the inclusion: another part of its band.
    function editInclusion(entry, step) {
        var others = inclusionsNow().filter(function (n) { return n !== entry }).map(function (n) { return n.range })
        var avoid = inclusionAvoids().concat(others).concat([entry.range])
        var range = inclusionRangeIn(entry.band[0], entry.band[1], step.pick + 1, avoid)
        if (range === null)
            return null
        var list = openInclusions()
        var row = inclusionRowNamed(list, entry.name)
        // The end first when the range moves up, so that start stays below end.
        if (range[0] > entry.range[1]) {
            retype(find("tfInclustionEndFreq", row), (range[1] / 1000).toFixed(3))
            retype(find("tfInclusionStartFreq", row), (range[0] / 1000).toFixed(3))
        } else {
            retype(find("tfInclusionStartFreq", row), (range[0] / 1000).toFixed(3))
            retype(find("tfInclustionEndFreq", row), (range[1] / 1000).toFixed(3))
        }
        var shown = [Checker.khz(find("tfInclusionStartFreq", row).text), Checker.khz(find("tfInclustionEndFreq", row).text)]
        compare(shown, range, "the edited inclusion shows the range typed")
        closeInclusions(list, true)
        entry.range = range
        return range
    }

    // The inclusion deleted in the window: its row chosen, Delete, OK.
    function deleteInclusion(entry) {
        var list = openInclusions()
        var before = list.count
        var row = inclusionRowNamed(list, entry.name)
        click(find("recInclusionListColumnSharp", row))
        waitFor(function () { return find("btnDeleteInclusion", null, true).enabled }, "an inclusion chosen")
        clickName("btnDeleteInclusion")
        answerMessage("OK", "Are you sure to delete this item?")
        waitFor(function () { return list.count === before - 1 }, "the inclusion deleted")
        closeInclusions(list, true)
        model.inclusions = inclusionsNow().filter(function (n) { return n !== entry })
    }

    // The channels in an inclusion lie inside its range (the walk's own
    // checker on the channel list).
    function checkPlannedInclusions() {
        checkInclusionRows()
        var rows = channelRows()
        var carriers = []
        inclusionsNow().forEach(function (n) {
            rowsInInclusion(n.name).forEach(function (i) {
                carriers.push({ f: Checker.khz(rows[i].frequency), inclusion: n.range,
                                name: "channel " + (i + 1) + " in " + n.name })
            })
        })
        compare(Checker.outsideInclusions(carriers), [], "the planned channels of the inclusions lie inside them")
    }

    function stepInclusionPlan(step, unit) {
        var rx = pickReceiver(step)
        if (!rx)
            return "skipped"
        model.tab = "Frequency Coordination"
        showCoordinationTab()
        // The window lists what the record holds.
        var list = openInclusions()
        compare(inclusionsText(inclusionsListed(list)), inclusionsText(inclusionsNow()),
                "the Inclusions window lists the inclusions made")
        closeInclusions(list, false)
        var what = ""
        var existing = inclusionsNow()
        var entry = existing.length > 0 ? existing[step.pick % existing.length] : null
        var action = entry ? step.pick % 3 : 0
        if (action === 1) {
            var range = editInclusion(entry, step)
            what = range ? entry.name + " moved to " + range.join("-") : entry.name + " left (no room to move it)"
        } else if (action === 2) {
            deleteInclusion(entry)
            compare(rowsInInclusion(entry.name).length, 0, "no channel left in the deleted inclusion " + entry.name)
            what = entry.name + " deleted"
        }
        checkInclusionRows()
        // Once the plan has listed the channels, a new inclusion takes two
        // of them. A plan with no new exclusion (what the plan step adds
        // might close the inclusion's part of the band).
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6, beforePlan: function () {
            inclusionsAfterListing()
            checkInclusionRows()
            if (action === 1)
                joinMembers(entry)
            if (action !== 0)
                return
            var added = addInclusionFor(rx, step)
            what = added ? added.name + " " + added.range.join("-") + " with " + added.members.length + " channels"
                         : "no room for an inclusion"
            checkInclusionRows()
        } }, unit)
        checkPlannedInclusions()
        return what + "; plan: " + planned
    }

    // The Inclusion Group cells show the record: each inclusion its channels.
    function checkInclusionRows() {
        inclusionsNow().forEach(function (n) {
            var wanted = sortedText(n.members.map(memberText))
            var shown = ""
            waitFor(function () {
                var rows = channelRows() || []
                shown = sortedText(rowsInInclusion(n.name).map(function (i) { return memberText(memberOf(rows[i])) }))
                return shown === wanted
            }, function () {
                return "the channel list shows in " + n.name + " the channels " + wanted + "; it shows " + shown
            }, 5000)
        })
    }

    // After every step: the record against the channel list, and after a
    // plan the inclusions' channels inside their ranges.
    function checkInclusionRecord(step) {
        if (inclusionsNow().length === 0 && !model.saved)
            return
        if (model.saved && model.saved.inclusions) {
            var project = projectContent(model.saved.path)
            var channels = (project.channel_list_info || {}).channel_list || []
            var inFile = ((project.inclusions || {}).in_band_list || []).map(function (r) {
                return { name: String(r.name), range: [r.freq_range.start, r.freq_range.end],
                         members: sortedText(channels.filter(function (c) { return String(c.inclusion_name) === String(r.name) })
                                             .map(function (c) { return c.device_id + "/" + String(c.rx).toLowerCase() })) }
            })
            compare(JSON.stringify(inFile), JSON.stringify(model.saved.inclusions),
                    "the inclusions and their channels in " + model.saved.path)
        }
        if (inclusionsNow().length === 0)
            return
        // The channel list is read as its tab shows it.
        showCoordinationTab()
        if (plansAsApply(step.kind))
            inclusionsAfterListing()
        checkInclusionRows()
        if (plansAsApply(step.kind))
            checkPlannedInclusions()
    }
}
