import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Test 1.0

// The Walk Test result list and its header: cell texts, row clicks, ticks,
// select-all, notes, the row menu's deletion, sorting and resizing; on real
// WalkTestResult records.
SpectrallTestCase {
    id: testCase
    name: "WalkTestList"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; WalkTestScene {} }

    property var scene: null
    property var win: null

    function init() {
        appController._reset()
        // The controller's answers on the walk test opened from a new project's Device List tab.
        appController._situation = "a new project, Device List tab"
        appController._resetWalkTest()
        appController._resetScanWalk()
    }

    function cleanup() {
        if (scene)
            scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function load(n) {
        var results = []
        for (var i = 0; i < n; ++i)
            results.push(ScanWalkRecords.walkTestResult({ id: i + 1, modelName: "M" + i, band: "B", timeScan: 30 + i,
                                                          rx: 1, channelName: "Ch" + i, frequency: 470.1 + i,
                                                          txPower: 10, comments: "" }))
        appController.walk.results = results
        var samples = {}
        for (i = -1; i < n; ++i)
            samples[i] = { a: [-70 - i, -71 - i], b: [-80, -81], d: [-60, -61] }
        appController.walk.samples = samples
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.walkTestWindow.visible = true
        waitForRendering(win)
        appController._clearCalls()
        return results
    }
    function list() { return find(win, "walkTestChannelContentLV") }
    function row(i) { list().forceLayout(); return list().itemAtIndex(i) }
    function cell(i, name) { return find(row(i), name) }

    function test_cellTexts_data() {
        return [
            { tag: "set", frequency: 470.125, text: "470.125" },
            { tag: "not set", frequency: -1, text: "" },
            { tag: "zero", frequency: 0, text: "" }
        ]
    }
    function test_cellTexts(data) {
        var results = load(1)
        results[0].frequency = data.frequency
        compare(find(cell(0, "cellFrequency"), "label").text, data.text)
        compare(find(cell(0, "cellModelBand"), "label").text, "M0(B)")
        compare(find(cell(0, "cellTime"), "label").text, "30")
    }

    function test_rowClick() {
        load(3)
        mouseClick(cell(2, "cellChannelName"))
        compare(list().currentIndex, 2)
        compare(appController._callsTo("clearAllSelectedItemInList"), [[2]])
        compare(appController._callsTo("getListAntennaAOfWalkTest"), [[2]])
        compare(win.arrANTA, [-72, -73])
        verify(cell(2, "recChannelListRowItem").visible)
    }

    function test_rowMenu_data() {
        return [
            { tag: "ticked", ticked: true, menu: true },
            { tag: "not ticked", ticked: false, menu: false }
        ]
    }
    function test_rowMenu(data) {
        var results = load(2)
        results[1].select = data.ticked
        mouseClick(cell(1, "cellChannelName"), 20, 5, Qt.RightButton)
        var menu = find(row(1), "menuDeleteItem")
        if (data.menu)
            tryVerify(function () { return menu.opened })
        else
            verify(!menu.visible)
    }

    function test_tickAndNote() {
        var results = load(2)
        mouseClick(cell(0, "tickBox"))
        verify(results[0].select)
        verify(win.flagDeleteButton)
        compare(appController._callsTo("checkDelete").length, 1)
        var note = cell(1, "txtCommentOfWT")
        note.forceActiveFocus()
        note.text = "  ok  "
        keyClick(Qt.Key_Return)
        compare(results[1].comments, "ok")
        compare(note.maximumLength, 30)
    }

    // Select-all reaches every result, also those whose rows were never created.
    function test_selectAll() {
        var results = load(60)
        verifyCentredInItsHeader(find(win, "btnSelectAllChannel"))
        mouseClick(find(win, "btnSelectAllChannel"))
        verify(results.every(function (r) { return r.select }))
        compare(appController._callsTo("checkDelete").length, 1)
        results[50].select = true
        mouseClick(find(win, "btnSelectAllChannel"))
        verify(results.every(function (r) { return !r.select }))
        verify(!win.flagDeleteButton)
    }

    function test_deleteThroughRowMenu_data() {
        return [ { tag: "Cancel", answer: "rejected" }, { tag: "OK", answer: "accepted" } ]
    }
    function test_deleteThroughRowMenu(data) {
        var results = load(3)
        results[1].select = true
        mouseClick(cell(1, "cellChannelName"), 20, 5, Qt.RightButton)
        var menu = find(row(1), "menuDeleteItem")
        tryVerify(function () { return menu.opened })
        appController._clearCalls()
        mouseClick(find(menu.contentItem, "btnDeleteItemPopup"))
        compare(scene.isShowModalWindow, 1, "the question is up")
        var question = win.deleteQuestion
        verify(question !== null)
        compare(question.title, "Delete")
        compare(question.message, "Are you Sure?", "the question asks as every confirmation given no message does")
        question[data.answer]()
        if (data.answer === "rejected") {
            compare(appController._callsTo("clearWalkTestResult").length, 0)
            compare(appController.walk.results.length, 3)
        } else {
            compare(appController._callsTo("clearWalkTestResult").length, 1)
            compare(appController.walk.results.length, 2)
            compare(appController._callsTo("clearAllSelectedItemInList").pop(), [0])
            verify(!win.flagDeleteButton)
        }
        compare(win.deleteQuestion, null)
        compare(scene.isShowModalWindow, 0)
    }

    function test_headerSort() {
        load(2)
        function click(name) {
            var h = find(win, name)
            mouseClick(h, 15, h.height / 2)
        }
        click("modelBandNameHeader")
        click("modelBandNameHeader")
        click("timeHeader")
        click("rxHeader")
        click("channelNameHeader")
        click("frequencyRangeHeader")
        click("txPWRHeader")
        click("commentsHeader")
        click("checkBoxHeader")
        compare(appController._callsTo("sortWalkTestListResult"),
                [[0, true], [0, false], [5, true], [1, true], [2, true], [3, true], [4, true]])
        // A sorted list is reloaded with the newest result shown.
        compare(appController._callsTo("clearAllSelectedItemInList").pop(), [0])
    }

    function test_notesResize() {
        load(1)
        var h = find(win, "commentsHeader")
        h.seperatorMoved(-40)
        compare(win.columnCommentsWidth, 300)
        h.seperatorMoved(30)
        compare(win.columnCommentsWidth, 330)
    }

    function test_printModeHidesTicks() {
        load(1)
        win.flagPrint = true
        verify(!find(win, "checkBoxHeader").visible)
        win.flagPrint = false
        verify(find(win, "checkBoxHeader").visible)
    }
}
