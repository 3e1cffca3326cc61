import QtQuick 2.15
import QtTest 1.2
import "harness"

// The receiver settings dialog's Apply flow per tab, with its questions, and
// the Group/Channel tab's Reset, Import and Export.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingApply"

    // Apply is not scripted: the fake emits what the controller emitted for
    // it (the devices re-read inside the apply).
    function openOnTab(device, tab, returns) {
        var scripted = {}
        for (var key in returns)
            scripted[key] = returns[key]
        openScene([device], "5:", scripted)
        if (tab !== 0)
            clickTab(tab)
        appController._clearCalls()
    }

    function clickApply() {
        mouseClick(find("recApplyBtn"))
    }

    // Network tab: {notice due or not} x {matched or not} x {OK, Cancel}.
    function test_network_data() {
        var rows = []
        var notices = [false, true]
        var matches = [false, true]
        var answers = [true, false]
        for (var n = 0; n < 2; ++n) {
            for (var m = 0; m < 2; ++m) {
                for (var a = 0; a < 2; ++a) {
                    if (!matches[m] && !answers[a])
                        continue // nothing to cancel: no reboot question
                    rows.push({
                        tag: (notices[n] ? "notice" : "no notice") + " / " + (matches[m] ? "matched" : "unmatched")
                             + (matches[m] ? (answers[a] ? " / OK" : " / Cancel") : ""),
                        notice: notices[n], matched: matches[m], ok: answers[a]
                    })
                }
            }
        }
        return rows
    }

    function test_network(data) {
        openOnTab(wren(), 1, { checkExistsMatchingItemInDeviceSetting: data.matched })
        dlg.needApplyNetwork = true
        dlg.needApplyTx = true
        if (data.notice) {
            dlg.indexNotification = 1
            dlg.isShowWarning = true
        }
        clickApply()
        if (data.notice) {
            compare(boxes().length, 1)
            compare(lastBox().title, "Warning status of Notification")
            compare(applyCalls().length, 0)
            compare(dlg.isShowWarning, false)
            answer(true)
        }
        if (data.matched) {
            compare(boxes().length, 1)
            var box = lastBox()
            compare(box.title, "Reboot Device")
            compare(box.defaultFocusOK, false)
            verify(findIn(box.contentItem, "btnCancel").activeFocus || findIn(box.contentItem, "btnCancel").focus)
            // The red frame fills the whole window: no band beside it.
            compare(box.width, 550)
            compare(box.dialogWidth, 550)
            compare(findIn(box.contentItem, "rowMessage").parent.parent.width, 550)
            verifyBoxIsItsWindow(box)
            compare(applyCalls().length, 0)
            answer(data.ok)
        }
        compare(boxes().length, 0)
        compare(dlg.isDlgMsgShowing, false)
        var expectSend = !data.matched || data.ok
        compare(applyCalls(), expectSend ? [["5:", 1, -1, false, false, data.matched]] : [])
        compare(dlg.needApplyNetwork, !expectSend)
        compare(find("recApplyBtn").enabled, !expectSend)
        // The controller's reload inside the apply left the TX flag alone.
        compare(dlg.needApplyTx, true)
        compare(scene.isShowModalWindow, 1)
    }

    function test_tx_data() {
        return [
            { tag: "OK", ok: true },
            { tag: "Cancel", ok: false }
        ]
    }

    function test_tx(data) {
        openOnTab(lark(), 3, {})
        dlg.needApplyTx = true
        dlg.needApplySystem = true
        clickApply()
        compare(boxes().length, 1)
        var box = lastBox()
        compare(box.title, "Apply on TX Table")
        compare(box.message, "Please sync Tx to apply changes using TX SYNC menu on Rx.")
        compare(box.dialogWidth, 500)
        compare(dlg.needApplyTx, false)
        verify(dlg.isLockScreen)
        answer(data.ok)
        compare(applyCalls(), data.ok ? [["5:", 3, -1, false, false, false]] : [])
        compare(dlg.needApplyTx, !data.ok)
        compare(dlg.needApplySystem, true)
        compare(dlg.isDlgMsgShowing, false)
        compare(boxes().length, 0)
        compare(scene.isShowModalWindow, 1)
    }

    // System tab: the questions that come before the seven-argument call.
    function test_system_data() {
        return [
            { tag: "Wren, no question", device: "wren", modeOrPin: false, multipoint: false, answers: [], titles: [],
              sent: [["5:", 0, -1, false, false, false, false]] },
            { tag: "Lark, no change of mode or PIN", device: "lark", modeOrPin: false, multipoint: false, answers: [],
              titles: [], sent: [["5:", 0, -1, false, false, false, false]] },
            { tag: "Lark, mode changed, OK", device: "lark", modeOrPin: true, multipoint: false, answers: [true],
              titles: ["Apply on System Table"], sent: [["5:", 0, -1, false, false, false, false]] },
            { tag: "Lark, mode changed, Cancel", device: "lark", modeOrPin: true, multipoint: false, answers: [false],
              titles: ["Apply on System Table"], sent: [] },
            { tag: "multipoint, OK", device: "wren", modeOrPin: false, multipoint: true, answers: [true],
              titles: ["Change Frequency"], sent: [["5:", 0, -1, false, false, false, true]] },
            { tag: "multipoint, Cancel", device: "wren", modeOrPin: false, multipoint: true, answers: [false],
              titles: ["Change Frequency"], sent: [] },
            { tag: "Lark, multipoint then mode, OK OK", device: "lark", modeOrPin: true, multipoint: true,
              answers: [true, true], titles: ["Change Frequency", "Apply on System Table"],
              sent: [["5:", 0, -1, false, false, false, true]] },
            { tag: "Lark, multipoint then mode, OK Cancel", device: "lark", modeOrPin: true, multipoint: true,
              answers: [true, false], titles: ["Change Frequency", "Apply on System Table"], sent: [] }
        ]
    }

    function test_system(data) {
        openOnTab(data.device === "lark" ? lark() : wren(), 0,
                  { checkFreqBeforeApplyDeviceSetting: data.multipoint })
        dlg.needApplySystem = true
        dlg.isChangeModeOrPin = data.modeOrPin
        clickApply()
        compare(appController._callsTo("checkFreqBeforeApplyDeviceSetting"), [["5:", 0, -1, false, false]])
        for (var i = 0; i < data.titles.length; ++i) {
            compare(boxes().length, 1)
            compare(lastBox().title, data.titles[i])
            // Every question of the dialog locks it and blocks a second apply.
            verify(dlg.isDlgMsgShowing)
            verify(dlg.isLockScreen)
            dlg.applyTriggered()
            compare(boxes().length, 1)
            answer(data.answers[i])
        }
        compare(boxes().length, 0)
        compare(applyCalls(), data.sent)
        compare(dlg.needApplySystem, data.sent.length === 0)
        compare(dlg.isShowingDlg, false)
        compare(dlg.isDlgMsgShowing, false)
        compare(scene.isShowModalWindow, 1)
        if (data.sent.length > 0) {
            compare(dlg.isChangeModeOrPin, false)
            // The units re-read inside the apply: the columns are read again.
            var calls = appController._calls()
            verify(calls.lastIndexOf("getDeviceSetting") > calls.indexOf("applyDeviceSettingRequest"),
                   "the settings' columns are read again after the apply")
        }
    }

    // An apply that did not reach every unit (one went silent): the dialog
    // keeps what the user typed, ready to be applied again, and gathers
    // nothing from the units.
    // The refusal comes later (a unit went silent) or at once, inside the
    // apply (a unit that is offline gets nothing).
    function test_failedApplyKeepsTheEdit_data() {
        return [
            { tag: "refused later", atOnce: false },
            { tag: "refused at once", atOnce: true }
        ]
    }

    function test_failedApplyKeepsTheEdit(data) {
        var device = wren()
        var offline = true
        openOnTab(device, 0, data.atOnce ? {
            applyDeviceSettingRequest: function () {
                if (!offline)
                    return
                // A refusal at once: the unit's error, then the re-read.
                appController.updateFail()
                appController.deviceError(-1)
                appController.infoDeviceChanged()
                appController.indexGroupChannelChange()
            },
            offlineUnitsOfSettings: "KLV-Q7740 (ID 1) at 127.0.0.3",
            unappliedSettingChanges: ["channelName:1"]
        } : {})
        dlg.needApplySystem = true
        if (data.atOnce)
            device.devicePowerStatus = false
        clickApply()
        compare(applyCalls().length, 1)
        if (data.atOnce) {
            compare(dlg.needApplySystem, true, "Apply is offered again")
            var box = find("windowDLMessageUpdateFailDV")
            compare(box.title, "Not Written")
            verify(box.message.indexOf("KLV-Q7740 (ID 1) at 127.0.0.3") >= 0, "the box names the unit: " + box.message)
            verify(box.message.indexOf("Channel Name (RX 1)") >= 0, "the box names what was not written: " + box.message)
            box.accepted()
            verify(find("recApplyBtn").enabled)
            // Values that follow while it is still offline send nothing.
            appController.deviceSettingFollowing()
            appController.deviceSettingFollowed(true, false)
            compare(applyCalls().length, 1)
            // Back online: the Apply goes as it was pressed.
            offline = false
            appController.deviceSettingFollowing()
            device.devicePowerStatus = true
            appController.deviceSettingFollowed(true, false)
            compare(applyCalls().length, 2, "sent again once the unit is back")
            compare(applyCalls()[1].slice(0, 2), applyCalls()[0].slice(0, 2))
            compare(dlg.needApplySystem, false)
            return
        }
        compare(dlg.needApplySystem, false)
        appController._clearCalls()
        appController.updateFail()
        compare(appController._callsTo("collectionInfoDeviceSetting"), [])
        compare(dlg.needApplySystem, true, "Apply is offered again")
        // Every silent command of the apply reports it.
        dlg.needApplySystem = false
        appController.updateFail()
        compare(appController._callsTo("collectionInfoDeviceSetting"), [])
        compare(dlg.needApplySystem, true)
    }

    // A Group/Channel apply that did not get through: the next Apply sends
    // the table the dialog shows again, not the units' own tables; one that
    // got through is not repeated by a later failure of another apply.
    function test_failedTableApplySentAgain_data() {
        return [
            { tag: "imported table", imported: true, reset: false },
            { tag: "reset table", imported: false, reset: true },
            { tag: "edited cells", edit: true, imported: true, reset: false }
        ]
    }

    function test_failedTableApplySentAgain(data) {
        openOnTab(wren(), 2, {})
        dlg.needApplyGroupChannel = true
        dlg.isImportGroupChannel = data.imported && !data.edit
        dlg.flagEditGroupChannel = data.edit === true
        dlg.flagResetGroupChannel = data.reset
        clickApply()
        appController.updateFail()
        verify(find("recApplyBtn").enabled, "Apply is offered again")
        clickApply()
        var sent = applyCalls()
        compare(sent.length, 2)
        compare([sent[1][3], sent[1][4]], [data.imported, data.reset], "the second Apply sends the table shown")
        compare(appController._callsTo("applyGroupChannelFromScreen").length, data.edit ? 1 : 0)
        // Every silent command of the apply reports it: the marks stay as one.
        appController.updateFail()
        appController.updateFail()
        clickApply()
        compare(applyCalls()[2].slice(3, 5), [data.imported, data.reset])
    }

    // An edited matrix goes with the next apply, also after a question.
    function test_matrixEditCarriedBySystemApply_data() {
        return [
            { tag: "sent at once", device: "wren", modeOrPin: false },
            { tag: "after the sync question", device: "lark", modeOrPin: true }
        ]
    }

    function test_matrixEditCarriedBySystemApply(data) {
        openOnTab(data.device === "lark" ? lark() : wren(), 0, {})
        dlg.needApplySystem = true
        dlg.isChangeModeOrPin = data.modeOrPin
        dlg.flagEditGroupChannel = true
        dlg.indexRXReset = 1
        clickApply()
        compare(appController._callsTo("applyGroupChannelFromScreen").length, 1)
        if (data.modeOrPin)
            answer(true)
        compare(applyCalls(), [["5:", 0, 1, true, false, false, false]])
        // Used up by the send.
        compare([dlg.isImportGroupChannel, dlg.indexRXReset, dlg.flagEditGroupChannel], [false, -1, false])
    }

    function test_marksResetByNewOpening() {
        openOnTab(wren(), 0, {})
        dlg.isImportGroupChannel = true
        dlg.flagResetGroupChannel = true
        dlg.flagEditGroupChannel = true
        dlg.indexRXReset = 0
        host.visible = false
        scene.open()
        compare([dlg.isImportGroupChannel, dlg.flagResetGroupChannel, dlg.flagEditGroupChannel, dlg.indexRXReset],
                [false, false, false, -1])
    }

    function test_groupChannelApply() {
        openOnTab(wren(), 2, {})
        dlg.needApplyGroupChannel = true
        dlg.flagImport = true
        dlg.isImportGroupChannel = true
        clickApply()
        compare(applyCalls(), [["5:", 2, -1, true, false, false]])
        verify(dlg.wasApplyed)
        compare([dlg.needApplyGroupChannel, dlg.flagImport, dlg.isImportGroupChannel, dlg.flagResetGroupChannel],
                [false, false, false, false])
    }

    function test_bottomButtons_data() {
        return [
            { tag: "Wren, System", device: "wren", tab: 0, apply: true, reset: false, io: false },
            { tag: "Wren, Network", device: "wren", tab: 1, apply: true, reset: false, io: false },
            { tag: "Wren, Group/Channel", device: "wren", tab: 2, apply: true, reset: true, io: true },
            { tag: "Wren, TX", device: "wren", tab: 3, apply: true, reset: false, io: false },
            { tag: "Lark, Group/Channel", device: "lark", tab: 2, apply: false, reset: false, io: false },
            { tag: "other model, Group/Channel", device: "other", tab: 2, apply: true, reset: true, io: false }
        ]
    }

    function test_bottomButtons(data) {
        var device = data.device === "lark" ? lark() : (data.device === "wren" ? wren()
                                                                               : makeDevice("X", "", [{}]))
        openOnTab(device, data.tab, {})
        compare(find("recApplyBtn").visible, data.apply)
        compare(find("resetBtn").visible, data.reset)
        compare(find("importBtn").visible, data.io)
        compare(find("exportBtn").visible, data.io)
    }

    function test_resetThenApply() {
        openOnTab(wren(), 2, {})
        mouseClick(find("resetBtn"))
        compare(appController._calls(), ["resetGroupChannel"])
        verify(dlg.flagResetGroupChannel)
        verify(find("recApplyBtn").enabled)
        clickApply()
        dlg.needApplyGroupChannel = true
        clickApply()
        var sent = applyCalls()
        compare(sent.length, 2)
        compare(sent[0][4], true)
        compare(sent[1][4], false)
    }

    function test_import_data() {
        return [
            { tag: "read", error: null, boxes: 0, marked: true },
            { tag: "refused file", error: 5, boxes: 1, marked: false },
            { tag: "cannot open", error: 1, boxes: 1, marked: false },
            { tag: "wrong extension", error: 4, boxes: 0, marked: false }
        ]
    }

    function test_import(data) {
        openOnTab(wren(), 2, {
            importGroupChannelFromCSV: function () {
                if (data.error !== null)
                    appController.errorFromFileManager(8, data.error)
                else
                    appController.groupChannelChanged()
            }
        })
        var fileDialog = null
        var resources = find("importBtn").background.resources
        for (var i = 0; i < resources.length; ++i) {
            if (resources[i].exportType === false)
                fileDialog = resources[i]
        }
        verify(fileDialog !== null)
        compare(String(fileDialog.folder), "file:///tmp")
        fileDialog.file = "file:///tmp/table.csv"
        fileDialog.accept()
        var names = appController._calls().filter(function (n) {
            return n === "getPreDataBeforeImportGroupChannel" || n === "importGroupChannelFromCSV"
                    || n === "savePathOfFiles"
        })
        compare(names, ["getPreDataBeforeImportGroupChannel", "importGroupChannelFromCSV", "savePathOfFiles"])
        compare(appController._callsTo("importGroupChannelFromCSV"), [["file:///tmp/table.csv", false]])
        // Only a file taken marks the table; a refused one is reported and leaves Apply as it was.
        compare([dlg.flagImport, dlg.isImportGroupChannel, dlg.needApplyGroupChannel],
                [data.marked, data.marked, data.marked])
        compare(find("recApplyBtn").enabled, data.marked)
        compare(boxes().length, data.boxes)
        while (boxes().length > 0)
            answer(true)
    }

    // Import and Export of the Group/Channel table given as the user gives
    // them, then only what the controller emitted for each (nothing sent by
    // hand): the table taken and waiting for Apply, or the export's message.
    function test_tableFileAsRecorded_data() {
        return [
            { tag: "import", button: "importBtn", exportType: false, file: "file:///tmp/files/groups.csv",
              marked: true, message: "" },
            { tag: "export", button: "exportBtn", exportType: true, file: "file:///tmp/files/groups.csv",
              marked: false, message: "Export success!" }
        ]
    }

    function test_tableFileAsRecorded(data) {
        openOnTab(wren(), 2, {})
        var fileDialog = null
        var resources = find(data.button).background.resources
        for (var i = 0; i < resources.length; ++i) {
            if (resources[i].exportType === data.exportType)
                fileDialog = resources[i]
        }
        verify(fileDialog !== null)
        fileDialog.file = data.file
        fileDialog.accept()
        if (data.message !== "")
            tryVerify(function () { return boxes().length === 1 }, 5000, "the export's outcome is shown")
        compare([dlg.flagImport, dlg.isImportGroupChannel, dlg.needApplyGroupChannel],
                [data.marked, data.marked, data.marked])
        compare(find("recApplyBtn").enabled, data.marked)
        compare(boxes().map(function (b) { return b.message }), data.message === "" ? [] : [data.message])
        while (boxes().length > 0)
            answer(true)
    }

    // The controller gives a local path; the file dialogs take a folder URL.
    function test_lastFolder_data() {
        return [
            { tag: "local path", path: "/home/sound/tables", url: "file:///home/sound/tables" },
            { tag: "already a URL", path: "file:///srv/csv", url: "file:///srv/csv" }
        ]
    }

    function test_lastFolder(data) {
        openOnTab(wren(), 2, { getPathOfFileOpenOrSave: data.path })
        compare(String(dlg.lastFolderUrl()), data.url)
    }

    function test_export() {
        openOnTab(wren(), 2, {})
        var fileDialog = null
        var resources = find("exportBtn").background.resources
        for (var i = 0; i < resources.length; ++i) {
            if (resources[i].exportType === true)
                fileDialog = resources[i]
        }
        verify(fileDialog !== null)
        var before = flags()
        fileDialog.file = "file:///tmp/out.csv"
        fileDialog.accept()
        compare(appController._callsTo("exportGroupChannelToCSV"), [["file:///tmp/out.csv"]])
        compare(flags(), before)
        compare([dlg.flagImport, dlg.isImportGroupChannel], [false, false])
    }

    function test_importExportInertWhileBoxUp_data() {
        return [
            { tag: "Import", button: "maImportBtn" },
            { tag: "Export", button: "maExportBtn" }
        ]
    }

    function test_importExportInertWhileBoxUp(data) {
        openOnTab(wren(), 2, {})
        dlg.isDlgMsgShowing = true
        compare(find(data.button).enabled, false)
        mouseClick(find(data.button))
        compare(appController._calls(), [])
    }
}
