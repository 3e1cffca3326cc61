import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// Group panels of the monitor page view: layout, refresh, panel kinds, hints
// and the hosting of the channel and charger panels; selection, dragging,
// menus and double clicks on the panels.
SpectrallTestCase {
    id: testCase
    name: "MonitorGroups"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: scopeComponent; MonitorScope {} }

    property var scope: null
    property var view: null
    readonly property var script: ({})
    readonly property int page: 7

    function init() {
        appController._reset()
        // The controller's answers on a new project's Monitor tab.
        appController._situation = "a new project, Monitor tab"
        appController._resetMonitor()
        for (var k in script)
            delete script[k]
        appController.returns = {
            getOrientationOfMonitor: function () { return script.lying ? false : true },
            getFirstTagSelected: function () { return script.first !== undefined ? script.first : "" }
        }
        scope = createTemporaryObject(scopeComponent, testCase)
        scope.settingQML.monitorArrayId = ""
    }

    function o(item, name) {
        return scope.find(item, name)
    }

    function tile(props) {
        var base = { deviceType: "Wireless Microphone", channelName: "CH", devicePowerStatus: 1,
                     matchedStatus: 1, remoteNotification: 1, AudioNotification: true }
        for (var k in props)
            base[k] = props[k]
        return MonitorTabRecords.tile(base)
    }

    function group(id, tiles, props) {
        var p = { id: id, groupName: "G" + id, groupColor: "#335566", numCol: tiles.length, numRow: 1,
                  xTmpPos: 20 + 300 * (id % 3), yTmpPos: 20 }
        for (var k in props)
            p[k] = props[k]
        return MonitorTabRecords.group(p, tiles)
    }

    function makeView(groups) {
        var pages = appController.monitorPages
        pages[page] = { name: "Stage", groups: groups, realW: 0, realH: 0 }
        appController.monitorPages = pages
        view = scope.make("CustomMonitorWindow.qml", { isMonitorModeScreen: false, isOnlyMonitor: false })
        view.currentPageID = page
        waitForRendering(scope)
        tryVerify(function () { return appController._callsTo("getGroup").length > 0 })
        // What the start set off has run: no reload timer fires later into
        // the call log.
        waitUntil(function () {
            return !o(view, "timerReloadMonitorPage").running && !o(view, "timerReloadMonitorPageChangeW").running
        }, "the view's reload timers have run")
        appController._clearCalls()
        return view
    }

    function panel(id) {
        return o(view, "groupItem" + id)
    }

    // ---- Layout ----
    function test_panelSize_data() {
        return [
            { tag: "one tile", tiles: 1, cols: 1, rows: 1, w: [1, 2], h: [1, 0], header: "none" },
            { tag: "two tiles upright", tiles: 2, cols: 2, rows: 1, w: [2, 2], h: [1, 24], header: "top" },
            { tag: "two tiles lying", tiles: 2, cols: 1, rows: 2, lying: true, w: [1, 26], h: [2, 0], header: "side" },
            { tag: "hidden tile closes up", tiles: 3, cols: 3, rows: 1, hidden: 1, w: [2, 2], h: [1, 24], header: "top" }
        ]
    }

    // Sizes are given as [tiles, pixels]: so many tile widths (heights)
    // plus so many pixels of header and border.

    function test_panelSize(data) {
        script.lying = data.lying === true
        var tiles = []
        for (var i = 0; i < data.tiles; ++i)
            tiles.push(tile({ isVisible: i !== data.hidden }))
        makeView([group(1, tiles, { numCol: data.cols, numRow: data.rows })])
        var p = panel(1)
        var tileItem = o(p, data.lying ? "idHorizontalChannel" : "idVerticalChannel")
        verify(tileItem.width > 0 && tileItem.height > 0)
        compare(p.width, data.w[0] * tileItem.width + data.w[1])
        compare(p.height, data.h[0] * tileItem.height + data.h[1])
        compare(o(p, "groupItemHeader").visible, data.header === "top")
        compare(o(p, "groupItemHeaderHorizontal").visible, data.header === "side")
        if (data.header === "top")
            compare(o(p, "groupItemHeader").height, 24)
        if (data.header === "side")
            compare(o(p, "groupItemHeaderHorizontal").width, 24)
    }

    function test_invisibleGroupHidden() {
        makeView([group(1, [tile({ isVisible: false })])])
        verify(!panel(1).visible)
    }

    // A group outside the visible part of the page, but near it, is not
    // drawn, and keeps its place and size; its tiles follow their records
    // all the same and show them as soon as the page is scrolled to it.
    function test_groupOutsideViewNotDrawn() {
        var near = tile({ channelName: "Near" })
        var far = tile({ channelName: "Far", battRemain: 2 })
        makeView([group(1, [near]), group(2, [far], { xTmpPos: 20, yTmpPos: 900 })])
        o(view, "flowMonitorList").height = 4000
        var flick = o(view, "flickMonitorList")
        verify(!panel(2).inView && panel(2).nearView, "the group lies just out of view")
        var nearPanel = o(panel(1), "idVerticalChannel")
        var farPanel = o(panel(2), "idVerticalChannel")
        verify(nearPanel.visible)
        verify(farPanel !== null && !farPanel.visible)
        verify(panel(2).visible, "the group itself stays")
        compare(o(panel(2), "tile0").width, farPanel.width)
        far.battRemain = 4
        MonitorTabRecords.emitPendingChange(far)
        compare(farPanel.remainBattery, 4)
        flick.contentY = 800
        verify(farPanel.visible)
        verify(!nearPanel.visible)
        compare(farPanel.remainBattery, 4)
        compare(o(panel(2), "tile0").width, farPanel.width)
        flick.contentY = 0
        verify(nearPanel.visible && !farPanel.visible)
    }

    // A group far from the visible part of the page (more than half of it
    // away) gives up its tiles' panels, and the tiles keep their sizes;
    // scrolled to, the panels are made again and show what kept ones would:
    // the values that came meanwhile and the audio peak of every level.
    function test_farGroupGivesUpItsPanels() {
        var far = tile({ channelName: "Far", battRemain: 2 })
        makeView([group(1, [tile({ channelName: "Near" })]), group(2, [far], { xTmpPos: 20, yTmpPos: 3000 })])
        o(view, "flowMonitorList").height = 4000
        var flick = o(view, "flickMonitorList")
        var cell = o(panel(2), "tile0")
        compare(cell.panel, null)
        verify(cell.width > 0 && cell.height > 0)
        var size = [cell.width, cell.height]
        far.battRemain = 4
        far.audioValue = 9
        MonitorTabRecords.emitPendingChange(far)
        far.audioValue = 3
        MonitorTabRecords.emitPendingChange(far)
        flick.contentY = 2900
        var shown = o(panel(2), "idVerticalChannel")
        verify(shown !== null && shown.visible)
        compare(shown.remainBattery, 4)
        compare(o(shown, "recAudioLevelBar").oldValue, 9, "the audio peak held")
        compare([cell.width, cell.height], size)
        flick.contentY = 0
        compare(cell.panel, null)
        verify(o(panel(1), "idVerticalChannel").visible)
    }

    // The levels of a record reach its tile and the tile's channel panel. A
    // tile out of sight holds the audio peak of every level that came and
    // shows the other levels of the moment it is scrolled to; a panel built
    // after the levels came (the record turned from a charger into a
    // receiver) starts from them.
    function test_levelsReachThePanel_data() {
        return [
            { tag: "in sight", peak: 9 },
            { tag: "out of sight, then scrolled to", far: true, peak: 9 },
            { tag: "panel built after the levels", rebuilt: true, peak: 3 },
            { tag: "page hidden, then shown", hidden: true, peak: 9 }
        ]
    }
    function test_levelsReachThePanel(data) {
        var t = tile({ channelName: "Vox", deviceType: data.rebuilt ? "Battery Charger" : "Wireless Microphone" })
        makeView([group(1, [tile({ channelName: "Near" })]),
                  group(2, [t], data.far ? { xTmpPos: 20, yTmpPos: 900 } : {})])
        o(view, "flowMonitorList").height = 4000
        if (data.hidden)
            view.visible = false
        t.audioValue = 9
        MonitorTabRecords.emitPendingChange(t)
        t.audioValue = 3
        t.rxValueA = 7
        t.rxValueB = 4
        MonitorPanelsRecords.setAntSelected(t, 2)
        MonitorTabRecords.emitPendingChange(t)
        var cell = o(panel(2), "channelLoader")
        compare([cell.rxValueA, cell.rxValueB, cell.audioValue, cell.antSelected], [7, 4, 3, 2],
                "the tile's own values follow the record, drawn or not")
        if (data.far) {
            verify(!panel(2).inView && panel(2).nearView, "the group lies just out of view")
            o(view, "flickMonitorList").contentY = 800
        }
        if (data.hidden) {
            compare(o(panel(2), "idVerticalChannel").rxValueA, 0,
                    "a hidden page's panels leave the RF levels until shown")
            view.visible = true
        }
        if (data.rebuilt) {
            t.deviceType = "Wireless Microphone"
            MonitorTabRecords.emitPendingChange(t)
        }
        var shown = o(panel(2), "idVerticalChannel")
        verify(shown !== null && shown.visible)
        compare([shown.rxValueA, shown.rxValueB, shown.audioValue, shown.antSelected], [7, 4, 3, 2])
        compare(o(shown, "recRFAValue").meterValue, 7)
        compare(o(shown, "recRFBValue").meterValue, 4)
        compare(o(shown, "recAudioLevelBar").meterValue, 3)
        compare(o(shown, "recAudioLevelBar").oldValue, data.peak, "the audio peak held")
    }

    function test_refreshCopiesRecord() {
        var g = group(1, [tile({}), tile({})], { groupName: "Drums" })
        makeView([g])
        view.refreshMonitorPageby(view.cmd_updateData)
        g.xTmpPos = 400
        compare(panel(1).x, 20 + 300, "a record move shows only after the next flip")
        view.refreshMonitorPageby(view.cmd_updateData)
        compare(panel(1).x, 400)
        compare(o(panel(1), "txtGroupName").text, "Drums")
    }

    function test_panelKind_data() {
        return [
            { tag: "receiver upright", type: "Wireless Microphone", lying: false, shown: "idVerticalChannel" },
            { tag: "receiver lying", type: "Wireless Microphone", lying: true, shown: "idHorizontalChannel" },
            { tag: "charger upright", type: "Battery Charger", lying: false, shown: "idBatterycharge" },
            { tag: "charger lying", type: "Battery Charger", lying: true, shown: "idHorizontalBatterycharge" },
            { tag: "unknown kind", type: "Speaker", lying: true, shown: "idVerticalChannel" }
        ]
    }

    // A tile builds the panel it shows and no other.
    function test_panelKind(data) {
        script.lying = data.lying
        makeView([group(1, [tile({ deviceType: data.type, channelName: "Vox", chargerName: "Bay" })])])
        var names = ["idVerticalChannel", "idHorizontalChannel", "idBatterycharge", "idHorizontalBatterycharge"]
        for (var i = 0; i < names.length; ++i) {
            var built = o(panel(1), names[i])
            if (names[i] === data.shown)
                verify(built !== null && built.visible, names[i])
            else
                compare(built, null, names[i] + " is not built")
        }
    }

    // A record that changes its kind gets the panel of the new kind, built
    // then, and the old one goes.
    function test_panelFollowsKind() {
        var t = tile({ channelName: "Vox", chargerName: "Bay" })
        makeView([group(1, [t])])
        verify(o(panel(1), "idVerticalChannel") !== null)
        t.deviceType = "Battery Charger"
        MonitorTabRecords.emitPendingChange(t)
        var charger = o(panel(1), "idBatterycharge")
        verify(charger !== null && charger.visible)
        compare(charger.chargerName, "Bay")
        compare(o(panel(1), "idVerticalChannel"), null)
        compare(o(panel(1), "tile0").width, charger.width, "the tile takes the new panel's size")
    }

    function test_bindings() {
        var t = tile({ channelName: "Lead", frequency: 512.125, battRemain: 3, chargerStatus: 1,
                       deviceType: "Wireless Microphone", ipAddress: "127.0.0.9", rfPower: 2 })
        makeView([group(1, [t])])
        var vertical = o(panel(1), "idVerticalChannel")
        compare(vertical.channelName, "Lead")
        compare(vertical.frequencyChannel, 512.125)
        compare(vertical.remainBattery, 3)
        compare(vertical.signalStrength, 2)
        compare(vertical.ipAddressValue, "127.0.0.9")
        t.battRemain = 1
        MonitorTabRecords.emitPendingChange(t)
        compare(vertical.remainBattery, 1, "live values follow the record")
        // The charger panel is built once the tile shows a charger.
        t.deviceType = "Battery Charger"
        MonitorTabRecords.emitPendingChange(t)
        var charger = o(panel(1), "idBatterycharge")
        compare(charger.deviceId, 0)
        t.chargerStatus = 0
        MonitorTabRecords.emitPendingChange(t)
        compare(charger.portInfo, 0, "no ports while not connected")
    }

    function test_hoverHints_data() {
        return [
            { tag: "all on", props: {}, hint: "" },
            { tag: "notification off", props: { AudioNotification: false }, hint: "notification" },
            { tag: "offline wins", props: { AudioNotification: false, devicePowerStatus: 0 }, hint: "offline" },
            { tag: "charger, remote off", props: { deviceType: "Battery Charger", remoteNotification: 0 },
              hint: "notification" }
        ]
    }

    function test_hoverHints(data) {
        makeView([group(1, [tile(data.props)])])
        scope.settingQML.setNaviddefault()
        var standard = scope.footerHint.text
        var hover = o(panel(1), "tileHover")
        mouseMove(hover, 20, 20)
        var expected = data.hint === "" ? standard : data.hint === "notification"
                       ? scope.settingQML.naviMonitorWhichNotificationIsOff : scope.settingQML.naviMonitorWhichIsOffline
        tryCompare(scope.footerHint, "text", expected)
        mouseMove(view, view.width - 5, view.height / 2)
        tryCompare(scope.footerHint, "text", standard, 10000, "leaving restores the default hint")
    }

    function test_simplifyTwice() {
        var g = group(1, [tile({})])
        makeView([g])
        panel(1).simplify()
        verify(g.isSimple)
        compare(o(panel(1), "idVerticalChannel").isSimple, true)
        panel(1).simplify()
        verify(!g.isSimple)
    }

    // ---- Hosting ----
    function test_receiverLed_data() {
        return [
            { tag: "full mode", limit: false, identify: 1, selection: "1:" },
            { tag: "limited mode", limit: true, identify: 0, selection: "" }
        ]
    }

    function test_receiverLed(data) {
        appController._setModes(data.limit, false)
        scope.isLimitMode = data.limit
        var t = tile({ ledStatus: true })
        makeView([group(1, [t])])
        o(panel(1), "idVerticalChannel").clickLed()
        compare(appController._callsTo("requestChgIdentityDeviceOfMonitorWindow").length, data.identify)
        if (data.identify)
            compare(appController._callsTo("requestChgIdentityDeviceOfMonitorWindow")[0][1], true)
        compare(scope.settingQML.monitorArrayId, data.selection)
    }

    function test_chargerHosting() {
        var t = tile({ deviceType: "Battery Charger", chargerName: "Bay 1" })
        makeView([group(1, [t])])
        var charger = o(panel(1), "idBatterycharge")
        charger.clickLed()
        compare(appController._callsTo("requestChgIdentityDeviceOfMonitorWindow").length, 1)
        compare(scope.settingQML.monitorArrayId, "", "the charger LED leaves the selection")
        charger.popupStatus = true
        verify(panel(1).isShowIp)
        compare(panel(1).z, 2)
        charger.pinStatus = true
        verify(panel(1).groupPinStatus)
        compare(scope.settingQML.monitorArrayId, "1:", "a charger pin toggles the selection")
        compare(panel(1).z, 1, "pinned stands below a shown address")
    }

    // A label typed into the charger panel: its text changes and the panel
    // raises the edit when it differs from the charger's name.
    function typeLabel(charger, text) {
        var label = o(charger, "txtUserDefine")
        label.text = text
        label.chgChargerName()
    }

    function test_chargerLabelQuestion() {
        var t = tile({ deviceType: "Battery Charger", chargerName: "Bay 1" })
        makeView([group(1, [t])])
        var charger = o(panel(1), "idBatterycharge")
        charger.popupStatus = true
        typeLabel(charger, "Bay 9")
        var dialog = view.isDisplayDlgConfirm
        verify(dialog !== null)
        compare(dialog.title, "Change charger label")
        compare(dialog.message, "Do you want to update this?")
        compare(scope.isShowModalWindow, 1)
        verify(!charger.popupStatus, "the address pop-up closes")
        typeLabel(charger, "Bay 10")
        compare(view.isDisplayDlgConfirm, dialog, "a second edit opens no second question")
        dialog.rejected()
        compare(view.isDisplayDlgConfirm, null)
        compare(scope.isShowModalWindow, 0)
        compare(o(charger, "txtUserDefine").text, "Bay 1", "Cancel puts the label back")
        compare(t.chargerName, "Bay 1")
    }

    // The question outlives the panel that asked it when the page is
    // scrolled far away meanwhile: Cancel still puts the question away, and
    // the panel made again shows the charger's name.
    function test_chargerLabelQuestionAfterThePanelWentAway() {
        var t = tile({ deviceType: "Battery Charger", chargerName: "Bay 1" })
        makeView([group(1, [t])])
        o(view, "flowMonitorList").height = 4000
        var charger = o(panel(1), "idBatterycharge")
        typeLabel(charger, "Bay 9")
        var dialog = view.isDisplayDlgConfirm
        verify(dialog !== null)
        var flick = o(view, "flickMonitorList")
        flick.contentY = 3000
        waitDestroyed(charger, "the panel far away is given up")
        dialog.rejected()
        compare(view.isDisplayDlgConfirm, null)
        compare(scope.isShowModalWindow, 0)
        flick.contentY = 0
        compare(o(o(panel(1), "idBatterycharge"), "txtUserDefine").text, "Bay 1")
    }

    // ---- Selection and menus ----
    function test_ctrlClick_data() {
        return [
            { tag: "add", before: "3:", click: 7, ctrl: true, after: "3:7:" },
            { tag: "remove first", before: "3:7:", click: 3, ctrl: true, after: "7:" },
            { tag: "remove last of three", before: "13:5:3:", click: 3, ctrl: true, after: "13:5:" },
            { tag: "plain", before: "13:5:", click: 7, ctrl: false, after: "7:" },
            { tag: "shift is plain", before: "13:5:", click: 7, shift: true, after: "7:" }
        ]
    }

    function test_ctrlClick(data) {
        makeView([group(3, [tile({})]), group(7, [tile({})]), group(13, [tile({})], { yTmpPos: 300 })])
        scope.settingQML.monitorArrayId = data.before
        view.isCtrA = true
        var modifiers = data.ctrl ? Qt.ControlModifier : (data.shift ? Qt.ShiftModifier : Qt.NoModifier)
        mouseClick(panel(data.click), 5, 5, Qt.LeftButton, modifiers)
        compare(scope.settingQML.monitorArrayId, data.after)
        compare(view.isCtrA, data.ctrl === true)
        compare(o(panel(data.click), "recHighlightMonitor").visible, (":" + data.after).indexOf(":" + data.click + ":") >= 0)
    }

    function test_rightClick_data() {
        return [
            { tag: "on a selected one of several", before: "3:7:", click: 7, menu: "mnuGroup", after: "3:7:" },
            { tag: "limited, on a selected one", before: "3:7:", click: 7, limit: true, menu: "", after: "3:7:" },
            { tag: "on another", before: "3:7:", click: 9, menu: "mnuSetting", after: "9:" },
            { tag: "nothing selected, two columns", before: "", click: 9, menu: "mnuUnGroup", after: "9:" },
            { tag: "nothing selected, one tile", before: "", click: 3, menu: "mnuSetting", after: "3:" }
        ]
    }

    function test_rightClick(data) {
        appController._setModes(data.limit === true, false)
        scope.isLimitMode = data.limit === true
        makeView([group(3, [tile({})]), group(7, [tile({})]),
                  group(9, [tile({}), tile({})], { yTmpPos: 300 })])
        scope.settingQML.monitorArrayId = data.before
        mouseClick(panel(data.click), 30, 40, Qt.RightButton)
        compare(scope.settingQML.monitorArrayId, data.after)
        var names = ["mnuGroup", "mnuUnGroup", "mnuSetting"]
        for (var i = 0; i < names.length; ++i)
            compare(o(panel(data.click), names[i]).visible, names[i] === data.menu, names[i])
        if (data.menu !== "") {
            compare(o(panel(data.click), data.menu).x, 30)
            compare(o(panel(data.click), data.menu).y, 40)
        }
    }

    function test_menusMadeAtTheFirstRightClick() {
        makeView([group(3, [tile({})]), group(7, [tile({})])])
        compare(panel(3).menus(false), null)
        mouseClick(panel(3), 5, 5, Qt.LeftButton)
        compare(panel(3).menus(false), null)
        mouseClick(panel(3), 30, 40, Qt.RightButton)
        verify(panel(3).menus(false) !== null)
        verify(o(panel(3), "mnuSetting").visible)
        compare(panel(7).menus(false), null)
    }

    function test_settingMenu() {
        appController._setModes(true, false)
        scope.isLimitMode = true
        var g = group(3, [tile({})])
        makeView([g])
        var menu = panel(3).menus(true).mnuSetting
        menu.visible = true
        compare(o(panel(3), "preferencesEntry").opacity, 0.3)
        verify(!o(panel(3), "preferencesEntry").enabled)
        scope.settingQML.monitorArrayId = "3:"
        mouseClick(o(panel(3), "simpleEntry"))
        verify(g.isSimple)
        verify(!menu.visible)
        compare(appController._callsTo("signalChangeIsFocusOnMonitor").length, 1)
        compare(scope.settingQML.monitorArrayId, "", "one tile: the follow-up clears the selection")
    }

    function test_doubleClick_data() {
        return [
            { tag: "one tile", tiles: 1, after: "" },
            { tag: "two tiles", tiles: 2, after: "3:" }
        ]
    }

    function test_doubleClick(data) {
        var tiles = []
        for (var i = 0; i < data.tiles; ++i)
            tiles.push(tile({}))
        var g = group(3, tiles)
        makeView([g])
        mouseDoubleClickSequence(panel(3), 10, 40)
        verify(g.isSimple)
        compare(scope.settingQML.monitorArrayId, data.after)
    }

    // ---- Dragging ----
    function test_drag() {
        var g = group(3, [tile({})], { xTmpPos: 100, yTmpPos: 100 })
        makeView([g, group(7, [tile({})])])
        var p = panel(3)
        var flick = o(view, "flickMonitorList")
        mousePress(p, 10, 10)
        compare(view.itemPressed, 3)
        compare(p.z, 3)
        verify(!flick.interactive)
        mouseMove(p, 60, 30)
        mouseRelease(p, 60, 30)
        verify(flick.interactive)
        compare(g.xTmpPos, p.x)
        compare(g.yTmpPos, p.y)
        verify(p.x > 100)
    }

    function test_dragBounds_data() {
        return [
            { tag: "left edge: x stays, y follows", x: 5, dx: -20, dy: 30, xAfter: 5, yMoved: true },
            { tag: "inside", x: 200, dx: -20, dy: 30, xAfter: 180, yMoved: true },
            { tag: "exactly at 0", x: 20, dx: -20, dy: 0, xAfter: 0, yMoved: false }
        ]
    }

    function test_dragBounds(data) {
        var g = group(3, [tile({})], { xTmpPos: data.x, yTmpPos: 100 })
        makeView([g])
        var p = panel(3)
        view.groupPressed(p, o(p, "groupMouse"), { x: 50, y: 50 })
        view.groupDragged(p, o(p, "groupMouse"), { x: 50 + data.dx, y: 50 + data.dy })
        compare(p.x, data.xAfter)
        compare(p.y !== 100, data.yMoved)
        view.groupReleased(p)
    }

    function test_pinnedStays() {
        var g = group(3, [tile({})], { xTmpPos: 100, yTmpPos: 100 })
        makeView([g])
        var p = panel(3)
        p.groupPinStatus = true
        view.groupPressed(p, o(p, "groupMouse"), { x: 50, y: 50 })
        view.groupDragged(p, o(p, "groupMouse"), { x: 80, y: 80 })
        compare(p.x, 100)
        compare(p.z, 3, "pressed stands above pinned")
        view.groupReleased(p)
    }

    function test_reloadDuringPress() {
        makeView([group(3, [tile({})])])
        mousePress(panel(3), 10, 10)
        verify(!o(view, "flickMonitorList").interactive)
        appController.groupChanged()
        tryVerify(function () { return o(view, "flickMonitorList").interactive })
        mouseRelease(view, 1, 1)
    }

    function test_preferencesEntry() {
        makeView([group(3, [tile({})])])
        var menu = panel(3).menus(true).mnuSetting
        menu.visible = true
        tryVerify(function () { return menu.opened })
        mouseClick(o(panel(3), "preferencesEntry"))
        compare(appController._calls().filter(function (n) { return n.indexOf("windowPreferencesScreen.") === 0 }),
                ["windowPreferencesScreen.visible", "windowPreferencesScreen.raise",
                 "windowPreferencesScreen.requestActivate"])
        verify(!menu.visible)
    }

    function test_rightDoubleClickOnlySelects() {
        var g = group(3, [tile({})])
        makeView([g])
        mouseDoubleClickSequence(panel(3), 10, 40, Qt.RightButton)
        verify(!g.isSimple)
        compare(scope.settingQML.monitorArrayId, "3:")
    }

    function test_highlight_data() {
        return [
            { tag: "one tile: the column", tiles: 1, target: "groupColumn" },
            { tag: "several tiles: the panel", tiles: 2, target: "panel" }
        ]
    }

    function test_highlight(data) {
        var tiles = []
        for (var i = 0; i < data.tiles; ++i)
            tiles.push(tile({}))
        makeView([group(3, tiles)])
        scope.settingQML.monitorArrayId = "3:"
        var light = o(panel(3), "recHighlightMonitor")
        verify(light.visible)
        var target = data.target === "panel" ? panel(3) : o(panel(3), "groupColumn")
        compare(light.width, target.width)
        compare(light.height, target.height)
    }

    function test_dragWithoutContentSize() {
        var g = group(3, [tile({})], { xTmpPos: 100, yTmpPos: 100 })
        makeView([g])
        var flow = o(view, "flowMonitorList")
        flow.width = 0
        flow.height = 0
        var p = panel(3)
        var area = o(view, "recMonitorListArea")
        view.groupPressed(p, o(p, "groupMouse"), { x: 0, y: 0 })
        view.groupDragged(p, o(p, "groupMouse"), { x: area.width - p.width - 100, y: 0 })
        compare(p.x, area.width - p.width, "the viewport bounds the drag, edge included")
        view.groupDragged(p, o(p, "groupMouse"), { x: 1, y: 0 })
        compare(p.x, area.width - p.width, "one pixel past the edge: x stays")
        view.groupReleased(p)
        compare(g.xTmpPos, p.x)
    }

    function test_alertsAtCreation() {
        appController.returns = { getAlertList: [{ alertName: "Low Battery", content: [{ modelName: "KLV-QD6630" }] }] }
        makeView([])
        verify(view.isDisplayIconWarning)
    }
}
