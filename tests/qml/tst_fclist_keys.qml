import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import Spectrall.Test 1.0
import "harness"

// The channel list of the Frequency Coordination tab: keyboard selection,
// deletion with its confirmation, the add and import buttons.
FcListTestCase {
    name: "FcListKeys"

    function key(code, modifiers) {
        keyPress(code, modifiers || Qt.NoModifier)
        keyRelease(code, modifiers || Qt.NoModifier)
    }

    // Shift held around the keys, as the panel tracks it from the Shift key itself.
    function withShift(keys) {
        keyPress(Qt.Key_Shift)
        keys.forEach(function (k) { key(k, Qt.ShiftModifier) })
        keyRelease(Qt.Key_Shift)
    }

    function test_shiftUpDown() {
        makeHost(10)
        clickRow(5)
        withShift([Qt.Key_Up, Qt.Key_Up])
        compare(host.settingQML.channelArrayId, "6:5:4:")
        withShift([Qt.Key_Down])
        compare(host.settingQML.channelArrayId, "6:5:")
        withShift([Qt.Key_Down])
        compare(host.settingQML.channelArrayId, "6:", "back onto the anchor from above: the anchor alone")
        withShift([Qt.Key_Down, Qt.Key_Down, Qt.Key_Up])
        compare(host.settingQML.channelArrayId, "6:7:")
        withShift([Qt.Key_Up])
        compare(host.settingQML.channelArrayId, "6:", "back onto the anchor from below: the anchor alone")
    }

    function test_keysWithoutModifier() {
        makeHost(10)
        clickRow(5)
        key(Qt.Key_Up)
        key(Qt.Key_Down)
        key(Qt.Key_A)
        compare(host.settingQML.channelArrayId, "6:")
    }

    function test_ctrlA() {
        makeHost(4)
        clickRow(2)
        keyPress(Qt.Key_Control)
        key(Qt.Key_A, Qt.ControlModifier)
        keyRelease(Qt.Key_Control)
        compare(host.settingQML.channelArrayId, "1:2:3:4:")
        compare([list.isCtrA, list.isOutCtrA], [true, true])
        withShift([Qt.Key_Down])
        compare(host.settingQML.channelArrayId, "3:4:", "Shift+Down restarts from the anchor")
        compare(list.isCtrA, false)
    }

    // With a tag filter the view shows ids 2, 5 and 9 of ten: Ctrl+A and
    // the keyboard ranges hold only those.
    function test_filteredView() {
        makeHost(10)
        appController.returns.channelList = [channels[1], channels[4], channels[8]]
        appController.infoChannelOfChanged()
        waitForRendering(list)
        clickRow(0)
        keyPress(Qt.Key_Control)
        key(Qt.Key_A, Qt.ControlModifier)
        keyRelease(Qt.Key_Control)
        compare(host.settingQML.channelArrayId, "2:5:9:")
        clickRow(0)
        withShift([Qt.Key_Down, Qt.Key_Down, Qt.Key_Down])
        compare(host.settingQML.channelArrayId, "2:5:9:", "stops at the last row shown")
        compare(appController._callsTo("getAllIDOfChanelInChannelList"), [])
    }

    // ---- Deletion ----

    function test_deleteKeys_data() {
        return [
            { tag: "Delete, OK", key: Qt.Key_Delete, answer: "accepted" },
            { tag: "BackSpace, OK", key: Qt.Key_Backspace, answer: "accepted" },
            { tag: "Delete, Cancel", key: Qt.Key_Delete, answer: "rejected" },
            { tag: "button, OK", button: true, answer: "accepted" },
            { tag: "Space on the focused button, OK", space: true, answer: "accepted" }
        ]
    }

    function test_deleteKeys(data) {
        makeHost(5)
        host.isShowModalWindow = 1
        clickRow(1)
        clickRow(3, Qt.ControlModifier)
        if (data.button) {
            mouseClick(find(list, "maDeleteChannel"))
        } else if (data.space) {
            find(list, "btnDeleteChannel").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
        } else {
            key(data.key)
        }
        var box = list.deleteConfirmation
        verify(box !== null)
        compare([box.title, box.message], ["Delete channel", "Are you sure to delete this item?"])
        compare(list.isDlgMsgShowing, true)
        compare(find(list, "btnDeleteChannel").enabled, false)
        // A reload while the box is open resets the selection; OK still deletes what was asked.
        appController.channelOfChannelListChanged()
        compare(host.settingQML.channelArrayId, "")
        box[data.answer]()
        compare(appController._callsTo("deleteMultiChannels"), data.answer === "accepted" ? [["2:4:"]] : [])
        compare(list.isDlgMsgShowing, false)
        compare(host.isShowModalWindow, 1, "the modal count is back where it was")
        tryVerify(function () { return list.deleteConfirmation === null }, 10000, "the answered box is destroyed")
        host.isShowModalWindow = 0
    }

    function test_deleteNeedsSelection_data() {
        return [
            { tag: "nothing selected", select: false, editing: false, dialog: false },
            { tag: "frequency being edited", select: true, editing: true, dialog: false },
            { tag: "box open", select: true, editing: false, dialog: true }
        ]
    }

    function test_deleteNeedsSelection(data) {
        makeHost(3)
        if (data.select)
            clickRow(1)
        list.flagEdittingFreq = data.editing
        list.isDlgMsgShowing = data.dialog
        list.forceActiveFocus()
        key(Qt.Key_Delete)
        compare(list.deleteConfirmation, null)
        compare(find(list, "btnDeleteChannel").opacity, 0.3)
        list.flagEdittingFreq = false
        list.isDlgMsgShowing = false
    }

    // ---- Add and import ----

    function test_addAndImport() {
        makeHost(3)
        host.windowAddUnit.unitOrChannel = 1
        host.windowAddChannel.currentTab_index = 2
        appController._clearCalls()
        mouseClick(find(list, "maAddChannel"))
        compare(appController._calls(), ["windowAddUnit.visible", "windowAddUnit.raise", "windowAddUnit.requestActivate"])
        compare(host.windowAddUnit.unitOrChannel, 2)
        compare(find(list, "recAddChannelCircle").activeMouseHovered, false, "the veil goes off on a click")
        appController._clearCalls()
        var tabAtShow = -1
        host.windowAddChannel.visibleChanged.connect(function () { tabAtShow = host.windowAddChannel.currentTab_index })
        mouseClick(find(list, "maImportChannel"))
        compare(appController._calls(), ["windowAddChannel.visible", "windowAddChannel.raise",
                                         "windowAddChannel.requestActivate"])
        compare(tabAtShow, 1, "the tab is set before the window shows")
    }

    function test_buttonsDisabled_data() {
        return [{ tag: "editing", editing: true, dialog: false }, { tag: "box open", editing: false, dialog: true }]
    }

    function test_buttonsDisabled(data) {
        makeHost(3)
        list.flagEdittingFreq = data.editing
        list.isDlgMsgShowing = data.dialog
        compare(find(list, "recAddChannelCircle").opacity, 0.3)
        compare(find(list, "recImportCircle").opacity, 0.3)
        mouseClick(find(list, "maAddChannel"))
        mouseClick(find(list, "maImportChannel"))
        compare(appController._calls(), [])
        list.flagEdittingFreq = false
        list.isDlgMsgShowing = false
        compare(find(list, "recAddChannelCircle").opacity, 1)
    }

    function test_buttonSizes_data() {
        return [
            { tag: "0.8 x 1.2", hs: 0.8, ws: 1.2, addFrame: 40, add: 32, importW: 48, importH: 32 },
            { tag: "0.4", hs: 0.4, ws: 0.4, addFrame: 25, add: 20, importW: 16, importH: 16 }
        ]
    }

    function test_buttonSizes(data) {
        makeHost(1)
        KitTheme.heightScale = data.hs
        KitTheme.widthScale = data.ws
        compare(find(list, "addChannel").width, data.addFrame)
        compare(find(list, "btnAddChannel").width, data.add)
        compare([find(list, "btnExtensions").width, find(list, "btnExtensions").height], [data.importW, data.importH])
        KitTheme.heightScale = 1
        KitTheme.widthScale = 1
    }
}
