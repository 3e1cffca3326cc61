import QtQuick 2.15
import QtTest 1.2
import "harness"

// The System tab's lower rows of the receiver settings dialog: backup
// frequency switch, field and selectors, the option selectors, the user PIN,
// the receiver reset and the version box.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingOptions"

    function tableReturns() {
        var channels = { 0: ["01", "02"], 2: ["04", "05", "06"], 6: ["02", "07"], 9: ["01"] }
        return {
            getListGroupOfDeviceSetting: ["--", "01", "03", "07", "10"],
            getListChannelOfGroup: function (g) { return channels.hasOwnProperty(g) ? channels[g] : [] },
            getMinChannelOfGroup: function (g) { return channels.hasOwnProperty(g) ? channels[g][0] : "-1" },
            getValueFrequencyOfGroupChannel: function (g, c) {
                return channels.hasOwnProperty(g) ? Number((470 + g * 10 + c * 0.125).toFixed(3)) : -1
            }
        }
    }

    function openWith(device, extra) {
        var returns = tableReturns()
        for (var key in extra)
            returns[key] = extra[key]
        openScene([device], "5:", returns)
        findAllIn(dlg, "rowSystemColumns").forEach(function (row) { waitForItemPolished(row) })
        return device
    }

    function channel(n) {
        return records[0].channelsList[n]
    }

    function column(n) {
        return findNth("txtInFrequencyS", n).parent.parent
    }

    // ---- Another window ----

    // Another window taking the activation while a frequency is typed is not
    // the end of the edit: the typed text stays and nothing is taken; the
    // edit goes on when the window is active again.
    function test_frequencyKeptWhileWindowInactive_data() {
        return [
            { tag: "frequency", field: "txtInFrequencyS", key: "frequency" },
            { tag: "backup frequency", field: "txtInFrequencyBackupS", key: "frequencyBackup" }
        ]
    }

    function test_frequencyKeptWhileWindowInactive(data) {
        openWith(wren([{ frequency: 520.125, backupFrequency: true, frequencyBackup: 500,
                         groupBackup: "03", channelBackup: "05" }, { frequency: 530 }]))
        var field = findNth(data.field, 0)
        var stored = channel(0)[data.key]
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("5")
        keyClick("4")
        setWindowActive(field, false)
        verify(!field.activeFocus, "the window is no longer active")
        compare(field.text, "54", "the typed text stays")
        compare(channel(0)[data.key], stored)
        compare(dlg.needApplySystem, false)
        setWindowActive(field, true)
        verify(field.activeFocus, "the field has the focus again")
        keyClick("0")
        keyClick(Qt.Key_Return)
        compare(field.text, "540.000")
        compare(channel(0)[data.key], 540)
        verify(dlg.needApplySystem)
    }

    // ---- Backup switch ----

    function test_backupSwitch_data() {
        return [
            { tag: "ON with group 10", groupBK: "10", asked: [9], channelEnabled: true },
            { tag: "ON without group", groupBK: "-1", asked: [], channelEnabled: false }
        ]
    }

    function test_backupSwitch(data) {
        openWith(wren([{ frequency: 520.125, backupFrequency: false, groupBackup: data.groupBK }, { frequency: 530 }]))
        compare(findNth("btnGroupBackupS", 0).enabled, false)
        compare(findNth("recTxtInFrequencyBackupS", 0).enabled, false)
        appController._clearCalls()
        mouseClick(findNth("rbBKFrequencyON", 0))
        compare(channel(0).backupFrequency, true)
        compare(appController._callsTo("getListChannelOfGroup").map(function (a) { return a[0] }), data.asked)
        compare(findNth("btnGroupBackupS", 0).enabled, true)
        compare(findNth("btnChannelBackupS", 0).enabled, data.channelEnabled)
        compare(findNth("recTxtInFrequencyBackupS", 0).enabled, true)
        verify(dlg.needApplySystem)
        mouseClick(findNth("rbBKFrequencyOFF", 0))
        compare(channel(0).backupFrequency, false)
        compare([findNth("btnGroupBackupS", 0).enabled, findNth("btnChannelBackupS", 0).enabled], [false, false])
        compare(String(findNth("recTxtInFrequencyBackupS", 0).color), "#606569")
        // A click on the button already checked still marks the tab.
        dlg.needApplySystem = false
        mouseClick(findNth("rbBKFrequencyOFF", 0))
        verify(dlg.needApplySystem)
    }

    function test_backupSwitchWrenOnly() {
        openWith(lark([{ frequency: 606.1, backupFrequency: true, groupBackup: "03" }, { frequency: 612.5 }]))
        compare(findNth("rbBKFrequencyON", 0).visible, false)
        // A Lark record with its backup on shows it, but cannot be edited.
        compare(findNth("btnGroupBackupS", 0).enabled, false)
        compare(findNth("recTxtInFrequencyBackupS", 0).enabled, false)
        compare(findNth("txtGroupBackupSChoosen", 0).text, "03")
    }

    function test_backupField_data() {
        return [
            { tag: "blank, emptied", stored: -1, typed: "", shown: "--", pending: -1, flag: false },
            { tag: "500 emptied", stored: 500, typed: "", shown: "500.000", pending: 500, flag: false },
            { tag: "changed", stored: 500, typed: "600", shown: "600.000", pending: 600, flag: true, cleared: true },
            { tag: "unchanged", stored: 500, typed: "500.000", shown: "500.000", pending: 500, flag: true, cleared: false }
        ]
    }

    function test_backupField(data) {
        openWith(wren([{ frequency: 520.125, backupFrequency: true, frequencyBackup: data.stored,
                         groupBackup: "03", channelBackup: "05" }, { frequency: 530 }]))
        var field = findNth("txtInFrequencyBackupS", 0)
        field.forceActiveFocus()
        compare(field.prevTextStart, data.stored === -1 ? "--" : "500.000")
        field.selectAll()
        if (data.typed === "")
            keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        find("closeBtn").forceActiveFocus()
        compare(field.text, data.shown)
        compare(channel(0).frequencyBackup, data.pending)
        compare(dlg.needApplySystem, data.flag)
        if (data.cleared === true) {
            compare(findNth("txtGroupBackupSChoosen", 0).text, "--")
            compare([channel(0).groupBackup, channel(0).channelBackup], ["-1", "-1"])
        } else if (data.cleared === false) {
            compare([channel(0).groupBackup, channel(0).channelBackup], ["03", "05"])
        }
    }

    function test_backupSelectors() {
        openWith(wren([{ frequency: 520.125, backupFrequency: true, frequencyBackup: 490.5,
                         groupBackup: "03", channelBackup: "05" }, { frequency: 530 }]))
        compare(findNth("txtGroupBackupSChoosen", 0).text, "03")
        var button = findNth("btnGroupBackupS", 0)
        mouseClick(button)
        var menu = findNth("menuGroupBackupSPopup", 0)
        tryVerify(function () { return menu.opened })
        var list = findNth("lvGroupBackupSPopup", 0)
        tryVerify(function () { return list.itemAtIndex(3) !== null })
        appController._clearCalls()
        mouseClick(list.itemAtIndex(3))
        tryVerify(function () { return !menu.visible })
        compare(channel(0).groupBackup, "07")
        compare(channel(0).channelBackup, "-1")
        compare(appController._callsTo("getListChannelOfGroup"), [[6]])
        compare(findNth("lvChannelBackupSPopup", 0).model, ["02", "07"])
        // Taking the second channel looks up group 07 (index 6), channel 07 (index 6).
        findNth("btnChannelBackupS", 0).forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(appController._callsTo("getValueFrequencyOfGroupChannel").pop(), [6, 6])
        compare(findNth("txtInFrequencyBackupS", 0).text, "530.750")
        compare(channel(0).frequencyBackup, 530.75)
        // "--" clears group and channel.
        mouseClick(button)
        tryVerify(function () { return menu.opened })
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        mouseClick(list.itemAtIndex(0))
        compare([channel(0).groupBackup, channel(0).channelBackup], ["-1", "-1"])
        compare(findNth("btnChannelBackupS", 0).enabled, false)
    }

    function test_backupLookupWithoutFrequency() {
        openWith(wren([{ frequency: 520.125, backupFrequency: true, frequencyBackup: 490.5,
                         groupBackup: "03", channelBackup: "05" }, { frequency: 530 }]),
                 { getValueFrequencyOfGroupChannel: -1 })
        findNth("btnChannelBackupS", 0).forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(findNth("txtInFrequencyBackupS", 0).text, "")
        // No 0 MHz reaches the record.
        compare(channel(0).frequencyBackup, -1)
    }

    // ---- Options ----

    function test_optionVisibility_data() {
        return [
            { tag: "Wren", lark: false, col0: [true, true, true, true, true, false, false, false, false],
              col1: [true, false, false, false, false, false, false, false, false] },
            { tag: "Lark", lark: true, col0: [true, true, true, true, true, true, true, true, true],
              col1: [true, false, false, false, false, false, true, true, true] }
        ]
    }

    function test_optionVisibility(data) {
        openWith(data.lark ? lark() : wren())
        var names = ["recComboboxAFMeterS", "recComboboxReceiverLockS", "recComboboxAntennaS",
                     "recComboboxDisplayBrightnessS", "recComboboxUserAccessS", "recComboboxMixOut",
                     "recComboboxReceiverOutputType", "recComboboxRFMode", "recComboboxAES256"]
        compare(names.map(function (n) { return findNth(n, 0).visible }), data.col0)
        compare(names.map(function (n) { return findNth(n, 1).visible }), data.col1)
    }

    function test_optionPicks_data() {
        return [
            { tag: "Receiver Lock", combo: "cbbReceiverLockS", column: 0, index: 1, face: "txtComboboxReceiverLockS",
              shown: "Lock", device: "receiverLock" },
            { tag: "RX2 Line", combo: "cbbReceiverOutputType", column: 1, index: 1,
              face: "txtComboboxReceiverOutputType", shown: "Line", channelField: "receiverOutputType" },
            { tag: "RX1 AF meter TX", combo: "cbbAFMeterS", column: 0, index: 1, face: "txtComboboxAFMeterS",
              shown: "TX", channelField: "afMeter" }
        ]
    }

    function test_optionPicks(data) {
        openWith(lark([{ frequency: 606.1, receiverOutputType: 0, afMeter: 0 },
                       { frequency: 612.5, receiverOutputType: 0, afMeter: 0 }]))
        var otherBefore = data.channelField ? channel(1 - data.column)[data.channelField] : undefined
        pick(findNth(data.combo, data.column), data.index)
        compare(findNth(data.face, data.column).text, data.shown)
        if (data.device)
            compare(records[0][data.device], data.index)
        else {
            compare(channel(data.column)[data.channelField], data.index)
            compare(channel(1 - data.column)[data.channelField], otherBefore)
        }
        verify(find("recApplyBtn").enabled)
    }

    function test_optionSameEntryWritesNothing() {
        openWith(lark())
        pick(findNth("cbbAFMeterS", 0), 0)
        compare(dlg.needApplySystem, false)
    }

    function test_optionValueBeyondList() {
        openWith(lark([{ frequency: 606.1, afMeter: 2 }, { frequency: 612.5 }]))
        compare(findNth("txtComboboxAFMeterS", 0).text, "")
        compare(channel(0).afMeter, 2)
    }

    function test_aes256Unusable() {
        openWith(lark())
        var combo = findNth("cbbAES256", 0)
        compare(combo.enabled, false)
        mouseClick(combo)
        verify(!combo.popup.visible)
        compare(findNth("txtComboboxAES256", 0).text, "OFF")
    }

    function test_modeOrPinFlag_data() {
        return [
            { tag: "opening", action: "none", flag: false },
            { tag: "opening, modes differ", action: "none", rfMode: -1, flag: false },
            { tag: "RF mode picked", action: "rf", flag: true },
            { tag: "RF mode picked, modes differ", action: "rf", rfMode: -1, flag: true },
            { tag: "PIN changed", action: "pin", flag: true },
            { tag: "rebuild after Apply", action: "reload", flag: false }
        ]
    }

    function test_modeOrPinFlag(data) {
        var rfMode = data.rfMode === undefined ? 0 : data.rfMode
        openWith(lark([{ frequency: 606.1, rfMode: rfMode, userPIN: "1234" }, { frequency: 612.5 }]))
        if (data.action === "rf")
            pick(findNth("cbbRFMode", 0), 1)
        if (data.action === "pin") {
            var field = findNth("txtInUserPin", 0)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_5)
            find("closeBtn").forceActiveFocus()
        }
        if (data.action === "reload") {
            appController.infoDeviceChanged()
            appController.infoDeviceChanged()
        }
        compare(dlg.isChangeModeOrPin, data.flag)
        if (data.flag) {
            dlg.needApplySystem = true
            mouseClick(find("recApplyBtn"))
            compare(lastBox().title, "Apply on System Table")
            answer(false)
        }
    }

    // ---- User PIN ----

    function test_userPin_data() {
        return [
            { tag: "empty", typed: "", shown: "0000" },
            { tag: "0", typed: "0", shown: "0000" },
            { tag: "7", typed: "7", shown: "0007" },
            { tag: "07", typed: "07", shown: "0007" },
            { tag: "42", typed: "42", shown: "0042" },
            { tag: "123", typed: "123", shown: "0123" },
            { tag: "1234", typed: "1234", shown: "1234" },
            { tag: "letters refused", typed: "a1b", shown: "0001" },
            { tag: "fifth digit refused", typed: "12345", shown: "1234" }
        ]
    }

    function test_userPin(data) {
        openWith(lark([{ frequency: 606.1, userPIN: "9876" }, { frequency: 612.5 }]))
        var field = findNth("txtInUserPin", 0)
        field.forceActiveFocus()
        field.selectAll()
        if (data.typed === "")
            keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        find("closeBtn").forceActiveFocus()
        compare(field.text, data.shown)
        compare(channel(0).userPIN, data.shown)
    }

    function test_userPinHiddenOnWren() {
        openWith(wren())
        compare(findNth("recTxtInUserPin", 0).visible, false)
        compare(find("txtUserPin").visible, false)
    }

    // ---- Reset ----

    function templateReset(receiver) {
        var record = records[0].channelsList[receiver]
        record.userPIN = "1357"
        record.squelchAuto = false
    }

    function test_reset() {
        openWith(wren([{ frequency: 520.125, group: "03", channel: "05", channelName: "MC1", receiverLevel: -10,
                         manualThresholdLevel: 7, backupFrequency: true, groupBackup: "03", channelBackup: "04",
                         userPIN: "1111" },
                       { frequency: 530.25, group: "01", channel: "02", channelName: "MC2", receiverLevel: -20,
                         manualThresholdLevel: 9, backupFrequency: true, groupBackup: "01", channelBackup: "01",
                         afMeter: 1, userPIN: "2222" }]),
                 { resetRX: function (r) { testCase.templateReset(r) }, getMinValidFreq: 470 })
        var button = findNth("rxResetBtn", 1)
        compare(findNth("txtRxReset", 1).text, "RX2 Reset")
        mouseClick(button)
        compare(appController._callsTo("resetRX"), [[1]])
        compare(appController._callsTo("getMinValidFreq"), [["KLV-Q7740_QX5"]])
        compare(dlg.indexRXReset, 1)
        var second = channel(1)
        // The emptied name field stores the blank mark.
        compare([second.group, second.channel, second.frequency, second.channelName], ["-1", "-1", 470, "-1"])
        compare([second.receiverLevel, second.manualThresholdLevel, second.backupFrequency, second.afMeter],
                [0, 1, false, 0])
        compare([findNth("txtInFrequencyS", 1).text, findNth("txtInFrequencyBackupS", 1).text], ["470.000", "470.000"])
        compare([findNth("txtGroupSChoosen", 1).text, findNth("txtChannelBackupSChoosen", 1).text], ["--", "--"])
        compare([findNth("txtInReceiverLevel", 1).text, findNth("txtInManualThresholdS", 1).text], ["0", "01"])
        compare(findNth("rbBKFrequencyON", 1).checked, false)
        compare(findNth("txtInUserPin", 1).text, "1357")
        compare(records[0].displayBrightness, 1)
        // The first column keeps its values.
        compare([channel(0).group, channel(0).frequency, channel(0).userPIN], ["03", 520.125, "1111"])
        verify(dlg.needApplySystem)
        // Return resets again; Space does not.
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(appController._callsTo("resetRX").length, 1)
        keyClick(Qt.Key_Return)
        compare(appController._callsTo("resetRX").length, 2)
        compare(dlg.indexRXReset, 2)
    }

    // ---- Version box ----

    function test_versionBox_data() {
        return [
            { tag: "Wren", model: "KLV-Q7740", rows: 4, fw: "0", fwShown: "", mcu: "0", band: "QX5" },
            { tag: "Lark", model: "KLV-QD6630", rows: 7, fw: "2.1", fwShown: "2.1", mcu: "0", band: "-1" },
            { tag: "other", model: "X", rows: 4, fw: "-1", fwShown: "", mcu: "1.0", band: "QX5" }
        ]
    }

    function test_versionBox(data) {
        openWith(makeDevice(data.model, data.band, [{ frequency: 606.1 }, { frequency: 612.5 }],
                            { deviceFWVer: data.fw, deviceMCUVer: data.mcu, deviceDSPVer: "", mode: "HD" }))
        var labels = ["txtModelS", "txtBandS", "txtFWVersionS", "txtMCUVersionS", "txtDSPVersionS",
                      "txtFPGAVersionS", "txtModS"]
        compare(labels.filter(function (n) { return find(n).visible }).length, data.rows)
        compare(find("txtFWVersionValueS").text, data.fwShown)
        compare(find("txtMCUVersionValueS").text, data.mcu)
        compare(find("txtBandValueS").text, data.band === "-1" ? "" : data.band)
        compare(find("txtModS").text, "Mod : ")
        var mod = find("txtModS").y
        var above = find(data.rows === 7 ? "txtFPGAVersionS" : "txtFWVersionS")
        compare(mod, above.y + above.height + 5)
    }

    function test_versionBoxShowsLastDevice() {
        var first = lark()
        var second = makeDevice("KLV-QD6630", "QX8", [{ frequency: 530 }], { deviceFWVer: "3.3" })
        openScene([first, second], "4:5:", tableReturns())
        compare(find("txtBandValueS").text, "QX8")
        compare(find("txtFWVersionValueS").text, "3.3")
    }
}
