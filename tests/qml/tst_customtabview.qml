import QtQuick 2.15
import QtTest 1.2
import "harness"

// The tab view inside a stand-in main window: tab switches (current tab,
// controller, the dialog hosts closed or hidden), limit mode and monitor-only
// mode, and the controller signals that change them.
SpectrallTestCase {
    id: testCase
    name: "CustomTabView"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: mainComponent; StubMainWindow {} }

    property var main: null

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
    }

    function makeMain(limit, onlyMonitor) {
        appController._setModes(limit, onlyMonitor)
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        waitForRendering(main)
        return main
    }

    // The tab headers' rectangles, by tab index, as the style draws them.
    function tabHeaders() {
        return [0, 1, 2].map(function (i) { return find(main.tab, "tabHeader" + i) })
    }

    function hostActions() {
        return appController._calls().filter(function (n) { return n.indexOf(".") > 0
                                                          && n.indexOf("MFFrequency") !== 0
                                                          && n.indexOf("DLChannel") !== 0 })
    }

    // Each row switches from the start tab (0) to "to" by a click on its
    // header, and lists exactly what happens to the dialog hosts.
    function test_tabSwitch_data() {
        return [
            // Leaving the Monitor tab, its page view first closes the monitor settings.
            { tag: "to Frequency Coordination", to: 1, refresh: 1, hosts: [
                "windowMonitorSetting.close", "windowUnmatchedDetectedDevice.visible",
                "windowDeviceSetting.close", "windowDeviceProfiles.close", "windowMonitorSetting.close"] },
            { tag: "to Monitor", to: 2, refresh: 0, hosts: [
                "windowUnmatchedDetectedDevice.visible",
                "frequencyPlanWindow.close", "windowTVChannelSetting.close", "windowExclusion.close",
                "windowInclusions.close", "userScanWindow.close", "windowDeviceProfiles.close",
                "windowDeviceSetting.close", "windowAddChannel.close"] },
            { tag: "back to Device List", to: 0, via: 2, refresh: 0, hosts: [
                "windowMonitorSetting.close", "frequencyPlanWindow.close", "windowTVChannelSetting.close", "windowAddChannel.close",
                "windowExclusion.close", "windowInclusions.close", "userScanWindow.close",
                "windowMonitorSetting.close"] }
        ]
    }

    function test_tabSwitch(data) {
        makeMain(false, false)
        compare(main.settingQML.currentTabSelect, 0)
        compare(appController._callsTo("setCurrentTab"), [[0]], "the start tab reaches the controller")
        // Every host open, so that hiding one shows in the log.
        var names = ["windowUnmatchedDetectedDevice", "windowDeviceSetting", "windowDeviceProfiles",
                     "windowMonitorSetting", "frequencyPlanWindow", "windowTVChannelSetting", "windowAddChannel",
                     "windowExclusion", "windowInclusions", "userScanWindow"]
        var closeTabSpy = createTemporaryObject(spyComponent, testCase,
                                                { target: find(main.tab, "tabDevice"), signalName: "closeTab" })
        if (data.via !== undefined)
            clickHeader(data.via)
        names.forEach(function (n) { main[n].visible = true })
        appController._clearCalls()
        clickHeader(data.to)
        compare(main.tab.currentIndex, data.to)
        compare(main.settingQML.currentTabSelect, data.to)
        compare(appController._callsTo("setCurrentTab"), [[data.to]])
        // The coordination tab's refresh reads the scan trace twice (the tab and its chart).
        compare(appController._callsTo("getListFrequencyUserScan").length, 2 * data.refresh)
        compare(hostActions().filter(function (n) { return n.indexOf(".raise") < 0 }), data.hosts)
        compare(closeTabSpy.count, 1, "closeTab once, when the Device List tab was left")
    }

    Component { id: spyComponent; SignalSpy {} }

    function clickHeader(index) {
        var headers = tabHeaders()
        compare(headers.length, 3)
        mouseClick(headers[index])
    }

    // Limit mode: the Frequency Coordination tab is disabled and dimmed, a
    // click on it changes nothing, and the arrow keys step over it.
    function test_limitMode() {
        makeMain(true, false)
        var headers = tabHeaders()
        compare(headers.map(function (h) { return h.children[0].opacity }), [1, 0.3, 1])
        compare(find(main.tab, "tabFrequency").enabled, false)
        appController._clearCalls()
        mouseClick(headers[1])
        compare(main.tab.currentIndex, 0)
        compare(appController._callsTo("setCurrentTab"), [])
        // Keyboard: Right from Device List lands on Monitor, Left back on Device List.
        find(main.tab, "tabbar").forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(main.tab.currentIndex, 2)
        compare(appController._callsTo("setCurrentTab"), [[2]])
        compare(appController._callsTo("getListFrequencyUserScan"), [])
        keyClick(Qt.Key_Left)
        compare(main.tab.currentIndex, 0)
        compare(appController._callsTo("setCurrentTab"), [[2], [0]])
        compare(main.settingQML.currentTabSelect, 0)
    }

    function test_onlyMonitor_data() {
        return [
            { tag: "dark", bgColor: 0, body: "#424242", text: "#ffffff" },
            { tag: "light", bgColor: 1, body: "#e0e0e0", text: "#000000" }
        ]
    }

    // Monitor-only mode: only the Monitor header has a width, as wide as the
    // window, in the monitor theme's colours; the view starts on Monitor.
    function test_onlyMonitor(data) {
        makeMain(true, true)
        main.windowMonitorSetting.bgColor = data.bgColor
        waitForRendering(main)
        compare(main.tab.currentIndex, 2)
        compare(main.settingQML.currentTabSelect, 2)
        compare(find(main.tab, "MFMonitorTab").isOnlyMonitor, true)
        var headers = tabHeaders()
        compare(headers.map(function (h) { return h.implicitWidth }), [0, 0, main.width])
        compare(String(headers[2].color), data.body)
        compare(String(headers[2].children[0].color), data.text)
    }

    function test_fullModeHeaders() {
        makeMain(false, false)
        var headers = tabHeaders()
        compare(headers.map(function (h) { return h.implicitWidth }),
                [main.width / 3, main.width / 3, main.width / 3])
        compare(headers.map(function (h) { return String(h.color) }), ["#31404c", "#2a373f", "#2a373f"])
        compare(headers.map(function (h) { return h.children[0].text }),
                ["Device List", "Frequency Coordination", "Monitor"])
        compare(headers.map(function (h) { return h.children[0].opacity }), [1, 1, 1])
    }

    // The controller's mode signals. "from" is the tab shown before the
    // signal; limit/onlyMonitor are the modes the controller reports then.
    // setTabs: the direct call of the mode handler, then the call of the tab
    // switch it causes.
    function test_modeSignals_data() {
        return [
            { tag: "preferenceChanged to monitor-only", from: 0, signal: "preferenceChanged", limit: true,
              onlyMonitor: true, index: 2, setTabs: [[2], [2]], hidesCoordination: true, onlyMonitorFlag: true },
            { tag: "preferenceChanged monitor-only on Monitor", from: 2, signal: "preferenceChanged", limit: true,
              onlyMonitor: true, index: 2, setTabs: [], hidesCoordination: true, onlyMonitorFlag: true },
            { tag: "preferenceChanged full", from: 1, signal: "preferenceChanged", limit: false,
              onlyMonitor: false, index: 1, setTabs: [], hidesCoordination: false, onlyMonitorFlag: false },
            { tag: "switch to limit on Frequency Coordination", from: 1, signal: "refreshSwitchModeChange",
              limit: true, onlyMonitor: false, index: 0, setTabs: [[0], [0]], hidesCoordination: true,
              onlyMonitorFlag: false },
            { tag: "switch to limit on Monitor", from: 2, signal: "refreshSwitchModeChange",
              limit: true, onlyMonitor: false, index: 2, setTabs: [], hidesCoordination: true,
              onlyMonitorFlag: false },
            { tag: "switch to monitor-only on Device List", from: 0, signal: "refreshSwitchModeChange",
              limit: true, onlyMonitor: true, index: 2, setTabs: [[2], [2]], hidesCoordination: true,
              onlyMonitorFlag: true },
            { tag: "new project in monitor-only", from: 1, signal: "refreshProjectWhenNewProject",
              limit: true, onlyMonitor: true, index: 2, setTabs: [[2], [2]], hidesCoordination: true,
              onlyMonitorFlag: true },
            // The window's flag comes from the menu bar's handler here.
            { tag: "opened project", from: 1, signal: "refreshOpenProjectChanged",
              limit: true, onlyMonitor: true, index: 1, setTabs: [], hidesCoordination: false,
              onlyMonitorFlag: true },
            { tag: "refreshProjectChanged", from: 1, signal: "refreshProjectChanged",
              limit: true, onlyMonitor: true, index: 1, setTabs: [], hidesCoordination: false,
              onlyMonitorFlag: false },
            { tag: "boot up on Device List", from: 0, signal: "bootUpCheckedChanged",
              limit: false, onlyMonitor: false, index: 2, setTabs: [[2]], hidesCoordination: true,
              onlyMonitorFlag: false }
        ]
    }

    function test_modeSignals(data) {
        makeMain(false, false)
        if (data.from !== 0)
            clickHeader(data.from)
        var coordination = ["frequencyPlanWindow", "windowTVChannelSetting", "windowAddChannel",
                            "windowExclusion", "windowInclusions", "userScanWindow"]
        coordination.forEach(function (n) { main[n].visible = true })
        appController._setModes(data.limit, data.onlyMonitor)
        appController._clearCalls()
        appController[data.signal]()
        compare(main.tab.currentIndex, data.index)
        compare(main.settingQML.currentTabSelect, data.index)
        compare(appController._callsTo("setCurrentTab"), data.setTabs)
        compare(coordination.every(function (n) { return !main[n].visible }), data.hidesCoordination)
        compare(main.isOnlyMonitor, data.onlyMonitorFlag)
    }

    function test_modesFollowTheSignals_data() {
        return ["preferenceChanged", "refreshProjectWhenNewProject", "refreshOpenProjectChanged",
                "refreshSwitchToFullMode"].map(function (s) { return { tag: s, signal: s } })
    }

    // The tab view keeps the limited mode and passes the main window's
    // monitor-only mode on: after each mode signal the tabs' screens read
    // the modes the controller has then.
    function test_modesFollowTheSignals(data) {
        makeMain(false, false)
        clickHeader(2)
        appController._setModes(true, true)
        appController[data.signal]()
        compare([main.isOnlyMonitor, main.tab.isOnlyMonitor, main.tab.isLimitMode], [true, true, true])
        compare(find(main.tab, "MFMonitorTab").isOnlyMonitor, true)
        compare(find(main.tab, "monitorWindowView").isOnlyMonitor, true)
        compare(find(main.tab, "singleMonitorWindow").isOnlyMonitor, true)
        appController._setModes(false, false)
        appController[data.signal]()
        compare([main.isOnlyMonitor, main.tab.isOnlyMonitor, main.tab.isLimitMode], [false, false, false])
        compare(find(main.tab, "monitorWindowView").isOnlyMonitor, false)
    }

    // refreshSwitchModeChange asks the controller to re-announce the
    // preferences; the preferenceChanged handler runs inside that call.
    function test_switchModeNesting() {
        makeMain(false, false)
        appController._setModes(true, true)
        appController._clearCalls()
        appController.refreshSwitchModeChange()
        var log = appController._calls()
        var update = log.indexOf("updateOnlyMonitorMode")
        verify(update >= 0)
        verify(log.indexOf("checkOnlyMonitor") > update, "checkOnlyMonitor is read inside the nested handler")
        verify(log.indexOf("setCurrentTab") > update)
        compare(main.tab.isOnlyMonitor, true)
        compare(main.tab.isLimitMode, true)
    }

    // Back to full mode: the headers come back and the tab stays.
    function test_backToFullMode() {
        makeMain(true, true)
        appController._setModes(false, false)
        appController._clearCalls()
        appController.refreshSwitchToFullMode()
        compare(main.tab.currentIndex, 2)
        compare(appController._callsTo("setCurrentTab"), [])
        waitForRendering(main)
        var headers = tabHeaders()
        compare(headers.map(function (h) { return h.implicitWidth }),
                [main.width / 3, main.width / 3, main.width / 3])
        compare(find(main.tab, "tabFrequency").enabled, true)
    }

    // A change of language reaches the tab view through its own handler,
    // which calls its changeTranslator (each asks the controller to
    // retranslate once: the shared Setting, the tab view, the menu bar and the Monitor tab made with it).
    function test_languageChangeHandler() {
        makeMain(false, false)
        appController._clearCalls()
        appController.languageChanged()
        compare(appController._callsTo("retranslate").length, 4)
    }
}
