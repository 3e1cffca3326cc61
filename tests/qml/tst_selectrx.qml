import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Test 1.0

// The walk test's receiver chooser (FCSelectRx) in the walk test's host
// (fatherType 1, one channel at a time) and in the main window's host
// (fatherType 0, several channels of one model and band), on real records.
SpectrallTestCase {
    id: testCase
    name: "SelectRx"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component { id: sceneComponent; SelectRxScene {} }
    SelectRxFixture { id: fx }
    SignalSpy { id: closeSpy; signalName: "close" }

    property var scene: null
    property var chooser: null

    function init() {
        appController._reset()
        fx.build()
    }

    function cleanup() {
        if (scene)
            scene.host.visible = false
        scene = null
        chooser = null
    }

    // The recorded states of the window: each case opens on the one it set
    // up (a channel chosen before opening, or none).
    readonly property string noneChosen: "Sel RX window of the walk test, no receiver chosen"
    readonly property string oneChosen: "Sel RX window of the walk test, a receiver chosen"

    function open(fatherType, situation) {
        appController._situation = situation || noneChosen
        scene = createTemporaryObject(sceneComponent, testCase, { kind: "walk", fatherType: fatherType })
        chooser = scene.chooser
        closeSpy.target = chooser
        closeSpy.clear()
        appController._clearCalls()
        scene.host.visible = true
        return chooser
    }

    function repeater() { return find(chooser, "channel") }
    function rowCount() { return repeater().count }
    function rowOf(device) {
        var rep = repeater()
        for (var i = 0; i < rep.count; ++i) {
            if (rep.itemAt(i).record === device)
                return rep.itemAt(i)
        }
        return null
    }
    function listedIds() {
        var ids = []
        for (var i = 0; i < rowCount(); ++i)
            ids.push(repeater().itemAt(i).record.id)
        return ids
    }
    function channelRow(device, index) {
        var list = find(rowOf(device), "itemUnitListDetailRow2Content")
        return list.itemAtIndex(index)
    }
    function channelBox(device, index) { return find(channelRow(device, index), "recCheckedChannel") }
    function receiverBox(device) { return find(rowOf(device), "recCheckedDevice") }
    // The receiver column lays its rows out at the next polish.
    function settle() { waitForItemPolished(find(chooser, "columnrep")) }
    function expand(device) {
        settle()
        mouseClick(find(rowOf(device), "imgItemDropdownStatus"))
        verify(rowOf(device).expanded)
        settle()
    }
    function clickChannel(device, index) {
        settle()
        var box = channelBox(device, index)
        verify(box.visible && box.width > 0)
        mouseClick(box)
    }
    function flags(list, name) { return list.map(function (ch) { return ch[name] }) }
    function allChannels() { return [fx.c.c11, fx.c.c12, fx.c.c21, fx.c.c22, fx.c.c51] }

    function test_opening_data() {
        return [
            { tag: "walk test's host", fatherType: 1 },
            { tag: "main window's host", fatherType: 0 }
        ]
    }
    function test_opening(data) {
        fx.c.c21.selectRx = true
        open(data.fatherType, oneChosen)
        compare(listedIds(), [1, 2, 5])
        for (var i = 0; i < rowCount(); ++i)
            verify(!repeater().itemAt(i).expanded)
        compare(chooser.arrStatusDropDownDevice.length, 3)
        compare(appController._callsTo("storeTempRxDeviceForWalkTest").length, 1)
        verify(chooser.flagCheckedChanel)
        // The receiver box exists only where several channels can be chosen.
        compare(receiverBox(fx.d.d1).visible, data.fatherType !== 1)
        compare(chooser.selectedBandName, data.fatherType === 1 ? "" : "M2(B2)")
        compare(chooser.selectedBands, 1)
    }

    function test_openingWithoutLinkedReceivers() {
        appController.projectDevices = [fx.d.d3, fx.d.d4]
        open(1)
        compare(rowCount(), 0)
        compare(chooser.arrStatusDropDownDevice.length, 0)
        verify(find(chooser, "selectSelectRx").enabled)
        mouseClick(find(chooser, "selectSelectRx"))
        compare(appController._callsTo("addWalkTestReceiver").length, 1)
        compare(closeSpy.count, 1)
        verify(!scene.host.visible)
    }

    // Changes made in the window are put back by Close and by the title bar's
    // close icon; the host closes on close().
    function test_closePutsBack_data() {
        return [
            { tag: "Close, main host", button: "closeSelectRx", fatherType: 0 },
            { tag: "close icon, main host", button: "imgCloseWindow", fatherType: 0 },
            { tag: "Close, walk host", button: "closeSelectRx", fatherType: 1 },
            { tag: "close icon, walk host", button: "imgCloseWindow", fatherType: 1 }
        ]
    }
    function test_closePutsBack(data) {
        fx.c.c12.selectRx = true
        fx.d.d1.selectedRx = true
        open(data.fatherType, oneChosen)
        var before = flags(allChannels(), "selectRx")
        expand(fx.d.d1)
        expand(fx.d.d5)
        if (data.fatherType === 0) {
            mouseClick(find(rowOf(fx.d.d5), "recCheckedDevice"))
            clickChannel(fx.d.d1, 0)
        } else {
            clickChannel(fx.d.d1, 1)
            clickChannel(fx.d.d1, 0)
        }
        verify(fx.c.c11.selectRx)
        fx.d.d1.selectedRx = false
        mouseClick(find(chooser, data.button))
        compare(flags(allChannels(), "selectRx"), before)
        verify(fx.d.d1.selectedRx)
        compare(closeSpy.count, 1)
        compare(appController._calls().filter(function (n) { return n === "windowWalkTest_selectRxWindow.close" }).length, 1)
        compare(appController._callsTo("addWalkTestReceiver").length, 0)
    }

    function test_selectCommitsWalkTestChoice_data() {
        return [
            { tag: "walk test's host", fatherType: 1 },
            { tag: "main window's host", fatherType: 0 }
        ]
    }
    function test_selectCommitsWalkTestChoice(data) {
        open(data.fatherType)
        expand(fx.d.d1)
        clickChannel(fx.d.d1, 1)
        mouseClick(find(chooser, "selectSelectRx"))
        var log = appController._calls()
        var add = log.indexOf("addWalkTestReceiver")
        verify(add >= 0)
        verify(log.indexOf("windowWalkTest_selectRxWindow.close") > add)
        compare(closeSpy.count, 1)
        compare(appController._callsTo("addUserScanReceiver").length, 0)
        verify(fx.c.c12.selectRx)
        verify(scene.walkTestWindow.checkAddSelRx)
    }

    function test_expandAndCollapse() {
        open(1)
        var row = rowOf(fx.d.d1)
        compare(row.height, 30)
        compare(find(row, "itemUnitListDetailRow2").visible, false)
        expand(fx.d.d1)
        compare(row.height, 30 + 2 * 30)
        compare(find(row, "imgItemDropdownStatus").source, "qrc:/resource/Open_Unit.png")
        compare(chooser.getDevStatusInfoById(1).visible_col, true)
        mouseClick(find(row, "imgItemDropdownStatus"))
        compare(row.height, 30)
        compare(find(row, "imgItemDropdownStatus").source, "qrc:/resource/Close_Unit.png")
        compare(chooser.getDevStatusInfoById(1).icon, "qrc:/resource/Close_Unit.png")
        // No record: the collapsed default, not added.
        compare(chooser.getDevStatusInfoById(77), { device_id: 0, icon: "qrc:/resource/Close_Unit.png", visible_col: false })
        compare(chooser.arrStatusDropDownDevice.length, 3)
    }

    function test_sort_data() {
        return [
            { tag: "ID", header: "headerColumnId", column: 0, up: [2, 5, 1], down: [1, 5, 2] },
            { tag: "model and band", header: "headerColumnModelName", column: 1, up: [1, 5, 2], down: [2, 1, 5] },
            { tag: "IP address", header: "headerColumnIPAddress", column: 2, up: [2, 1, 5], down: [5, 1, 2] }
        ]
    }
    function test_sort(data) {
        open(0)
        expand(fx.d.d5)
        var header = find(chooser, data.header)
        mouseClick(header, 20, header.height / 2)
        compare(appController._callsTo("sortDeviceOfSelectRx").pop(), [data.column, true])
        compare(find(header, "imgButtonSorted").source, "qrc:/resource/SortUpIcon_UnSelected.png")
        if (data.column !== 1)
            compare(listedIds(), data.up)
        else
            compare(listedIds().filter(function (id) { return id !== 5 }), [1, 2])
        // The expanded receiver stays expanded wherever it now stands.
        verify(rowOf(fx.d.d5).expanded)
        verify(!rowOf(fx.d.d1).expanded)
        mouseClick(header, 20, header.height / 2)
        compare(appController._callsTo("sortDeviceOfSelectRx").pop(), [data.column, false])
        compare(find(header, "imgButtonSorted").source, "qrc:/resource/SortDownIcon_Unselected.png")
        if (data.column !== 1)
            compare(listedIds(), data.down)
        else
            compare(listedIds()[0], 2)
        verify(rowOf(fx.d.d5).expanded)
        // Reopening collapses every receiver and lists in device-list order.
        scene.host.visible = false
        scene.host.visible = true
        compare(listedIds(), [1, 2, 5])
        verify(!rowOf(fx.d.d5).expanded)
    }

    function test_columnResize_data() {
        return [
            { tag: "ID", header: "headerColumnId", property: "widthColumnId", first: 100 },
            { tag: "Tags", header: "headerColumnTag", property: "widthColumnTag", first: 620 },
            { tag: "first column", header: "headerColumnDeviceSetting", property: "widthColumnDeviceSetting", first: 60 }
        ]
    }
    function test_columnResize(data) {
        open(0)
        var header = find(chooser, data.header)
        header.seperatorMoved(30)
        compare(chooser[data.property], data.first + 30)
        compare(header.width, data.first + 30)
        header.seperatorMoved(-20)
        compare(chooser[data.property], data.first + 10)
        header.seperatorMoved(-40)
        compare(chooser[data.property], data.first)
        header.seperatorMoved(-5)
        compare(chooser[data.property], data.first)
    }

    function test_singleChannelMode() {
        fx.c.c21.selectRx = true
        open(1, oneChosen)
        expand(fx.d.d1)
        expand(fx.d.d2)
        // A stale choice greys every other box.
        verify(!channelBox(fx.d.d1, 0).enabled)
        compare(String(channelBox(fx.d.d1, 0).color), "#808080")
        clickChannel(fx.d.d2, 0)
        verify(!fx.c.c21.selectRx)
        verify(!chooser.flagCheckedChanel)
        verify(channelBox(fx.d.d1, 0).enabled)
        appController._clearCalls()
        clickChannel(fx.d.d1, 1)
        compare(appController._calls(), ["clearAllSelectedRx", "isSelectedRx"])
        verify(fx.c.c12.selectRx)
        verify(chooser.flagCheckedChanel)
        verify(!channelBox(fx.d.d1, 0).enabled)
        verify(!channelBox(fx.d.d2, 1).enabled)
        verify(channelBox(fx.d.d1, 1).enabled)
        compare(String(channelBox(fx.d.d1, 1).color), "#00000000")
        // A click on a grey box does nothing.
        mouseClick(channelBox(fx.d.d2, 1))
        verify(!fx.c.c22.selectRx)
        // Clicking the chosen one clears it, every box is usable again.
        clickChannel(fx.d.d1, 1)
        verify(!fx.c.c12.selectRx)
        verify(!chooser.flagCheckedChanel)
        verify(channelBox(fx.d.d2, 1).enabled)
        verify(!receiverBox(fx.d.d1).visible)
        compare(chooser.selectedBandName, "")
    }

    function test_multiChannelReceiverBox() {
        open(0)
        expand(fx.d.d1)
        expand(fx.d.d2)
        mouseClick(receiverBox(fx.d.d1))
        compare(flags([fx.c.c11, fx.c.c12], "selectRx"), [true, true])
        compare(chooser.selectedBandName, "M1(B1)")
        compare(chooser.selectedBands, 2)
        // Rows of the other key ignore clicks, without turning grey.
        mouseClick(channelBox(fx.d.d2, 0))
        mouseClick(receiverBox(fx.d.d2))
        compare(flags([fx.c.c21, fx.c.c22], "selectRx"), [false, false])
        compare(String(channelBox(fx.d.d2, 0).color), "#00000000")
        // Unchecking the receiver clears its channels and lifts the rule.
        mouseClick(receiverBox(fx.d.d1))
        compare(flags([fx.c.c11, fx.c.c12], "selectRx"), [false, false])
        compare(chooser.selectedBandName, "")
        compare(chooser.selectedBands, 0)
        clickChannel(fx.d.d2, 0)
        verify(fx.c.c21.selectRx)
        compare(chooser.selectedBandName, "M2(B2)")
    }

    // The key follows the records: a reload re-creates the rows without
    // counting twice, and a choice put back by Close leaves no key behind.
    function test_multiChannelKeyFollowsRecords_data() {
        return [
            { tag: "sort, then unchoose" , reopen: false },
            { tag: "Close, then reopen", reopen: true }
        ]
    }
    function test_multiChannelKeyFollowsRecords(data) {
        open(0)
        expand(fx.d.d1)
        clickChannel(fx.d.d1, 0)
        compare(chooser.selectedBandName, "M1(B1)")
        if (data.reopen) {
            mouseClick(find(chooser, "closeSelectRx"))
            scene.host.visible = true
        } else {
            var header = find(chooser, "headerColumnId")
            mouseClick(header, 20, header.height / 2)
            compare(chooser.selectedBands, 1)
            clickChannel(fx.d.d1, 0)
        }
        verify(!fx.c.c11.selectRx)
        compare(chooser.selectedBandName, "")
        compare(chooser.selectedBands, 0)
        if (!rowOf(fx.d.d2).expanded)
            expand(fx.d.d2)
        clickChannel(fx.d.d2, 1)
        verify(fx.c.c22.selectRx)
    }

    function test_signals_data() {
        return [
            { tag: "found devices change while open", signal: "deviceOfSelectRxChanged", open: true,
              reload: "selectRxDevice", keepsExpansion: true, hostFlag: true },
            { tag: "found devices change while hidden", signal: "deviceOfSelectRxChanged", open: false,
              reload: "", keepsExpansion: true, hostFlag: false },
            { tag: "sort signal while open", signal: "deviceOfSelectRxWalkTestChanged", open: true,
              reload: "getDeviceSelectRxForWalkTest", keepsExpansion: true, hostFlag: false },
            { tag: "RF scan's sort signal", signal: "deviceOfSelectRxForUserScanChanged", open: true,
              reload: "", keepsExpansion: true, hostFlag: false },
            { tag: "unmatch while open", signal: "unmatchDeviceForUserScan", open: true,
              reload: "selectRxDevice", keepsExpansion: false, hostFlag: true },
            { tag: "unmatch while hidden", signal: "unmatchDeviceForUserScan", open: false,
              reload: "", keepsExpansion: true, hostFlag: false },
            { tag: "project reload while open", signal: "refreshProjectChanged", open: true,
              reload: "selectRxDevice", keepsExpansion: false, hostFlag: false },
            { tag: "project reload while hidden", signal: "refreshProjectChanged", open: false,
              reload: "selectRxDevice", keepsExpansion: false, hostFlag: false }
        ]
    }
    function test_signals(data) {
        open(0)
        expand(fx.d.d1)
        clickChannel(fx.d.d1, 0)
        if (!data.open)
            scene.host.visible = false
        fx.d.d5.matchedStatus = false
        appController._clearCalls()
        appController[data.signal]()
        var log = appController._calls()
        if (data.reload === "")
            compare(log.filter(function (n) { return n.indexOf("select") === 0 || n.indexOf("get") === 0 }), [])
        else // (the shared Setting reads the multipoint flag again on its own)
            compare(log.filter(function (n) { return n !== "getMultiPointChecked" })[0], data.reload)
        if (data.reload === "selectRxDevice")
            compare(listedIds(), [1, 2])
        compare(rowOf(fx.d.d1).expanded, data.keepsExpansion)
        compare(scene.walkTestWindow.checkAddSelRx, data.hostFlag)
        if (data.signal === "refreshProjectChanged") {
            compare(chooser.selectedBandName, "")
            compare(chooser.selectedBands, 0)
        }
    }

    function test_projectReloadInWalkHostClearsChoices() {
        open(1)
        expand(fx.d.d1)
        clickChannel(fx.d.d1, 0)
        verify(chooser.flagCheckedChanel)
        scene.host.visible = false
        appController.refreshProjectChanged()
        verify(!fx.c.c11.selectRx)
        verify(appController._calls().indexOf("clearAllSelectedRx") >= 0)
        verify(!chooser.flagCheckedChanel)
    }

    function test_languageChange() {
        open(0)
        switchLanguage("japanese")
        compare(find(chooser, "headerColumnModelName").text, qsTranslate("CustomSelectRxWindow", "Model Name (Band)"))
        switchLanguage("english")
        compare(find(chooser, "txtTitle").text, "Select Rx")
        compare(find(chooser, "headerColumnId").text, "ID")
        compare(find(chooser, "headerColumnModelName").text, "Model Name (Band)")
        compare(find(chooser, "headerColumnTag").text, "Tags")
        compare(find(chooser, "selectSelectRx").buttonText, "Select")
        compare(find(chooser, "closeSelectRx").buttonText, "Close")
    }

    function test_receiverRowTexts() {
        open(0)
        var row = rowOf(fx.d.d1)
        compare(find(row, "textItemColumnModelBand").text, "M1(B1)")
        compare(find(row, "textUnitID").text, "30")
        compare(find(row, "textItemColumnIPAddress").text, "10.0.0.3")
        compare(find(row, "textItemColumnChannel").text, "    x 2")
        compare(find(row, "txtTagTextUnit").text, "Stage")
        compare(find(rowOf(fx.d.d5), "textItemColumnChannel").text, "    x 1")
        var chips = find(rowOf(fx.d.d2), "flowItemTags").children
        compare(Array.prototype.filter.call(chips, function (k) { return k.objectName === "recUnitTagItem" }).length, 0)
    }

    function test_receiverWithoutChannels() {
        appController.projectDevices = [fx.makeDevice({ id: 8, deviceID: 80, modelName: "M1", bandName: "B1",
                                                        ipAddress: "10.0.0.8", matchedStatus: true,
                                                        deviceType: "Receiver" }, [])]
        open(0)
        compare(find(repeater().itemAt(0), "textItemColumnChannel").text, "    x 0")
        mouseClick(find(repeater().itemAt(0), "imgItemDropdownStatus"))
        compare(repeater().itemAt(0).height, 30)
    }

    function test_channelRowTexts_data() {
        return [
            { tag: "set", channel: "c11", device: "d1", index: 0, frequency: "470.125 MHz", rx: "1", name: "Vox 1" },
            { tag: "not set", channel: "c12", device: "d1", index: 1, frequency: "", rx: "2", name: "Vox 2" },
            { tag: "whole MHz", channel: "c21", device: "d2", index: 0, frequency: "500.000 MHz", rx: "1", name: "Lead" },
            { tag: "zero", channel: "c22", device: "d2", index: 1, frequency: "", rx: "2", name: "Bass" },
            { tag: "one decimal", channel: "c51", device: "d5", index: 0, frequency: "470.100 MHz", rx: "1", name: "Solo" }
        ]
    }
    function test_channelRowTexts(data) {
        open(0)
        expand(fx.d[data.device])
        var row = channelRow(fx.d[data.device], data.index)
        compare(find(row, "itemColumnFrequency").text, data.frequency)
        compare(find(row, "itemColumnRx").text, data.rx)
        compare(find(row, "itemColumnChannelName").text, data.name)
        // The row follows its record.
        fx.c[data.channel].frequency = 610.5
        compare(find(row, "itemColumnFrequency").text, "610.500 MHz")
    }

    function test_channelTagsCutAfterFirstLine() {
        for (var i = 0; i < 25; ++i)
            ScanWalkRecords.addChannelTag(fx.c.c11, fx.tag(100 + i, "Tag " + i, "#336699"))
        open(0)
        expand(fx.d.d1)
        var flow = find(channelRow(fx.d.d1, 0), "flChannelTag")
        verify(flow.clip)
        var chips = Array.prototype.filter.call(flow.children, function (k) { return k.objectName === "btnTagItem01" })
        compare(chips.length, 25)
        verify(chips[24].y >= flow.height, "the last chip lies on a later line, outside the row")
        compare(chips[0].y, 0)
    }

    // The host takes the chooser's height: the one it opens with, the title
    // bar's while folded, 450 once unfolded.
    function test_collapseTitleBar_data() {
        return [
            { tag: "walk test and RF scan hosts", openHeight: undefined, first: 450 },
            { tag: "main window's host", openHeight: 350, first: 350 }
        ]
    }

    function test_collapseTitleBar(data) {
        open(1)
        if (data.openHeight !== undefined)
            chooser.openHeight = data.openHeight
        compare(scene.host.height, data.first)
        mouseClick(find(chooser, "imgSelectRxShowListButton"))
        compare(scene.host.height, 30)
        verify(!find(chooser, "selectSelectRx").visible)
        verify(!find(chooser, "closeSelectRx").visible)
        compare(find(chooser, "imgSelectRxShowListButton").source, "qrc:/resource/Double_Down.png")
        mouseClick(find(chooser, "imgSelectRxShowListButton"))
        compare(scene.host.height, 450)
        verify(find(chooser, "selectSelectRx").visible)
    }

    function test_dragMovesHost() {
        open(1)
        var bar = find(chooser, "titleBarSelectRx")
        mousePress(bar, 100, 10)
        mouseMove(bar, 140, 25, -1, Qt.LeftButton)
        mouseRelease(bar, 140, 25)
        compare([scene.host.x, scene.host.y], [140, 115])
    }
}
