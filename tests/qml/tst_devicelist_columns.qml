import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Device List tab's column headers (resizing, sorting) and the cells of
// a unit row (texts and colours, identify, fold toggle).
DeviceListTestCase {
    name: "DeviceListColumns"

    function header(sectionName, name) { return findIn(section(sectionName), name) }

    function test_resize_data() {
        return [
            { tag: "wider", header: "headerColumnId", prop: "widthColumnId", start: 180, move: 12, width: 192 },
            { tag: "narrower", header: "headerColumnId", prop: "widthColumnId", start: 180, move: -30, width: 150 },
            { tag: "a step over the minimum", header: "headerColumnId", prop: "widthColumnId", start: 180, move: -60, width: 140 },
            { tag: "at the minimum", header: "headerColumnStatusIcon", prop: "widthColumnStatusIcon", start: 60, move: -5, width: 60 },
            { tag: "model at its minimum widens", header: "headerColumnModelName", prop: "widthColumnModelName", start: 170, move: 7, width: 177 },
            { tag: "ip narrower", header: "headerColumnIPAddress", prop: "widthColumnIPAddress", start: 280, move: -100, width: 215 },
            { tag: "toggle wider", header: "headerColumnToggle", prop: "widthColumnToggle", start: 40, move: 10, width: 50 }
        ]
    }

    function test_resize(data) {
        makeTab()
        compare(tab[data.prop], data.start)
        header("Battery Charger", data.header).seperatorMoved(data.move)
        compare(tab[data.prop], data.width)
        // Every section and every row follows.
        compare(header("Wireless Microphone", data.header).width,
                data.header === "headerColumnIPAddress" ? data.width + tab.widthColumnMultipoint : data.width)
        var row = header("In-Ear Monitor", "rowListviewHeaderDevice")
        row.forceLayout()
        compare(tab.widthContentDevice, row.implicitWidth)
    }

    function test_identifyHeaderGrowsByItsFactor() {
        makeTab()
        var h = header("Battery Charger", "headerColumnIdentify")
        compare(h.width, 60)
        h.seperatorMoved(10)
        compare(tab.widthColumnIdentify, 60)
        compare(h.width, 72)
        // The cell stays under its header.
        compare(findIn(rowOf(11), "recItemColumnIdentify").width, 72)
    }

    function test_dragTheSeparator() {
        makeTab()
        var h = header("In-Ear Monitor", "headerColumnId")
        var grip = findIn(h, "maResize")
        mousePress(grip, 2, 5)
        mouseMove(grip, 40, 5)
        mouseRelease(grip, 40, 5)
        verify(tab.widthColumnId > 180)
        compare(header("Battery Charger", "headerColumnId").width, tab.widthColumnId)
        compare(findIn(rowOf(11), "recItemColumnID").width, tab.widthColumnId)
    }

    function test_lastColumnFillsTheFrameDownToItsFloor() {
        makeTab()
        var tag = header("Battery Charger", "headerColumnTag")
        // 1280 wide: the other columns leave less than 620, so the floor holds.
        compare(tag.width, tab.widthColumnTag - 15)
        harness.width = 2000
        var others = tab.widthColumnToggle + tab.widthColumnIdentify + tab.widthColumnStatusIcon
                + tab.widthColumnModelName + tab.widthColumnId + tab.widthColumnIPAddress
        compare(tag.width, findIn(tab, "deviceList").width - others - 15)
        header("Battery Charger", "headerColumnId").seperatorMoved(50)
        compare(tag.width, findIn(tab, "deviceList").width - others - 50 - 15)
        compare(findIn(rowOf(11), "recItemColumnTag").width, tag.width)
    }

    function test_sortAlternatesOverTheReload() {
        makeTab()
        var id = header("Battery Charger", "headerColumnId")
        mouseClick(id, 15, 10)
        compare(appController._callsTo("requestSortDeviceOfCategory"), [[0, true, "Battery Charger"]])
        compare(appController._callsTo("deviceListCategory"), [[true]])
        waitForRendering(tab)
        id = header("Battery Charger", "headerColumnId")
        compare(id.sortDirection, 1)
        mouseClick(id, 15, 10)
        compare(appController._callsTo("requestSortDeviceOfCategory")[1], [0, false, "Battery Charger"])
        waitForRendering(tab)
        compare(header("Battery Charger", "headerColumnId").sortDirection, 2)
        // Other sections and columns keep their own cycle.
        mouseClick(header("Battery Charger", "headerColumnId"), 15, 10)
        mouseClick(header("Wireless Microphone", "headerColumnModelName"), 15, 10)
        mouseClick(header("Battery Charger", "headerColumnIPAddress"), 15, 10)
        var sorts = appController._callsTo("requestSortDeviceOfCategory")
        compare(sorts.slice(2), [[0, true, "Battery Charger"], [1, true, "Wireless Microphone"],
                                 [2, true, "Battery Charger"]])
        waitForRendering(tab)
        compare(header("Battery Charger", "headerColumnId").sortDirection, 1)
        // A new grouping (a tag or a link changed) keeps the arrows: the list
        // keeps the order they show.
        setCategories(threeCategories())
        tab.loadCategoryModel(false, false)
        waitForRendering(tab)
        compare(header("Battery Charger", "headerColumnId").sortDirection, 1)
        compare(header("Battery Charger", "headerColumnIPAddress").sortDirection, 1)
        tab.loadCategoryModel(true, false)
        waitForRendering(tab)
        compare(header("Battery Charger", "headerColumnId").sortDirection, 1)
        // A new or opened project starts every arrow again.
        appController.refreshProjectChanged()
        waitForRendering(tab)
        compare(header("Battery Charger", "headerColumnId").sortDirection, 2)
        compare(header("Battery Charger", "headerColumnIPAddress").sortDirection, 2)
        appController._clearCalls()
        mouseClick(header("Battery Charger", "headerColumnId"), 15, 10)
        compare(appController._callsTo("requestSortDeviceOfCategory"), [[0, true, "Battery Charger"]])
    }

    // A sort as the user clicks it, then only what the controller emitted
    // for it: the chosen unit keeps its place as the anchor of a Shift-click
    // in the order the controller sorted the section into.
    function test_sortKeepsTheAnchorAsRecorded() {
        makeTab()
        clickRow(11)
        compare([tab.idFirstShift, tab.indexFirstShift], [11, 0])
        // The section in the order the controller's sort leaves it.
        DeviceListRecords.reorderUnits(appController.deviceCategories[0], [13, 12, 11])
        mouseClick(header("Battery Charger", "headerColumnId"), 15, 10)
        compare(appController._callsTo("requestSortDeviceOfCategory"), [[0, true, "Battery Charger"]])
        tryVerify(function () { return tab.indexFirstShift === 2 }, 5000, "the anchor is found in the sorted order")
        compare(tab.idFirstShift, 11)
    }

    function test_statusAndTagsHeadersDoNothing() {
        makeTab()
        mouseClick(header("Battery Charger", "headerColumnStatusIcon"), 10, 10)
        mouseClick(header("Battery Charger", "headerColumnTag"), 10, 10)
        compare(appController._calls(), [])
    }

    function colourUnits() {
        return [{ categoryName: "Wireless Microphone", devices: [
                      { id: 1, matchedStatus: false, devicePowerStatus: false, remoteNotification: false, isSimple: true, channels: 1 },
                      { id: 2, matchedStatus: true, devicePowerStatus: true, remoteNotification: true, isSimple: true, channels: 1 },
                      { id: 3, matchedStatus: true, devicePowerStatus: false, remoteNotification: true, isSimple: true, channels: 1 },
                      { id: 4, matchedStatus: true, devicePowerStatus: true, remoteNotification: false, isSimple: true, channels: 1 } ] }]
    }

    function test_textColour_data() {
        return [
            { tag: "unlinked, off", id: 1, grey: false, plug: "UnPlugIcon" },
            { tag: "linked, on, notifying", id: 2, grey: false, plug: "PlugIcon" },
            { tag: "linked, off", id: 3, grey: true, plug: "PlugIcon" },
            { tag: "linked, notifications off", id: 4, grey: true, plug: "PlugIcon" }
        ]
    }

    function test_textColour(data) {
        makeTab(colourUnits())
        var row = rowOf(data.id)
        var expected = data.grey ? "#969696" : "#ffffff"
        compare(String(findIn(row, "textItemColumnModelBand").color), expected)
        compare(String(findIn(row, "textItemColumnID").color), expected)
        compare(String(findIn(row, "textItemColumnIPAddress").color), expected)
        compare(findIn(row, "imgItemMatchedStatus").source, "qrc:/resource/" + data.plug + ".png")
    }

    function test_modelText() {
        makeTab([{ categoryName: "Battery Charger", devices: [ { id: 1, modelName: "KLV-PWR6N", bandName: "X" } ] },
                 { categoryName: "Wireless Microphone", devices: [ { id: 2, modelName: "R1", bandName: "A" } ] }])
        compare(findIn(rowOf(1), "textItemColumnModelBand").text, "KLV-PWR6N")
        compare(findIn(rowOf(2), "textItemColumnModelBand").text, "R1(A)")
    }

    function test_identify_data() {
        return [
            { tag: "unlinked selects only", id: 1, calls: [] },
            { tag: "linked asks the device", id: 2, calls: [[2]] }
        ]
    }

    function test_identify(data) {
        makeTab(colourUnits())
        clickRow(4)
        mouseClick(findIn(rowOf(data.id), "maIdentify"))
        compare(appController._callsTo("requestIdentityDeviceOfDeviceList"), data.calls)
        compare(selection(), data.id + ":")
        compare(published(), data.id + ":")
        compare(tab.idFirstShift, data.id)
        // The moving end stays where the row click put it.
        compare(tab.idLastUpOrDown, 4)
    }

    function test_identifyDotFollowsTheRecord() {
        makeTab(colourUnits())
        var dot = findIn(rowOf(2), "recIdentifyDot")
        compare(dot.color, Qt.rgba(0, 0, 0, 0))
        DeviceListRecords.unit(2).ledSignal = true
        compare(String(dot.color), "#ffee58")
        DeviceListRecords.unit(2).ledSignal = false
        compare(dot.color, Qt.rgba(0, 0, 0, 0))
    }

    function test_limitModeLocksIdentifyButNotTheToggle() {
        makeTab(colourUnits())
        harness.isLimitMode = true
        var row = rowOf(2)
        compare(String(findIn(row, "recIdentifyRing").border.color), "#69737c")
        // The ring takes no click: it reaches the row below as a row click.
        mouseClick(findIn(row, "maIdentify"))
        compare(appController._callsTo("requestIdentityDeviceOfDeviceList"), [])
        compare(selection(), "2:")
        mouseClick(findIn(row, "maToggle"))
        compare(DeviceListRecords.unit(2).isSimple, false)
    }

    function test_toggleWritesTheRecordAndSurvivesReload() {
        makeTab([{ categoryName: "Wireless Microphone", devices: [ { id: 5, isSimple: false, channels: 3 } ] }])
        compare(delegateOf(5).height, 130)
        tab.isAutoMatching = true
        var toggle = findIn(rowOf(5), "imgItemToggleControl")
        compare(toggle.source, "qrc:/resource/Open_Unit.png")
        mouseClick(findIn(rowOf(5), "maToggle"))
        compare(DeviceListRecords.unit(5).isSimple, true)
        compare(tab.isAutoMatching, false)
        compare(delegateOf(5).height, 30)
        compare(rowOf(5).height, 30)
        compare(findIn(rowOf(5), "imgItemToggleControl").source, "qrc:/resource/Close_Unit.png")
        setCategories([{ categoryName: "Wireless Microphone", devices: [ { id: 5 } ] }])
        tab.loadCategoryModel(false, false)
        waitForRendering(tab)
        compare(delegateOf(5).height, 30)
        // A box of the tab blocks the toggle.
        tab.isDlMsgShowing = true
        mouseClick(findIn(rowOf(5), "maToggle"))
        compare(DeviceListRecords.unit(5).isSimple, true)
    }

    function test_cellClicksReachTheRow_data() {
        return [ { tag: "status cell", cell: "recItemColumnStatusIcon" }, { tag: "ID cell", cell: "recItemColumnID" } ]
    }

    function test_cellClicksReachTheRow(data) {
        makeTab(colourUnits())
        mouseClick(findIn(rowOf(3), data.cell), 5, 5)
        compare(selection(), "3:")
    }
}
