import QtQuick 2.15
import Spectrall.Test 1.0

// Screenshot state "unsynced-devices": the window of found devices with two
// categories, a charger expanded and a microphone identifying.
DeviceListScene {
    shotItem: harness.side
    function show() {
        load([])
        appController.unmatchedCategories = DeviceListRecords.categories([
            { categoryName: "Battery Charger", devices: [
                  { id: 70, deviceID: 7, modelName: "KLV-PWR6N", bandName: "", ipAddress: "192.168.0.70",
                    channels: [ { chargerNo: 1, chargerName: "Charger 1" }, { chargerNo: 2 }, { chargerNo: 3 } ] } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 80, deviceID: 3, modelName: "R1", bandName: "A", ipAddress: "192.168.10.1",
                    channels: [ { rx: "A", channelName: "Vox", frequency: 470.1 }, { rx: "B", channelName: "Gtr", frequency: 512.525 } ] },
                  { id: 81, deviceID: 4, modelName: "R1", bandName: "B", ipAddress: "192.168.1.100",
                    ledSignal: true, channels: 2 },
                  { id: 82, deviceID: 12, modelName: "R2", bandName: "C", ipAddress: "192.168.1.102", channels: 4 } ] }
        ])
        DeviceListRecords.unit(70).isUnDetectedSimple = false
        harness.sideSource = "qrc:/DLUnmatchedDetectedDevice.qml"
    }
}
