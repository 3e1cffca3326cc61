import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's imports of files the walk writes itself: an
// exclusions file through the Exclusions window's Import (its own rows
// take the place of the list's), a group/channel table through a Wren's
// Device Settings (a few cells no channel is tuned to changed, applied);
// and, one time in three, a damaged file instead, which the program
// refuses with its box and which changes nothing.
WanderInclusionSteps {
    readonly property string damagedBox: "Data maybe wrong!"

    // ---- Exclusions ----

    // The user's own exclusion rows the Exclusions window lists, as kHz ranges.
    function ownExclusionsListed(list) {
        var rows = list.model
        var found = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].symbolType === "E")
                found.push([Checker.khz(rows[i].freqStart), Checker.khz(rows[i].freqEnd)])
        }
        return found
    }

    // A file of exclusions as the Exclusions window writes them.
    function exclusionsFile(name, ranges) {
        var rows = ranges.map(function (r, i) {
            return { enabled: 1, name: "W" + run + "x" + i, turning_type: 1, freq_range: { start: r[0], end: r[1] },
                     imd_source: 0, symbol_type: "E", note: "" }
        })
        var path = program.tempPath(name)
        verify(program.writeFile(path, JSON.stringify({ exclusions: { ex_band_list: rows }, app_ver: "0.96.0",
                                                        date: "2026-01-01", time: "10:00:00.000" })),
               "written: " + path)
        return path
    }

    // Half a MHz in the band of the receiver, clear of the inclusions and
    // of what plans keep free already (a plan must still place every channel).
    function exclusionFor(rx, pick) {
        var profile = profileOf(emulator.model(rx), model.bandOf[rx]).detail_profiles
        var low = profile.freq_range.start
        var high = profile.freq_range.end
        var taken = planForbidden().concat(inclusionsNow().map(function (n) { return n.range }))
        var places = Math.floor((high - low - 500) / 25)
        for (var k = 0; k < 8; ++k) {
            var from = low + 25 * Math.floor(((pick * 7 + k * 131) % 1000) / 1000 * places)
            var range = [from, from + 500]
            if (!taken.some(function (r) { return overlaps(r, range) }))
                return range
        }
        return null
    }

    function importExclusions(step, rx, damaged) {
        showCoordinationTab()
        model.tab = "Frequency Coordination"
        var list = find("lvFrequencyList", openExclusions(), true)
        var win = program.windowOf(list)
        var before = ownExclusionsListed(list)
        compare(JSON.stringify(before), JSON.stringify(model.exclusions), "the Exclusions window lists the exclusions made")
        var path
        var wanted = null
        if (damaged) {
            path = program.tempPath("wander" + run + "_" + step.number + "_damaged.json")
            verify(program.writeFile(path, "{\"exclusions\": {\"ex_band_list\": [{\"enabled\": 1, \"freq_range\": "))
        } else {
            var range = exclusionFor(rx, step.pick)
            if (range === null) {
                clickName("closeExclusion", win)
                waitFor(function () { return !isShown(list) }, "the Exclusions window closes")
                return "no room for an exclusion"
            }
            // One file in two keeps the exclusions made beside the new one.
            wanted = (Math.floor(step.pick / 6) % 2 === 0 ? model.exclusions.slice() : []).concat([range])
            path = exclusionsFile("wander" + run + "_" + step.number + "_exclusions.json", wanted)
        }
        click(find("btnImport", win))
        typeIntoFileDialog(path)
        if (damaged) {
            answerMessage("OK", damagedBox)
            waitForNoText(damagedBox)
            compare(JSON.stringify(ownExclusionsListed(list)), JSON.stringify(before),
                    "a refused exclusions file leaves the list as it was")
        } else {
            waitFor(function () { return JSON.stringify(ownExclusionsListed(list)) === JSON.stringify(wanted) },
                    "the Exclusions window lists the file's rows " + JSON.stringify(wanted) + "; it lists "
                    + JSON.stringify(ownExclusionsListed(list)))
            clickName("applyExclusion", win)
            model.exclusions = wanted
        }
        clickName("closeExclusion", win)
        // Whatever the import's outcome the window counts it as a change:
        // after a refused one it asks, and closing without applying keeps
        // the list as it was.
        var asked = cameTrue(function () { return findText(closeUnapplied) !== null }, 1000)
        if (asked)
            answerMessage("OK", closeUnapplied)
        verify(asked === damaged, damaged ? "closing after a refused import asks whether to close without applying"
                                          : "no question on closing after Apply")
        waitFor(function () { return !isShown(list) }, "the Exclusions window closes")
        if (damaged) {
            list = find("lvFrequencyList", openExclusions(), true)
            compare(JSON.stringify(ownExclusionsListed(list)), JSON.stringify(model.exclusions),
                    "opened again, the Exclusions window lists the exclusions as they were")
            clickName("closeExclusion", program.windowOf(list))
            waitFor(function () { return !isShown(list) }, "the Exclusions window closes")
        }
        return damaged ? "a damaged exclusions file refused" : "exclusions " + JSON.stringify(wanted) + " imported"
    }

    // ---- Group/channel tables ----

    // The unit's table as the file holds it: the enable flags and the
    // cells in kHz ("" for none), by group.
    function unitTable(unit) {
        var table = []
        for (var g = 1; g <= 10; ++g) {
            var answer = emulator.answer(unit, "gprgr", String(g))
            var cells = []
            for (var c = 0; c < 60; ++c)
                cells.push(unitTableCell(unit, g, c))
            table.push({ enabled: Number(answer[2]) === 1 ? 1 : 0, cells: cells })
        }
        return table
    }

    function tableCsv(table) {
        var text = "group,enable\n"
        table.forEach(function (t, g) { text += "en" + (g + 1) + "," + t.enabled + "\n" })
        text += "\ngroup,freq\n"
        for (var c = 0; c < 60; ++c) {
            for (var g = 0; g < 10; ++g)
                text += "gr" + (g + 1) + "," + table[g].cells[c] + "\n"
        }
        return text
    }

    function tableText(table) {
        return table.map(function (t, g) {
            return (g + 1) + (t.enabled ? "+" : "-") + ":" + t.cells.join(" ").trim()
        }).join(" / ")
    }

    // Whether a channel of the unit is tuned to the cell (group 1-based, row 0-based).
    function cellTuned(unit, group, row) {
        for (var ch = 1; ch <= channelCount(unit); ++ch) {
            var tuned = emulator.answer(unit, "gprrx", String(ch))
            if (Number(tuned[2]) === group && Number(tuned[3]) === row + 1)
                return true
        }
        return false
    }

    function importTableFile(step, target, damaged) {
        showDeviceList()
        waitForUnitAnswers(target)
        var before = unitTable(target)
        var table = JSON.parse(JSON.stringify(before))
        var changed = []
        if (!damaged) {
            // Two cells of enabled groups, among the first rows, no channel tuned to.
            for (var k = 0; changed.length < 2 && k < 40; ++k) {
                var g = 1 + (Math.floor(step.pick / 3) + k * 3) % 10
                var row = (Math.floor(step.pick / 7) + k) % 4
                if (!table[g - 1].enabled || cellTuned(target, g, row)
                        || changed.some(function (c) { return c.group === g && c.row === row }))
                    continue
                var mhz = otherFrequency(target, 1, step.pick + k)
                var khz = String(Math.round(Number(mhz) * 1000))
                if (table[g - 1].cells[row] === khz)
                    continue
                table[g - 1].cells[row] = khz
                changed.push({ group: g, row: row, mhz: mhz, khz: khz })
            }
            if (changed.length === 0)
                return target + ": no cell to change"
        }
        var path = program.tempPath("wander" + run + "_" + step.number + (damaged ? "_damaged" : "") + ".csv")
        verify(program.writeFile(path, damaged ? "group,enable\nen1,1\n\ngroup,freq\ngr1,500000\n" : tableCsv(table)),
               "written: " + path)
        openDeviceSettings(target)
        clickName("groupChannelTabButton")
        waitForName("lvGroupChannel")
        waitForStill(find("lvGroupChannel", null, true), "the group/channel table")
        var apply = find("recApplyBtn", null, true)
        verify(!apply.enabled, "nothing to apply before the import")
        clickName("importBtn")
        typeIntoFileDialog(path)
        if (damaged) {
            answerMessage("OK", damagedBox)
            waitForNoText(damagedBox)
            verify(!apply.enabled, "a refused table leaves nothing to apply")
        } else {
            changed.forEach(function (c) {
                waitFor(function () {
                    var cell = tableCell(c.group, c.row)
                    return cell !== null && String(cell.text) === c.mhz
                }, "the table shows the file's " + c.mhz + " in " + c.group + "/" + c.row)
            })
            model.expectWrites[target] = ["sprgr"]
            waitFor(function () { return apply.enabled }, "Apply offered")
            click(apply)
            waitFor(function () { return tableText(unitTable(target)) === tableText(table) },
                    "the unit's table is the file's: " + tableText(table) + "; it holds " + tableText(unitTable(target)),
                    backWithin)
            waitForUnitAnswers(target)
            answerLateUpdateBoxes([target])
            if (!model.cells[target])
                model.cells[target] = {}
            changed.forEach(function (c) { model.cells[target][c.group + "/" + c.row] = c.khz })
        }
        clickName("closeBtn")
        if (cameTrue(function () { return findText(closeUnapplied) !== null }, 1000)) {
            answerMessage("OK", closeUnapplied)
            fail("asked to close without applying after " + (damaged ? "a refused import" : "the table was applied"))
        }
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        if (damaged)
            compare(tableText(unitTable(target)), tableText(before), "a refused table leaves the unit's table as it was")
        showDeviceList()
        return target + (damaged ? ": a damaged table refused"
                                 : ": table imported, " + changed.map(function (c) {
                                     return c.group + "/" + c.row + " " + c.mhz }).join(", "))
    }

    // An exclusions file, or a group/channel table on a Wren (when there is
    // one), one time in three damaged.
    function stepImportFiles(step, unit) {
        var rx = pickReceiver(step)
        if (!rx)
            return "skipped"
        var damaged = Math.floor(step.pick / 2) % 3 === 0
        var wrens = model.units.filter(isWren)
        if (step.pick % 2 === 1 && wrens.length > 0)
            return importTableFile(step, wrens[Math.floor(step.pick / 2) % wrens.length], damaged)
        return importExclusions(step, rx, damaged)
    }
}
