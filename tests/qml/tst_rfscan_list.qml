import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The RF Scan window's result list: cell texts, sorting, resizing, the
// current row, check and IM boxes, check-all and the band-name field.
SpectrallTestCase {
    id: testCase
    name: "RfScanList"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; UserScanScene {} }

    property var scene: null
    property var win: null

    function init() {
        appController._reset()
        // The controller's answers on the RF scan window opened on a new project.
        appController._situation = "a new project, RF scan window"
        appController._resetUserScan()
        appController._resetScanWalk()
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
    }

    function cleanup() {
        var boxes = win.openBoxes.slice()
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].accepted()
        scene.userScanWindow.visible = false
        scene = null
        win = null
    }

    function load(rows) {
        appController.scan.working = rows.map(function (r, i) {
            var p = { id: i + 1, bandName: "B" + (i + 1), type: 0, freqStart: 470000000 + i * 1000000, freqEnd: -1 }
            for (var k in r)
                p[k] = r[k]
            return appController._makeUserScan(p)
        })
        scene.userScanWindow.visible = true
        waitForRendering(win)
        appController._clearCalls()
    }
    function list() { return find(win, "userChannelContentLV") }
    function row(i) { return list().itemAtIndex(i) }
    function cell(i, name) { return find(row(i), name) }

    function test_cellTexts_data() {
        return [
            { tag: "single", type: 0, start: 470125000, end: -1, typeText: "Single", freq: "470.125" },
            { tag: "range", type: 1, start: 470125000, end: 470375000, typeText: "Range", freq: "470.125-470.375" },
            { tag: "other type", type: 7, start: 470125000, end: 470375000, typeText: "Range", freq: "470.125-470.375" },
            { tag: "range without start", type: 1, start: -1, end: 471250000, typeText: "Range", freq: "471.250" },
            { tag: "range with start 0", type: 1, start: 0, end: 471250000, typeText: "Range", freq: "471.250" },
            { tag: "single without start", type: 0, start: -1, end: 471250000, typeText: "Single", freq: "" },
            { tag: "nothing set", type: 1, start: -1, end: -1, typeText: "Range", freq: "" }
        ]
    }
    function test_cellTexts(data) {
        load([{ type: data.type, freqStart: data.start, freqEnd: data.end }])
        compare(cell(0, "txtType").text, data.typeText)
        compare(cell(0, "txtFrequencyRange").text, data.freq)
    }

    function test_sorting() {
        load([{}, {}])
        function clickHeader(name) {
            var h = find(win, name)
            mouseClick(h, 15, h.height / 2)
        }
        clickHeader("bandNameHeader")
        clickHeader("bandNameHeader")
        clickHeader("typeHeader")
        clickHeader("idHeader")
        clickHeader("checkBoxHeader")
        compare(appController._callsTo("sortUserScanRuningList"), [[1, true], [1, false], [2, true], [0, true]])
        list().currentIndex = 1
        appController._clearCalls()
        appController.userScanItemSortChanged()
        compare(list().currentIndex, -1)
        compare(appController._calls().slice(0, 2), ["userScanListRunningResult", "isCheckToExportUserScanList"])
    }

    function test_columnResize_data() {
        return [
            { tag: "at minimum, left", header: "bandNameHeader", prop: "columnBandNameWidth", start: 160, move: -30, result: 160 },
            { tag: "stops at minimum", header: "bandNameHeader", prop: "columnBandNameWidth", start: 200, move: -60, result: 160 },
            { tag: "right", header: "bandNameHeader", prop: "columnBandNameWidth", start: 160, move: 25, result: 185 },
            { tag: "check-box column", header: "checkBoxHeader", prop: "columnCheckBoxWidth", start: 70, move: -30, result: 50 }
        ]
    }
    function test_columnResize(data) {
        load([{}])
        win[data.prop] = data.start
        find(win, data.header).seperatorMoved(data.move)
        compare(win[data.prop], data.result)
    }

    function test_currentRow_data() {
        return [
            { tag: "left button", button: Qt.LeftButton },
            { tag: "right button", button: Qt.RightButton }
        ]
    }
    function test_currentRow(data) {
        load([{}, {}, {}])
        var id = cell(1, "recChannelListColumnID")
        mouseClick(id, 10, id.height / 2, data.button)
        compare(list().currentIndex, 1)
        verify(cell(1, "recChannelListRowItem").visible)
        mouseClick(id, 10, id.height / 2, data.button)
        compare(list().currentIndex, -1)
        mouseClick(id, 10, id.height / 2, data.button)
        var empty = find(win, "emptyListArea")
        mouseClick(empty, 20, 5, data.button)
        compare(list().currentIndex, -1)
    }

    function test_checkAndIm() {
        load([{}, {}, {}])
        mouseClick(cell(1, "rowCheckBox"))
        compare(list().currentIndex, 1)
        verify(!appController.scan.working[1].checked)
        compare(String(cell(1, "imgCheckedState").source), "")
        verify(win.needApply)
        compare(appController._calls().indexOf("isCheckToExportUserScanList") >= 0, true)
        // The check-all box does not follow single rows.
        compare(String(find(win, "imgCheckAllChannel").source), "qrc:/resource/CheckIcon.png")
        win.needApply = false
        appController._clearCalls()
        mouseClick(cell(2, "imBox"))
        verify(appController.scan.working[2].im)
        verify(win.needApply)
        compare(list().currentIndex, 2)
        compare(appController._callsTo("isCheckToExportUserScanList").length, 0)
    }

    function test_checkAll_data() {
        return [
            { tag: "empty list", rows: 0, pending: false },
            { tag: "three rows", rows: 3, pending: true }
        ]
    }
    function test_checkAll(data) {
        var rows = []
        for (var i = 0; i < data.rows; ++i)
            rows.push({ checked: i !== 1 })
        load(rows)
        verifyCentredInItsHeader(find(win, "btnSelectAllChannel"))
        mouseClick(find(win, "btnSelectAllChannel"))
        compare(appController._callsTo("setCheckBoxAllUserScan"), [[false]])
        compare(win.needApply, data.pending)
        compare(appController.scan.working.map(function (r) { return r.checked }), rows.map(function () { return false }))
        mouseClick(find(win, "btnSelectAllChannel"))
        compare(appController.scan.working.map(function (r) { return r.checked }), rows.map(function () { return true }))
    }

    function test_bandName_data() {
        return [
            { tag: "30 ASCII", typed: "abcdefghijabcdefghijabcdefghij", result: "abcdefghijabcdefghijabcdefghij" },
            { tag: "31st refused", typed: "abcdefghijabcdefghijabcdefghijk", result: "abcdefghijabcdefghijabcdefghij" },
            { tag: "eleven 3-byte characters", typed: "日日日日日日日日日日日", result: "日日日日日日日日日日" },
            { tag: "trimmed", typed: "  abc  ", result: "abc" },
            { tag: "blanks only", typed: "   ", result: "" }
        ]
    }
    function test_bandName(data) {
        load([{ bandName: "" }])
        var field = cell(0, "tfUserScanBandName")
        field.forceActiveFocus()
        compare(list().currentIndex, 0)
        for (var i = 0; i < data.typed.length; ++i)
            field.insert(field.cursorPosition, data.typed[i])
        keyClick(Qt.Key_Return)
        compare(appController.scan.working[0].bandName, data.result)
        verify(win.needApply)
    }
}
