import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Network tab's device column in charger mode, in a stand-in of the
// charger settings dialog (ChargerNetworkHost) with one real charger record:
// the charge-notification rows, the boxes of the address and port rows, the
// Tab chain and what marks the tab for applying.
SpectrallTestCase {
    id: testCase
    name: "DeviceSettingChargerNetwork"

    when: windowShown
    visible: true
    width: 1000
    height: 840

    property var scene: null
    property var record: null

    property Component sceneComponent: Component {
        ChargerNetworkHost {}
    }

    function init() {
        scene = null
        record = null
        DeviceSettingsRecords.clear()
    }

    // A scene with one charger record; not yet loaded.
    function makeCharger(extra, ids) {
        appController._reset()
        appController._situation = "a new project, Device List tab"
        var properties = { deviceType: "Battery Charger", deviceID: 4, ipMode: 1, ipAddress: "192.168.0.20", ipSubnetMask: "255.255.255.0",
                           ipGatewayAddress: "192.168.0.1", remoteNotification: true,
                           remoteChargeRateNotification: true, remoteChargeTimeNotification: true,
                           remoteMulticastIPAddress: "225.0.0.100", remoteMulticastPortNumber: 17000,
                           syslogEnable: false, allowDiscoveryEnable: true, ntpEnable: true,
                           ntpServerAddress: "10.0.0.2", ntpPortNumber: 123, ntpTimeZone: 24,
                           ntpDaylightSavingTime: true, macAddress: "00:1B:2C:3D:4E:60" }
        for (var key in extra)
            properties[key] = extra[key]
        record = DeviceSettingsRecords.device(properties, [])
        var list = [record]
        appController.returns = {
            getDeviceSetting: function () { return list },
            checkExistsMatchingItemInDeviceSetting: false
        }
        scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene !== null)
        scene.settingQML.arrayDeviceIDDelete = ids || "7:"
        return scene
    }

    // Opened as the dialog opens, then the Network tab clicked.
    function openCharger(extra, ids) {
        makeCharger(extra, ids)
        scene.open()
        mouseClick(find("networkTabButton"))
        compare(find("bar").currentIndex, 1)
        return record
    }

    // The object of that objectName below the scene: items, and the pop-ups
    // and their content.
    function find(name) {
        var found = null
        var seen = []
        function walk(o) {
            if (!o || found || seen.indexOf(o) >= 0)
                return
            seen.push(o)
            if (o.objectName === name) {
                found = o
                return
            }
            var list = o.data !== undefined ? o.data : o.children
            for (var i = 0; list && i < list.length; ++i)
                walk(list[i])
            if (o.contentItem)
                walk(o.contentItem)
        }
        walk(scene)
        verify(found !== null, "no " + name)
        return found
    }

    function pick(combo, index) {
        mouseClick(combo)
        tryVerify(function () { return combo.popup.opened })
        var list = combo.popup.contentItem
        tryVerify(function () { return list.itemAtIndex(index) !== null })
        mouseClick(list.itemAtIndex(index))
        tryVerify(function () { return !combo.popup.visible })
    }

    function typeInto(name, text) {
        var field = find(name)
        field.forceActiveFocus()
        replaceTyped(field, text)
        return field
    }

    function lastBox() {
        var list = scene.liveBoxes
        verify(list.length > 0, "no box is up")
        return list[list.length - 1]
    }

    function answerOk() {
        var box = lastBox()
        var button = null
        function walk(o) {
            if (!o || button)
                return
            if (o.objectName === "btnOK") {
                button = o
                return
            }
            for (var i = 0; i < o.children.length; ++i)
                walk(o.children[i])
        }
        walk(box.contentItem)
        verify(button !== null, "no OK")
        mouseClick(button)
        tryVerify(function () { return scene.liveBoxes.length === 0 })
    }

    function test_notificationOffTurnsBothChargeSwitchesOff() {
        openCharger({})
        compare(find("txtComboboxChargeRateNotificationN").text, "ON")
        compare(find("txtComboboxChargeTimeNotificationN").text, "ON")
        compare(scene.needApplyNetwork, false)
        pick(find("cbbNotificationN"), 1)
        compare([record.remoteNotification, record.remoteChargeRateNotification, record.remoteChargeTimeNotification],
                [false, false, false])
        compare([find("txtComboboxChargeRateNotificationN").text, find("txtComboboxChargeTimeNotificationN").text],
                ["OFF", "OFF"])
        compare([find("recComboboxChargeRateNotificationN").enabled, find("recComboboxChargeTimeNotificationN").enabled],
                [false, false])
        compare(String(find("txtComboboxChargeRateNotificationN").parent.color), "#606569")
        compare(scene.indexNotification, 1)
        compare([find("recTxtInMulticastIP0N").enabled, find("recTxtInMulticastPortN").enabled], [false, false])
        verify(scene.needApplyNetwork)
        // On again: the charge switches come back enabled, still off.
        pick(find("cbbNotificationN"), 0)
        compare([record.remoteNotification, record.remoteChargeRateNotification, record.remoteChargeTimeNotification],
                [true, false, false])
        compare([find("recComboboxChargeRateNotificationN").enabled, find("recComboboxChargeTimeNotificationN").enabled],
                [true, true])
        compare(find("txtComboboxChargeTimeNotificationN").text, "OFF")
        compare(String(find("txtComboboxChargeTimeNotificationN").parent.color), "#3d474c")
        compare(scene.indexNotification, 0)
    }

    function test_chargeSwitch_data() {
        return [
            { tag: "charge rate", combo: "cbbChargeRateNotificationN", face: "txtComboboxChargeRateNotificationN",
              property: "remoteChargeRateNotification", other: "remoteChargeTimeNotification" },
            { tag: "charge time", combo: "cbbChargeTimeNotificationN", face: "txtComboboxChargeTimeNotificationN",
              property: "remoteChargeTimeNotification", other: "remoteChargeRateNotification" }
        ]
    }

    function test_chargeSwitch(data) {
        openCharger({})
        pick(find(data.combo), 1)
        compare(record[data.property], false)
        compare(record[data.other], true)
        compare(find(data.face).text, "OFF")
        verify(scene.needApplyNetwork)
        scene.needApplyNetwork = false
        pick(find(data.combo), 0)
        compare(record[data.property], true)
        verify(scene.needApplyNetwork)
    }

    // Building the column and changes of the record made elsewhere mark nothing;
    // the user's edits mark whichever tab is current.
    function test_onlyUserEditsMark() {
        makeCharger({ remoteNotification: false, ntpServerAddress: "-1", ntpPortNumber: -1 })
        scene.loadPage()
        compare(scene.needApplyNetwork, false)
        compare(scene.indexNotification, 1)
        // Nothing was written for the shown fallbacks.
        compare([record.ntpServerAddress, record.ntpPortNumber], ["-1", -1])
        record.remoteNotification = true
        record.syslogEnable = true
        record.ntpStartTime = "5:00"
        record.ntpStartDate = "4/1"
        compare(scene.needApplyNetwork, false)
        compare(find("txtComboboxSyslogEnableN").text, "ON")
        // A user edit while the System tab is current still marks.
        typeInto("txtInDeviceIDN", "9")
        compare(record.deviceID, 9)
        verify(scene.needApplyNetwork)
    }

    function test_userEdit_data() {
        return [
            { tag: "octet", name: "txtInMulticastIP3N", typed: "7", check: function (r) { return r.remoteMulticastIPAddress === "225.0.0.7" } },
            { tag: "time", name: "txtComboboxStartTimeN", typed: "4", key: Qt.Key_Return, check: function (r) { return r.ntpStartTime === "4:00" } },
            { tag: "multicast port", name: "txtInMulticastPortN", typed: "18000", key: Qt.Key_Return, check: function (r) { return r.remoteMulticastPortNumber === 18000 } },
            { tag: "NTP port", name: "txtInNTPPortNumberN", typed: "1234", key: Qt.Key_Return, check: function (r) { return r.ntpPortNumber === 1234 } }
        ]
    }

    function test_userEdit(data) {
        openCharger({})
        typeInto(data.name, data.typed)
        if (data.key)
            keyClick(data.key)
        verify(data.check(record))
        verify(scene.needApplyNetwork)
    }

    function test_chargerLooks() {
        openCharger({ deviceID: -1, macAddress: "-1", ntpServerAddress: "-1" }, "3:7:")
        // Several chargers: the Device ID and mode rows stay editable.
        compare(find("recTxtInDeviceIDN").enabled, true)
        compare(find("recComboboxModeN").enabled, true)
        compare(find("txtInDeviceIDN").text, "-1")
        compare(find("txtMacAddressValueN").text, "-1")
        compare([find("txtInServerAddress0N").text, find("txtInServerAddress3N").text], ["", "1"])
        compare(find("recComboboxAudioLevelNotificationN").visible, false)
        compare(String(find("cbbNotificationN").background.color), "#3d474c")
        // The rows follow the charger's labels.
        var rows = { recComboboxNotificationN: 203, recComboboxChargeRateNotificationN: 231,
                     recComboboxChargeTimeNotificationN: 259, recTxtInMulticastIP0N: 287, recTxtInMulticastPortN: 315,
                     recComboboxSyslogEnableN: 348, recTxtInServerAddress0N: 442, recComboboxStartDateN: 554,
                     recComboboxEndTimeN: 582, txtMacAddressValueN: 615 }
        for (var name in rows)
            compare(find(name).y, rows[name], name)
        // Return on a selector leaves its focus frame on.
        var combo = find("cbbSyslogEnableN")
        combo.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(combo.needToHideFocus)
        compare(String(find("txtComboboxSyslogEnableN").parent.border.color), "#3399ff")
    }

    function test_addressRowsFollowTheModeAlone_data() {
        return [
            { tag: "static", ipMode: 1, enabled: true },
            { tag: "auto", ipMode: 0, enabled: false }
        ]
    }

    function test_addressRowsFollowTheModeAlone(data) {
        openCharger({ ipMode: data.ipMode }, "3:7:")
        compare(["recTxtInIPAddress0N", "recTxtInSubnetMask2N", "recTxtInGatewayAddress3N"].map(function (n) {
            return find(n).enabled
        }), [data.enabled, data.enabled, data.enabled])
    }

    function tabChain(notificationOn) {
        var chain = ["txtInDeviceIDN", "cbbModeN", "txtInIPAddress0N", "txtInIPAddress1N", "txtInIPAddress2N",
                     "txtInIPAddress3N", "txtInSubnetMask0N", "txtInSubnetMask1N", "txtInSubnetMask2N",
                     "txtInSubnetMask3N", "txtInGatewayAddress0N", "txtInGatewayAddress1N", "txtInGatewayAddress2N",
                     "txtInGatewayAddress3N", "cbbNotificationN"]
        if (notificationOn)
            chain = chain.concat(["cbbChargeRateNotificationN", "cbbChargeTimeNotificationN", "txtInMulticastIP0N",
                                  "txtInMulticastIP1N", "txtInMulticastIP2N", "txtInMulticastIP3N",
                                  "txtInMulticastPortN"])
        return chain.concat(["cbbSyslogEnableN", "cbbNTPEnableN", "txtInServerAddress0N", "txtInServerAddress1N",
                             "txtInServerAddress2N", "txtInServerAddress3N", "txtInNTPPortNumberN", "cbbTimeZoneN",
                             "cbbDayLightSavingTimeN", "maCalendarStarDateN", "txtComboboxStartTimeN",
                             "maCalendarEndDate", "txtComboboxEndTimeN", "recApplyBtn", "closeBtn"])
    }

    function test_tabChain_data() {
        return [
            { tag: "notification on", remoteNotification: true },
            { tag: "notification off", remoteNotification: false }
        ]
    }

    function test_tabChain(data) {
        openCharger({ remoteNotification: data.remoteNotification })
        scene.needApplyNetwork = true
        find("closeBtn").forceActiveFocus()
        var chain = tabChain(data.remoteNotification)
        for (var i = 0; i < chain.length; ++i) {
            keyClick(Qt.Key_Tab)
            verify(find(chain[i]).activeFocus, chain[i])
        }
        compare(find("cbbAllowDiscoveryEnableN").activeFocus, false)
        // Back from Apply to the last field.
        find("recApplyBtn").forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        verify(find("txtComboboxEndTimeN").activeFocus)
    }

    function test_allZeroBox_data() {
        return [
            { tag: "multicast", stored: { remoteMulticastIPAddress: "0.0.0.5" }, field: "txtInMulticastIP3N",
              property: "remoteMulticastIPAddress", title: "Multicast IP Address is not valid" },
            { tag: "time server", stored: { ntpServerAddress: "0.0.0.5" }, field: "txtInServerAddress3N",
              property: "ntpServerAddress", title: "NTP Server Address is not valid" },
            { tag: "IP address", stored: { ipAddress: "0.0.0.5" }, field: "txtInIPAddress3N",
              property: "ipAddress", title: "IP Address is not valid" }
        ]
    }

    function test_allZeroBox(data) {
        openCharger(data.stored)
        compare(scene.liveBoxes.length, 0)
        typeInto(data.field, "0")
        compare(scene.liveBoxes.length, 1)
        compare(lastBox().title, data.title)
        verify(scene.isShowingDlg)
        compare(record[data.property], "0.0.0.0")
        answerOk()
        compare(find(data.field).text, "1")
        compare(record[data.property], "0.0.0.1")
        compare(scene.isShowingDlg, false)
    }

    function test_ntpPortBox() {
        openCharger({ ntpPortNumber: 123 })
        typeInto("txtInNTPPortNumberN", "7000")
        compare(record.ntpPortNumber, 7000)
        keyClick("0")
        compare(lastBox().title, "Value of NTPPort is not valid")
        verify(scene.isShowingDlg)
        compare(record.ntpPortNumber, 70000)
        answerOk()
        compare(find("txtInNTPPortNumberN").text, "7000")
        compare(record.ntpPortNumber, 7000)
        compare(scene.isShowingDlg, false)
    }

    function test_notAChargerBuildsNothing() {
        makeCharger({ deviceType: "Receiver" })
        scene.open()
        compare(find("rpNetworkContent").count, 0)
    }
}
