import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The channel area under a unit: rows and Rx texts, which cells a row has,
// the header control (sort, grip) and the header row (titles, resizing,
// the channel content width).
DeviceListTestCase {
    name: "DeviceListChannelsFrame"

    function units() {
        return [
            { categoryName: "Battery Charger", devices: [
                  { id: 1, modelName: "KLV-PWR6N", bandName: "", channels: 2, matchedStatus: true } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 2, channels: 3, matchedStatus: true },
                  { id: 3, channels: 0 },
                  { id: 4, channels: 2, isSimple: true } ] }
        ]
    }

    function channelRow(unit, channelId) { return findIn(rowOf(unit), "rowItemUnitListDetailContent_" + channelId) }

    function test_rxTexts() {
        makeTab(units())
        compare(findIn(channelRow(2, 1), "itemColumnRx").text, "    A")
        compare(findIn(channelRow(2, 3), "itemColumnRx").text, "    C")
        compare(findIn(channelRow(1, 2), "itemColumnRx").text, "    2")
    }

    function test_cellsShown_data() {
        return [
            { tag: "receiver", unit: 2, mp: true, cells: [true, true, true] },
            { tag: "receiver, multipoint off", unit: 2, mp: false, cells: [true, false, true] },
            { tag: "charger", unit: 1, mp: true, cells: [false, false, false] }
        ]
    }

    function test_cellsShown(data) {
        makeTab(units())
        harness.settingQML.isMultiPointEnable = data.mp
        var row = channelRow(data.unit, 1)
        compare(findIn(row, "recItemColumnGroupChannel").visible, data.cells[0])
        compare(findIn(row, "recMultiPoint").visible, data.cells[1])
        compare(findIn(row, "recItemColumnInclusionGroup").visible, data.cells[2])
        compare(findIn(row, "recItemColumnFrequency").width, data.unit === 1 ? tab.widthColumnChargerPorts
                                                                             : tab.widthColumnFrequency)
    }

    function test_rxColour_data() {
        return [
            { tag: "limit mode", limit: true, linked: true, power: true, notify: true, colour: "#808080" },
            { tag: "linked, on", limit: false, linked: true, power: true, notify: true, colour: "#ffffff" },
            { tag: "linked, off", limit: false, linked: true, power: false, notify: true, colour: "#969696" },
            { tag: "linked, notifications off", limit: false, linked: true, power: true, notify: false, colour: "#969696" },
            { tag: "unlinked, off", limit: false, linked: false, power: false, notify: false, colour: "#ffffff" }
        ]
    }

    function test_rxColour(data) {
        makeTab([{ categoryName: "Wireless Microphone", devices: [
                       { id: 2, channels: 1, matchedStatus: data.linked, devicePowerStatus: data.power,
                         remoteNotification: data.notify } ] }])
        harness.isLimitMode = data.limit
        compare(String(findIn(channelRow(2, 1), "itemColumnRx").color), data.colour)
    }

    function test_areaHeights() {
        makeTab(units())
        compare(findIn(rowOf(3), "itemChannel").height, 25)
        compare(findIn(rowOf(3), "itemChannelContend").height, 0)
        compare(findIn(rowOf(2), "channel").height, 100)
        compare(findIn(rowOf(4), "channel").visible, false)
        compare(delegateOf(4).height, 30)
    }

    // Each column title shows whole, in either language, at the header's
    // text size in its column's own width (the Group/Channel column widens
    // for a long title); narrowed by the user, a title is set smaller down
    // to the small text size, never to a size too small to read.
    function test_headerTitlesLegible_data() {
        return [
            { tag: "Channel Name", header: "headerUnitChannelColumn", prop: "subChannelName", text: "    Channel Name" },
            { tag: "チャンネル名", header: "headerUnitChannelColumn", prop: "subChannelName", text: "    チャンネル名" },
            { tag: "Frequency", header: "headerUnitFrequencyColumn", prop: "subFrequency", text: "    Frequency" },
            { tag: "周波数", header: "headerUnitFrequencyColumn", prop: "subFrequency", text: "    周波数" },
            { tag: "Group/Channel", header: "headerUnitGroupChannelColumn", prop: "subGroupChannel", text: "    Group/Channel" },
            { tag: "グループ/チャンネル", header: "headerUnitGroupChannelColumn", prop: "subGroupChannel",
              text: "    グループ/チャンネル" },
            { tag: "インクルージョングループ", header: "headerUnitInclusionGroupColumn", prop: "subInclusionGroup",
              text: "    インクルージョングループ" }
        ]
    }

    function test_headerTitlesLegible(data) {
        makeTab(units())
        tab[data.prop] = data.text
        var h = findIn(rowOf(2), data.header)
        compare(h.text, data.text)
        waitForRendering(h)
        verify(!h.truncated, data.text + " is cut")
        verify(h.paintedWidth <= h.width, data.text + ": " + h.paintedWidth + " wide in " + h.width)
        compare(h.fontInfo.pixelSize, h.font.pixelSize, data.text + " drawn smaller than the header's size")
        verify(h.width >= h.minimumWidth, data.text + ": the column under its minimum")
        // As narrow as the user may make it: not smaller than the small size.
        h.width = h.minimumWidth
        waitForRendering(h)
        verify(h.fontInfo.pixelSize >= harness.normalSmallFontSize,
               data.text + " drawn at " + h.fontInfo.pixelSize + " px, under " + harness.normalSmallFontSize)
    }

    function test_sortClicks_data() {
        return [
            { tag: "rx", header: "headerUnitRxColumn", column: 0 },
            { tag: "name", header: "headerUnitChannelColumn", column: 1 },
            { tag: "frequency", header: "headerUnitFrequencyColumn", column: 2 }
        ]
    }

    function test_sortClicks(data) {
        makeTab(units())
        harness.isDropMatchUnit = true
        var h = findIn(rowOf(2), data.header)
        for (var i = 0; i < 3; ++i)
            mouseClick(h, 10, 10)
        compare(appController._callsTo("sortChannelOfDeviceList"),
                [[2, data.column, false], [2, data.column, true], [2, data.column, false]])
        compare(harness.isDropMatchUnit, false)
        compare(harness.settingQML.selectingDeviceIndex, 0)
        verify(h.activeFocus)
    }

    function test_sortOfAFoundDevice() {
        makeTab(units())
        var h = findIn(rowOf(2), "headerUnitRxColumn")
        h.typeChannel = 1
        h.funcSort()
        compare(appController._callsTo("sortChannelOfUnmatchedDeviceDetected"), [[2, 0, false]])
        compare(appController._callsTo("sortChannelOfDeviceList"), [])
    }

    function test_unsortableHeader() {
        makeTab(units())
        var h = findIn(rowOf(2), "headerUnitGroupChannelColumn")
        var fired = 0
        h.sortHeader.connect(function () { ++fired })
        mouseClick(h, 10, 10)
        compare(fired, 1)
        compare(h.sorted, 0)
        compare(appController._callsTo("sortChannelOfDeviceList"), [])
        compare(harness.settingQML.selectingDeviceIndex, 0)
    }

    function test_clickEndingAnEditDoesNotSort_data() {
        return [
            { tag: "name edit", flag: "editChannelName", edit: 1 },
            { tag: "label edit", flag: "editLabelName", edit: 1 },
            { tag: "frequency edit", flag: "editFrequency", edit: 2 }
        ]
    }

    function test_clickEndingAnEditDoesNotSort(data) {
        makeTab(units())
        tab[data.flag] = true
        var seen = -5
        var h = findIn(rowOf(2), "headerUnitRxColumn")
        h.sortHeader.connect(function () { seen = harness.propertyEdit })
        mouseClick(h, 10, 10)
        compare(seen, data.edit)
        compare(appController._callsTo("sortChannelOfDeviceList"), [])
        compare(harness.propertyEdit, -1)
        compare(tab[data.flag], false)
        mouseClick(h, 10, 10)
        compare(appController._callsTo("sortChannelOfDeviceList"), [[2, 0, false]])
    }

    function test_gripMovements() {
        makeTab(units())
        var h = findIn(rowOf(2), "headerUnitChannelColumn")
        var moves = []
        h.seperatorMoved.connect(function (m) { moves.push(m) })
        var grip = findIn(h, "grip")
        mousePress(grip, 3, 5)
        compare(moves, [0])
        mouseMove(grip, -7, 5)
        mouseRelease(grip, -7, 5)
        verify(moves[1] < 0)
    }

    function test_resize_data() {
        return [
            { tag: "rx wider", header: "headerUnitRxColumn", prop: "widthColumnRx", move: 30, width: 70 },
            { tag: "rx at its minimum", header: "headerUnitRxColumn", prop: "widthColumnRx", move: -10, width: 40 },
            { tag: "name narrower", header: "headerUnitChannelColumn", prop: "widthColumnChannel", move: -50, width: 142 },
            { tag: "name to its minimum", header: "headerUnitChannelColumn", prop: "widthColumnChannel", move: -150, width: 96 },
            { tag: "frequency wider", header: "headerUnitFrequencyColumn", prop: "widthColumnFrequency", move: 20, width: 120 },
            // Its start is its title's width (more than 110), which the font decides.
            { tag: "group/channel wider", header: "headerUnitGroupChannelColumn", prop: "widthColumnGroupChannel", move: 5,
              width: "start + 5" },
            { tag: "inclusion at its minimum", header: "headerUnitInclusionGroupColumn", prop: "widthColumnInclusionGroup", move: -5, width: 275 }
        ]
    }

    function test_resize(data) {
        makeTab(units())
        var start = tab[data.prop]
        var width = data.width
        if (width === "start + 5") {
            verify(start >= 110, "the column starts at " + start)
            width = start + 5
        }
        findIn(rowOf(2), data.header).seperatorMoved(data.move)
        compare(tab[data.prop], width)
        compare(findIn(rowOf(3), data.header).width, width)
        compare(tab.widthContentChannle, contentSum(rowOf(2)))
    }

    function contentSum(row) {
        return findIn(row, "headerUnitDeviceSettingColumn").width + tab.widthColumnRx + tab.widthColumnChannel
                + tab.widthColumnFrequency + tab.widthColumnGroupChannel + findIn(row, "headerUnitMultiPointColumn").width
                + tab.widthColumnInclusionGroup + findIn(row, "headerUnitTagsColumn").width
    }

    function test_chargerHeader() {
        makeTab(units())
        var row = rowOf(1)
        compare(findIn(row, "headerUnitRxColumn").text, "    No.")
        compare(findIn(row, "headerUnitChannelColumn").text, "      Name Label")
        compare(findIn(row, "headerUnitFrequencyColumn").text, "    Number of Ports")
        // The port count column is 125 wide, wider when its title needs it:
        // the title ends clear of the separator at the column's right edge.
        var ports = findIn(row, "headerUnitFrequencyColumn")
        compare(ports.width, tab.widthColumnChargerPorts)
        verify(ports.width >= 125, "at least 125: " + ports.width)
        verify(ports.contentWidth + 8 <= ports.width,
               "'" + ports.text + "' (" + ports.contentWidth + ") clear of the separator at " + ports.width)
        compare(findIn(row, "headerUnitGroupChannelColumn").visible, false)
        compare(findIn(row, "headerUnitInclusionGroupColumn").visible, false)
        findIn(row, "headerUnitFrequencyColumn").seperatorMoved(40)
        compare(tab.widthColumnFrequency, 100)
        compare(findIn(rowOf(2), "headerUnitRxColumn").text, "    Rx")
    }

    function test_contentWidthDropsWithoutMultipoint() {
        makeTab(units())
        var before = tab.widthContentChannle
        harness.settingQML.isMultiPointEnable = false
        compare(findIn(rowOf(2), "headerUnitMultiPointColumn").width, 0)
        compare(tab.widthContentChannle, contentSum(rowOf(2)))
        verify(tab.widthContentChannle <= before)
    }

    function test_tagsTitleClickOnlyRecordsTheUnit() {
        makeTab(units())
        harness.isDropMatchUnit = true
        tab.editChannelName = true
        mouseClick(findIn(rowOf(2), "headerUnitTagsColumn"), 10, 10)
        compare(harness.isDropMatchUnit, false)
        compare(harness.settingQML.selectingDeviceIndex, 0)
        compare(tab.editChannelName, true)
        compare(appController._callsTo("sortChannelOfDeviceList"), [])
    }
}
