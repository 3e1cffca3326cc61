import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Frequency Coordination tab's frame inside a test host: refresh and the
// controller's change signals, the splitter, the tool bar, the frequency
// check and the send results.
SpectrallTestCase {
    id: testCase
    name: "FcTabFrame"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: hostComponent; CoordinationHost {} }
    Component { id: spyComponent; SignalSpy {} }

    property var host: null
    property var tab: null
    property var heldBox: null

    readonly property var listGetters: ["modelBandList", "exclusionList", "inclusionList", "getListInclusionChecked",
        "getListFreqRangeOfTVChannel", "userScanList", "getListFreqItemChoosenOfFreqPlan", "getListFrequencyUserScan",
        "getListANTUserScan", "getUserScanStep", "updateUserScanChart", "isCheckChanelList"]
    readonly property var flagNames: ["isChangeListTVChannel", "isChangeListExclusion", "isChangeListInclusion",
        "isChangeListThreshold", "isChangeListFrequencyPlan"]

    function init() {
        appController._reset()
        // The controller's answers on a new project's Frequency Coordination tab.
        appController._situation = "a new project, Frequency Coordination tab"
    }

    function makeHost(returns) {
        appController.returns = returns || {}
        host = createTemporaryObject(hostComponent, testCase)
        verify(host !== null)
        tab = host.tab
        waitForRendering(tab)
        appController._clearCalls()
        return host
    }

    function getterCalls() {
        return appController._calls().filter(function (n) { return listGetters.indexOf(n) >= 0 })
    }

    function flags() {
        return flagNames.map(function (n) { return tab[n] })
    }

    // ---- Refresh ----

    function test_refreshOrder() {
        makeHost()
        tab.refreshProject()
        compare(getterCalls(), [
            "getListFrequencyUserScan", "getListANTUserScan",
            "modelBandList", "exclusionList", "getListInclusionChecked", "getListFreqItemChoosenOfFreqPlan",
            "getListFreqRangeOfTVChannel", "userScanList",
            "modelBandList", "exclusionList", "inclusionList", "getListFreqItemChoosenOfFreqPlan",
            "getListFreqRangeOfTVChannel", "userScanList", "getListFrequencyUserScan", "getListANTUserScan",
            "getUserScanStep", "updateUserScanChart",
            "isCheckChanelList"])
        compare(flags(), [false, false, false, false, false], "the tab view's refresh flips no list flag")
    }

    // Each controller signal: the getters the tab and the chart call (in no
    // order between them) and the list-change flag that flips.
    function test_signalTable_data() {
        return [
            { tag: "unitChanged", calls: ["isCheckChanelList", "modelBandList", "modelBandList"], flips: [] },
            // the channel list re-reads the channel flag on this one
            { tag: "channelOfChannelListChanged", calls: ["isCheckChanelList", "modelBandList", "modelBandList"], flips: [] },
            { tag: "exclusionMapChanged", calls: ["exclusionList", "exclusionList"], flips: ["isChangeListExclusion"] },
            { tag: "inclusionMapChanged", calls: ["getListInclusionChecked", "inclusionList"],
              flips: ["isChangeListInclusion"] },
            { tag: "userScanMapChanged", calls: ["getListANTUserScan", "getListANTUserScan", "getListFrequencyUserScan",
                  "getListFrequencyUserScan", "updateUserScanChart", "userScanList", "userScanList"],
              flips: ["isChangeListThreshold"] },
            { tag: "frequencyPlanMapChanged", calls: ["getListFreqItemChoosenOfFreqPlan", "getListFreqItemChoosenOfFreqPlan"],
              flips: ["isChangeListFrequencyPlan"] },
            { tag: "tvChannelSettingMapChanged", calls: ["getListFreqRangeOfTVChannel", "getListFreqRangeOfTVChannel"],
              flips: ["isChangeListTVChannel"] },
            { tag: "refreshProjectChanged", flips: flagNames }
        ]
    }

    function test_signalTable(data) {
        makeHost()
        var before = flags()
        appController[data.tag]()
        if (data.calls !== undefined)
            compare(getterCalls().sort(), data.calls)
        var flipped = flagNames.filter(function (n, i) { return tab[n] !== before[i] })
        compare(flipped, data.flips)
        // A second emission flips the same flags back.
        appController[data.tag]()
        compare(flags(), before)
    }

    // A result applied in the Frequency Plan window as the user applies it,
    // then only what the controller emitted for the apply (nothing sent by
    // hand): the tab's overview strip and chart mark the plan's channels.
    function test_planAppliedAsRecorded() {
        var R = CoordinationRecords
        var marks = [R.frequencyItem({ frequency: 512.0625, channelName: "Vocal 1" }),
                     R.frequencyItem({ frequency: 585.5, channelName: "Vocal 2" })]
        makeHost({ isCheckChanelList: true, getListFreqItemChoosenOfFreqPlan: function () {
            return appController.fpApplied.his >= 0 ? marks : ""
        } })
        var chart = find(find(tab, "frequencyDisplayMain"), "recSubItems")
        function shown() {
            return [findAll(tab, "lineFrequencyPlanSub").length, findAll(chart, "lineFrequencyPlan").length]
        }
        compare(shown(), [0, 0])
        appController._fpReset()
        appController.fpSaved = [appController._fpHistory("Saved", 2, 1)]
        host.withPlanWindow = true
        var plan = host.planWindow
        mouseClick(find(tab, "freqPlan"))
        verify(plan.visible, "the window is shown")
        findRequired(plan, "menuHistoryPopup").open()
        var row = null
        tryVerify(function () { row = findChild(findRequired(plan, "lvHistoryPopup"), "historyRow0"); return row !== null && row.visible })
        mouseClick(row)
        tryVerify(function () { row = findChild(findRequired(plan, "lvConcernedChannelList"), "resultRow0"); return row !== null })
        mouseClick(row)
        mouseClick(findRequired(plan, "maApply"))
        compare(appController._callsTo("updateChannelListFromFrequencyPlan"), [[0, 0]])
        waitForRendering(tab)
        compare(shown(), [2, 2])
    }

    function test_isCheckChanelListFollowsUnitChange() {
        makeHost({ isCheckChanelList: false })
        compare(tab.isCheckChanelList, false)
        // Changed in place: the controller's answer notifies nobody.
        appController.returns.isCheckChanelList = true
        appController.exclusionMapChanged()
        compare(tab.isCheckChanelList, false, "a change of another list does not read it again")
        appController.unitChanged()
        compare(tab.isCheckChanelList, true)
        appController.returns = { isCheckChanelList: false }
        tab.refreshProject()
        compare(tab.isCheckChanelList, false)
    }

    function test_refreshKeepsZoomFlagsAndSplitter() {
        makeHost()
        tab.horizontalZoomOut()
        tab.verticalZoomStep(1)
        tab.enableExclusion = false
        verify(tab.moveSplitter(-40))
        var state = [tab.zoomHorizontalStep, tab.zoomVerticalStep, tab.currentChartMinY, tab.enableExclusion,
                     find(tab, "subFCChannelTab").height]
        appController.refreshProjectChanged()
        tab.refreshProject()
        compare([tab.zoomHorizontalStep, tab.zoomVerticalStep, tab.currentChartMinY, tab.enableExclusion,
                 find(tab, "subFCChannelTab").height], state)
    }

    function test_visibleSetsCurrentTab() {
        makeHost()
        tab.visible = false
        host.settingQML.currentTabSelect = 0
        tab.visible = true
        compare(host.settingQML.currentTabSelect, 1)
        verify(tab.activeFocus)
    }

    // ---- Splitter ----

    // From its first height the list may grow to 800 - 60 - 25 = 715 on a
    // 800-high tab and shrink to 25; a step crossing a limit is dropped whole.
    function test_splitterLimits_data() {
        return [
            { tag: "up to the limit", toHeight: 715, applied: true },
            { tag: "up past the limit", toHeight: 716, applied: false },
            { tag: "down to the limit", toHeight: 25, applied: true },
            { tag: "down past the limit", toHeight: 24, applied: false },
            { tag: "small step", toHeight: -3, applied: true }
        ]
    }

    function test_splitterLimits(data) {
        makeHost()
        var list = find(tab, "subFCChannelTab")
        var first = tab.channelListFirstHeight
        compare(list.height, first)
        var toHeight = data.toHeight < 0 ? first + data.toHeight : data.toHeight
        var spy = createTemporaryObject(spyComponent, testCase, { target: tab, signalName: "channelListSizeChanged" })
        compare(tab.moveSplitter(first - toHeight), data.applied)
        compare(list.height, data.applied ? toHeight : first)
        compare(spy.count, data.applied ? 1 : 0)
    }

    // The first split: ten rows where the chart keeps 300 px beside them,
    // else the chart keeps its 300 px; never less than 185. A dragged list
    // keeps its height when the tab's height changes.
    function test_firstSplit_data() {
        return [
            { tag: "tall tab", height: 1000, list: -1 },
            { tag: "laptop tab", height: 600, list: 600 - 60 - 300 },
            { tag: "low tab", height: 300, list: 185 }
        ]
    }

    function test_firstSplit(data) {
        makeHost()
        host.height = data.height
        var list = find(tab, "subFCChannelTab")
        compare(list.height, data.list < 0 ? list.heightForRows(10) : data.list)
        compare(list.heightForRows(10) - list.heightForRows(9), list.heightChannel, "a row's height")
    }

    function test_splitterDragByMouse() {
        makeHost()
        var list = find(tab, "subFCChannelTab")
        var split = find(tab, "lineSplit")
        var first = list.height
        mousePress(split, 100, 1)
        mouseMove(split, 100, 1 - 50)
        // The splitter has moved with the list: the next position is
        // taken from where it stands now.
        mouseMove(split, 100, 1 - 20)
        mouseRelease(split, 100, 1)
        compare(list.height, first + 70)
        compare(find(tab, "menuFC").y + find(tab, "menuFC").height, list.y, "the tool bar moves with the list")
    }

    // ---- Tool bar ----

    function test_emptyListButtons() {
        makeHost({ isCheckChanelList: false })
        var footer = find(host, "txtFooterHintText1");
        ["freqCheck", "freqPlan", "send"].forEach(function (name) {
            var button = find(tab, name)
            compare(button.opacity, 0.3, name)
            mouseMove(button, button.width / 2, button.height / 2)
            compare(footer.text, "", name + " shows no hint")
            mouseClick(button)
        })
        compare(appController._calls().filter(function (n) { return n.indexOf("Check") >= 0 || n.indexOf(".") > 0
                                                               || n === "requestSendFrequencyToRealDevice" }), [])
        compare(find(tab, "btnTVChannelSetting").opacity, 1)
    }

    function test_buttonsOpenHosts_data() {
        return [
            { tag: "TV Ch Setting", button: "btnTVChannelSetting", host: "windowTVChannelSetting" },
            { tag: "Exclusions", button: "exclusion", host: "windowExclusion" },
            { tag: "Inclusions", button: "inclusion", host: "windowInclusions" },
            { tag: "RF Scan", button: "userScan", host: "userScanWindow" },
            { tag: "Max Channel", button: "maxChannel", host: "windowQuickCheck" },
            { tag: "Freq Plan", button: "freqPlan", host: "frequencyPlanWindow", first: ["frequencyPlanWindow.indexUse"] }
        ]
    }

    function test_buttonsOpenHosts(data) {
        makeHost({ isCheckChanelList: true })
        mouseClick(find(tab, data.button))
        var expected = (data.first || []).concat([data.host + ".visible", data.host + ".raise", data.host + ".requestActivate"])
        compare(appController._calls(), expected)
        if (data.first)
            compare(appController._callsTo("frequencyPlanWindow.indexUse"), [[1]])
    }

    function test_clickGate_data() {
        return [
            { tag: "frequency being edited", property: "flagEdittingFreq" },
            { tag: "list message open", property: "isDlgMsgShowing" }
        ]
    }

    function test_clickGate(data) {
        makeHost({ isCheckChanelList: true })
        find(tab, "subFCChannelTab")[data.property] = true
        var footer = find(host, "txtFooterHintText1");
        ["btnTVChannelSetting", "exclusion", "inclusion", "userScan", "maxChannel", "freqCheck", "freqPlan", "send"]
            .forEach(function (name) {
                var button = find(tab, name)
                compare(button.opacity, 1, name + " looks normal")
                mouseMove(button, button.width / 2, button.height / 2)
                verify(footer.text !== "", name + " still shows its hint")
                mouseClick(button)
            })
        compare(appController._calls(), [])
    }

    function test_hoverHint_data() {
        return [
            { tag: "TV", button: "btnTVChannelSetting", text: "Set TVCh and add them to Exclusion list." },
            { tag: "Max Channel", button: "maxChannel", text: "Estimate about how many channels are available." },
            { tag: "Deploy", button: "send", text: "Send frequency setting to devices." }
        ]
    }

    function test_hoverHint(data) {
        makeHost({ isCheckChanelList: true })
        var footer = find(host, "txtFooterHintText1")
        var button = find(tab, data.button)
        mouseMove(button, button.width / 2, button.height / 2)
        compare(footer.text, data.text)
        mouseMove(tab, 5, 5)
        compare(footer.text, "")
    }

    function test_labels() {
        makeHost()
        compare(find(tab, "txtMenuHeader").text, "Menu")
        compare(["btnTVChannelSetting", "exclusion", "inclusion", "userScan", "maxChannel", "freqCheck", "freqPlan", "send"]
                .map(function (n) { return find(tab, n).buttonText }),
                ["TV Ch Setting", "Exclusions", "Inclusions", "RF Scan", "Max Channel", "Freq Check", "Freq Plan", "Deploy"])
        host.settingQML.windowName_Deploy = "Senden"
        appController.languageChanged()
        compare(find(tab, "send").buttonText, "Senden")
    }

    // A tool-bar label shows whole at the bar's text size, in either
    // language: the button widens for a long translation instead of
    // shrinking its text, and keeps its own width for a short one.
    function test_labelWhole_data() {
        return [
            { tag: "Inclusions", button: "inclusion", text: "Inclusions", width: 70 },
            { tag: "インクルージョン", button: "inclusion", text: "インクルージョン" },
            { tag: "Freq Check", button: "freqCheck", text: "Freq Check", width: 70 },
            { tag: "周波数チェック", button: "freqCheck", text: "周波数チェック" },
            { tag: "TV Ch Setting", button: "btnTVChannelSetting", text: "TV Ch Setting", width: 100 }
        ]
    }

    function test_labelWhole(data) {
        makeHost({ isCheckChanelList: true })
        var button = find(tab, data.button)
        button.buttonText = data.text
        waitForRendering(button)
        var label = button.label
        compare(label.fontInfo.pixelSize, label.font.pixelSize, data.text + " drawn smaller")
        verify(label.contentWidth <= label.width, data.text + " " + label.contentWidth + " wide in " + label.width)
        if (data.width !== undefined)
            compare(button.width, data.width)
    }

    // ---- Frequency check ----

    function test_freqCheck() {
        makeHost({ isCheckChanelList: true })
        var indicator = find(tab, "freqCheck_waitingImage")
        host.isShowModalWindow = 2
        mouseClick(find(tab, "freqCheck"))
        compare(appController._calls(), ["updateStopCalFromQuickCheckVariable", "requestCalcCheckFrequencies"])
        compare(appController._callsTo("updateStopCalFromQuickCheckVariable"), [[true]])
        compare(appController._callsTo("requestCalcCheckFrequencies"), [[false]])
        compare(indicator.visible, true)
        compare(host.isShowModalWindow, 3)
        appController.finishedExecuteStopCalcForQuickcheck()
        compare(indicator.visible, false)
        compare(host.isShowModalWindow, 2)
    }

    function test_freqCheckEndAtZero() {
        makeHost({ isCheckChanelList: true })
        appController.finishedExecuteStopCalcForQuickcheck()
        compare(host.isShowModalWindow, 0)
        compare(find(tab, "freqCheck_waitingImage").visible, false)
    }

    // A refused request: the calculation thread reports the end at once,
    // which reaches the tab after the call has returned.
    function test_freqCheckRefused() {
        makeHost({ isCheckChanelList: true,
                   requestCalcCheckFrequencies: function () { appController.finishedExecuteStopCalcForQuickcheck() } })
        mouseClick(find(tab, "freqCheck"))
        compare(appController._callsTo("requestCalcCheckFrequencies").length, 1)
        tryCompare(find(tab, "freqCheck_waitingImage"), "visible", false)
        compare(host.isShowModalWindow, 0)
    }

    // ---- Deploy results ----

    // Deploy as the user clicks it, then only what the controller emitted for
    // it: the units took the frequencies, and the tab says so.
    function test_deployClick() {
        makeHost({ isCheckChanelList: true })
        mouseClick(find(tab, "send"))
        compare(appController._calls(), ["requestSendFrequencyToRealDevice"])
        tryVerify(function () { return tab.isShowingDlg }, 5000, "the result of the deploy is shown")
        compare([tab.sendResultBox.title, tab.sendResultBox.message], ["Success", "Send success"])
        tab.sendResultBox.accepted()
    }

    // Results arrive in order; "ok" presses OK on the open box. Lists the
    // boxes shown, each with its last title and message.
    function test_deployResults_data() {
        return [
            { tag: "success", steps: [true], boxes: [["Success", "Send success"]] },
            { tag: "failure", steps: [false], boxes: [["Update failed", "Update failed"]] },
            { tag: "three before OK", steps: [true, true, true], boxes: [["Success", "Send success"]] },
            { tag: "true then false while open", steps: [true, false, true],
              boxes: [["Update failed", "Update failed"]] },
            { tag: "false, OK, true", steps: [false, "ok", true],
              boxes: [["Update failed", "Update failed"], ["Success", "Send success"]] }
        ]
    }

    function test_deployResults(data) {
        makeHost({ isCheckChanelList: true })
        var boxes = []
        data.steps.forEach(function (step) {
            if (step === "ok") {
                tab.sendResultBox.accepted()
                compare(tab.isShowingDlg, false)
                return
            }
            appController.sendFrequencyToRealDeviceResultSignal(step)
            if (boxes.indexOf(tab.sendResultBox) < 0)
                boxes.push(tab.sendResultBox)
        })
        compare(boxes.map(function (b) { return [b.title, b.message] }), data.boxes)
        compare(tab.isShowingDlg, true)
        tab.sendResultBox.accepted()
    }

    function test_deployBoxDestroyedAfterOk() {
        makeHost({ isCheckChanelList: true })
        appController.sendFrequencyToRealDeviceResultSignal(true)
        heldBox = tab.sendResultBox
        var acceptedAt = Date.now()
        heldBox.accepted()
        compare(heldBox.visible, false)
        // Kept for 100 ms (a busy machine only makes that longer), then gone.
        tryVerify(function () { return heldBox === null }, 20000, "the box is destroyed")
        var keptFor = Date.now() - acceptedAt
        verify(keptFor >= 90, "kept for " + keptFor + " ms")
    }
}
