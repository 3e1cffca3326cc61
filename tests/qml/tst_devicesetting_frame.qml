import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The receiver settings dialog's frame: opening, the close check, tab
// switching, defaults, the group/channel table, keys, controller signals,
// texts and the host-window drag.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingFrame"

    function test_loadPageOnHiddenDialogCallsNothing() {
        makeScene([lark()], "5:", {})
        appController._clearCalls()
        dlg.loadPage()
        compare(appController._calls(), [])
    }

    function test_opening_data() {
        return [
            { tag: "Lark", device: "lark", rows: 40, groups: 17 },
            { tag: "Wren", device: "wren", rows: 60, groups: 10 }
        ]
    }

    function test_opening(data) {
        var device = data.device === "lark" ? lark() : wren()
        makeScene([device], "5:", {})
        appController._clearCalls()
        scene.open()
        var names = appController._calls()
        compare(names.slice(0, 4), ["getIDOfLastDevice", "getModelNameOfDevice", "getBandNameOfDevice",
                                    "getDeviceSeries"])
        // The defaults ask the series twice more (output range and HPF list) before the last step.
        compare(names.filter(function (n) { return n === "getDeviceSeries" }).length, 3)
        compare(names.filter(function (n) { return n === "getEnableValueChannel" }).length, data.groups)
        compare(names.filter(function (n) { return n === "getValueGroupChannelCell" }).length,
                data.rows * data.groups)
        compare(names.filter(function (n) { return n === "getDeviceSetting" }).length, 3)
        compare(names[names.length - 1], "getDeviceSetting")
        compare(find("lvGroupChannel").count, data.rows)
        // The TX lists' creation handlers set needApplyTx; opening clears every flag.
        compare(flags(), [false, false, false, false])
        compare(find("rpTXContent").count, 1)
        compare(dlg.modelName, device.modelName)
        compare(dlg.freqRX, device.channelsList[1].frequency)
        verify(scene.isDeviceDL)
    }

    // Close icon and Close button, with and without unapplied changes.
    function test_closeCheck_data() {
        var rows = []
        var flagSets = [
            { name: "nothing", values: [false, false, false, false] },
            { name: "system", values: [true, false, false, false] },
            { name: "network", values: [false, true, false, false] },
            { name: "groupchannel", values: [false, false, true, false] },
            { name: "tx", values: [false, false, false, true] }
        ]
        var ways = ["imgDeviceSettingCloseButton", "closeBtn"]
        for (var f = 0; f < flagSets.length; ++f) {
            for (var w = 0; w < ways.length; ++w) {
                var answers = flagSets[f].name === "nothing" ? [null] : [true, false]
                for (var a = 0; a < answers.length; ++a) {
                    rows.push({
                        tag: flagSets[f].name + " / " + ways[w] + (answers[a] === null ? "" : (answers[a] ? " / OK" : " / Cancel")),
                        values: flagSets[f].values, way: ways[w], ok: answers[a]
                    })
                }
            }
        }
        return rows
    }

    function test_closeCheck(data) {
        openScene([wren()], "5:", {})
        clickTab(2)
        dlg.flagImport = true
        setFlags(data.values)
        appController._clearCalls()
        mouseClick(find(data.way))
        if (data.ok === null) {
            compare(boxes().length, 0)
            verify(!host.visible)
            compare(dlg.isDlgMsgShowing, false)
            compare(find("bar").currentIndex, 0)
            compare(host.isCheckOnClosing, false)
            compare(appController._callsTo("checkInfoGroupChannelOfDevices").length, 0)
            return
        }
        compare(boxes().length, 1)
        var box = lastBox()
        compare(box.title, "Close device setting")
        compare(box.message, "Do you want to close window without applying?")
        verify(dlg.isDlgMsgShowing)
        // A second click while the box is up is ignored.
        mouseClick(find(data.way))
        compare(boxes().length, 1)
        answer(data.ok)
        compare(boxes().length, 0)
        compare(dlg.isDlgMsgShowing, false)
        if (data.ok) {
            verify(!host.visible)
            compare(find("bar").currentIndex, 0)
            compare(flags(), [false, false, false, false])
            compare(dlg.flagImport, false)
            compare(appController._callsTo("checkInfoGroupChannelOfDevices"), [["5:"]])
            // flagImport was cleared before the tab went back: the table was not handed over.
            compare(appController._callsTo("collectGroupChannelTableOfDeviceSetting").length, 0)
        } else {
            verify(host.visible)
            compare(find("bar").currentIndex, 2)
            compare(flags(), data.values)
            compare(appController._callsTo("checkInfoGroupChannelOfDevices").length, 0)
        }
        compare(scene.isShowModalWindow, data.ok ? 0 : 1)
    }

    function test_tabSwitchAfterImport() {
        openScene([wren()], "5:", {})
        clickTab(2)
        dlg.flagImport = true
        clickTab(3)
        var sent = appController._callsTo("collectGroupChannelTableOfDeviceSetting")
        compare(sent.length, 1)
        compare(sent[0], ["5:", "--", "--", -1, "--", "--", -1, "--", "--", -1, "--", "--", -1])
        clickTab(2)
        clickTab(1)
        compare(appController._callsTo("collectGroupChannelTableOfDeviceSetting").length, 1)
    }

    function test_tabSwitchAfterGroupChannelApply() {
        openScene([wren()], "5:", {})
        clickTab(2)
        dlg.needApplyGroupChannel = true
        mouseClick(find("recApplyBtn"))
        verify(dlg.wasApplyed)
        clickTab(3)
        clickTab(1)
        compare(appController._callsTo("updateIndexGroupChannelUsing").length, 0)
        clickTab(0)
        compare(appController._callsTo("updateIndexGroupChannelUsing").length, 1)
        compare(dlg.wasApplyed, false)
        clickTab(3)
        clickTab(0)
        compare(appController._callsTo("updateIndexGroupChannelUsing").length, 1)
    }

    function test_networkButton_data() {
        return [
            { tag: "one device", ids: "3:", enabled: true, opacity: 1.0 },
            { tag: "two devices", ids: "3:7:", enabled: false, opacity: 0.3 }
        ]
    }

    function test_networkButton(data) {
        openScene([wren()], data.ids, {})
        var button = find("networkTabButton")
        compare(button.enabled, data.enabled)
        compare(button.background.opacity, data.opacity)
        mouseClick(button)
        compare(find("bar").currentIndex, data.enabled ? 1 : 0)
    }

    function test_defaults_data() {
        return [
            { tag: "Wren", model: "KLV-Q7740", out: [-60, 0, 2], hpf: 3, series: 0, channels: 60 },
            { tag: "Lark", model: "KLV-QD6630", out: [-12, 20, 1], hpf: 5, series: 1, channels: 40 },
            { tag: "no model", model: "", out: [-12, 20, 1], hpf: 5, series: -1, channels: 40 },
            { tag: "other model", model: "X", out: [-12, 20, 1], hpf: 5, series: -1, channels: 40 }
        ]
    }

    function test_defaults(data) {
        openScene([makeDevice(data.model, "QX5", [{ frequency: 606.1 }, { frequency: 612.5 }])], "5:", {})
        compare([dlg.infoReceiverOut.min, dlg.infoReceiverOut.max, dlg.infoReceiverOut.step], data.out)
        compare(dlg.infoDefaultHPFTX.length, data.hpf)
        compare(dlg.isserialmode, data.series)
        compare(dlg.numChannelsOfDeice, data.channels)
        compare(dlg.infoSquelchAuto, [])
        compare(dlg.infoGainSquelchManual[16], dlg.infoSquelchManual.outlier)
    }

    function test_rfPowerByBand_data() {
        return [
            { tag: "QX3 with blanks", band: " QX3 ", entries: ["NoChange", "Low:2mW", "High:10mW"] },
            { tag: "lower case", band: "qx3", entries: ["NoChange", "Low:2mW", "Mid:10mW", "High:50mW"] }
        ]
    }

    function test_rfPowerByBand(data) {
        openScene([makeDevice("KLV-QD6630", data.band, [{ frequency: 606.1 }])], "5:", {})
        compare(dlg.infoDefaultRFPowerTX, data.entries)
    }

    function test_lockScreen_data() {
        return [
            { tag: "0", count: 0, locked: false },
            { tag: "1", count: 1, locked: false },
            { tag: "2", count: 2, locked: true },
            { tag: "3", count: 3, locked: true }
        ]
    }

    function test_lockScreen(data) {
        openScene([wren()], "5:", {})
        scene.isShowModalWindow = data.count
        compare(dlg.isLockScreen, data.locked)
        compare(find("recTabbar").enabled, !data.locked)
        compare(find("recLockShield").visible, data.locked)
        mouseClick(find("txTabButton"))
        compare(find("bar").currentIndex, data.locked ? 0 : 3)
    }

    // Cells: controller text -> colour and shown text.
    function test_cellColours_data() {
        return [
            { tag: "470", value: "470.000_1", color: "green", text: "470.000" },
            { tag: "579.999", value: "579.999_1", color: "green", text: "579.999" },
            { tag: "580", value: "580.000_1", color: "blue", text: "580.000" },
            { tag: "590", value: "590.000_1", color: "blue", text: "590.000" },
            { tag: "469.975", value: "469.975_1", color: "#b35900", text: "469.975" },
            { tag: "590.025", value: "590.025_1", color: "#b35900", text: "590.025" },
            { tag: "-1", value: "-1.000_1", color: "transparent", text: "" },
            // A cell of the second list: the recording holds none.
            { tag: "0 of the other list", value: "0_2", color: "transparent", text: "", unrecorded: true },
            { tag: "no cell", value: "", color: "transparent", text: "" }
        ]
    }

    function test_cellColours(data) {
        allowedUnlikeController = data.unrecorded ? ["getValueGroupChannelCell"] : []
        openScene([wren()], "5:", {
            getValueGroupChannelCell: function (g, c) {
                return g === 3 && c === 7 ? data.value : appController._recorded("getValueGroupChannelCell", [g, c], "")
            }
        })
        var model = find("lvGroupChannel").model
        var cell = model.get(7).info.get(3)
        compare(cell.color, data.color)
        compare(cell.text, data.text)
    }

    function test_applyGroupChannelMatrix() {
        // A table of blank cells but two: the recorded Wren has every cell.
        allowedUnlikeController = ["getValueGroupChannelCell"]
        openScene([wren()], "5:", {
            getValueGroupChannelCell: function (g, c) {
                if (g === 2 && c === 5)
                    return "520.125_1"
                if (g === 0 && c === 7)
                    return "606.500_1"
                return ""
            }
        })
        dlg.applyGroupChannelMatrix()
        compare(appController._callsTo("applyGroupChannelFromScreen"),
                [[["520.125", "606.500"], [2, 0], [5, 7]]])
    }

    function test_groupImages_data() {
        return [
            { tag: "Wren", device: "wren", asked: 10 },
            { tag: "Lark", device: "lark", asked: 17 }
        ]
    }

    function test_groupImages(data) {
        openScene([data.device === "lark" ? lark() : wren()], "5:", {
            getEnableValueChannel: function (g) { return g % 2 === 0 }
        })
        compare(find("imgGroupChannelValue01").source, "qrc:/resource/CheckIcon.png")
        compare(find("imgGroupChannelValue02").source, "")
        compare(find("imgGroupChannelValue17").source, data.asked === 17 ? "qrc:/resource/CheckIcon.png" : "")
    }

    function test_ctrlA_data() {
        return [
            { tag: "Lark, Ctrl+A", device: "lark", ctrl: true, release: false, rows: 40 },
            { tag: "Wren, Ctrl+A", device: "wren", ctrl: true, release: false, rows: 60 },
            { tag: "A alone", device: "wren", ctrl: false, release: false, rows: 0 },
            { tag: "Ctrl released first", device: "wren", ctrl: true, release: true, rows: 0 }
        ]
    }

    function test_ctrlA(data) {
        openScene([data.device === "lark" ? lark() : wren()], "5:", {})
        dlg.forceActiveFocus()
        var pulse = dlg.keyToogle
        if (data.ctrl) {
            keyPress(Qt.Key_Control)
            compare(dlg.valKey, 16777249)
            compare(dlg.keyToogle, !pulse)
            if (data.release)
                keyRelease(Qt.Key_Control)
        }
        pulse = dlg.keyToogle
        // A held Control comes with the A as its modifier (the test's click
        // presses Control once more before the A, and lets it go after).
        var held = data.ctrl && !data.release
        keyClick(Qt.Key_A, held ? Qt.ControlModifier : Qt.NoModifier)
        if (held)
            keyRelease(Qt.Key_Control)
        compare(dlg.valKey, 65)
        compare(dlg.keyToogle, held ? pulse : !pulse)
        compare(dlg.keyTemp, -1)
        if (data.rows > 0) {
            var expected = ""
            for (var i = 0; i < data.rows; ++i)
                expected += i + ":"
            compare(dlg.channelIndexArray, expected)
            verify(dlg.isCtrA)
            compare(dlg.indexFirstShift, 0)
            compare(find("lvGroupChannel").currentIndex, 0)
        } else {
            compare(dlg.channelIndexArray, "")
            compare(dlg.isCtrA, false)
            compare(find("lvGroupChannel").currentIndex, -1)
        }
    }

    function test_fileResults_data() {
        return [
            { tag: "export done", signal: "processSuccess", id: 8, code: 7, title: "Done", text: "Export success!", cancel: false },
            { tag: "read success", signal: "processSuccess", id: 8, code: 6, title: "" },
            { tag: "other screen success", signal: "processSuccess", id: 3, code: 7, title: "" },
            { tag: "cannot open", signal: "errorFromFileManager", id: 8, code: 1, title: "File Error", text: "Can't open file!", cancel: false },
            { tag: "empty", signal: "errorFromFileManager", id: 8, code: 2, title: "File Error", text: "Data is empty!", cancel: false },
            { tag: "wrong case", signal: "errorFromFileManager", id: 8, code: 3, title: "" },
            { tag: "wrong extension", signal: "errorFromFileManager", id: 8, code: 4, title: "" },
            { tag: "bad data", signal: "errorFromFileManager", id: 8, code: 5, title: "File Error", text: "Data maybe wrong!", cancel: false },
            { tag: "other screen error", signal: "errorFromFileManager", id: 2, code: 1, title: "" }
        ]
    }

    function test_fileResults(data) {
        openScene([wren()], "5:", {})
        appController[data.signal](data.id, data.code)
        if (data.title === "") {
            compare(boxes().length, 0)
            compare(dlg.isDlgMsgShowing, false)
            return
        }
        compare(boxes().length, 1)
        var box = lastBox()
        compare(box.title, data.title)
        compare(box.message, data.text)
        if (box.btnCancelVisible !== undefined)
            compare(box.btnCancelVisible, data.cancel)
        verify(dlg.isDlgMsgShowing)
        answer(true)
        compare(boxes().length, 0)
        compare(dlg.isDlgMsgShowing, false)
        compare(scene.isShowModalWindow, 1)
    }

    function test_twoFileErrorsGiveTwoBoxes() {
        openScene([wren()], "5:", {})
        appController.errorFromFileManager(8, 1)
        appController.errorFromFileManager(8, 2)
        compare(boxes().length, 2)
        answer(true)
        compare(dlg.isDlgMsgShowing, false)
        answer(true)
        compare(boxes().length, 0)
        compare(scene.isShowModalWindow, 1)
    }

    // Hidden (closed, or the charger's dialog shown in its place), the dialog
    // keeps no column over the records of its last showing, nor builds them
    // again on a reload: the gatherings that follow let them go, and it opens
    // again over new ones without a script error.
    function test_opensAgainOverNewRecordsAfterHidden_data() {
        return [
            { tag: "nothing while hidden", signal: "" },
            { tag: "infoDeviceChanged while hidden", signal: "infoDeviceChanged" },
            { tag: "indexGroupChannelChange while hidden", signal: "indexGroupChannelChange" }
        ]
    }

    function test_opensAgainOverNewRecordsAfterHidden(data) {
        openScene([wren()], "5:", {})
        dlg.visible = false
        host.visible = false
        if (data.signal !== "")
            appController[data.signal]()
        DeviceSettingsRecords.clear()
        records = [lark()]
        var scripted = appController.returns
        scripted.getModelNameOfDevice = function () { return "KLV-QD6630" }
        scripted.getBandNameOfDevice = function () { return "QX5" }
        appController.returns = scripted
        scene.open()
        compare(find("rpDeviceSettingSystem").count, 1)
        compare(find("txtInChannelNameS").text, "VOX")
    }

    function test_chargerFirstChangesNothing_data() {
        return [
            { tag: "infoDeviceChanged", signal: "infoDeviceChanged" },
            { tag: "groupChannelChanged", signal: "groupChannelChanged" },
            { tag: "indexGroupChannelChange", signal: "indexGroupChannelChange" }
        ]
    }

    function test_chargerFirstChangesNothing(data) {
        openScene([wren()], "5:", {})
        var before = find("rpTXContent").itemAt(0)
        var charger = makeDevice("KLV-PWR6N", "", [], { deviceType: "Battery Charger" })
        records = [charger]
        var pulses = [dlg.isChangeInfoSystem, dlg.isChangeInfoNetwork, dlg.isChangeIndexGroupChannel]
        appController._clearCalls()
        appController[data.signal]()
        compare(appController._calls(), ["getDeviceSetting"])
        compare(find("rpTXContent").itemAt(0), before)
        compare([dlg.isChangeInfoSystem, dlg.isChangeInfoNetwork, dlg.isChangeIndexGroupChannel], pulses)
    }

    // The reloads keep the unapplied-change flags; reloadGroupChannel clears
    // only the Group/Channel one.
    function test_reloadsKeepFlags_data() {
        return [
            { tag: "infoDeviceChanged", signal: "infoDeviceChanged", groupChannelKept: true },
            { tag: "indexGroupChannelChange", signal: "indexGroupChannelChange", groupChannelKept: true },
            { tag: "multipointApplied", signal: "multipointApplied", groupChannelKept: true },
            { tag: "reloadGroupChannel", signal: "reloadGroupChannel", groupChannelKept: false }
        ]
    }

    function test_reloadsKeepFlags(data) {
        openScene([lark()], "5:", {})
        clickTab(3)
        var patterns = [[true, true, true, true], [false, false, false, false], [true, false, true, false]]
        for (var p = 0; p < patterns.length; ++p) {
            setFlags(patterns[p])
            appController[data.signal]()
            var expected = patterns[p].slice()
            if (!data.groupChannelKept)
                expected[2] = false
            compare(flags(), expected, "pattern " + p)
        }
    }

    function test_infoDeviceChangedRebuildsTabs() {
        openScene([lark()], "5:", {})
        var before = find("rpTXContent").itemAt(0)
        var system = dlg.isChangeInfoSystem
        records = [lark([{ frequency: 500.5 }])]
        appController.infoDeviceChanged()
        verify(find("rpTXContent").itemAt(0) !== before)
        compare(dlg.isChangeInfoSystem, !system)
        compare(find("rpDeviceSettingSystem").count, 1)
        compare(find("rpNetworkContent").count, 1)
    }

    function test_deviceReports() {
        openScene([wren()], "5:", {})
        var fail = find("windowDLMessageUpdateFailDV")
        appController.deviceError(4)
        verify(fail.visible)
        compare(fail.title, "Update failed")
        compare(fail.message, "Input parameters are invalid")
        verify(dlg.isDlgMsgShowing)
        // An apply refused because a unit is offline says so.
        appController.deviceError(-1)
        compare(fail.message, "This device is offline")
        appController.deviceError(0)
        verify(fail.visible)
        compare(fail.message, "Update failed")
        compare(scene.isShowModalWindow, 2)
        fail.accepted()
        verify(!fail.visible)
        compare(dlg.isDlgMsgShowing, false)
        var busy = find("windowDLMessageUpdateBusyDV")
        appController.deviceBusy()
        verify(busy.visible)
        compare(busy.message, "The device is busy. Please try again later.")
        busy.accepted()
        compare(dlg.isDlgMsgShowing, false)
        compare(scene.isShowModalWindow, 1)
    }

    function test_deviceReportsIgnoredWhileHidden() {
        makeScene([wren()], "5:", {})
        appController.deviceError(4)
        appController.deviceBusy()
        verify(!find("windowDLMessageUpdateFailDV").visible)
        verify(!find("windowDLMessageUpdateBusyDV").visible)
        compare(dlg.isDlgMsgShowing, false)
    }

    function test_updateFailGathersAgain() {
        openScene([wren()], "4:5:", {})
        appController.updateFail()
        compare(appController._calls()[0], "collectionInfoDeviceSetting")
        compare(appController._callsTo("collectionInfoDeviceSetting"), [["4:5:"]])
        compare(appController._callsTo("getDeviceSetting").length >= 3, true)
    }

    // The whole way in the real main window: the user picks Device Settings
    // in the System menu with a receiver selected; the selection is gathered,
    // the host reads the gathered records and the receiver dialog shows them.
    function test_openedFromTheSystemMenu() {
        var unit = lark([{ frequency: 606.1, channelName: "VOX" }, { frequency: 612.5, channelName: "GTR" }])
        appController._reset()
        appController._situation = "a new project, Device List tab"
        appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1040 }
        appController.returns = { getDeviceSetting: function () { return [unit] } }
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var main = component.createObject(null)
        verify(main !== null)
        try {
            appController.startDisplayMainwindow()
            waitForRendering(main.contentItem)
            main.settingQML.arrayDeviceIDDelete = "6:"
            main.settingQML.iDDeviceSettingSelectedArray = "6:"
            appController._clearCalls()
            var header = findChild(main, "systemMenu")
            mouseClick(header)
            tryVerify(function () { return header.menu.opened }, 2000, "the System menu opens")
            var entry = findChild(header.menu.contentItem, "systemDeviceSettings")
            verify(entry.enabled)
            mouseClick(entry)
            var host = findChild(main, "windowDeviceSetting")
            tryVerify(function () { return host.visible }, 2000, "the Device Settings window opens")
            var calls = appController._calls()
            var gathered = calls.indexOf("collectionInfoDeviceSetting")
            verify(gathered >= 0, "the selection was not gathered")
            compare(appController._callsTo("collectionInfoDeviceSetting"), [["6:"]])
            verify(calls.indexOf("getDeviceSetting", gathered) > gathered, "the gathered records were not read")
            var shown = findChild(host.contentItem, "dlSettingForReceiverDev")
            verify(shown !== null && shown.visible)
            compare(shown.modelName, "KLV-QD6630")
            compare(shown.freqRX, 612.5)
            compare(findAllIn(shown, "txtInChannelNameS").map(function (f) { return f.text }), ["VOX", "GTR"])
        } finally {
            main.isNeedCheckOnClose = false
            main.isClosingChoosen = true
            main.visible = false
            main.destroy()
            wait(0)
        }
    }

    function test_texts() {
        makeScene([wren()], "5:", {})
        var expected = {
            txtHeaderTitle: "Device Setting", systemTabButton: "System", networkTabButton: "Network",
            groupChannelTabButton: "Group/Channel", txTabButton: "TX", txtClose: "Close", txtApply: "Apply",
            txtFrequencyS: "Frequency", txtChannelNameS: "Channel Name",
            txtReceiverLelvelS: "Receiver Output Level", txtSquelchS: "Squelch", txtReceiverLockS: "Receiver Lock",
            txtBackupFrequencyS: "Backup Frequency", txtAFMeterS: "AF Meter", txtAntennaPowerS: "Antenna Power",
            txtDisplayBrightnessS: "Display Brightness", txtUserAccessS: "User Access",
            txtResetFactoryS: "Reset to default value", txtVersionS: "Version", txtMixOut: "Mix Out",
            txtReceiverType: "Receiver Output Type", txtRFMode: "RF mode", txtUserPin: "User PIN",
            txtAES256: "AES256", txtDeviceIDFatherN: "Device ID", txtDeviceIDN: "Device ID",
            txtIPSettingN: "IP Setting", txtModeN: "Mode", txtIPAddressN: "IP Address",
            txtSubnetMaskN: "Subnet Mask", txtGatewayAddressN: "Gateway Address",
            txtRemoteControlN: "Remote Control", txtPortNumberN: "Port Number", txtNotificationN: "Notification",
            txtAudioLevelNotificationN: "Audio Level Notification", txtMulticastIPAddressN: "Multicast IP Address",
            txtMulticastPortNumberN: "Multicast Port Number", txtSyslogN: "Syslog", txtEnableSysLogN: "Enable",
            txtAllowDiscoveryN: "Allow Discovery", txtEnableAllowDiscoveryN: "Enable",
            txtNTPSettingN: "NTP Setting", txtEnableNTPSettingN: "Enable", txtServerAddressN: "Server Address",
            txtPortNumberNTPSettingN: "Port Number", txtTimeZoneN: "Time Zone",
            txtDaylightSavingTimeN: "Daylight Saving Time", txtStartDateTimeN: "Start Date & Time",
            txtEndDateTimeN: "End Date & Time", txtMacAddressFatherN: "Mac Address", txtMacAddressN: "Mac Address",
            headerCHGrGroupChannel: "CH/Gr", headerEnableGroupChannel: "Enable", txtReset: "Reset",
            txtImport: "Import", txtExport: "Export", txtFrequencyT: "Frequency", txtChannelNameT: "Channel Name",
            txtMicInstT: "Input", txtRFPowerT: "RF Power", txtGainT: "Gain", txtSensT: "Sens.", txtHPFT: "HPF",
            txtLockT: "Lock", txtBatteryT: "Battery"
        }
        compare(Object.keys(expected).length, 65)
        for (var name in expected)
            compare(find(name).text, expected[name], name)
        // They follow a change of language, there and back.
        switchLanguage("japanese")
        compare(find("txtSensT").text, qsTranslate("DLDeviceSetting", "Sens."))
        compare(dlg.subRxNo, qsTranslate("DLDeviceSetting", dlg.mtRxNo))
        switchLanguage("english")
        compare(find("txtSensT").text, "Sens.")
        compare(dlg.subRxNo, "RX")
    }

    function test_dragMovesHost_data() {
        return [
            { tag: "within the screen", dx: 30, dy: 20, x: 130, y: 100 },
            { tag: "off the screen's right edge", dx: 1500, dy: 0, x: 920, y: 80 }
        ]
    }

    function test_dragMovesHost(data) {
        openScene([wren()], "5:", {})
        var area = find("maDragWindow")
        mousePress(area, 50, 10)
        mouseMove(area, 50 + data.dx, 10 + data.dy)
        compare([host.x, host.y], [100 + data.dx, 80 + data.dy])
        mouseRelease(area, 50 + data.dx, 10 + data.dy)
        // One screen: the window keeps its size and stays on that screen.
        compare([host.width, host.height], [1000, 840])
        compare([host.x, host.y], [data.x, data.y])
    }

    function test_dropOnAnotherScreenResizes() {
        openScene([wren()], "5:", {})
        appController.screenIndex = 1
        appController.selectedScreen = { x: 1920, y: 0, width: 800, height: 600 }
        var area = find("maDragWindow")
        mousePress(area, 50, 10)
        mouseMove(area, 60, 10)
        mouseRelease(area, 60, 10)
        compare([host.width, host.height], [800, 600])
        compare(scene.currentScreenIndex, 1)
        compare([host.x, host.y], [1920, 0])
    }

    // Answered boxes are destroyed, not only hidden.
    function test_answeredBoxIsDestroyed() {
        openScene([wren()], "5:", {})
        appController.errorFromFileManager(8, 1)
        var box = lastBox()
        answer(true)
        tryVerify(function () { return box === null || box.title === undefined }, 2000, "box destroyed")
    }

    function test_closeIconPressDoesNotMoveHost() {
        openScene([wren()], "5:", {})
        var icon = find("imgDeviceSettingCloseButton")
        mousePress(icon, 2, 2)
        mouseMove(icon, 40, 40)
        mouseRelease(icon, 40, 40)
        compare([host.x, host.y], [100, 80])
    }
}
