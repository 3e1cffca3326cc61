import QtQuick 2.15
import QtTest 1.2
import "harness"

// The receiver settings dialog's Group/Channel tab: layout by series, column
// widths, the group enable marks, row selection, what the cells show, the
// commit of an edit onto the receiver's plan, keys, the key broadcast to the
// cell that takes key entry, mouse and the Tab chain. The fake controller
// keeps a working table (cells by group and channel, 17 enable flags) and
// places frequencies with the program's own model-band table.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingGroupChannel"

    property var table: ({})
    property var enables: []

    // Opens the dialog on one receiver of `model`/`band` whose working table
    // holds `cells` ({ "group:channel": "MHz text" }, 0-based) and the
    // enable flags `enabled` (0-based groups), with the Group/Channel tab shown.
    function openTable(model, band, cells, enabled) {
        table = cells || {}
        var flagsOn = []
        for (var g = 0; g < 17; ++g)
            flagsOn.push((enabled || []).indexOf(g) >= 0)
        enables = flagsOn
        openScene([makeDevice(model, band, [{ frequency: 520.125, channelName: "MC1" }])], "5:", {
            getValueGroupChannelCell: function (group, channel) {
                // A cell the test leaves out answers as the unit did.
                var t = testCase.table[group + ":" + channel]
                return t === undefined ? appController._recorded("getValueGroupChannelCell", [group, channel], "") : t + "_1"
            },
            getEnableValueChannel: function (group) { return testCase.enables[group] === true },
            setEnableValueChannel: function (group, value) { testCase.enables[group] = value }
        })
        clickTab(2)
        appController._clearCalls()
    }

    function openWren(cells, enabled) {
        openTable("KLV-Q7740", "ZA1", cells, enabled)
    }

    function list() {
        return find("lvGroupChannel")
    }

    function rowItem(r) {
        var lv = list()
        lv.positionViewAtIndex(r, ListView.Contain)
        tryVerify(function () { return lv.itemAtIndex(r) !== null }, 2000, "row " + r + " not created")
        return lv.itemAtIndex(r)
    }

    // The cell of group `group` (1-based) in row `r` (0-based).
    function cell(r, group) {
        return rowItem(r).columnList[group - 1]
    }

    function modelCell(r, group) {
        return list().model.get(r).info.get(group - 1)
    }

    function indexCell(r) {
        return findIn(rowItem(r), "recGrChIndex")
    }

    function clickCell(r, group) {
        var c = cell(r, group)
        mouseClick(c, c.width / 2, c.height / 2)
        return c
    }

    // Double-clicks the cell, selects its whole text and types `typed`.
    function typeInto(r, group, typed) {
        var c = cell(r, group)
        mouseDoubleClickSequence(c.input, c.width / 2, c.height / 2)
        verify(c.input.activeFocus)
        replaceTyped(c.input, typed)
        return c
    }

    function frequencyCalls() {
        return appController._callsTo("setFrequencyValueForGroupChannel")
    }

    function dragEdge(header, movements) {
        var handle = findIn(header, "maResize")
        verify(handle !== null)
        var y = handle.height / 2
        mousePress(handle, 2, y)
        for (var i = 0; i < movements.length; ++i)
            mouseMove(handle, 2 + movements[i], y, -1, Qt.LeftButton)
        mouseRelease(handle, 2, y)
    }

    // ---- Layout ----

    function test_layoutBySeries_data() {
        return [
            { tag: "Lark", model: "KLV-QD6630", rows: 40, cells: 17, enableRow: false, enabled: false,
              names: ["BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BK", "B1", "B2", "B3", "B4", "B5", "B6"] },
            { tag: "Wren", model: "KLV-Q7740", rows: 60, cells: 10, enableRow: true, enabled: true,
              names: ["01", "02", "03", "04", "05", "06", "07", "08", "09", "10"] },
            { tag: "other", model: "KLV-X100", rows: 60, cells: 10, enableRow: true, enabled: true,
              names: ["BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ"] }
        ]
    }

    function test_layoutBySeries(data) {
        openTable(data.model, "ZA1", { "0:0": "470.125" })
        var lv = list()
        compare(lv.count, data.rows)
        var row = rowItem(0)
        compare(row.columnList.filter(function (c) { return c.visible }).length, data.cells)
        var names = []
        for (var n = 1; n <= 17; ++n) {
            var header = find("headerValue" + (n < 10 ? "0" : "") + n + "GroupChannel")
            if (header.visible)
                names.push(header.text)
        }
        compare(names, data.names)
        compare(find("txGroupChannelEnable").visible, data.enableRow)
        compare(cell(0, 1).enabled, data.enabled)
        compare(cell(0, 1).input.text, "470.125")
        // The list ends at the same height whatever the series.
        var table = find("recGroupChannel")
        var flk = find("flkGroupChannel")
        compare(lv.y + lv.height, flk.height - 10 - table.border.width)
        var end = findIn(row, "recCellGrChEnd")
        var last = row.columnList[data.cells - 1]
        compare(end.x, last.x + last.width)
        // Rows beyond the list's height: the vertical scroll bar shows at the
        // right edge of what the window shows, before and after a scroll to
        // the right.
        verify(lv.contentHeight > lv.height)
        var bar = find("sbGroupChannelVertical")
        for (var pass = 0; pass < 2; ++pass) {
            waitForRendering(flk)
            verify(bar.visible)
            var barRight = bar.mapToItem(flk, bar.width, 0).x
            fuzzyCompare(barRight, Math.min(flk.width, lv.mapToItem(flk, lv.width, 0).x), 0.5)
            flk.contentX = Math.max(0, flk.contentWidth - flk.width)
        }
    }

    function test_larkTableIsReadOnly() {
        openTable("KLV-QD6630", "VE1", { "11:2": "806.250" })
        var c = cell(2, 12)
        compare(c.input.text, "806.250")
        mouseClick(c, c.width / 2, c.height / 2)
        mouseDoubleClickSequence(c.input, c.width / 2, c.height / 2)
        verify(!c.activeFocus && !c.input.activeFocus)
        compare(list().currentIndex, -1)
        compare(dlg.indexR_Cl, 0)
        // The channel numbers still select rows.
        mouseClick(indexCell(2))
        compare(dlg.channelIndexArray, "2:")
        compare(list().currentIndex, 2)
    }

    // ---- Column widths ----

    function test_columnWidths_data() {
        return [
            { tag: "corner at its start width, to the left", model: "KLV-Q7740", header: "headerCHGrGroupChannel",
              moves: [-20], property: "widthChGrGroupChannelHeader", grows: 0, columns: 1 },
            { tag: "group 01 at its start width, to the left", model: "KLV-Q7740", header: "headerValue01GroupChannel",
              moves: [-20], property: "widthValue01GroupChannelHeader", grows: 0, columns: 1 },
            { tag: "group 03 +30 then -50 stops at the minimum", model: "KLV-Q7740", header: "headerValue03GroupChannel",
              moves: [30, -50], property: "widthValue03GroupChannelHeader", grows: 0, columns: 1 },
            { tag: "group 05 +30 then -10", model: "KLV-Q7740", header: "headerValue05GroupChannel",
              moves: [30, -10], property: "widthValue05GroupChannelHeader", grows: 20, columns: 1 },
            { tag: "Wren group 10 +10", model: "KLV-Q7740", header: "headerValue10GroupChannel",
              moves: [10], property: "widthValue10GroupChannelHeader", grows: 10, columns: 1 },
            { tag: "Lark group 12 +10 widens groups 10 to 17", model: "KLV-QD6630", header: "headerValue12GroupChannel",
              moves: [10], property: "widthValue10GroupChannelHeader", grows: 10, columns: 8 },
            { tag: "end column", model: "KLV-Q7740", header: "headerValueGroupChanneEnd",
              moves: [25], property: "widthValueGroupChannelEndHeader", grows: 0, columns: 0 },
            { tag: "corner from the enable header", model: "KLV-Q7740", header: "headerEnableGroupChannel",
              moves: [15], property: "widthChGrGroupChannelHeader", grows: 15, columns: 1 }
        ]
    }

    function test_columnWidths(data) {
        openTable(data.model, "ZA1", {})
        var before = dlg[data.property]
        var tableWidth = find("rowHeaderGrCh").implicitWidth
        var header = find(data.header)
        // The horizontal scroll bar brings an edge beyond the view into sight.
        var flk = find("flkGroupChannel")
        var right = findIn(find("sbGroupChannelHorizontal"), "btnRight")
        for (var i = 0; i < 10 && header.mapToItem(flk, header.width, 0).x > flk.width; ++i)
            mouseClick(right)
        verify(header.mapToItem(flk, header.width, 0).x <= flk.width, "edge out of view")
        dragEdge(header, data.moves)
        compare(dlg[data.property], before + data.grows)
        tryCompare(find("rowHeaderGrCh"), "implicitWidth", tableWidth + data.grows * data.columns)
        compare(flk.contentWidth, tableWidth + data.grows * data.columns)
        if (data.property === "widthChGrGroupChannelHeader") {
            // Header, enable row and every row's channel number follow the corner.
            compare(find("headerCHGrGroupChannel").width, before + data.grows)
            compare(find("headerEnableGroupChannel").width, before + data.grows)
            compare(indexCell(0).width, before + data.grows)
            compare(indexCell(9).width, before + data.grows)
        }
        if (data.property === "widthValue10GroupChannelHeader")
            compare(cell(3, 10).width, before + data.grows)
    }

    // ---- Enable row ----

    function test_enableMarksFollowReload() {
        openWren({}, [0, 4])
        compare(find("imgGroupChannelValue01").source, "qrc:/resource/CheckIcon.png")
        compare(find("imgGroupChannelValue02").source, "")
        testCase.enables[1] = true
        testCase.enables[4] = false
        dlg.getCheckGroupImage()
        compare(find("imgGroupChannelValue02").source, "qrc:/resource/CheckIcon.png")
        compare(find("imgGroupChannelValue05").source, "")
    }

    function test_enableClick_data() {
        return [
            { tag: "group 3 on", group: 3, on: [], clicks: 1, sent: [[2, true]], mark: true },
            { tag: "group 3 on and off", group: 3, on: [], clicks: 2, sent: [[2, true], [2, false]], mark: false },
            { tag: "group 7 off", group: 7, on: [6], clicks: 1, sent: [[6, false]], mark: false },
            { tag: "group 2 after an import", group: 2, on: [], clicks: 1, sent: [[1, true]], mark: true, imported: true },
            { tag: "group 1 on", group: 1, on: [], clicks: 1, sent: [[0, true]], mark: true },
            { tag: "group 1 on and off", group: 1, on: [], clicks: 2, sent: [[0, true], [0, false]], mark: false },
            { tag: "group 1 after an import", group: 1, on: [0], clicks: 1, sent: [[0, false]], mark: false, imported: true }
        ]
    }

    function test_enableClick(data) {
        openWren({}, data.on)
        var name = (data.group < 10 ? "0" : "") + data.group
        var area = find("maGroupChannelValue" + name)
        dlg.isImportGroupChannel = data.imported === true
        for (var i = 0; i < data.clicks; ++i)
            mouseClick(area)
        compare(appController._callsTo("setEnableValueChannel"), data.sent)
        compare(String(find("imgGroupChannelValue" + name).source), data.mark ? "qrc:/resource/CheckIcon.png" : "")
        verify(dlg.needApplyGroupChannel)
        // Group 1's mark makes the next apply send the working table's
        // frequencies; the other marks leave that as it was.
        var whole = data.group === 1 || data.imported === true
        compare(dlg.isImportGroupChannel, whole)
        mouseClick(find("recApplyBtn"))
        var sent = appController._callsTo("applyDeviceSettingRequest")
        compare(sent.length, 1)
        compare([sent[0][1], sent[0][3]], [2, whole], "the Group/Channel tab, the whole working table")
        // The mark is used up by that apply.
        dlg.needApplyGroupChannel = true
        mouseClick(find("recApplyBtn"))
        sent = appController._callsTo("applyDeviceSettingRequest")
        compare(sent.length, 2)
        compare(sent[1][3], false, "the apply after it sends the units' own tables")
    }

    function test_enableClickCommitsAnEditFirst() {
        openWren({ "2:4": "520.000" })
        typeInto(4, 3, "530")
        mouseClick(find("maGroupChannelValue05"))
        compare(appController._calls().filter(function (n) {
            return n === "setFrequencyValueForGroupChannel" || n === "setEnableValueChannel"
        }), ["setFrequencyValueForGroupChannel", "setEnableValueChannel"])
        compare(frequencyCalls(), [[2, 4, 530]])
        verify(dlg.activeFocus)
    }

    // ---- Row selection ----

    // Each click: [row, modifiers, button]; start: a selection set beforehand.
    function test_rowSelection_data() {
        var L = Qt.LeftButton, R = Qt.RightButton, C = Qt.ControlModifier, S = Qt.ShiftModifier, N = Qt.NoModifier
        return [
            { tag: "plain", clicks: [[4, N, L]], selection: "4:", anchor: 4, current: 4 },
            { tag: "Shift down", clicks: [[4, N, L], [7, S, L]], selection: "4:5:6:7:", anchor: 4, current: 7 },
            { tag: "Shift down then up", clicks: [[4, N, L], [7, S, L], [2, S, L]], selection: "2:3:4:", anchor: 4, current: 2 },
            { tag: "Shift without anchor", clicks: [[5, S, L]], selection: "5:", anchor: 5, current: 5 },
            { tag: "Shift on the anchor", clicks: [[4, N, L], [7, S, L], [4, S, L]], selection: "4:", anchor: 4, current: 4 },
            { tag: "Ctrl adds", clicks: [[4, N, L], [9, C, L]], selection: "4:9:", anchor: 9, current: 9 },
            { tag: "Ctrl appends in click order", clicks: [[7, N, L], [3, C, L]], selection: "7:3:", anchor: 3, current: 3 },
            { tag: "Ctrl removes, anchor the last left", start: "13:23:3:", clicks: [[6, N, L], [3, C, L]],
              selection: "6:3:", anchor: 3, current: 3, then: [[3, C, L]], after: "6:", afterAnchor: 6 },
            { tag: "Ctrl removes from a set list", start: "13:23:3:", clicks: [[3, C, L]], selection: "13:23:", anchor: 23, current: -1 },
            { tag: "Ctrl on the only row", clicks: [[6, N, L], [6, C, L]], selection: "", anchor: -1, current: -1 },
            { tag: "Ctrl+Shift is Ctrl", clicks: [[4, N, L], [9, C | S, L]], selection: "4:9:", anchor: 9, current: 9 },
            { tag: "right button", clicks: [[4, N, R], [6, S, R]], selection: "4:5:6:", anchor: 4, current: 6 }
        ]
    }

    function test_rowSelection(data) {
        openWren({})
        if (data.start)
            dlg.channelIndexArray = data.start
        var steps = data.clicks.concat(data.then || [])
        for (var i = 0; i < steps.length; ++i) {
            var idx = indexCell(steps[i][0])
            mouseClick(idx, idx.width / 2, idx.height / 2, steps[i][2], steps[i][1])
            if (i === data.clicks.length - 1) {
                compare(dlg.channelIndexArray, data.selection)
                compare(dlg.indexFirstShift, data.anchor)
                compare(list().currentIndex, data.current)
            }
        }
        if (data.then) {
            compare(dlg.channelIndexArray, data.after)
            compare(dlg.indexFirstShift, data.afterAnchor)
        }
        compare(dlg.indexR_Cl, 0)
        var shown = []
        for (var r = 0; r < 12; ++r) {
            if (findIn(rowItem(r), "recGroupChannelSelected").visible)
                shown.push(r)
        }
        var expected = dlg.channelIndexArray.split(":").filter(function (t) { return t !== "" && Number(t) < 12 })
                .map(Number).sort(function (a, b) { return a - b })
        compare(shown, expected)
    }

    function test_plainClickEndsSelectAll() {
        openWren({})
        dlg.forceActiveFocus()
        keyPress(Qt.Key_Control)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyRelease(Qt.Key_Control)
        verify(dlg.isCtrA)
        var idx = indexCell(3)
        mouseClick(idx)
        compare(dlg.isCtrA, false)
        compare(dlg.channelIndexArray, "3:")
    }

    // ---- Display ----

    function test_display_data() {
        return [
            { tag: "one decimal", text: "470.1", color: "green", shown: "470.100", fill: "green" },
            { tag: "whole MHz", text: "470", color: "green", shown: "470.000", fill: "green" },
            { tag: "zero on a colour", text: "0", color: "blue", shown: "", fill: "transparent" },
            { tag: "empty", text: "", color: "transparent", shown: "", fill: "transparent" },
            { tag: "blue model colour", text: "585.000", color: "blue", shown: "585.000", fill: "blue" }
        ]
    }

    function test_display(data) {
        openWren({ "0:2": "500.000" })
        var c = cell(2, 1)
        var element = list().model.get(2).info
        element.setProperty(0, "color", data.color)
        element.setProperty(0, "text", data.text)
        compare(c.input.text, data.shown)
        verify(Qt.colorEqual(c.color, data.fill), "fill " + c.color)
        verify(Qt.colorEqual(c.border.color, "#5F6265"))
    }

    // ---- Commit ----

    function test_commit_data() {
        var za = ["KLV-Q7740", "ZA1"], ra = ["KLV-Q7740", "RA1"], other = ["KLV-Q7740", "QX5"]
        return [
            { tag: "ZA1 500.01", plan: za, typed: "500.01", shown: "500.000", fill: "green", sent: 500 },
            { tag: "ZA1 585", plan: za, typed: "585", shown: "585.000", fill: "blue", sent: 585 },
            { tag: "ZA1 590", plan: za, typed: "590", shown: "590.000", fill: "blue", sent: 590 },
            { tag: "ZA1 590.03", plan: za, typed: "590.03", shown: "590.025", fill: "#b35900", sent: 590.025 },
            { tag: "ZA1 470 below the band", plan: za, typed: "470", shown: "470.125", fill: "green", sent: 470.125 },
            { tag: "ZA1 0", plan: za, typed: "0", shown: "470.125", fill: "green", sent: 470.125 },
            { tag: "ZA1 699.88 above the band", plan: za, typed: "699.88", shown: "699.875", fill: "#b35900", sent: 699.875 },
            { tag: "ZA1 750 above the band", plan: za, typed: "750", shown: "699.875", fill: "#b35900", sent: 699.875 },
            { tag: "ZA1 leading point", plan: za, typed: ".5", shown: "470.125", fill: "green", sent: 470.125 },
            { tag: "ZA1 trailing point", plan: za, typed: "501.", shown: "501.000", fill: "green", sent: 501 },
            { tag: "ZA1 empty", plan: za, typed: "", shown: "", fill: "transparent", sent: -1 },
            { tag: "ZA1 lone point", plan: za, typed: ".", shown: "", fill: "transparent", sent: -1 },
            { tag: "RA1 630 in the gap", plan: ra, typed: "630", shown: "607.875", fill: "#b35900", sent: 607.875 },
            { tag: "RA1 660.01", plan: ra, typed: "660.01", shown: "660.000", fill: "#b35900", sent: 660 },
            { tag: "unknown 500.0123", plan: other, typed: "500.0123", shown: "500.000", fill: "green", sent: 500 },
            { tag: "unknown 500.99", plan: other, typed: "500.99", shown: "500.975", fill: "green", sent: 500.975 },
            { tag: "unknown 100 keeps the colour", plan: other, typed: "100", shown: "150.000", fill: "blue", sent: 150 },
            { tag: "unknown 2100", plan: other, typed: "2100", shown: "2000.000", fill: "blue", sent: 2000 }
        ]
    }

    function test_commit(data) {
        openTable(data.plan[0], data.plan[1], { "2:4": "585.500" })
        var c = typeInto(4, 3, data.typed)
        keyClick(Qt.Key_Return)
        // Return leaves the cell selected.
        verify(c.activeFocus)
        compare(c.input.text, data.shown)
        verify(Qt.colorEqual(c.color, data.fill), "fill " + c.color)
        compare(modelCell(4, 3).text, data.shown)
        compare(modelCell(4, 3).color, data.fill)
        compare(frequencyCalls(), [[2, 4, data.sent]])
        verify(dlg.flagEditGroupChannel)
        verify(dlg.needApplyGroupChannel)
        // Committing the corrected text again changes nothing.
        appController._clearCalls()
        typeInto(4, 3, data.shown)
        keyClick(Qt.Key_Return)
        compare(frequencyCalls(), [])
    }

    function test_unchangedCommit_data() {
        return [
            { tag: "focus in and out", typed: null, calls: 0 },
            { tag: "same text", typed: "500.000", calls: 0 },
            { tag: "same value", typed: "500", calls: 0 },
            { tag: "same value on the grid", typed: "500.01", calls: 0 },
            { tag: "a new value", typed: "501", calls: 1 }
        ]
    }

    function test_unchangedCommit(data) {
        openWren({ "1:3": "500.000" })
        var c = cell(3, 2)
        if (data.typed === null)
            mouseDoubleClickSequence(c.input, c.width / 2, c.height / 2)
        else
            typeInto(3, 2, data.typed)
        verify(c.input.activeFocus)
        // Leaving by a click on another cell commits.
        clickCell(6, 5)
        verify(cell(6, 5).activeFocus)
        compare(frequencyCalls().length, data.calls)
        compare(dlg.flagEditGroupChannel, data.calls > 0)
        compare(dlg.needApplyGroupChannel, data.calls > 0)
        compare(c.input.text, data.calls > 0 ? "501.000" : "500.000")
    }

    function test_tabWhileEditing() {
        openWren({ "1:3": "500.000" })
        typeInto(3, 2, "501")
        keyClick(Qt.Key_Tab)
        verify(find("importBtn").activeFocus)
        compare(cell(3, 2).input.text, "501.000")
        compare(frequencyCalls(), [[1, 3, 501]])
    }

    function test_commitUnderBox() {
        openWren({ "1:3": "500.000" })
        var c = typeInto(3, 2, "699.9")
        dlg.isDlgMsgShowing = true
        keyClick(Qt.Key_Return)
        compare(c.input.text, "699.875")
        compare(modelCell(3, 2).text, "699.875")
        compare(frequencyCalls(), [[1, 3, 699.875]])
        verify(dlg.flagEditGroupChannel)
        dlg.isDlgMsgShowing = false
    }

    function test_validatorRefuses_data() {
        return [
            { tag: "letter", keys: ["5", "a", "1"], text: "51" },
            { tag: "sign", keys: ["-", "5"], text: "5" },
            { tag: "second point", keys: ["5", ".", "1", ".", "2"], text: "5.12" },
            { tag: "space", keys: ["5", " ", "2"], text: "52" }
        ]
    }

    function test_validatorRefuses(data) {
        openWren({ "1:3": "500.000" })
        var c = typeInto(3, 2, "")
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        compare(c.input.text, data.text)
    }

    // ---- Keys ----

    function test_leftRightEdges_data() {
        return [
            { tag: "Left on 01 stays", group: 1, key: Qt.Key_Left, focused: 1 },
            { tag: "Right on 10 stays", group: 10, key: Qt.Key_Right, focused: 10 },
            { tag: "Right on 01", group: 1, key: Qt.Key_Right, focused: 2 },
            { tag: "Left on 10", group: 10, key: Qt.Key_Left, focused: 9 }
        ]
    }

    function test_leftRightEdges(data) {
        openWren({})
        clickCell(3, data.group)
        dlg.valKey = -1
        keyClick(data.key)
        verify(cell(3, data.focused).activeFocus)
        compare(list().currentIndex, 3)
        // The key went no further than the cells.
        compare(dlg.valKey, -1)
    }

    function test_upDown_data() {
        return [
            { tag: "Up", row: 5, group: 3, key: Qt.Key_Up, toRow: 4 },
            { tag: "Down", row: 5, group: 7, key: Qt.Key_Down, toRow: 6 }
        ]
    }

    function test_upDown(data) {
        openWren({})
        clickCell(data.row, data.group)
        var lv = list()
        keyClick(data.key)
        compare(lv.currentIndex, data.toRow)
        verify(cell(data.toRow, data.group).activeFocus)
        compare(lv.currentColumn, data.group - 1)
        compare(lv.navigatedByKey, false)
        compare(lv.navigatedToCellByMouse, false)
    }

    function test_upOnFirstRow() {
        openWren({})
        clickCell(1, 4)
        var lv = list()
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(lv.currentIndex, 0)
        verify(cell(0, 4).activeFocus)
        compare(lv.navigatedByKey, true)
        // The next change of the current row carries the focus to that column.
        var idx = indexCell(6)
        mouseClick(idx)
        compare(lv.currentIndex, 6)
        verify(cell(6, 4).activeFocus)
        compare(lv.navigatedByKey, false)
    }

    function test_deleteOnSelectedCell_data() {
        return [
            { tag: "a frequency", cells: { "3:2": "520.000" } },
            { tag: "an empty cell", cells: {} }
        ]
    }

    function test_deleteOnSelectedCell(data) {
        openWren(data.cells)
        var c = clickCell(2, 4)
        keyClick(Qt.Key_Delete)
        compare(c.input.text, "")
        verify(Qt.colorEqual(c.color, "transparent"))
        compare(modelCell(2, 4).text, "")
        compare(modelCell(2, 4).color, "transparent")
        compare(frequencyCalls(), [[3, 2, -1]])
        verify(dlg.flagEditGroupChannel)
        verify(dlg.needApplyGroupChannel)
        verify(c.activeFocus)
    }

    function test_digitInNavigationChangesNothing() {
        openWren({ "3:2": "520.000" })
        var c = clickCell(2, 4)
        keyClick("5")
        keyClick(Qt.Key_Backspace)
        compare(c.input.text, "520.000")
        compare(frequencyCalls(), [])
        compare(dlg.needApplyGroupChannel, false)
    }

    function test_arrowsWhileEditing() {
        openWren({ "3:2": "520.000" })
        var c = cell(2, 4)
        mouseDoubleClickSequence(c.input, c.width / 2, c.height / 2)
        var position = c.input.cursorPosition
        var keys = [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down]
        for (var i = 0; i < keys.length; ++i) {
            keyClick(keys[i])
            keyClick(keys[i], Qt.ShiftModifier)
        }
        verify(c.input.activeFocus)
        compare(c.input.cursorPosition, position)
        compare(c.input.selectedText, "")
        compare(list().currentIndex, 2)
    }

    // ---- Key broadcast ----

    function test_deleteAtRootAfterMarkClick() {
        openWren({ "2:5": "520.000" })
        clickCell(5, 3)
        mouseClick(find("maGroupChannelValue08"))
        verify(dlg.activeFocus)
        appController._clearCalls()
        dlg.flagEditGroupChannel = false
        dlg.needApplyGroupChannel = false
        keyClick(Qt.Key_Delete)
        compare(cell(5, 3).input.text, "")
        verify(Qt.colorEqual(cell(5, 3).color, "transparent"))
        compare(modelCell(5, 3).text, "")
        compare(frequencyCalls(), [[2, 5, -1]])
        verify(dlg.flagEditGroupChannel)
        verify(dlg.needApplyGroupChannel)
    }

    function test_deleteAtRootFollowsTheFocus() {
        openWren({ "2:4": "520.000", "3:4": "530.000" })
        clickCell(5, 3)
        keyClick(Qt.Key_Up)
        verify(cell(4, 3).activeFocus)
        dlg.forceActiveFocus()
        keyClick(Qt.Key_Delete)
        compare(frequencyCalls(), [[2, 4, -1]])
        compare(cell(4, 3).input.text, "")
        compare(cell(4, 4).input.text, "530.000")
        compare(modelCell(4, 4).text, "530.000")
    }

    function test_otherKeysAtRootChangeNothing() {
        openWren({ "2:5": "520.000" })
        clickCell(5, 3)
        dlg.forceActiveFocus()
        keyClick("7")
        keyClick(Qt.Key_Backspace)
        compare(cell(5, 3).input.text, "520.000")
        compare(frequencyCalls(), [])
    }

    function test_deleteAtRootOnAnotherTab() {
        openWren({ "2:5": "520.000" })
        clickCell(5, 3)
        var c = cell(5, 3)
        clickTab(0)
        dlg.forceActiveFocus()
        appController._clearCalls()
        keyClick(Qt.Key_Delete)
        compare(frequencyCalls(), [])
        compare(modelCell(5, 3).text, "520.000")
        compare(c.input.text, "520.000")
    }

    function test_deleteAtRootAfterIndexClick() {
        openWren({ "2:5": "520.000" })
        clickCell(5, 3)
        mouseClick(indexCell(5))
        dlg.forceActiveFocus()
        keyClick(Qt.Key_Delete)
        compare(frequencyCalls(), [])
        compare(cell(5, 3).input.text, "520.000")
    }

    // ---- Mouse ----

    function test_clickSelectsCell() {
        openWren({ "2:5": "520.000" })
        dlg.channelIndexArray = "1:2:"
        dlg.indexFirstShift = 1
        var c = clickCell(5, 3)
        verify(c.activeFocus)
        verify(Qt.colorEqual(c.border.color, "#3399ff"))
        verify(Qt.colorEqual(cell(5, 4).border.color, "#5F6265"))
        compare(list().currentIndex, 5)
        compare(dlg.channelIndexArray, "")
        compare(dlg.indexFirstShift, -1)
        compare(dlg.indexR_Cl, 8)
        compare(list().navigatedToCellByMouse, false)
    }

    function test_doubleClickPlacesCursor() {
        openWren({ "2:5": "520.000" })
        var c = cell(5, 3)
        var x = c.input.leftPadding + 14
        var y = c.height / 2
        mouseDoubleClickSequence(c.input, x, y)
        verify(c.input.activeFocus)
        verify(Qt.colorEqual(c.border.color, "#3399ff"))
        compare(c.input.cursorPosition, c.input.positionAt(x, y))
        compare(c.input.selectedText, "")
        compare(c.input.text, "520.000")
        compare(list().currentIndex, 5)
    }

    function test_clickInEditedCellCommits() {
        openWren({ "2:5": "520.000" })
        var c = typeInto(5, 3, "530")
        mouseClick(c, c.width / 2, c.height / 2)
        verify(c.activeFocus)
        compare(c.input.text, "530.000")
        compare(frequencyCalls(), [[2, 5, 530]])
    }

    function test_reloadClearsTheTarget() {
        openWren({ "2:5": "520.000" })
        clickCell(5, 3)
        dlg.reloaGroupChannel()
        compare(list().currentIndex, -1)
        compare(dlg.indexR_Cl, 0)
        dlg.forceActiveFocus()
        keyClick(Qt.Key_Delete)
        compare(frequencyCalls(), [])
    }

    // ---- Tab chain ----

    function test_tabChain() {
        openWren({})
        var closeBtn = find("closeBtn")
        closeBtn.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(list().activeFocus, "list after Close")
        keyClick(Qt.Key_Tab)
        verify(find("importBtn").activeFocus, "Import after the list")
        dlg.needApplyGroupChannel = true
        var apply = find("recApplyBtn")
        apply.forceActiveFocus()
        verify(apply.activeFocus)
        keyClick(Qt.Key_Backtab)
        verify(find("resetBtn").activeFocus, "Reset before Apply")
    }
}
