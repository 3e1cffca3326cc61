import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The threshold line of the RF scan chart: dragged or typed, stored through
// the controller, and kept on its level by the vertical zoom.
SpectrallTestCase {
    id: testCase
    name: "UserScanThreshold"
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
        scene.userScanWindow.visible = true
        waitForRendering(win)
        appController._clearCalls()
    }

    function cleanup() {
        scene.userScanWindow.visible = false
        scene = null
        win = null
    }

    function line() { return find(win, "lineReceiverSquelch") }
    function chart() { return find(win, "frequencyDisplayMain") }
    function levelOfLine() { return chart().levelAt(line().y) }

    function test_lineOnThreshold() {
        fuzzyCompare(levelOfLine(), -85, 0.01)
        compare(find(win, "tfinputReceiverSquelch").text, "-85")
    }

    // Drags end at the top, the bottom or between whole levels.
    function test_drag_data() {
        return [
            { tag: "to the top", to: "top", stored: -20 },
            { tag: "to the bottom", to: "bottom", stored: -120 },
            { tag: "between levels", to: -60.6, stored: -60 },
            { tag: "plain click", to: "none", stored: -85 }
        ]
    }
    function test_drag(data) {
        var area = find(win, "mouselineReceiverSquelch")
        var startY = area.height / 2
        var ratio = win.currentChartYRatio
        var target
        if (data.to === "top")
            target = -1000
        else if (data.to === "bottom")
            target = 1000
        else if (data.to === "none")
            target = startY
        else
            target = startY + (-85 - data.to) * ratio
        mousePress(area, 10, startY)
        if (data.to !== "none") {
            mouseMove(area, 10, startY + (target - startY) / 2, -1, Qt.LeftButton)
            mouseMove(area, 10, target, -1, Qt.LeftButton)
        }
        mouseRelease(area, 10, target)
        compare(appController._callsTo("updateUserScanThreshold"), [[data.stored]])
        var log = appController._calls()
        var store = log.indexOf("updateUserScanThreshold")
        compare(log[store + 1], "updateUserScanFollowRSSI")
        verify(log.lastIndexOf("userScanListRunningResult") > store, "the window re-reads its list")
        compare(scene.settingQML.thresholdValue, data.stored)
        fuzzyCompare(levelOfLine(), data.stored, 0.01)
    }

    function test_typing_data() {
        return [
            { tag: "-85", text: "-85", stored: true },
            { tag: "-120", text: "-120", stored: true },
            { tag: "-121", text: "-121", stored: false },
            { tag: "-19", text: "-19", stored: false },
            { tag: "fraction, pasted", text: "-8.5", stored: false, pasted: true }
        ]
    }
    function test_typing(data) {
        appController.updateUserScanThreshold(-50)
        line().refreshSquelch()
        appController._clearCalls()
        var field = find(win, "tfinputReceiverSquelch")
        field.forceActiveFocus()
        field.selectAll()
        if (data.pasted)
            field.text = data.text
        else
            for (var i = 0; i < data.text.length; ++i)
                keyClick(data.text[i])
        keyClick(Qt.Key_Return)
        if (data.stored) {
            compare(appController._calls().slice(0, 2), ["updateUserScanThreshold", "updateUserScanFollowRSSI"])
            compare(appController._callsTo("updateUserScanThreshold")[0], [Number(data.text)])
            fuzzyCompare(levelOfLine(), Number(data.text), 0.01)
        } else {
            compare(appController._callsTo("updateUserScanThreshold").length, 0)
            fuzzyCompare(levelOfLine(), -50, 0.01)
        }
    }

    function test_zoomKeepsLevel() {
        appController.updateUserScanThreshold(-70)
        line().refreshSquelch()
        for (var i = 0; i < 6; ++i)
            win.executeVerZoomOut()
        fuzzyCompare(levelOfLine(), -70, 0.01)
    }

    function test_noDragWhileRunning() {
        appController.scan.receivers = [{ freqStart: 470000000, freqEnd: 608000000 }]
        appController.userScanStarted()
        verify(!chart().enabled)
        var area = find(win, "mouselineReceiverSquelch")
        mousePress(area, 10, area.height / 2)
        mouseMove(area, 10, -500, -1, Qt.LeftButton)
        mouseRelease(area, 10, -500)
        compare(appController._callsTo("updateUserScanThreshold").length, 0)
        fuzzyCompare(levelOfLine(), -85, 0.01)
    }
}
