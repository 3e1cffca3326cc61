import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Walk Test window's measurement time and display switches, and the
// overall map's drawing.
SpectrallTestCase {
    id: testCase
    name: "WalkTestPanel"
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

    function minutes() { return find(win, "txtInputTimeMinute") }
    function seconds() { return find(win, "txtInputTimeSecond") }

    function test_timeCorrection_data() {
        return [
            { tag: "00:10 Return", min: "00", sec: "10", trigger: "return", outMin: "00", outSec: "30" },
            { tag: "0:10 focus", min: "0", sec: "10", trigger: "focus", outMin: "0", outSec: "30" },
            { tag: "10:45 focus", min: "10", sec: "45", trigger: "focus", outMin: "10", outSec: "00" },
            { tag: "empty minutes", min: "", sec: "5", trigger: "focus", outMin: "00", outSec: "30" },
            { tag: "10 and empty seconds", min: "10", sec: "", trigger: "focus", outMin: "10", outSec: "00" },
            { tag: "minutes 11", min: "11", sec: "20", trigger: "focus", outMin: "10", outSec: "00" },
            { tag: "seconds 75", min: "01", sec: "75", trigger: "focus", outMin: "01", outSec: "59" },
            { tag: "00:05 Tab", min: "00", sec: "5", trigger: "tab", outMin: "00", outSec: "30" }
        ]
    }
    function test_timeCorrection(data) {
        minutes().text = data.min
        seconds().text = data.sec
        if (data.trigger === "focus") {
            minutes().forceActiveFocus()
            seconds().forceActiveFocus()
            find(win, "recInputTime").forceActiveFocus()
        } else {
            seconds().forceActiveFocus()
            keyClick(data.trigger === "tab" ? Qt.Key_Tab : Qt.Key_Return)
            find(win, "recInputTime").forceActiveFocus()
        }
        compare([minutes().text, seconds().text], [data.outMin, data.outSec])
    }

    function test_readOnlyWhileRunning() {
        win.flagStart = true
        verify(minutes().readOnly && seconds().readOnly)
        win.flagStart = false
        verify(!minutes().readOnly)
    }

    function test_tabFromMinutes() {
        minutes().forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(seconds().activeFocus)
    }

    function test_switches_data() {
        return [
            { tag: "ANT A", box: "recANTA", flag: "antennaAValue", redraw: [false, true, false] },
            { tag: "ANT B", box: "recANTAB", flag: "antennaBValue", redraw: [true, false, false] },
            { tag: "Diversity", box: "recCheckDiverity", flag: "diversityValue", redraw: [true, true, true] },
            { tag: "Comment", box: "recComment", flag: "commentsValue", redraw: null }
        ]
    }
    function test_switches(data) {
        win.arrANTA = [-70, -71, -72]
        win.arrANTB = [-80, -81, -82]
        win.arrDiversity = [-60, -61, -62]
        win.currentChartXRangeShader = 600
        var before = win[data.flag]
        mouseClick(find(win, data.box))
        compare(win[data.flag], !before)
        if (data.redraw === null) {
            compare(win.currentChartXRangeShader, 600)
            return
        }
        compare(win.currentChartXRangeShader, 3)
        compare([find(win, "lineSeriesChart").count > 0, find(win, "lineSeriesChartANTB").count > 0,
                 find(win, "lineSeriesChartDiversity").count > 0], data.redraw)
    }

    // A recording context stands in for the canvas.
    function recorder() {
        return {
            ops: [], strokeStyle: "", lineWidth: 0,
            beginPath: function () { this.ops.push(["begin"]) },
            moveTo: function (x, y) { this.ops.push(["move", x, y]) },
            lineTo: function (x, y) { this.ops.push(["line", x, y]) },
            stroke: function () { this.ops.push(["stroke", this.strokeStyle]) }
        }
    }

    function test_overviewDrawing() {
        var map = find(win, "overAllMap")
        map.width = 1200
        map.height = 70
        var samples = []
        for (var i = 0; i <= 300; ++i)
            samples.push(i === 300 ? -70 : (i === 0 ? -120 : -125))
        var ctx = recorder()
        win.drawcanvasWalkTest(samples, ctx, 0, 0, false, true)
        var lines = ctx.ops.filter(function (op) { return op[0] === "line" })
        compare(lines[300], ["line", 600, 35])
        compare(lines[0], ["line", 0, 70])
        compare(lines[1], ["line", 2, 73.5])
        compare(ctx.ops.slice(-1)[0], ["stroke", "#9464f4"])
        var colours = [[false, false], [true, false]].map(function (f) {
            var c = recorder()
            win.drawcanvasWalkTest([-70], c, 0, 0, f[0], f[1])
            return c.ops.slice(-1)[0][1]
        })
        // The palette hands the stroke a colour, not its spelling.
        compare(colours.length, 2)
        verify(Qt.colorEqual(colours[0], "#945EF7") && Qt.colorEqual(colours[1], "#66bb6a"),
               "the walk test's traces are stroked #945EF7 and #66bb6a, not " + colours)
        var empty = recorder()
        win.drawcanvasWalkTest([], empty, 0, 0, false, false)
        compare(empty.ops.filter(function (op) { return op[0] === "stroke" }).length, 0)
    }
}
