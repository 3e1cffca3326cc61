import QtQuick 2.15
import QtTest 1.2
import "harness"

// Project Properties: what creating, opening and the controller's signals
// load, the window size, the locks and the tabs.
ProjPropsCase {
    name: "ProjPropsLoad"

    function test_creation() {
        scope.runningPrefs.editFunction = 0
        scope.runningPrefs.deviceList = 0
        scope.runningPrefs.monitor = 1
        scope.runningPrefs.bgColor = 1
        make()
        compare(appController._callsTo("setBgColorOfMonitor"), [[true]])
        compare(scope.windowMonitorSetting.bgColor, 1)
        verify(appController._calls().indexOf("updateOnlyMonitorMode") >= 0)
        // The start-up page is its host's to announce, once at start: a
        // dialog built on its first opening must not take the user there.
        var order = appController._calls().filter(function (n) {
            return n === "getBootUpChecked" || n === "getBootUpMonitorPageID"
        })
        compare(order, [])
        verify(!dialog.isChanged)
        compare(child("txtHeaderTitle").text, "Project Properties")
        compare(dialog.subMonitor, "Monitor ")
        compare(dialog.subVenueName, "Name ")
        compare(dialog.subPOCName, "Name")
    }

    function test_openingBootUpText_data() {
        return [
            { tag: "none", pageId: -1, text: "" },
            { tag: "known", pageId: 2, text: "Backstage" },
            { tag: "unknown", pageId: 9, text: "---" }
        ]
    }

    function test_openingBootUpText(data) {
        scope.runningPrefs.monitorPageID = data.pageId
        scope.script({ getCurrentPageNameOfMonitor: function (id) { return id === 2 ? "Backstage" : "---" } })
        make()
        appController._clearCalls()
        open()
        compare(child("txtBootUpSelectedItem").text, data.text)
        var calls = appController._calls()
        verify(calls.indexOf("getPreferenceInfor") >= 0)
        verify(calls.indexOf("projectpropertiesRunningInitial") >= 0)
        compare(appController._callsTo("getCurrentPageNameOfMonitor").length, data.pageId === -1 ? 0 : 1)
        verify(!dialog.isChanged)
    }

    function test_openingDropsAbandonedEdits() {
        scope.runningPrefs.txMuteAlert = 0
        make()
        open()
        dialog.modelData.txMuteAlert = 1
        scope.runningProject.customername = "abandoned"
        scope.windowProjectProperties.visible = false
        open()
        compare(dialog.modelData.txMuteAlert, 0)
        compare(dialog.projectPropertiesRunning.customername, "")
        compare(child("txtInCustomerName").text, "")
        verify(!dialog.isChanged)
    }

    function test_hidingRereadsMultiPoint() {
        make()
        open()
        appController.returns.getMultiPointChecked = false
        scope.windowProjectProperties.visible = false
        compare(scope.settingQML.isMultiPointEnable, false)
    }

    function test_loadTable_data() {
        return [
            { tag: "full editing", f: [1, 0, 0], edit: true, list: false, mon: false, listOn: false, monOn: false, bootUp: false },
            { tag: "limit with list", f: [0, 1, 1], edit: false, list: true, mon: true, listOn: true, monOn: true, bootUp: false },
            { tag: "monitor only", f: [0, 0, 1], edit: false, list: false, mon: true, listOn: true, monOn: true, bootUp: true }
        ]
    }

    function test_loadTable(data) {
        scope.runningPrefs.editFunction = data.f[0]
        scope.runningPrefs.deviceList = data.f[1]
        scope.runningPrefs.monitor = data.f[2]
        make()
        // Opened twice: from the creation state and from the state the first load left.
        for (var round = 0; round < 2; ++round) {
            open()
            compare(child("checkBoxEditFunction").checked, data.edit)
            compare(child("checkBoxUnitList").checked, data.list)
            compare(child("checkBoxMonitor").checked, data.mon)
            compare(child("rectBoxUnitList").enabled, data.listOn)
            compare(child("rectBoxMonitor").enabled, data.monOn)
            compare(child("recBGColorSetting").enabled, data.bootUp)
            compare(child("rectBoxBootUpWindow").enabled, data.bootUp)
            compare([dialog.modelData.editFunction, dialog.modelData.deviceList, dialog.modelData.monitor], data.f)
            verify(!dialog.isChanged)
            scope.windowProjectProperties.visible = false
        }
    }

    function test_loadAlertsAndLimits() {
        var on = ["lowBatteryAlert", "rxMuteLogging", "rebootAlert", "tempAlertLogging"]
        var fields = ["lowBatteryAlert", "lowBatteryLogging", "rxMuteAlert", "rxMuteLogging", "rebootAlert",
                      "rebootLogging", "tempAlertAlert", "tempAlertLogging", "txMuteAlert", "powerLogging"]
        for (var i = 0; i < fields.length; ++i)
            scope.runningPrefs[fields[i]] = on.indexOf(fields[i]) >= 0 ? 1 : 0
        scope.runningPrefs.maxFileSize = 10
        scope.runningPrefs.maxFileDuration = 2
        scope.runningPrefs.maxFileDaysToKeepFiles = 1
        scope.runningPrefs.lowBatteryThreshold = 2
        scope.runningPrefs.lowRFSignalThreshold = -80
        make()
        open()
        var boxes = { lowBatteryAlert: "checkboxLowBatteryAlert", lowBatteryLogging: "checkboxLowBatteryLog",
                      rxMuteAlert: "checkboxRxMuteAlert", rxMuteLogging: "checkboxRxMuteLog",
                      rebootAlert: "checkboxRebootAlert", rebootLogging: "checkboxRebootLog",
                      tempAlertAlert: "checkboxTempAlertAlert", tempAlertLogging: "checkboxTempAlertLog",
                      txMuteAlert: "checkboxTxMuteAlert", powerLogging: "checkboxPowerLog" }
        for (var field in boxes)
            compare(child(boxes[field]).checked, on.indexOf(field) >= 0, field)
        compare(child("txtMaxFileSizeSelectedItem").text, "10")
        compare(child("txtMaxFileDurationSelectedItem").text, "2")
        compare(child("txtMaxDaysSelectedItem").text, "1")
        compare(child("spinboxLowBattery").value, 2)
        compare(child("spinboxLowRFSignal").value, -80)
        verify(!dialog.isChanged)
    }

    function test_size_data() {
        return [
            { tag: "large screen", screen: { x: 0, y: 0, width: 1920, height: 1040 }, w: 710, h: 710, x: 605, y: 165 },
            { tag: "low screen", screen: { x: 100, y: 0, width: 1920, height: 600 }, w: 710, h: 600, x: 705, y: 0 }
        ]
    }

    function test_size(data) {
        appController.selectedScreen = data.screen
        make()
        open()
        var host = scope.windowProjectProperties
        compare([host.width, host.height, host.x, host.y], [data.w, data.h, data.x, data.y])
    }

    function test_collapsedSize() {
        make()
        open()
        var host = scope.windowProjectProperties
        host.x = 11
        host.y = 12
        mouseClick(child("imgTooglePreference"))
        compare(host.height, child("titleBar").height)
        compare([host.x, host.y], [11, 12])
        verify(!child("applyBtn").visible)
        verify(!child("closeBtn").visible)
        // Closed and opened again: still collapsed.
        host.visible = false
        open()
        compare(host.height, child("titleBar").height)
        verify(!child("applyBtn").visible)
        mouseClick(child("imgTooglePreference"))
        compare(host.height, 710)
        verify(child("applyBtn").visible)
    }

    function test_dragReleaseDoesNotMove() {
        make()
        open()
        var host = scope.windowProjectProperties
        host.x = 40
        host.y = 50
        var bar = child("dragArea")
        mousePress(bar, 100, 10)
        mouseRelease(bar, 100, 10)
        compare([host.x, host.y], [40, 50])
    }

    function test_refreshProjectChanged() {
        make()
        open()
        scope.savedProject.projectname = "Opened Show"
        dialog.isChanged = true
        appController._clearCalls()
        appController.refreshProjectChanged()
        compare(appController._callsTo("getPrefernecePageList").length, 2)
        verify(!dialog.isChanged)
        compare(scope.settingQML.projectName, " - Opened Show")
        compare(child("txtBootUpSelectedItem").text, "")
    }

    function test_refreshSwitchToFullMode() {
        scope.runningPrefs.editFunction = 0
        scope.runningPrefs.deviceList = 1
        scope.runningPrefs.monitor = 1
        scope.runningPrefs.password = 1
        make()
        open()
        // Closed through Close: the password box is cleared on the way out.
        mouseClick(child("closeBtn"))
        appController._clearCalls()
        appController.refreshSwitchToFullMode()
        var calls = appController._calls()
        var fresh = calls.indexOf("getPreferenceInfor")
        verify(fresh >= 0 && fresh < calls.indexOf("savePreferenceInfo"))
        compare(appController._callsTo("setBgColorOfMonitor"), [[false]])
        verify(calls.indexOf("refreshUILimitMode") > calls.indexOf("savePreferenceInfo"))
        compare(scope.editPrefs.password, 1)
        compare([scope.editPrefs.editFunction, scope.editPrefs.deviceList, scope.editPrefs.monitor,
                 scope.editPrefs.bgColor], [1, 0, 0, 0])
    }

    function test_refreshSwitchModeChange_data() {
        return [
            { tag: "edit on", f: [1, 0, 0], bg: 0 },
            { tag: "list on", f: [0, 1, 1], bg: 0 },
            { tag: "monitor only", f: [0, 0, 1], bg: 1 }
        ]
    }

    function test_refreshSwitchModeChange(data) {
        make()
        open()
        dialog.modelData.editFunction = data.f[0]
        dialog.modelData.deviceList = data.f[1]
        dialog.modelData.monitor = data.f[2]
        dialog.modelData.bgColor = 1
        appController._setModes(true, false)
        appController.refreshSwitchModeChange()
        verify(dialog.isLimitMode)
        compare(dialog.modelData.bgColor, data.bg)
    }

    function test_inputBlocker_data() {
        return [ { tag: "one box", count: 2 }, { tag: "box over box", count: 3 } ]
    }

    function test_inputBlocker(data) {
        make()
        open()
        verify(!child("inputBlocker").visible)
        scope.isShowModalWindow = data.count
        verify(child("inputBlocker").visible)
        verify(dialog.isLockScreen)
    }

    function test_lockDisablesMainArea() {
        make()
        open()
        dialog.isLockScreen = true
        verify(!child("recMain").enabled)
        verify(child("titleBar").enabled)
        mouseClick(child("imgTooglePreference"))
        verify(dialog.isMinimized)
    }

    function test_limitModeTabs() {
        make()
        open()
        var bar = child("bar")
        mouseClick(child("preferenceMonitorTabButton"))
        compare(bar.currentIndex, 1)
        dialog.isLimitMode = true
        compare(bar.currentIndex, 2)
        compare(child("preferenceGeneralTabButton").opacity, 0.3)
        compare(child("preferenceMonitorTabButton").opacity, 0.3)
        mouseClick(child("preferenceGeneralTabButton"))
        compare(bar.currentIndex, 2)
        dialog.isLimitMode = false
        compare(bar.currentIndex, 0)
    }
}
