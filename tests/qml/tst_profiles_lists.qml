import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The library lists of the Device Profiles editor: clicks on manufacturer,
// model and band rows, the refills after a deletion with the repair of the
// remembered selection, and the refills after a save and after TX-power
// changes.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesLists"

        function remembered() {
            return [setting.indexManufactureSelected, setting.idManufactureSelected, setting.nameManufactureSelected,
                    setting.indexModelSelected, setting.idModelSelected, setting.nameModelSelected,
                    setting.indexBandSelected, setting.idBandSelected, setting.nameBandSelected]
        }

        function test_manufacturer_click_data() {
            return [
                { tag: "another manufacturer", index: 0, name: "Alder Audio", id: 10, models: 2 },
                { tag: "the chosen one again", index: 1, name: "Birch Sound", id: 20, models: 1 }
            ]
        }

        function test_manufacturer_click(data) {
            remember(1, 0, 0)
            open()
            ed.dataChanged = true
            ed.moreRobustStart = 5
            appController._clearCalls()
            click(row("lvDeviceList", data.index))
            var order = appController._calls().filter(function (n) {
                return ["cancelModelProfile", "getModel", "newModel", "getSpecificFrequencyModelProfiles", "getModelProfile", "getTXPowerList"].indexOf(n) >= 0
            })
            compare(order, ["cancelModelProfile", "getModel", "newModel", "getSpecificFrequencyModelProfiles", "getModelProfile", "getTXPowerList"])
            verify(ed.newTempModel)
            verify(!ed.isNewModel)
            verify(!ed.dataChanged)
            compare(ed.moreRobustStart, 0)
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [data.index, -1, -1])
            compare(ed.idManufacture, data.id)
            compare(field("txtInManuDetail"), data.name)
            compare(field("txtInModelDetail"), "")
            compare(find("lvModelList").count, data.models)
            compare(find("lvBandList").count, 0)
            compare(ed.newManufactureName, "New Manufacturer")
            compare(find("rpFilterIntermodulation").count, 1)
        }

        // Click on a model row: dataChanged cleared only for another row
        // while no new model is composed.
        function test_model_click_data() {
            return [
                { tag: "another row", first: 1, second: 0, isNew: false, kept: false },
                { tag: "same row", first: 0, second: 0, isNew: false, kept: true },
                { tag: "another row while composing", first: 1, second: 0, isNew: true, kept: true }
            ]
        }

        function test_model_click(data) {
            remember(0, data.first, 0)
            open()
            ed.isNewModel = data.isNew
            ed.dataChanged = true
            ed.newTempModel = true
            click(row("lvModelList", data.second))
            compare(ed.dataChanged, data.kept)
            verify(!ed.newTempModel)
            verify(!ed.isNewModel)
            compare(ed.selectingIndexModel, data.second)
            compare([ed.selectingIndexBand, ed.idBand], [-1, -1])
            compare(find("lvBandList").count, 1)
            compare(field("txtInBandDetail"), "")
            compare(ed.isserialmode, -1)
        }

        // A row takes no keyboard focus: a name being typed in a detail
        // field stays in editing while a row of any list is clicked.
        function test_row_click_leaves_focus_data() {
            return [
                { tag: "manufacturer", list: "lvDeviceList", index: 0, field: "txtInModelDetail" },
                { tag: "model", list: "lvModelList", index: 0, field: "txtInManuDetail" },
                { tag: "band", list: "lvBandList", index: 1, field: "txtInManuDetail" }
            ]
        }

        function test_row_click_leaves_focus(data) {
            remember(1, 0, 0)
            open()
            var editing = find(data.field)
            editing.forceActiveFocus()
            verify(editing.activeFocus)
            click(row(data.list, data.index))
            verify(editing.activeFocus, data.field + " lost the focus")
        }

        function test_band_click_loads_another_band_only() {
            remember(1, 0, 0)
            open()
            ed.dataChanged = true
            appController._clearCalls()
            click(row("lvBandList", 0))
            compare(appController._callsTo("collectionInfoOfModelProfile"), [])
            verify(ed.dataChanged)
            click(row("lvBandList", 1))
            compare(appController._callsTo("collectionInfoOfModelProfile"), [[20, 1, 2]])
            verify(!ed.dataChanged)
            compare(find("bandRow1").children[0].text, "---")
        }

        function test_band_click_of_charger_empties_fields() {
            remember(0, 1, -1)
            open()
            click(row("lvBandList", 0))
            compare(ed.idBand, 1)
            compare(["txtInBandDetail", "txtInStepSizeDetail", "txtTXPowerCombobox", "txtModulationTypeCombobox",
                     "txtInRxDetail"].map(field), ["", "", "", "", ""])
        }

        function deleteChosenBand() {
            ed.deleteClicked()
            answer(true)
        }

        function test_delete_band_keeps_model() {
            remember(1, 0, 0)
            open()
            deleteChosenBand()
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [1, 0, 0])
            compare([ed.idManufacture, ed.idModel, ed.idBand], [20, 1, 2])
            compare(field("txtInManuDetail"), "Birch Sound")
            compare(field("txtInModelDetail"), "KLV-QD6630")
            compare(find("lvBandList").count, 1)
            compare(appController._callsTo("collectionInfoOfModelProfile").pop(), [20, 1, 2])
            // The remembered band is gone: it takes the editor's choice.
            compare(remembered(), [1, 20, "Birch Sound", 0, 1, "KLV-QD6630", 0, 2, ""])
        }

        function test_delete_model_keeps_manufacturer() {
            remember(0, 1, 0)
            open()
            deleteChosenBand()
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [0, 0, 0])
            compare([ed.idManufacture, ed.idModel, ed.idBand], [10, 5, 3])
            compare(field("txtInModelDetail"), "BX-100")
            compare(find("lvModelList").count, 1)
            compare(remembered(), [0, 10, "Alder Audio", 0, 5, "BX-100", 0, 3, "B3"])
        }

        function test_delete_manufacturer_chooses_first_of_everything() {
            remember(1, 0, 0)
            open()
            deleteChosenBand()
            deleteChosenBand()
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [0, 0, 0])
            compare([ed.idManufacture, ed.idModel, ed.idBand], [10, 5, 3])
            compare(find("lvDeviceList").count, 1)
            compare(field("txtInBandDetail"), "B3")
            compare(appController._callsTo("collectionInfoOfModelProfile").pop(), [10, 5, 3])
            compare(remembered(), [0, 10, "Alder Audio", 0, 5, "BX-100", 0, 3, "B3"])
        }

        function test_delete_last_manufacturer_clears_everything() {
            var solo = [[30, "Solo", [[1, "S1", [[1, "x", "1", 0.025, 10, "Wireless Microphone", 0, 0]]]]]]
            appController._pfUse(solo)
            remember(0, 0, 0, solo)
            open()
            deleteChosenBand()
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [-1, -1, -1])
            compare([ed.idManufacture, ed.idModel, ed.idBand], [-1, -1, -1])
            compare(find("lvDeviceList").count, 0)
            compare(remembered(), [-1, -1, "", -1, -1, "", -1, -1, ""])
        }

        function test_delete_keeps_remembered_entry_that_exists() {
            remember(1, 0, 1)
            open()
            click(row("lvBandList", 0))
            deleteChosenBand()
            compare(ed.idBand, 2)
            compare(remembered(), [1, 20, "Birch Sound", 0, 1, "KLV-QD6630", 1, 2, ""])
        }

        function test_save_refills_manufacturers_only() {
            remember(1, 0, 0)
            open()
            appController._clearCalls()
            appController.modelProfileChanged()
            compare(appController._callsTo("getManufacture").length, 1)
            compare(appController._callsTo("getModel").length, 0)
            compare(ed.selectingIndexManufacture, 1)
        }

        function test_tx_power_change_chooses_last_row() {
            remember(1, 0, 0)
            appController.pfTxOf = { "20/1/1": [[1, 10, false], [4, 50, true]] }
            open()
            compare(find("lvTXPower").count, 2)
            appController.addTxPower("75", false)
            compare(find("lvTXPower").count, 3)
            compare(find("lvTXPower").currentIndex, 2)
            compare(find("lvTXPower").idTxPowerChoosen, 5)
        }
    }
}
