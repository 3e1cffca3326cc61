import QtQuick 2.15
import QtTest 1.2
import "harness"

// The Add Unit dialog's sections: library lists, frequency range, number of
// units and the inclusion group.
AddUnitCase {
    name: "AddUnitSections"

    function cleanup() { destroyMain() }

    // ---- Library ----
    function test_cascadeAndSavedChoice() {
        openAddUnit(1)
        mouseClick(row("manufacturer", 0))
        compare(item("lvModelList").count, 2)
        compare(dialog.manufactureName, "Brennick")
        compare(setting().idManufactureSelected, 10)
        mouseClick(row("model", 0))
        compare(item("lvBandList").count, 2)
        compare(setting().nameModelSelected, "KLV-QD6630")
        verify(!item("addUnit").enabled)
        mouseClick(row("band", 1))
        compare(dialog.bandName, "")
        compare(obj("bandRow1", dialog).children[0].text, "----")
        compare([setting().indexBandSelected, setting().idBandSelected], [1, 101])
        verify(item("addUnit").enabled)
        // Another maker empties the bands and disables Add.
        mouseClick(row("manufacturer", 1))
        compare(item("lvBandList").count, 0)
        verify(!item("addUnit").enabled)
        compare(dialog.selectingIndexBand, -1)
    }

    function test_outOfRangeRowsHidden() {
        openAddUnit(1)
        compare(row("manufacturer", 2).height, 0)
        verify(!row("manufacturer", 2).visible)
        verify(row("manufacturer", 1).height > 0)
    }

    // A record the frequency filter marks out of range takes no room; a
    // chosen one keeps the choice and shows highlighted again when let in.
    function test_filteredRowKeepsChoice() {
        openAddUnit(1)
        choose(0, 0, 0)
        lib.bands["10/1"][0].isInFrequencyRange = false
        compare(row("band", 0).height, 0)
        compare(dialog.selectingIndexBand, 0)
        compare(dialog.idBand, 100)
        verify(item("addUnit").enabled)
        lib.bands["10/1"][0].isInFrequencyRange = true
        verify(row("band", 0).height > 0)
        compare(String(row("band", 0).background.color), "#d3e0ee")
    }

    function test_bandClickFillsEmptyCount_data() {
        return [ { tag: "empty", count: "", after: "1", enabled: true },
                 { tag: "kept", count: "50", after: "50", enabled: true },
                 { tag: "full", count: "", devices: 1000, after: "", enabled: false } ]
    }

    function test_bandClickFillsEmptyCount(data) {
        openAddUnit(1)
        if (data.devices)
            lib.devices = data.devices
        item("tfieldActiveDevices").text = data.count
        choose(0, 0, 0)
        compare(item("tfieldActiveDevices").text, data.after)
        compare(item("addUnit").enabled, data.enabled)
    }

    // After the library changed, each level keeps its record by id.
    function test_libraryChanged_data() {
        return [
            { tag: "maker above deleted", change: "manufactureListChanged",
              edit: function (l) { l.makers = l.makers.slice(1); l.models[20] = l.models[20] },
              pick: [1, 0, 0], keeps: true, maker: 0, id: 20 },
            { tag: "chosen maker deleted", change: "manufactureListChanged",
              edit: function (l) { l.makers = [l.makers[1]] }, pick: [0, 0, 0], keeps: false },
            { tag: "model above deleted", change: "modelListChanged",
              edit: function (l) { l.models[10] = [l.models[10][1]] }, pick: [0, 1, 0], keeps: true, maker: 0, id: 10 },
            { tag: "chosen band deleted", change: "bandListChanged",
              edit: function (l) { l.bands["10/1"] = [l.bands["10/1"][1]] }, pick: [0, 0, 0], keeps: false },
            { tag: "band above deleted", change: "bandListChanged",
              edit: function (l) { l.bands["10/1"] = [l.bands["10/1"][1]] }, pick: [0, 0, 1], keeps: true, maker: 0, id: 10 },
        ]
    }

    function test_libraryChanged(data) {
        openAddUnit(1)
        choose(data.pick[0], data.pick[1], data.pick[2])
        var model = dialog.modelName, band = dialog.idBand
        verify(item("addUnit").enabled)
        data.edit(lib)
        appController[data.change]()
        if (data.keeps) {
            compare(dialog.selectingIndexManufacture, data.maker)
            compare(dialog.idManufacture, data.id)
            compare(dialog.modelName, model)
            compare(dialog.idBand, band)
            compare(setting().idBandSelected, band)
            verify(dialog.selectingIndexBand >= 0)
            verify(item("addUnit").enabled)
        } else {
            compare(dialog.selectingIndexBand, -1)
            compare(dialog.idBand, -1)
            verify(!item("addUnit").enabled)
        }
    }

    function test_profileSavedReloadsMakersOnly() {
        openAddUnit(1)
        choose(0, 0, 0)
        appController._clearCalls()
        appController.modelProfileChanged()
        compare(calledNames(["getManufacture", "getModel", "getBand"]), ["getManufacture"])
        compare(dialog.selectingIndexBand, 0)
    }

    // ---- Frequency range ----
    function typeInto(field, text) {
        clickAndType(field, text, Qt.Key_Return)
    }

    function test_frequencyCorrection_data() {
        return [
            { tag: "from below", field: "From", text: "100", from: "150.000", to: "2000.000", filter: [150, 2000] },
            { tag: "to below", field: "To", text: "100", from: "150.000", to: "2000.000", filter: [150, 2000] },
            { tag: "from above", field: "From", text: "2500", from: "150.000", to: "2000.000", filter: [150, 2000] },
            { tag: "to above", field: "To", text: "2500", from: "150.000", to: "2000.000", filter: [150, 2000] },
            { tag: "rounded down", field: "From", text: "470.0004", from: "470.000", to: "2000.000", filter: [470, 2000] },
            { tag: "rounded up", field: "From", text: "470.0006", from: "470.001", to: "2000.000", filter: [470.001, 2000] },
            { tag: "swapped", field: "From", text: "600", presetTo: "500.000", from: "500.000", to: "600.000", filter: [500, 600] },
            { tag: "equal", field: "From", text: "500", presetTo: "500.000", from: "500.000", to: "500.000", filter: null },
            { tag: "to cleared", field: "To", text: "", presetFrom: "500.000", presetTo: "600.000", from: "500.000", to: "",
              filter: [500, 2000] },
            { tag: "both empty", field: "From", text: "", from: "", to: "", filter: [150, 2000] },
            { tag: "lone point", field: "From", text: ".", from: "", to: "", filter: [150, 2000] },
        ]
    }

    function test_frequencyCorrection(data) {
        openAddUnit(1)
        var from = item("txtInputFromFrequency"), to = item("txtInputToFrequency")
        from.text = data.presetFrom ? data.presetFrom : ""
        to.text = data.presetTo ? data.presetTo : ""
        choose(0, 0, 0)
        appController._clearCalls()
        typeInto(data.field === "From" ? from : to, data.text)
        compare(from.text, data.from)
        compare(to.text, data.to)
        var calls = appController._callsTo("filterDataBaseExclusion")
        if (data.filter === null) {
            compare(calls.length, 0)
        } else {
            compare(calls.length, 1)
            fuzzyCompare(calls[0][0], data.filter[0], 0.0001)
            fuzzyCompare(calls[0][1], data.filter[1], 0.0001)
            compare(calls[0][2], false)
        }
        compare(dialog.selectingIndexBand, -1, "a finished edit ends the choice")
    }

    function test_frequencyBlockedWhileMessageUp() {
        openAddUnit(1)
        dialog.isShowingDlg = true
        appController._clearCalls()
        typeInto(item("txtInputFromFrequency"), "100")
        compare(item("txtInputFromFrequency").text, "100")
        compare(item("txtInputToFrequency").text, "")
        compare(appController._callsTo("filterDataBaseExclusion").length, 0)
    }

    function test_exclusionTickKeepsChoice() {
        openAddUnit(1)
        choose(0, 0, 0)
        appController._clearCalls()
        mouseClick(item("checkBoxExclusion"))
        compare(String(item("imgCheckBoxExclusion").source), "qrc:/resource/CheckIcon.png")
        compare(appController._callsTo("filterDataBaseExclusion"), [[150, 2000, true]])
        compare(dialog.selectingIndexBand, 0)
        verify(item("addUnit").enabled)
    }

    // ---- Number of units ----
    function test_steps_data() {
        return [
            { tag: "empty, up", start: "", button: "recIncreaseActiveDevices", after: "1" },
            { tag: "100, up", start: "100", button: "recIncreaseActiveDevices", after: "100" },
            { tag: "1, down", start: "1", button: "recReduceActive", after: "1" },
            { tag: "empty, down", start: "", button: "recReduceActive", after: "" },
            { tag: "5, down", start: "5", button: "recReduceActive", after: "4" },
            { tag: "capacity 3, up", start: "3", devices: 997, button: "recIncreaseActiveDevices", after: "3" },
        ]
    }

    function test_steps(data) {
        openAddUnit(1)
        if (data.devices)
            lib.devices = data.devices
        item("tfieldActiveDevices").text = data.start
        mouseClick(item(data.button))
        compare(item("tfieldActiveDevices").text, data.after)
    }

    // The step buttons are white: their arrows must be drawn dark enough to
    // be seen (the arrow pictures are light, made for dark fields).
    function test_stepArrowsVisible_data() {
        return [
            { tag: "up", button: "recIncreaseActiveDevices", arrow: "recIncreaseActiveDevicesArrow" },
            { tag: "down", button: "recReduceActive", arrow: "recReduceActiveArrow" },
        ]
    }

    function test_stepArrowsVisible(data) {
        openAddUnit(1)
        verifyArrowShows(item(data.button), item(data.arrow))
    }

    function test_typedCountCapped() {
        openAddUnit(1)
        lib.devices = 997
        typeInto(item("tfieldActiveDevices"), "50")
        compare(item("tfieldActiveDevices").text, "3")
        verify(!item("addUnit").enabled, "no band chosen")
    }

    function test_holdRepeats() {
        openAddUnit(1)
        var field = item("tfieldActiveDevices")
        field.text = "1"
        var button = item("recIncreaseActiveDevices")
        mousePress(button)
        compare(field.text, "1", "the press itself makes no step")
        tryVerify(function () { return Number(field.text) >= 3 }, 3000)
        mouseRelease(button)
        var stopped = field.text
        wait(450)
        compare(field.text, stopped)
        // Leaving the button stops the repeat too.
        mousePress(button)
        tryVerify(function () { return Number(field.text) > Number(stopped) }, 3000)
        mouseMove(item("editControl"), -20, -20)
        var left = field.text
        wait(450)
        compare(field.text, left)
        mouseRelease(item("editControl"), -20, -20)
    }

    // ---- Inclusion ----
    function test_inclusionChoiceGoesIntoRequest() {
        openAddUnit(1)
        mouseClick(item("recInclusionCombobox"))
        tryVerify(function () { return item("menuInclusion").opened }, 10000)
        // Rows of a pop-up are found from its list, not from the dialog.
        var inclusionRow = null
        tryVerify(function () {
            inclusionRow = findChild(item("lvComboboxPopupInclusion"), "inclusionRow1")
            return inclusionRow !== null && inclusionRow.width > 0
        }, 2000)
        mouseClick(inclusionRow)
        compare(item("txtInclusionCombobox").text, "Foyer")
        compare(item("recInclusionCombobox").inclusionGroupID, 8)
        choose(0, 0, 0)
        dialog.pressAdd()
        tryVerify(function () { return addRequests().length === 1 }, 10000)
        compare(addRequests()[0].slice(6, 8), [8, "Foyer"])
    }

    // The open list's rows are reached by keys: Tab or Shift+Tab into it,
    // Space chooses the row in focus; the last row opens the editor.
    function test_inclusionKeys_data() {
        return [ { tag: "Tab, Space", keys: [Qt.Key_Tab, Qt.Key_Space], name: "Stage", id: 7 },
                 { tag: "Tab twice, Space", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Space], name: "Foyer", id: 8 },
                 { tag: "Shift+Tab, Space", keys: [Qt.Key_Backtab, Qt.Key_Space], name: "", id: -1, editor: true } ]
    }

    function test_inclusionKeys(data) {
        openAddUnit(1)
        mouseClick(item("recInclusionCombobox"))
        tryVerify(function () { return item("menuInclusion").opened }, 10000)
        tryVerify(function () {
            var last = findChild(item("lvComboboxPopupInclusion"), "inclusionRow1")
            return last !== null && last.width > 0
        }, 2000)
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        tryVerify(function () { return !item("menuInclusion").opened }, 5000)
        compare(item("txtInclusionCombobox").text, data.name)
        compare(item("recInclusionCombobox").inclusionGroupID, data.id)
        compare(obj("windowAddUnit_Inclusions").visible, data.editor === true)
        if (data.editor)
            obj("windowAddUnit_Inclusions").visible = false
    }

    function test_deletedInclusionCleared_data() {
        return [ { tag: "chosen deleted", keep: [0], cleared: true },
                 { tag: "other deleted", keep: [1], cleared: false } ]
    }

    function test_deletedInclusionCleared(data) {
        openAddUnit(1)
        dialog.chooseInclusion(1)
        lib.inclusions = data.keep.map(function (i) { return lib.inclusions[i] })
        appController.inclusionItemChanged()
        compare(item("lvComboboxPopupInclusion").count, 1)
        compare(item("recInclusionCombobox").inclusionGroupID, data.cleared ? -1 : 8)
        compare(item("txtInclusionCombobox").text, data.cleared ? "" : "Foyer")
    }

    function test_newInclusionOpensEditor() {
        openAddUnit(1)
        mouseClick(item("recInclusionCombobox"))
        tryVerify(function () { return item("menuInclusion").opened }, 10000)
        mouseClick(item("recNewInclusion"))
        var editor = obj("windowAddUnit_Inclusions")
        verify(editor.visible)
        verify(item("subWindowLayer").visible)
        verify(obj("idAddDevice_Inclusion").isFromOpenAddDevice)
        compare(item("recInclusionCombobox").inclusionGroupID, -1)
        // With unapplied edits the editor asks; discarding them closes it.
        var inclusions = obj("idAddDevice_Inclusion")
        setting().inclusionHadChange = true
        editor.close()
        verify(editor.visible, "the editor is asked first")
        verify(inclusions.pendingBox !== null && inclusions.pendingBox.visible)
        inclusions.pendingBox.accepted()
        verify(!editor.visible)
    }

    function test_profileButtonOpensEditor() {
        openAddUnit(1)
        choose(0, 0, 0)
        mouseClick(item("profilerBtn"))
        var editor = obj("windowAddUnit_DeviceProfiles")
        verify(editor.visible)
        verify(item("subWindowLayer").visible)
        compare(setting().nameModelSelected, "KLV-QD6630")
        // Closed with nothing to save: the editor's closing step hides it.
        editor.close()
        verify(!editor.visible)
        compare(obj("txtFooterHintText1").text, "Select device and add to device list.")
    }
}
