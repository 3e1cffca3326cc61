import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker
import "WanderFileReader.js" as FileReader

// The wandering journey's steps that take away what others refer to: a plan
// history deleted (the one applied among them), a device profile deleted
// while listed channels use it. Whatever referred to it is updated or the
// user is told: the history leaves the menu and every file saved after, the
// applied mark and the chart go with an applied one while the channels keep
// their frequencies; the profile's question names the channels that use it,
// and a plan made after it keeps every channel inside its band.
WanderWalkTestSteps {
    // The name of the history whose result was applied last ("" when none
    // is, or it was deleted); set when a plan is applied and kept.
    function appliedHistory() {
        return model.applied || ""
    }

    // The steps that list, plan, apply and deploy as a plan step does.
    function plansAsApply(kind) {
        return ["planApply", "lockedPlan", "profileDeleted", "profileEdited"].indexOf(kind) >= 0
    }

    // A plan applied: its history, when kept, is the applied one.
    function noteApplied(name, kept) {
        model.applied = kept ? name : ""
        model.appliedDeleted = false
    }

    function historyMenu(plan) {
        clickName("maHistory", plan)
        var list = waitForName("lvHistoryPopup")
        waitForStill(list, "the history menu stands still")
        return list
    }

    function menuNames(list) {
        var names = []
        var listed = list.model || []
        for (var i = 0; i < listed.length; ++i)
            names.push(String(listed[i]))
        return names
    }

    // Frequencies (kHz) the channel list shows, sorted.
    function listedKhzSorted() {
        var rows = channelRows()
        var khz = []
        for (var i = 0; i < rows.length; ++i)
            khz.push(Checker.khz(rows[i].frequency))
        return khz.sort(function (a, b) { return a - b })
    }

    // Closes the Frequency Plan window after a deletion, keeping the
    // window's histories (no result is new: nothing else is asked).
    function closePlanAfterDeletion(plan) {
        clickName("maClose", plan)
        waitFor(function () {
            if (!isShown(plan))
                return true
            var ok = find("btnOK", null, true)
            if (ok !== null && program.hasKeyFocus(ok))
                click(ok)
            return !isShown(plan)
        }, "the Frequency Plan window closes after a deletion")
    }

    // A saved history deleted with its row's "−" in the history menu, OK.
    function stepDeleteHistory(step, unit) {
        if (!model.plans || model.plans.length === 0)
            return "skipped"
        var at = step.pick % model.plans.length
        // One time in two the applied one, when there is one.
        var applied = appliedHistory()
        var appliedAt = model.plans.map(function (h) { return h.name }).indexOf(applied)
        if (appliedAt >= 0 && step.pick % 2 === 0)
            at = appliedAt
        var name = model.plans[at].name
        var wasApplied = name === applied
        model.tab = "Frequency Coordination"
        showCoordinationTab()
        var listedBefore = listedKhzSorted()
        var plan = openPlan()
        var list = historyMenu(plan)
        list.positionViewAtIndex(at, ListView.Contain)
        var row = waitForName("historyRow" + at, list)
        waitForStill(row, "the history's row")
        compare(String(find("txtHistoryItem", row).text), name, "the history menu's row " + at)
        click(find("btnDeleteHistory", row))
        answerBox(true)
        waitFor(function () { return menuNames(list).indexOf(name) < 0 }, name + " leaves the history menu")
        if (isShown(list))
            pressKey(Qt.Key_Escape)
        closePlanAfterDeletion(plan)
        model.plans.splice(at, 1)
        compare(listedKhzSorted(), listedBefore, "the channel list keeps its frequencies after " + name + " is deleted")
        if (wasApplied) {
            model.applied = ""
            model.appliedDeleted = true
            waitFor(function () { return chartPlan().length === 0 },
                    "the chart drops the plan of the deleted history " + name)
        }
        return name + (wasApplied ? " (applied)" : "") + " deleted"
    }

    // The applied marks of the saved file agree with the record: none once
    // the applied history is deleted, else on the applied one only.
    function checkAppliedMark(project, path) {
        var histories = ((project.frequency_plan || {}).history_list || [])
        var marked = histories.filter(function (h) { return Number(h.apply_history_item) >= 0 })
                              .map(function (h) { return String(h.history_name) })
        if (model.saved && model.saved.appliedDeleted)
            compare(marked, [], "no history of " + path + " is marked applied: the applied one is gone")
        verify(marked.length <= 1, "at most one history of " + path + " is marked applied: " + marked.join(", "))
        if (marked.length === 1 && model.saved && model.saved.applied)
            compare(marked[0], model.saved.applied, "the history marked applied in " + path)
    }

    // After an open: with the applied history deleted, the chart draws no
    // plan and its legend lists none.
    function checkAppliedAfterOpen(step) {
        if (!model.appliedDeleted)
            return
        var tab = model.tab
        showCoordinationTab()
        waitFor(function () { return chartPlan().length === 0 }, "after the open the chart draws no plan: the applied "
                + "history was deleted")
        compare(findAll("frequencyPlanFatherSubChannelName", mainWindow).filter(isShown).length, 0,
                "after the open the legend lists no plan")
        if (tab !== "Frequency Coordination")
            showTab(tab)
    }

    // ---- Device Profiles ----

    function openProfiles() {
        chooseMenu("Edit", "Device", "Profiles")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")
        return editor
    }

    function clickProfileRow(editor, prefix, text) {
        var row = null
        waitFor(function () {
            for (var i = 0; i < 200; ++i) {
                var candidate = find(prefix + i, editor)
                if (candidate === null)
                    return false
                if (findText(text, candidate) !== null) {
                    row = candidate
                    return true
                }
            }
            return false
        }, "a row " + prefix + " shows " + text)
        clickStill(row, "the row " + text + " stands still")
    }

    function closeProfilesUnsaved(editor) {
        clickName("closeBtn", editor)
        if (cameTrue(function () { return findText("Are you sure to close this window without saving?") !== null }, 2000))
            answerMessage("OK", "Are you sure to close this window without saving?")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return !win.visible }, "the Device Profiles window closes")
    }

    // Before the plan of a plan step: the band of a listed channel deleted
    // in Device Profiles, OK; the question names the channels of that band
    // and their model; the window closed without saving. The plan that
    // follows (the plan step's own checks) keeps every channel inside the
    // band the built-in profile gives it.
    function deleteProfileInUse(step, told) {
        var rows = channelRows()
        var linked = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].matchedStatus === true)
                linked.push(rows[i])
        }
        if (linked.length === 0)
            return
        var chosen = linked[step.pick % linked.length]
        var users = []
        for (var k = 0; k < rows.length; ++k) {
            if (rows[k].modelName === chosen.modelName && rows[k].bandName === chosen.bandName)
                users.push(rows[k].channelName !== "" ? rows[k].channelName : rows[k].modelName + " RX " + rows[k].rx)
        }
        var editor = openProfiles()
        clickProfileRow(editor, "manufactureRow", chosen.manufactureName)
        clickProfileRow(editor, "modelRow", chosen.modelName)
        clickProfileRow(editor, "bandRow", chosen.bandName)
        var field = find("txtInBandDetail", editor)
        waitFor(function () { return field.text.trim() === chosen.bandName }, "the band is shown: " + chosen.bandName)
        clickName("deleteBtn", editor)
        var question = boxMessage()
        answerBox(true)
        closeProfilesUnsaved(editor)
        users.forEach(function (n) {
            verify(question.indexOf(n) >= 0, "the deletion's question names the channel " + n + ": " + question)
        })
        verify(question.indexOf(chosen.modelName) >= 0, "the deletion's question names the model " + chosen.modelName
               + ": " + question)
        told.what = chosen.modelName + " " + chosen.bandName + " (" + users.length + " channels) deleted, not saved"
    }

    function stepProfileDeleted(step, unit) {
        var told = { what: "no linked channel listed" }
        // No new limit on this plan: the band's own edges are what it keeps.
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6,
                                      beforePlan: function () { deleteProfileInUse(step, told) } }, unit)
        return told.what + "; then " + planned
    }

    // ---- A band edited, a deletion saved ----

    function channelLabel(row) {
        return row.channelName !== "" ? row.channelName : row.modelName + " RX " + row.rx
    }

    // The listed channels of a model and band, { name, khz }.
    function channelsOfBand(modelName, bandName) {
        return channelRows().filter(function (r) { return r.modelName === modelName && r.bandName === bandName })
                            .map(function (r) { return { name: channelLabel(r), khz: Checker.khz(r.frequency) } })
    }

    // What data.db holds of a band's frequency rows, [low, high] kHz each;
    // null when it holds no such band.
    function bandInDataFile(maker, modelName, bandName) {
        var bands = program.readDataFile("SELECT b.id FROM Band b JOIN Model m ON b.model_id = m.id JOIN Manufacture f "
                                         + "ON m.manufacture_id = f.id WHERE f.name = ? AND m.name = ? AND b.name = ?",
                                         [maker, modelName, bandName])
        if (bands.length === 0)
            return null
        var rows = program.readDataFile("SELECT freq_start, freq_end FROM SpecificFrequency WHERE band_id = ? "
                                        + "ORDER BY freq_start", [bands[0][0]])
        return rows.map(function (r) { return [Math.round(Number(r[0]) * 1000), Math.round(Number(r[1]) * 1000)] })
    }

    function insideRanges(khz, ranges) {
        return ranges.some(function (r) { return khz >= r[0] && khz <= r[1] })
    }

    // The texts of a library list's rows in Device Profiles (prefix
    // "manufactureRow", "modelRow" or "bandRow"), in their order.
    function profileRowTexts(editor, prefix) {
        var texts = []
        for (var i = 0; find(prefix + i, editor, true) !== null; ++i)
            texts.push(String(find(prefix + i, editor, true).text).trim())
        return texts
    }

    // Whether data.db holds a model of that maker.
    function modelInDataFile(maker, modelName) {
        return program.readDataFile("SELECT m.id FROM Model m JOIN Manufacture f ON m.manufacture_id = f.id "
                                    + "WHERE f.name = ? AND m.name = ?", [maker, modelName]).length > 0
    }

    // The band of a listed channel chosen in Device Profiles.
    function chooseListedBand(editor, chosen) {
        clickProfileRow(editor, "manufactureRow", chosen.manufactureName)
        clickProfileRow(editor, "modelRow", chosen.modelName)
        clickProfileRow(editor, "bandRow", chosen.bandName)
        var field = find("txtInBandDetail", editor)
        waitFor(function () { return field.text.trim() === chosen.bandName }, "the band is shown: " + chosen.bandName)
    }

    // The texts of the boxes a save shows: its question, answered OK, and
    // any message after it (answered OK too).
    function saveProfiles(editor) {
        clickName("saveBtn", editor)
        var texts = [boxMessage()]
        answerBox(true)
        var later = function () {
            return findAll("txtMessage").filter(function (m) { return isShown(m) && texts.indexOf(String(m.text)) < 0 })[0]
                    || null
        }
        if (cameTrue(function () { return later() !== null }, 2000)) {
            texts.push(String(later().text))
            answerBox(true)
        }
        return texts
    }

    // A frequency row of the band shown typed anew: its start or end, Return.
    function typeBandEdge(editor, row, start, khz) {
        var field = find((start ? "txtInFreqStartSpecific" : "txtInFreqEndSpecific") + row, editor)
        verify(field !== null, "the band's frequency row " + row + " is shown")
        focusOn(field)
        typeInto(field, (khz / 1000).toFixed(3), true)
        pressKey(Qt.Key_Return)
        waitFor(function () { return Checker.khz(field.text) === khz }, "the row " + row + " takes " + khz + " kHz: "
                + field.text)
    }

    // Where the edit takes the band's first row: its start past the
    // lowest channel in it, or its end below the highest (one time in two a
    // channel is left outside, else every one stays inside); null when the
    // channels leave no room for either.
    function bandEdit(ranges, channels, stepKhz, outside) {
        var lo = ranges[0][0], hi = ranges[0][1]
        var f = channels.map(function (c) { return c.khz }).filter(function (k) { return k >= lo && k <= hi })
                        .sort(function (a, b) { return a - b })
        if (f.length === 0)
            return null
        var mid = lo + Math.floor((hi - lo) / 2 / stepKhz) * stepKhz
        var fromLow = f[0] - lo <= hi - f[f.length - 1]
        if (outside) {
            if (fromLow && f[0] + stepKhz <= mid)
                return { start: true, khz: f[0] + stepKhz }
            if (!fromLow && f[f.length - 1] - stepKhz >= mid)
                return { start: false, khz: f[f.length - 1] - stepKhz }
        }
        var below = lo + Math.floor((f[0] - lo) / 2 / stepKhz) * stepKhz
        if (below > lo)
            return { start: true, khz: below }
        var above = hi - Math.floor((hi - f[f.length - 1]) / 2 / stepKhz) * stepKhz
        if (above < hi)
            return { start: false, khz: above }
        return null
    }

    // Before the plan of a plan step: the band of a listed channel edited
    // in Device Profiles (its first frequency row narrowed) and saved. The
    // channels then outside the band are named by what the save shows;
    // data.db holds the edited rows. done: what the step did, the edit
    // made and the band's rows before and after it.
    function editProfileInUse(step, done) {
        var linked = channelRows().filter(function (r) { return r.matchedStatus === true })
        if (linked.length === 0)
            return
        var chosen = linked[step.pick % linked.length]
        var element = profileOf(chosen.modelName, chosen.bandName)
        var before = Checker.ruleOf(element, 0).ranges
        var channels = channelsOfBand(chosen.modelName, chosen.bandName)
        // The inclusions that hold channels of the band stay inside it whole:
        // a plan places those channels there and nowhere else.
        var kept = inclusionsNow().filter(function (n) {
            return channelRows().some(function (r) {
                return r.modelName === chosen.modelName && r.bandName === chosen.bandName
                        && String(r.inclusionGroup) === n.name
            })
        })
        var ends = []
        kept.forEach(function (n) { ends.push({ khz: n.range[0] }, { khz: n.range[1] }) })
        var edit = bandEdit(before, channels.concat(ends), element.detail_profiles.step,
                            kept.length === 0 && Math.floor(step.pick / 7) % 2 === 0)
        if (edit === null) {
            done.what = "no room to narrow " + chosen.bandName
            return
        }
        var after = before.map(function (r) { return r.slice() })
        after[0][edit.start ? 0 : 1] = edit.khz
        var editor = openProfiles()
        chooseListedBand(editor, chosen)
        typeBandEdge(editor, 0, edit.start, edit.khz)
        var told = saveProfiles(editor).join("\n")
        closeProfilesUnsaved(editor)
        done.band = { maker: chosen.manufactureName, model: chosen.modelName, band: chosen.bandName, before: before,
                      after: after, edit: edit }
        compare(JSON.stringify(bandInDataFile(chosen.manufactureName, chosen.modelName, chosen.bandName)),
                JSON.stringify(after), "data.db holds the edited band " + chosen.bandName)
        var outside = channels.filter(function (c) { return !insideRanges(c.khz, after) })
        outside.forEach(function (c) {
            verify(told.indexOf(c.name) >= 0, "the save of the edited band names the channel " + c.name + " at " + c.khz
                   + " kHz, outside " + JSON.stringify(after) + ": " + told)
        })
        done.what = chosen.modelName + " " + chosen.bandName + " narrowed to " + JSON.stringify(after) + " ("
                + outside.length + " of " + channels.length + " channels outside, told)"
    }

    // The band given its first row back as it was, saved.
    function restoreBand(band) {
        var editor = openProfiles()
        chooseListedBand(editor, { manufactureName: band.maker, modelName: band.model, bandName: band.band })
        typeBandEdge(editor, 0, band.edit.start, band.before[0][band.edit.start ? 0 : 1])
        saveProfiles(editor)
        closeProfilesUnsaved(editor)
        compare(JSON.stringify(bandInDataFile(band.maker, band.model, band.band)), JSON.stringify(band.before),
                "data.db holds the band " + band.band + " as it was again")
    }

    function stepProfileEdited(step, unit) {
        var done = { what: "no linked channel listed" }
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6,
                                      beforePlan: function () { editProfileInUse(step, done) } }, unit)
        if (done.band) {
            var away = channelsOfBand(done.band.model, done.band.band).filter(function (c) {
                return !insideRanges(c.khz, done.band.after)
            })
            compare(away.map(function (c) { return c.name + " " + c.khz }), [],
                    "the plan keeps every channel inside the edited band " + JSON.stringify(done.band.after) + " kHz")
            restoreBand(done.band)
        }
        return done.what + "; then " + planned
    }

    // The channel list filled with every linked receiver's channels, as a
    // plan step fills it.
    function listEveryChannel() {
        var planned = receivers()
        var wanted = 0
        planned.forEach(function (u) { wanted += channelCount(u) })
        model.tab = "Frequency Coordination"
        importAllChannels(wanted + model.leftListed)
        planned.forEach(function (u) { model.listed[u] = channelCount(u) })
    }

    // A plan after the band's deletion was saved: it gives the channels of
    // that band no frequency and names them (its no-result notice, or the
    // question of Apply); nothing is applied, the new history let go.
    function planWithoutBand(users, modelName, bandName) {
        var plan = openPlan()
        var results = 0
        while (find("resultRow" + results, plan, true) !== null)
            ++results
        clickName("maCalculate", plan)
        var box = function () { return findAll("txtMessage").filter(isShown)[0] || null }
        waitFor(function () {
            return box() !== null || (find("resultRow" + results, plan, true) !== null
                                      && find("txtBtnFrequencyPlanCalculate", plan).text === "Calculate")
        }, "the plan without the band ends", 60000)
        var told = ""
        if (box() !== null) {
            told = String(box().text)
            answerBox(true)
        } else {
            clickName("maApply", plan)
            told = boxMessage()
            answerBox(false)
        }
        waitFor(function () { return find("txtBtnFrequencyPlanCalculate", plan).text === "Calculate" }, "the run ends")
        users.forEach(function (n) {
            verify(told.indexOf(n + " (" + modelName + " " + bandName + ")") >= 0, "the plan names the channel " + n
                   + " of the deleted band: " + told)
        })
        // The result the window has chosen is not applied (a new one, or,
        // when this run added none, the last one of the history, which a
        // plan before it may have left unapplied): the close asks first
        // whether to close without applying, OK, then whether to keep the
        // history, Don't save.
        clickName("maClose", plan)
        var asked = []
        waitFor(function () {
            if (!isShown(plan))
                return true
            var question = box()
            var text = question !== null ? String(question.text) : ""
            if (text !== "" && asked.indexOf(text) < 0)
                asked.push(text)
            var button = find(text === closeUnapplied ? "btnOK" : "btnCancel", null, true)
            if ((text === closeUnapplied || text === saveHistoryQuestion) && button !== null
                    && program.hasKeyFocus(button))
                click(button)
            return !isShown(plan)
        }, function () {
            return "the Frequency Plan window closes, nothing applied, its new history let go (asked: "
                    + (asked.length > 0 ? asked.join(" / ") : "nothing") + ")"
        })
    }

    // The band of a listed channel deleted in Device Profiles and the
    // deletion saved: the question names its channels, data.db and the
    // editor's lists hold it no more (nor its model, when it was the
    // model's only band), a plan names its channels and gives
    // them no frequency, and they keep theirs. The band is then imported
    // again from a file the walk writes, as the built-in file gives it.
    function stepProfileDeletionSaved(step, unit) {
        if (receivers().length === 0)
            return "skipped"
        listEveryChannel()
        // Listed again from their units, the channels left their inclusions.
        inclusionsAfterListing()
        var rows = channelRows()
        var linked = rows.filter(function (r) { return r.matchedStatus === true })
        if (linked.length === 0)
            return "no linked channel listed"
        var chosen = linked[step.pick % linked.length]
        var users = channelsOfBand(chosen.modelName, chosen.bandName).map(function (c) { return c.name })
        var listedBefore = listedKhzSorted()
        var editor = openProfiles()
        chooseListedBand(editor, chosen)
        // A model's last band takes the model with it, and a maker's last
        // model the maker.
        var makers = profileRowTexts(editor, "manufactureRow")
        var models = profileRowTexts(editor, "modelRow")
        var bands = profileRowTexts(editor, "bandRow")
        var modelGoes = bands.length === 1
        var makerGoes = modelGoes && models.length === 1
        verify(bands.indexOf(chosen.bandName) >= 0, "Device Profiles lists the band " + chosen.bandName + ": "
               + bands.join(", "))
        clickName("deleteBtn", editor)
        var question = boxMessage()
        answerBox(true)
        saveProfiles(editor)
        closeProfilesUnsaved(editor)
        users.forEach(function (n) {
            verify(question.indexOf(n) >= 0, "the deletion's question names the channel " + n + ": " + question)
        })
        compare(bandInDataFile(chosen.manufactureName, chosen.modelName, chosen.bandName), null,
                "data.db holds the deleted band " + chosen.bandName + " no more")
        compare(modelInDataFile(chosen.manufactureName, chosen.modelName), !modelGoes, "data.db holds the model "
                + chosen.modelName + (modelGoes ? " no more: " + chosen.bandName + " was its only band"
                                                : " still: its bands were " + bands.join(", ")))
        editor = openProfiles()
        var gone = makerGoes ? chosen.manufactureName : modelGoes ? chosen.modelName : chosen.bandName
        var left = []
        if (makerGoes) {
            waitFor(function () {
                left = profileRowTexts(editor, "manufactureRow")
                return left.length === makers.length - 1
            }, function () { return "Device Profiles lists the makers but " + gone + ": " + left.join(", ") })
        } else {
            clickProfileRow(editor, "manufactureRow", chosen.manufactureName)
            if (!modelGoes)
                clickProfileRow(editor, "modelRow", chosen.modelName)
            var prefix = modelGoes ? "modelRow" : "bandRow"
            var before = modelGoes ? models : bands
            waitFor(function () {
                left = profileRowTexts(editor, prefix)
                return left.length === before.length - 1
            }, function () { return "Device Profiles lists the " + (modelGoes ? "models" : "bands") + " but " + gone
                                    + ": " + left.join(", ") })
        }
        compare(left.indexOf(gone), -1, "Device Profiles lists the deleted " + (makerGoes ? "maker " : modelGoes
                ? "model " : "band ") + gone + " no more: " + left.join(", "))
        closeProfilesUnsaved(editor)
        planWithoutBand(users, chosen.modelName, chosen.bandName)
        compare(listedKhzSorted(), listedBefore, "the channels keep their frequencies after the saved deletion")

        // The band back from a file of the built-in profile.
        if (profileText === "")
            readProfiles()
        var file = JSON.parse(profileText)
        file.model_profile = [profileOf(chosen.modelName, chosen.bandName)]
        var path = program.tempPath("band-" + step.number + ".json")
        program.writeFile(path, JSON.stringify(file))
        editor = openProfiles()
        clickName("importBtn", editor)
        if (cameTrue(function () { return findText("Are you sure to close this window without saving?") !== null }, 2000))
            answerMessage("OK", "Are you sure to close this window without saving?")
        typeIntoFileDialog(path)
        var builtIn = Checker.ruleOf(profileOf(chosen.modelName, chosen.bandName), 0).ranges
        waitFor(function () {
            return JSON.stringify(bandInDataFile(chosen.manufactureName, chosen.modelName, chosen.bandName))
                    === JSON.stringify(builtIn)
        }, "data.db holds the band " + chosen.bandName + " imported again")
        closeProfilesUnsaved(editor)
        return chosen.modelName + " " + chosen.bandName + " (" + users.length + " channels) deleted and saved"
                + (makerGoes ? ", its maker with it" : modelGoes ? ", its model with it" : "") + ", then imported again"
    }

    // ---- A group's playing member taken away ----

    // The members of a group of two or more that play now (what the units'
    // outputs show), once the group has settled on one.
    function playingMembers(code) {
        return membersOf(code).filter(function (m) { return !emulator.isMuted(m.unit, m.channel) })
    }

    function switchBound(members) {
        var slowest = 0
        members.forEach(function (m) { slowest = Math.max(slowest, emulator.levelInterval(m.unit)) })
        return holdMs + 2 * slowest * 100 + switchSlackMs
    }

    // One of the others plays once the one that played is gone (why), at
    // the weak levels they keep: the one that takes over.
    function othersTakeOver(code, others, why, moreMs) {
        var taking = []
        waitFor(function () {
            taking = others.filter(function (m) { return !emulator.isMuted(m.unit, m.channel) })
            return taking.length === 1
        }, function () {
            return groupName(code) + " plays one of its other members once " + why + "; playing: "
                    + (taking.map(function (m) { return memberKey(m.unit, m.channel) }).join(", ") || "none")
        }, switchBound(others) + moreMs)
        return taking[0]
    }

    // The Multi Point cells of the group's members show the groups the
    // record keeps for them.
    function groupCellsShow(members, what) {
        members.forEach(function (m) {
            var wanted = groupName(groupOf(m.unit, m.channel))
            var agree = function () { return groupShown(m.unit, m.channel) === wanted }
            verify(cameTrue(agree, 5000) || agree(), "the Multi Point cell of " + memberKey(m.unit, m.channel) + " shows "
                   + wanted + " " + what + "; it shows: " + groupShown(m.unit, m.channel))
        })
    }

    // The playing member's unit unlinked through its row's menu, as the
    // user does. It stays listed and keeps its channels' places in their
    // groups (their cells show them, a save keeps them), but no group
    // decides with it any more: in each group of one of its channels, one of
    // the others plays (the one the record has strong, where it was not the
    // unit's), and the unit, no longer the program's, gets no mute command
    // (what the groups muted on it is unmuted).
    // Linked again on its own row (the pick says whose settings it keeps),
    // it is back in its groups, which mute it, weak now, and play on the
    // ones that took over.
    function unlinkPlayingMember(step, gone) {
        var unit = gone.unit
        var groups = []
        usedCodes().forEach(function (code) {
            var mine = membersOf(code).filter(function (m) { return m.unit === unit })
            var others = membersOf(code).filter(function (m) { return m.unit !== unit })
            if (mine.length > 0 && others.length > 0)
                groups.push({ code: code, member: mine[0], others: others })
        })
        showDeviceList()
        waitForUnitAnswers(unit)
        for (var attempt = 0; attempt < 3; ++attempt) {
            waitForStill(waitForUnitRow(unit), "the unit's row")
            rightClick(unitRowPart("imgItemMatchedStatus", unit))
            if (cameTrue(function () { return findText("Unlink") !== null }, 5000))
                break
            pressKey(Qt.Key_Escape)
        }
        var mutesOn = function () {
            return emulator.sent(unit, "rmute").filter(function (p) { return p.split(",")[2] === "1" })
        }
        var mutesBefore = mutesOn().length
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
        var took = []
        groups.forEach(function (g) {
            groupCellsShow(membersOf(g.code), "while " + unit + " is unlinked")
            var taker = othersTakeOver(g.code, g.others, unit + " is unlinked", 0)
            var key = memberKey(taker.unit, taker.channel)
            if (model.strong[g.code] === memberKey(g.member.unit, g.member.channel)) {
                model.strong[g.code] = key
                took.push(groupName(g.code) + " " + key)
            } else {
                compare(key, model.strong[g.code], groupName(g.code) + " plays on its strong member while " + unit
                        + " is unlinked")
            }
            pinGroup(g.code)
        })
        compare(mutesOn().length, mutesBefore, "no mute command to " + unit + " while it is unlinked: "
                + emulator.sent(unit, "rmute").slice(-3).join(" | "))

        var choice = choices[step.pick % choices.length]
        if (find("maRefresh", null, true) === null)
            chooseMenu("Window", "Unsynced Devices")
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit), 200, 12)
        chooseLinkMode(choice, [unit])
        waitFor(function () { return unitRow(unit) !== null && isLinked(unitRow(unit)) }, "linked again: " + unit, backWithin)
        waitForUnitAnswers(unit)
        model.expectWrites[unit] = true
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send its levels again: " + unit, backWithin)
        groups.forEach(function (g) {
            var strong = model.strong[g.code]
            var played = function (m) { return emulator.isMuted(m.unit, m.channel) ? " muted" : " plays" }
            var settled = function () {
                return membersOf(g.code).every(function (m) {
                    return emulator.isMuted(m.unit, m.channel) === (memberKey(m.unit, m.channel) !== strong)
                })
            }
            verify(cameTrue(settled, switchBound(membersOf(g.code))) || settled(), groupName(g.code) + " plays " + strong
                   + " only once " + unit + " is linked again: " + membersOf(g.code).map(function (m) {
                       return memberKey(m.unit, m.channel) + played(m) }).join(", "))
        })
        levelsAfterLink(unit)
        return took.join(", ") + " took over; linked again " + choice
    }

    // The member a group of two or more plays is taken away: its unit
    // powered off (kept off until another plays), deleted from the Device
    // List, moved to a new address, or unlinked (linked again once another
    // plays). Another member plays then, with nothing left muted that
    // should play: while the unit is off or unlinked, the others keep their
    // weak levels and one of them must take over.
    function stepPlayingMemberGone(step, unit) {
        var codes = usedCodes().filter(function (code) { return membersOf(code).length >= 2 })
        if (codes.length === 0)
            return "skipped"
        var code = codes[step.pick % codes.length]
        var members = membersOf(code)
        var playing = []
        waitFor(function () { playing = playingMembers(code); return playing.length === 1 }, function () {
            return groupName(code) + " plays one member before it goes; playing: "
                    + playing.map(function (m) { return memberKey(m.unit, m.channel) }).join(", ")
        }, switchBound(members))
        var gone = playing[0]
        compare(memberKey(gone.unit, gone.channel), model.strong[code], groupName(code) + " plays its strong member")
        var others = members.filter(function (m) { return m.unit !== gone.unit })
        // A quarter of the picks unlink it; the others keep the ways they
        // had before.
        var how = Math.floor(step.pick / 9) % 4 === 3 ? 3 : Math.floor(step.pick / 3) % 3
        if (others.length === 0)
            how = 1
        if (how === 1)
            return groupName(code) + "'s playing " + gone.unit + " deleted: " + stepDeleteUnit(step, gone.unit)
        if (how === 2)
            return groupName(code) + "'s playing " + gone.unit + " moved: " + stepMoveUnit(step, gone.unit)
        if (how === 3)
            return groupName(code) + "'s playing " + gone.unit + " unlinked: " + unlinkPlayingMember(step, gone)
        emulator.switchOff(gone.unit, step.pick % 2 ? "unanswered" : "refuse")
        showTab("Device List")
        waitFor(function () { return isOffline(gone.unit) }, "offline after power off: " + gone.unit, offlineWithin * 3)
        var taking = othersTakeOver(code, others, gone.unit + " is off", offlineWithin)
        // The one that took over stays strong; the one back is weak.
        model.strong[code] = memberKey(taking.unit, taking.channel)
        pinGroup(code)
        verify(emulator.switchOn(gone.unit), "switched on again: " + emulator.lastError)
        waitFor(function () { return isOnlineSought(gone.unit) }, "back online: " + gone.unit, backWithin)
        waitForUnitAnswers(gone.unit)
        return groupName(code) + "'s playing " + gone.unit + " off: " + model.strong[code] + " took over"
    }

    // ---- A unit's optional key gone from a file the walk writes ----

    // The optional keys of a unit's network settings a file may leave out.
    readonly property var optionalUnitKeys: ["ntp", "syslog", "discovery"]

    function deviceEntries(project, unit) {
        return ((project.device_list_info || {}).device_list || []).filter(function (d) {
            return String((((d.device_settings || {}).network || {}).ip || {}).ipaddr) === unit
        })
    }

    // The project opened from a file (nothing to ask right after a save),
    // its units linked again as the pick answers.
    function openSavedFile(path, name, pick, what) {
        chooseMenu("File", "Open Project")
        waitFor(function () { return program.fileDialogShown() || findText(closeQuestion) !== null },
                "the file dialog or a question")
        verify(findText(closeQuestion) === null, "no question right after Save")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, what + " open: " + mainWindow.title)
        deviceListStillShown()
        answerLinkQuestions(pick, what)
    }

    // Every unit once among the Device List's records.
    function checkListedOnce(what) {
        var categories = find("lvDeviceListCategory", mainWindow).model || []
        var listed = {}
        for (var c = 0; c < categories.length; ++c) {
            var rows = categories[c].subDevice
            for (var d = 0; d < rows.length; ++d)
                listed[rows[d].ipAddress] = (listed[rows[d].ipAddress] || 0) + 1
        }
        model.units.forEach(function (u) { compare(listed[u] || 0, 1, "the Device List lists " + u + " once " + what) })
    }

    // The project saved, the file written again by the walk with one
    // optional key of a receiver's network settings left out, and opened:
    // it opens, every unit is listed once, and the next save writes the key
    // again; that file, opened and saved, gives the same file.
    function stepOptionalKeyGone(step, unit) {
        var rx = receivers()
        if (rx.length === 0)
            return "skipped"
        var target = rx[step.pick % rx.length]
        var key = optionalUnitKeys[Math.floor(step.pick / 7) % optionalUnitKeys.length]
        var base = "wander" + run + "_" + step.number
        var project = projectContent(saveAs(base + "w"))
        var entries = deviceEntries(project, target)
        compare(entries.length, 1, "the saved file lists " + target + " once")
        var network = entries[0].device_settings.network
        verify(network[key] !== undefined, "the saved file holds " + target + "'s " + key)
        delete network[key]
        var name = base + "nokey"
        project.project_properties.project_information.project_name = name
        var written = program.tempPath(name + ".splproj")
        program.writeFile(written, JSON.stringify(project, null, 4))
        openSavedFile(written, name, step.pick, "the file without " + target + "'s " + key)
        checkListedOnce("after the file without its " + key)
        var again = saveAs(base + "k1")
        var saved = projectContent(again)
        compare(deviceEntries(saved, target).length, 1, "the next save lists " + target + " once")
        verify(deviceEntries(saved, target)[0].device_settings.network[key] !== undefined,
               "the next save writes " + target + "'s " + key + " again")
        compare(FileReader.unitsOf(saved).length, model.units.length, "the next save lists every unit once")
        openSavedFile(again, base + "k1", step.pick + 1, "the file saved after it")
        checkListedOnce("after the file saved after it")
        var last = saveAs(base + "k2")
        var differences = differencesOf(saved, projectContent(last), "")
        verify(differences.length === 0, "the file saved after the open without " + key + " opens alike; differs in:\n"
               + differences.slice(0, 20).join("\n"))
        return target + "'s " + key + " left out: opened, saved, opened alike"
    }

    // ---- The steps of this file, and their checks ----

    function takeAwayStep(step, unit) {
        switch (step.kind) {
        case "deleteHistory":
            return stepDeleteHistory(step, unit)
        case "profileDeleted":
            return stepProfileDeleted(step, unit)
        case "profileEdited":
            return stepProfileEdited(step, unit)
        case "profileDeletionSaved":
            return stepProfileDeletionSaved(step, unit)
        case "playingMemberGone":
            return stepPlayingMemberGone(step, unit)
        case "optionalKeyGone":
            return stepOptionalKeyGone(step, unit)
        }
        return eventStep(step, unit)
    }

    function takeAwayStepPossible(needs) {
        if (needs === "history")
            return (model.plans || []).length > 0
        return eventStepPossible(needs)
    }

    // After every step: the last saved file's applied mark, and after an
    // open what the chart draws.
    function checkTakeAwayRecord(step) {
        if (model.saved && model.saved.path && program.fileExists(model.saved.path) && !model.saved.markChecked) {
            if (model.saved.applied === undefined) {
                model.saved.applied = appliedHistory()
                model.saved.appliedDeleted = model.appliedDeleted === true
            }
            checkAppliedMark(projectContent(model.saved.path), model.saved.path)
            model.saved.markChecked = true
        }
        if (["saveThenReopen", "reopenWhileOff", "saveThenExit", "multipointOn"].indexOf(step.kind) >= 0)
            checkAppliedAfterOpen(step)
        checkEventRecord(step)
    }
}
