import QtQuick 2.15
import QtTest 1.15

// Ten histories of plans, the third chosen and its result applied, then that
// history deleted from the history list of the Frequency Plan window: the
// saved file no longer holds it, and once the file is opened again the menu,
// the applied mark, the channel list and the chart agree on one result.
CoordinationJourney {
    name: "HistoryDelete"

    readonly property int histories: 10
    property var applied: ({}) // by project name: the frequencies (kHz) of the result applied last

    function planWindow() {
        return find("mainFrequencyPlanDetail", null, true)
    }

    // Close answering the questions: close without applying; keep the
    // window's histories (Save) or not (Don't save).
    function closeAnswering(plan, keep) {
        clickName("maClose", plan)
        waitFor(function () {
            if (!isShown(plan))
                return true
            var ok = find("btnOK", null, true)
            if (ok !== null && program.hasKeyFocus(ok)) {
                var saveQuestion = findText("Don't save") !== null
                click(saveQuestion && !keep ? find("btnCancel", null, true) : ok)
            }
            return !isShown(plan)
        }, "the Frequency Plan window closes")
    }

    function openHistoryMenu(plan) {
        clickName("maHistory", plan)
        var list = waitForName("lvHistoryPopup")
        waitForStill(list, "the history list stands still")
        return list
    }

    // The history row with the name, scrolled into view.
    function historyRow(list, name) {
        var row = null
        waitFor(function () {
            for (var i = 0; i < list.count; ++i) {
                var r = find("historyRow" + i, list)
                if (r !== null && isShown(r) && find("txtHistoryItem", r).text === name
                        && r.y >= list.contentY && r.y + r.height <= list.contentY + list.height) {
                    row = r
                    return true
                }
            }
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
            return false
        }, "the row of " + name + " is shown")
        return row
    }

    function menuNames(list) {
        return list.model.slice ? list.model.slice() : list.model
    }

    function fileHistories(path) {
        var plan = JSON.parse(program.readFile(path)).frequency_plan
        return plan.history_list
    }

    function listedKhz() {
        return channelRows().map(function (c) { return Math.round(c.frequency * 1000) })
                            .sort(function (a, b) { return a - b })
    }

    function test_a_ten_histories_third_deleted_data() {
        return [
            { tag: "the window's histories saved", keep: true, name: "Kept" },
            { tag: "the window's histories not saved", keep: false, name: "NotKept" }
        ]
    }

    function test_a_ten_histories_third_deleted(data) {
        if (program.running)
            restartProgram()
        else
            startProgram()
        showCoordinationTab()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        for (var h = 0; h < histories; ++h) {
            var plan = openPlan()
            calculate(plan, 0)
            closeAnswering(plan, true)
        }
        var plan = openPlan()
        var list = openHistoryMenu(plan)
        compare(list.count, histories + 1, "ten saved histories and the new one")
        click(find("txtHistoryItem", historyRow(list, "History#3")))
        waitFor(function () { return find("txtHistoryChoosen", plan).text === "History#3" }, "History#3 chosen")
        clickStill(waitForName("resultRow0", plan), "the result of History#3")
        clickName("maApply", plan)
        waitFor(function () { return !find("applyFrequencyPlan", plan).enabled }, "applied")
        applied[data.name] = listedKhz()
        compare(chartPlan(), applied[data.name], "the chart shows the applied result")

        list = openHistoryMenu(plan)
        click(find("btnDeleteHistory", historyRow(list, "History#3")))
        answerBox(true)
        waitFor(function () { return menuNames(list).indexOf("History#3") < 0 }, "History#3 leaves the menu")
        closeAnswering(plan, data.keep)
        // The applied result went with its history: the channels keep their
        // frequencies, the chart draws no plan any more.
        compare(listedKhz(), applied[data.name], "the channel list keeps the applied frequencies")
        waitFor(function () { return chartPlan().length === 0 }, "the chart drops the deleted history's plan")

        var path = program.tempPath(data.name + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved")
        var names = fileHistories(path).map(function (x) { return x.history_name })
        compare(names.indexOf("History#3"), -1, "the file holds no History#3: " + names.join(", "))
        compare(names.length, histories - 1, "the other nine histories are in the file")
        var marks = fileHistories(path).filter(function (x) { return x.apply_history_item >= 0 })
        compare(marks.length, 0, "no history of the file is marked applied (the applied one is gone)")
    }

    function test_b_opened_again_data() {
        return [
            { tag: "in the same run", restart: false, name: "NotKept" },
            { tag: "after a restart", restart: true, name: "Kept" }
        ]
    }

    function test_b_opened_again(data) {
        if (data.restart)
            restartProgram()
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(program.tempPath(data.name + ".splproj"))
        waitFor(function () { return mainWindow.title === "Spectrall - " + data.name }, "the project open again")
        showCoordinationTab()
        waitFor(function () { return channelRows().length === 2 }, "the channels are listed")
        compare(listedKhz(), applied[data.name], "the channel list holds the frequencies it was saved with")
        compare(chartPlan(), [], "the chart draws no plan: none is applied")
        var legend = findAll("frequencyPlanFatherSubChannelName", mainWindow).filter(isShown)
        compare(legend.length, 0, "the legend lists no plan")

        waitForStillWindow("the opened project")
        var plan = openPlan()
        var list = openHistoryMenu(plan)
        var names = menuNames(list)
        compare(names.indexOf("History#3"), -1, "History#3 stays deleted: " + names.join(", "))
        pressKey(Qt.Key_Escape)
        closeAnswering(plan, true)
        compare(listedKhz(), applied[data.name], "the channel list after the Frequency Plan window")
        compare(chartPlan(), [], "the chart after the Frequency Plan window")
    }
}
