import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The walk-test chart: time axis fit, the three series, the level labels
// and the squelch line's level.
SpectrallTestCase {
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
        scene.settingQML.walkTestReceiverSquelch = -85
        scene.settingQML.walkTestXMarker = 30
        scene.settingQML.walkTestYMarker = -70
        scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function chart() { return find(win, "frequencyDisplayMain") }

    // Puts the time thumb so that the window of r seconds starts at start.
    function fit(r, start) {
        win.currentChartXRange = r
        var W = find(win, "recHorizontalScroll").width
        var T = find(win, "recHanlder").width
        find(win, "recHandlerLeft").x = start * (W - T) / (600 - r)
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
        var axis = find(win, "recVerticalAxis")
        var shown = Array.prototype.filter.call(axis.children, function (t) {
            return t.objectName === "levelLabel" && t.visible
        })
        compare(shown.map(function (t) { return t.text }), ["-120.0", "-100.0", "-80.0", "-60.0", "-40.0", "-20.0"])
        // The whole number lies inside the display (not on its edge), left of the plot.
        shown.forEach(function (t) {
            var painted = t.mapToItem(axis.parent, t.width - t.contentWidth, 0).x
            verify(painted >= 1, t.text + " starts at " + painted)
            verify(t.mapToItem(axis, t.width, 0).x <= 0, t.text + " runs into the plot")
            verify(t.contentWidth <= t.width, t.text + " " + t.contentWidth + " wide in " + t.width)
            // One size for all: "-100.0" not smaller than "-80.0".
            compare(t.fontInfo.pixelSize, shown[0].fontInfo.pixelSize, t.text + " beside " + shown[0].text)
        })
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

    function test_timeBoxPlacement_data() {
        return [
            { tag: "0", t: 0, side: "right" }, { tag: "1", t: 1, side: "right" },
            { tag: "2", t: 2, side: "centre" }, { tag: "598", t: 598, side: "centre" },
            { tag: "599", t: 599, side: "left" }, { tag: "600", t: 600, side: "left" }
        ]
    }
    function test_timeBoxPlacement(data) {
        scene.settingQML.walkTestXMarker = data.t
        var line = find(win, "lineXMarker"), box = find(win, "inputXMarker")
        var expected = data.side === "right" ? line.x + line.width
                     : data.side === "left" ? line.x + line.width - box.width
                     : line.x + line.width / 2 - box.width / 2
        fuzzyCompare(box.x, expected, 1e-6)
    }

    function test_levelMarkerDrag() {
        var line = find(win, "lineYMarker")
        var area = find(win, "mouselineYMarker")
        var ratio = win.currentChartYRatio
        var target = chart().yOfLevel(-70.6) - line.y
        mousePress(area, 10, area.height / 2)
        mouseMove(area, 10, area.height / 2 + target / 2, -1, Qt.LeftButton)
        mouseMove(area, 10, area.height / 2 + target, -1, Qt.LeftButton)
        mouseRelease(area, 10, area.height / 2 + target)
        compare(scene.settingQML.walkTestYMarker, -70)
        compare(find(win, "tfinputYMarker").text, "-70")
        verify(ratio > 0)
    }

    function test_levelBox_data() {
        return [
            { tag: "-20", text: "-20", stored: -20 },
            { tag: "-120", text: "-120", stored: -120 },
            { tag: "-19", text: "-19", stored: -70 },
            { tag: "-121", text: "-121", stored: -70 },
            { tag: "0", text: "0", stored: -70 },
            { tag: "20", text: "20", stored: -70 },
            { tag: "empty", text: "", stored: -70 },
            { tag: "minus", text: "-", stored: -70 },
            { tag: "12a", text: "12a", stored: -70 },
            { tag: "-55a", text: "-55a", stored: -70 }
        ]
    }
    function test_levelBox(data) {
        var field = find(win, "tfinputYMarker")
        field.forceActiveFocus()
        field.text = data.text
        keyClick(Qt.Key_Return)
        compare(scene.settingQML.walkTestYMarker, data.stored)
        compare(field.text, String(data.stored))
    }

    function test_squelchLockedOnLark() {
        appController.walkTestSeriesChangToLark()
        var area = find(win, "mouselineReceiverSquelch")
        mousePress(area, 10, area.height / 2)
        mouseMove(area, 10, -100, -1, Qt.LeftButton)
        mouseRelease(area, 10, -100)
        compare(scene.settingQML.walkTestReceiverSquelch, -92)
        verify(!find(win, "inputReceiverSquelch").enabled)
        appController.squelchWalkTestChanged(16, "127.0.0.2")
        compare(scene.settingQML.walkTestReceiverSquelch, -66)
        appController.walkTestSeriesChangToWren()
    }

    // Comments: the click layer under the marker layers, the notes above.
    function clickAt(seconds, level, button) {
        var area = find(win, "commentClickArea")
        var x = seconds * area.width / 600
        var y = area.height - (level + 120) * win.currentChartYRatio
        // Scroll the plot so that the point is in view.
        var layer = find(win, "flkCommentClickArea")
        mouseClick(area, x, y, button)
        return layer
    }
    function notes() {
        var rep = find(win, "rpCommentsList")
        var list = []
        for (var i = 0; i < rep.count; ++i)
            list.push(rep.itemAt(i))
        return list
    }
    function typeNote(text) {
        var field = find(win, "txtMenuCommentEdit")
        tryVerify(function () { return find(win, "menuCommentEdit").opened })
        field.forceActiveFocus()
        field.selectAll()
        field.text = text
        keyClick(Qt.Key_Return)
    }

    function test_rightClickAddsNote() {
        clickAt(3.9, -70.6, Qt.RightButton)
        compare([scene.settingQML.walkTestXMarker, scene.settingQML.walkTestYMarker], [3, -70])
        compare(find(win, "tfinputYMarker").text, "-70")
        var menu = find(win, "menuComment")
        tryVerify(function () { return menu.opened })
        compare(find(win, "txtMenuComment").text, "Add Comment")
        mouseClick(find(menu.contentItem, "maMenuComment"))
        typeNote("  hi ")
        compare(win.arrComments.length, 1)
        compare([win.arrComments[0].x, win.arrComments[0].y, win.arrComments[0].comment], [6, -70, "hi"])
        compare(notes().length, 1)
    }

    function test_leftClickOnlyMovesMarkers() {
        clickAt(10.2, -80.4, Qt.LeftButton)
        compare([scene.settingQML.walkTestXMarker, scene.settingQML.walkTestYMarker], [10, -80])
        verify(!find(win, "menuComment").opened)
    }

    function test_edgeShifts_data() {
        return [
            { tag: "2 s", x: 2, y: -70, sx: 5, sy: -70 },
            { tag: "598 s", x: 598, y: -70, sx: 595, sy: -70 },
            { tag: "-22 dBm", x: 30, y: -22, sx: 30, sy: -27 },
            { tag: "-118 dBm", x: 30, y: -118, sx: 30, sy: -114 },
            { tag: "4 s", x: 4, y: -24, sx: 4, sy: -24 },
            { tag: "597 s", x: 597, y: -115, sx: 597, sy: -115 }
        ]
    }
    function test_edgeShifts(data) {
        scene.settingQML.walkTestXMarker = data.x
        scene.settingQML.walkTestYMarker = data.y
        chart().startNote()
        typeNote("n")
        compare([win.arrComments[0].x, win.arrComments[0].y], [data.sx, data.sy])
    }

    function test_editNoteUnderMarkers() {
        win.arrComments = [{ comment: "first", x: 30, y: -70 }, { comment: "other", x: 40, y: -60 }]
        chart().startNote()
        tryVerify(function () { return find(win, "menuCommentEdit").opened })
        compare(find(win, "txtMenuCommentEdit").text, "first")
        typeNote(" changed ")
        compare(win.arrComments.length, 2)
        compare(win.arrComments[0].comment, "changed")
    }

    function test_noteLimit() {
        var list = []
        for (var i = 0; i < 20; ++i)
            list.push({ comment: "c" + i, x: 100 + i, y: -50 })
        win.arrComments = list
        chart().startNote()
        verify(!find(win, "menuCommentEdit").opened)
        compare(win.arrComments.length, 20)
        compare(scene.isShowModalWindow, 1)
    }

    function test_deleteNote() {
        win.arrComments = [{ comment: "a", x: 10, y: -50 }, { comment: "b", x: 20, y: -50 }, { comment: "c", x: 30, y: -50 }]
        appController._clearCalls()
        var second = notes()[1]
        var image = find(second, "imgDeleteCommentTags")
        image.visible = true
        mouseClick(image)
        compare(appController._callsTo("refreshModelComment").length, 1)
        compare(win.arrComments.map(function (n) { return n.comment }), ["a", "c"])
        compare(notes().map(function (n) { return find(n, "txtmenuCommentItem").text }), ["a", "c"])
    }

    function test_commentSwitchHidesNotes() {
        win.arrComments = [{ comment: "a", x: 10, y: -50 }]
        verify(notes()[0].visible)
        win.commentsValue = false
        verify(!notes()[0].visible)
        compare(win.arrComments.length, 1)
    }
}
