import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The frameless main window's own chrome: dragging by the title bar, the
// screen-size rules on release and on screen changes (with the resize-loop
// guard), maximise, minimise, and resizing from the edge handles. No window
// manager runs here, so the window system declines to move or resize and
// the window does it itself.
SpectrallTestCase {
    id: testCase
    name: "WindowChrome"
    when: windowShown

    property var main: null

    SignalSpy { id: screenChangedSpy; signalName: "mainScreenChanged" }

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
        appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1040 }
        appController.maxWidthOfAllScreens = 3200
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main !== null)
        appController.startDisplayMainwindow()
        waitForRendering(main.contentItem)
        // Placed at 1280 x 1000, (320, 20).
        compare(main.x, 320)
        compare(main.y, 20)
        screenChangedSpy.target = main
        screenChangedSpy.clear()
        appController._clearCalls()
    }

    function cleanup() {
        screenChangedSpy.target = null
        if (main) {
            main.isNeedCheckOnClose = false
            main.isClosingChoosen = true
            main.visible = false
            main.destroy()
            main = null
        }
        wait(0)
    }

    // The nearest object of that name (Qt's own search, shallow first): the
    // main window repeats names across its windows.
    function findObject(root, name) {
        return findChild(root, name)
    }

    // ---- Title bar ----

    function test_drag_data() {
        return [
            { tag: "bar", target: "titleBar", px: 300, py: 10, moves: true },
            { tag: "logo", target: "imgCompanyIcon", px: 5, py: 5, moves: true },
            { tag: "application name", target: "txtApplicationName", px: 5, py: 5, moves: true },
            { tag: "project name", target: "txtZoneName", px: 5, py: 5, moves: true },
            { tag: "close button", target: "btnCloseMainWindow", px: 5, py: 5, moves: false },
            { tag: "maximise button", target: "btnMaximizeMainWindow", px: 5, py: 5, moves: false },
            { tag: "minimise button", target: "btnMinimizeMainWindow", px: 5, py: 5, moves: false },
        ]
    }

    function test_drag(data) {
        var item = findObject(main, data.target)
        mousePress(item, data.px, data.py)
        mouseMove(item, data.px + 50, data.py + 30)
        wait(20) // the window system confirms the move before the button comes up
        mouseRelease(item, data.px + 50, data.py + 30)
        compare(main.x, data.moves ? 370 : 320)
        compare(main.y, data.moves ? 50 : 20)
        compare(findObject(main, "titleBar").isMousePressing, false)
        if (data.moves) {
            // The controller follows the bar's centre point.
            var points = appController._callsTo("recalculateScreenGeometry")
            verify(points.length >= 3)
            compare(points[points.length - 1], [370 + 640, 50 + 25])
        }
    }

    // What a release does when the screen under the bar differs from the one
    // at the press.
    function test_release_data() {
        return [
            { tag: "same screen", screen: { x: 0, y: 0, width: 1920, height: 1040 }, w: 1280, h: 1000, x: 370 },
            { tag: "other height only", screen: { x: 0, y: 0, width: 1920, height: 800 }, w: 1280, h: 800, x: 370 },
            { tag: "other width, on it", screen: { x: 0, y: 0, width: 1024, height: 1200 }, w: 1024, h: 1000, x: 370 },
            { tag: "other width, wholly left of it", screen: { x: 3000, y: 0, width: 1024, height: 768 },
              w: 1024, h: 768, x: 3000 },
            { tag: "other width, wholly right of it", screen: { x: -2000, y: 0, width: 1600, height: 900 },
              w: 1280, h: 900, x: -2000 + 160 },
            { tag: "same width, beside it", screen: { x: 3000, y: 0, width: 1920, height: 1040 },
              w: 1280, h: 1000, x: 370 },
        ]
    }

    function test_release(data) {
        var bar = findObject(main, "titleBar")
        mousePress(bar, 300, 10)
        mouseMove(bar, 350, 40)
        wait(20)
        appController.selectedScreen = data.screen
        appController.screenIndex = 1
        mouseRelease(bar, 350, 40)
        compare(main.width, data.w)
        compare(main.height, data.h)
        compare(main.x, data.x)
        compare(main.y, 50, "the vertical position is never corrected")
        compare(main.currentScreenIndex, 1)
    }

    // The resize-loop guard on screen-size changes: the first change applies
    // and opens a period of 400 ms; changes within it apply and are counted;
    // the first change after it, when more than 10 were counted, rescues the
    // window to the desktop origin instead.
    function test_screenSizeGuard() {
        var bar = findObject(main, "titleBar")
        var start = 0
        // A machine too busy to make the 11 changes within the period proves
        // nothing about them: that try starts over.
        for (var attempt = 0; attempt < 5; ++attempt) {
            bar.startFirstSizeChangeTime = 0
            bar.windowSizeChangeCount = 0
            bar.currentScreenHeight = 900
            compare(main.height, 900, "the first change applies")
            compare(bar.windowSizeChangeCount, 0, "and is not counted")
            start = bar.startFirstSizeChangeTime
            verify(start > 0)
            for (var i = 0; i < 11; ++i)
                bar.currentScreenHeight = (i % 2 === 0) ? 950 : 1100
            if (Date.now() - start <= 400)
                break
        }
        verify(Date.now() - start <= 400, "11 changes never ran within one period")
        compare(bar.windowSizeChangeCount, 11)
        compare(main.height, 950)
        main.x = 500
        main.y = 70
        tryVerify(function () { return Date.now() - start > 400 }, waitTimeout, "the period ends")
        bar.currentScreenWidth = 1024
        compare(main.x, 0)
        compare(main.y, 0)
        compare(main.height, 950)
        compare(main.width, 1024)
        compare(bar.windowSizeChangeCount, 0)
        compare(bar.startFirstSizeChangeTime, start, "the rescue opens no period")

        // The next change, past the period and with no changes counted,
        // applies again and opens a new period.
        bar.currentScreenHeight = 700
        compare(main.height, 700)
        compare(bar.windowSizeChangeCount, 0)
        verify(bar.startFirstSizeChangeTime > start)
    }

    function test_screenChangeDuringDrag() {
        var bar = findObject(main, "titleBar")
        mousePress(bar, 300, 10)
        verify(bar.isMousePressing)
        screenChangedSpy.clear()
        bar.currentScreenHeight = 700
        compare(main.height, 1000)
        compare(screenChangedSpy.count, 1)
        bar.currentScreenWidth = 1024
        compare(main.width, 1280)
        compare(screenChangedSpy.count, 1)
        mouseRelease(bar, 300, 10)
    }

    function test_availableSizeUnderCentre() {
        var bar = findObject(main, "titleBar")
        screenChangedSpy.clear()
        appController.availableHeightAt = 700
        // Re-evaluated at the next move of the window.
        main.x = main.x + 1
        compare(bar.currentScreenAvailableHeightNew, 700)
        verify(screenChangedSpy.count >= 1)
        verify(appController._callsTo("recalculateScreenGeometry").length >= 1)
    }

    function test_maximiseAndRestore() {
        var button = findObject(main, "btnMaximizeMainWindow")
        mouseClick(button)
        tryCompare(main, "visibility", Window.Maximized)
        verify(main.isMaximized)
        mouseClick(button)
        tryCompare(main, "visibility", Window.Windowed)
        verify(!main.isMaximized)
        compare(main.width, main.originalWidth)
        compare(main.height, main.originalHeight)
    }

    function test_maximisedByTheWindowSystem() {
        // A maximise that does not come from the button keeps it in step.
        main.showMaximized()
        tryVerify(function () { return main.isMaximized })
        mouseClick(findObject(main, "btnMaximizeMainWindow"))
        tryCompare(main, "visibility", Window.Windowed)
    }

    function test_minimiseKeepsFlags() {
        var flags = main.flags
        mouseClick(findObject(main, "btnMinimizeMainWindow"))
        if (Qt.platform.os !== "windows")
            compare(main.flags, flags)
        main.showNormal()
    }

    // ---- Edge handles ----

    // Each row drags one handle from its middle by (dx, dy).
    function test_edges_data() {
        return [
            { tag: "bottom up to the minimum", handle: "bottomIndicatior", dx: 0, dy: -600,
              w: 1280, h: "minH", x: 320, y: 20 },
            { tag: "bottom down to the screen", handle: "bottomIndicatior", dx: 0, dy: 100,
              w: 1280, h: 1040, x: 320, y: 20 },
            { tag: "bottom down a little", handle: "bottomIndicatior", dx: 0, dy: 25,
              w: 1280, h: 1025, x: 320, y: 20 },
            { tag: "top down to the minimum", handle: "topIndicatior", dx: 0, dy: 600,
              w: 1280, h: "minH", x: 320, y: "20 + 1000 - minH" },
            { tag: "top up to the screen", handle: "topIndicatior", dx: 0, dy: -100,
              w: 1280, h: 1040, x: 320, y: -20 },
            { tag: "right left to the minimum", handle: "rightIndicatior", dx: -600, dy: 0,
              w: "minW", h: 1000, x: 320, y: 20 },
            { tag: "right out to all screens", handle: "rightIndicatior", dx: 2000, dy: 0,
              w: 3200, h: 1000, x: 320, y: 20 },
            { tag: "left right to the minimum", handle: "leftIndicatior", dx: 600, dy: 0,
              w: "minW", h: 1000, x: "320 + 1280 - minW", y: 20 },
            { tag: "left out to all screens", handle: "leftIndicatior", dx: -2000, dy: 0,
              w: 3200, h: 1000, x: -1600, y: 20 },
            { tag: "corner both ways", handle: "bottomrightIndicatior", dx: 100, dy: 20,
              w: 1380, h: 1020, x: 320, y: 20 },
        ]
    }

    function expected(value) {
        if (typeof value === "number")
            return value
        var minW = main.minimumWidth, minH = main.minimumHeight
        return eval(value)
    }

    function test_edges(data) {
        var handle = findObject(main, data.handle)
        var cx = handle.width / 2, cy = handle.height / 2
        mousePress(handle, cx, cy)
        mouseMove(handle, cx + data.dx, cy + data.dy)
        mouseRelease(handle, cx + data.dx, cy + data.dy)
        compare(main.width, expected(data.w))
        compare(main.height, expected(data.h))
        compare(main.x, expected(data.x))
        compare(main.y, expected(data.y))
    }

    // Which handle a press in a corner square reaches.
    function test_cornerSquares_data() {
        return [
            { tag: "top-left: left edge", px: 2, py: 2, dx: 40, dy: 40, w: 1240, h: 1000 },
            { tag: "top-right: top edge", px: 1278, py: 2, dx: -40, dy: 40, w: 1280, h: 960 },
            { tag: "bottom-right: both", px: 1278, py: 998, dx: -40, dy: -40, w: 1240, h: 960 },
            { tag: "bottom-left: left edge", px: 2, py: 998, dx: 40, dy: -40, w: 1240, h: 1000 },
        ]
    }

    function test_cornerSquares(data) {
        var content = main.contentItem
        mousePress(content, data.px, data.py)
        mouseMove(content, data.px + data.dx, data.py + data.dy)
        mouseRelease(content, data.px + data.dx, data.py + data.dy)
        compare(main.width, data.w)
        compare(main.height, data.h)
    }

    function test_hoverCursor_data() {
        return [
            { tag: "top", handle: "topIndicatior", cursor: Qt.SizeVerCursor },
            { tag: "bottom", handle: "bottomIndicatior", cursor: Qt.SizeVerCursor },
            { tag: "right", handle: "rightIndicatior", cursor: Qt.SizeHorCursor },
            { tag: "left", handle: "leftIndicatior", cursor: Qt.SizeHorCursor },
            { tag: "corner", handle: "bottomrightIndicatior", cursor: Qt.SizeFDiagCursor },
        ]
    }

    function test_hoverCursor(data) {
        var handle = findObject(main, data.handle)
        var area = handle.children[0]
        mouseMove(main.contentItem, 640, 500)
        mouseMove(handle, handle.width / 2, handle.height / 2)
        compare(area.cursorShape, data.cursor)
        compare(main.width, 1280)
        compare(main.height, 1000)
        mouseMove(main.contentItem, 640, 500)
        compare(area.cursorShape, Qt.ArrowCursor)
    }

    function test_noResizeUnderModalLock() {
        main.isShowModalWindow = 1
        var handle = findObject(main, "rightIndicatior")
        var area = handle.children[0]
        mouseMove(main.contentItem, 640, 500)
        mouseMove(handle, 2, 100)
        compare(area.cursorShape, Qt.ArrowCursor)
        mousePress(handle, 2, 100)
        mouseMove(handle, -300, 100)
        mouseRelease(handle, -300, 100)
        compare(main.width, 1280)
        main.isShowModalWindow = 0
    }
}
