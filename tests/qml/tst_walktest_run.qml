import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Walk Test run control: Start, the one-second ticks, Stop, Pause, the
// receiver chooser and the controller's signals. Ticks are driven by
// calling the timers' triggered(); no real seconds are waited.
SpectrallTestCase {
    id: testCase
    name: "WalkTestRun"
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
        appController.returns = { getRemoteNotification: true }
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.walkTestWindow.visible = true
        scene.walkTestWindow.checkAddSelRx = true
        waitForRendering(win)
        appController._clearCalls()
    }

    function cleanup() {
        find(win, "timeWalkTest").stop()
        scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function fields() { return [find(win, "txtInputTimeMinute").text, find(win, "txtInputTimeSecond").text] }
    function setFields(m, s) {
        find(win, "txtInputTimeMinute").text = m
        find(win, "txtInputTimeSecond").text = s
    }
    function start() {
        mouseClick(find(win, "startWalkTest"))
        verify(win.flagStart)
    }
    function ticks(n) {
        for (var i = 0; i < n; ++i)
            find(win, "timeWalkTest").triggered()
    }

    function test_timeline() {
        setFields("01", "30")
        start()
        compare(find(win, "txtStart").text, "Stop")
        compare(appController._callsTo("startBodyWalkTesk").length, 1)
        ticks(1)
        compare(fields(), ["01", "30"])
        ticks(30)
        compare(fields(), ["01", "00"])
        ticks(1)
        compare(fields(), ["00", "59"])
        ticks(59)
        compare(fields(), ["00", "00"])
        var samples = appController._callsTo("addDataWalkTest").length
        appController._clearCalls()
        ticks(1)
        var log = appController._calls()
        compare(appController._callsTo("addWalkTestReceiverToList"), [[90]])
        verify(log.indexOf("stopBodyWalkTesk") > log.indexOf("addWalkTestReceiverToList"))
        verify(log.indexOf("executeStopBodyWalkTesk") > log.indexOf("stopBodyWalkTesk"))
        compare(appController._callsTo("addDataWalkTest").length, 0, "no sample on the ending tick")
        compare(samples, 91)
        compare(find(win, "txtStart").text, "Start")
        compare(fields(), ["00", "00"])
        verify(!win.flagStart)
        verify(!find(win, "timeWalkTest").running)
    }

    function test_runLength_data() {
        return [
            { tag: "00:10", m: "00", s: "10", stored: 30 },
            { tag: "00:45", m: "00", s: "45", stored: 45 },
            { tag: "empty", m: "", s: "", stored: 30 },
            { tag: "01:10", m: "01", s: "10", stored: 70 },
            { tag: "minutes beyond 10", m: "12", s: "00", stored: 600 }
        ]
    }
    function test_runLength(data) {
        setFields(data.m, data.s)
        start()
        var n = 0
        while (win.flagStart && n < 700) {
            ticks(1)
            ++n
        }
        compare(appController._callsTo("addWalkTestReceiverToList"), [[data.stored]])
    }

    function test_notificationOff() {
        appController.returns = { getRemoteNotification: false }
        setFields("02", "15")
        mouseClick(find(win, "startWalkTest"))
        verify(!win.flagStart)
        compare(find(win, "txtStart").text, "Start")
        compare(fields(), ["02", "15"])
        compare(appController._callsTo("startBodyWalkTesk").length, 0)
        compare(scene.isShowModalWindow, 1, "the warning box is up")
    }

    function test_startDisabledWithoutReceiver() {
        scene.walkTestWindow.checkAddSelRx = false
        verify(!find(win, "startWalkTest").enabled)
        compare(find(win, "startWalkTest").opacity, 0.3)
        scene.walkTestWindow.checkAddSelRx = true
        start()
        // A receiver unlinked during the run: Stop still works.
        scene.walkTestWindow.checkAddSelRx = false
        verify(find(win, "startWalkTest").enabled)
    }

    function test_stop_data() {
        return [
            { tag: "after one tick", ticks: 1, stored: [], running: true },
            { tag: "after five ticks", ticks: 5, stored: [[4]], running: false, fields: ["01", "30"] },
            { tag: "a run of 00:45", time: ["00", "45"], ticks: 5, stored: [[4]], running: false, fields: ["00", "45"] },
            { tag: "a run of 00:10 (made 00:30)", time: ["00", "10"], ticks: 5, stored: [[4]], running: false,
              fields: ["00", "30"] },
            { tag: "a run of 10:00", time: ["10", "00"], ticks: 5, stored: [[4]], running: false, fields: ["10", "00"] }
        ]
    }
    // Stop shows the time the run was started with again, ready for the next run.
    function test_stop(data) {
        var time = data.time || ["01", "30"]
        setFields(time[0], time[1])
        start()
        ticks(data.ticks)
        appController._clearCalls()
        mouseClick(find(win, "startWalkTest"))
        compare(appController._callsTo("addWalkTestReceiverToList"), data.stored)
        compare(win.flagStart, data.running)
        if (!data.running) {
            var log = appController._calls()
            verify(log.indexOf("stopBodyWalkTesk") > log.indexOf("addWalkTestReceiverToList"))
            compare(log.indexOf("executeStopBodyWalkTesk"), -1)
            compare(fields(), data.fields)
        } else {
            compare(scene.isShowModalWindow, 1)
            verify(find(win, "timeWalkTest").running)
        }
    }

    // A run whose unit was lost (moved away, switched off) says which
    // receiver and when, beside the buttons while it runs; Stop, or the end
    // of the time, tells it again in a box while the unit is not back.
    function test_unitLost_data() {
        var lost = { lost: true, back: false, lostAt: 8, backAt: -1, model: "KLV-QD6630", rx: 1, address: "127.0.0.5" }
        var back = { lost: true, back: true, lostAt: 8, backAt: 80, model: "KLV-QD6630", rx: 1, address: "127.0.0.5" }
        var told = "RX 1 of KLV-QD6630 (127.0.0.5) was lost at 00:08 of the run and has not answered since.\n"
                + "Its front panel is unlocked as soon as it shows again."
        return [
            { tag: "not lost", loss: null, note: "", box: "" },
            { tag: "lost, stopped", loss: lost, note: "RX 1 of KLV-QD6630 (127.0.0.5) lost at 00:08 of the run",
              box: told },
            { tag: "lost, the time run out", loss: lost, ends: true,
              note: "RX 1 of KLV-QD6630 (127.0.0.5) lost at 00:08 of the run", box: told },
            { tag: "lost and back, stopped", loss: back,
              note: "RX 1 of KLV-QD6630 (127.0.0.5) lost at 00:08 of the run, back at 01:20", box: "" }
        ]
    }
    function test_unitLost(data) {
        setFields("00", "30")
        start()
        ticks(3)
        var note = find(win, "txtWalkTestLoss")
        verify(!note.visible, "no loss to tell at first")
        if (data.loss)
            appController.returns = { getRemoteNotification: true, walkTestLoss: data.loss }
        ticks(1)
        compare(note.visible ? note.text : "", data.note)
        if (data.ends) {
            for (var n = 0; win.flagStart && n < 60; ++n)
                ticks(1)
            verify(!win.flagStart, "the time has run out")
        } else {
            mouseClick(find(win, "startWalkTest"))
        }
        var boxes = findChild(win, "walkTestBoxes")
        compare(boxes.pending ? boxes.pending.message : "", data.box)
        compare(boxes.pending ? scene.isShowModalWindow : 0, data.box !== "" ? 1 : 0)
        // Still told after the run, until the next one starts.
        compare(note.visible ? note.text : "", data.note)
    }

    function test_pause() {
        setFields("01", "00")
        start()
        ticks(10)
        mouseClick(find(win, "pauseWalkTest"))
        verify(win.isPause)
        verify(!find(win, "timeWalkTest").running)
        var blink = find(win, "tmBlink")
        verify(blink.running)
        var colours = []
        for (var i = 0; i < 4; ++i) {
            blink.triggered()
            colours.push(String(win.bgStopUserScan.color))
        }
        compare(colours, ["#536066", "#00000000", "#536066", "#00000000"])
        mouseClick(find(win, "pauseWalkTest"))
        verify(!win.isPause)
        ticks(10)
        mouseClick(find(win, "pauseWalkTest"))
        blink.triggered()
        // Stop while paused: the blink ends transparent, the time excludes the pause.
        mouseClick(find(win, "startWalkTest"))
        compare(appController._callsTo("addWalkTestReceiverToList"), [[19]])
        compare(String(win.bgStopUserScan.color), "#00000000")
        verify(!win.isPause)
    }

    function test_selRx() {
        mouseClick(find(win, "selectRx"))
        var host = find(win, "windowWalkTest_selectRxWindow")
        verify(host.visible)
        compare(host.fatherType, 1)
        appController.returns = { isSelectedRx: false, getRemoteNotification: true }
        find(win, "walkTestSelectRx").close()
        verify(!host.visible)
        verify(!scene.walkTestWindow.checkAddSelRx)
        appController.returns = { getRemoteNotification: true }
        scene.walkTestWindow.checkAddSelRx = true
        start()
        verify(!find(win, "selectRx").enabled)
        compare(find(win, "selectRx").opacity, 0.3)
    }

    function test_listChanged() {
        appController.walkTestListChanged()
        var log = appController._calls().filter(function (n) {
            return ["walkTestListResult", "clearAllSelectedItemInList", "checkDelete", "isCheckToExportWalkTestList",
                    "getListAntennaAOfWalkTest", "isSelectedRx"].indexOf(n) >= 0
        })
        compare(log, ["walkTestListResult", "clearAllSelectedItemInList", "checkDelete", "isCheckToExportWalkTestList",
                      "getListAntennaAOfWalkTest", "isSelectedRx"])
        compare(appController._callsTo("clearAllSelectedItemInList"), [[0]])
        compare(appController._callsTo("getListAntennaAOfWalkTest"), [[-1]])
        appController._clearCalls()
        appController.signalStopBodyWalkTesk()
        compare(appController._callsTo("getListAntennaAOfWalkTest"), [[0]])
    }

    function test_newProjectDuringRun() {
        start()
        ticks(5)
        win.diversityValue = true
        win.antennaAValue = false
        appController._clearCalls()
        appController.refreshProjectWhenNewProject()
        verify(!find(win, "timeWalkTest").running)
        compare(appController._callsTo("stopBodyWalkTesk").length, 1)
        compare(appController._callsTo("addWalkTestReceiverToList").length, 0)
        compare(fields(), ["01", "30"])
        compare([win.diversityValue, win.antennaAValue, win.antennaBValue, win.commentsValue], [false, true, true, true])
        compare(find(win, "txtStart").text, "Start")
        compare(win.timeStart, 0)
        verify(!win.flagStart)
    }

    function test_languageChangeDuringRun() {
        start()
        appController.languageChanged()
        compare(find(win, "txtStart").text, "Stop")
    }
}
