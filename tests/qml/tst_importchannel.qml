import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"
import "qrc:/"

// The Import Channel window in its host: showing, the tag and multipoint
// filters, the device and channel rows for either target, the ticks, the
// sort and resize of the columns, and Add.
DialogsMain {
    name: "ImportChannel"

    property var host: null
    property var win: null
    property var devices: []
    property var tags: []
    property var groups: []

    function makeRecords() {
        var R = ToolWindowsRecords
        var rxA = R.device({ id: 1, deviceID: 3, manufactureName: "Brennick", modelName: "KLV-Q7740", bandName: "B1",
                             ipAddress: "192.168.0.10", deviceType: "Receiver", matchedStatus: true },
                           [R.channel({ id: 11, rx: "1", channelName: "Vox", frequency: 470.125 }),
                            R.channel({ id: 12, rx: "2", channelName: "Gtr", frequency: -1 }),
                            R.channel({ id: 13, rx: "3", channelName: "Bass", frequency: 500 }),
                            R.channel({ id: 14, rx: "4", channelName: "Keys", frequency: 510.5 })])
        var rxB = R.device({ id: 2, deviceID: 1, manufactureName: " Brennick ", modelName: "KLV-QD6630", bandName: "B2",
                             ipAddress: "192.168.0.11", deviceType: "Receiver" },
                           [R.channel({ id: 21, rx: "1", channelName: "Lead", frequency: 600 })])
        var charger = R.device({ id: 3, deviceID: 2, manufactureName: "Brennick", modelName: "KLV-PWR6N", bandName: "",
                                 ipAddress: "192.168.0.12", deviceType: "Battery Charger" },
                               [R.channel({ id: 31, chargerNo: 1, chargerName: "Rack A", ports: 4 }),
                                R.channel({ id: 32, chargerNo: 2, chargerName: "Rack B", ports: 2 })])
        var other = R.device({ id: 4, deviceID: 4, manufactureName: "Othermaker", modelName: "OM-1", bandName: "X",
                               ipAddress: "192.168.0.13", deviceType: "Receiver" },
                             [R.channel({ id: 41, rx: "1", channelName: "Amb", frequency: 700 })])
        devices = [rxA, rxB, charger, other]
        tags = [R.tag(1, "Stage", "#ff0000"), R.tag(2, "Band", "#00ff00")]
        groups = [R.multiPoint(0, "Select MP", "#000000"), R.multiPoint(1, "MP 1", "#336699"),
                  R.multiPoint(2, "MP 2", "#993366")]
    }

    function open(target, currentTab, listed) {
        makeRecords()
        SharedContext.setting.currentTabSelect = currentTab
        appController.returns = {
            deviceListImportChannel: function () { return listed ? listed.map(function (i) { return devices[i] }) : devices },
            getTagList: tags,
            getMultiPointDataLst: groups
        }
        host = obj("windowAddChannel")
        host.currentTab_index = target
        host.currentPage = 7
        appController._clearCalls()
        showHost(host)
        win = obj("acAddChannel", host)
        appController.tagListChanged()
        // The chips of the list shown before are deleted on a later turn of
        // the event loop; until then a search by name may find them.
        wait(0)
        waitUntil(function () { return findAll(win, "tagChip1").length === 1 }, "one chip list")
        // The chips are placed by their Flow when it is next polished.
        waitForRendering(win)
    }

    // Opened from the channel list of the Frequency Coordination tab.
    function init() { createMain(function () { appController._situation = "a new project, Frequency Coordination tab" }) }
    function cleanup() {
        host = null
        win = null
        destroyMain()
        ToolWindowsRecords.clear()
    }

    function field(name, root) { return obj(name, root ? root : win) }

    function deviceRow(index) {
        var found = null
        tryVerify(function () {
            found = findChild(field("channel"), "itemUnitList" + index)
            return found !== null
        }, 1000)
        return found
    }

    function test_show() {
        open(1, 1)
        var names = calledNames(["selectAllDevices", "getMultiPointDataLst", "deviceListImportChannel",
                                 "getCurrentScreenIndex"])
        names = names.slice(names.indexOf("selectAllDevices"))
        compare(names.slice(0, 4), ["selectAllDevices", "getMultiPointDataLst", "deviceListImportChannel",
                                    "getCurrentScreenIndex"])
        compare(appController._callsTo("selectAllDevices")[0], [false])
        compare(appController._callsTo("deviceListImportChannel")[0], [""])
        tryCompare(host, "height", 626)
        tryCompare(host, "x", 1920 / 2 - 432 / 2)
        tryCompare(host, "y", 1040 / 2 - 626 / 2)
        compare(field("txtTilteImportChannel").text, "Import Channel")
        compare(field("channel").count, 4)
        verifyCentredInItsHeader(field("btnSelectAllDevice"), field("btnSelectAllDevice").x)
    }

    function test_tag_chip() {
        open(1, 1)
        field("btnSelectAllDevice").isSelected = true
        appController._clearCalls()
        var chip = field("tagChip1")
        verify(findChild(chip, "recTagItemBackground").visible)
        mouseClick(chip)
        verify(tags[1].tagSelectImportChannel)
        verify(!findChild(chip, "recTagItemBackground").visible)
        compare(appController._callsTo("deviceListImportChannel").length, 1)
        compare(appController._callsTo("selectAllDevices"), [[false]])
        verify(!field("btnSelectAllDevice").isSelected)
    }

    function test_multipoint_chips() {
        // The chips show only in multi-point mode, which a new project is not
        // in: the preference turned on.
        appController.multiPointChecked = true
        appController.preferenceChanged()
        open(1, 1)
        verify(!field("multiPointChip0").visible)
        var chip = field("multiPointChip2")
        verify(chip.visible)
        var dim = findChild(chip, "recMultiPointItemBackground")
        verify(dim.visible)
        appController._clearCalls()
        mouseClick(chip)
        verify(groups[2].selectedInSWImportChannel)
        verify(!dim.visible)
        compare(appController._callsTo("deviceListImportChannel"), [[""]])
        compare(appController._callsTo("selectAllDevices"), [[false]])
        mouseClick(chip)
        verify(!groups[2].selectedInSWImportChannel)
        verify(dim.visible)
        SharedContext.setting.isMultiPointEnable = false
        verify(!field("flowMultiPoint").visible)
        SharedContext.setting.isMultiPointEnable = true
    }

    function test_rows_by_target_data() {
        return [
            { tag: "channel list", target: 1, heights: [25, 25, 0, 25] },
            { tag: "monitor page", target: 2, heights: [25, 25, 25, 0] },
        ]
    }

    function test_rows_by_target(data) {
        open(data.target, data.target)
        for (var i = 0; i < 4; ++i) {
            compare(deviceRow(i).height, data.heights[i], "row " + i)
            compare(deviceRow(i).visible, data.heights[i] > 0)
        }
        compare(findChild(deviceRow(0), "textModelName").text, "KLV-Q7740(B1)")
        compare(findChild(deviceRow(2), "textModelName").text, "KLV-PWR6N")
        compare(findChild(deviceRow(0), "textChannelCount").text, "x 4")
        compare(findChild(deviceRow(0), "textIPAddress").text, "192.168.0.10")
        compare(String(findChild(deviceRow(0), "imgUnit").source), "qrc:/resource/PlugIcon.png")
        compare(String(findChild(deviceRow(1), "imgUnit").source), "qrc:/resource/UnPlugIcon.png")
    }

    function test_channel_rows() {
        open(2, 2)
        var row = deviceRow(0)
        var channels = findChild(row, "lvDeviceListDetailRow2")
        verify(!channels.visible)
        mouseClick(findChild(row, "imgItemDropdownStatus"))
        verify(channels.visible)
        compare(row.height, 25 + 4 * 25)
        compare(findChild(findChild(channels, "channelRow0"), "txtDetailFrequency").text, "470.125 MHz")
        compare(findChild(findChild(channels, "channelRow1"), "txtDetailFrequency").text, "")
        compare(findChild(findChild(channels, "channelRow0"), "txtChannelID").text, "1")
        compare(findChild(findChild(channels, "channelRow0"), "txtDetailChannelname").text, "Vox")
        var charger = deviceRow(2)
        mouseClick(findChild(charger, "imgItemDropdownStatus"))
        var slots = findChild(charger, "lvDeviceListDetailRow2")
        var first = findChild(slots, "channelRow0")
        var second = findChild(slots, "channelRow1")
        compare(findChild(first, "txtChannelID").text, "1")
        compare(findChild(first, "txtDetailChargername").text, "Rack A")
        compare(findChild(second, "txtDetailChargername").text, "--")
        compare(findChild(first, "txtDetailNumOfPort").text, "4")
        verify(!findChild(first, "txtDetailFrequency").visible)
        // Folding again gives the device row back its own height.
        mouseClick(findChild(row, "imgItemDropdownStatus"))
        compare(row.height, 25)
    }

    function test_ticks() {
        open(1, 1)
        var row = deviceRow(0)
        mouseClick(findChild(row, "imgItemSelected"))
        verify(devices[0].selected)
        compare(String(findChild(row, "deviceTick").source), "qrc:/resource/CheckIcon.png")
        compare(appController._callsTo("selectAllChannelOfDevice"), [[1, true]])
        mouseClick(findChild(row, "imgItemDropdownStatus"))
        waitForItemPolished(field("channel"))
        var channelRow = findChild(findChild(row, "lvDeviceListDetailRow2"), "channelRow1")
        mouseClick(findChild(channelRow, "imgChannelSelected"))
        var channel = devices[0].channelsList[1]
        verify(channel.selected)
        verify(!devices[0].channelsList[0].selected)
        compare(String(findChild(channelRow, "channelTick").source), "qrc:/resource/CheckIcon.png")
        mouseClick(findChild(channelRow, "imgChannelSelected"))
        verify(!channel.selected)
        verify(devices[0].selected)
    }

    // The filter keeps the other maker's device out of the list: select-all
    // ticks what is listed and nothing else.
    function test_select_all_listed_only() {
        open(1, 1, [0, 1, 2])
        appController._clearCalls()
        mouseClick(field("btnSelectAllDevice"))
        verify(field("btnSelectAllDevice").isSelected)
        compare(appController._callsTo("selectAllChannelOfDevice"), [[1, true], [2, true]])
        compare(appController._callsTo("selectAllDevices").length, 0)
        verify(devices[0].selected && devices[1].selected)
        verify(!devices[2].selected)
        verify(!devices[3].selected)
        mouseClick(field("btnSelectAllDevice"))
        compare(appController._callsTo("selectAllChannelOfDevice").slice(2), [[1, false], [2, false]])
        verify(!devices[0].selected)
    }

    function test_sort() {
        open(1, 1)
        appController._clearCalls()
        mouseClick(field("headerColumnId"))
        mouseClick(field("headerColumnId"))
        mouseClick(field("headerColumnIPAddress"))
        compare(appController._callsTo("sortDeviceOfImportChannel"), [[0, true], [0, false], [2, true]])
        compare(field("headerColumnIPAddress").sortDirection, 1)
        compare(field("headerColumnId").sortDirection, 2)
        // Every sort reloads the rows.
        compare(appController._callsTo("deviceListImportChannel").length, 3)
        mouseClick(field("headerColumnModelName"))
        compare(appController._callsTo("sortDeviceOfImportChannel")[3], [1, true])
    }

    function test_resize_data() {
        return [
            { tag: "ID at its minimum", header: "headerColumnId", prop: "widthColumnId", moves: [-20], width: 40 },
            { tag: "ID wider then back past the minimum", header: "headerColumnId", prop: "widthColumnId", moves: [30, -50], width: 40 },
            { tag: "model name narrower", header: "headerColumnModelName", prop: "widthColumnModelName", moves: [40, -15], width: 145 },
            { tag: "channel never narrower", header: "headerColumnChannel", prop: "widthColumnChannelF", moves: [-10], width: 90 },
            { tag: "channel wider", header: "headerColumnChannel", prop: "widthColumnChannelF", moves: [10, -5], width: 100 },
        ]
    }

    function test_resize(data) {
        open(1, 1)
        var header = field(data.header)
        for (var i = 0; i < data.moves.length; ++i)
            header.seperatorMoved(data.moves[i])
        compare(win[data.prop], data.width)
        compare(header.width, data.width)
    }

    function test_add_data() {
        return [
            { tag: "channel list", target: 1, tab: 1, enabled: true, call: "importChannelToChannelList", args: [] },
            { tag: "monitor page", target: 2, tab: 2, enabled: true, call: "importChannelToMonitorList", args: [7] },
            { tag: "monitor target on the coordination tab", target: 2, tab: 1, enabled: false },
            { tag: "no target", target: 0, tab: 0, enabled: false },
        ]
    }

    function test_add(data) {
        open(data.target, data.tab)
        compare(field("addBtn").enabled, data.enabled)
        mouseClick(field("addBtn"))
        var imports = calledNames(["importChannelToChannelList", "importChannelToMonitorList"])
        if (data.call) {
            compare(imports, [data.call])
            compare(appController._callsTo(data.call)[0], data.args)
        } else {
            compare(imports, [])
        }
        verify(host.visible)
    }

    function test_reloads_data() {
        return [
            { tag: "unit changed on the device list tab", tab: 0, signal: "unitChanged", reloads: 0 },
            { tag: "unit changed on the coordination tab", tab: 1, signal: "unitChanged", reloads: 1 },
            { tag: "device list changed", tab: 0, signal: "deviceOfDeviceListChanged", reloads: 1 },
        ]
    }

    function test_reloads(data) {
        open(1, 1)
        SharedContext.setting.currentTabSelect = data.tab
        appController._clearCalls()
        appController[data.signal]()
        compare(appController._callsTo("deviceListImportChannel").length, data.reloads)
    }

    // The picture buttons and check boxes tell a screen reader what they do.
    function test_accessible_names_data() {
        return [
            { tag: "close", name: "imgCloseWindow", inRow: false, role: Accessible.Button, text: "Close" },
            { tag: "fold", name: "imgToogleAddChannel", inRow: false, role: Accessible.Button, text: "Show or hide" },
            { tag: "select all", name: "btnSelectAllDevice", inRow: false, role: Accessible.CheckBox, text: "Select all" },
            { tag: "device tick", name: "imgItemSelected", inRow: true, role: Accessible.CheckBox, text: "Select" },
            { tag: "device fold", name: "imgItemDropdownStatus", inRow: true, role: Accessible.Button,
              text: "Show or hide" }
        ]
    }

    function test_accessible_names(data) {
        open(1, 1)
        var item = data.inRow ? findChild(deviceRow(0), data.name) : field(data.name)
        verify(item !== null, data.name)
        compare(item.Accessible.role, data.role)
        compare(item.Accessible.name, data.text)
    }

    function test_fold_and_close() {
        open(1, 1)
        mouseClick(field("imgToogleAddChannel"))
        verify(win.isMinimized)
        tryCompare(host, "height", 30)
        verify(!field("addBtn").visible)
        mouseClick(field("imgToogleAddChannel"))
        tryCompare(host, "height", 626)
        verify(field("closeBtn").visible)
        appController._clearCalls()
        mouseClick(field("closeBtn"))
        verify(!host.visible)
        compare(appController._callsTo("selectAllDevices"), [[false]])
    }

    // A change of the main window's screen refits the height and keeps the place.
    function test_main_screen_changed() {
        open(1, 1)
        host.x = 100
        host.y = 50
        tryCompare(host, "x", 100)
        appController.selectedScreen = { x: 0, y: 0, width: 1366, height: 500 }
        appController._clearCalls()
        main.mainScreenChanged()
        tryCompare(host, "height", 500)
        wait(50)
        compare([host.x, host.y], [100, 50])
    }
}
