import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Walk Test chart's level zoom, its thumb and the time thumb.
SpectrallTestCase {
    id: testCase
    name: "WalkTestZoom"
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
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.walkTestWindow.visible = true
        waitForRendering(win)
    }

    function cleanup() {
        scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function test_tables_data() {
        return [
            { tag: "1", step: 1, value: 0, span: 100 },
            { tag: "2", step: 2, value: 4, span: 90 },
            { tag: "22", step: 22, value: 68, span: 14 },
            { tag: "23", step: 23, value: 72, span: 12 },
            { tag: "29", step: 29, value: 91, span: 6 },
            { tag: "32", step: 32, value: 100, span: 6 }
        ]
    }
    function test_tables(data) {
        for (var i = 1; i < data.step; ++i)
            win.executeVerZoomOut()
        compare(win.zoomVerticalValue, data.value)
        compare(win.currentChartYRange, data.span)
        compare(find(win, "zoomPercent").text, data.value + " %")
    }

    function test_outOfRangeSteps_data() {
        return [ { tag: "33", step: 33 }, { tag: "0", step: 0 }, { tag: "2.5", step: 2.5 } ]
    }
    function test_outOfRangeSteps(data) {
        win.executeVerZoomOut()
        win.zoomVerticalStep = data.step
        win.calculateVerticalZoom()
        compare(win.zoomVerticalValue, 4)
    }

    function test_firstStep() {
        var H = find(win, "recVerticalScroll").height
        verify(H > 0)
        win.zoomVerticalStep = 2
        win.calculateVerticalZoom()
        win.calculateDecibelRange()
        compare([win.currentChartMinY, win.currentChartMaxY], [-115, -25])
        win.calculateVerticalHandleSize(0, 4)
        var t = find(win, "recHSHanlder")
        fuzzyCompare(t.y, 0.02 * H, 1e-6)
        fuzzyCompare(t.height, 0.97 * H, 1e-6)
        fuzzyCompare(win.currentChartMinY, -116.6667, 0.01)
        fuzzyCompare(win.currentChartMaxY, -26.6667, 0.01)
    }

    function test_backFromFullZoomAtBottom() {
        for (var i = 1; i < 32; ++i)
            win.executeVerZoomOut()
        var H = find(win, "recVerticalScroll").height
        var t = find(win, "recHSHanlder")
        t.y = 0.99 * H
        win.executeVerZoomIn()
        fuzzyCompare(t.height, 0.04 * H, 1e-6)
        fuzzyCompare(t.y, 0.96 * H, 1e-6)
        fuzzyCompare(win.currentChartMinY, -120, 1e-6)
        fuzzyCompare(win.currentChartMaxY, -114, 1e-6)
    }

    function test_yGuard_data() {
        return [ { tag: "above", y: -5, expect: 0 }, { tag: "below", y: "H", expect: "H-" } ]
    }
    function test_yGuard(data) {
        var H = find(win, "recVerticalScroll").height
        var t = find(win, "recHSHanlder")
        t.y = data.y === "H" ? H : data.y
        fuzzyCompare(t.y, data.expect === "H-" ? H - 0.01 * H : 0, 1e-6)
    }

    function test_callWithoutArgumentsKeepsY() {
        for (var i = 1; i < 10; ++i)
            win.executeVerZoomOut()
        var t = find(win, "recHSHanlder")
        t.y = 40
        win.calculateVerticalHandleSize()
        compare(t.y, 40)
    }

    function test_horizontalThumb() {
        var bar = find(win, "recHorizontalScroll")
        var W = bar.width
        var area = find(win, "mouseAreaHorizontalHandler")
        mousePress(area, 20, 5)
        mouseMove(area, 20 + 4000, 5, -1, Qt.LeftButton)
        compare(find(win, "recHandlerLeft").x, W - 185)
        compare(find(win, "recHandlerRight").x, W - 3)
        fuzzyCompare(win.currentChartMaxX, 600, 1e-6)
        mouseMove(area, 20 + 4000 - 100, 5, -1, Qt.LeftButton)
        compare(find(win, "recHandlerLeft").x, W - 185 - 100)
        mouseRelease(area, 20 + 4000 - 100, 5)
        compare(area.width, 185)
    }

    function test_pressAndHold() {
        var button = find(win, "recZoomOut")
        var area = find(button, "maZoom")
        mousePress(area)
        button.holdTimer.triggered()
        button.holdTimer.triggered()
        mouseRelease(area)
        compare(win.zoomVerticalStep, 1 + 1 + 2)
        mousePress(area)
        mouseMove(area, -20, -20)
        verify(!button.holdTimer.running)
        mouseRelease(area, -20, -20)
    }
}
