import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The monitor page view's state, refresh dispatcher, timers and reactions to
// the controller, with both instances (the monitor-only one, page 11, and the
// tab-view one, page 22) listening at once; the call log tells them apart by
// the page id they pass.
SpectrallTestCase {
    id: testCase
    name: "MonitorWindow"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: scopeComponent; MonitorScope {} }

    property var scope: null
    property var single: null
    property var full: null

    // Answers of the controller, changed in place: a new "returns" object
    // would make every binding that calls the controller run again.
    readonly property var script: ({})
    readonly property int singlePage: 11
    readonly property int fullPage: 22

    function init() {
        appController._reset()
        // The controller's answers on a new project's Monitor tab.
        appController._situation = "a new project, Monitor tab"
        appController._resetMonitor()
        for (var k in script)
            delete script[k]
        appController.returns = {
            getFirstTagSelected: function () { return script.first !== undefined ? script.first : "" },
            getBgImgOfMonitor: function () { return script.bg !== undefined ? script.bg : "" },
            getTypeDisplayBgImgOfMonitor: function () { return script.bgType !== undefined ? script.bgType : 0 },
            getCurrentPageIdOfMonitor: function () { return script.page !== undefined ? script.page : 1 },
            getBootUpMonitorPageID: function () { return script.boot ? script.boot() : -1 }
        }
        scope = createTemporaryObject(scopeComponent, testCase)
        scope.settingQML.monitorArrayId = ""
    }

    function o(view, name) {
        return scope.find(view, name)
    }

    function tile(props) {
        var base = { deviceType: "Wireless Microphone", channelName: "CH", devicePowerStatus: 1,
                     matchedStatus: 1, remoteNotification: 1, AudioNotification: true }
        for (var k in props)
            base[k] = props[k]
        return MonitorTabRecords.tile(base)
    }

    function group(id, tiles, props) {
        var p = { id: id, groupName: "G" + id, groupColor: "#335566", numCol: tiles.length, numRow: 1 }
        for (var k in props)
            p[k] = props[k]
        return MonitorTabRecords.group(p, tiles)
    }

    function addPage(id, groups) {
        var pages = appController.monitorPages
        pages[id] = { name: "Page " + id, groups: groups, realW: 0, realH: 0 }
        appController.monitorPages = pages
    }

    // Both views, with their own pages; onlyMonitor, the mode their host
    // gives them, picks the active one.
    function makeViews(onlyMonitor) {
        appController._setModes(onlyMonitor, onlyMonitor)
        addPage(singlePage, [group(1, [tile({})])])
        addPage(fullPage, [group(2, [tile({})]), group(3, [tile({})])])
        single = scope.make("CustomMonitorWindow.qml", { isMonitorModeScreen: true, isOnlyMonitor: onlyMonitor,
                                                          visible: onlyMonitor })
        full = scope.make("CustomMonitorWindow.qml", { isMonitorModeScreen: false, isOnlyMonitor: onlyMonitor,
                                                        visible: !onlyMonitor })
        single.currentPageID = singlePage
        full.currentPageID = fullPage
        // The mode signals settle which view is active, as after start-up.
        appController.preferenceChanged()
        single.currentPageID = singlePage
        full.currentPageID = fullPage
        waitForRendering(scope)
        waitForIdleTimers([single, full])
        appController._clearCalls()
    }

    // Waits until no reload timer of the views is pending: what their start
    // set off has run, and nothing fires later into the call log.
    function waitForIdleTimers(views) {
        var names = ["timerReloadMonitorPage", "timerReloadMonitorPageChangeW"]
        waitUntil(function () {
            return views.every(function (v) {
                return names.every(function (n) { return !o(v, n).running })
            })
        }, "the views' reload timers have run")
    }

    function active() {
        return single.isMonitorModeScreen === single.isOnlyMonitor ? single : full
    }

    // Calls with the page id as argument number `at`, by page.
    function callsFor(page) {
        return appController.callLog.filter(function (c) {
            return c.args.length > 0 && (c.args[0] === page || c.args[2] === page)
                   && c.name !== "getCurrentPageNameOfMonitor"
        }).map(function (c) { return c.name })
    }

    // ---- Active rule ----
    function test_activeRule_data() {
        return [
            { tag: "monitor-only view, monitor-only mode", mode: true, only: true, isActive: true },
            { tag: "monitor-only view, full mode", mode: true, only: false, isActive: false },
            { tag: "tab view, full mode", mode: false, only: false, isActive: true },
            { tag: "tab view, forced monitor-only", mode: false, only: true, isActive: false }
        ]
    }

    function test_activeRule(data) {
        addPage(5, [group(1, [tile({})])])
        var view = scope.make("CustomMonitorWindow.qml", { isMonitorModeScreen: data.mode, isOnlyMonitor: data.only })
        view.currentPageID = 5
        waitForIdleTimers([view])
        appController._clearCalls()
        compare(view.isActiveView(), data.isActive)
        view.refreshMonitorPageby(view.cmd_reset)
        compare(appController._callsTo("calTemporaryPos").length, data.isActive ? 1 : 0)
        view.refreshMonitorPageby(view.cmd_sort)
        compare(appController._callsTo("sortMonitorChannel").length, data.isActive ? 1 : 0)
    }

    function test_modeSignals_data() {
        var rows = []
        var signalsList = ["preferenceChanged", "refreshOpenProjectChanged", "refreshProjectWhenNewProject",
                           "refreshSwitchToFullMode"]
        for (var i = 0; i < signalsList.length; ++i) {
            rows.push({ tag: signalsList[i] + " to monitor-only", signal: signalsList[i], only: true })
            rows.push({ tag: signalsList[i] + " to full", signal: signalsList[i], only: false })
        }
        return rows
    }

    // After a mode signal and the mode the host then gives, exactly the
    // visible view is active; the views leave the limited mode to its owner.
    function test_modeSignals(data) {
        makeViews(!data.only)
        appController._setModes(data.only, data.only)
        var limitBefore = scope.isLimitMode
        appController[data.signal]()
        single.isOnlyMonitor = data.only
        full.isOnlyMonitor = data.only
        single.visible = data.only
        full.visible = !data.only
        compare(single.isActiveView(), data.only)
        compare(full.isActiveView(), !data.only)
        compare(scope.isLimitMode, limitBefore)
        single.currentPageID = singlePage
        full.currentPageID = fullPage
        appController._clearCalls()
        appController.groupRefreshMonitorWindow(1)
        compare(callsFor(singlePage).indexOf("updatePageRealSize") >= 0, data.only)
        compare(callsFor(fullPage).indexOf("updatePageRealSize") >= 0, !data.only)
    }

    // ---- Dispatcher ----
    function test_dispatcher_data() {
        return [
            { tag: "sort", cmd: 2, calls: ["sortMonitorChannel", "calTemporaryPos", "getPageAreaRealW",
                                           "getPageAreaRealH", "getGroup"], flip: true },
            { tag: "filter", cmd: 3, calls: ["getFirstTagSelected", "chgFilterTagsMonitorWindow", "calTemporaryPos",
                                             "getPageAreaRealW", "getPageAreaRealH", "getGroup"], flip: true },
            { tag: "chgWidth, never laid out", cmd: 4, realW: 0,
              calls: ["getPageAreaRealW", "calTemporaryPos", "getPageAreaRealW", "getPageAreaRealH", "getGroup"],
              flip: true },
            { tag: "chgWidth, laid out", cmd: 4, realW: 500,
              calls: ["getPageAreaRealW", "updatePageRealSize", "getPageAreaRealW", "getPageAreaRealH", "getGroup"],
              flip: true },
            { tag: "chgWidth, width 0", cmd: 4, screenW: 0, calls: [], flip: false },
            { tag: "chgWidth, height 0", cmd: 4, screenH: 0, calls: [], flip: false },
            { tag: "reset", cmd: 1, calls: ["calTemporaryPos", "getPageAreaRealW", "getPageAreaRealH", "getGroup"],
              flip: true },
            { tag: "updateData", cmd: 5, calls: [], flip: true },
            { tag: "updateRealSize", cmd: 6, calls: ["updatePageRealSize", "getPageAreaRealW", "getPageAreaRealH",
                                                     "getGroup"], flip: true },
            { tag: "unknown 9", cmd: 9, calls: [], flip: false }
        ]
    }

    function test_dispatcher(data) {
        makeViews(false)
        var view = full
        o(view, "monitorSort_waitingImage").visible = true
        scope.settingQML.monitorArrayId = "2:"
        if (data.realW !== undefined)
            appController.monitorPages[fullPage].realW = data.realW
        if (data.screenW !== undefined)
            view.screenW = data.screenW
        if (data.screenH !== undefined)
            view.screenH = data.screenH
        appController.monitorPages[fullPage].realW = data.realW !== undefined ? data.realW : 0
        appController._clearCalls()
        var before = view.isDataGroupList
        script.first = "Vocals;#ff0000"
        view.refreshMonitorPageby(data.cmd)
        compare(appController._calls(), data.calls)
        compare(view.isDataGroupList, before !== data.flip)
        if (data.cmd === 2) {
            compare(appController._callsTo("sortMonitorChannel"), [[fullPage, 0, true]])
            verify(!o(view, "monitorSort_waitingImage").visible)
        }
        if (data.cmd === 3) {
            compare(appController._callsTo("getFirstTagSelected"), [[0]])
            compare(view.firstTagSelected, "Vocals;#ff0000")
            compare(scope.settingQML.monitorArrayId, "")
            compare(appController._callsTo("chgFilterTagsMonitorWindow"), [[fullPage]])
        }
        if (data.calls.indexOf("calTemporaryPos") >= 0)
            compare(appController._callsTo("calTemporaryPos"), [[view.screenW, view.screenH, fullPage, true]])
        if (data.calls.indexOf("getGroup") >= 0) {
            compare(o(view, "flowMonitorList").width, view.screenW)
            compare(o(view, "flowMonitorList").height, view.screenH)
        }
    }

    // ---- Timers ----
    function test_resizeBurst() {
        makeViews(false)
        scope.width = 900
        scope.width = 800
        scope.height = 500
        tryVerify(function () { return appController._callsTo("getGroup").length > 0 })
        waitForIdleTimers([single, full])
        compare(appController._callsTo("calTemporaryPos").length + appController._callsTo("updatePageRealSize").length,
                1, "one layout for the burst")
        compare(single.isActiveView(), false)
        compare(callsFor(singlePage), [], "the inactive view stays quiet")
        appController._clearCalls()
        scope.width = 700
        tryVerify(function () { return appController._callsTo("updatePageRealSize").length === 1 })
        compare(appController._callsTo("calTemporaryPos").length, 0, "a laid-out page keeps its places")
    }

    function test_groupChangedBurst() {
        makeViews(false)
        scope.settingQML.monitorArrayId = "2:3:"
        appController.groupChanged()
        appController.groupChanged()
        appController.groupChanged()
        tryVerify(function () { return appController._callsTo("getGroup").length > 0 })
        waitForIdleTimers([single, full])
        compare(appController._calls().filter(function (n) { return n !== "getPageAreaRealW" && n !== "getPageAreaRealH" }),
                ["sortMonitorChannel", "chgFilterTagsMonitorWindow", "calTemporaryPos", "getGroup"])
        compare(appController._callsTo("sortMonitorChannel"), [[fullPage, 0, true]])
        compare(scope.settingQML.monitorArrayId, "")
        full.currentPageID = 0
        appController._clearCalls()
        appController.groupChanged()
        tryVerify(function () { return o(full, "rpGetGroupList").count === 0 })
        compare(appController._callsTo("sortMonitorChannel").length, 0)
    }

    // ---- Own properties ----
    function test_sortProperties() {
        makeViews(false)
        full.currentSortID = 3
        compare(appController._callsTo("sortMonitorChannel"), [[fullPage, 3, true]])
        full.isAscending = false
        compare(appController._callsTo("sortMonitorChannel")[1], [fullPage, 3, false])
        compare(callsFor(singlePage), [])
    }

    function test_saveRevert() {
        makeViews(false)
        scope.windowMonitorSetting.isSave = true
        compare(appController._callsTo("savePositionGroup"), [[fullPage]], "only the view on screen saves")
        scope.windowMonitorSetting.isSave = false
        compare(appController._callsTo("savePositionGroup").length, 2)
        appController._clearCalls()
        var before = full.isDataGroupList
        scope.windowMonitorSetting.isRevert = true
        compare(appController._calls(), ["revertPositionGroup", "getGroup"])
        compare(appController._callsTo("revertPositionGroup"), [[fullPage]])
        compare(full.isDataGroupList, !before)
    }

    // ---- Handlers ----
    function test_handlers_data() {
        return [
            { tag: "languageChanged", signal: "languageChanged", args: [], single: [], full: [] },
            { tag: "pageChanged", signal: "pageChanged", args: [], single: [], full: [], fullCalls: ["getPageListChecked"] },
            { tag: "updateColorOfGroupChanged", signal: "updateColorOfGroupChanged", args: [], single: [],
              full: ["getGroup"] },
            { tag: "groupRefresh 1", signal: "groupRefreshMonitorWindow", args: [1], single: [],
              full: ["updatePageRealSize", "getPageAreaRealW", "getPageAreaRealH", "getGroup"] },
            { tag: "groupRefresh 0", signal: "groupRefreshMonitorWindow", args: [0], single: [], full: [], flip: true },
            { tag: "orientation", signal: "updateOrientationOfMonitorChanged", args: [], single: [],
              full: ["calTemporaryPos", "getPageAreaRealW", "getPageAreaRealH", "getGroup"] },
            { tag: "refreshSwitchToFullMode", signal: "refreshSwitchToFullMode", args: [], single: ["getGroup"],
              full: ["getGroup"] },
            { tag: "select all", signal: "executeSelectAllMonitorOffline", args: [], single: [],
              full: ["getAllIDOfMonitorListOffline"] }
        ]
    }

    function test_handlers(data) {
        makeViews(false)
        var flip = full.isDataGroupList
        appController[data.signal].apply(appController, data.args)
        compare(callsFor(singlePage), data.single, "monitor-only view")
        compare(callsFor(fullPage), data.full, "tab view")
        if (data.fullCalls)
            verify(appController._calls().indexOf(data.fullCalls[0]) >= 0)
        if (data.flip)
            compare(full.isDataGroupList, !flip)
    }

    function test_selectAll() {
        makeViews(false)
        appController.executeSelectAllMonitorOffline()
        compare(scope.settingQML.monitorArrayId, "2:3:", "the shown page's groups")
        verify(full.isCtrA)
        verify(!single.isCtrA)
    }

    function test_refreshProjectChanged() {
        makeViews(false)
        script.page = fullPage
        full.currentGroupID = 4
        scope.settingQML.monitorArrayId = "2:"
        full.isDisplayIconWarning = true
        var flip = full.isDataGroupList
        appController.refreshProjectChanged()
        compare(o(single, "rpGetGroupList").count, 0, "the inactive view drops the old panels")
        compare(full.currentGroupID, 0)
        compare(scope.settingQML.monitorArrayId, "")
        // The tiles re-read their own modes and device series; the view's calls are checked here.
        var tileReads = ["checkLimitMode", "getMultiPointChecked", "checkOnlyMonitor", "getDeviceSeries"]
        compare(appController._calls().filter(function (n) { return tileReads.indexOf(n) < 0 }),
                ["getCurrentPageIdOfMonitor", "getCurrentPageNameOfMonitor", "getTagList", "getPageListChecked",
                 "getAndFilterTagsMonitorWindow", "getGroup", "getBgImgOfMonitor", "getTypeDisplayBgImgOfMonitor",
                 "getOrientationOfMonitor", "getBgColorOfMonitor", "clearAllAlertList", "hiddenPopupWarning"])
        compare(full.isDataGroupList, !flip)
        verify(!full.isDisplayIconWarning)
        compare(o(full, "rpGetGroupList").count, 2)
    }

    function test_preferenceChanged_data() {
        return [
            { tag: "same page", page: fullPage, getGroup: 0 },
            { tag: "other page", page: singlePage, getGroup: 1 }
        ]
    }

    // Alerts stay until the operator sees them.
    function test_preferenceChanged(data) {
        makeViews(false)
        script.page = data.page
        full.isDisplayIconWarning = true
        var flip = full.isDataGroupList
        appController.preferenceChanged()
        compare(appController._callsTo("getGroup").length, data.getGroup)
        compare(full.isDataGroupList, !flip)
        compare(full.currentPageID, data.page)
        compare(appController._callsTo("clearAllAlertList").length, 0)
        compare(appController._callsTo("hiddenPopupWarning").length, 0)
        verify(full.isDisplayIconWarning)
    }

    function test_tagListChanged_data() {
        return [
            { tag: "no tag selected", first: "", filter: 0 },
            { tag: "a tag selected", first: "Vocals;#ff0000", filter: 1 }
        ]
    }

    function test_tagListChanged(data) {
        makeViews(false)
        script.first = data.first
        appController.tagListChanged()
        compare(appController._callsTo("getTagList").length, 1, "only the active view reads the tags")
        compare(appController._callsTo("chgFilterTagsMonitorWindow").length, data.filter)
        compare(full.firstTagSelected, data.first)
    }

    function test_tabChanged() {
        makeViews(false)
        full.openEditPopup()
        compare(scope.isShowModalWindow, 1)
        scope.settingQML.monitorArrayId = "2:"
        appController.tabChanged(2)
        verify(o(full, "menuEditGroupPopup").opened)
        compare(scope.settingQML.monitorArrayId, "2:")
        scope.isShowModalWindow = 2
        scope.windowMonitorSetting.visible = true
        appController._clearCalls()
        appController.tabChanged(0)
        verify(!o(full, "menuEditGroupPopup").opened)
        compare(scope.isShowModalWindow, 1, "lowered once, for the pop-up that raised it")
        compare(scope.settingQML.monitorArrayId, "")
        compare(appController._calls().filter(function (n) { return n === "windowMonitorSetting.close" }).length, 1)
        verify(!scope.windowMonitorSetting.visible)
    }

    function test_preferenceReloadsTheViewOfTheNewMode_data() {
        return [ { tag: "to monitor-only", only: true }, { tag: "to full", only: false } ]
    }

    // Saved preferences reload the page of the view that matches the mode
    // the controller has then, before the host passes the new mode on.
    function test_preferenceReloadsTheViewOfTheNewMode(data) {
        makeViews(!data.only)
        appController._setModes(data.only, data.only)
        // A reload flips the view's group list flag.
        var flags = [single.isDataGroupList, full.isDataGroupList]
        appController.preferenceChanged()
        compare([single.isDataGroupList !== flags[0], full.isDataGroupList !== flags[1]], [data.only, !data.only])
        compare([single.isOnlyMonitor, full.isOnlyMonitor], [!data.only, !data.only], "the host has not passed it on yet")
    }

    function test_hiddenAllPopupNothingOpen() {
        makeViews(false)
        scope.isShowModalWindow = 1
        full.hiddenAllPopup()
        single.hiddenAllPopup()
        compare(scope.isShowModalWindow, 1)
    }

    function test_autoMatch_data() {
        return [
            { tag: "monitor-only", only: true, calls: [[7, 3, true, 0, true, "Wireless Microphone"]] },
            { tag: "full", only: false, calls: [] }
        ]
    }

    function test_autoMatch(data) {
        makeViews(data.only)
        appController.autoMatchDeviceSignal(3, 7, "Wireless Microphone")
        compare(appController._callsTo("updateAutoMatchedDevice"), data.calls)
    }

    function test_deleteRequest_data() {
        return [
            { tag: "nothing selected", selection: "", visible: true, dialogs: 0 },
            { tag: "limited mode", selection: "2:", limit: true, visible: true, dialogs: 0 },
            { tag: "view hidden", selection: "2:", visible: false, dialogs: 0 },
            { tag: "asked", selection: "2:", visible: true, dialogs: 1 }
        ]
    }

    function test_deleteRequest(data) {
        makeViews(false)
        scope.isLimitMode = data.limit === true
        full.visible = data.visible
        scope.settingQML.monitorArrayId = data.selection
        appController.signalDeleteItemOnMonitorWindow()
        compare(full.deleteQuestion !== null ? 1 : 0, data.dialogs)
        compare(single.deleteQuestion, null)
        if (data.dialogs === 0)
            return
        var dialog = full.deleteQuestion
        compare(dialog.title, "Delete channel")
        compare(dialog.message, "Are you sure to delete this item?")
        compare(scope.isShowModalWindow, 1)
        appController.signalDeleteItemOnMonitorWindow()
        compare(full.deleteQuestion, dialog, "one question at a time")
        scope.settingQML.monitorArrayId = "2:3:"
        dialog.accepted()
        compare(appController._callsTo("deleteGroupArr"), [[fullPage, "2:"]], "what was selected when asked")
        compare(scope.settingQML.monitorArrayId, "")
        compare(scope.isShowModalWindow, 0)
        compare(full.deleteQuestion, null)
    }

    function test_bootUpPage() {
        makeViews(false)
        var emitted = 0
        script.boot = function () {
            emitted++
            appController.bootUpMonitorPageIDChanged()
            return 33
        }
        appController.bootUpMonitorPageIDChanged()
        compare(emitted, 1, "the nested emission is ignored")
        compare(full.currentPageID, 33)
        compare(appController._callsTo("setCurrentPageIdOfMonitor"), [[33]])
        appController.bootUpMonitorPageIDChanged()
        compare(appController._callsTo("setCurrentPageIdOfMonitor").length, 2, "once per outside emission")
    }

    function test_minimisedDropsLabelQuestion() {
        makeViews(false)
        var dialog = scope.baseConfirmDialog.createObject(scope)
        full.isDisplayDlgConfirm = dialog
        compare(scope.isShowModalWindow, 1)
        scope.visibility = 3
        compare(full.isDisplayDlgConfirm, null)
        compare(scope.isShowModalWindow, 0)
        scope.visibility = 2
    }

    // ---- Background ----
    function test_background_data() {
        return [
            { tag: "pad", type: 0, mode: Image.Pad, picture: true },
            { tag: "stretch", type: 1, mode: Image.Stretch, picture: true },
            { tag: "tile", type: 2, mode: Image.Tile, picture: true },
            { tag: "http", type: 2, url: "http://127.0.0.1:9/x.png", picture: false },
            { tag: "relative", type: 2, url: "pictures/x.png", picture: false },
            { tag: "text file", type: 2, url: "file:///tmp/x.txt", picture: false }
        ]
    }

    function test_background(data) {
        makeViews(false)
        var url = data.url !== undefined ? data.url : MonitorTabRecords.writePicture(40, 30, "#336699", "bg.png")
        // The controller hands back what the project file holds: a picture
        // chosen in the file dialog is a file address, a file written by
        // hand may hold any text.
        if (data.url !== undefined)
            appController._allowAnswerUnlikeController("getBgImgOfMonitor")
        script.bg = url
        script.bgType = data.type
        appController.updateTypeDisplayBgImgOfMonitorChanged()
        compare(o(full, "imgBackground").source.toString(), "", "a type change while empty changes nothing")
        verify(!o(full, "imgBackground").visible)
        appController.updateBgImgOfMonitorChanged()
        verify(o(full, "imgBackground").visible)
        compare(o(full, "imgBackground").source.toString(), data.picture ? url : "")
        if (data.picture)
            compare(o(full, "imgBackground").fillMode, data.mode)
    }

    // ---- Page area ----
    function test_pageAreaColours_data() {
        return [
            { tag: "full", only: false, area: "#00000000", strip: false, bg: 0 },
            { tag: "monitor-only dark", only: true, area: "#212121", strip: true, bg: 0, stripColor: "#000000" },
            { tag: "monitor-only light", only: true, area: "#eeeeee", strip: true, bg: 1, stripColor: "#678999" }
        ]
    }

    function test_pageAreaColours(data) {
        makeViews(data.only)
        var view = active()
        view.bgColor = data.bg
        compare(String(o(view, "pagesArea").color), data.area)
        compare(o(view, "recBgPanel").visible, data.strip)
        if (data.strip)
            compare(String(o(view, "recBgPanel").color), data.stripColor)
    }

    function test_scrollBars() {
        makeViews(false)
        o(full, "flowMonitorList").width = o(full, "flickMonitorList").width
        o(full, "flowMonitorList").height = o(full, "flickMonitorList").height
        verify(!o(full, "csMonitorListScrollbar").visible)
        o(full, "flowMonitorList").height = o(full, "flickMonitorList").height + 1
        verify(o(full, "csMonitorListScrollbar").visible)
        compare(full.screenW, o(full, "recMonitorListArea").width)
        compare(full.screenH, o(full, "recMonitorListArea").height)
    }

    function test_clickOnEmptyPage() {
        makeViews(false)
        o(full, "flowMonitorList").width = full.width
        o(full, "flowMonitorList").height = full.height
        scope.settingQML.monitorArrayId = "2:3:"
        mouseClick(o(full, "flickMonitorList"), o(full, "flickMonitorList").width / 2, o(full, "flickMonitorList").height - 150)
        compare(scope.settingQML.monitorArrayId, "")
        verify(o(full, "recMonitorListArea").activeFocus)
    }
}
