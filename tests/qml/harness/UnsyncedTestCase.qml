import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0

// Base of the unsynced devices window's Quick Tests: the Device List harness
// with the window's document loaded beside the tab, its visibility bound to
// the logging host stand-in, and found devices from a description.
DeviceListTestCase {
    id: unsyncedCase

    property var udd: null
    property var host: null

    // Two categories of found devices: a charger with two bays (units 70)
    // and two microphones (units 80, 81), the first with two channels.
    function foundDevices() {
        return [
            { categoryName: "Battery Charger", devices: [
                  { id: 70, deviceID: 7, modelName: "KLV-PWR6N", bandName: "X", ipAddress: "192.168.0.70",
                    macAddress: "m70", channels: [ { chargerNo: 1, chargerName: "Bay Left" },
                                                   { chargerNo: 2, chargerName: "Bay Right" } ] } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 80, deviceID: 3, modelName: "R1", bandName: "A", ipAddress: "192.168.10.1",
                    macAddress: " aa-80 ", channels: [ { rx: "A", channelName: "Vox", frequency: 470.1 },
                                                        { rx: "B", channelName: "Gtr", frequency: -1 } ] },
                  { id: 81, deviceID: 4, modelName: "R1", bandName: "B", ipAddress: "192.168.1.100",
                    macAddress: "aa-81", channels: [ { rx: "A", frequency: 0 } ] } ] }
        ]
    }

    // The window with found devices, shown or hidden; the call log is empty.
    function makeWindow(description, shown) {
        makeTab([])
        appController.unmatchedCategories = DeviceListRecords.categories(
                    description === undefined ? foundDevices() : description)
        harness.sideSource = "qrc:/DLUnmatchedDetectedDevice.qml"
        tryVerify(function () { return harness.side !== null })
        udd = harness.side
        // A fresh harness: the host has the window's default size.
        host = harness.windowUnmatchedDetectedDevice
        udd.visible = Qt.binding(function () { return host.visible })
        if (shown !== false) {
            host.visible = true
            waitForRendering(udd)
        }
        appController._clearCalls()
        return udd
    }

    function cleanup() {
        if (harness)
            harness.sideSource = ""
        if (host)
            host.visible = false
        if (harness)
            harness.isShowModalWindow = 0
        udd = null
    }

    function deviceRow(id) { return findIn(udd, "udDevice_" + id) }
    function inRow(id, name) { return findIn(deviceRow(id), name) }
    function category(name) { return findIn(udd, "categoryItem_" + name) }

    function callNames(prefixes) {
        return appController._calls().filter(function (n) {
            return prefixes.some(function (p) { return n.indexOf(p) === 0 })
        })
    }
}
