import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// Selection of units on the Device List tab: clicks with and without
// modifiers, the right-click menu, the range builder, the keys and the rule
// that tells whether a found device is a listed unit.
DeviceListTestCase {
    name: "DeviceListSelection"

    // Units 3, 7, 9 in one category, 4 in the next.
    function mixed() {
        return [
            { categoryName: "In-Ear Monitor", devices: [ { id: 4, isSimple: true } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 3, isSimple: true }, { id: 7, isSimple: true }, { id: 9, isSimple: true } ] }
        ]
    }

    function test_clicks_data() {
        var C = Qt.ControlModifier, S = Qt.ShiftModifier
        return [
            { tag: "plain", clicks: [[3, 0]], sel: "3:", anchor: 3, last: 3 },
            { tag: "plain replaces", clicks: [[3, 0], [9, 0]], sel: "9:", anchor: 9, last: 9 },
            { tag: "ctrl adds", clicks: [[3, 0], [7, C], [9, C]], sel: "3:7:9:", anchor: 9, last: 9 },
            { tag: "ctrl removes the first", clicks: [[3, 0], [7, C], [9, C], [3, C]], sel: "7:9:", anchor: 3, last: 3 },
            { tag: "ctrl appends after", clicks: [[7, 0], [4, C]], sel: "7:4:", anchor: 4, last: 4 },
            { tag: "ctrl on the only one", clicks: [[7, 0], [7, C]], sel: "", anchor: -1, last: -1 },
            { tag: "ctrl+shift acts as ctrl", clicks: [[3, 0], [9, C | S]], sel: "3:9:", anchor: 9, last: 9 },
            { tag: "shift range", clicks: [[3, 0], [9, S]], sel: "3:7:9:", anchor: 3, last: 9 },
            { tag: "shift range upwards", clicks: [[9, 0], [3, S]], sel: "3:7:9:", anchor: 9, last: 3 },
            { tag: "shift across categories", clicks: [[4, 0], [7, S]], sel: "4:3:7:", anchor: 4, last: 7 },
            { tag: "shift on the anchor", clicks: [[7, 0], [9, S], [7, S]], sel: "7:", anchor: 7, last: 7 },
            { tag: "shift without anchor", clicks: [[7, S]], sel: "7:", anchor: 7, last: 7 }
        ]
    }

    function test_clicks(data) {
        makeTab(mixed())
        for (var i = 0; i < data.clicks.length; ++i)
            clickRow(data.clicks[i][0], data.clicks[i][1])
        compare(selection(), data.sel)
        compare(published(), data.sel)
        compare(tab.idFirstShift, data.anchor)
        compare(tab.idLastUpOrDown, data.last)
        if (data.anchor === -1) {
            compare(tab.indexFirstShift, -1)
            compare(tab.typeDeviceFirstShift, "")
            compare(tab.typeOfLastDevice, "")
            compare(harness.settingQML.selectingDeviceIndex, -1)
        } else {
            compare(tab.typeDeviceFirstShift, data.anchor === 4 ? "In-Ear Monitor" : "Wireless Microphone")
        }
    }

    function test_clickEndsPendingStates() {
        makeTab(mixed())
        tab.isAutoMatching = true
        tab.isFocusTextInput = true
        tab.isCtrA = true
        harness.isDropMatchUnit = true
        clickRow(7)
        compare(tab.isAutoMatching, false)
        compare(tab.isFocusTextInput, false)
        compare(tab.isCtrA, false)
        compare(harness.isDropMatchUnit, false)
    }

    function test_clicksIgnoredWhileBoxShown() {
        makeTab(mixed())
        clickRow(3)
        tab.isDlMsgShowing = true
        clickRow(9)
        compare(selection(), "3:")
    }

    function test_blankClickClearsAll() {
        makeTab(mixed())
        clickRow(3)
        clickRow(9, Qt.ShiftModifier)
        var blank = findIn(tab, "maFillBlank")
        mouseClick(blank, 50, 20, Qt.RightButton)
        compare(selection(), "")
        compare(published(), "")
        compare(tab.idFirstShift, -1)
        compare(tab.indexFirstShift, -1)
        compare(tab.typeDeviceFirstShift, "")
        compare(tab.idLastUpOrDown, -1)
        compare(tab.indexLastUpOrDown, -1)
        compare(tab.typeOfLastDevice, "")
        compare(harness.settingQML.selectingDeviceIndex, -1)
    }

    function openMenu(id) {
        clickRow(id, Qt.NoModifier, Qt.RightButton)
        return rowOf(id).openMenu
    }

    function test_rightClick_data() {
        return [
            { tag: "outside the selection", before: [3, 9], on: 7, sel: "7:", similar: true, enable: true, menu: true },
            { tag: "inside a multi-selection", before: [3, 9], on: 3, sel: "3:9:", similar: true, enable: true, menu: true },
            { tag: "models differ", before: [3], on: 3, sel: "3:", similar: false, enable: true, menu: false },
            { tag: "not driven", before: [3], on: 3, sel: "3:", similar: true, enable: false, menu: false }
        ]
    }

    function test_rightClick(data) {
        makeTab(mixed())
        clickRow(data.before[0])
        for (var i = 1; i < data.before.length; ++i)
            clickRow(data.before[i], Qt.ControlModifier)
        var lastBefore = tab.idLastUpOrDown
        appController.returns = { isSimilarModelBand: data.similar, isDevicesEnable: data.enable }
        var menu = openMenu(data.on)
        compare(selection(), data.sel)
        compare(published(), data.sel)
        compare(tab.idFirstShift, data.on)
        compare(tab.idLastUpOrDown, lastBefore)
        compare(menu !== null && menu.visible, data.menu)
        compare(appController._callsTo("isDevicesEnable").length, data.similar ? 1 : 0)
        if (menu)
            menu.close()
        tryVerify(function () { return rowOf(data.on).openMenu === null })
    }

    function test_deviceSettingEntry() {
        makeTab(mixed())
        var menu = openMenu(7)
        verify(menu.visible)
        appController._clearCalls()
        var button = findIn(menu, "btnDeviceSettingPopup")
        mouseClick(button)
        tryVerify(function () { return rowOf(7).openMenu === null })
        compare(appController._calls(), ["collectionInfoDeviceSetting", "windowDeviceSetting.visible",
                                        "windowDeviceSetting.raise", "windowDeviceSetting.requestActivate"])
        compare(appController._callsTo("collectionInfoDeviceSetting"), [["7:"]])
        compare(harness.windowDeviceSetting.deviceSettingIDArray, "7:")
    }

    function test_deviceSettingWithEmptySelectionOnlyCloses() {
        makeTab(mixed())
        tab.openDeviceSetting()
        compare(appController._calls(), [])
        compare(harness.windowDeviceSetting.visible, false)
    }

    function test_deviceSettingEntryDisabled_data() {
        return [ { tag: "limit mode", limit: true, box: false }, { tag: "box shown", limit: false, box: true } ]
    }

    function test_deviceSettingEntryDisabled(data) {
        makeTab(mixed())
        var menu = openMenu(7)
        harness.isLimitMode = data.limit
        tab.isDlMsgShowing = data.box
        compare(findIn(menu, "btnDeviceSettingPopup").enabled, false)
        menu.close()
    }

    function test_listMovementClosesMenu() {
        makeTab(mixed())
        var menu = openMenu(7)
        verify(menu.visible)
        findIn(tab, "flkdeviceList").movementStarted()
        tryVerify(function () { return rowOf(7).openMenu === null })
    }

    function test_rangeBuilder_data() {
        // [A1 A2 A3][B1 B2][C1] = [11 12 13][21 22][31]
        return [
            { tag: "down across", a: 12, b: 31, ca: 0, cb: 2, result: "12:13:21:22:31:" },
            { tag: "up across", a: 31, b: 12, ca: 2, cb: 0, result: "12:13:21:22:31:" },
            { tag: "same unit", a: 21, b: 21, ca: 1, cb: 1, result: "21:" },
            { tag: "same category", a: 13, b: 11, ca: 0, cb: 0, result: "11:12:13:" },
            { tag: "one end missing", a: 99, b: 12, ca: 0, cb: 0, result: "" },
            { tag: "anchor category unknown", a: 99, b: 21, ca: -1, cb: 1, result: "11:12:13:21:" },
            { tag: "lower end missing across", a: 12, b: 99, ca: 0, cb: 1, result: "12:13:" }
        ]
    }

    function test_rangeBuilder(data) {
        makeTab()
        compare(tab.getListShiftDeviceID(data.a, data.b, data.ca, data.cb), data.result)
    }

    function test_lookups() {
        makeTab()
        compare(tab.getIndexCategoryBaseName("In-Ear Monitor"), 1)
        compare(tab.getIndexCategoryBaseName("Nothing"), -1)
        compare(tab.getIndexOfDeviceBaseID("22", 1), 1)
        compare(tab.getIndexOfDeviceBaseID(22, -1), -1)
        compare(tab.getIDOfDeviceBaseIndex(2, 0), 13)
        compare(tab.getIDOfDeviceBaseIndex(3, 0), -1)
        compare(tab.getIDOfDeviceBaseIndex(0, -1), -1)
    }

    // Presses Shift, then the arrows, then releases Shift.
    function shiftArrows(keys) {
        keyPress(Qt.Key_Shift)
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i] === "d" ? Qt.Key_Down : Qt.Key_Up, Qt.ShiftModifier)
        keyRelease(Qt.Key_Shift)
    }

    function test_shiftArrows_data() {
        return [
            { tag: "two down", start: 12, keys: "dd", sel: "12:13:21:" },
            { tag: "turn back", start: 12, keys: "ddu", sel: "12:13:" },
            { tag: "turn back to the anchor", start: 12, keys: "dduu", sel: "12:" },
            { tag: "turn back past the anchor", start: 12, keys: "dduuu", sel: "12:11:" },
            { tag: "top reached", start: 12, keys: "dduuuu", sel: "12:11:" },
            { tag: "top unit up", start: 11, keys: "u", sel: "11:" },
            { tag: "bottom unit down", start: 31, keys: "d", sel: "31:" },
            { tag: "up into the category above", start: 21, keys: "u", sel: "21:13:" },
            { tag: "down into the category below", start: 22, keys: "d", sel: "22:31:" }
        ]
    }

    function test_shiftArrows(data) {
        makeTab()
        clickRow(data.start)
        listFocus()
        shiftArrows(data.keys.split(""))
        compare(selection(), data.sel)
        compare(published(), data.sel)
        compare(tab.idFirstShift, data.start)
    }

    function test_downStopsAtEmptyNextCategory() {
        makeTab()
        // An empty middle category: nothing moves, though one lies further down.
        setCategories([
            { categoryName: "Battery Charger", devices: [ { id: 11, isSimple: true } ] },
            { categoryName: "In-Ear Monitor", devices: [] },
            { categoryName: "Wireless Microphone", devices: [ { id: 31, isSimple: true } ] } ])
        tab.loadCategoryModel(false, false)
        waitForRendering(tab)
        clickRow(11)
        listFocus()
        shiftArrows(["d"])
        compare(selection(), "11:")
    }

    function ctrlA() {
        keyPress(Qt.Key_Control)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyRelease(Qt.Key_Control)
    }

    function test_ctrlA_data() {
        return [
            { tag: "with anchor, then down", anchorAt: 12, keys: "d", sel: "12:13:", outCtrA: false },
            { tag: "with anchor, then up", anchorAt: 12, keys: "u", sel: "12:11:", outCtrA: false },
            { tag: "without anchor, then up keeps all", anchorAt: -1, keys: "u", sel: "11:12:13:21:22:31:", outCtrA: true },
            { tag: "without anchor, then down", anchorAt: -1, keys: "d", sel: "11:12:", outCtrA: false }
        ]
    }

    function test_ctrlA(data) {
        makeTab()
        if (data.anchorAt !== -1)
            clickRow(data.anchorAt)
        listFocus()
        ctrlA()
        compare(selection(), "11:12:13:21:22:31:")
        compare(published(), selection())
        compare(tab.isCtrA, true)
        compare(tab.idFirstShift, data.anchorAt === -1 ? 11 : data.anchorAt)
        shiftArrows([data.keys])
        compare(selection(), data.sel)
        compare(tab.isOutCtrA, data.outCtrA)
    }

    function test_ctrlATakesTheShownUnitsOnly() {
        makeTab()
        appController.returns = { getAllIDOfDeviceList: "11:12:13:21:22:31:40:41:" }
        listFocus()
        ctrlA()
        compare(selection(), "11:12:13:21:22:31:")
    }

    function test_ctrlAOnEmptyList() {
        makeTab([])
        listFocus()
        ctrlA()
        compare(selection(), "")
        compare(tab.isCtrA, false)
        compare(tab.isOutCtrA, false)
        compare(tab.idFirstShift, -1)
    }

    function test_arrowsWithoutShiftOnlyRepublish() {
        makeTab()
        clickRow(12)
        harness.settingQML.iDDeviceSettingSelectedArray = "stale"
        listFocus()
        keyClick(Qt.Key_Down)
        compare(selection(), "12:")
        compare(published(), "12:")
    }

    function test_textInputFocusBlocksEveryKey() {
        makeTab()
        clickRow(12)
        harness.settingQML.iDDeviceSettingSelectedArray = "stale"
        listFocus()
        tab.isFocusTextInput = true
        shiftArrows(["d"])
        keyClick(Qt.Key_Delete)
        compare(selection(), "12:")
        compare(published(), "stale")
        compare(harness.windowMessage.visible, false)
    }

    function test_deleteKeys_data() {
        return [
            { tag: "delete", key: Qt.Key_Delete, limit: false, opens: true },
            { tag: "backspace", key: Qt.Key_Backspace, limit: false, opens: true },
            { tag: "delete in limit mode", key: Qt.Key_Delete, limit: true, opens: false },
            { tag: "nothing selected", key: Qt.Key_Delete, limit: false, opens: false, noSelection: true }
        ]
    }

    function test_deleteKeys(data) {
        makeTab()
        if (!data.noSelection) {
            clickRow(12)
            clickRow(21, Qt.ControlModifier)
        }
        harness.isLimitMode = data.limit
        listFocus()
        appController._clearCalls()
        keyClick(data.key)
        compare(harness.windowMessage.visible, data.opens)
        if (data.opens) {
            compare(harness.windowMessage.arrayIDDeviceDelete, "12:21:")
            compare(appController._calls(), ["windowMessage.visible", "windowMessage.raise",
                                            "windowMessage.requestActivate"])
        }
    }

    function test_modifierReleaseAndFocusLossResetKeyTemp() {
        makeTab()
        var list = listFocus()
        keyPress(Qt.Key_Shift)
        compare(tab.keyTemp, 16777248)
        keyRelease(Qt.Key_Shift)
        compare(tab.keyTemp, -1)
        keyPress(Qt.Key_Control)
        compare(tab.keyTemp, 16777249)
        keyPress(Qt.Key_B, Qt.ControlModifier)
        compare(tab.keyTemp, 16777249)
        // The focus goes elsewhere before Ctrl is released.
        findIn(tab, "maFillBlank").forceActiveFocus()
        verify(list.activeFocus)
        harness.forceActiveFocus()
        verify(!list.activeFocus)
        compare(tab.keyTemp, -1)
        keyRelease(Qt.Key_B, Qt.ControlModifier)
    }

    function test_matchingRule_data() {
        // a: unit (mac, model, ip, id), b: found device (mac, model, ip, id)
        return [
            { tag: "same mac, other model", a: ["m1", "R1(A)", "1.1.1.1", "5"], b: ["m1", "R2(B)", "2.2.2.2", "6"], r: true },
            { tag: "both macs empty go on to the model", a: ["", "R1(A)", "1.1.1.1", "5"], b: ["", "R2(B)", "1.1.1.1", "5"], r: false },
            { tag: "different mac, different model", a: ["m1", "R1(A)", "1.1.1.1", "5"], b: ["m2", "R2(B)", "1.1.1.1", "5"], r: false },
            { tag: "found id 0, same ip", a: ["m1", "R1(A)", "1.1.1.1", "5"], b: ["m2", "R1(A)", "1.1.1.1", "0"], r: true },
            { tag: "found id 0, unit without ip", a: ["m1", "R1(A)", "", "5"], b: ["m2", "R1(A)", "1.1.1.1", "0"], r: true },
            { tag: "unit without ip and id", a: ["m1", "R1(A)", "", "0"], b: ["m2", "R1(A)", "9.9.9.9", "8"], r: true },
            { tag: "unit with id only, id agrees", a: ["m1", "R1(A)", "", "5"], b: ["m2", "R1(A)", "9.9.9.9", "5"], r: true },
            { tag: "unit with ip only, ip agrees", a: ["m1", "R1(A)", "1.1.1.1", "0"], b: ["m2", "R1(A)", "1.1.1.1", "8"], r: true },
            { tag: "unit with one value, both differ", a: ["m1", "R1(A)", "1.1.1.1", "0"], b: ["m2", "R1(A)", "9.9.9.9", "8"], r: false },
            { tag: "unit with both, both agree", a: ["m1", "R1(A)", "1.1.1.1", "5"], b: ["m2", "R1(A)", "1.1.1.1", "5"], r: true },
            { tag: "unit with both, id differs", a: ["m1", "R1(A)", "1.1.1.1", "5"], b: ["m2", "R1(A)", "1.1.1.1", "6"], r: false },
            { tag: "a number never equals a text", a: ["m1", "R1(A)", "1.1.1.1", "5"], b: ["m2", "R1(A)", "1.1.1.1", 5], r: false }
        ]
    }

    function test_matchingRule(data) {
        makeTab([])
        compare(tab.chkMatchingCondition(data.a[0], data.a[1], data.a[2], data.a[3],
                                         data.b[0], data.b[1], data.b[2], data.b[3]), data.r)
    }
}
