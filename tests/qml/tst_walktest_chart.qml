import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The walk-test chart: time axis fit, the three series, the level labels
// and the squelch line's level.
TestCase {
    id: testCase
    name: "WalkTestChart"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; WalkTestScene {} }

    property var scene: null
    property var win: null

    function init() {
        appController.reset()
        appController.resetWalkTest()
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.walkTestWindow.visible = true
        waitForRendering(win)
    }

    function cleanup() {
        scene.settingQML.walkTestReceiverSquelch = -85
        scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function find(name) { return scene.find(win, name) }
    function chart() { return find("frequencyDisplayMain") }

    // Puts the time thumb so that the window of r seconds starts at start.
    function fit(r, start) {
        win.currentChartXRange = r
        var W = find("recHorizontalScroll").width
        var T = find("recHanlder").width
        find("recHandlerLeft").x = start * (W - T) / (600 - r)
        chart().calculateChartHorizontalRatio()
    }

    function test_axisFit_data() {
        return [
            { tag: "60 at 0", r: 60, start: 0, min: 0, max: 80, ticks: 9 },
            { tag: "600 at 0", r: 600, start: 0, min: 0, max: 700, ticks: 8 },
            { tag: "45 at 37", r: 45, start: 37, min: 30, max: 100, ticks: 8 },
            { tag: "range 3", r: 3, start: 0, step: 0.5 },
            { tag: "range 32", r: 32, start: 0, step: 5 },
            { tag: "range 32.1", r: 32.1, start: 0, step: 10 }
        ]
    }
    function test_axisFit(data) {
        fit(data.r, data.start)
        var a = chart().chartValueAxisX
        fuzzyCompare(win.currentChartMinX, data.start, 0.01)
        if (data.min !== undefined)
            compare([a.min, a.max, a.tickCount], [data.min, data.max, data.ticks])
        else
            fuzzyCompare((a.max - a.min) / (a.tickCount - 1), data.step, 1e-9)
    }

    function test_series_data() {
        return [
            { tag: "A only", flags: [true, false, false], counts: [3, 0, 0] },
            { tag: "all", flags: [true, true, true], counts: [3, 2, 1] },
            { tag: "1 is not true", flags: [1, false, false], counts: [0, 0, 0] },
            { tag: "text is not true", flags: ["true", false, false], counts: [0, 0, 0] }
        ]
    }
    function test_series(data) {
        win.arrANTA = [-70, -71, -72]
        win.arrANTB = [-80, -81]
        win.arrDiversity = [-60]
        chart().redrawChartViewWalkTest(data.flags[0], data.flags[1], data.flags[2])
        compare([chart().lineSeriesChart.count, chart().lineSeriesChartANTB.count, chart().lineSeriesChartDiversity.count],
                data.counts)
        if (data.counts[0] > 0)
            compare([chart().lineSeriesChart.at(2).x, chart().lineSeriesChart.at(2).y], [2, -72])
    }

    function test_levelLabels() {
        var axis = find("recVerticalAxis")
        var labels = Array.prototype.filter.call(axis.children, function (t) {
            return t.objectName === "levelLabel" && t.visible
        }).map(function (t) { return t.text })
        compare(labels, ["-120.0", "-100.0", "-80.0", "-60.0", "-40.0", "-20.0"])
    }

    function test_squelch_data() {
        return [
            { tag: "0", value: 0, level: -98 },
            { tag: "16", value: 16, level: -66 },
            { tag: "17 ignored", value: 17, level: -85 },
            { tag: "-1 ignored", value: -1, level: -85 }
        ]
    }
    function test_squelch(data) {
        appController.squelchWalkTestChanged(data.value, "127.0.0.2")
        compare(scene.settingQML.walkTestReceiverSquelch, data.level)
    }

    function test_seriesSwitch() {
        appController.walkTestSeriesChangToLark()
        compare(scene.settingQML.walkTestReceiverSquelch, -92)
        verify(!chart().flagDrapSquelch)
        appController.walkTestSeriesChangToWren()
        verify(chart().flagDrapSquelch)
        compare(scene.settingQML.walkTestReceiverSquelch, -92)
        appController.refreshProjectChanged()
        compare(scene.settingQML.walkTestReceiverSquelch, -85)
        compare(win.arrComments, [])
    }
}
