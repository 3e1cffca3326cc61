import QtQuick 2.15
import QtTest 1.2
import "harness"

// The delete confirmation in its host windowMessage: OK and Cancel by
// Return, the default focus, keys that do nothing, texts per opening.
DeviceListTestCase {
    name: "SWDeleteUnit"

    property var box: null

    function openBox() {
        harness.windowMessage.arrayIDDeviceDelete = "3:7:12:"
        harness.windowMessage.visible = true
        waitForRendering(box)
    }

    function makeBox() {
        makeTab()
        harness.sideSource = "qrc:/SWDeleteUnit.qml"
        tryVerify(function () { return harness.side !== null })
        box = harness.side
        box.width = 350
        box.height = 220
        harness.settingQML.arrayDeviceIDDelete = "3:7:12:"
        harness.settingQML.iDDeviceSettingSelectedArray = "3:7:12:"
        harness.settingQML.selectingDeviceIndex = 2
        openBox()
        appController._clearCalls()
    }

    function test_returnOnOkDeletes() {
        makeBox()
        var ok = findIn(box, "ok")
        ok.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(appController._calls(), ["windowMessage.visible", "deleteMultiUnit"])
        compare(appController._callsTo("deleteMultiUnit"), [["3:7:12:"]])
        compare(harness.windowMessage.visible, false)
        compare(selection(), "")
        compare(published(), "")
        compare(harness.settingQML.selectingDeviceIndex, -1)
    }

    function test_returnOnCancelOnlyCloses() {
        makeBox()
        findIn(box, "cancel").forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(appController._callsTo("deleteMultiUnit"), [])
        compare(harness.windowMessage.visible, false)
        compare(selection(), "3:7:12:")
        compare(published(), "3:7:12:")
        compare(harness.settingQML.selectingDeviceIndex, 2)
        // The next opening has the focus on OK again.
        openBox()
        verify(findIn(box, "ok").activeFocus)
    }

    function test_keysThatDoNothing_data() {
        return [ { tag: "escape", key: Qt.Key_Escape }, { tag: "keypad enter", key: Qt.Key_Enter } ]
    }

    function test_keysThatDoNothing(data) {
        makeBox()
        findIn(box, "ok").forceActiveFocus()
        keyClick(data.key)
        compare(appController._calls(), [])
        compare(harness.windowMessage.visible, true)
    }

    function test_clicks() {
        makeBox()
        mouseClick(findIn(box, "ok"))
        compare(appController._callsTo("deleteMultiUnit"), [["3:7:12:"]])
        openBox()
        appController._clearCalls()
        mouseClick(findIn(box, "cancel"))
        compare(appController._calls(), ["windowMessage.visible"])
    }

    function test_textsOfTheLanguageAtOpening() {
        makeBox()
        compare(findIn(box, "txtRecMessageHeader").text, "Delete device")
        compare(findIn(box, "txtMessageContent").text, "Are you sure to delete this item?")
        mouseClick(findIn(box, "cancel"))
        harness.settingQML.mtValidDeleteItemMsg = "Wirklich löschen?"
        openBox()
        compare(findIn(box, "txtMessageContent").text, "Wirklich löschen?")
    }

    function test_titleBarMovesTheHost() {
        makeBox()
        var bar = findIn(box, "maTitleBar")
        mousePress(bar, 20, 10)
        mouseMove(bar, 50, 15)
        mouseRelease(bar, 50, 15)
        verify(harness.windowMessage.x > 0)
        verify(harness.windowMessage.y > 0)
    }
}
