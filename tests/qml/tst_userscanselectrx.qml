import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The RF scan's receiver chooser (FCUserScanSelectRx): choices go through
// the controller, Select commits them or shows the refusal, Close puts them
// back; on real records in the fake controller's two receiver lists.
SpectrallTestCase {
    id: testCase
    name: "UserScanSelectRx"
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
        if (chooser && chooser.refusalMessage)
            chooser.refusalMessage.accepted()
        if (scene)
            scene.host.visible = false
        scene = null
        chooser = null
    }

    // The recorded states of the window: each case opens on one of them
    // (what it chose before opening), and the fake follows its choices.
    readonly property string noneChosen: "Sel RX window of the RF scan, no receiver chosen"
    readonly property string oneChosen: "Sel RX window of the RF scan, a receiver chosen"

    function open(situation) {
        appController._situation = situation || noneChosen
        scene = createTemporaryObject(sceneComponent, testCase, { kind: "userscan", fatherType: 0 })
        chooser = scene.chooser
        closeSpy.target = chooser
        closeSpy.clear()
        appController._clearCalls()
        scene.host.visible = true
        return chooser
    }

    function repeater() { return find(chooser, "channel") }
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
        for (var i = 0; i < repeater().count; ++i)
            ids.push(repeater().itemAt(i).record.id)
        return ids
    }
    function channelBox(device, index) {
        var list = find(rowOf(device), "itemUnitListDetailRow2Content")
        return find(list.itemAtIndex(index), "recCheckedChannel")
    }
    function receiverBox(device) { return find(rowOf(device), "recCheckedDevice") }
    function checkMark(device) { return String(find(rowOf(device), "imgCheckedRxState").source) }
    // The receiver column lays its rows out at the next polish.
    function settle() { waitForItemPolished(find(chooser, "columnrep")) }
    function expand(device) {
        settle()
        mouseClick(find(rowOf(device), "imgItemDropdownStatus"))
        verify(rowOf(device).expanded)
        settle()
    }
    function flags(list) { return list.map(function (ch) { return ch.selectRxUserScan }) }
    function selectButton() { return find(chooser, "selectSelectRx") }

    function test_opening_data() {
        return [
            { tag: "nothing chosen", chosen: [], key: "", select: false, otherKeyClickable: true, situation: noneChosen },
            { tag: "committed choice", chosen: ["c11", "c12"], key: "M1(B1)", select: true, otherKeyClickable: false,
              situation: oneChosen }
        ]
    }
    function test_opening(data) {
        data.chosen.forEach(function (name) { fx.c[name].selectRxUserScan = true })
        if (data.chosen.length >= 2)
            fx.d.d1.selectedRxUserScan = true
        open(data.situation)
        compare(listedIds(), [1, 2, 5])
        compare(appController._callsTo("storeTempRxDeviceForUserScan").length, 1)
        compare(chooser.selectedBandName, data.key)
        compare(chooser.flagSelectedItem, data.select)
        compare(selectButton().enabled, data.select)
        compare(selectButton().opacity, data.select ? 1 : 0.3)
        verify(receiverBox(fx.d.d1).visible)
        expand(fx.d.d2)
        appController._clearCalls()
        mouseClick(channelBox(fx.d.d2, 0))
        mouseClick(receiverBox(fx.d.d2))
        var reached = appController._calls().filter(function (n) { return n.indexOf("select") === 0 }).length > 0
        compare(reached, data.otherKeyClickable)
    }

    function test_openingWithoutLinkedReceivers() {
        appController.projectDevices = [fx.d.d3, fx.d.d4]
        open()
        compare(repeater().count, 0)
        verify(!selectButton().enabled)
        compare(selectButton().opacity, 0.3)
        mouseClick(selectButton())
        compare(appController._callsTo("addUserScanReceiver").length, 0)
    }

    function test_closePutsBack_data() {
        return [
            { tag: "Close", button: "closeSelectRx" },
            { tag: "close icon", button: "imgCloseWindow" }
        ]
    }
    function test_closePutsBack(data) {
        fx.c.c51.selectRxUserScan = true
        open(oneChosen)
        expand(fx.d.d1)
        expand(fx.d.d5)
        mouseClick(receiverBox(fx.d.d1))
        mouseClick(channelBox(fx.d.d5, 0))
        compare(flags([fx.c.c11, fx.c.c12, fx.c.c51]), [true, true, false])
        mouseClick(find(chooser, data.button))
        compare(flags([fx.c.c11, fx.c.c12, fx.c.c21, fx.c.c22, fx.c.c51]), [false, false, false, false, true])
        verify(!fx.d.d1.selectedRxUserScan)
        compare(closeSpy.count, 1)
        verify(!scene.host.visible)
        verify(scene.userScanWindow.isSelectedRxForAFScan)
        compare(appController._callsTo("revertTempRxDeviceForUserScan").length, 1)
    }

    function test_selectAccepted() {
        open()
        expand(fx.d.d1)
        mouseClick(channelBox(fx.d.d1, 0))
        mouseClick(selectButton())
        compare(appController._callsTo("addUserScanReceiver").length, 1)
        compare(closeSpy.count, 1)
        verify(!scene.host.visible)
        verify(scene.userScanWindow.isSelectedRxForAFScan)
    }

    // A refused commit names its reason, keeps the window and its choices,
    // and locks the window until OK.
    function test_selectRefused_data() {
        return [
            { tag: "two models and bands", big: 0, text: "Can select only receivers which are the same model/band" },
            { tag: "41 channels of one", big: 41, text: "Can select at most 40 receiver channels" }
        ]
    }
    function test_selectRefused(data) {
        if (data.big > 0) {
            var big = fx.bigDevice(data.big)
            appController.projectDevices = [big]
            big.channelsList.forEach(function (ch) { ch.selectRxUserScan = true })
        } else {
            fx.c.c11.selectRxUserScan = true
            fx.c.c21.selectRxUserScan = true
        }
        open(oneChosen)
        var chosenBefore = appController.rx.userScan.map(function (d) { return flags(d.channelsList) })
        mouseClick(selectButton())
        compare(appController._callsTo("addUserScanReceiver").length, 1)
        var box = chooser.refusalMessage
        verify(box !== null)
        compare(box.message, data.text)
        compare(box.title, "Select receivers")
        compare(box.width, 520)
        verify(box.visible)
        compare(closeSpy.count, 0)
        verify(scene.host.visible)
        compare(appController.rx.userScan.map(function (d) { return flags(d.channelsList) }), chosenBefore)
        verify(find(chooser, "recInputLock").visible)
        // The lock swallows a second Select.
        mouseClick(selectButton())
        compare(appController._callsTo("addUserScanReceiver").length, 1)
        mouseClick(find(box.contentItem, "btnOK"))
        verify(!find(chooser, "recInputLock").visible)
        compare(chooser.refusalMessage, null)
        compare(scene.isShowModalWindow, 0)
    }

    function test_channelClicks() {
        open()
        expand(fx.d.d1)
        expand(fx.d.d5)
        mouseClick(channelBox(fx.d.d1, 1))
        compare(appController._callsTo("selectChannelForUserScan").pop(), [0, 1, true, 0])
        compare(chooser.selectedBands, 1)
        verify(chooser.flagSelectedItem)
        compare(chooser.selectedBandName, "M1(B1)")
        compare(checkMark(fx.d.d1), "")
        // A second channel of the receiver checks its box.
        mouseClick(channelBox(fx.d.d1, 0))
        compare(appController._callsTo("selectChannelForUserScan").pop(), [0, 0, true, 1])
        compare(chooser.selectedBands, 2)
        compare(checkMark(fx.d.d1), "qrc:/resource/CheckIcon.png")
        // The other receiver of the key: position 2 in the list.
        mouseClick(channelBox(fx.d.d5, 0))
        compare(appController._callsTo("selectChannelForUserScan").pop(), [2, 0, true, 2])
        compare(chooser.selectedBands, 3)
        // Receiver box: all its channels off through the controller.
        mouseClick(receiverBox(fx.d.d1))
        compare(appController._callsTo("selectDeviceForUserScan").pop(), [0, false, 3])
        compare(flags([fx.c.c11, fx.c.c12]), [false, false])
        compare(chooser.selectedBands, 1)
        compare(chooser.selectedBandName, "M1(B1)")
        // The last choice cleared: the rule lifts.
        mouseClick(channelBox(fx.d.d5, 0))
        compare(chooser.selectedBands, 0)
        verify(!chooser.flagSelectedItem)
        compare(chooser.selectedBandName, "")
        verify(!selectButton().enabled)
        mouseClick(receiverBox(fx.d.d2))
        compare(appController._callsTo("selectDeviceForUserScan").pop(), [1, true, 0])
        compare(flags([fx.c.c21, fx.c.c22]), [true, true])
        compare(chooser.selectedBands, 2)
        compare(chooser.selectedBandName, "M2(B2)")
    }

    function test_hidingEmptiesKey() {
        fx.c.c21.selectRxUserScan = true
        open()
        compare(chooser.selectedBandName, "M2(B2)")
        scene.host.visible = false
        compare(chooser.selectedBandName, "")
    }

    function test_signals_data() {
        return [
            { tag: "sort signal while open", signal: "deviceOfSelectRxForUserScanChanged", open: true,
              reload: "getDeviceSelectRxForUserScan", expanded: true, hostFlag: true },
            { tag: "sort signal while hidden", signal: "deviceOfSelectRxForUserScanChanged", open: false,
              reload: "", expanded: true, hostFlag: false },
            { tag: "found devices change while open", signal: "deviceOfSelectRxChanged", open: true,
              reload: "selectRxDeviceForUserScan", expanded: true, hostFlag: false },
            { tag: "walk test's sort signal", signal: "deviceOfSelectRxWalkTestChanged", open: true,
              reload: "", expanded: true, hostFlag: false },
            { tag: "unmatch while open", signal: "unmatchDeviceForUserScan", open: true,
              reload: "selectRxDeviceForUserScan", expanded: false, hostFlag: true },
            { tag: "project reload while hidden", signal: "refreshProjectChanged", open: false,
              reload: "selectRxDeviceForUserScan", expanded: false, hostFlag: false }
        ]
    }
    function test_signals(data) {
        open()
        expand(fx.d.d1)
        mouseClick(channelBox(fx.d.d1, 0))
        if (!data.open)
            scene.host.visible = false
        scene.userScanWindow.isSelectedRxForAFScan = false
        appController._clearCalls()
        appController[data.signal]()
        var log = appController._calls()
        if (data.reload === "")
            compare(log.filter(function (n) { return n.indexOf("select") === 0 || n.indexOf("get") === 0 }), [])
        else // (the shared Setting reads the multipoint flag again on its own)
            compare(log.filter(function (n) { return n !== "getMultiPointChecked" })[0], data.reload)
        compare(rowOf(fx.d.d1).expanded, data.expanded)
        compare(scene.userScanWindow.isSelectedRxForAFScan, data.hostFlag)
        if (data.signal === "refreshProjectChanged") {
            compare(chooser.selectedBandName, "")
            compare(chooser.selectedBands, 0)
        }
    }
}
