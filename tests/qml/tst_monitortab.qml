import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Monitor tab: which view the mode shows, colours, the tab marker, the
// keys of the inner tab view, the inner tab titles and the log panel.
SpectrallTestCase {
    id: testCase
    name: "MonitorTab"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: scopeComponent; MonitorScope {} }

    property var scope: null
    property var tab: null

    function init() {
        appController._reset()
        // The controller's answers on a new project's Monitor tab.
        appController._situation = "a new project, Monitor tab"
        appController._resetMonitor()
        scope = createTemporaryObject(scopeComponent, testCase)
        scope.settingQML.monitorArrayId = ""
    }

    function makeTab(onlyMonitor, props) {
        appController._setModes(onlyMonitor, onlyMonitor)
        var p = props || {}
        if (p.width === undefined)
            p.width = scope.width
        p.height = scope.height
        tab = scope.make("MFMonitorTab.qml", p)
        verify(tab !== null)
        waitForRendering(scope)
        appController._clearCalls()
        return tab
    }

    function o(name) {
        return scope.find(tab, name)
    }

    // ---- Frame ----
    function test_modes_data() {
        return [
            { tag: "full", only: false, bg: 0, color: "#31404c", top: 30, logTop: 70 },
            { tag: "monitor-only dark", only: true, bg: 0, color: "#424242", top: 0, logTop: 0 },
            { tag: "monitor-only light", only: true, bg: 1, color: "#e0e0e0", top: 0, logTop: 0 }
        ]
    }

    function test_modes(data) {
        scope.windowMonitorSetting.bgColor = data.bg
        makeTab(data.only)
        compare(tab.singleMonitorWindow.visible, data.only)
        compare(tab.customeMonitorTabViewid.visible, !data.only)
        compare(String(tab.color), data.color)
        compare(o("pageContainer").y, data.top)
        compare(tab.logPanel.y, data.logTop)
    }

    // The tab follows the mode the tab view gives it.
    function test_givenModeSwitchesTheView() {
        makeTab(false)
        tab.isOnlyMonitor = true
        verify(tab.singleMonitorWindow.visible)
        verify(!tab.customeMonitorTabViewid.visible)
        compare(o("pageContainer").y, 0)
        compare(String(tab.color), "#424242")
    }

    function test_currentTabSelect_data() {
        return [
            { tag: "from another tab", before: 0, calls: 1 },
            { tag: "already the Monitor tab", before: 2, calls: 0 }
        ]
    }

    function test_currentTabSelect(data) {
        makeTab(false, { visible: false })
        scope.settingQML.currentTabSelect = data.before
        var changes = 0
        var watch = function () { changes++ }
        scope.settingQML.currentTabSelectChanged.connect(watch)
        tab.visible = true
        // The tab marks itself current in a call queued when it is shown: a
        // call queued after it has run once that one has.
        var queuedRan = false
        Qt.callLater(function () { queuedRan = true })
        tryVerify(function () { return queuedRan }, waitTimeout, "the queued calls ran")
        compare(scope.settingQML.currentTabSelect, 2)
        compare(changes, data.calls)
        scope.settingQML.currentTabSelectChanged.disconnect(watch)
    }

    // ---- Keys ----
    function test_keys_data() {
        return [
            { tag: "Ctrl then A on tab 0", tab: 0, keys: "ctrlA", select: 1, del: 0 },
            { tag: "Ctrl then A twice", tab: 0, keys: "ctrlAA", select: 2, del: 0 },
            { tag: "Ctrl then A on tab 1", tab: 1, keys: "ctrlA", select: 0, del: 0 },
            { tag: "Ctrl released then A", tab: 0, keys: "ctrlReleasedA", select: 0, del: 0 },
            { tag: "A with missed Control press", tab: 0, keys: "modA", select: 1, del: 0 },
            { tag: "plain A after a lost Control release", tab: 0, keys: "staleA", select: 0, del: 0 },
            { tag: "Delete on tab 0", tab: 0, keys: "delete", select: 0, del: 1 },
            { tag: "Backspace on tab 0", tab: 0, keys: "backspace", select: 0, del: 1 },
            { tag: "Ctrl+Delete on tab 0", tab: 0, keys: "ctrlDelete", select: 0, del: 1 },
            { tag: "Delete on tab 1", tab: 1, keys: "delete", select: 0, del: 0 }
        ]
    }

    function test_keys(data) {
        makeTab(false)
        var view = tab.customeMonitorTabViewid
        view.currentIndex = data.tab
        view.forceActiveFocus()
        verify(view.activeFocus)
        appController._clearCalls()
        switch (data.keys) {
        case "ctrlA":
            keyPress(Qt.Key_Control)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyRelease(Qt.Key_Control)
            break
        case "ctrlAA":
            keyPress(Qt.Key_Control)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyRelease(Qt.Key_Control)
            break
        case "ctrlReleasedA":
            keyPress(Qt.Key_Control)
            keyRelease(Qt.Key_Control)
            keyClick(Qt.Key_A)
            break
        case "modA":
            keyClick(Qt.Key_A, Qt.ControlModifier)
            break
        case "staleA":
            view.keyTemp = scope.settingQML.valueOfKeyControl
            keyClick(Qt.Key_A)
            break
        case "delete":
            keyClick(Qt.Key_Delete)
            break
        case "backspace":
            keyClick(Qt.Key_Backspace)
            break
        case "ctrlDelete":
            keyPress(Qt.Key_Control)
            keyClick(Qt.Key_Delete, Qt.ControlModifier)
            keyRelease(Qt.Key_Control)
            break
        }
        compare(appController._callsTo("signalSelectAllMonitorOffline").length, data.select)
        compare(appController._callsTo("signalDeleteItemOnMonitorWindow").length, data.del)
    }

    function test_controlReleaseResetsKeyTemp() {
        makeTab(false)
        var view = tab.customeMonitorTabViewid
        view.forceActiveFocus()
        keyPress(Qt.Key_Control)
        compare(view.keyTemp, scope.settingQML.valueOfKeyControl)
        keyRelease(Qt.Key_Control)
        compare(view.keyTemp, -1)
    }

    function test_tabTitles() {
        makeTab(false)
        var view = tab.customeMonitorTabViewid
        compare(view.monitorWindow.title, "User Defined")
        compare(view.onlineDeviceMonitor.title, "Online Device(s)")
        switchLanguage("japanese")
        compare(view.monitorWindow.title, qsTranslate("Setting", "User Defined"))
        compare(view.onlineDeviceMonitor.title, qsTranslate("CustomMonitorTabView", "Online Device(s)"))
        switchLanguage("english")
        compare(view.monitorWindow.title, "User Defined")
        compare(view.onlineDeviceMonitor.title, "Online Device(s)")
        view.currentIndex = 1
        tryVerify(function () {
            var online = view.onlineDeviceMonitor.item
            return online !== null && String(online).indexOf("CustomOnlineDeviceMonitor") === 0
        })
    }

    // ---- Pages on screen ----
    // The controller is told which pages the tab shows, from the start and
    // at every change of view, mode or tab; the last word is what is seen.
    function test_pagesShown_data() {
        return [
            { tag: "User Defined", only: false, index: 0, visible: true, shown: [true, false] },
            { tag: "Online Device(s)", only: false, index: 1, visible: true, shown: [false, true] },
            { tag: "another tab over User Defined", only: false, index: 0, visible: false, shown: [false, false] },
            { tag: "another tab over Online Device(s)", only: false, index: 1, visible: false, shown: [false, false] },
            { tag: "monitor-only", only: true, index: 1, visible: true, shown: [true, false] },
            { tag: "monitor-only, another tab", only: true, index: 0, visible: false, shown: [false, false] }
        ]
    }

    function test_pagesShown(data) {
        appController._setModes(data.only, data.only)
        tab = scope.make("MFMonitorTab.qml", { width: scope.width, height: scope.height })
        verify(tab !== null)
        compare(appController._callsTo("setMonitorPagesShown"), [[true, false]], "told when made")
        tab.customeMonitorTabViewid.currentIndex = data.index
        tab.visible = data.visible
        var calls = appController._callsTo("setMonitorPagesShown")
        compare(calls[calls.length - 1], data.shown)
        tab.visible = true
        tab.customeMonitorTabViewid.currentIndex = 1 - data.index
        calls = appController._callsTo("setMonitorPagesShown")
        compare(calls[calls.length - 1], data.only ? [true, false] : [data.index === 1, data.index === 0])
    }

    // ---- Log panel ----
    function lines() {
        var out = []
        for (var i = 0; i < tab.logModel.count; ++i)
            out.push(tab.logModel.get(i).message)
        return out
    }

    function test_logLimit_data() {
        return [
            { tag: "199 + 1", before: 199, count: 200, last: "line 0" },
            { tag: "200 + 1", before: 200, count: 200, last: "line 1" }
        ]
    }

    function test_logLimit(data) {
        makeTab(false)
        for (var i = 0; i < data.before; ++i)
            appController.logInfoChanged(0, "line " + i)
        appController.logInfoChanged(2, "newest")
        compare(tab.logModel.count, data.count)
        compare(tab.logModel.get(0).message, "newest")
        compare(tab.logModel.get(0).eventType, 2)
        compare(tab.logModel.get(tab.logModel.count - 1).message, data.last)
    }

    function test_logColours_data() {
        return [
            { tag: "full INFO", only: false, bg: 0, type: 0, color: "black" },
            { tag: "full NOTICE", only: false, bg: 0, type: 1, color: "red" },
            { tag: "full FATAL", only: false, bg: 1, type: 2, color: "red" },
            { tag: "dark INFO readable", only: true, bg: 0, type: 0, color: "white" },
            { tag: "dark FATAL", only: true, bg: 0, type: 2, color: "red" },
            { tag: "light INFO", only: true, bg: 1, type: 0, color: "black" },
            { tag: "light NOTICE", only: true, bg: 1, type: 1, color: "red" }
        ]
    }

    function test_logColours(data) {
        scope.windowMonitorSetting.bgColor = data.bg
        makeTab(data.only)
        verify(Qt.colorEqual(tab.getbgColorLogDetail(data.type), data.color))
        appController.logInfoChanged(data.type, "text")
        waitForRendering(tab)
        var text = o("txtLogMessage")
        verify(Qt.colorEqual(text.color, data.color))
    }

    // The controller writes the file itself; the tab only translates.
    function test_logFileRelay() {
        makeTab(false)
        appController.writeStrToLogFileExecuted("Dec 17 10:00:00, RX, CH1, Low battery, [NOTICE]")
        compare(appController._callsTo("writeStrToLogFile").length, 0)
        appController.logInfoChanged(1, "")
        compare(tab.logModel.count, 1)
        compare(tab.logModel.get(0).message, "")
    }

    function test_logTranslated() {
        makeTab(false)
        appController.logInfoChanged(1, "RX, CH1, Low battery")
        compare(tab.logModel.get(0).message, scope.settingQML.setChangeLanguageMonitor("RX, CH1, Low battery"))
    }

    function test_logWidening() {
        makeTab(false)
        compare(tab.logPanel.width, 360)
        appController.logInfoChanged(0, "x".repeat(80))
        waitForRendering(tab)
        var wide = tab.logAreaWidth
        verify(wide > 360)
        compare(tab.logPanel.width, 360, "the panel keeps its width, the content widens")
        verify(o("idCusHoScroll").visible)
        compare(o("logFlick").contentWidth, wide)
        appController.refreshProjectChanged()
        compare(tab.logModel.count, 0)
        compare(tab.logAreaWidth, wide, "emptying keeps the width")
        var container = o("pageContainer")
        mouseClick(o("logExpandArea"))
        compare(tab.logPanel.width, 16)
        verify(!o("idCusScrollbar").visible)
        verify(!o("idCusHoScroll").visible)
        compare(container.width, tab.width - 16 - 30)
        mouseClick(o("logExpandArea"))
        compare(tab.logPanel.width, 360)
        appController.logInfoChanged(0, "y".repeat(120))
        waitForRendering(tab)
        verify(tab.logAreaWidth > wide)
        compare(tab.logPanel.width, 360, "after a click a longer line only widens the content")
        verify(o("idCusHoScroll").visible)
    }

    // However long a line, the pages keep the room the panel leaves them;
    // on a narrow tab the panel takes at most half of it.
    function test_logWidthCap_data() {
        return [
            { tag: "wide tab", width: 1280, panel: 360 },
            { tag: "narrow tab", width: 600, panel: 300 }
        ]
    }

    function test_logWidthCap(data) {
        makeTab(false, { width: data.width })
        var container = o("pageContainer")
        var pages = container.width
        appController.logInfoChanged(0, "z".repeat(400))
        waitForRendering(tab)
        verify(tab.logAreaWidth > tab.width / 2)
        compare(tab.logPanel.width, data.panel)
        compare(container.width, pages, "the page area keeps its width")
        verify(o("idCusHoScroll").visible)
    }

    function test_logLabel() {
        makeTab(false)
        compare(o("txtLogLabel").text, "Log")
        mouseClick(o("logExpandArea"))
        compare(o("recImgLogExpandButton").rotation, 270)
        compare(o("recLogPanelHeader").height, tab.logPanel.height)
    }

    // A change of language reaches the Monitor tab through its own handler,
    // which calls its changeTranslator (each asks the controller to
    // retranslate once, as the shared Setting does).
    function test_languageChangeHandler() {
        makeTab(false)
        appController._clearCalls()
        appController.languageChanged()
        compare(appController._callsTo("retranslate").length, 2)
    }
}
