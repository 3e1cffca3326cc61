import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// Device and channel rows of the unsynced devices window: texts, column
// widths, sorting, expanding, identify, and what a click and a held press
// on a device row send.
UnsyncedTestCase {
    name: "UnsyncedRows"

    function expand(id) {
        DeviceListRecords.unit(id).isUnDetectedSimple = false
    }

    function channelTexts(id, name) {
        var out = []
        var list = inRow(id, "channelContent")
        for (var i = 0; i < list.count; ++i) {
            list.currentIndex = i
            out.push(findIn(list.currentItem, name).text)
        }
        return out
    }

    function test_device_row_texts_data() {
        return [
            { tag: "charger: model alone", id: 70, model: "KLV-PWR6N", unitId: "7", ip: "192.168.0.70", count: "x 2" },
            { tag: "microphone: model(band)", id: 80, model: "R1(A)", unitId: "3", ip: "192.168.10.1", count: "x 2" },
            { tag: "one channel", id: 81, model: "R1(B)", unitId: "4", ip: "192.168.1.100", count: "x 1" }
        ]
    }
    function test_device_row_texts(data) {
        makeWindow()
        compare(inRow(data.id, "textItemColumnModelBand").text, data.model)
        compare(inRow(data.id, "textUnitID").text, data.unitId)
        compare(inRow(data.id, "textItemColumnIPAddress").text, data.ip)
        compare(inRow(data.id, "textItemColumnChannel").text, data.count)
    }

    function test_channel_rows() {
        makeWindow()
        verify(!inRow(80, "channel").visible)
        compare(deviceRow(80).height, harness.baseRowHeight)
        expand(80)
        expand(70)
        expand(81)
        verify(inRow(80, "channel").visible)
        compare(deviceRow(80).height, harness.baseRowHeight + 2 * harness.baseButtonHeight)
        compare(channelTexts(80, "itemColumnRx"), ["A", "B"])
        compare(channelTexts(80, "itemColumnChannelName"), ["Vox", "Gtr"])
        compare(channelTexts(80, "itemColumnFrequency"), ["470.100 MHz", ""])
        compare(channelTexts(81, "itemColumnFrequency"), [""])
        // Charger bays: the number, the label on the first bay only.
        compare(channelTexts(70, "itemColumnRx"), ["1", "2"])
        compare(channelTexts(70, "itemColumnLabelName"), ["Bay Left", "--"])
        verify(!findIn(inRow(70, "channelContent"), "itemColumnChannelName").visible)
    }

    function test_arrow_toggles_and_survives_a_reload() {
        makeWindow()
        var arrow = inRow(80, "imgItemDropdownStatus")
        compare(String(arrow.source), "qrc:/resource/Close_Unit.png")
        mouseClick(arrow, arrow.width / 2, arrow.height / 2)
        verify(!DeviceListRecords.unit(80).isUnDetectedSimple)
        compare(String(inRow(80, "imgItemDropdownStatus").source), "qrc:/resource/Open_Unit.png")
        appController.deviceOfUnmatchedDeviceDetectedChanged()
        tryVerify(function () { return inRow(80, "channel").visible })
        compare(String(inRow(80, "imgItemDropdownStatus").source), "qrc:/resource/Open_Unit.png")
        compare(appController._callsTo("selectDeviceOnUnmatchedDeviceDetected"), [])
        compare(appController._callsTo("changeDragCursor"), [])
    }

    function test_identify() {
        makeWindow()
        var ring = inRow(81, "recIdentify")
        mouseClick(ring, ring.width / 2, ring.height / 2)
        compare(appController._calls(), ["requestIdentityDeviceOfUnmatchedDevice"])
        compare(appController._callsTo("requestIdentityDeviceOfUnmatchedDevice"), [[81]])
        compare(String(inRow(81, "recIdentifyLed").color), "#00000000")
        DeviceListRecords.unit(81).ledSignal = true
        compare(String(inRow(81, "recIdentifyLed").color), "#ffee58")
    }

    function test_sort_cells_data() {
        return [
            { tag: "model", cell: "headerColumnModelName", column: 1 },
            { tag: "id", cell: "headerColumnId", column: 0 },
            { tag: "ip", cell: "headerColumnIPAddress", column: 2 }
        ]
    }
    function test_sort_cells(data) {
        makeWindow()
        var cell = findIn(category("Wireless Microphone"), data.cell)
        mouseClick(cell, 10, cell.height / 2)
        cell = findIn(category("Wireless Microphone"), data.cell)
        mouseClick(cell, 10, cell.height / 2)
        compare(appController._callsTo("sortDeviceOfCategoryUnmatchedDeviceDetected"),
                [[data.column, true, "Wireless Microphone"], [data.column, false, "Wireless Microphone"]])
        // Every sort reloads with the records kept.
        compare(appController._callsTo("unmatchedDeviceCategory"), [[true], [true]])
    }

    function test_unsortable_cells_send_nothing_data() {
        return [ { tag: "first", cell: "headerColumnDeviceSetting" }, { tag: "channel", cell: "headerColumnChannel" } ]
    }
    function test_unsortable_cells_send_nothing(data) {
        makeWindow()
        var cell = findIn(category("Wireless Microphone"), data.cell)
        mouseClick(cell, 10, cell.height / 2)
        compare(appController._callsTo("sortDeviceOfCategoryUnmatchedDeviceDetected"), [])
    }

    function test_column_resize_data() {
        return [
            { tag: "id narrowed past its minimum", cell: "headerColumnId", prop: "widthColumnId", start: 60, moves: [-200], width: 50 },
            { tag: "id at its minimum", cell: "headerColumnId", prop: "widthColumnId", start: 50, moves: [-5], width: 50 },
            { tag: "id narrowed a little", cell: "headerColumnId", prop: "widthColumnId", start: 60, moves: [-4], width: 56 },
            { tag: "id widened back", cell: "headerColumnId", prop: "widthColumnId", start: 60, moves: [-200, 30], width: 80 },
            { tag: "model narrowed past", cell: "headerColumnModelName", prop: "widthColumnModelName", start: 170, moves: [-30], width: 150 },
            { tag: "channel widened", cell: "headerColumnChannel", prop: "widthColumnChannelF", start: 620, moves: [40], width: 660 },
            { tag: "channel never narrower", cell: "headerColumnChannel", prop: "widthColumnChannelF", start: 620, moves: [40, -10, -100], width: 660 }
        ]
    }
    function test_column_resize(data) {
        makeWindow()
        udd[data.prop] = data.start
        for (var i = 0; i < data.moves.length; ++i)
            findIn(category("Battery Charger"), data.cell).seperatorMoved(data.moves[i])
        compare(udd[data.prop], data.width)
        // Shared by every category's header and rows.
        compare(findIn(category("Wireless Microphone"), data.cell).width, data.width)
    }

    function test_quick_click_selects_only() {
        makeWindow()
        harness.settingQML.isMovingDeviceToDevTab = false
        var row = inRow(80, "device")
        mouseClick(row, 200, row.height / 2)
        compare(appController._calls(), ["selectDeviceOnUnmatchedDeviceDetected"])
        compare(appController._callsTo("selectDeviceOnUnmatchedDeviceDetected"), [[80]])
        // A click does not arm the tab's drop areas for foreign drags.
        verify(!harness.settingQML.isMovingDeviceToDevTab)
        verify(!udd.isMatchMoving)
    }

    function test_held_press_runs_the_drag() {
        makeWindow()
        harness.settingQML.isMovingDeviceToDevTab = false
        var during = null
        appController.returns = {
            changeDragCursor: function () {
                during = { flag: harness.settingQML.isMovingDeviceToDevTab, moving: udd.isMatchMoving }
            }
        }
        var row = inRow(80, "device")
        // The drag reloads the list (new records, rows built anew): the
        // pointer is released where it was pressed.
        var at = row.mapToItem(udd, 200, row.height / 2)
        mousePress(udd, at.x, at.y)
        // Held until the hold has fired: a loaded machine may run the hold timer late.
        tryVerify(function () { return appController._callsTo("changeDragCursor").length > 0 }, 2000)
        mouseRelease(udd, at.x, at.y)
        compare(callNames(["selectDevice", "windowUnmatched", "changeDragCursor", "unmatchedDeviceCategory"]),
                ["selectDeviceOnUnmatchedDeviceDetected", "windowUnmatchedDetectedDevice.requestActivate",
                 "changeDragCursor", "unmatchedDeviceCategory"])
        compare(appController._callsTo("changeDragCursor"),
                [[true, 80, "R1(A)", "192.168.10.1", "Wireless Microphone", "aa-80", 3]])
        compare(during, { flag: true, moving: true })
        verify(!harness.settingQML.isMovingDeviceToDevTab)
        verify(!udd.isMatchMoving)
        compare(appController._callsTo("unmatchedDeviceCategory"), [[false]])
        // The release after the drag is no click.
        compare(appController._callsTo("selectDeviceOnUnmatchedDeviceDetected").length, 1)
    }

    // A found device's change while a press is held on a row: the list is
    // not rebuilt under the press (the hold would never come, no drag), it
    // is rebuilt once the press ends.
    function test_change_while_a_press_is_held_data() {
        return [
            { tag: "a device change, then the hold", signal: "deviceOfUnmatchedDeviceDetectedChanged", hold: true },
            { tag: "a data change, then the hold", signal: "dataOfUnmatchedDeviceDetectedChanged", hold: true },
            { tag: "a device change, then a release", signal: "deviceOfUnmatchedDeviceDetectedChanged", hold: false }
        ]
    }
    function test_change_while_a_press_is_held(data) {
        makeWindow()
        var gathering = findIn(udd, "reloadGatherTimer")
        tryVerify(function () { return !gathering.running }, waitTimeout, "the window's first moment is over")
        appController._clearCalls()
        var row = inRow(80, "device")
        // A drag reloads the list: the pointer is released where it was pressed.
        var at = row.mapToItem(udd, 200, row.height / 2)
        mousePress(udd, at.x, at.y)
        appController[data.signal]()
        compare(appController._callsTo("unmatchedDeviceCategory"), [], "no reload under the press")
        verify(inRow(80, "device") === row, "the pressed row stays")
        if (data.hold)
            tryVerify(function () { return appController._callsTo("changeDragCursor").length > 0 }, 2000,
                      "the hold starts the drag")
        mouseRelease(udd, at.x, at.y)
        tryVerify(function () { return appController._callsTo("unmatchedDeviceCategory").length > 0 }, waitTimeout,
                  "the list is rebuilt once the press ends")
        tryVerify(function () { return !gathering.running }, waitTimeout, "the moment of gathering ends")
        compare(appController._callsTo("changeDragCursor").length, data.hold ? 1 : 0)
    }

    // Found devices change while a press is held on a row (their details come
    // in): the row stays under the pointer, so the hold still starts the drag
    // and a quick release still selects; the list is rebuilt afterwards.
    function test_changes_wait_for_a_held_press_data() {
        return [
            { tag: "device change, then held", signal: "deviceOfUnmatchedDeviceDetectedChanged", hold: true },
            { tag: "data change, then held", signal: "dataOfUnmatchedDeviceDetectedChanged", hold: true },
            { tag: "device change, then released", signal: "deviceOfUnmatchedDeviceDetectedChanged", hold: false },
            { tag: "data change, then released", signal: "dataOfUnmatchedDeviceDetectedChanged", hold: false }
        ]
    }
    function test_changes_wait_for_a_held_press(data) {
        makeWindow()
        // As the controller does: every reload answers new category records,
        // and the rows are built anew.
        appController.returns = {
            unmatchedDeviceCategory: function () { return DeviceListRecords.categories(foundDevices()) }
        }
        var row = inRow(80, "device")
        // The pointer stays where it was pressed, whatever the list does.
        var at = row.mapToItem(udd, 200, row.height / 2)
        mousePress(udd, at.x, at.y)
        appController[data.signal]()
        // No reload under the held press.
        if (data.hold) {
            tryVerify(function () { return appController._callsTo("changeDragCursor").length > 0 }, 2000,
                      "the hold started the drag")
            compare(appController._callsTo("changeDragCursor")[0][1], 80)
        }
        mouseRelease(udd, at.x, at.y)
        compare(appController._callsTo("selectDeviceOnUnmatchedDeviceDetected"), [[80]])
        tryVerify(function () { return appController._callsTo("unmatchedDeviceCategory").length > 0 }, 2000,
                  "rebuilt once the press is over")
        var gathering = findIn(udd, "reloadGatherTimer")
        tryVerify(function () { return !gathering.running }, waitTimeout)
        compare(appController._callsTo("unmatchedDeviceCategory"), [[false]])
        if (!data.hold)
            compare(appController._callsTo("changeDragCursor"), [])
    }

    function test_held_press_on_a_charger_sends_the_model_alone() {
        makeWindow()
        var row = inRow(70, "device")
        // The drag reloads the list: the pointer is released where it was pressed.
        var at = row.mapToItem(udd, 200, row.height / 2)
        mousePress(udd, at.x, at.y)
        // Held until the hold has fired: a loaded machine may run the hold timer late.
        tryVerify(function () { return appController._callsTo("changeDragCursor").length > 0 }, 2000)
        mouseRelease(udd, at.x, at.y)
        compare(appController._callsTo("changeDragCursor"),
                [[true, 70, "KLV-PWR6N", "192.168.0.70", "Battery Charger", "m70", 7]])
    }

    // A row a reload adds stands at its place at once, before any frame:
    // a press that comes first lands on the row it aims at, not on a new
    // row left at the top of its category.
    function test_a_row_added_by_a_reload_stands_at_its_place() {
        makeWindow()
        var devices = foundDevices()
        devices[1].devices.push({ id: 82, deviceID: 5, modelName: "R1", bandName: "C", ipAddress: "192.168.1.101",
                                  macAddress: "aa-82", channels: [ { rx: "A", frequency: 0 } ] })
        appController.unmatchedCategories = DeviceListRecords.categories(devices)
        udd.reloadCategories(false)
        var column = findIn(category("Wireless Microphone"), "lvDeviceList")
        var top = 0
        var ids = [80, 81, 82]
        for (var i = 0; i < ids.length; ++i) {
            var row = deviceRow(ids[i])
            verify(row !== null, "row " + ids[i] + " made")
            compare(row.mapToItem(column, 0, 0).y, top, "the top of row " + ids[i])
            top += row.height
        }
        var at = inRow(80, "device").mapToItem(udd, 200, harness.baseRowHeight / 2)
        mouseClick(udd, at.x, at.y)
        compare(appController._callsTo("selectDeviceOnUnmatchedDeviceDetected"), [[80]])
    }

    // A long list makes the rows of the devices in view, not one per found
    // device; scrolled, the rows come into view at the places the rows above
    // them leave, expanded ones included.
    function test_long_list_makes_the_rows_in_view() {
        var devices = []
        for (var i = 0; i < 60; ++i)
            devices.push({ id: 100 + i, deviceID: i, modelName: "R1", bandName: "A", ipAddress: "192.168.3." + i,
                           channels: 2 })
        makeWindow([{ categoryName: "Wireless Microphone", devices: devices }])
        for (var k = 0; k < 60; k += 3)
            expand(100 + k)
        // The list lays its categories out at the next frame.
        waitForRendering(udd)
        var rows = function () {
            return findAllWhere(udd, function (o) { return String(o.objectName).indexOf("udDevice_") === 0 })
        }
        var flick = findIn(udd, "flkdeviceList")
        var inView = Math.ceil(flick.height / harness.baseRowHeight) + 1
        verify(rows().length > 0 && rows().length <= inView, rows().length + " rows made")
        verify(find(udd, "udDevice_100") !== null)

        flick.contentY = flick.contentHeight - flick.height
        waitForRendering(udd)
        verify(rows().length <= inView, rows().length + " rows made after the scroll")
        verify(find(udd, "udDevice_100") === null, "the first row is out of view")
        var last = findIn(udd, "udDevice_159")
        var above = harness.baseRowHeight + findIn(udd, "deviceListHeader").height
        for (var n = 0; n < 59; ++n)
            above += harness.baseRowHeight + (n % 3 === 0 ? 2 * harness.baseButtonHeight : 0)
        compare(last.mapToItem(flick.contentItem, 0, 0).y, above)
        compare(flick.contentHeight, above + harness.baseRowHeight)
    }

    function test_fold_a_category() {
        makeWindow()
        var section = category("Wireless Microphone")
        var full = section.height
        var icon = findIn(section, "imgToogleCategory")
        mouseClick(icon, icon.width / 2, icon.height / 2)
        verify(!section.isShowCategory)
        compare(section.height, harness.baseRowHeight)
        compare(String(icon.source), "qrc:/resource/SortDownIcon_Selected.png")
        mouseClick(icon, icon.width / 2, icon.height / 2)
        compare(section.height, full)
        compare(String(icon.source), "qrc:/resource/SortUpIcon_Selected.png")
    }
}
