import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"

// Screenshot state "charger-network-ip": the Network tab's device column in
// charger mode (Static charger, notifications on) in the test host of the
// charger's Network tab.
Item {
    id: scene

    property Item shotItem: host

    width: 1000
    height: 840

    function show() {
        appController._reset()
        DeviceSettingsRecords.clear()
        var charger = DeviceSettingsRecords.device({
            deviceType: "Battery Charger", deviceID: 3, ipMode: 1, ipAddress: "192.168.0.20", ipSubnetMask: "255.255.255.0",
            ipGatewayAddress: "192.168.0.1", remotePortNumber: 17300, remoteNotification: true,
            remoteChargeRateNotification: true, remoteChargeTimeNotification: false,
            remoteMulticastIPAddress: "225.0.0.100", remoteMulticastPortNumber: 17000, syslogEnable: false,
            allowDiscoveryEnable: true, ntpEnable: true, ntpServerAddress: "10.0.0.2", ntpPortNumber: 123,
            ntpTimeZone: 24, ntpDaylightSavingTime: true, macAddress: "00:1B:2C:3D:4E:60" }, [])
        appController.returns = { getDeviceSetting: function () { return [charger] } }
        host.settingQML.arrayDeviceIDDelete = "3:"
        host.open()
        host.tabBar.currentIndex = 1
    }

    ChargerNetworkHost {
        id: host
    }
}
