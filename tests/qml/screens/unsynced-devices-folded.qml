import QtQuick 2.15
import Spectrall.Test 1.0

// Screenshot state "unsynced-devices-folded": the window folded up to its
// title bar.
DeviceListScene {
    shotItem: harness.side
    function show() {
        load([])
        appController.unmatchedCategories = DeviceListRecords.categories([
            { categoryName: "Wireless Microphone", devices: [
                  { id: 80, deviceID: 3, modelName: "R1", bandName: "A", ipAddress: "192.168.10.1", channels: 2 } ] }
        ])
        harness.sideSource = "qrc:/DLUnmatchedDetectedDevice.qml"
        harness.side.toggleFold()
    }
}
