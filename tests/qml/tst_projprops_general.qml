import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// Project Properties, General tab and the dialog's Apply and Close: the
// password field (the text goes to the controller only), the access rules,
// the background and start-up page, and what Apply stores in which order.
ProjPropsCase {
    name: "ProjPropsGeneral"

    function openWith(fields) {
        for (var key in fields)
            scope.runningPrefs[key] = fields[key]
        make()
        open()
    }

    // ---- Apply
    function test_applyDisabledWhileUnchanged() {
        openWith({})
        verify(!child("applyBtn").enabled)
        compare(String(child("txtApply").color), "#69737c")
        mouseClick(child("applyBtn"))
        compare(appController._callsTo("savePreferenceInfo"), [])
    }

    function test_applyPasswordCheck_data() {
        return [
            { tag: "three typed", typed: "abc", stored: false, passes: false },
            { tag: "four typed", typed: "abcd", stored: false, passes: true },
            { tag: "empty, one stored", typed: "", stored: true, passes: true },
            { tag: "empty, none stored", typed: "", stored: false, passes: false }
        ]
    }

    function test_applyPasswordCheck(data) {
        scope.script({ hasEditLockPassword: data.stored })
        openWith({ password: 1 })
        var field = child("txtPasswordSetting")
        field.text = data.typed
        dialog.isChanged = true
        appController._clearCalls()
        mouseClick(child("applyBtn"))
        if (data.passes) {
            compare(appController._callsTo("savePreferenceInfo").length, 1)
            return
        }
        var warning = box("passwordLengthBox")
        compare(warning.title, "Error !")
        compare(warning.message, "Password must have from 4 to 8 characters")
        verify(!warning.btnCancelVisible)
        compare(appController._callsTo("savePreferenceInfo"), [])
        verify(dialog.isChanged)
        mouseClick(child("btnOK", warning))
        verify(!dialog.isLockScreen)
        compare(scope.isShowModalWindow, 1)
    }

    function test_applyOrder() {
        openWith({})
        dialog.isChanged = true
        appController._clearCalls()
        mouseClick(child("applyBtn"))
        var wanted = ["setBgColorOfMonitor", "savePreferenceInfo", "saveProjectProperties", "getMultiPointChecked",
                      "refreshUILimitMode"]
        compare(appController._calls().filter(function (n) { return wanted.indexOf(n) >= 0 }), wanted)
        compare(appController._callsTo("saveProjectProperties"), [[false]])
        compare(scope.settingQML.projectName, " - Stage A")
        verify(!dialog.isChanged)
        // Full editing keeps the dialog open.
        verify(scope.windowProjectProperties.visible)
    }

    function test_applyLimitModeCloses() {
        openWith({})
        mouseClick(child("checkBoxEditFunction"))
        mouseClick(child("applyBtn"))
        compare([scope.editPrefs.editFunction, scope.editPrefs.deviceList, scope.editPrefs.monitor], [0, 1, 1])
        verify(!scope.windowProjectProperties.visible)
    }

    function test_applyFailureReported() {
        scope.script({ savePreferenceInfo: false })
        openWith({})
        dialog.isChanged = true
        appController._clearCalls()
        mouseClick(child("applyBtn"))
        var failure = box("updateFailBox")
        compare(failure.message, "Update failed")
        compare(failure.title, "Error !")
        verify(dialog.isChanged)
        compare(appController._callsTo("saveProjectProperties"), [])
        compare(appController._callsTo("refreshUILimitMode"), [])
        mouseClick(child("btnOK", failure))
        verify(scope.windowProjectProperties.visible)
    }

    // ---- Close
    function test_closeUnchangedHides() {
        openWith({})
        mouseClick(child("closeBtn"))
        verify(!scope.windowProjectProperties.visible)
        verify(!scope.windowProjectProperties.isCheckOnClosing)
    }

    function test_closeChangedAsks() {
        openWith({})
        mouseClick(child("checkBoxPassword"))
        mouseClick(child("closeBtn"))
        var question = box("confirmCloseBox")
        compare(question.title, "Close Project Properties")
        compare(question.message, "Do you want to close window without applying?")
        // A second Close while the box is open does nothing.
        dialog.closeClicked()
        compare(scope.isShowModalWindow, 2)
        mouseClick(child("btnCancel", question))
        verify(scope.windowProjectProperties.visible)
        verify(dialog.isChanged)
        mouseClick(child("closeBtn"))
        question = box("confirmCloseBox")
        appController._clearCalls()
        mouseClick(child("btnOK", question))
        compare(appController._callsTo("projectpropertiesRunningInitial").length, 1)
        verify(!scope.windowProjectProperties.visible)
        verify(!dialog.isChanged)
        compare(scope.isShowModalWindow, 0)
    }

    // ---- Access rules
    function test_editFunctionOff() {
        openWith({ bgColor: 1 })
        mouseClick(child("checkBoxEditFunction"))
        verify(child("checkBoxUnitList").checked)
        verify(child("checkBoxMonitor").checked)
        verify(child("rectBoxUnitList").enabled)
        verify(child("rectBoxMonitor").enabled)
        compare([scope.editPrefs.editFunction, scope.editPrefs.deviceList, scope.editPrefs.monitor], [0, 1, 1])
        compare(scope.editPrefs.bgColor, 0)
        verify(dialog.isChanged)
        // And on again.
        mouseClick(child("checkBoxEditFunction"))
        verify(!child("checkBoxUnitList").checked)
        verify(!child("checkBoxMonitor").checked)
        verify(child("recDisableUnitListCheckbox").visible)
        compare(String(child("txtDeviceList").color), "#69737c")
        compare(String(child("txtMonitor").color), "#69737c")
        compare([scope.editPrefs.editFunction, scope.editPrefs.deviceList, scope.editPrefs.monitor], [1, 0, 0])
    }

    function test_deviceListOffIsMonitorOnly() {
        openWith({ editFunction: 0, deviceList: 1, monitor: 1 })
        verify(!child("rectBoxBootUpWindow").enabled)
        mouseClick(child("checkBoxUnitList"))
        verify(child("checkBoxMonitor").checked)
        compare([scope.editPrefs.deviceList, scope.editPrefs.monitor], [0, 1])
        verify(child("rectBoxBootUpWindow").enabled)
        verify(child("recBGColorSetting").enabled)
    }

    function test_monitorBoxIgnoresClicks_data() {
        return [ { tag: "full", f: [1, 0, 0] }, { tag: "with list", f: [0, 1, 1] }, { tag: "monitor only", f: [0, 0, 1] } ]
    }

    function test_monitorBoxIgnoresClicks(data) {
        openWith({ editFunction: data.f[0], deviceList: data.f[1], monitor: data.f[2] })
        var before = child("checkBoxMonitor").checked
        mouseClick(child("checkBoxMonitor"))
        compare(child("checkBoxMonitor").checked, before)
        verify(!dialog.isChanged)
    }

    // ---- Password field
    function test_passwordFieldRefuses_data() {
        return [
            { tag: "hyphen", typed: "ab-1", shown: "ab1" },
            { tag: "blank", typed: "a b", shown: "ab" },
            { tag: "ninth character", typed: "123456789", shown: "12345678" }
        ]
    }

    function test_passwordFieldRefuses(data) {
        openWith({ password: 1 })
        var field = child("txtPasswordSetting")
        typeInto(field, data.typed)
        compare(field.text, data.shown)
    }

    function test_passwordTooShortOnEnter() {
        openWith({ password: 1 })
        var field = child("txtPasswordSetting")
        typeInto(field, "ab")
        keyClick(Qt.Key_Return)
        var warning = box("passwordLengthBox")
        compare(scope.isShowModalWindow, 2)
        mouseClick(child("btnOK", warning))
        compare(scope.isShowModalWindow, 1)
        compare(field.text, "ab")
        tryVerify(function () { return field.activeFocus }, 2000)
        compare(appController._callsTo("setEditLockPassword"), [])
    }

    function test_passwordHandedToController() {
        openWith({ password: 1 })
        var field = child("txtPasswordSetting")
        typeInto(field, "abcd")
        keyClick(Qt.Key_Return)
        compare(appController._callsTo("setEditLockPassword"), [["abcd"]])
        verify(dialog.isChanged)
        // Nothing more on a second finish of the same text.
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(appController._callsTo("setEditLockPassword").length, 1)
        // Reopened: the field is empty and nothing yields the stored value.
        mouseClick(child("closeBtn"))
        mouseClick(child("btnOK", box("confirmCloseBox")))
        open()
        compare(field.text, "")
        compare(dialog.modelData.passString, undefined)
        compare(scope.editPrefs.password, 1)
    }

    function test_passwordBoxWritesFlag() {
        openWith({})
        mouseClick(child("checkBoxPassword"))
        verify(child("recPassword").visible)
        compare(scope.editPrefs.password, 1)
        mouseClick(child("checkBoxPassword"))
        verify(!child("recPassword").visible)
        compare(scope.editPrefs.password, 0)
    }

    // ---- Background and start-up page
    function test_whiteBackground() {
        openWith({ editFunction: 0, deviceList: 0, monitor: 1 })
        appController._clearCalls()
        mouseClick(child("rbBGWhite"))
        compare(scope.editPrefs.bgColor, 1)
        verify(dialog.isChanged)
        verify(dialog.isAndRadio)
        compare(appController._callsTo("setBgColorOfMonitor"), [])
        // Device List on: back to Black.
        mouseClick(child("checkBoxUnitList"))
        verify(child("rbBGBlack").checked)
        compare(scope.editPrefs.bgColor, 0)
        verify(!dialog.isAndRadio)
    }

    function test_bootUpMenu() {
        var pages = [ProjPropsRecords.page(1, "Monitor 01"), ProjPropsRecords.page(2, "Backstage")]
        scope.script({ getPrefernecePageList: pages })
        openWith({ editFunction: 0, deviceList: 0, monitor: 1 })
        mouseClick(child("checkBoxBootUpWindow"))
        compare(scope.editPrefs.monitorPageChk, 1)
        mouseClick(child("recBootUpSelectedItem"))
        var menu = child("menuBootUpWindow")
        tryVerify(function () { return menu.opened }, 2000)
        mouseClick(row(child("lvComboboxBootUp"), "bootUpRow1"))
        compare(child("txtBootUpSelectedItem").text, "Backstage")
        compare(scope.editPrefs.monitorPageID, 2)
        tryVerify(function () { return !menu.visible }, 2000)
    }

    function test_bootUpFlagSteadyOutsideMonitorOnly() {
        openWith({ editFunction: 1, monitorPageChk: 1 })
        for (var round = 0; round < 2; ++round) {
            verify(!child("checkBoxBootUpWindow").checked)
            compare(scope.editPrefs.monitorPageChk, 1)
            scope.windowProjectProperties.visible = false
            open()
        }
    }

    function test_multiPointIgnoresClicks() {
        openWith({ multiPoint: 1 })
        verify(child("checkBoxMultiPoint").checked)
        mouseClick(child("checkBoxMultiPoint"))
        verify(child("checkBoxMultiPoint").checked)
        verify(!dialog.isChanged)
    }
}
