import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"

// A screenshot scene of the Device List tab in its harness (1280 x 800) with
// the fake controller. A scene calls load() with a description of the
// categories (see records_devicelist.cpp) in its show() and then changes
// what the tab shows through the tab's root functions.
Item {
    id: scene
    width: 1280
    height: 800

    property alias harness: harness
    property var tab: harness.tab
    // The whole window: open menus are in its overlay.
    property Item shotItem: null

    // Three categories, two units each: linked online, linked offline,
    // unlinked, identifying, and one unit expanded with three channels.
    function sampleCategories() {
        return [
            { categoryName: "Battery Charger", devices: [
                  { id: 1, deviceID: 1, modelName: "KLV-PWR6N", bandName: "", ipAddress: "192.168.0.21",
                    matchedStatus: true, isSimple: true, channels: 6 },
                  { id: 2, deviceID: 2, modelName: "KLV-PWR6N", bandName: "", ipAddress: "192.168.0.22",
                    matchedStatus: true, devicePowerStatus: false, isSimple: true, channels: 6 } ] },
            { categoryName: "In-Ear Monitor", devices: [
                  { id: 3, deviceID: 11, modelName: "KLV-T4", bandName: "B", ipAddress: "",
                    isSimple: true, channels: 2 },
                  { id: 4, deviceID: 12, modelName: "KLV-T4", bandName: "B", ipAddress: "192.168.0.12",
                    matchedStatus: true, remoteNotification: false, isSimple: true, channels: 2 } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 5, deviceID: 21, modelName: "R1", bandName: "A", ipAddress: "192.168.0.31",
                    matchedStatus: true, ledSignal: true, isSimple: true, channels: 4 },
                  { id: 6, deviceID: 22, modelName: "R1", bandName: "A", ipAddress: "192.168.0.32",
                    matchedStatus: true, isSimple: false, channels: 3 } ] }
        ]
    }

    // Twelve tags for the filter bar and the Tags window.
    function sampleTags() {
        var names = ["Stage", "Drums", "Vocals", "Keys", "Guitar", "Bass", "Choir", "Brass",
                     "Strings", "Host", "Guests", "Spare"]
        var colours = ["#e74c3c", "#fab44b", "#2ecc71", "#3498db", "#9b59b6", "#1abc9c"]
        var out = []
        for (var i = 0; i < names.length; ++i)
            out.push({ tagID: i + 1, tagName: names[i], tagColor: colours[i % colours.length] })
        out.push({ tagID: 13, tagName: "Backup", tagColor: "#f1bd3f", tagBackup: true })
        return out
    }

    // Loads a window document of the area beside the tab (see the harness).
    function showSide(source, w, h) {
        harness.sideSource = source
        harness.side.width = w
        harness.side.height = h
        return harness.side
    }

    // The found device being dragged from the window of found devices.
    function dragging(modelName, bandName, powered) {
        appController.draggingUnit = DeviceListRecords.categories([{ categoryName: "Battery Charger", devices: [
                { id: 900, modelName: modelName, bandName: bandName, ipAddress: "192.168.0.77", deviceID: 77,
                  devicePowerStatus: powered } ] }])[0].subDevice[0]
        appController.previewDeviceChanged()
        harness.settingQML.isMovingDeviceToDevTab = true
    }

    // Units of which the first (id 4) matches the drag text `linkText`.
    readonly property string linkText: "9:new:R1(A):192.168.0.5:Wireless Microphone:mac5:5"
    function linkCategories() {
        return [
            { categoryName: "Battery Charger", devices: [
                  { id: 3, deviceID: 5, modelName: "KLV-PWR6N", bandName: "", ipAddress: "192.168.0.5", macAddress: "mac5", isSimple: true } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 4, deviceID: 5, modelName: "R1", bandName: "A", ipAddress: "192.168.0.5", macAddress: "mac5", isSimple: true },
                  { id: 6, deviceID: 6, modelName: "R1", bandName: "A", ipAddress: "192.168.0.6", matchedStatus: true, isSimple: true },
                  { id: 8, deviceID: 8, modelName: "R2", bandName: "B", ipAddress: "192.168.0.8", isSimple: true } ] }
        ]
    }

    function load(description) {
        DeviceListRecords.clear()
        appController.deviceCategories = DeviceListRecords.categories(description)
        // The scenes act on their rows at once: every row in view is made
        // in this turn, not a few per turn as in the program.
        tab.rowBuildSliceMs = 60000
        tab.loadCategoryModel(false, false)
    }

    function find(root, name) {
        var seen = []
        function visit(o) {
            if (!o || seen.indexOf(o) >= 0)
                return null
            seen.push(o)
            if (o.objectName === name)
                return o
            var lists = [o.children, o.data, o.resources]
            for (var l = 0; l < lists.length; ++l) {
                for (var i = 0; lists[l] && i < lists[l].length; ++i) {
                    var found = visit(lists[l][i])
                    if (found)
                        return found
                }
            }
            return o.contentItem ? visit(o.contentItem) : null
        }
        return visit(root)
    }

    DeviceListHarness {
        id: harness
        // The tab on the scene's size (a smaller screen makes it smaller).
        width: scene.width
        height: scene.height
    }
}
