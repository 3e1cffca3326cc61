import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The channel name editor of a channel row: focus and selection, finishing
// by Return or Tab, the confirmation and its answers for linked and unlinked
// units, abandoning, blank names, limit mode and rows rebuilt under a box.
DeviceListTestCase {
    name: "DeviceListChannelName"

    function units(linked) {
        return [{ categoryName: "Wireless Microphone", devices: [
                      { id: 7, matchedStatus: linked === true, channels: [
                            { id: 1, rx: "A", channelName: "Vox1" }, { id: 2, rx: "B", channelName: "-1" } ] },
                      { id: 8, channels: 8 } ] }]
    }

    function editor(unit, channelId) {
        return findIn(findIn(rowOf(unit), "rowItemUnitListDetailContent_" + channelId), "itemColumnChannelName")
    }

    function test_focusSelectsTheUnitAndTypingMarksTheEdit() {
        makeTab(units())
        clickRow(8)
        var field = editor(7, 1)
        field.forceActiveFocus()
        compare(selection(), "7:")
        compare(published(), "7:")
        compare(tab.idFirstShift, 7)
        compare(tab.isFocusTextInput, true)
        compare(tab.isFocusChannelNameOrFreq, false)
        keyClick("x")
        compare(tab.isFocusChannelNameOrFreq, true)
        compare(tab.editChannelName, true)
    }

    function test_finish_data() {
        return [
            { tag: "return, new name", text: " vox2", key: Qt.Key_Return, shown: "VOX2", box: true },
            { tag: "tab, new name", text: " vox2", key: Qt.Key_Tab, shown: "VOX2", box: true },
            { tag: "same name in other case", text: " vox1", key: Qt.Key_Return, shown: "VOX1", box: false }
        ]
    }

    function test_finish(data) {
        makeTab(units())
        var field = editor(7, 1)
        typeInto(field, data.text, data.key)
        compare(field.text, data.shown)
        compare(tab.lastBox !== null, data.box)
        compare(tab.isFocusChannelNameOrFreq, false)
        if (data.box) {
            compare(tab.lastBox.title, "Change Channel Name")
            compare(tab.lastBox.message, "Do you want to update this?")
            compare(tab.isDlMsgShowing, true)
            tab.lastBox.rejected()
        }
    }

    function test_answers_data() {
        return [
            { tag: "linked, OK", linked: true, ok: true, calls: [[7, "A", "VOX2"]], stored: "Vox1" },
            { tag: "unlinked, OK", linked: false, ok: true, calls: [], stored: "VOX2" },
            { tag: "linked, Cancel", linked: true, ok: false, calls: [], stored: "Vox1" },
            { tag: "unlinked, Cancel", linked: false, ok: false, calls: [], stored: "Vox1" }
        ]
    }

    function test_answers(data) {
        makeTab(units(data.linked))
        typeInto(editor(7, 1), "vox2", Qt.Key_Return)
        var box = tab.lastBox
        compare(harness.isShowModalWindow, 1)
        if (data.ok)
            box.accepted()
        else
            box.rejected()
        compare(appController._callsTo("requesetchangeChannelName"), data.calls)
        compare(DeviceListRecords.unit(7).channelsList[0].channelName, data.stored)
        compare(harness.isShowModalWindow, 0)
        compare(tab.isDlMsgShowing, false)
        // The field shows the new name, or after Cancel the stored one (in
        // capitals: the focus goes back to the Rx cell, which finishes again).
        compare(editor(7, 1).text, data.ok ? "VOX2" : "VOX1")
    }

    function test_rowsRebuiltWhileTheBoxIsOpen_data() {
        return [ { tag: "linked", linked: true }, { tag: "unlinked", linked: false } ]
    }

    function test_rowsRebuiltWhileTheBoxIsOpen(data) {
        makeTab(units(data.linked))
        typeInto(editor(7, 1), "vox2", Qt.Key_Return)
        var box = tab.lastBox
        // Another reply makes the tab rebuild every row.
        setCategories(units(data.linked))
        tab.loadCategoryModel(false, false)
        waitForRendering(tab)
        box.accepted()
        if (data.linked)
            compare(appController._callsTo("requesetchangeChannelName"), [[7, "A", "VOX2"]])
        else
            compare(DeviceListRecords.unit(7).channelsList[0].channelName, "VOX2")
        compare(tab.isDlMsgShowing, false)
    }

    // A stored name the field cannot show as it is (longer than 8, padded)
    // asks nothing until the user types.
    function test_noQuestionWithoutAnEdit_data() {
        return [
            { tag: "long name, focus and leave", name: "RECEIVER12", action: "leave", box: false },
            { tag: "long name, Return", name: "RECEIVER12", action: "return", box: false },
            { tag: "long name, fold", name: "RECEIVER12", action: "fold", box: false },
            { tag: "long name, tab switch", name: "RECEIVER12", action: "tabs", box: false },
            { tag: "padded name, focus and leave", name: " VOX ", action: "leave", box: false },
            { tag: "long name, typed", name: "RECEIVER12", action: "type", box: true }
        ]
    }

    function test_noQuestionWithoutAnEdit(data) {
        makeTab([{ categoryName: "Wireless Microphone", devices: [
                       { id: 7, channels: [ { id: 1, rx: "A", channelName: data.name } ] },
                       { id: 8, channels: 8 } ] }])
        var field = editor(7, 1)
        if (data.action === "fold") {
            mouseClick(findIn(rowOf(7), "maToggle"))
        } else if (data.action === "type") {
            typeInto(field, "vox2", Qt.Key_Return)
        } else {
            field.forceActiveFocus()
            if (data.action === "return")
                keyClick(Qt.Key_Return)
            else if (data.action === "tabs") {
                harness.settingQML.currentTabSelect = 1
                findIn(harness, "tabDevice").closeTab()
                harness.settingQML.currentTabSelect = 0
            }
            clickRow(8)
        }
        compare(tab.lastBox !== null, data.box)
        if (data.box)
            tab.lastBox.rejected()
        compare(DeviceListRecords.unit(7).channelsList[0].channelName, data.name)
        compare(appController._callsTo("requesetchangeChannelName"), [])
    }

    function test_leavingTheTabDiscardsTheEdit() {
        makeTab(units())
        var field = editor(7, 1)
        typeInto(field, "vox2")
        harness.settingQML.currentTabSelect = 1
        findIn(harness, "tabDevice").closeTab()
        compare(field.text, "Vox1")
        compare(tab.lastBox, null)
        compare(appController._callsTo("requesetchangeChannelName"), [])
    }

    function test_blankNames() {
        makeTab(units())
        compare(editor(7, 2).text, "")
        // Folding a unit whose channels have no names asks nothing.
        mouseClick(findIn(rowOf(8), "maToggle"))
        compare(tab.lastBox, null)
        // An emptied name of an unlinked unit is stored blank.
        typeInto(editor(7, 1), "", Qt.Key_Backspace)
        keyClick(Qt.Key_Return)
        verify(tab.lastBox !== null)
        tab.lastBox.accepted()
        compare(DeviceListRecords.unit(7).channelsList[0].channelName, "-1")
    }

    function test_limitMode() {
        makeTab(units())
        harness.isLimitMode = true
        var field = editor(7, 1)
        compare(field.readOnly, true)
        compare(String(field.color), "#808080")
        field.forceActiveFocus()
        compare(selection(), "7:")
        keyClick("z")
        keyClick(Qt.Key_Return)
        compare(field.text, "VOX1")
        compare(tab.lastBox, null)
    }

    // ---- Charger label ----
    function chargers(linked) {
        return [{ categoryName: "Battery Charger", devices: [
                      { id: 3, modelName: "KLV-PWR6N", bandName: "", matchedStatus: linked === true, channels: [
                            { id: 1, chargerNo: 1, chargerName: "MAIN" }, { id: 2, chargerNo: 2, chargerName: "MAIN" } ] } ] }]
    }

    function label(channelId) {
        return findIn(findIn(rowOf(3), "rowItemUnitListDetailContent_" + channelId), "itemColumnLabelName")
    }

    function test_labelOnThePrimaryChargerOnly() {
        makeTab(chargers())
        compare(label(1).text, "MAIN")
        compare(label(2).text, "----")
        compare(label(2).enabled, false)
        compare(label(1).maximumLength, 16)
    }

    function test_labelAnswers_data() {
        return [
            { tag: "linked", linked: true, stored: "MAIN" },
            { tag: "unlinked", linked: false, stored: "FRONT" }
        ]
    }

    function test_labelAnswers(data) {
        makeTab(chargers(data.linked))
        typeInto(label(1), "front", Qt.Key_Return)
        compare(tab.lastBox.title, "Change Label Name")
        tab.lastBox.accepted()
        compare(appController._callsTo("requesetchangeChargeName"), [[3, "FRONT"]])
        compare(DeviceListRecords.unit(3).channelsList[0].chargerName, data.stored)
        compare(tab.isDlMsgShowing, false)
        compare(harness.isShowModalWindow, 0)
    }

    function test_labelReadOnlyInLimitMode() {
        makeTab(chargers())
        harness.isLimitMode = true
        compare(label(1).readOnly, true)
        compare(String(label(1).color), "#808080")
    }

    function test_labelTypedBeforeFoldingComesBack() {
        makeTab(chargers())
        var field = label(1)
        typeInto(field, "stage")
        var toggle = findIn(rowOf(3), "recItemColumnToggle")
        DeviceListRecords.unit(3).isSimple = true
        compare(field.text, "MAIN")
        compare(toggle.isCloseToggle, true)
        DeviceListRecords.unit(3).isSimple = false
        compare(field.text, "stage")
        // The fold flag still follows the unit.
        DeviceListRecords.unit(3).isSimple = true
        compare(toggle.isCloseToggle, true)
        compare(appController._callsTo("requesetchangeChargeName"), [])
    }
}
