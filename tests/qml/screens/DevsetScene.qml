import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"

// A screenshot scene of the receiver settings dialog in its 1000 x 840 host
// with the fake controller: openWith() gathers one receiver of the given
// model (two channels with TX settings) and opens the dialog; boxShot()
// makes the picture the newest box of the dialog.
Item {
    id: scene

    property alias main: mainWindow
    property alias dialog: mainWindow.dialog
    property Item shotItem: mainWindow
    // RX1 with its backup frequency switched on (group 03, channel 05).
    property bool backupOn: false
    // The unit takes its time from a time server.
    property bool ntpOn: true
    // Ids of the devices the dialog edits.
    property string ids: "5:"

    width: 1000
    height: 840

    function openWith(model, returns) {
        appController._reset()
        DeviceSettingsRecords.clear()
        var device = DeviceSettingsRecords.device(
                    { deviceType: "Receiver", modelName: model, bandName: "QX5", deviceFWVer: "2.04",
                      deviceMCUVer: "1.10", deviceDSPVer: "3.01", deviceFPGAVer: "0", mode: "Normal",
                      deviceID: 12, ipMode: 1, ipAddress: "192.168.0.10", ipSubnetMask: "255.255.255.0",
                      ipGatewayAddress: "192.168.0.1", remotePortNumber: 17300, remoteNotification: true,
                      remoteAudioLevel: true, syslogEnable: false, allowDiscoveryEnable: true, ntpEnable: ntpOn,
                      ntpDaylightSavingTime: true, macAddress: "00:1B:2C:3D:4E:5F" },
                    [{ frequency: 606.125, channelName: "VOX", frequencyTX: 1, channelNameTX: 1, micInstTx: 1,
                       rfPower: 2, gain: 7, sens: 1, hpf: 2, lock: 1, battery: 2, group: groupOf(model, 3),
                       channel: "05", receiverLevel: model === "KLV-Q7740" ? -12 : 6, manualThresholdLevel: 7,
                       backupFrequency: backupOn, frequencyBackup: backupOn ? 490.625 : -1,
                       groupBackup: backupOn ? "03" : "-1", channelBackup: backupOn ? "05" : "-1",
                       userPIN: "0042", rfMode: 1 },
                     { frequency: 612.5, channelName: "GTR", frequencyTX: 0, channelNameTX: 0, micInstTx: 2,
                       rfPower: 3, gain: 12, sens: 2, hpf: 1, lock: 2, battery: 1, group: "-1", channel: "-1",
                       receiverLevel: 0, manualThresholdLevel: 0 }])
        var scripted = {
            getDeviceSetting: function () { return [device] },
            getModelNameOfDevice: model,
            getBandNameOfDevice: "QX5",
            getEnableValueChannel: function (g) { return g < 4 },
            getListGroupOfDeviceSetting: function () {
                return model === "KLV-QD6630" ? ["--", "BA", "BB", "BC", "BD"] : ["--", "01", "02", "03", "04"]
            },
            getListChannelOfGroup: function () { return ["01", "02", "03", "04", "05", "06", "07", "08"] },
            getValueGroupChannelCell: function (g, c) {
                if (g >= 4 || c >= 12)
                    return ""
                return (470 + g * 40 + c * 1.125).toFixed(3) + "_1"
            }
        }
        for (var key in returns)
            scripted[key] = returns[key]
        appController.returns = scripted
        mainWindow.settingQML.arrayDeviceIDDelete = ids
        mainWindow.settingQML.iDDeviceSettingSelectedArray = ids
        mainWindow.open()
    }

    // A stored group: the Lark series keeps its 1-based number, the Wren series two digits.
    function groupOf(model, number) {
        return model === "KLV-QD6630" ? String(number) : (number < 10 ? "0" + number : String(number))
    }

    function showTab(index) {
        var bar = find(dialog, "bar")
        bar.currentIndex = index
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

    DeviceSettingsMainWindow {
        id: mainWindow
    }
}
