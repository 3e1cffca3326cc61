import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The unsynced devices window's frame: showing, refresh and its waiting
// lock, reloads on controller signals, the pop-up rule, folding, resizing,
// closing and the lock of the list while a unit's menu is open.
UnsyncedTestCase {
    name: "UnsyncedWindow"

    function test_showing_reloads_centres_and_unfolds() {
        makeWindow(undefined, false)
        appController.selectedScreen = { x: 100, y: 20, width: 1600, height: 900 }
        var flick = findIn(udd, "flkdeviceList")
        host.visible = true
        compare(appController._callsTo("unmatchedDeviceCategory"), [[false]])
        compare(host.x, 100 + 800 - 300)
        compare(host.y, 20 + 450 - 350)
        compare(String(findIn(udd, "imgUnmatchedDetectedDeviceToggle").source), "qrc:/resource/Double_Up.png")
        compare(findIn(udd, "lvUDDCategory").count, 2)

        // Folded and scrolled, hidden, shown again: unfolded at the top.
        flick.contentY = 40
        udd.toggleFold()
        verify(!findIn(udd, "unmatchedList").visible)
        host.visible = false
        host.visible = true
        verify(findIn(udd, "unmatchedList").visible)
        verify(findIn(udd, "closeUDDBtn").visible)
        compare(flick.contentY, 0)
        compare(String(findIn(udd, "imgUnmatchedDetectedDeviceToggle").source), "qrc:/resource/Double_Up.png")
    }

    function test_refresh_holds_the_lock_for_its_interval() {
        makeWindow()
        var refresh = findIn(udd, "imgRefresh")
        mousePress(refresh, refresh.width / 2, refresh.height / 2)
        compare(refresh.opacity, 0)
        compare(appController._calls(), ["startWaitGetDataOnUDDScreen", "requestRefreshUnmatchedDevice"])
        compare(appController._callsTo("startWaitGetDataOnUDDScreen"), [[true]])
        mouseRelease(refresh, refresh.width / 2, refresh.height / 2)
        compare(refresh.opacity, 1)
        compare(harness.isShowModalWindow, 1)
        compare(udd.waitGetDataOnUDDScreen, 1)
        verify(findIn(udd, "waitingGetDataLockedScreen").visible)

        // While locked nothing in the window answers, not even its close icon.
        var close = findIn(udd, "imgUnmatchedDetectedDeviceClose")
        mouseClick(close, close.width / 2, close.height / 2)
        verify(host.visible)
        mousePress(refresh, refresh.width / 2, refresh.height / 2)
        mouseRelease(refresh, refresh.width / 2, refresh.height / 2)
        compare(appController._callsTo("requestRefreshUnmatchedDevice").length, 1)

        tryCompare(udd, "waitGetDataOnUDDScreen", 0, 2000)
        compare(appController._callsTo("startWaitGetDataOnUDDScreen"), [[true], [false]])
        compare(harness.isShowModalWindow, 0)
        verify(!findIn(udd, "waitingGetDataLockedScreen").visible)
    }

    function test_lock_counts_once_data() {
        return [
            { tag: "start twice", steps: [true, true], count: 1, overlay: true },
            { tag: "stop while down", steps: [false], count: 0, overlay: false },
            { tag: "start, stop, stop", steps: [true, false, false], count: 0, overlay: false },
            { tag: "start, stop, start", steps: [true, false, true], count: 1, overlay: true }
        ]
    }
    function test_lock_counts_once(data) {
        makeWindow()
        for (var i = 0; i < data.steps.length; ++i)
            appController.waitGetDataOnUDDScreenChanged(data.steps[i])
        compare(harness.isShowModalWindow, data.count)
        compare(findIn(udd, "waitingGetDataLockedScreen").visible, data.overlay)
    }

    function test_reload_on_signals_data() {
        return [
            { tag: "device change on the tab", signal: "deviceOfUnmatchedDeviceDetectedChanged", tabIndex: 0, moving: false, reloads: [[false]] },
            { tag: "device change on another tab", signal: "deviceOfUnmatchedDeviceDetectedChanged", tabIndex: 1, moving: false, reloads: [] },
            { tag: "device change while dragging", signal: "deviceOfUnmatchedDeviceDetectedChanged", tabIndex: 0, moving: true, reloads: [] },
            { tag: "data change on the tab", signal: "dataOfUnmatchedDeviceDetectedChanged", tabIndex: 0, moving: false, reloads: [[false]] },
            { tag: "data change on another tab", signal: "dataOfUnmatchedDeviceDetectedChanged", tabIndex: 2, moving: false, reloads: [] },
            { tag: "data change while dragging", signal: "dataOfUnmatchedDeviceDetectedChanged", tabIndex: 0, moving: true, reloads: [] },
            { tag: "sort on another tab while dragging", signal: "sortDeviceOfUnmatchedDeviceDetectedChanged", tabIndex: 1, moving: true, reloads: [[true]] }
        ]
    }
    function test_reload_on_signals(data) {
        makeWindow()
        harness.settingQML.currentTabSelect = data.tabIndex
        udd.isMatchMoving = data.moving
        appController[data.signal]()
        compare(appController._callsTo("unmatchedDeviceCategory"), data.reloads)
        harness.settingQML.currentTabSelect = 0
    }

    function test_reloads_of_a_burst_are_gathered_data() {
        // steps: controller signals in a row; reloads: the reloads at once,
        // then all of them once the moment is over.
        return [
            { tag: "one change", steps: ["deviceOfUnmatchedDeviceDetectedChanged"], now: [[false]], later: [[false]] },
            { tag: "a burst of changes", steps: ["deviceOfUnmatchedDeviceDetectedChanged", "dataOfUnmatchedDeviceDetectedChanged",
                                                 "deviceOfUnmatchedDeviceDetectedChanged", "dataOfUnmatchedDeviceDetectedChanged"],
              now: [[false]], later: [[false], [false]] },
            { tag: "a sort after changes stays the last reload",
              steps: ["deviceOfUnmatchedDeviceDetectedChanged", "dataOfUnmatchedDeviceDetectedChanged",
                      "sortDeviceOfUnmatchedDeviceDetectedChanged"],
              now: [[false], [true]], later: [[false], [true]] }
        ]
    }
    function test_reloads_of_a_burst_are_gathered(data) {
        makeWindow()
        appController._clearCalls()
        for (var i = 0; i < data.steps.length; ++i)
            appController[data.steps[i]]()
        compare(appController._callsTo("unmatchedDeviceCategory"), data.now)
        // The moment is over once the gathering timer has stopped (a gathered
        // reload starts it again).
        var gathering = findIn(udd, "reloadGatherTimer")
        verify(gathering.running, "a moment of gathering began")
        tryVerify(function () { return !gathering.running }, waitTimeout, "the moment of gathering ends")
        compare(appController._callsTo("unmatchedDeviceCategory"), data.later)
    }

    function test_pop_up_rule_data() {
        return [
            { tag: "all hold", devices: true, shown: false, reported: true, pops: true },
            { tag: "empty list", devices: false, shown: false, reported: true, pops: false },
            { tag: "already shown", devices: true, shown: true, reported: true, pops: false },
            { tag: "no discovery report", devices: true, shown: false, reported: false, pops: false }
        ]
    }
    function test_pop_up_rule(data) {
        makeWindow(data.devices ? undefined : [], data.shown)
        // Reported while another tab is current (the tab itself shows the
        // window on a report while it is current).
        harness.settingQML.currentTabSelect = 1
        if (data.reported)
            appController.deviceOfUnmatchedDeviceDetectedFromLibraryChanged()
        harness.settingQML.currentTabSelect = 0
        appController._clearCalls()
        appController.deviceOfUnmatchedDeviceDetectedChanged()
        var pops = callNames(["windowUnmatchedDetectedDevice."])
        compare(pops, data.pops ? ["windowUnmatchedDetectedDevice.visible", "windowUnmatchedDetectedDevice.raise",
                                   "windowUnmatchedDetectedDevice.requestActivate"] : [])
    }

    function test_hiding_forgets_the_discovery_report() {
        makeWindow()
        appController.deviceOfUnmatchedDeviceDetectedFromLibraryChanged()
        verify(udd.isSignalFromLibrary)
        host.visible = false
        verify(!udd.isSignalFromLibrary)
        appController._clearCalls()
        appController.deviceOfUnmatchedDeviceDetectedChanged()
        verify(!host.visible)
    }

    function test_fold_and_unfold_data() {
        return [
            { tag: "short screen", screenHeight: 650, unfolded: 650 },
            { tag: "tall screen", screenHeight: 900, unfolded: 700 }
        ]
    }
    function test_fold_and_unfold(data) {
        makeWindow([{ categoryName: "Wireless Microphone", devices: [
                         { id: 1, channels: 20 }, { id: 2, channels: 20 }, { id: 3, channels: 20 } ] }])
        appController.unmatchedCategories[0].subDevice.forEach(function (d) { d.isUnDetectedSimple = false })
        var flick = findIn(udd, "flkdeviceList")
        tryVerify(function () { return flick.contentHeight > flick.height + 100 })
        flick.contentY = 80
        var toggle = findIn(udd, "imgUnmatchedDetectedDeviceToggle")
        mouseClick(toggle, toggle.width / 2, toggle.height / 2)
        compare(host.height, findIn(udd, "titleBar").height)
        verify(!findIn(udd, "closeUDDBtn").visible)
        verify(!findIn(udd, "unmatchedList").visible)
        compare(String(toggle.source), "qrc:/resource/Double_Down.png")

        appController.selectedScreen = { x: 0, y: 0, width: 1600, height: data.screenHeight }
        mouseClick(toggle, toggle.width / 2, toggle.height / 2)
        compare(host.height, data.unfolded)
        verify(findIn(udd, "unmatchedList").visible)
        compare(flick.contentY, 80)
        compare(String(toggle.source), "qrc:/resource/Double_Up.png")
    }

    function test_resize_handles_data() {
        return [
            { tag: "right 20 left from 610", handle: "maResizeRight", w: 610, h: 720, dx: -20, dy: 0, width: 610, height: 720 },
            { tag: "right 9 left from 610", handle: "maResizeRight", w: 610, h: 720, dx: -9, dy: 0, width: 601, height: 720 },
            { tag: "right wider", handle: "maResizeRight", w: 610, h: 720, dx: 30, dy: 40, width: 640, height: 720 },
            { tag: "bottom 25 up from 720", handle: "maResizeBottom", w: 610, h: 720, dx: 0, dy: -25, width: 610, height: 720 },
            { tag: "bottom 15 up from 720", handle: "maResizeBottom", w: 610, h: 720, dx: 50, dy: -15, width: 610, height: 705 },
            { tag: "corner: width refused, height taken", handle: "maResizeFDiag", w: 610, h: 720, dx: -10, dy: 30, width: 610, height: 750 }
        ]
    }
    function test_resize_handles(data) {
        makeWindow()
        host.width = data.w
        host.height = data.h
        waitForRendering(udd)
        var handle = findIn(udd, data.handle)
        mousePress(handle, 1, 1)
        mouseMove(handle, 1 + data.dx, 1 + data.dy)
        mouseRelease(handle, 1 + data.dx, 1 + data.dy)
        compare(host.width, data.width)
        compare(host.height, data.height)
    }

    function test_title_bar_moves_the_window() {
        makeWindow()
        host.x = 200
        host.y = 100
        var drag = findIn(udd, "maTitleBarDrag")
        mousePress(drag, 300, 10)
        mouseMove(drag, 330, 5)
        mouseRelease(drag, 330, 5)
        compare(host.x, 230)
        compare(host.y, 95)
    }

    function test_close_controls_data() {
        return [ { tag: "icon", name: "imgUnmatchedDetectedDeviceClose" }, { tag: "button", name: "closeUDDBtn" } ]
    }
    function test_close_controls(data) {
        makeWindow()
        var control = findIn(udd, data.name)
        mouseClick(control, control.width / 2, control.height / 2)
        verify(!host.visible)
        verify(!udd.visible)
    }

    function test_list_inert_while_a_unit_menu_is_open() {
        makeWindow()
        harness.lockUnmatchedDetected = false
        var row = inRow(81, "device")
        mouseClick(row, 200, row.height / 2)
        compare(appController._callsTo("selectDeviceOnUnmatchedDeviceDetected"), [])
        var close = findIn(udd, "closeUDDBtn")
        mouseClick(close, close.width / 2, close.height / 2)
        verify(!host.visible)
        harness.lockUnmatchedDetected = true
    }

    function test_language_change_sets_the_texts() {
        makeWindow()
        compare(findIn(udd, "txtTitleBar").text, "Unsynced Devices")
        compare(findIn(udd, "closeUDDBtn").buttonText, "Close")
        switchLanguage("japanese")
        compare(udd.subID, qsTranslate("DLUnmatchedDetectedDevice", "ID"))
        switchLanguage("english")
        compare(udd.subID, "ID")
        compare(findIn(category("Wireless Microphone"), "headerColumnIPAddress").text, "IP Address")
    }
}
