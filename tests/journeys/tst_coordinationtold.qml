import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// What the coordination screens tell follows what changed: the chart's band
// label follows a band narrowed in Device Profiles; an older plan result that
// brings back channels deleted since names them before it is applied; a
// project opened while another tab than the Device List is current still
// asks whose settings its units keep, and the answer links them; an
// inclusion typed narrower than a step and a band edge typed past what the
// unit tunes are refused with a word, not changed behind the user's back;
// a band without TX power rows shows no power.
CoordinationJourney {
    name: "CoordinationTold"

    property string linkedProject: ""
    property string linkedUnit: ""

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

    function chooseBand(editor, maker, model, band) {
        clickProfileRow(editor, "manufactureRow", maker)
        clickProfileRow(editor, "modelRow", model)
        clickProfileRow(editor, "bandRow", band)
        var field = find("txtInBandDetail", editor)
        waitFor(function () { return field.text.trim() === band }, "the band is shown: " + band)
    }

    // The texts of the boxes a save shows, each answered OK.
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

    function closeProfiles(editor) {
        clickName("closeBtn", editor)
        if (cameTrue(function () { return findText("Are you sure to close this window without saving?") !== null }, 2000))
            answerMessage("OK", "Are you sure to close this window without saving?")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return !win.visible }, "the Device Profiles window closes")
    }

    // Types a frequency into the start or end of a band's frequency row and
    // ends the edit with Return.
    function typeBandEdge(editor, row, start, text) {
        var field = find((start ? "txtInFreqStartSpecific" : "txtInFreqEndSpecific") + row, editor)
        verify(field !== null, "the band's frequency row " + row + " is shown")
        focusOn(field)
        typeInto(field, text, true)
        pressKey(Qt.Key_Return)
        return field
    }

    // The band labels the chart shows.
    function bandLabels() {
        return findAll("txtRangeOfDevice", mainWindow).filter(isShown).map(function (t) { return String(t.text) })
    }

    // ---- V7: what the chart and the plan tell ----

    // A band narrowed in Device Profiles and saved: the chart's band label
    // shows the new range; given back, the old one.
    function test_a_band_label_follows_the_profile() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        waitFor(function () { return bandLabels().join() === "470.125-699.875 MHz" }, "the band's label: " + bandLabels())
        var editor = openProfiles()
        chooseBand(editor, "Brennick", "KLV-Q7740", "ZA1")
        var field = typeBandEdge(editor, 0, false, "600.000")
        waitFor(function () { return Checker.khz(field.text) === 600000 }, "the row ends at 600.000: " + field.text)
        saveProfiles(editor)
        closeProfiles(editor)
        waitFor(function () { return bandLabels().join() === "470.125-600.000 MHz" },
                "the band's label follows the narrowed band: " + bandLabels())

        editor = openProfiles()
        chooseBand(editor, "Brennick", "KLV-Q7740", "ZA1")
        field = typeBandEdge(editor, 0, false, "699.875")
        waitFor(function () { return Checker.khz(field.text) === 699875 }, "the row ends at 699.875: " + field.text)
        saveProfiles(editor)
        closeProfiles(editor)
        waitFor(function () { return bandLabels().join() === "470.125-699.875 MHz" },
                "the band's label follows the band given back: " + bandLabels())
    }

    function channelLabel(row) {
        return row.channelName !== "" ? row.channelName : row.modelName + " RX " + row.rx
    }

    function openHistoryMenu(plan) {
        clickName("maHistory", plan)
        var list = waitForName("lvHistoryPopup")
        waitForStill(list, "the history list stands still")
        return list
    }

    function chooseHistory(plan, name) {
        var list = openHistoryMenu(plan)
        var row = null
        waitFor(function () {
            for (var i = 0; i < list.count; ++i) {
                var r = find("historyRow" + i, list)
                if (r !== null && isShown(r) && find("txtHistoryItem", r).text === name)
                    row = r
            }
            return row !== null
        }, "the row of " + name + " is shown")
        click(find("txtHistoryItem", row))
        waitFor(function () { return find("txtHistoryChoosen", plan).text === name }, name + " chosen")
    }

    // Two plans of four channels, each applied and kept as a history; two
    // channels deleted from the list; the first history's result applied:
    // Apply asks first, naming the two channels it brings back (with the
    // frequencies it gives them). Cancel leaves the list as it is; OK brings
    // them back.
    function test_b_older_result_names_the_channels_it_brings_back() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 2, 4)
        var plan = null
        var first = null
        for (var h = 0; h < 2; ++h) {
            plan = openPlan()
            setTxIm(plan, h === 1)
            calculate(plan, 0)
            clickName("maApply", plan)
            closePlan(plan, true)
            if (h === 0)
                first = channelRows().map(function (c) { return channelLabel(c) + " (" + Number(c.frequency).toFixed(3) + " MHz)" })
        }
        var gone = []
        for (var left = 3; left >= 2; --left) {
            var row = channelRow(left - 1)
            gone.push(first[left - 1])
            click(find("txtChannelDetailModelName", row))
            clickName("maDeleteChannel", mainWindow)
            answerBox(true)
            var count = left
            waitFor(function () { return channelRows().length === count }, "a channel deleted")
        }
        var kept = channelRows().map(function (c) { return channelLabel(c) + " (" + Number(c.frequency).toFixed(3) + " MHz)" })
        compare(kept.length, 2, "two channels left")

        plan = openPlan()
        chooseHistory(plan, "History#1")
        clickStill(waitForName("resultRow0", plan), "the result of History#1")
        clickName("maApply", plan)
        var message = boxMessage()
        gone.forEach(function (name) {
            verify(message.indexOf(name) >= 0, "Apply names the channel it brings back, " + name + ": " + message)
        })
        kept.forEach(function (name) {
            verify(message.indexOf(name) < 0, "Apply names only the channels it brings back, not " + name + ": " + message)
        })
        answerBox(false)
        compare(channelRows().map(function (c) { return channelLabel(c) + " (" + Number(c.frequency).toFixed(3) + " MHz)" }),
                kept, "nothing applied after Cancel")
        clickName("maApply", plan)
        compare(boxMessage(), message, "asked again")
        answerBox(true)
        waitFor(function () { return channelRows().length === 4 }, "the result's four channels listed")
        closeAnswering(plan)
    }

    // Close, answering OK to each question (close without applying, keep
    // the histories) until the window is gone.
    function closeAnswering(plan) {
        clickName("maClose", plan)
        waitFor(function () {
            if (!isShown(plan))
                return true
            var ok = find("btnOK", null, true)
            if (ok !== null && program.hasKeyFocus(ok))
                click(ok)
            return !isShown(plan)
        }, "the Frequency Plan window closes")
    }

    // A project of one linked Wren, saved; the unit stays on.
    function savedLinkedProject() {
        if (linkedProject !== "")
            return linkedProject
        if (!program.running)
            startProgram()
        clickText("Device List", mainWindow)
        linkedUnit = addLinkedUnit("KLV-Q7740", { channels: 2 })
        var path = program.tempPath("Linked.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.readFile(path).indexOf(linkedUnit) >= 0 }, "saved")
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        linkedProject = path
        return path
    }

    function test_c_open_project_asks_whatever_the_tab_data() {
        return [
            { tag: "Frequency Coordination" },
            { tag: "Monitor" }
        ]
    }

    function test_c_open_project_asks_whatever_the_tab(data) {
        var path = savedLinkedProject()
        clickText(data.tag, mainWindow)
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        var question = waitForName("linkMenuContent", null, 60000)
        waitForText("Retain Settings Of :", question)
        clickName("control", question)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "the link question answered")
        clickText("Device List", mainWindow)
        waitFor(function () { return unitRow(linkedUnit) !== null && isLinked(unitRow(linkedUnit)) },
                "linked again: " + linkedUnit, 60000)
    }

    // ---- V8: what is typed is taken or told ----

    // An inclusion whose start and end are typed closer than one 25 kHz
    // step is told and keeps what it had; one a step wide is taken as typed.
    function test_d_inclusion_narrower_than_a_step_is_told() {
        newProject()
        clickName("inclusion")
        var list = waitForName("lvInclusionList")
        waitForRendering(program.windowOf(list).contentItem)
        clickName("btnAddInclusion")
        waitFor(function () { return list.count === 1 }, "an inclusion row is added")
        var row = waitForName("inclusionRow0", list)
        retype(find("tfInclustionEndFreq", row), "600.100")
        retype(find("tfInclusionStartFreq", row), "600.000")
        compare([Checker.khz(find("tfInclusionStartFreq", row).text), Checker.khz(find("tfInclustionEndFreq", row).text)],
                [600000, 600100], "a range of four steps as typed")
        retype(find("tfInclustionEndFreq", row), "600.020")
        var message = boxMessage()
        verify(message.indexOf("600.000") >= 0 && message.indexOf("600.020") >= 0 && message.indexOf("0.025") >= 0,
               "the box names the range typed and the step: " + message)
        answerBox(true)
        compare([Checker.khz(find("tfInclusionStartFreq", row).text), Checker.khz(find("tfInclustionEndFreq", row).text)],
                [600000, 600100], "the range is kept as it was")
        retype(find("tfInclustionEndFreq", row), "600.025")
        compare([Checker.khz(find("tfInclusionStartFreq", row).text), Checker.khz(find("tfInclustionEndFreq", row).text)],
                [600000, 600025], "a range one step wide as typed")
        compare(findAll("txtMessage").filter(isShown).length, 0, "nothing to tell")
        clickName("applyInclusion")
        clickName("closeInclusion")
        waitFor(function () { return !isShown(list) }, "the Inclusions window closes")
        var records = appController.inclusionList()
        compare([Checker.khz(records[0].freqStart), Checker.khz(records[0].freqEnd)], [600000, 600025], "applied as typed")
    }

    // A band edge typed past what the unit tunes (ZA1: 470.125 to 699.875
    // MHz) is told with that range and the row keeps its value.
    function test_e_band_edge_past_the_unit_is_told_data() {
        return [
            { tag: "end above", start: false, typed: "750.000", kept: 699875 },
            { tag: "start below", start: true, typed: "400.000", kept: 470125 }
        ]
    }

    function test_e_band_edge_past_the_unit_is_told(data) {
        newProject()
        var editor = openProfiles()
        chooseBand(editor, "Brennick", "KLV-Q7740", "ZA1")
        var field = typeBandEdge(editor, 0, data.start, data.typed)
        var message = boxMessage()
        verify(message.indexOf("470.125") >= 0 && message.indexOf("699.875") >= 0,
               "the box tells the unit's range: " + message)
        answerBox(true)
        waitFor(function () { return Checker.khz(field.text) === data.kept }, "the row keeps " + data.kept + ": " + field.text)
        closeProfiles(editor)
    }

    function enter(editor, name, text) {
        typeInto(find(name, editor), text, true)
        pressKey(Qt.Key_Return)
    }

    // A model of the user's own made in Device Profiles without TX power
    // rows (a band of 600 to 610 MHz): its channels show no power, not
    // "-1mW".
    function test_f_band_without_tx_power_shows_none() {
        newProject()
        var editor = openProfiles()
        clickName("newDeviceBtn", editor)
        enter(editor, "txtInManuDetail", "Stagecraft")
        enter(editor, "txtInModelDetail", "SC-1")
        enter(editor, "txtInBandDetail", "A1")
        enter(editor, "txtInRxDetail", "2")
        enter(editor, "txtInStepSizeDetail", "25")
        clickName("addSpecFreq", editor)
        var row = waitForName("specRow0", editor)
        click(find("maSpecificType", row))
        clickName("specTypeChoice1")
        typeBandEdge(editor, 0, true, "600.000")
        typeBandEdge(editor, 0, false, "610.000")
        compare(find("lvTXPower", editor).count, 0, "the band has no TX power rows")
        var save = find("saveBtn", editor)
        waitFor(function () { return save.enabled }, "Save is offered for the new model")
        clickName("saveBtn", editor)
        answerMessage("OK", "Are you Sure?")
        closeProfiles(editor)
        showCoordinationTab()
        addUnits("Stagecraft", "SC-1", "A1", 1, 2)
        for (var i = 0; i < 2; ++i) {
            var shown = String(find("txtChannelDetailTxPower", channelRow(i)).text)
            verify(shown.indexOf("-1") < 0 && shown.indexOf("mW") < 0, "channel " + (i + 1) + " shows no power: " + shown)
        }
    }
}
