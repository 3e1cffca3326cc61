import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Shell 1.0

// The two dialog window types: window list, modal count, centring on the main
// window's screen and the rescue from a pixel-ratio loop. The test case
// stands in for the main window.
SpectrallTestCase {
    id: testCase
    name: "CustomWindows"
    when: windowShown

    Item {
        id: mfBaseScreen
        // The main window of the documents made with it, handed over before
        // any binding is evaluated.
        MainWindowEntry.isMainWindow: true
        x: 100
        y: 50
        width: 800
        height: 600
        property int isShowModalWindow: 0
    }

    Component {
        id: modalComponent
        CustomModalWindow { width: 200; height: 100 }
    }

    property int destroyedBoxes: 0

    Component {
        id: countedModalComponent
        CustomModalWindow { width: 200; height: 100; Component.onDestruction: testCase.destroyedBoxes++ }
    }

    Component {
        id: toolComponent
        CustomWindow { width: 200; height: 100 }
    }

    SignalSpy { id: ratioSpy; signalName: "screenPixelRatioChanged" }

    function init() {
        appController._reset()
        appController.selectedScreen = { x: 1920, y: 0, width: 1280, height: 1024 }
        mfBaseScreen.isShowModalWindow = 0
    }

    // Each step shows or hides one of two modal windows; "count" presets the
    // main window's modal count before the step.
    function test_modalCount_data() {
        return [
            { tag: "show and hide", steps: [
                { win: 0, visible: true, expect: 1 }, { win: 0, visible: false, expect: 0 } ] },
            { tag: "two windows", steps: [
                { win: 0, visible: true, expect: 1 }, { win: 1, visible: true, expect: 2 },
                { win: 0, visible: false, expect: 1 }, { win: 1, visible: false, expect: 0 } ] },
            { tag: "never below zero", steps: [
                { win: 0, visible: true, expect: 1 }, { win: 0, visible: false, count: 0, expect: 0 } ] },
            { tag: "a message box opened by a screen counts too", steps: [
                { win: 0, visible: true, count: 3, expect: 4 }, { win: 0, visible: false, expect: 3 } ] }
        ]
    }

    function test_modalCount(data) {
        var windows = [createTemporaryObject(modalComponent, testCase, { windowsName: "Tags" }),
                       createTemporaryObject(modalComponent, testCase, { windowsName: "Color" })]
        for (var i = 0; i < data.steps.length; ++i) {
            var step = data.steps[i]
            if (step.count !== undefined)
                mfBaseScreen.isShowModalWindow = step.count
            windows[step.win].visible = step.visible
            compare(mfBaseScreen.isShowModalWindow, step.expect, "step " + i)
        }
    }

    // A box destroyed while it is still shown gives its place back: the main
    // window stays usable and the window list forgets it.
    function test_destroyedWhileShown() {
        var win = modalComponent.createObject(testCase, { windowsName: "Tags" })
        win.visible = true
        compare(mfBaseScreen.isShowModalWindow, 1)
        win.destroy()
        tryCompare(mfBaseScreen, "isShowModalWindow", 0)
        compare(appController.openingWindows, [])
        destroyedBoxes = 0
        var hidden = countedModalComponent.createObject(testCase, { windowsName: "Color" })
        hidden.visible = true
        hidden.visible = false
        hidden.destroy()
        tryCompare(testCase, "destroyedBoxes", 1)
        compare(mfBaseScreen.isShowModalWindow, 0, "a hidden box gives nothing back twice")
    }

    function test_windowList_data() {
        return [
            { tag: "modal", component: modalComponent, name: "Tags", listed: ["Tags"], count: 1 },
            { tag: "modal without a name", component: modalComponent, name: "", listed: [], count: 1 },
            { tag: "tool window", component: toolComponent, name: "Unsynced Devices", listed: ["Unsynced Devices"],
              count: 0 }
        ]
    }

    function test_windowList(data) {
        var win = createTemporaryObject(data.component, testCase, { windowsName: data.name })
        win.visible = true
        compare(appController.openingWindows, data.listed)
        compare(mfBaseScreen.isShowModalWindow, data.count)
        compare(appController._callsTo("openNewWindows"), [[data.name]])
        win.visible = false
        compare(appController.openingWindows, [])
        compare(mfBaseScreen.isShowModalWindow, 0)
        compare(appController._callsTo("removeWindows"), [[data.name]])
    }

    // Centred on the screen that holds the main window, when shown and when hidden.
    function test_modalIsCentredOnTheMainWindowsScreen() {
        var win = createTemporaryObject(modalComponent, testCase)
        appController.returns = { getCurrentScreenIndex: 1 }
        win.visible = true
        compare([win.x, win.y], [1920 + 640 - 100, 512 - 50])
        compare(appController._callsTo("getCurrentScreenIndex"), [[100, 800]])
        compare(appController._callsTo("recalculateScreenGeometry"), [[200, 100]])
        compare(appController._callsTo("getWidthOfSelectedScreen"), [[1]])
        appController.selectedScreen = { x: 0, y: 0, width: 1000, height: 800 }
        win.visible = false
        compare([win.x, win.y], [400, 350])
    }

    function test_toolWindowDoesNotMove() {
        var win = createTemporaryObject(toolComponent, testCase)
        win.x = 30
        win.y = 40
        win.visible = true
        compare([win.x, win.y], [30, 40])
        compare(appController._callsTo("getCurrentScreenIndex").length, 0)
        win.visible = false
    }

    // A first ratio change, "burst" more within the lock time, then "late"
    // changes after it: a loop is detected when more than the detection count
    // follow within the lock time, and the window goes to the origin on an
    // even count.
    function test_pixelRatioLoop_data() {
        return [
            { tag: "modal, 6 in the burst", component: modalComponent, lock: 100, burst: 6, late: 1,
              moved: true, signals: 7 },
            { tag: "modal, 5 in the burst, one late", component: modalComponent, lock: 100, burst: 5, late: 1,
              moved: false, signals: 7 },
            { tag: "modal, 5 in the burst, two late", component: modalComponent, lock: 100, burst: 5, late: 2,
              moved: true, signals: 7 },
            { tag: "modal, 4 in the burst", component: modalComponent, lock: 100, burst: 4, late: 1,
              moved: false, signals: 6 },
            { tag: "tool, 6 in the burst", component: toolComponent, lock: 200, burst: 6, late: 1,
              moved: true, signals: 7 },
            { tag: "tool, 5 in the burst", component: toolComponent, lock: 200, burst: 5, late: 1,
              moved: false, signals: 7 }
        ]
    }

    function test_pixelRatioLoop(data) {
        var win = createTemporaryObject(data.component, testCase)
        var watch = find(win.contentItem, "itemToCheckScreen")
        verify(watch !== null)
        compare(watch._RECUE_FROM_SIZE_CHANGE_LOCK_TIMER, data.lock)
        win.x = 500
        win.y = 300
        ratioSpy.clear()
        ratioSpy.target = win
        var ratio = 1
        function flip() { ratio = ratio === 1 ? 2 : 1; watch.currentScreenPixelRatio = ratio }
        flip()
        for (var i = 0; i < data.burst; ++i)
            flip()
        wait(data.lock + 60)
        for (var j = 0; j < data.late; ++j)
            flip()
        compare(ratioSpy.count, data.signals)
        compare(win.x === 0 && win.y === 0, data.moved)
        if (data.moved)
            compare(watch.screenChangeCount, 0)
    }
}
