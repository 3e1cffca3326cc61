import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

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
        return ["planApply", "lockedPlan", "profileDeleted"].indexOf(kind) >= 0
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

    // ---- The steps of this file, and their checks ----

    function takeAwayStep(step, unit) {
        switch (step.kind) {
        case "deleteHistory":
            return stepDeleteHistory(step, unit)
        case "profileDeleted":
            return stepProfileDeleted(step, unit)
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
