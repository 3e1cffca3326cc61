import QtQuick 2.15
import QtTest 1.2
import "harness"

// The Alert window: lines collected while hidden and held back while shown,
// newest first; OK, a hide by the main window and a project load; the width
// of the list and the texts.
SpectrallTestCase {
    id: testCase
    name: "DLWarningIndicator"
    when: windowShown
    visible: true
    width: 900
    height: 700

    MonitorTestScope { id: scope }

    property var alert: null

    function shown() {
        var model = find(alert, "templogModel")
        var lines = []
        for (var i = 0; i < model.count; ++i)
            lines.push(model.get(i).message)
        return lines
    }

    function send(from, count) {
        for (var i = from; i < from + count; ++i)
            appController.alertWarningChanged("line " + i)
    }

    function range(from, to) {
        var out = []
        for (var i = from; i >= to; --i)
            out.push("line " + i)
        return out
    }

    // What the main window's showPopupWarning()/hiddenPopupWarning() do.
    function showWindow() {
        scope.windowDLWarningIndicator.visible = true
        alert.isWrite = false
    }

    function hideWindow() {
        scope.windowDLWarningIndicator.visible = false
        alert.isWrite = true
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
        scope.windowDLWarningIndicator.visible = false
        scope.windowDLWarningIndicator.isCheckOnClosing = true
        alert = scope.create("DLWarningIndicator")
        verify(alert !== null)
    }

    function cleanup() {
        alert.destroy()
        wait(0)
    }

    function test_linesWhileHiddenAllShownNewestFirst() {
        send(1, 150)
        showWindow()
        compare(shown(), range(150, 1))
    }

    function test_heldBackWhileShownThenOk() {
        send(1, 3)
        showWindow()
        send(4, 150)
        compare(shown(), range(3, 1))
        mouseClick(find(alert, "btnOk"))
        verify(!scope.windowDLWarningIndicator.visible)
        verify(!scope.windowDLWarningIndicator.isCheckOnClosing)
        compare(scope.windowDLWarningIndicator.x, 900 / 2 - 450 / 2)
        compare(scope.windowDLWarningIndicator.y, 700 / 2 - 350 / 2)
        verify(alert.isWrite)
        compare(shown(), range(153, 54))
    }

    function test_okWithNothingHeldEmptiesTheList() {
        send(1, 5)
        showWindow()
        alert.onClosing()
        compare(shown(), [])
        send(6, 2)
        compare(shown(), range(7, 6))
    }

    function test_hideKeepsNewestOnTop() {
        send(1, 3)
        showWindow()
        send(4, 2)
        hideWindow()
        compare(shown(), range(5, 1))
    }

    function test_projectLoadEmptiesBothLists() {
        send(1, 3)
        showWindow()
        send(4, 2)
        appController.refreshProjectChanged()
        compare(shown(), [])
        hideWindow()
        compare(shown(), [])
    }

    function test_shownListIsCapped() {
        send(1, 1005)
        var lines = shown()
        compare(lines.length, 1000)
        compare(lines[0], "line 1005")
        compare(lines[999], "line 6")
    }

    function lines() {
        var found = []
        var collect = function (item) {
            if (item.objectName === "txtLogMessage")
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(find(alert, "fick"))
        return found
    }

    // Unscrolled, every line is painted whole inside the list: a margin at
    // the left, clear of the scroll bar at the right; a long line wraps onto
    // more rows and pushes the next lines down, none scrolls sideways. Also
    // a line whose text was laid out again after it was listed.
    function test_linesWholeInView_data() {
        return [
            { tag: "as listed", relaid: false },
            { tag: "a line laid out again, wider", relaid: true }
        ]
    }

    function test_linesWholeInView(data) {
        appController.alertWarningChanged("2026/12/17 17:02:11 Vocal 1 (KLV-Q7740) Remaining battery is 1 bar or less")
        appController.alertWarningChanged("2026/12/17 17:05:17 Rack A (KLV-PWR6N) Port 03: charging error, "
                                          + "please take the transmitter out and put it back")
        var model = find(alert, "templogModel")
        if (data.relaid)
            model.setProperty(1, "message", new Array(8).join("Remaining battery is 1 bar or less "))
        var fick = find(alert, "fick")
        // The vertical scroll bar's width (at scale 1).
        var barWidth = 10
        waitForRendering(fick)
        compare(fick.contentWidth, fick.width, "no sideways scrolling")
        var shown = lines()
        compare(shown.length, 2)
        var bottom = 0
        shown.sort(function (a, b) { return a.mapToItem(fick, 0, 0).y - b.mapToItem(fick, 0, 0).y })
        shown.forEach(function (line) {
            var p = line.mapToItem(fick, 0, 0)
            verify(p.x >= 10, "left margin: " + p.x)
            verify(p.x + line.contentWidth <= fick.width - barWidth - 5,
                   line.text.length + " characters end at " + (p.x + line.contentWidth) + " of " + fick.width)
            verify(p.y >= bottom, "a line starts below the one above")
            bottom = p.y + line.contentHeight
        })
        verify(shown[shown.length - 1].lineCount > 1, "the long line wraps")
    }

    function test_texts() {
        compare(find(alert, "txtAlertTitle").text, "Alert")
        compare(find(alert, "txtBtnOk").text, "Ok")
        switchLanguage("japanese")
        compare(find(alert, "txtAlertTitle").text, qsTranslate("Setting", "Alert"))
        compare(find(alert, "txtBtnOk").text, qsTranslate("DLWarningIndicator", "Ok"))
        switchLanguage("english")
        compare(find(alert, "txtAlertTitle").text, "Alert")
        compare(find(alert, "txtBtnOk").text, "Ok")
    }

    function test_titleBarDragsTheHost() {
        scope.windowDLWarningIndicator.x = 100
        scope.windowDLWarningIndicator.y = 50
        var bar = find(alert, "titleBar")
        mousePress(bar, 20, 10)
        mouseMove(bar, 50, 30, -1, Qt.LeftButton)
        mouseRelease(bar, 50, 30)
        compare(scope.windowDLWarningIndicator.x, 130)
        compare(scope.windowDLWarningIndicator.y, 70)
    }
}
