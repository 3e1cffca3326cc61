import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The RF Scan window's scan flow as the controller's signals drive it:
// Start (with and without the question), passes, repeat, stop, the end
// messages, closing with and without pending changes, sizing and chrome.
SpectrallTestCase {
    id: testCase
    name: "UserScanFlow"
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
        appController.scan.receivers = [{ freqStart: 470000000, freqEnd: 608000000 }]
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
    }

    function cleanup() {
        closeBoxes()
        scene.userScanWindow.visible = false
        scene = null
        win = null
    }

    // The boxes the window made (DLConfirm / DLMessage windows, children of its root).
    function boxes() { return win.openBoxes.slice() }
    function onlyBox() {
        var list = boxes()
        compare(list.length, 1, "one box is open")
        return list[0]
    }
    function closeBoxes() {
        var list = boxes()
        for (var i = 0; i < list.length; ++i)
            list[i].accepted()
    }
    // Shown with a receiver chosen (the opening re-reads the flag).
    function open() {
        scene.userScanWindow.visible = true
        scene.userScanWindow.isSelectedRxForAFScan = true
        appController._clearCalls()
    }
    function click(name) {
        var item = find(win, name)
        verify(item, name)
        mouseClick(item)
    }
    function count(name) { return appController._callsTo(name).length }
    function startRunning() {
        click("startUserScan")
        appController.userScanStarted()
        verify(!win.isStopScan)
    }

    function test_start_data() {
        return [
            { tag: "no receiver", receivers: 0, data: false, answer: "", started: 0, question: false },
            { tag: "no data: at once", receivers: 1, data: false, answer: "", started: 1, question: false },
            { tag: "data, OK", receivers: 1, data: true, answer: "accepted", started: 1, question: true },
            { tag: "data, Cancel", receivers: 1, data: true, answer: "rejected", started: 0, question: true },
            { tag: "data, repeat ticked", receivers: 1, data: true, answer: "accepted", started: 1, question: true,
              repeat: true }
        ]
    }
    function test_start(data) {
        if (data.receivers === 0)
            appController.scan.receivers = []
        if (data.data)
            appController._setScanPoints([[470000000, -80]])
        open()
        if (data.repeat)
            click("checkBoxRepeatScan")
        appController._clearCalls()
        click("startUserScan")
        compare(boxes().length, data.question ? 1 : 0)
        if (data.question) {
            var box = onlyBox()
            compare(box.message, "The existing scanned data will be replaced.\nDo you want to continue ?")
            compare(box.title, "Start scanning")
            compare(box.width, 400)
            box[data.answer]()
            compare(boxes().length, 0)
        }
        compare(count("startScanUserScan"), data.started)
        if (data.started)
            compare(appController._callsTo("startScanUserScan")[0], [data.repeat === true])
        if (data.question && data.started)
            verify(appController._calls().indexOf("userScanListRunningResult") > appController._calls().indexOf("startScanUserScan"))
        // The caption turns only when the controller reports the start.
        compare(find(win, "txtStart").text, "Start")
        verify(win.isStopScan)
    }

    // Start as the user clicks it, then only what the controller emitted for
    // it (nothing sent by hand): the pass starts, ends, and the window stands
    // on "Start" with the end message up.
    function test_recordedScanRunsToItsEnd() {
        open()
        click("startUserScan")
        compare(count("startScanUserScan"), 1)
        waitUntil(function () { return boxes().length === 1 }, "the end of the pass is shown")
        settle()
        var box = onlyBox()
        compare([box.message, box.title], ["Complete", "Complete"])
        compare(find(win, "txtStart").text, "Start")
        verify(win.isStopScan, "the pass has ended")
        verify(!find(win, "tmResultUserScan").running && !find(win, "tmMapUserScanMap").running)
        verify(find(win, "frequencyDisplayMain").enabled)
        box.accepted()
        compare(find(win, "txtStart").text, "Start")
    }

    // Start, then Stop while the pass runs, as the user clicks them, with
    // only what the controller emitted for a scan stopped mid-pass: the
    // window runs, stops, and once the receiver has been released stands on
    // "Start" with the list of the stopped pass read again.
    function test_recordedScanStoppedMidPass() {
        appController._scenario = "scan stopped mid-pass"
        open()
        click("startUserScan")
        waitUntil(function () { return find(win, "txtStart").text === "Stop" }, "the pass has started")
        verify(!win.isStopScan)
        // The pass's points so far, in the controller's list once it stops.
        appController.scan.working = [appController._makeUserScan({ id: 1, bandName: "Stopped pass" })]
        appController._clearCalls()
        click("startUserScan")
        compare(count("stopScanUserScan"), 1)
        verify(win.isStopScan)
        waitUntil(function () { return count("userScanListRunningResult") > 0 }, "the stopped pass is read")
        settle()
        compare(find(win, "userChannelContentLV").model.map(function (r) { return r.bandName }), ["Stopped pass"])
        compare(find(win, "txtStart").text, "Start")
        // The stop's own message; the release adds none.
        compare(boxes().map(function (b) { return b.message }), ["Completed"])
        verify(!find(win, "tmResultUserScan").running && !find(win, "tmMapUserScanMap").running)
        verify(find(win, "frequencyDisplayMain").enabled)
    }

    function test_runningDisablesCommands() {
        open()
        startRunning()
        compare(find(win, "txtStart").text, "Stop")
        var names = ["selectRx", "recRepeatScan", "importUserScan", "exportUserScan", "rfExplorertUserScan"]
        for (var i = 0; i < names.length; ++i)
            verify(!find(win, names[i]).enabled, names[i])
        verify(!find(win, "frequencyDisplayMain").enabled)
        // Losing the chosen receivers during the pass leaves Stop usable.
        scene.userScanWindow.isSelectedRxForAFScan = false
        verify(find(win, "startUserScan").enabled)
        verify(find(win, "tmResultUserScan").running && find(win, "tmMapUserScanMap").running)
        // Sel Rx does not open the chooser during a pass.
        win.openReceiverChooser()
        verify(!find(win, "windowUserScan_selectRxWindow").visible)
    }

    function test_pointsArriveCheaply() {
        open()
        startRunning()
        appController._clearCalls()
        for (var i = 0; i < 500; ++i)
            appController.userScanItemChanged()
        verify(win.needApply)
        compare(count("userScanListRunningResult"), 0)
        compare(count("updateUserScanChart"), 0)
        find(win, "tmResultUserScan").triggered()
        find(win, "tmMapUserScanMap").triggered()
        compare(count("userScanListRunningResult"), 1)
        compare(count("updateUserScanChart"), 1)
    }

    function test_passEnd_data() {
        return [
            { tag: "normal end", repeat: false, answer: "", complete: true, running: false, restarted: 0 },
            { tag: "repeat, OK", repeat: true, answer: "accepted", complete: false, running: true, restarted: 1 },
            { tag: "repeat, Cancel", repeat: true, answer: "rejected", complete: false, running: false, restarted: 0 }
        ]
    }
    function test_passEnd(data) {
        open()
        win.needRepeat = data.repeat
        startRunning()
        appController._clearCalls()
        appController.userScanItemFinish(0)
        verify(win.needApply, "the rebuilt list is pending")
        if (data.repeat) {
            var question = onlyBox()
            compare(question.title, "Start scanning")
            // A second end of pass asks nothing more.
            appController.userScanItemFinish(0)
            compare(boxes().length, 1)
            question[data.answer]()
        }
        if (data.complete) {
            var box = onlyBox()
            compare([box.message, box.title], ["Complete", "Complete"])
            box.accepted()
        }
        compare(boxes().length, 0)
        compare(!win.isStopScan, data.running)
        compare(find(win, "tmResultUserScan").running, data.running)
        compare(count("startScanUserScan"), data.restarted)
        compare(count("acceptUserScanRepeat"), data.restarted)
        compare(count("stopScanUserScan"), data.answer === "rejected" ? 1 : 0)
        verify(count("isCheckToExportUserScanList") >= (data.complete ? 1 : 0))
    }

    function test_stop() {
        open()
        startRunning()
        click("startUserScan")
        compare(count("stopScanUserScan"), 1)
        var box = onlyBox()
        compare([box.message, box.title], ["Completed", "Stop scan"])
        verify(win.isStopScan)
        compare(find(win, "txtStart").text, "Start")
        // The receivers' answers redraw but show nothing more.
        appController._clearCalls()
        appController.userScanItemFinish(1)
        appController.userScanItemFinish(1)
        appController.userScanItemFinish(1)
        compare(count("updateUserScanChart"), 6)
        compare(boxes().length, 1)
        // The normal end while the stop message is open shows no second box.
        appController.userScanItemFinish(0)
        compare(boxes().length, 1)
        box.accepted()
        compare(boxes().length, 0)
    }

    function test_stopNobodyAskedFor() {
        open()
        startRunning()
        appController.userScanItemFinish(1)
        verify(win.isStopScan)
        verify(!find(win, "tmResultUserScan").running)
        verify(find(win, "frequencyDisplayMain").enabled)
        var box = onlyBox()
        compare(box.title, "Stop scan")
        box.accepted()
        appController.userScanItemFinish(1)
        compare(boxes().length, 0)
    }

    function test_closing_data() {
        return [
            { tag: "idle, nothing pending", running: false, pending: false, answer: "", closed: true },
            { tag: "pending, OK", running: false, pending: true, answer: "accepted", closed: true },
            { tag: "pending, Cancel", running: false, pending: true, answer: "rejected", closed: false },
            { tag: "running, pending, OK", running: true, pending: true, answer: "accepted", closed: true },
            { tag: "running, nothing pending", running: true, pending: false, answer: "", closed: true }
        ]
    }
    function test_closing(data) {
        open()
        scene.userScanWindow.isCheckOnClosing = true
        if (data.running)
            startRunning()
        win.needApply = data.pending
        click("imgCloseFrequencyPlanTitle")
        if (data.running) {
            compare(count("stopScanUserScan"), 1)
            var stopBox = onlyBox()
            compare([stopBox.message, stopBox.title], ["Completed", "Stop scan"])
            verify(scene.userScanWindow.visible)
            stopBox.accepted()
        }
        if (data.pending) {
            var question = onlyBox()
            compare([question.message, question.title], ["Do you want to close window without applying?", "Close RF scan"])
            question[data.answer]()
        }
        compare(boxes().length, 0)
        compare(scene.userScanWindow.visible, !data.closed)
        if (data.closed)
            verify(!scene.userScanWindow.isCheckOnClosing)
        compare(win.needApply, data.pending && !data.closed)
        compare(count("saveToUserScan"), 0)
    }

    function test_hidingStopsPass() {
        open()
        startRunning()
        scene.userScanWindow.visible = false
        compare(count("stopScanUserScan"), 1)
        verify(win.isStopScan)
        verify(!find(win, "tmMapUserScanMap").running)
        compare(boxes().length, 0)
    }

    function test_apply() {
        open()
        appController.userScanItemChanged()
        verify(find(win, "applyUserScan").enabled)
        click("applyUserScan")
        compare(appController._callsTo("saveToUserScan"), [[true]])
        verify(!win.needApply)
    }

    function test_sizing_data() {
        return [
            { tag: "tall screen", screen: 1040, height: 830, y: (1040 - 830) / 2, scroll: false, rows: 3 },
            { tag: "laptop screen", screen: 768, height: 768, y: 0, scroll: false, rows: 3 },
            // The list gives way down to two rows, then the chart, and the
            // commands stay in view.
            { tag: "small laptop screen", screen: 720, height: 720, y: 0, scroll: false, rows: 2 },
            { tag: "short screen", screen: 680, height: 680, y: 0, scroll: false, rows: 2 },
            // Lower than the list's few rows and the chart's least height
            // allow: the content scrolls.
            { tag: "very short screen", screen: 500, height: 500, y: 0, scroll: true }
        ]
    }
    function test_sizing(data) {
        appController.selectedScreen = { x: 100, y: 0, width: 1920, height: data.screen }
        open()
        compare(scene.userScanWindow.height, data.height)
        compare(scene.userScanWindow.y, data.y)
        compare(scene.userScanWindow.x, 100 + 1920 / 2 - 890 / 2)
        var flk = find(win, "flkUserScanDetail")
        compare(flk.contentHeight > flk.height, data.scroll)
        if (!data.scroll) {
            // Unscrolled, every command and the whole result list are in view.
            ["selectRx", "startUserScan", "recRepeatScan", "rfExplorertUserScan", "importUserScan",
             "exportUserScan", "freqDataList", "applyUserScan", "closeUserScan"].forEach(function (name) {
                var item = find(win, name)
                var top = item.mapToItem(flk, 0, 0).y
                verify(top >= 0 && top + item.height <= flk.height,
                       name + " (" + top + ".." + (top + item.height) + ") in the view of " + flk.height)
            })
            verify(find(win, "freqDataList").height >= 25 + data.rows * 30, data.rows + " rows of the list show")
        }
        // Collapsed: the title bar's height, never moved.
        scene.userScanWindow.x = 5
        click("imgToogleUserScanTitle")
        compare(scene.userScanWindow.height, 30)
        compare(scene.userScanWindow.x, 5)
        verify(!find(win, "mapArea").visible)
        verify(!find(win, "lineReceiverSquelch").visible)
        win.updateWindowsSize(true)
        compare(scene.userScanWindow.height, 30)
        compare(scene.userScanWindow.x, 5)
        click("imgToogleUserScanTitle")
        compare(scene.userScanWindow.height, data.height)
        verify(find(win, "mapArea").visible)
    }

    function test_dragTitleBar() {
        open()
        var x0 = scene.userScanWindow.x, y0 = scene.userScanWindow.y
        var bar = find(win, "titleBar")
        mousePress(bar, 200, 10)
        mouseMove(bar, 300, 30, -1, Qt.LeftButton)
        compare([scene.userScanWindow.x, scene.userScanWindow.y], [x0 + 100, y0 + 20])
        mouseRelease(bar, 300, 30)
        compare([scene.userScanWindow.x, scene.userScanWindow.y], [x0 + 100, y0 + 20])
    }

    function test_modalBlocker_data() {
        return [
            { tag: "host only", count: 1, blocked: false },
            { tag: "one box", count: 2, blocked: true },
            { tag: "two boxes", count: 3, blocked: true }
        ]
    }
    function test_modalBlocker(data) {
        open()
        scene.isShowModalWindow = data.count
        compare(find(win, "recModalBlocker").visible, data.blocked)
    }

    function test_receiverChooserHost() {
        open()
        click("selectRx")
        var host = find(win, "windowUserScan_selectRxWindow")
        verify(host.visible)
        compare(host.fatherType, 0)
        compare(host.width, 768)
        verify(find(win, "selectionBlocker").visible)
        appController.returns = { isSelectedRxForUserScan: false }
        find(win, "userScanSelectRx").close()
        verify(!host.visible)
        verify(!scene.userScanWindow.isSelectedRxForAFScan)
        verify(!find(win, "startUserScan").enabled)
        compare(find(win, "startUserScan").opacity, 0.3)
    }

    function test_fileResults_data() {
        return [
            { tag: "export success", signal: "processSuccess", id: 6, code: 7, text: "Export success!", title: "Done" },
            { tag: "other success", signal: "processSuccess", id: 6, code: 3, text: "" },
            { tag: "open error", signal: "errorFromFileManager", id: 6, code: 1, text: "Can't open file!", title: "File Error" },
            { tag: "empty", signal: "errorFromFileManager", id: 6, code: 2, text: "Data is empty!", title: "File Error" },
            { tag: "wrong data", signal: "errorFromFileManager", id: 6, code: 5, text: "Data maybe wrong!", title: "File Error" },
            { tag: "other code", signal: "errorFromFileManager", id: 6, code: 3, text: "" },
            { tag: "other screen", signal: "errorFromFileManager", id: 3, code: 1, text: "" }
        ]
    }
    function test_fileResults(data) {
        open()
        appController[data.signal](data.id, data.code)
        if (data.text === "") {
            compare(boxes().length, 0)
            return
        }
        var box = onlyBox()
        compare([box.message, box.title], [data.text, data.title])
        box.accepted()
        compare(boxes().length, 0)
    }

    function test_projectRefresh() {
        open()
        win.checkAll = false
        appController.scan.threshold = -70
        appController._clearCalls()
        appController.refreshProjectChanged()
        verify(win.checkAll)
        compare(scene.settingQML.thresholdValue, -70)
        verify(count("userScanListRunningReceiverInitial") >= 1)
        compare(count("getUserScanReceiversListObj"), 2)
        compare(count("getRxChannelsOfSelectedDevice"), 2)
    }

    function test_languageChange() {
        open()
        switchLanguage("japanese")
        compare(find(win, "txtStart").text, qsTranslate("FCUserScan", "Start"))
        switchLanguage("english")
        compare(find(win, "txtUserScanTitle").text, "RF Scan")
        compare(find(win, "txtStart").text, "Start")
        compare(find(win, "frequencyRangeHeader").text, "Frequencies Above Threshold")
    }
}
