import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"

// A screenshot scene of the charger settings dialog in its 1000 x 840 host
// with the fake controller: openWith() gathers one charger and opens the
// dialog; boxShot() makes the picture the newest box of the dialog.
Item {
    id: scene

    property alias main: mainWindow
    property alias dialog: mainWindow.dialog
    property Item shotItem: mainWindow
    // The charger sends notifications.
    property bool notificationOn: true

    width: 1000
    height: 840

    function openWith(returns) {
        appController._reset()
        DeviceSettingsRecords.clear()
        var device = DeviceSettingsRecords.device(
                    { deviceType: "Battery Charger", modelName: "KLV-PWR6N", deviceMCUVer: "1.07",
                      deviceID: 3, ipMode: 1, ipAddress: "192.168.0.30", ipSubnetMask: "255.255.255.0",
                      ipGatewayAddress: "192.168.0.1", remotePortNumber: 17300,
                      remoteNotification: notificationOn, remoteChargeRateNotification: notificationOn,
                      remoteChargeTimeNotification: false, syslogEnable: false, allowDiscoveryEnable: true,
                      ntpEnable: true, ntpServerAddress: "192.168.0.2", ntpDaylightSavingTime: true,
                      macAddress: "00:1B:2C:3D:4E:60" },
                    [{ chargerNo: 1, chargerName: "DOCK A" }, { chargerNo: 2, chargerName: "" }])
        var scripted = {
            getDeviceSetting: function () { return [device] }
        }
        for (var key in returns)
            scripted[key] = returns[key]
        appController.returns = scripted
        mainWindow.settingQML.arrayDeviceIDDelete = "7:"
        mainWindow.host.deviceSettingIDArray = "7:"
        mainWindow.open()
    }

    function showTab(index) {
        find(dialog, "bar").currentIndex = index
    }

    function boxShot() {
        var boxes = dialog.openBoxes
        var box = boxes[boxes.length - 1]
        box.x = 0
        box.y = 0
        scene.width = box.width
        scene.height = box.height
        shotItem = box.contentItem
    }

    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var lists = [item.children, item.resources]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; lists[l] && i < lists[l].length; ++i) {
                var found = find(lists[l][i], name)
                if (found)
                    return found
            }
        }
        return null
    }

    ChargerSettingsMainWindow {
        id: mainWindow
    }
}
