import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "harness"

// The Network tab of the receiver settings dialog: the frame with its row
// labels, the key-navigation hook and the Device ID field.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingNetwork"

    function openNetwork(device, ids) {
        openScene([device], ids || "5:", {})
        clickTab(1)
        appController._clearCalls()
    }

    function test_rowPositions() {
        openNetwork(wren())
        var expected = {
            txtDeviceIDFatherN: 25, txtDeviceIDN: 25, txtIPSettingN: 58, txtModeN: 58, txtIPAddressN: 86,
            txtSubnetMaskN: 114, txtGatewayAddressN: 142, txtRemoteControlN: 175, txtPortNumberN: 175,
            txtNotificationN: 203, txtAudioLevelNotificationN: 231, txtMulticastIPAddressN: 259,
            txtMulticastPortNumberN: 287, txtSyslogN: 320, txtAllowDiscoveryN: 353, txtNTPSettingN: 386,
            txtServerAddressN: 414, txtPortNumberNTPSettingN: 442, txtTimeZoneN: 470, txtDaylightSavingTimeN: 498,
            txtStartDateTimeN: 526, txtEndDateTimeN: 554, txtMacAddressFatherN: 587, txtMacAddressN: 587
        }
        for (var name in expected)
            compare(find(name).y, expected[name], name)
        var last = find("txtMacAddressN")
        compare(last.y + last.height, 610)
        compare(find("txtSyslogN").font.bold, true)
        compare(find("txtEnableSysLogN").font.bold, false)
        // Fields lie on their row.
        compare(find("recTxtInDeviceIDN").y, 25)
        compare(find("recTxtInGatewayAddress3N").y, 142)
    }

    function test_keyNavigationHook() {
        openNetwork(makeDevice("KLV-Q7740", "QX5", [{ frequency: 520 }],
                               { ntpEnable: true, ntpDaylightSavingTime: true }))
        find("closeBtn").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(find("txtInDeviceIDN").activeFocus)
        dlg.needApplyNetwork = true
        find("recApplyBtn").forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        verify(find("txtComboboxEndTimeN").activeFocus)
    }

    function test_deviceId_data() {
        return [
            { tag: "256 refused", stored: 25, keys: [Qt.Key_6], shown: "25", value: 25 },
            { tag: "255 accepted", stored: 25, keys: [Qt.Key_5], shown: "255", value: 255 },
            { tag: "00 becomes 0", stored: 0, keys: [Qt.Key_0], shown: "0", value: 0 },
            { tag: "emptied", stored: 7, keys: [Qt.Key_Backspace], shown: "0", value: 0 }
        ]
    }

    function test_deviceId(data) {
        openNetwork(wren(undefined))
        records[0].deviceID = data.stored
        var field = find("txtInDeviceIDN")
        field.forceActiveFocus()
        field.cursorPosition = field.text.length
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        compare(field.text, data.shown)
        compare(records[0].deviceID, data.value)
        verify(dlg.needApplyNetwork)
    }

    function test_deviceIdDisplay_data() {
        return [
            { tag: "blank", stored: -1, shown: "" },
            { tag: "value", stored: 12, shown: "12" }
        ]
    }

    function test_deviceIdDisplay(data) {
        var device = makeDevice("KLV-Q7740", "QX5", [{ frequency: 520 }], { deviceID: data.stored })
        openNetwork(device)
        compare(find("txtInDeviceIDN").text, data.shown)
        // Opening and the display's own check mark nothing.
        compare(dlg.needApplyNetwork, false)
        // A re-read after the controller's report shows the record again.
        records[0].deviceID = 30
        appController.infoDeviceChanged()
        compare(find("txtInDeviceIDN").text, "30")
        compare(dlg.needApplyNetwork, false)
    }

    function test_severalDevicesLockTheRow() {
        openScene([wren()], "3:7:", {})
        dlg.visible = true
        var box = find("recTxtInDeviceIDN")
        compare(box.enabled, false)
        compare(String(box.color), "#606569")
        compare(find("recComboboxModeN").enabled, false)
        compare(String(find("txtComboboxModeN").parent.color), "#606569")
        compare(find("recTxtInIPAddress0N").enabled, false)
    }

    function staticDevice(extra) {
        var properties = { ipMode: 1, ipAddress: "192.168.0.10", ipSubnetMask: "255.255.255.0",
                           ipGatewayAddress: "192.168.0.1" }
        for (var key in extra)
            properties[key] = extra[key]
        return makeDevice("KLV-Q7740", "QX5", [{ frequency: 520 }], properties)
    }

    function typeOctet(name, keys) {
        var field = find(name)
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
        return field
    }

    function test_openingWritesNothing_data() {
        return [
            { tag: "Auto, unmatched", ipMode: 0, ip: "10.0.0.5", gw: "" },
            { tag: "Static without gateway", ipMode: 1, ip: "10.0.0.5", gw: "" },
            { tag: "all-zero mask", ipMode: 1, ip: "10.0.0.5", gw: "0.0.0.0", mask: "0.0.0.0" },
            { tag: "blank mode", ipMode: -1, ip: "10.0.0.5", gw: "1.2.3.4" }
        ]
    }

    function test_openingWritesNothing(data) {
        var device = staticDevice({ ipMode: data.ipMode, ipAddress: data.ip, ipGatewayAddress: data.gw,
                                    ipSubnetMask: data.mask || "255.255.255.0" })
        openNetwork(device)
        appController.infoDeviceChanged()
        compare([device.ipMode, device.ipAddress, device.ipGatewayAddress, device.ipSubnetMask],
                [data.ipMode, data.ip, data.gw, data.mask || "255.255.255.0"])
        compare(dlg.needApplyNetwork, false)
        compare(boxes().length, 0)
        compare(find("txtComboboxModeN").text, data.ipMode === -1 ? "" : (data.ipMode === 1 ? "Static" : "Auto"))
    }

    function test_modePick_data() {
        return [
            { tag: "Static with empty gateway", from: 0, to: 1, matched: false, gw: "",
              ip: "192.168.0.10", gwAfter: "192.168.0.1" },
            { tag: "Static keeps a gateway", from: 0, to: 1, matched: false, gw: "10.0.0.1",
              ip: "192.168.0.10", gwAfter: "10.0.0.1" },
            { tag: "Auto, unmatched", from: 1, to: 0, matched: false, gw: "10.0.0.1", ip: "", gwAfter: "10.0.0.1" },
            { tag: "Auto, matched", from: 1, to: 0, matched: true, gw: "10.0.0.1", ip: "192.168.0.10",
              gwAfter: "10.0.0.1" }
        ]
    }

    function test_modePick(data) {
        var device = staticDevice({ ipMode: data.from, ipGatewayAddress: data.gw })
        openScene([device], "5:", { checkExistsMatchingItemInDeviceSetting: data.matched })
        clickTab(1)
        pick(find("cbbModeN"), data.to)
        compare(device.ipMode, data.to)
        compare(device.ipAddress, data.ip)
        compare(device.ipGatewayAddress, data.gwAfter)
        compare(find("recTxtInIPAddress0N").enabled, data.to === 1)
        verify(dlg.needApplyNetwork)
    }

    function test_octetTyping_data() {
        return [
            { tag: "256 refused", keys: [Qt.Key_2, Qt.Key_5, Qt.Key_6], shown: "25", ip: "25.168.0.10" },
            { tag: "leading zero dropped", keys: [Qt.Key_0, Qt.Key_7], shown: "7", ip: "7.168.0.10" },
            { tag: "cleared", keys: [Qt.Key_Delete], shown: "0", ip: "0.168.0.10" }
        ]
    }

    function test_octetTyping(data) {
        var device = staticDevice({})
        openNetwork(device)
        var field = typeOctet("txtInIPAddress0N", data.keys)
        compare(field.text, data.shown)
        compare(device.ipAddress, data.ip)
        verify(dlg.needApplyNetwork)
    }

    function test_allZeroAddress_data() {
        return [
            { tag: "IP address", row: "IPAddress", record: "ipAddress", stored: "0.0.0.5", title: "IP Address is not valid" },
            { tag: "subnet mask", row: "SubnetMask", record: "ipSubnetMask", stored: "0.0.0.5", title: "Subnetmask is not valid" },
            { tag: "gateway", row: "GatewayAddress", record: "ipGatewayAddress", stored: "0.0.0.5", title: "Gateway is not valid" }
        ]
    }

    function test_allZeroAddress(data) {
        var properties = {}
        properties[data.record] = data.stored
        var device = staticDevice(properties)
        openNetwork(device)
        typeOctet("txtIn" + data.row + "3N", [Qt.Key_0])
        compare(boxes().length, 1)
        compare(lastBox().title, data.title)
        compare(device[data.record], "0.0.0.0")
        verify(dlg.isDlgMsgShowing)
        answer(true)
        compare(boxes().length, 0)
        compare(find("txtIn" + data.row + "3N").text, "1")
        compare(device[data.record], "0.0.0.1")
        compare(dlg.isDlgMsgShowing, false)
    }

    function test_gatewayRows() {
        var device = staticDevice({ ipGatewayAddress: "" })
        openNetwork(device)
        var texts = [0, 1, 2, 3].map(function (i) { return find("txtInGatewayAddress" + i + "N").text })
        compare(texts, ["", "", "", ""])
        device.ipGatewayAddress = "192.168.0.1"
        appController.infoDeviceChanged()
        typeOctet("txtInGatewayAddress1N", [Qt.Key_Delete])
        compare(device.ipGatewayAddress, "192.0.0.1")
    }

    function test_subnetReread() {
        var device = staticDevice({ ipSubnetMask: "255.255" })
        openNetwork(device)
        compare(find("txtInSubnetMask3N").text, "1")
        appController.infoDeviceChanged()
        compare(find("txtInSubnetMask3N").text, "0")
        compare(boxes().length, 0)
    }

    // ---- Services rows ----

    function test_portAndMac_data() {
        return [
            { tag: "ports differ", port: -1, shown: "1", mac: "-1", macShown: "" },
            { tag: "port", port: 17300, shown: "17300", mac: "00:1B:2C:3D:4E:5F", macShown: "00:1B:2C:3D:4E:5F" },
            { tag: "empty MAC", port: 17300, shown: "17300", mac: "", macShown: "" }
        ]
    }

    function test_portAndMac(data) {
        openNetwork(staticDevice({ remotePortNumber: data.port, macAddress: data.mac }))
        compare(find("txtInPortNumberN").text, data.shown)
        compare(find("txtInPortNumberN").enabled, false)
        compare(find("txtMacAddressValueN").text, data.macShown)
        // Tab from the last gateway octet skips the port.
        find("txtInGatewayAddress3N").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(find("cbbNotificationN").activeFocus)
    }

    function test_notificationSwitches() {
        var device = staticDevice({ remoteNotification: true, remoteAudioLevel: true })
        openNetwork(device)
        compare(find("txtComboboxNotificationN").text, "ON")
        pick(find("cbbNotificationN"), 1)
        compare([device.remoteNotification, device.remoteAudioLevel], [false, false])
        compare([dlg.indexNotification, dlg.isShowWarning, dlg.needApplyNetwork], [1, true, true])
        compare(find("txtComboboxAudioLevelNotificationN").text, "OFF")
        compare(find("recComboboxAudioLevelNotificationN").enabled, false)
        compare(find("recTxtInMulticastIP0N").enabled, false)
        find("cbbNotificationN").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(find("cbbSyslogEnableN").activeFocus)
        pick(find("cbbNotificationN"), 0)
        compare([device.remoteNotification, device.remoteAudioLevel], [true, false])
        compare(find("recComboboxAudioLevelNotificationN").enabled, true)
        compare(find("txtComboboxAudioLevelNotificationN").text, "OFF")
        compare([dlg.indexNotification, dlg.isShowWarning], [0, false])
    }

    function test_ntpSwitch() {
        var device = staticDevice({ ntpEnable: true, ntpDaylightSavingTime: false, allowDiscoveryEnable: true })
        openNetwork(device)
        compare(find("recTxtInServerAddress0N").enabled, true)
        compare(find("recComboboxStartDateN").enabled, false)
        compare(find("txtComboboxAllowDiscoveryEnableN").text, "ON")
        compare(find("recComboboxAllowDiscoveryEnableN").enabled, false)
        pick(find("cbbNTPEnableN"), 1)
        compare(device.ntpEnable, false)
        verify(dlg.needApplyNetwork)
        compare(["recTxtInServerAddress0N", "recTxtInNTPPortNumberN", "recComboboxTimeZoneN",
                 "recComboboxDayLightSavingTimeN", "recComboboxEndTimeN"].map(function (n) { return find(n).enabled }),
                [false, false, false, false, false])
        find("cbbSyslogEnableN").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(find("cbbNTPEnableN").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(find("recApplyBtn").activeFocus)
    }

    function test_servicesBuiltOnAnotherTabMarkNothing() {
        openScene([staticDevice({ remoteNotification: false })], "5:", {})
        dlg.needApplyNetwork = false
        appController.infoDeviceChanged()
        compare(dlg.needApplyNetwork, false)
        compare(dlg.indexNotification, 1)
    }

    function test_multicastShown_data() {
        return [
            { tag: "address", stored: "225.0.0.100", shown: ["225", "0", "0", "100"] },
            { tag: "short", stored: "10.1", shown: ["10", "1", "0", "1"] },
            { tag: "blank", stored: "-1", shown: ["", "0", "0", "1"] },
            { tag: "all zero", stored: "0.0.0.0", shown: ["0", "0", "0", "0"] }
        ]
    }

    function test_multicastShown(data) {
        var device = staticDevice({ remoteMulticastIPAddress: data.stored })
        openNetwork(device)
        appController.infoDeviceChanged()
        compare([0, 1, 2, 3].map(function (i) { return find("txtInMulticastIP" + i + "N").text }), data.shown)
        // Building and re-reading write nothing and open no box.
        compare(device.remoteMulticastIPAddress, data.stored)
        compare(boxes().length, 0)
        compare(dlg.needApplyNetwork, false)
    }

    function test_multicastTyping() {
        var device = staticDevice({ remoteMulticastIPAddress: "225.0.0.100" })
        openNetwork(device)
        var field = typeOctet("txtInMulticastIP0N", [Qt.Key_2, Qt.Key_5, Qt.Key_6])
        compare(field.text, "25")
        compare(device.remoteMulticastIPAddress, "25.0.0.100")
        typeOctet("txtInMulticastIP0N", [Qt.Key_0, Qt.Key_0, Qt.Key_7])
        compare(device.remoteMulticastIPAddress, "7.0.0.100")
        typeOctet("txtInMulticastIP0N", [Qt.Key_0])
        typeOctet("txtInMulticastIP3N", [Qt.Key_0])
        compare(boxes().length, 1)
        compare(lastBox().title, "Multicast IP Address is not valid")
        compare(device.remoteMulticastIPAddress, "0.0.0.0")
        answer(true)
        compare(find("txtInMulticastIP3N").text, "1")
        compare(device.remoteMulticastIPAddress, "0.0.0.1")
        compare([boxes().length, dlg.isDlgMsgShowing], [0, false])
    }

    function test_multicastPort_data() {
        return [
            { tag: "above the range", stored: 18000, typed: "70000", shown: "65535", value: 65535 },
            { tag: "zero", stored: 18000, typed: "0", shown: "1", value: 1 },
            { tag: "zeros", stored: 18000, typed: "00000", shown: "1", value: 1 },
            { tag: "leading zeros", stored: 18000, typed: "00080", shown: "80", value: 80 },
            { tag: "cleared", stored: 18000, typed: "", shown: "18000", value: 18000 },
            { tag: "blank shows 17000", stored: -1, typed: null, shown: "17000", value: -1 }
        ]
    }

    function test_multicastPort(data) {
        var device = staticDevice({ remoteMulticastPortNumber: data.stored })
        openNetwork(device)
        var field = find("txtInMulticastPortN")
        if (data.typed !== null) {
            field.forceActiveFocus()
            field.selectAll()
            if (data.typed === "")
                keyClick(Qt.Key_Delete)
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            keyClick(Qt.Key_Return)
        }
        compare(field.text, data.shown)
        compare(device.remoteMulticastPortNumber, data.value)
        compare(dlg.needApplyNetwork, data.typed !== null)
    }

    function test_ntpAddressShown_data() {
        return [
            { tag: "blank", stored: "-1", shown: ["0", "0", "0", "1"] },
            { tag: "all zero", stored: "0.0.0.0", shown: ["0", "0", "0", "1"] },
            { tag: "empty", stored: "", shown: ["", "0", "0", "1"] },
            { tag: "address", stored: "10.0.0.2", shown: ["10", "0", "0", "2"] }
        ]
    }

    function test_ntpAddressShown(data) {
        var device = staticDevice({ ntpEnable: true, ntpServerAddress: data.stored })
        openNetwork(device)
        appController.infoDeviceChanged()
        compare([0, 1, 2, 3].map(function (i) { return find("txtInServerAddress" + i + "N").text }), data.shown)
        compare(device.ntpServerAddress, data.stored)
        compare(boxes().length, 0)
    }

    function test_ntpAddressTyping() {
        var device = staticDevice({ ntpEnable: true, ntpServerAddress: "10.0.0.2" })
        openNetwork(device)
        var field = typeOctet("txtInServerAddress0N", [Qt.Key_3, Qt.Key_0, Qt.Key_0])
        compare(field.text, "30")
        compare(device.ntpServerAddress, "30.0.0.2")
        typeOctet("txtInServerAddress0N", [Qt.Key_0])
        typeOctet("txtInServerAddress3N", [Qt.Key_0])
        compare(lastBox().title, "NTP Server Address is not valid")
        answer(true)
        compare(device.ntpServerAddress, "0.0.0.1")
    }

    function test_ntpPort() {
        var device = staticDevice({ ntpEnable: true, ntpPortNumber: -1 })
        openNetwork(device)
        var field = find("txtInNTPPortNumberN")
        compare(field.text, "123")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_7); keyClick(Qt.Key_0); keyClick(Qt.Key_0); keyClick(Qt.Key_0)
        compare(device.ntpPortNumber, 7000)
        // Typing alone does not mark the tab.
        compare(dlg.needApplyNetwork, false)
        keyClick(Qt.Key_0)
        compare(lastBox().title, "Value of NTPPort is not valid")
        compare(lastBox().message, "Value of port from 0 to 65535 ")
        compare(device.ntpPortNumber, 70000)
        answer(true)
        compare(field.text, "7000")
        compare(device.ntpPortNumber, 7000)
        // Keys go to the dialog's window again once the answered box is gone.
        var window = dlg.Window.window
        window.requestActivate()
        tryVerify(function () { return window.active && boxes().length === 0 })
        wait(50)
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        find("closeBtn").forceActiveFocus()
        compare(field.text, "123")
        compare(device.ntpPortNumber, 123)
        verify(dlg.needApplyNetwork)
    }

    function test_timeZones() {
        var device = staticDevice({ ntpEnable: true, ntpTimeZone: 24 })
        openNetwork(device)
        var combo = find("cbbTimeZoneN")
        compare(combo.count, 53)
        var expected = { 0: "UTC -12:00", 1: "UTC -11:30", 14: "UTC -05:00", 23: "UTC -00:30", 24: "UTC +00:00",
                         33: "UTC +04:30", 51: "UTC +13:30", 52: "UTC +14:00" }
        for (var k in expected)
            compare(combo.textAt(Number(k)), expected[k])
        compare(find("txtComboboxTimeZoneN").text, "UTC +00:00")
        pick(combo, 33)
        compare(device.ntpTimeZone, 33)
        verify(dlg.needApplyNetwork)
    }

    function test_daylightSaving() {
        var device = staticDevice({ ntpEnable: true, ntpDaylightSavingTime: false, ntpTimeZone: -1 })
        openNetwork(device)
        compare(find("txtComboboxTimeZoneN").text, "")
        compare(device.ntpTimeZone, -1)
        compare(find("recComboboxStartDateN").enabled, false)
        pick(find("cbbDayLightSavingTimeN"), 0)
        compare(device.ntpDaylightSavingTime, true)
        compare(find("recComboboxStartDateN").enabled, true)
    }
}
