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
        appController.clearCalls()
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
        openNetwork(wren())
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
        compare(find("recTxtInIPAddress0N").enabled, false)
    }
}
