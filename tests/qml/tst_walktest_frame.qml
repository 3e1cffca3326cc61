import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Walk Test window's frame: fitting and centring, the opening reload,
// the closing routine and the input locks.
SpectrallTestCase {
    id: testCase
    name: "WalkTestFrame"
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
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
    }

    function cleanup() {
        KitTheme.isMacOS = false
        scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function test_fit_data() {
        return [
            { tag: "tall screen", screen: { x: 0, y: 0, width: 1920, height: 1040 }, mac: false,
              height: 820, x: 515, y: 110, scroll: false },
            { tag: "laptop screen", screen: { x: 0, y: 0, width: 1366, height: 768 }, mac: false,
              height: 768, x: 238, y: 0, scroll: false },
            // Lower than the list's few rows allow: the content scrolls.
            { tag: "short screen", screen: { x: 0, y: 0, width: 1920, height: 700 }, mac: false,
              height: 700, x: 515, y: 0, scroll: true },
            { tag: "macOS", screen: { x: 0, y: 0, width: 1920, height: 1040 }, mac: true,
              height: 798, x: 515, y: 121, scroll: false }
        ]
    }
    function test_fit(data) {
        appController.selectedScreen = data.screen
        KitTheme.isMacOS = data.mac
        scene.walkTestWindow.visible = true
        compare(scene.walkTestWindow.height, data.height)
        compare([scene.walkTestWindow.x, scene.walkTestWindow.y], [data.x, data.y])
        var flk = find(win, "flkWalkTestContent")
        compare(flk.contentHeight > flk.height, data.scroll)
        if (data.scroll)
            return
        // Unscrolled, the commands and the whole result list are in view.
        ["selectRx", "startWalkTest", "pauseWalkTest", "clearWalkTest", "printWalkTest", "importWalkTest",
         "exportWalkTest", "freqDataList"].forEach(function (name) {
            var item = find(win, name)
            var top = item.mapToItem(flk, 0, 0).y
            verify(top >= 0 && top + item.height <= flk.height,
                   name + " (" + top + ".." + (top + item.height) + ") in the view of " + flk.height)
        })
        verify(find(win, "walkTestChannelContentLV").height >= 3 * 30, "three rows of the list show")
    }

    function test_collapseAndDrag() {
        appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1040 }
        scene.walkTestWindow.visible = true
        mouseClick(find(win, "imgToogleWalkTestTitle"))
        compare(scene.walkTestWindow.height, 30)
        compare(find(win, "flkWalkTestContent").contentHeight, 0)
        verify(!find(win, "mapArea").visible)
        verify(!find(win, "propertySetting").visible)
        compare([scene.walkTestWindow.x, scene.walkTestWindow.y], [515, 110])
        mouseClick(find(win, "imgToogleWalkTestTitle"))
        compare(scene.walkTestWindow.height, 820)
        verify(find(win, "mapArea").visible)
        var bar = find(win, "titleBar")
        mousePress(bar, 100, 10)
        mouseMove(bar, 160, 30, -1, Qt.LeftButton)
        mouseRelease(bar, 160, 30)
        compare([scene.walkTestWindow.x, scene.walkTestWindow.y], [575, 130])
        compare(scene.walkTestWindow.height, 820)
    }

    function test_opening() {
        appController.walk.samples = { "-1": { a: [-70, -71, -72], b: [-80, -81, -82], d: [-60, -61, -62] } }
        appController._clearCalls()
        scene.walkTestWindow.visible = true
        var log = appController._calls().filter(function (n) {
            return ["getListAntennaAOfWalkTest", "getListAntennaBOfWalkTest", "getListDiversityOfWalkTest",
                    "clearAllSelectedItemInList", "walkTestListResult", "isCheckToExportWalkTestList",
                    "isSelectedRx"].indexOf(n) >= 0
        })
        compare(log, ["getListAntennaAOfWalkTest", "getListAntennaBOfWalkTest", "getListDiversityOfWalkTest",
                      "clearAllSelectedItemInList", "walkTestListResult", "isCheckToExportWalkTestList", "isSelectedRx"])
        compare(appController._callsTo("getListAntennaAOfWalkTest"), [[-1]])
        compare(appController._callsTo("clearAllSelectedItemInList"), [[-1]])
        compare(win.currentChartXRangeShader, 3)
        compare(find(win, "walkTestChannelContentLV").currentIndex, -1)
        verify(find(win, "lineReceiverSquelch").visible)
        compare(find(win, "lineSeriesChart").count, 3)
    }

    // The window's name in another language: the bar and the printed copy's
    // bar show it after each change.
    function test_titleFollowsTheLanguage() {
        scene.walkTestWindow.visible = true
        var names = ["Walk Test", "Gehtest"]
        for (var i = 0; i < names.length; ++i) {
            scene.settingQML.windowName_WalkTest = names[i]
            appController.languageChanged()
            compare([find(win, "txtWalkTestTitle").text, find(win, "txtWalkTestTitleShader").text], [names[i], names[i]])
        }
    }

    // The printable span never becomes -1 or 0 (a negative or infinite scale);
    // it holds every second of the run and room for the level boxes.
    function test_shaderRange_data() {
        return [
            { tag: "no sample", samples: [], range: 600 },
            { tag: "one sample", samples: [-70], range: 600 },
            { tag: "two samples", samples: [-70, -71], range: 2 },
            { tag: "95 seconds and the boxes' room, up to the label of 120", samples: new Array(96).fill(-70), range: 120 }
        ]
    }
    function test_shaderRange(data) {
        appController.walk.samples = { "-1": { a: data.samples, b: data.samples, d: data.samples } }
        scene.walkTestWindow.visible = true
        compare(win.currentChartXRangeShader, data.range)
    }

    function test_closing_data() {
        return [
            { tag: "idle", running: false, time: 0, closed: true, stored: [] },
            { tag: "under one second", running: true, time: 1, closed: false, stored: [] },
            { tag: "five seconds", running: true, time: 5, closed: true, stored: [[4]] }
        ]
    }
    function test_closing(data) {
        scene.walkTestWindow.visible = true
        scene.walkTestWindow.isCheckOnClosing = true
        if (data.running) {
            win.flagStart = true
            win.timeStart = data.time
            find(win, "txtInputTimeMinute").text = "00"
            find(win, "txtInputTimeSecond").text = "12"
        }
        appController._clearCalls()
        mouseClick(find(win, "imgCloseWalkTestTitle"))
        var geometry = /Screen|ScreenGeometry|removeWindows|openNewWindows/
        var log = appController._calls().filter(function (n) { return !geometry.test(n) })
        compare(scene.walkTestWindow.visible, !data.closed)
        compare(appController._callsTo("addWalkTestReceiverToList"), data.stored)
        if (data.closed) {
            verify(!scene.walkTestWindow.isCheckOnClosing)
            if (data.running) {
                compare(log.slice(-1)[0], "stopBodyWalkTesk")
                compare([find(win, "txtInputTimeMinute").text, find(win, "txtInputTimeSecond").text], ["01", "30"])
                compare(find(win, "txtStart").text, "Start")
                verify(!win.flagStart)
            } else {
                compare(log, [])
            }
        } else {
            compare(find(win, "txtStart").text, "Stop")
            verify(win.flagStart)
            compare(win.timeStart, 1)
            compare(log.indexOf("stopBodyWalkTesk"), -1)
        }
    }

    function test_locks_data() {
        return [
            { tag: "window only", count: 1, locked: false },
            { tag: "one box", count: 2, locked: true },
            { tag: "two boxes", count: 3, locked: true }
        ]
    }
    function test_locks(data) {
        scene.walkTestWindow.visible = true
        scene.isShowModalWindow = data.count
        compare(find(win, "recLockLayer1").visible, data.locked)
        compare(find(win, "recLockLayer2").visible, data.locked)
    }
}
