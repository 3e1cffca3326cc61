import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The "Online Device(s)" view with real group and channel records behind a
// scripted controller: reload commands and their coalescing, the selection,
// the menus and the edit-group pop-up, group items, drags, the tiles in the
// cells, hover hints and the charger label confirmation.
SpectrallTestCase {
    id: testCase
    name: "OnlineDeviceMonitor"
    when: windowShown
    visible: true
    width: 900
    height: 700

    MonitorTestScope { id: scope }

    property var view: null
    property var groups: []

    function child(item, name) {
        var found = find(item, name)
        verify(found !== null, "no " + name)
        return found
    }

    function source(item) {
        return String(item.source).replace("qrc:/resource/", "")
    }

    function receiver(name, values) {
        var record = MonitorPanelsRecords.createChannel()
        record.deviceType = "Wireless Microphone"
        record.modelName = "KLV-Q7740"
        record.channelName = name
        record.remoteNotification = 1
        record.devicePowerStatus = 1
        record.matchedStatus = 1
        record.AudioNotification = true
        for (var k in (values || {}))
            record[k] = values[k]
        return record
    }

    function charger(values) {
        var record = MonitorPanelsRecords.createChannel()
        record.deviceType = "Battery Charger"
        record.modelName = "KLV-PWR6N"
        record.chargerName = "Rack A"
        record.remoteNotification = 1
        record.devicePowerStatus = 1
        record.matchedStatus = 1
        for (var k in (values || {}))
            record[k] = values[k]
        return record
    }

    function group(id, channels, x, y) {
        var g = MonitorPanelsRecords.createGroup(id, "G" + id, channels, channels.length, 1)
        g.xTmpPos = x || 0
        g.yTmpPos = y || 0
        g.groupColor = "#304050"
        return g
    }

    // Three groups: 3 holds three receivers, 7 one receiver, 9 one charger.
    function standardGroups() {
        return [group(3, [receiver("a"), receiver("b"), receiver("c")], 0, 0),
                group(7, [receiver("d")], 400, 0),
                group(9, [charger()], 520, 0)]
    }

    function makeView(groupList, extra) {
        groups = groupList !== undefined ? groupList : standardGroups()
        var returns = { getGroup: function () { return testCase.groups },
                        getPageAreaRealW: 880, getPageAreaRealH: 690 }
        for (var k in (extra || {}))
            returns[k] = extra[k]
        appController.returns = returns
        view = scope.create("CustomOnlineDeviceMonitor")
        verify(view !== null)
        tryVerify(function () { return appController._callsTo("calTemporaryPos").length > 0 }, 2000)
        // Both reload timers started at creation have run before a case begins.
        var timers = [child(view, "timerReloadMonitorPage"), child(view, "timerReloadMonitorPageChangeW")]
        tryVerify(function () { return !timers[0].running && !timers[1].running }, 2000)
        // The groups and their tiles come with the first reload: let them be laid out.
        tryVerify(function () {
            return groups.every(function (g) {
                var item = find(view, "groupItem" + g.id)
                return item === null || !item.tilesBuilt || find(item, "channel").height > 0
            })
        }, 2000)
        appController._clearCalls()
        return view
    }

    function groupItem(id) {
        return child(view, "groupItem" + id)
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Monitor tab"
        scope.isShowModalWindow = 0
        scope.confirmDialogs.length = 0
        scope.colorWindowTags.colorMain = "white"
        scope.windowColor.visible = false
    }

    function cleanup() {
        for (var i = scope.children.length - 1; i >= 0; --i)
            scope.children[i].destroy()
        view = null
        wait(0)
    }

    // ---- Refresh commands ----

    function test_refreshCommands_data() {
        return [
            { tag: "1 reset", cmd: 1, calls: ["calTemporaryPos", "getPageAreaRealW", "getPageAreaRealH", "getGroup"], flips: true },
            { tag: "2 sort", cmd: 2, calls: [], flips: false },
            { tag: "3 filter", cmd: 3, calls: ["chgFilterTagsMonitorWindow", "calTemporaryPos", "getPageAreaRealW", "getPageAreaRealH", "getGroup"], flips: true },
            { tag: "4 laid out", cmd: 4, calls: ["getPageAreaRealW", "updatePageRealSize", "getPageAreaRealW", "getPageAreaRealH", "getGroup"], flips: true },
            { tag: "4 never laid out", cmd: 4, realW: 0, calls: ["getPageAreaRealW", "calTemporaryPos", "getPageAreaRealW", "getPageAreaRealH", "getGroup"], flips: true },
            { tag: "5 data", cmd: 5, calls: [], flips: true },
            { tag: "6 real size", cmd: 6, calls: ["updatePageRealSize", "getPageAreaRealW", "getPageAreaRealH", "getGroup"], flips: true },
            { tag: "7 unknown", cmd: 7, calls: [], flips: false }
        ]
    }

    function test_refreshCommands(data) {
        makeView([], data.realW !== undefined ? { getPageAreaRealW: data.realW } : {})
        var flag = view.isDataGroupList
        view.refreshMonitorPageby(data.cmd)
        compare(appController._calls(), data.calls)
        compare(view.isDataGroupList, flag !== data.flips)
        var layout = appController._callsTo("calTemporaryPos")
        if (layout.length > 0)
            compare(layout[0], [view.screenW, view.screenH, 0, true, true])
        appController._callsTo("getGroup").forEach(function (a) { compare(a, [0, true]) })
    }

    function test_layoutInputs() {
        makeView([])
        compare(view.screenW, child(view, "recMonitorListArea").width)
        child(view, "recMonitorListArea").height = 0
        compare(view.screenH, 722)
        appController._clearCalls()
        view.refreshMonitorPageby(1)
        compare(appController._callsTo("calTemporaryPos")[0][1], 722)
        view.screenW = 0
        appController._clearCalls()
        view.refreshMonitorPageby(4)
        compare(appController._calls(), [])
    }

    function test_noPage() {
        makeView([])
        view.currentPageID = -1
        appController._clearCalls()
        view.onGroupChangedCompleted()
        compare(appController._calls(), [])
        compare(child(view, "rpGetGroupList").count, 0)
    }

    // ---- Coalescing ----

    function test_burstOfGroupChangesGivesOneLayout() {
        makeView([])
        // Two signals within the 5 ms: one layout (no wait between them, so
        // that a loaded machine cannot stretch the gap past the timer).
        appController.groupOnlineChanged()
        appController.groupOnlineChanged()
        tryVerify(function () { return appController._callsTo("calTemporaryPos").length > 0 }, 2000)
        wait(30)
        compare(appController._callsTo("calTemporaryPos").length, 1)
        appController.groupOnlineChanged()
        tryVerify(function () { return appController._callsTo("calTemporaryPos").length > 1 }, 2000)
        wait(30)
        compare(appController._callsTo("calTemporaryPos").length, 2)
    }

    function test_burstOfResizesGivesOneCommand() {
        makeView([])
        var area = child(view, "recMonitorListArea")
        area.width = 700
        area.width = 710
        area.height = 500
        tryVerify(function () { return appController._callsTo("updatePageRealSize").length > 0 }, 2000)
        wait(30)
        compare(appController._callsTo("updatePageRealSize").length, 1)
        compare(appController._callsTo("updatePageRealSize")[0], [710, 500, 0, true, true])
    }

    function test_directPathAndOtherCodes() {
        makeView([])
        appController.groupRefreshMonitorOnlineWindow(1)
        compare(appController._callsTo("updatePageRealSize").length, 1)
        appController._clearCalls()
        appController.groupRefreshMonitorOnlineWindow(0)
        wait(30)
        compare(appController._calls(), [])
    }

    // ---- Selection ----

    function test_chkExist_data() {
        return [
            { tag: "whole items", sel: "17:", id: 7, result: false },
            { tag: "blank first", sel: " 7:12:", id: 7, result: true },
            { tag: "empty", sel: "", id: 7, result: false },
            { tag: "text id", sel: "3:7:", id: "7", result: true }
        ]
    }

    function test_chkExist(data) {
        makeView([])
        view.groupIDArray = data.sel
        compare(view.chkExistIn_groupIDArray(data.id), data.result)
    }

    function test_changeSelectedStatus_data() {
        return [
            { tag: "selected among two", sel: "3:7:", id: 7, after: "", current: -1 },
            { tag: "other selected", sel: "3:", id: 7, after: "7:", current: 7 },
            { tag: "nothing selected", sel: "", id: 9, after: "9:", current: 9 }
        ]
    }

    function test_changeSelectedStatus(data) {
        makeView([])
        view.groupIDArray = data.sel
        view.currentGroupIDSelect = -1
        view.changeSelectedStatus(data.id)
        compare(view.groupIDArray, data.after)
        compare(view.currentGroupIDSelect, data.current)
    }

    function test_clicks_data() {
        return [
            { tag: "ctrl removes keeping order", sel: "21:5:1:", id: 1, button: Qt.LeftButton, mods: Qt.ControlModifier, after: "21:5:", current: 1 },
            { tag: "ctrl adds at the end", sel: "3:", id: 7, button: Qt.LeftButton, mods: Qt.ControlModifier, after: "3:7:", current: 7 },
            { tag: "plain on the only selected", sel: "7:", id: 7, button: Qt.LeftButton, mods: Qt.NoModifier, after: "", current: -1 },
            { tag: "ctrl on the only selected", sel: "7:", id: 7, button: Qt.LeftButton, mods: Qt.ControlModifier, after: "", current: 7 },
            { tag: "plain on another", sel: "3:9:", id: 7, button: Qt.LeftButton, mods: Qt.NoModifier, after: "7:", current: 7 },
            { tag: "right on a member", sel: "3:7:9:", id: 7, button: Qt.RightButton, mods: Qt.NoModifier, after: "3:7:9:", current: 7 },
            { tag: "right on another", sel: "3:7:9:", id: 4, button: Qt.RightButton, mods: Qt.NoModifier, after: "4:", current: 4 }
        ]
    }

    function test_clicks(data) {
        makeView([])
        view.groupIDArray = data.sel
        view.clickGroup(data.id, data.button, data.mods, 1)
        compare(view.groupIDArray, data.after)
        compare(view.currentGroupIDSelect, data.current)
    }

    function test_clickOnGroupAndEmptyArea() {
        makeView()
        mouseClick(groupItem(7), 5, 5)
        compare(view.groupIDArray, "7:")
        verify(child(groupItem(7), "recHighlightMonitor").visible)
        mouseClick(view, 870, 650)
        compare(view.groupIDArray, "")
    }

    function test_selectAll() {
        makeView([], { getAllIDOfMonitorListOnline: "3:7:9:" })
        appController.executeSelectAllMonitorOnline()
        compare(view.groupIDArray, "3:7:9:")
        compare(view.currentGroupIDSelect, 3)
    }

    // ---- Menus ----

    function test_rightClickMenus_data() {
        return [
            { tag: "member of two", sel: "3:7:", id: 7, limit: false, menu: "mnuGroup" },
            { tag: "member of two, limit mode", sel: "3:7:", id: 7, limit: true, menu: "" },
            { tag: "three-tile group alone", sel: "", id: 3, limit: false, menu: "mnuUnGroup" },
            { tag: "one-tile group", sel: "", id: 7, limit: false, menu: "" }
        ]
    }

    function test_rightClickMenus(data) {
        makeView()
        appController._setModes(data.limit, false)
        view.groupIDArray = data.sel
        mouseClick(groupItem(data.id), 5, 5, Qt.RightButton)
        var group = find(groupItem(data.id), "mnuGroup")
        var ungroup = find(groupItem(data.id), "mnuUnGroup")
        compare(group.visible, data.menu === "mnuGroup")
        compare(ungroup.visible, data.menu === "mnuUnGroup")
        group.close()
        ungroup.close()
    }

    function test_deleteGroupMenu() {
        makeView()
        mouseClick(groupItem(3), 5, 5, Qt.RightButton)
        var button = child(groupItem(3), "btnUnGroupPopup")
        tryVerify(function () { return button.visible })
        mouseClick(button)
        compare(appController._callsTo("unGroup"), [[0, 3, true]])
        compare(view.groupIDArray, "")
    }

    function test_groupMenuOpensCreateMode() {
        makeView()
        view.groupIDArray = "3:7:"
        mouseClick(groupItem(7), 5, 5, Qt.RightButton)
        var button = child(groupItem(7), "btnGroupPopup")
        tryVerify(function () { return button.visible })
        mouseClick(button)
        verify(view.isCreateGroup)
        compare(view.currentGroupID, -1)
        compare(view.currentGroupName, "Group Name")
        verify(Qt.colorEqual(scope.colorWindowTags.colorMain, "#111619"))
        var popup = child(view, "menuEditGroupPopup")
        tryVerify(function () { return popup.opened })
        compare(child(view, "ftInputG").text, "Group Name")
        compare(view.groupIDArray, "3:7:")
        popup.close()
    }

    // ---- Edit-group pop-up ----

    function test_okEditGroup_data() {
        return [
            { tag: "create, three selected", create: true, sel: "3:7:9:", name: " N ",
              calls: [["groupChannel", [0, 3, 7, "N"]], ["groupChannel", [0, 3, 9, "N"]]], after: "" },
            { tag: "create, one selected", create: true, sel: "3:", name: "N", calls: [], after: "3:" },
            { tag: "blank name", create: true, sel: "3:7:", name: "   ", calls: [], after: "3:7:" },
            { tag: "edit", create: false, sel: "3:", name: "Stage ", calls: [["editGroup", [0, 3, "Stage"]]], after: "3:" }
        ]
    }

    function test_okEditGroup(data) {
        makeView()
        view.groupIDArray = data.sel
        view.openEditGroup(data.create, data.create ? -1 : 3, data.name, "#123456")
        var popup = child(view, "menuEditGroupPopup")
        tryVerify(function () { return popup.opened })
        mouseClick(child(view, "btnOKG"))
        tryVerify(function () { return !popup.visible })
        var sent = appController.callLog.filter(function (c) { return c.name === "groupChannel" || c.name === "editGroup" })
        compare(sent.length, data.calls.length)
        for (var i = 0; i < sent.length; ++i) {
            compare(sent[i].name, data.calls[i][0])
            var expected = data.calls[i][1]
            compare(sent[i].args.slice(0, expected.length), expected)
            verify(Qt.colorEqual(sent[i].args[expected.length], "#123456"))
            compare(sent[i].args[expected.length + 1], true)
        }
        compare(view.groupIDArray, data.after)
    }

    function test_popupStaysOpenAndShowsTheGroupName() {
        makeView()
        // The icon is named for the pop-up it opens, whose title it shares.
        compare(child(groupItem(3), "imgEditGroup").Accessible.name, "Monitor Group Setting")
        mouseClick(child(groupItem(3), "imgEditGroup"))
        var popup = child(view, "menuEditGroupPopup")
        tryVerify(function () { return popup.opened })
        compare(child(view, "txtMonitorGroupSetting").text, child(groupItem(3), "imgEditGroup").Accessible.name)
        verify(!view.isCreateGroup)
        compare(view.currentGroupID, 3)
        var field = child(view, "ftInputG")
        compare(field.text, "G3")
        keyClick(Qt.Key_Escape)
        mouseClick(view, 870, 650)
        verify(popup.visible)
        // A typed name that is not sent must not reach the next group's pop-up.
        field.text = "typed"
        mouseClick(child(view, "imgCloseEditGroupWindow"))
        tryVerify(function () { return !popup.visible })
        view.openEditGroup(false, 9, "G9", "#000000")
        tryVerify(function () { return popup.opened })
        compare(field.text, "G9")
        popup.close()
    }

    function test_editIconAfterGroupMenuEdits() {
        makeView()
        view.openCreateGroup()
        var popup = child(view, "menuEditGroupPopup")
        tryVerify(function () { return popup.opened })
        popup.close()
        tryVerify(function () { return !popup.visible })
        view.groupIDArray = "3:7:"
        mouseClick(child(groupItem(3), "imgEditGroup"))
        tryVerify(function () { return popup.opened })
        verify(!view.isCreateGroup)
        mouseClick(child(view, "btnOKG"))
        compare(appController._callsTo("groupChannel").length, 0)
        compare(appController._callsTo("editGroup").length, 1)
    }

    function test_nameByteLimit_data() {
        return [
            { tag: "30 ASCII", base: "abcdefghijklmnopqrstuvwxyz123", add: "4", result: "abcdefghijklmnopqrstuvwxyz1234" },
            { tag: "16th two-byte", base: "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", add: "\u00e9",
              result: "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9" },
            { tag: "11th three-byte", base: "\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac", add: "\u20ac",
              result: "\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac" }
        ]
    }

    function test_nameByteLimit(data) {
        makeView()
        view.openEditGroup(false, 3, data.base, "#000000")
        var field = child(view, "ftInputG")
        tryVerify(function () { return child(view, "menuEditGroupPopup").opened })
        field.insert(field.length, data.add)
        compare(field.text, data.result)
        child(view, "menuEditGroupPopup").close()
    }

    function test_colourBoxOpensThePicker() {
        makeView()
        view.openEditGroup(false, 3, "G3", "#336699")
        tryVerify(function () { return child(view, "menuEditGroupPopup").opened })
        verify(Qt.colorEqual(child(view, "recClolor").color, "#336699"))
        mouseClick(child(view, "recClolor"))
        verify(scope.windowColor.visible)
        compare(appController._calls().filter(function (n) { return n.indexOf("windowColor.") === 0 }),
                ["windowColor.raise", "windowColor.requestActivate"])
        child(view, "menuEditGroupPopup").close()
    }

    // ---- Group items ----

    function test_groupItems() {
        makeView()
        var single = groupItem(7), triple = groupItem(3)
        verify(!child(single, "groupItemHeader").visible)
        verify(!child(single, "imgEditGroup").visible)
        compare(single.width, child(single, "idVerticalChannel").width + 2)
        verify(child(triple, "groupItemHeader").visible)
        verify(child(triple, "imgEditGroup").visible)
        compare(child(triple, "channelItem").count, 3)
        view.groupIDArray = "7:3:"
        var markSingle = child(single, "recHighlightMonitor"), markTriple = child(triple, "recHighlightMonitor")
        compare(markSingle.width, child(single, "groupColumn").width)
        compare(markTriple.width, triple.width)
        compare(triple.x, 0)
        compare(single.x, 400)
    }

    function test_layers_data() {
        return [
            { tag: "plain", pressed: 0, pin: false, ip: false, z: 0 },
            { tag: "pop-up", pressed: 0, pin: false, ip: true, z: 2 },
            { tag: "pinned with pop-up", pressed: 0, pin: true, ip: true, z: 1 },
            { tag: "pressed and pinned", pressed: 7, pin: true, ip: false, z: 3 }
        ]
    }

    function test_layers(data) {
        makeView([group(7, [receiver("d")], 400, 0)])
        view.itemPressed = data.pressed
        compare(view.getLayer(7, data.pin, data.ip), data.z)
        var item = groupItem(7)
        item.groupPinStatus = data.pin
        item.isShowIp = data.ip
        compare(item.z, data.z)
    }

    // A group out of the list's view has no tiles until the list is
    // scrolled to it; then it keeps them while near the view, and gives
    // them up once far from it.
    function test_tilesBuiltWhenScrolledTo_data() {
        return [
            { tag: "below", x: 0, y: 3000, contentX: 0, contentY: 2800, nearX: 0, nearY: 2200 },
            { tag: "right", x: 3000, y: 0, contentX: 2600, contentY: 0, nearX: 2000, nearY: 0 }
        ]
    }

    function test_tilesBuiltWhenScrolledTo(data) {
        makeView([group(3, [receiver("a"), receiver("b")], 0, 0), group(7, [receiver("d")], data.x, data.y)],
                 { getPageAreaRealW: 4000, getPageAreaRealH: 4000 })
        var flick = child(view, "flickMonitorList")
        compare(child(groupItem(3), "channelItem").count, 2)
        compare(child(groupItem(7), "channelItem").count, 0)
        compare(find(groupItem(7), "idVerticalChannel"), null)
        flick.contentX = data.contentX
        flick.contentY = data.contentY
        compare(child(groupItem(7), "channelItem").count, 1)
        var panel = child(groupItem(7), "idVerticalChannel")
        verify(panel.visible)
        flick.contentX = data.nearX
        flick.contentY = data.nearY
        compare(child(groupItem(7), "channelItem").count, 1)
        verify(child(groupItem(7), "idVerticalChannel") === panel)
        flick.contentX = 0
        flick.contentY = 0
        compare(child(groupItem(7), "channelItem").count, 0)
        compare(child(groupItem(3), "channelItem").count, 2)
    }

    // A group scrolled far out of the list's view gives up its tiles' panels
    // (near the view they stay, and come back only once it is in view
    // again); a panel made again shows what the one given up would show now:
    // the audio peak held with what came meanwhile and the rest of its hold,
    // the pin, the simple form and the charger's network pop-up.
    function test_farTilesReleasedAndMadeAgainAlike_data() {
        return [
            { tag: "upright, full", vertical: true, simple: false },
            { tag: "upright, simple", vertical: true, simple: true },
            { tag: "lying, full", vertical: false, simple: false },
            { tag: "lying, simple", vertical: false, simple: true }
        ]
    }

    function test_farTilesReleasedAndMadeAgainAlike(data) {
        var rx = receiver("a", { toneEnable: 1, toneDataEnable: 1, battRemain: 3, ledStatus: true })
        var chg = charger({ chargerStatus: 1 })
        MonitorPanelsRecords.emitPendingChange(rx)
        MonitorPanelsRecords.emitPendingChange(chg)
        makeView([group(3, [rx], 0, 0), group(9, [chg], 300, 0)], { getPageAreaRealW: 4000, getPageAreaRealH: 4000 })
        view.monitorDisplayDirection = data.vertical
        var rxName = data.vertical ? "idVerticalChannel" : "idHorizontalChannel"
        var chgName = data.vertical ? "idBatterycharge" : "idHorizontalBatterycharge"
        var meterName = data.simple ? "recSimpleAFValue" : "recAudioLevelBar"
        var flick = child(view, "flickMonitorList")
        groupItem(3).record.isSimple = data.simple
        rx.audioValue = 9
        MonitorPanelsRecords.emitPendingChange(rx)
        var chgPanel = child(groupItem(9), chgName)
        chgPanel.pinStatus = true
        // The lying charger has no pop-up of its own to open by a click.
        if (data.vertical)
            mouseClick(child(chgPanel, "modelNameMouseArea"))
        else
            chgPanel.setDisplayPopupIP(true)
        verify(chgPanel.popupStatus)
        var rxPanel = child(groupItem(3), rxName)
        compare(child(rxPanel, meterName).oldValue, 9)
        function shown() {
            var r = child(groupItem(3), rxName), c = child(groupItem(9), chgName)
            var popup = find(c, "popupScreen")
            return { simple: r.isSimple, pin: c.pinStatus, groupPin: groupItem(9).groupPinStatus,
                     popup: c.popupStatus, popupShown: popup !== null && popup.visible, ip: groupItem(9).isShowIp,
                     z: groupItem(9).z, selection: view.groupIDArray, rxPin: r.pinStatus, led: r.ledStatus,
                     txInfo: r.txInfoVisible, battery: child(r, "rectBatteryStatus").visible,
                     batteryPicture: source(child(r, "imgBatteryStatus")) }
        }
        var before = shown()

        // Just out of view the panels stay as they are.
        flick.contentY = 750
        verify(child(groupItem(3), rxName) === rxPanel)
        verify(child(groupItem(9), chgName) === chgPanel)
        // Far away the tiles go, panels and all; the groups keep their sizes.
        var sizes = [groupItem(3).width, groupItem(3).height, groupItem(9).width, groupItem(9).height]
        flick.contentY = 3000
        compare(find(groupItem(3), rxName), null)
        compare(find(groupItem(9), chgName), null)
        compare(find(groupItem(3), "cell"), null)
        compare(find(groupItem(9), "cell"), null)
        compare([groupItem(3).width, groupItem(3).height, groupItem(9).width, groupItem(9).height], sizes)
        // Levels come meanwhile: the peak rises to 14, its hold starts at the 3.
        rx.audioValue = 14
        MonitorPanelsRecords.emitPendingChange(rx)
        var holdFrom = Date.now()
        rx.audioValue = 3
        MonitorPanelsRecords.emitPendingChange(rx)
        var holdTo = Date.now()
        // Near the view again, but not in it: still none.
        flick.contentY = 750
        compare(find(groupItem(3), rxName), null)
        wait(1000)
        flick.contentY = 0
        var back = Date.now()
        compare(JSON.stringify(shown()), JSON.stringify(before))
        var meter = child(child(groupItem(3), rxName), meterName)
        verify(meter.visible)
        compare(meter.oldValue, 14)
        compare(source(find(meter, "rfPeakImage")), "audio_rx_peak_14.png")
        verify(meter.peakHold.holdEndsAt >= holdFrom + 2000 && meter.peakHold.holdEndsAt <= holdTo + 2000,
               "hold ends at " + (meter.peakHold.holdEndsAt - holdFrom) + " ms after the level")
        tryCompare(meter, "oldValue", 13, 30000)
        var heldFor = Date.now() - back
        // The rest of the hold, not a hold started again when the panel came back.
        verify(heldFor >= holdFrom + 1900 - back, "held " + heldFor + " ms")
        verify(heldFor < 1850, "held " + heldFor + " ms after coming back")
    }

    // A reload while a group is far away makes its group anew: its tiles
    // then start afresh, and the record keeps no peaks for the tiles gone.
    function test_reloadWhileFarLetsTheKeptPeaksGo() {
        var rx = receiver("a")
        makeView([group(3, [rx], 0, 0)], { getPageAreaRealW: 4000, getPageAreaRealH: 4000 })
        var flick = child(view, "flickMonitorList")
        flick.contentY = 3000
        compare(find(groupItem(3), "cell"), null)
        var before = groupItem(3)
        testCase.groups = [group(3, [rx], 0, 0)]
        view.refreshMonitorPageby(view.cmd_reset)
        tryVerify(function () { return find(view, "groupItem3") !== before }, 2000, "the group is made anew")
        flick.contentY = 0
        verify(child(groupItem(3), "idVerticalChannel").visible)
        compare(rx.takeKeptPeaks().length, 0)
    }

    // A group of several tiles far away keeps its header, its menus' choice
    // and its size, and comes back with every tile in its place. The header
    // stands above upright tiles and beside lying ones; the group's size is
    // the tiles' with the header's and a border.
    function test_farGroupOfSeveralTiles_data() {
        return [
            { tag: "upright", vertical: true, header: "groupItemHeader", other: "groupItemHeaderHorizontal" },
            { tag: "lying", vertical: false, header: "groupItemHeaderHorizontal", other: "groupItemHeader" }
        ]
    }

    function test_farGroupOfSeveralTiles(data) {
        makeView([group(3, [receiver("a"), receiver("b"), charger()], 0, 0)],
                 { getPageAreaRealW: 4000, getPageAreaRealH: 4000 })
        view.monitorDisplayDirection = data.vertical
        var flick = child(view, "flickMonitorList")
        var header = child(groupItem(3), data.header)
        verify(header.visible)
        verify(!child(groupItem(3), data.other).visible)
        var grid = child(groupItem(3), "channel")
        if (data.vertical) {
            compare(groupItem(3).width, grid.width + 2)
            compare(groupItem(3).height, header.height + grid.height)
            compare(grid.y, header.height)
        } else {
            compare(groupItem(3).width, header.width + grid.width + 2)
            compare(groupItem(3).height, grid.height)
            compare(grid.x, header.width)
        }
        var size = [groupItem(3).width, groupItem(3).height]
        flick.contentY = 3000
        compare(find(groupItem(3), "cell"), null)
        compare(groupItem(3).tileCount, 3)
        // Far away it is left out of the scene, but keeps its header.
        verify(!groupItem(3).visible)
        verify(groupItem(3).hasHeader)
        compare([groupItem(3).width, groupItem(3).height], size)
        flick.contentY = 0
        verify(groupItem(3).visible)
        verify(header.visible)
        var tiles = child(groupItem(3), "channelItem")
        compare(tiles.count, 3)
        compare(tiles.itemAt(0).panel.channelName, "a")
        compare(tiles.itemAt(1).panel.channelName, "b")
        compare(tiles.itemAt(2).panel.objectName, data.vertical ? "idBatterycharge" : "idHorizontalBatterycharge")
        compare([groupItem(3).width, groupItem(3).height], size)
    }

    function test_hiddenCellClosesUpAndHiddenGroup() {
        var tiles = [receiver("a"), receiver("b")]
        makeView([group(3, tiles, 0, 0), group(7, [receiver("d")], 400, 0)])
        var grid = child(groupItem(3), "channel")
        var fullWidth = grid.width
        tiles[0].isVisible = false
        tryVerify(function () { return grid.width < fullWidth })
        tiles[1].isVisible = false
        view.refreshMonitorPageby(5)
        verify(!groupItem(3).visible)
        verify(groupItem(7).visible)
    }

    // ---- Drag ----

    function test_drag() {
        makeView()
        var item = groupItem(7)
        var flick = child(view, "flickMonitorList")
        mousePress(item, 5, 5)
        verify(!flick.interactive)
        compare(view.itemPressed, 7)
        compare(item.z, 3)
        mouseMove(item, 25, 35, -1, Qt.LeftButton)
        compare(item.x, 420)
        compare(item.y, 30)
        compare(groups[1].xTmpPos, 420)
        compare(groups[1].yTmpPos, 30)
        // Past the right bound x stays while y follows.
        mouseMove(item, 5 + 880, 45, -1, Qt.LeftButton)
        compare(item.x, 420)
        compare(item.y, 70)
        mouseRelease(item, 5 + 880, 45)
        verify(flick.interactive)
    }

    function test_pinnedGroupStaysButRises() {
        makeView()
        var item = groupItem(7)
        item.groupPinStatus = true
        mousePress(item, 5, 5, Qt.RightButton)
        compare(item.z, 3)
        mouseMove(item, 45, 45, -1, Qt.RightButton)
        compare(item.x, 400)
        compare(item.y, 0)
        mouseRelease(item, 45, 45, Qt.RightButton)
    }

    function test_rightButtonDrags() {
        makeView()
        var item = groupItem(7)
        mousePress(item, 5, 5, Qt.RightButton)
        mouseMove(item, 15, 25, -1, Qt.RightButton)
        compare(item.x, 410)
        compare(item.y, 20)
        mouseRelease(item, 15, 25, Qt.RightButton)
    }

    function test_chargerPinTogglesSelection() {
        makeView()
        var panel = child(groupItem(9), "idBatterycharge")
        panel.pinStatus = true
        verify(groupItem(9).groupPinStatus)
        compare(view.groupIDArray, "9:")
        compare(groupItem(9).z, 1)
        panel.pinStatus = false
        compare(view.groupIDArray, "")
    }

    function test_reloadDuringPressReenablesScrolling() {
        makeView()
        var flick = child(view, "flickMonitorList")
        mousePress(groupItem(7), 5, 5)
        verify(!flick.interactive)
        groups = standardGroups()
        view.refreshMonitorPageby(1)
        verify(flick.interactive)
        mouseRelease(view, 5, 5)
    }

    // ---- Tiles in cells ----

    function test_cellValues() {
        var rx = receiver("Vocal", { rxValueA: 6, battRemain: 3, AudioNotification: false })
        MonitorPanelsRecords.setDeviceNwID(rx, 42)
        var chg = charger({ chargerStatus: 1 })
        MonitorPanelsRecords.setDeviceNwID(chg, 12)
        MonitorPanelsRecords.setChargerPorts(chg, [MonitorPanelsRecords.createPort(1, 1, 0, 0)])
        MonitorPanelsRecords.emitPendingChange(rx)
        MonitorPanelsRecords.emitPendingChange(chg)
        makeView([group(3, [rx], 0, 0), group(9, [chg], 200, 0)])
        var tile = child(groupItem(3), "idVerticalChannel")
        verify(tile.visible)
        compare(tile.channelName, "Vocal")
        compare(tile.rxValueA, 6)
        compare(tile.remainBattery, 3)
        compare(tile.remoteAudioNotification, false)
        var panel = child(groupItem(9), "idBatterycharge")
        verify(panel.visible)
        compare(findChild(groupItem(9), "idVerticalChannel"), null, "a charger tile builds no channel panel")
        compare(panel.deviceId, 12)
        compare(child(panel, "lstBatteryPort").count, 1)
        rx.audioValue = 9
        MonitorPanelsRecords.emitPendingChange(rx)
        compare(tile.audioValue, 9)
        chg.chargerStatus = 0
        MonitorPanelsRecords.emitPendingChange(chg)
        compare(child(panel, "lstBatteryPort").count, 0)
    }

    // A hidden view (another tab shown) leaves its panels out of the RF
    // levels and the antenna; shown again, they show those of the moment,
    // and the audio peak held meanwhile.
    function test_hiddenViewTakesTheLevelsWhenShown() {
        var rx = receiver("Vocal")
        makeView([group(3, [rx], 0, 0)])
        var tile = child(groupItem(3), "idVerticalChannel")
        view.visible = false
        rx.audioValue = 9
        MonitorPanelsRecords.emitPendingChange(rx)
        rx.audioValue = 3
        rx.rxValueA = 7
        rx.rxValueB = 4
        MonitorPanelsRecords.setAntSelected(rx, 2)
        MonitorPanelsRecords.emitPendingChange(rx)
        compare([tile.rxValueA, tile.rxValueB, tile.antSelected], [0, 0, 0], "hidden: the RF levels wait")
        view.visible = true
        compare([tile.rxValueA, tile.rxValueB, tile.audioValue, tile.antSelected], [7, 4, 3, 2])
        compare(child(tile, "recRFAValue").meterValue, 7)
        compare(child(tile, "recAudioLevelBar").meterValue, 3)
        compare(child(tile, "recAudioLevelBar").oldValue, 9, "the audio peak held while hidden")
    }

    function test_tileKind_data() {
        return [
            { tag: "receiver", type: "Wireless Microphone", vertical: true, kind: 0 },
            { tag: "receiver horizontal", type: "Wireless Microphone", vertical: false, kind: 1 },
            { tag: "charger", type: "Battery Charger", vertical: true, kind: 2 },
            { tag: "charger horizontal", type: "Battery Charger", vertical: false, kind: 3 },
            { tag: "unknown", type: "In-Ear Monitor", vertical: true, kind: 0 }
        ]
    }

    function test_tileKind(data) {
        makeView([])
        compare(view.getCurrentMonitoryChannel(data.type, data.vertical), data.kind)
    }

    // Both charger tiles take the same record fields and raise the same requests.
    function test_chargerTileInBothLayouts_data() {
        return [
            { tag: "vertical", vertical: true, tile: "idBatterycharge", other: "idHorizontalBatterycharge" },
            { tag: "horizontal", vertical: false, tile: "idHorizontalBatterycharge", other: "idBatterycharge" }
        ]
    }

    function test_chargerTileInBothLayouts(data) {
        var chg = charger({ chargerStatus: 1, chargerNo: 1, numOfConnectedCharger: 2, ledStatus: true })
        chg.ipAddress = "127.0.0.7"
        chg.iPSubnetMask = "255.0.0.0"
        chg.macAddress = "02:00:00:00:00:07"
        MonitorPanelsRecords.setDeviceNwID(chg, 12)
        MonitorPanelsRecords.setChargerPorts(chg, [MonitorPanelsRecords.createPort(1, 1, 0, 0),
                                                   MonitorPanelsRecords.createPort(2, 1, 0, 0)])
        MonitorPanelsRecords.emitPendingChange(chg)
        makeView([group(9, [chg], 0, 0)])
        view.monitorDisplayDirection = data.vertical
        var panel = child(groupItem(9), data.tile)
        verify(panel.visible)
        compare(findChild(groupItem(9), data.other), null, "the other layout's panel is not built")
        compare(child(panel, "txtModelName").text, "KLV-PWR6N")
        compare(child(panel, "txtUserDefine").text, "Rack A")
        compare([panel.ipAddressValue, panel.subnetMaskValue, panel.macAddressValue, panel.deviceId],
                ["127.0.0.7", "255.0.0.0", "02:00:00:00:00:07", 12])
        compare([panel.chargerNo, panel.numOfConnectedCharger, panel.isPrimaryCharger], [1, 2, true])
        compare(child(panel, "lstBatteryPort").count, 2)

        mouseClick(child(panel, "btnLED"))
        var sent = appController._callsTo("requestChgIdentityDeviceOfMonitorWindow")
        compare(sent.length, 1)
        verify(sent[0][0] === chg)
        compare(sent[0][1], true)
        compare(view.groupIDArray, "9:")

        panel.editChargerLabel("BAY9")
        compare(scope.confirmDialogs.length, 1)
        scope.confirmDialogs[0].rejected()
        compare(child(panel, "txtUserDefine").text, "Rack A")

        chg.chargerName = "Rack B"
        chg.chargerStatus = 0
        MonitorPanelsRecords.emitPendingChange(chg)
        compare(child(panel, "txtUserDefine").text, "Rack B")
        compare(child(panel, "lstBatteryPort").count, 0)
    }

    function test_receiverLedThenSelection() {
        var rx = receiver("a", { ledStatus: true })
        makeView([group(3, [rx], 0, 0)])
        mouseClick(child(groupItem(3), "btnLED"))
        var sent = appController._callsTo("requestChgIdentityDeviceOfMonitorWindow")
        compare(sent.length, 1)
        verify(sent[0][0] === rx)
        compare(sent[0][1], true)
        compare(view.groupIDArray, "3:")
    }

    function test_chargerPopupRaisesTheGroup() {
        makeView()
        mouseClick(child(groupItem(9), "modelNameMouseArea"))
        verify(groupItem(9).isShowIp)
        compare(groupItem(9).z, 2)
    }

    // ---- Simple mode ----

    function test_doubleClickParity_data() {
        return [
            { tag: "one tile", id: 7, selection: "" },
            { tag: "three tiles", id: 3, selection: "" },
            { tag: "two tiles", id: 5, selection: "5:" }
        ]
    }

    function test_doubleClickParity(data) {
        var list = standardGroups()
        list.push(group(5, [receiver("x"), receiver("y")], 0, 300))
        makeView(list)
        var item = groupItem(data.id)
        var before = item.record.isSimple
        mouseDoubleClickSequence(item, 5, 5)
        compare(item.record.isSimple, !before)
        compare(view.groupIDArray, data.selection)
    }

    function test_rightDoubleClickOnlySelects() {
        makeView()
        var item = groupItem(7)
        mouseDoubleClickSequence(item, 5, 5, Qt.RightButton)
        compare(item.record.isSimple, false)
        compare(view.groupIDArray, "7:")
    }

    // ---- Hover hints ----

    function test_hoverHints_data() {
        return [
            { tag: "charger notifications off", rec: "charger", values: { remoteNotification: 0 }, hint: "Please turn Audio Level Notification on in Device Setting > Network." },
            { tag: "receiver audio off", rec: "receiver", values: { AudioNotification: false }, hint: "Please turn Audio Level Notification on in Device Setting > Network." },
            { tag: "receiver off and audio off", rec: "receiver", values: { AudioNotification: false, devicePowerStatus: 0 }, hint: "This device is offline." },
            { tag: "unmatched receiver", rec: "receiver", values: { matchedStatus: 0 }, hint: "This device is offline." },
            { tag: "live receiver", rec: "receiver", values: {}, hint: "" }
        ]
    }

    function test_hoverHints(data) {
        var record = data.rec === "charger" ? charger(data.values) : receiver("a", data.values)
        makeView([group(3, [record], 100, 100)])
        scope.txtFooterHintText1.text = ""
        scope.settingQML.naviDefault = "default hint"
        var cell = child(groupItem(3), "hoverArea")
        mouseMove(cell, 10, 10)
        compare(scope.txtFooterHintText1.text, data.hint)
        mouseMove(view, 890, 690)
        compare(scope.txtFooterHintText1.text, "default hint")
    }

    // ---- Charger label confirmation ----

    function test_labelConfirmation_data() {
        return [{ tag: "cancel", answer: "rejected" }, { tag: "ok", answer: "accepted" }]
    }

    function test_labelConfirmation(data) {
        makeView()
        var panel = child(groupItem(9), "idBatterycharge")
        panel.setDisplayPopupIP(true)
        panel.editChargerLabel("New")
        compare(scope.confirmDialogs.length, 1)
        var dialog = scope.confirmDialogs[0]
        verify(dialog.visible)
        compare(dialog.title, "Change charger label")
        compare(dialog.message, "Do you want to update this?")
        compare(scope.isShowModalWindow, 1)
        verify(!panel.popupStatus)
        panel.editChargerLabel("Other")
        compare(scope.confirmDialogs.length, 1)
        dialog[data.answer]()
        compare(scope.isShowModalWindow, 0)
        verify(!dialog.visible)
        verify(!view.isDisplayDlgConfirm)
        waitDestroyed(dialog, "the answered question is destroyed")
        compare(child(panel, "txtUserDefine").text, "Rack A")
        compare(appController._calls().filter(function (n) { return n.indexOf("Charger") >= 0 || n.indexOf("Label") >= 0 }), [])
    }

    // The question outlives the panel that asked it when the list is
    // scrolled far away meanwhile: either answer still puts it away.
    function test_labelConfirmationAfterThePanelWentAway_data() {
        return [{ tag: "cancel", answer: "rejected" }, { tag: "ok", answer: "accepted" }]
    }

    function test_labelConfirmationAfterThePanelWentAway(data) {
        makeView([group(9, [charger()], 0, 0)], { getPageAreaRealW: 4000, getPageAreaRealH: 4000 })
        var panel = child(groupItem(9), "idBatterycharge")
        panel.editChargerLabel("New")
        compare(scope.confirmDialogs.length, 1)
        var flick = child(view, "flickMonitorList")
        flick.contentY = 3000
        waitDestroyed(panel, "the panel far away is given up")
        scope.confirmDialogs[0][data.answer]()
        compare(scope.isShowModalWindow, 0)
        verify(!view.isDisplayDlgConfirm)
        flick.contentY = 0
        compare(child(child(groupItem(9), "idBatterycharge"), "txtUserDefine").text, "Rack A")
    }

    // ---- Texts ----

    function test_languageChange() {
        makeView([])
        compare(view.mtGroupPopup, "Group")
        compare(view.mtUnGroupPopup, "Delete group")
        switchLanguage("japanese")
        compare(child(view, "txtNameG").text, qsTranslate("CustomOnlineDeviceMonitor", "Name"))
        compare(view.mtGroupPopup, qsTranslate("CustomOnlineDeviceMonitor", "Group"))
        switchLanguage("english")
        compare(child(view, "txtNameG").text, "Name")
        compare(child(view, "txtMonitorGroupSetting").text, "Monitor Group Setting")
        compare(child(view, "txtColor").text, "Color")
        compare(child(view, "txtBtnOKG").text, "OK")
    }

    function test_modeSignalsLeaveTheModesToTheTabView() {
        makeView([])
        appController._setModes(true, true)
        appController._clearCalls()
        appController.refreshOpenProjectChanged()
        verify(!scope.isLimitMode)
        verify(!scope.isOnlyMonitor)
        compare(appController._callsTo("checkLimitMode").concat(appController._callsTo("checkOnlyMonitor")), [])
        appController._clearCalls()
        appController.tagListChanged()
        appController.refreshProjectChanged()
        wait(20)
        compare(appController._calls().filter(function (n) {
            return ["calTemporaryPos", "updatePageRealSize", "getGroup", "checkLimitMode"].indexOf(n) >= 0
        }), [])
    }
}
