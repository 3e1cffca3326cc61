import QtQuick 2.15
import Spectrall.Test 1.0
import ".."

// Shared piece of the charger scenes: the monitor test scope around one
// charger panel at scale 1, the primary charger of two linked ones, with
// four bays in the four states (charging, complete, error, no transmitter).
MonitorTestScope {
    id: scene

    property string document: "CustomMonitorBatteryCharger"
    property bool monitorOnly: false
    property int background: 0
    property bool popup: false
    property var panel: null

    width: panel ? panel.width + (popup ? 160 : 40) : 400
    height: panel ? panel.height + 40 : 400
    color: monitorOnly ? settingQML.backGroundColor[background].body : "#212c33"

    Component.onCompleted: {
        appController._setModes(monitorOnly, monitorOnly)
        windowMonitorSetting.bgColor = background
        var ports = [MonitorPanelsRecords.createPort(1, 1, 0, 0), MonitorPanelsRecords.createPort(2, 1, 0, 1),
                     MonitorPanelsRecords.createPort(3, 1, 1, 0), MonitorPanelsRecords.createPort(4, 0, 0, 0)]
        panel = create(document, { x: 20, y: 20, modelName: "KLV-PWR6N", chargerName: "Rack A", chargerNo: 1,
                                   isPrimaryCharger: true, numOfConnectedCharger: 2, ledStatus: true,
                                   deviceId: 12, ipAddressValue: "127.0.0.4", subnetMaskValue: "255.0.0.0",
                                   macAddressValue: "02:00:00:00:00:04", portInfo: ports })
        if (popup)
            panel.setDisplayPopupIP(true)
    }
}
