import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Frequency Plan window in its scene: opening in both modes, the run and
// stop state machine with the controller's queued end signals played in every
// order, closing with its questions and the history limit, histories, the
// result list and the window chrome. The controller ends a run after the call
// (as recorded): here each run is held, and the test plays fpFinishRun() and
// finishedExecuteStopCalc().
Item {
    id: root
    width: 800
    height: 700

    Component { id: sceneComponent; FrequencyPlanScene { } }

    SpectrallTestCase {
        id: testCase
        name: "FrequencyPlan"
        when: windowShown

        property var scene: null
        property var plan: null
        property var host: null

        function init() {
            appController._reset()
            // Opened from the Frequency Coordination tab's tool strip.
            appController._situation = "a new project, Frequency Coordination tab"
            appController._fpReset()
            // A run in progress: its end is the test's to play.
            appController.returns = { executeCalcExecCoordinationHistory: function () {} }
            appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1040 }
            scene = createTemporaryObject(sceneComponent, root)
            verify(scene !== null)
            plan = scene.plan
            host = scene.frequencyPlanWindow
        }

        function cleanup() {
            if (plan && plan.pendingBox)
                plan.pendingBox.destroy()
        }

        function find(name) {
            return findRequired(plan, name)
        }

        function click(item, button) {
            mouseClick(item, item.width / 2, item.height / 2, button === undefined ? Qt.LeftButton : button)
        }

        function clickNamed(name, button) { click(find(name), button) }

        // Shows the window in a mode with saved histories (a list of
        // [name, channels, results]) and the new history's channel count.
        function open(indexUse, saved, newChannels) {
            appController.fpSaved = (saved || []).map(function (h) { return appController._fpHistory(h[0], h[1], h[2]) })
            appController.fpNewChannels = newChannels === undefined ? 3 : newChannels
            host.indexUse = indexUse
            host.visible = true
            appController._clearCalls()
        }

        function reopen(indexUse) {
            host.indexUse = indexUse
            host.visible = true
        }

        function runs() { return appController._callsTo("executeCalcExecCoordinationHistory") }
        function caption() { return find("txtBtnFrequencyPlanCalculate").text }

        function answer(accept) {
            var box = plan.pendingBox
            verify(box !== null, "a question waits")
            if (accept)
                box.accepted()
            else
                box.rejected()
        }

        function chooseHistoryRow(index) {
            find("menuHistoryPopup").open()
            var list = find("lvHistoryPopup")
            var row = null
            tryVerify(function () { row = findChild(list, "historyRow" + index); return row !== null && row.visible })
            click(row)
        }

        function resultRow(index) {
            var row = null
            tryVerify(function () { row = findChild(find("lvConcernedChannelList"), "resultRow" + index); return row !== null })
            return row
        }

        // The five controls a stop locks.
        function lockState() {
            return ["applyFrequencyPlan", "closeFrequencyPlan", "history", "recTXTXIMCheck", "calculate"].map(function (n) {
                return find(n).enabled
            })
        }

        function test_opening_data() {
            return [
                { tag: "plan mode", indexUse: 1, saved: [], channels: 3, runs: 0, title: "Frequency Plan",
                  caption: "Calculate", indexHis: 0, name: "History#1", calculate: true },
                { tag: "start mode", indexUse: 0, saved: [], channels: 3, runs: 1, title: "Start Calculate",
                  caption: "Stop", indexHis: 0, name: "History#1", calculate: true },
                { tag: "start mode, history without channels", indexUse: 0, saved: [], channels: 0, runs: 0,
                  title: "Start Calculate", caption: "Calculate", indexHis: 0, name: "History#1", calculate: false },
                { tag: "saved histories: the new one is chosen", indexUse: 1, saved: [["A", 2, 1], ["B", 2, 2]], channels: 3,
                  runs: 0, title: "Frequency Plan", caption: "Calculate", indexHis: 2, name: "History#3", calculate: true },
                { tag: "start mode with saved histories", indexUse: 0, saved: [["A", 2, 1]], channels: 3, runs: 1,
                  title: "Start Calculate", caption: "Stop", indexHis: 1, name: "History#2", calculate: true }
            ]
        }

        function test_opening(data) {
            appController.fpSaved = data.saved.map(function (h) { return appController._fpHistory(h[0], h[1], h[2]) })
            appController.fpNewChannels = data.channels
            host.indexUse = data.indexUse
            host.visible = true
            compare(runs().length, data.runs)
            if (data.runs === 1)
                compare(runs()[0], [false, data.indexHis])
            compare(find("txtFrequencyPlanTitle").text, data.title)
            compare(caption(), data.caption)
            compare(plan.indexHis, data.indexHis)
            compare(find("txtHistoryChoosen").text, data.name)
            compare(find("calculate").enabled, data.calculate)
            compare(Qt.colorEqual(find("txtBtnFrequencyPlanCalculate").color, data.calculate ? "white" : "#69737c"), true)
            // A run locks the history selector.
            compare(find("history").enabled, data.runs === 0)
            compare(plan.isCalculating, data.runs === 1)
            compare(appController._callsTo("setIndexHistoryCalculateOfRunning"), [[data.indexHis]])
        }

        // One automatic run per opening in start-calculation mode.
        function test_oneRunPerOpening() {
            appController.fpNewChannels = 3
            reopen(0)
            reopen(0)
            compare(runs().length, 1, "showing again while shown starts nothing")
            appController._fpFinishRun(true)
            appController.finishedExecuteStopCalc()
            host.visible = false
            reopen(0)
            compare(runs().length, 2)
            // The plan mode never runs.
            appController._fpFinishRun(true)
            appController.finishedExecuteStopCalc()
            host.visible = false
            reopen(1)
            compare(runs().length, 2)
        }

        // The busy indicator stands in the row after the last result, at most in
        // the sixteenth; from sixteen results on the list grows by one row and
        // shows its end.
        function test_waitingImage_data() {
            return [
                { tag: "no result", results: 0, row: 0, grows: false },
                { tag: "14 results", results: 14, row: 14, grows: false },
                { tag: "15 results", results: 15, row: 15, grows: false },
                { tag: "16 results", results: 16, row: 15, grows: true }
            ]
        }

        function test_waitingImage(data) {
            open(1, [["Many", 3, data.results]], 3)
            chooseHistoryRow(0)
            var list = find("lvConcernedChannelList")
            compare(list.count, data.results)
            clickNamed("maCalculate")
            var image = find("waitingImage")
            verify(image.visible)
            compare(image.anchors.topMargin, list.y + 30 + data.row * 30)
            if (data.grows) {
                compare(list.contentHeight, (data.results + 1) * 30)
                compare(list.contentY, list.contentHeight - list.height)
            }
            compare(runs(), [[false, 0]])
        }

        // The two end signals of a run, in either order, leave the window idle
        // with the last result chosen; a run without a result chooses the
        // previous last one.
        function test_runEnd_data() {
            return [
                { tag: "changed, then finished", results: 0, withResult: true, finishedFirst: false, chosen: 0 },
                { tag: "finished, then changed", results: 0, withResult: true, finishedFirst: true, chosen: 0 },
                { tag: "a new result after two", results: 2, withResult: true, finishedFirst: false, chosen: 2 },
                { tag: "no result added", results: 2, withResult: false, finishedFirst: false, chosen: 1 },
                { tag: "no result, no earlier one", results: 0, withResult: false, finishedFirst: false, chosen: -1 }
            ]
        }

        function test_runEnd(data) {
            open(1, [["Saved", 3, data.results]], 3)
            chooseHistoryRow(0)
            clickNamed("maCalculate")
            compare(caption(), "Stop")
            if (data.finishedFirst)
                appController.finishedExecuteStopCalc()
            appController._fpFinishRun(data.withResult)
            if (!data.finishedFirst)
                appController.finishedExecuteStopCalc()
            compare(plan.isCalculating, false)
            compare(caption(), "Calculate")
            compare(plan.indexHisItem, data.chosen)
            compare(plan.idFPChoosen, data.chosen)
            compare(find("lvConcernedChannelList").currentIndex, data.chosen)
            compare(find("applyFrequencyPlan").enabled, data.chosen > -1)
            // Only a new result gives closing something to keep.
            compare(plan.needSave, data.withResult)
            compare(plan.needApply, true)
            compare(find("history").enabled, true)
            compare(find("waitingImage").visible, false)
            compare(find("lvChannelList").count, data.chosen > -1 ? 1 : 0)
        }

        // Calculate as the user clicks it, then only what the controller emitted
        // for the run (nothing sent by hand): the result listed and chosen,
        // the window back on "Calculate" with Apply usable.
        function test_runAsRecorded() {
            var scripted = appController.returns
            delete scripted.executeCalcExecCoordinationHistory
            appController.returns = scripted
            open(1, [["Saved", 3, 0]], 3)
            chooseHistoryRow(0)
            clickNamed("maCalculate")
            compare(runs().length, 1)
            // The result the controller's run adds, in place before it reports.
            var h = appController.fpRunning
            appController.fpWorking[h].items.push(appController._fpResult(1, 1, 1, null))
            tryVerify(function () { return caption() === "Calculate" }, 5000, "the run has ended")
            compare(plan.isCalculating, false)
            compare(plan.indexHisItem, 0)
            compare(find("lvConcernedChannelList").count, 1)
            compare(find("applyFrequencyPlan").enabled, true)
            compare(find("waitingImage").visible, false)
            compare(plan.needApply, true)
        }

        // Stop locks the five controls until the stop is confirmed, which the
        // controller does after executeStopCalc has returned, once the
        // calculation thread has ended its round; a later confirmation while
        // idle changes nothing.
        function test_stop() {
            open(1, [], 3)
            clickNamed("maCalculate")
            clickNamed("maCalculate")
            compare(appController._callsTo("executeStopCalc").length, 1)
            compare(lockState(), [false, false, false, false, false], "locked until the stop is confirmed")
            tryVerify(function () { return lockState()[1] }, 5000, "the stop is confirmed")
            compare(lockState(), [false, true, true, true, true], "Apply stays locked without a chosen result")
            compare(caption(), "Calculate")
            compare(plan.isCalculating, false)
            appController.finishedExecuteStopCalc()
            compare(lockState(), [false, true, true, true, true])
            compare(caption(), "Calculate")
            compare(runs().length, 1)
        }

        // The late confirmation of a stopped run, arriving while the next run
        // goes on, and a language change during a run leave the run state alone:
        // the next click stops.
        function test_runStateSurvives_data() {
            return [
                { tag: "late end of the stopped run", late: true, language: false },
                { tag: "language change", late: false, language: true }
            ]
        }

        function test_runStateSurvives(data) {
            open(1, [], 3)
            clickNamed("maCalculate")
            if (data.late) {
                clickNamed("maCalculate")
                tryVerify(function () { return lockState()[1] }, 5000, "the stop is confirmed")
                clickNamed("maCalculate")
                compare(runs().length, 2)
                appController.finishedExecuteStopCalc()
            }
            if (data.language)
                appController.languageChanged()
            compare(caption(), "Stop")
            compare(plan.isCalculating, true)
            compare(find("history").enabled, false)
            compare(find("closeFrequencyPlan").enabled, true)
            var stops = appController._callsTo("executeStopCalc").length
            clickNamed("maCalculate")
            compare(appController._callsTo("executeStopCalc").length, stops + 1)
            compare(runs().length, data.late ? 2 : 1, "the click stopped instead of starting")
        }

        function test_resultWhileHidden() {
            open(1, [], 3)
            clickNamed("maCalculate")
            host.visible = false
            appController._fpFinishRun(true)
            compare(plan.indexHisItem, -1)
            compare(plan.needSave, false)
            compare(find("lvConcernedChannelList").count, 0)
        }

        // Closing during a run stops it before anything else; the next opening
        // starts idle with every control usable.
        function test_closeDuringRun() {
            open(1, [], 3)
            clickNamed("maCalculate")
            appController._clearCalls()
            clickNamed("maClose")
            compare(appController._calls()[0], "executeStopCalc")
            compare(host.visible, false)
            settle()
            reopen(1)
            compare(plan.isCalculating, false)
            compare(caption(), "Calculate")
            compare(lockState().slice(1), [true, true, true, true])
            clickNamed("maCalculate")
            compare(runs().length, 1, "the next click starts a run")
        }

        // Closing by the Close button and by the window's close icon: the
        // unapplied-result question, then the save question.
        function test_closeQuestions_data() {
            return [
                { tag: "Close: unapplied, Cancel", via: "maClose", applyAnswer: false, saveAnswer: null,
                  visible: true, saved: false },
                { tag: "Close: unapplied, OK, Save", via: "maClose", applyAnswer: true, saveAnswer: true,
                  visible: false, saved: true },
                { tag: "Close: unapplied, OK, Don't save", via: "maClose", applyAnswer: true, saveAnswer: false,
                  visible: false, saved: false },
                { tag: "close icon: unapplied, OK, Save", via: "imgCloseFrequencyPlanTitle", applyAnswer: true,
                  saveAnswer: true, visible: false, saved: true },
                { tag: "close icon: applied result, Save", via: "imgCloseFrequencyPlanTitle", applied: true,
                  applyAnswer: null, saveAnswer: true, visible: false, saved: true }
            ]
        }

        function test_closeQuestions(data) {
            open(1, [], 3)
            host.isCheckOnClosing = true
            clickNamed("maCalculate")
            appController._fpFinishRun(true)
            appController.finishedExecuteStopCalc()
            if (data.applied)
                clickNamed("maApply")
            appController._clearCalls()
            clickNamed(data.via)
            if (data.applyAnswer !== null) {
                compare(plan.pendingBox.message, "Do you want to close window without applying?")
                compare(plan.pendingBox.title, "Close")
                compare(plan.isLockScreen, true)
                answer(data.applyAnswer)
            }
            if (data.saveAnswer !== null) {
                compare(plan.pendingBox.message, "Do you want to save the result as history?")
                compare([plan.pendingBox.txtOK, plan.pendingBox.txtCancel], ["Save", "Don't save"])
                answer(data.saveAnswer)
            }
            compare(plan.pendingBox, null)
            compare(plan.isLockScreen, false)
            compare(scene.isShowModalWindow, 0, "every box gave back its modal count")
            compare(host.visible, data.visible)
            var calls = appController._calls()
            compare(calls.indexOf("saveListHistory") >= 0, data.saved)
            if (data.saved)
                verify(calls.indexOf("executeResetAlgorithm") > calls.indexOf("saveListHistory"))
            if (!data.visible)
                compare(plan.indexHisItem, -1)
            if (data.via === "imgCloseFrequencyPlanTitle" && !data.visible)
                compare(host.isCheckOnClosing, false)
        }

        function test_closeWithoutChanges() {
            open(1, [], 3)
            clickNamed("maClose")
            compare(plan.pendingBox, null)
            compare(host.visible, false)
            compare(appController._callsTo("saveListHistory").length, 0)
        }

        // The limit counts the histories that a save keeps: those with results.
        function test_historyLimit_data() {
            var ten = []
            for (var i = 0; i < 10; ++i)
                ten.push(["Saved" + i, 2, 1])
            return [
                { tag: "ten saved, the new one empty, a result in a saved one", saved: ten, runOn: 0, limited: false },
                { tag: "ten saved and a result in the new one", saved: ten, runOn: 10, limited: true }
            ]
        }

        function test_historyLimit(data) {
            open(1, data.saved, 3)
            if (data.runOn !== plan.indexHis)
                chooseHistoryRow(data.runOn)
            clickNamed("maCalculate")
            appController._fpFinishRun(true)
            appController.finishedExecuteStopCalc()
            clickNamed("maApply")
            clickNamed("maClose")
            answer(true)
            if (!data.limited) {
                compare(appController._callsTo("saveListHistory").length, 1)
                compare(host.visible, false)
                return
            }
            compare(plan.pendingBox.message, "It exceeds the max number of histories.\nPlease delete several histories")
            compare(plan.pendingBox.title, "Limit of histories")
            compare(host.visible, true)
            answer(true)
            compare(appController._callsTo("saveListHistory").length, 0)
            compare(host.visible, true)
            compare(plan.isLockScreen, false)
            clickNamed("maClose")
            compare(plan.pendingBox.message, "Do you want to save the result as history?", "the next close asks again")
            answer(false)
            compare(host.visible, false)
        }

        // Choosing a history from the list.
        function test_chooseHistory_data() {
            return [
                { tag: "another history", row: 0, reset: 1 },
                { tag: "the chosen history", row: 1, reset: 0 }
            ]
        }

        function test_chooseHistory(data) {
            open(1, [["Saved", 2, 3]], 3)
            clickNamed("maCalculate")
            appController._fpFinishRun(true)
            appController.finishedExecuteStopCalc()
            compare(find("applyFrequencyPlan").enabled, true)
            appController._clearCalls()
            chooseHistoryRow(data.row)
            compare(plan.indexHis, data.row)
            compare(appController._callsTo("executeResetAlgorithm").length, data.reset)
            compare(appController._callsTo("setIndexHistoryCalculateOfRunning"), data.reset ? [[data.row]] : [])
            compare(find("lvConcernedChannelList").count, data.row === 0 ? 3 : 1)
            compare(find("lvChannelList").count, 0)
            compare(plan.idFPChoosen, -1)
            compare(plan.indexHisItem, -1)
            compare(find("applyFrequencyPlan").enabled, false)
            // An unusable Apply looks so: grey border and label.
            compare(Qt.colorEqual(plan.bgApplyFrequencyPlan.border.color, "#69737c"), true)
            compare(Qt.colorEqual(find("txtBtnFrequencyPlanApply").color, "#69737c"), true)
            compare(find("txtHistoryChoosen").text, data.row === 0 ? "Saved" : "History#2")
            compare(find("menuHistoryPopup").opened, false)
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function rename(text) {
            mouseDoubleClickSequence(find("maHistory"))
            verify(find("txtHistoryChoosen").activeFocus)
            typeText(text)
            keyClick(Qt.Key_Return)
        }

        function test_renameOnlyHistory() {
            open(1, [], 3)
            compare(find("applyFrequencyPlan").enabled, false)
            rename("Stage left")
            compare(appController._callsTo("updateHistoryName"), [[0, "Stage left"]])
            compare(find("applyFrequencyPlan").enabled, true)
            compare(plan.needApply, true)
            compare(find("lvHistoryPopup").model, ["Stage left"])
            // The field takes fifteen characters.
            rename("0123456789abcdefgh")
            compare(find("txtHistoryChoosen").text, "0123456789abcde")
        }

        function test_renameDuplicate_data() {
            return [
                { tag: "OK restores the old name", accept: true, text: "History#2", stored: [] },
                { tag: "Cancel keeps the typed name", accept: false, text: " Alpha ", stored: [[1, " Alpha "]] }
            ]
        }

        function test_renameDuplicate(data) {
            open(1, [["Alpha", 2, 1]], 3)
            rename(" Alpha ")
            compare(plan.pendingBox.message, "Same name already in use")
            compare(plan.pendingBox.title, "Duplicate Name")
            compare(appController._callsTo("updateHistoryName"), [])
            answer(data.accept)
            compare(find("txtHistoryChoosen").text, data.text)
            compare(appController._callsTo("updateHistoryName"), data.stored)
        }

        // A history row lights up under the pointer, but not while the
        // pointer is on its delete button.
        function test_historyRowHover() {
            open(1, [["First", 2, 2], ["Second", 2, 1]], 3)
            find("menuHistoryPopup").open()
            var row = null
            tryVerify(function () { row = findChild(find("lvHistoryPopup"), "historyRow0"); return row !== null && row.visible })
            mouseMove(row, 10, row.height / 2)
            tryVerify(function () { return Qt.colorEqual(row.background.color, "#7da7b2") })
            var remove = findChild(row, "btnDeleteHistory")
            mouseMove(remove, remove.width / 2, remove.height / 2)
            tryVerify(function () { return Qt.colorEqual(row.background.color, "#ffffff") })
            mouseMove(row, 10, row.height / 2)
            tryVerify(function () { return Qt.colorEqual(row.background.color, "#7da7b2") })
            find("menuHistoryPopup").close()
        }

        function test_deleteHistory_data() {
            return [
                { tag: "OK", accept: true },
                { tag: "Cancel", accept: false }
            ]
        }

        function test_deleteHistory(data) {
            open(1, [["First", 2, 2], ["Second", 2, 1]], 3)
            find("menuHistoryPopup").open()
            var row = null
            tryVerify(function () { row = findChild(find("lvHistoryPopup"), "historyRow1"); return row !== null && row.visible })
            click(findChild(row, "btnDeleteHistory"))
            compare(plan.pendingBox.message, "Are you sure to delete this item?")
            compare(plan.pendingBox.title, "Delete history")
            answer(data.accept)
            find("menuHistoryPopup").close()
            if (!data.accept) {
                compare(appController._callsTo("deleteHistory"), [])
                compare(plan.indexHis, 2)
                return
            }
            compare(appController._callsTo("deleteHistory"), [[1]])
            compare(plan.indexHis, 0)
            compare(find("txtHistoryChoosen").text, "First")
            compare(plan.indexHisItem, 0)
            compare(plan.idFPChoosen, 0)
            compare(find("lvChannelList").count, 0, "the first result is marked, its frequencies not shown")
            compare(plan.needSave, true)
            compare(find("lvHistoryPopup").count, 2)
        }

        // Sorting the results keeps the chosen one (found by its id).
        function test_sortResults_data() {
            return [
                { tag: "#", header: "headerColumnNo", code: 0 },
                { tag: "Channel Num", header: "headerColumnChannelNum", code: 1 },
                { tag: "Concerned Channel", header: "headerColumnConcernedChannel", code: 2 }
            ]
        }

        function test_sortResults(data) {
            open(1, [["Saved", 2, 3]], 3)
            chooseHistoryRow(0)
            click(resultRow(0))
            var chosenId = appController.fpWorking[0].items[0].id
            appController._clearCalls()
            clickNamed(data.header)
            compare(appController._callsTo("sortFrequencyPlanRunningList"), [[data.code, true, 0, 0]])
            var chosen = plan.indexHisItem
            clickNamed(data.header)
            compare(appController._callsTo("sortFrequencyPlanRunningList")[1], [data.code, false, 0, chosen])
            var list = find("lvConcernedChannelList")
            compare(list.model[plan.indexHisItem].id, chosenId)
            compare(list.currentIndex, plan.indexHisItem)
            verify(findChild(resultRow(plan.indexHisItem), "recRowItem").visible)
            compare(plan.needApply, true)
        }

        // A row click (either button) chooses the result: both lists loaded,
        // Apply usable unless it is the applied one, the IM box as computed.
        function test_chooseResult_data() {
            return [
                { tag: "left, not applied", row: 1, button: Qt.LeftButton, applied: -1, apply: true },
                { tag: "right, not applied", row: 0, button: Qt.RightButton, applied: -1, apply: true },
                { tag: "the applied result", row: 1, button: Qt.LeftButton, applied: 1, apply: false }
            ]
        }

        function test_chooseResult(data) {
            open(1, [["Saved", 2, 2]], 3)
            chooseHistoryRow(0)
            appController.fpApplied = { his: 0, item: data.applied }
            click(resultRow(data.row), data.button)
            compare(plan.indexHisItem, data.row)
            compare(find("lvChannelList").count, 1)
            compare(find("lvChannelListForSpacing").count, 1)
            compare(find("applyFrequencyPlan").enabled, data.apply)
            var txIm = appController.fpWorking[0].items[data.row].txImCheck === 1
            compare(String(find("imgCheckedRxState").source), txIm ? "qrc:/resource/CheckIcon.png" : "")
            verify(findChild(resultRow(data.row), "recRowItem").visible)
        }

        function test_apply() {
            open(1, [["Saved", 2, 2]], 3)
            chooseHistoryRow(0)
            click(resultRow(1))
            appController._clearCalls()
            clickNamed("maApply")
            compare(appController._calls(), ["channelsChangedByResult", "updateChannelListFromFrequencyPlan",
                                             "updateCalculateConditions"])
            compare(appController._callsTo("channelsChangedByResult"), [[0, 1]])
            compare(appController._callsTo("updateChannelListFromFrequencyPlan"), [[0, 1]])
            compare(find("applyFrequencyPlan").enabled, false)
        }

        // A result that leaves channels without a frequency says so in its row
        // and asks before it is applied; one that gives every channel a
        // frequency is applied at once.
        function test_applyResultWithUnplacedChannels_data() {
            return [
                { tag: "two of three unplaced, applied", frequencies: [470.125, -1, -1], shown: "1 of 3",
                  message: "2 of the 3 channels", accept: true, applied: [[0, 0]] },
                { tag: "one unplaced, cancelled", frequencies: [470.125, 470.5, -1], shown: "2 of 3",
                  message: "1 of the 3 channels", accept: false, applied: [] },
                { tag: "every channel placed", frequencies: [470.125, 470.5, 471.0], shown: "3", message: "",
                  accept: true, applied: [[0, 0]] },
                { tag: "unplaced, part of the band excluded", frequencies: [470.125, -1, -1], shown: "1 of 3",
                  blockers: ["exclusions"], accept: true, applied: [[0, 0]],
                  message: "Applying it leaves them without a frequency.\nPart of the band is closed by exclusions." },
                { tag: "every channel placed, TV channels in the band", frequencies: [470.125, 470.5, 471.0],
                  shown: "3", blockers: ["tvChannels"], message: "", accept: true, applied: [[0, 0]] },
                // A result of an older channel list: the channels it brings back or takes out are named.
                { tag: "channels brought back, applied", frequencies: [470.125, 470.5, 471.0], shown: "3",
                  changed: { back: ["Vocal (470.500 MHz)", "KLV-QD6630 RX 2 (471.000 MHz)"], out: [] }, accept: true,
                  applied: [[0, 0]],
                  message: "Applying this result brings back channels deleted from the channel list: Vocal (470.500 MHz), KLV-QD6630 RX 2 (471.000 MHz)." },
                { tag: "channels brought back, cancelled", frequencies: [470.125, 470.5, 471.0], shown: "3",
                  changed: { back: ["Vocal (470.500 MHz)"], out: [] }, accept: false, applied: [],
                  message: "brings back channels deleted from the channel list: Vocal (470.500 MHz)." },
                { tag: "channels taken out", frequencies: [470.125, 470.5, 471.0], shown: "3",
                  changed: { back: [], out: ["Guitar (480.000 MHz)"] }, accept: true, applied: [[0, 0]],
                  message: "Applying this result takes channels out of the channel list: Guitar (480.000 MHz)." },
                { tag: "unplaced and brought back", frequencies: [470.125, -1, -1], shown: "1 of 3",
                  changed: { back: ["Vocal"], out: [] }, accept: true, applied: [[0, 0]],
                  message: "Applying it leaves them without a frequency.\nApplying this result brings back channels deleted from the channel list: Vocal." }
            ]
        }

        function test_applyResultWithUnplacedChannels(data) {
            appController.fpBlockers = data.blockers || []
            appController.fpChangedByResult = data.changed || { back: [], out: [] }
            var result = appController._fpResult(1, 0, 1, data.frequencies.map(function (f) {
                return [f, 0, false, "KLV-QD6630", "VE1", 1]
            }))
            appController.fpSaved = [{ name: "Crowded", channels: 3, items: [result] }]
            host.indexUse = 1
            host.visible = true
            chooseHistoryRow(0)
            click(resultRow(0))
            compare(findChild(resultRow(0), "txtResultChannelNum").text, data.shown)
            appController._clearCalls()
            clickNamed("maApply")
            if (data.message !== "") {
                verify(plan.pendingBox !== null, "Apply asks first")
                verify(plan.pendingBox.message.indexOf(data.message) >= 0, plan.pendingBox.message)
                compare(appController._callsTo("updateChannelListFromFrequencyPlan"), [])
                answer(data.accept)
            } else {
                compare(plan.pendingBox, null)
            }
            compare(appController._callsTo("updateChannelListFromFrequencyPlan"), data.applied)
            compare(find("applyFrequencyPlan").enabled, !data.accept)
        }

        // A run that gave no channel a frequency adds no result: the window
        // says so.
        function test_runWithoutResultIsReported_data() {
            return [
                { tag: "no result added", saved: [["Saved", 3, 1]], withResult: false, told: true, apply: true },
                { tag: "a result added", saved: [["Saved", 3, 1]], withResult: true, told: false, apply: true },
                { tag: "no result at all", saved: [], withResult: false, told: true, apply: false },
                { tag: "band closed by TV channels and exclusions", saved: [], withResult: false, told: true,
                  apply: false, blockers: ["tvChannels", "exclusions"],
                  reason: "\nThe band has no free frequency left: it is closed by TV channels, exclusions." },
                { tag: "band closed by RF scan results", saved: [], withResult: false, told: true, apply: false,
                  blockers: ["scans"], reason: "\nThe band has no free frequency left: it is closed by RF scan results." }
            ]
        }

        function test_runWithoutResultIsReported(data) {
            appController.fpBlockers = data.blockers || []
            open(1, data.saved, 3)
            chooseHistoryRow(0)
            clickNamed("maCalculate")
            appController._fpFinishRun(data.withResult)
            appController.finishedExecuteStopCalc()
            compare(find("applyFrequencyPlan").enabled, data.apply)
            compare(plan.pendingBox !== null, data.told)
            if (data.told) {
                verify(plan.pendingBox.message.indexOf("no channel a frequency") >= 0, plan.pendingBox.message)
                // The reason, when something closes the band, follows on a line of its own.
                var reasonAt = plan.pendingBox.message.indexOf("\n")
                compare(reasonAt >= 0 ? plan.pendingBox.message.slice(reasonAt) : "", data.reason || "")
                answer(true)
                compare(plan.pendingBox, null)
            }
        }

        function drag(header, dx) {
            var grip = findChild(header, "maResize")
            mousePress(grip, 2, grip.height / 2)
            mouseMove(grip, 2 + dx, grip.height / 2)
            mouseRelease(grip, 2 + dx, grip.height / 2)
        }

        function test_resizeResultColumns_data() {
            return [
                { tag: "# narrower than its minimum", header: "headerColumnNo", width: "widthColumnNo", dx: -50, expected: 30 },
                { tag: "# wider", header: "headerColumnNo", width: "widthColumnNo", dx: 40, expected: 70 },
                { tag: "Channel Num narrower", header: "headerColumnChannelNum", width: "widthColumnChannelNum", dx: -200, expected: 90 }
            ]
        }

        function test_resizeResultColumns(data) {
            open(1, [], 3)
            drag(find(data.header), data.dx)
            compare(plan[data.width], data.expected)
            compare(find("headerColumnConcernedChannel").resizable, false)
        }

        // The window sizes itself to the main window's screen; collapsed, it
        // keeps its width and is only as tall as its title bar.
        function test_updateWindowsSize_data() {
            return [
                { tag: "large screen, centred", screen: { x: 0, y: 0, width: 1920, height: 1040 }, minimized: false,
                  pos: true, expected: [560, 170, 800, 700] },
                { tag: "small screen", screen: { x: 100, y: 0, width: 700, height: 600 }, minimized: false,
                  pos: true, expected: [100, 0, 700, 600] },
                { tag: "collapsed", screen: { x: 0, y: 0, width: 1920, height: 1040 }, minimized: true,
                  pos: false, expected: [11, 12, 800, 30] },
                { tag: "not moved", screen: { x: 0, y: 0, width: 1920, height: 1040 }, minimized: false,
                  pos: false, expected: [11, 12, 800, 700] }
            ]
        }

        function test_updateWindowsSize(data) {
            appController.selectedScreen = data.screen
            host.x = 11
            host.y = 12
            plan.isMinimized = data.minimized
            plan.updateWindowsSize(data.pos)
            compare([host.x, host.y, host.width, host.height], data.expected)
        }

        function test_dragTitleBar() {
            open(1, [], 3)
            var x0 = host.x, y0 = host.y
            var bar = find("maTitleBar")
            mousePress(bar, 200, 10)
            mouseMove(bar, 300, 30)
            compare([host.x, host.y], [x0 + 100, y0 + 20])
            appController.selectedScreen = { x: 0, y: 0, width: 700, height: 600 }
            mouseRelease(bar, 300, 30)
            compare([host.x, host.y, host.width, host.height], [x0 + 100, y0 + 20, 700, 600], "refitted, not re-centred")
        }

        function test_collapse() {
            open(1, [], 3)
            clickNamed("imgRefreshFrequencyPlanTitle")
            compare(plan.isMinimized, true)
            compare(host.height, 30)
            compare([find("calculate").visible, find("applyFrequencyPlan").visible, find("closeFrequencyPlan").visible],
                    [false, false, false])
            compare(String(find("imgRefreshFrequencyPlanTitle").source), "qrc:/resource/Double_Down.png")
            host.visible = false
            reopen(1)
            compare(plan.isMinimized, true)
            compare(host.height, 30)
            clickNamed("imgRefreshFrequencyPlanTitle")
            compare(host.height, 700)
            compare(find("mainFrequencyPlanDetail").height, 700)
            compare([find("calculate").visible, find("applyFrequencyPlan").visible, find("closeFrequencyPlan").visible],
                    [true, true, true])
            compare(String(find("imgRefreshFrequencyPlanTitle").source), "qrc:/resource/Double_Up.png")
        }

        // While a question waits, the window takes no clicks.
        function test_lockOverlay_data() {
            return [
                { tag: "title bar", name: "maTitleBar" },
                { tag: "collapse icon", name: "imgRefreshFrequencyPlanTitle" },
                { tag: "close icon", name: "imgCloseFrequencyPlanTitle" },
                { tag: "Calculate", name: "maCalculate" }
            ]
        }

        function test_lockOverlay(data) {
            open(1, [], 3)
            plan.isLockScreen = true
            verify(find("recLockScreen").visible)
            var x0 = host.x
            var item = find(data.name)
            mousePress(item, 5, 5)
            mouseMove(item, 60, 5)
            mouseRelease(item, 60, 5)
            click(item)
            compare(host.x, x0)
            compare(plan.isMinimized, false)
            compare(host.visible, true)
            compare(runs().length, 0)
            plan.isLockScreen = false
        }
    }
}
