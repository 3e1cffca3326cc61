import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Device Profiles editor's state: opening at the remembered selection,
// fitting the host, the Save and add-frequency rules, the overlap checks of
// the specific-frequency mirror, the lock layer, the two instances and the
// language switch.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesState"

        function test_opening_data() {
            return [
                { tag: "band without name or power", band: 1, bandId: 2, bandText: "", rx: "2", tx: "", txValue: -1,
                  modulation: "Analog", rf: "Standard", type: "In-Ear Monitor" },
                { tag: "band with power", band: 0, bandId: 1, bandText: "A1", rx: "1", tx: "25 mW", txValue: 25,
                  modulation: "Digital", rf: "High Density", type: "Wireless Microphone" }
            ]
        }

        function test_opening(data) {
            remember(1, 0, data.band)
            open()
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [1, 0, data.band])
            compare([ed.idManufacture, ed.idModel, ed.idBand], [20, 1, data.bandId])
            compare(find("lvModelList").count, 1)
            compare(find("lvBandList").count, 2)
            var loads = appController._calls().filter(function (n) {
                return ["cancelModelProfile", "collectionInfoOfModelProfile", "getSpecificFrequencyModelProfiles",
                        "getModelProfile", "getTXPowerList"].indexOf(n) >= 0
            })
            // The Filter/Intermodulation page reads the working copy by itself
            // once a band is selected, until the editor first hands it one.
            compare(loads, ["getModelProfile", "cancelModelProfile", "collectionInfoOfModelProfile",
                            "getSpecificFrequencyModelProfiles", "getModelProfile", "getTXPowerList"])
            compare(appController._callsTo("collectionInfoOfModelProfile"), [[20, 1, data.bandId]])
            compare(field("txtInManuDetail"), "Birch Sound")
            compare(field("txtInModelDetail"), "KLV-QD6630")
            compare(field("txtInBandDetail"), data.bandText)
            compare(field("txtInRxDetail"), data.rx)
            compare(field("txtInStepSizeDetail"), "0.025")
            compare(field("txtTXPowerCombobox"), data.tx)
            compare(find("txtTXPowerCombobox").txValue, data.txValue)
            compare(field("txtModulationTypeCombobox"), data.modulation)
            compare(field("txtRfModeCombobox"), data.rf)
            compare(field("txtDeviceTypeCombobox"), data.type)
            compare(ed.isserialmode, 1)
            compare(find("bandRow" + data.band).background.color.toString(), "#d3e0ee")
            verify(!ed.dataChanged)
        }

        function test_opening_charger_model() {
            remember(0, 1, 0)
            open()
            compare(field("txtInModelDetail"), "KLV-PWR6N")
            compare(field("txtDeviceTypeCombobox"), "Battery Charger")
            compare(["txtInBandDetail", "txtInStepSizeDetail", "txtTXPowerCombobox", "txtModulationTypeCombobox",
                     "txtInRxDetail"].map(field), ["", "", "", "", ""])
            verify(!find("addSpecFreq").enabled)
        }

        function test_opening_finds_remembered_entry_by_id() {
            remember(1, 0, 0)
            var changed = lib.library.slice()
            changed.unshift([30, "Cedar Labs", [[7, "CX", [[1, "C1", "1", 0.025, 10, "Wireless Microphone", 0, 0]]]]])
            appController._pfUse(changed)
            open()
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [2, 0, 0])
            compare(appController._callsTo("collectionInfoOfModelProfile"), [[20, 1, 1]])
            compare(field("txtInManuDetail"), "Birch Sound")
        }

        function test_opening_forgets_vanished_entry() {
            remember(1, 0, 0)
            appController._pfUse([lib.library[0]])
            open()
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [-1, -1, -1])
            compare([ed.idManufacture, ed.idModel, ed.idBand], [-1, -1, -1])
            compare(field("txtInManuDetail"), "")
            compare(appController._callsTo("collectionInfoOfModelProfile"), [])
        }

        function test_opening_ends_composing_left_from_last_time() {
            remember(1, 0, 0)
            open()
            click(row("lvDeviceList", 0))
            verify(ed.newTempModel)
            host.visible = false
            open()
            verify(!ed.newTempModel)
        }

        function test_fit_data() {
            return [
                { tag: "tall screen", available: 1000, macOS: false, height: 850, y: 75 },
                { tag: "short screen", available: 700, macOS: false, height: 700, y: 0 },
                { tag: "macOS", available: 1000, macOS: true, height: 828, y: 86 }
            ]
        }

        function test_fit(data) {
            KitTheme.isMacOS = data.macOS
            try {
                appController.selectedScreen = { x: 0, y: 0, width: 1920, height: data.available }
                open()
                compare(host.height, data.height)
                compare(host.x, 960 - 335)
                compare(host.y, data.y)
            } finally {
                KitTheme.isMacOS = false
            }
        }

        function test_fit_on_drag_release_keeps_place() {
            appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1000 }
            open()
            host.x = 40
            host.y = 50
            appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 600 }
            var drag = find("maTitleDrag")
            mousePress(drag, 100, 10)
            mouseRelease(drag, 100, 10)
            compare(host.height, 600)
            compare([host.x, host.y], [40, 50])
        }

        // (isNewModel, manufacturer index, dataChanged, names, device type, isDelete) -> Save enabled
        function test_save_rule_data() {
            return [
                { tag: "nothing chosen, edits", isNew: false, manu: -1, changed: true, names: ["a", "b", "c"], type: "", del: false, enabled: false },
                { tag: "nothing chosen, deletion made", isNew: false, manu: -1, changed: false, names: ["", "", ""], type: "", del: true, enabled: true },
                { tag: "chosen, edits, names", isNew: false, manu: 0, changed: true, names: ["a", "b", "c"], type: "", del: false, enabled: true },
                { tag: "chosen, no edits", isNew: false, manu: 0, changed: false, names: ["a", "b", "c"], type: "", del: false, enabled: false },
                { tag: "new model, edits", isNew: true, manu: -1, changed: true, names: ["a", "b", "c"], type: "", del: false, enabled: true },
                { tag: "blank band", isNew: true, manu: -1, changed: true, names: ["a", "b", "   "], type: "Wireless Microphone", del: false, enabled: false },
                { tag: "charger without band", isNew: true, manu: -1, changed: true, names: ["a", "b", ""], type: "Battery Charger", del: false, enabled: true },
                { tag: "charger without model", isNew: true, manu: -1, changed: true, names: ["a", " ", ""], type: "Battery Charger", del: false, enabled: false }
            ]
        }

        function test_save_rule(data) {
            open()
            ed.isNewModel = data.isNew
            ed.selectingIndexManufacture = data.manu
            ed.dataChanged = data.changed
            find("txtInManuDetail").text = data.names[0]
            find("txtInModelDetail").text = data.names[1]
            find("txtInBandDetail").text = data.names[2]
            find("txtDeviceTypeCombobox").text = data.type
            ed.isDelete = data.del
            compare(find("saveBtn").enabled, data.enabled)
            compare(find("saveBtn").border.color.toString(), data.enabled ? "#ffffff" : "#69737c")
        }

        // A deletion reaches the database with the next Save: Save is
        // enabled until the deletion has been saved, then nothing is left.
        function test_save_enabled_after_confirmed_delete() {
            remember(1, 0, 0)
            open()
            verify(!find("saveBtn").enabled)
            clickName("deleteBtn")
            answer(true)
            verify(ed.isDelete)
            verify(find("saveBtn").enabled)
            clickName("saveBtn")
            answer(true)
            compare(appController._callsTo("saveModelProfile").length, 1)
            verify(!ed.isDelete)
            verify(!find("saveBtn").enabled, "nothing left to save")
        }

        function test_add_frequency_rule_data() {
            return [
                { tag: "library band", remember: [1, 0, 0], act: "", rows: 0, valid: true, enabled: true },
                { tag: "charger model", remember: [0, 1, 0], act: "", rows: 0, valid: true, enabled: false },
                { tag: "controller refuses", remember: [1, 0, 0], act: "", rows: 0, valid: false, enabled: false },
                { tag: "100 rows", remember: [1, 0, 0], act: "", rows: 100, valid: true, enabled: false },
                { tag: "model without band", remember: [1, 0, -1], act: "", rows: 0, valid: true, enabled: false },
                { tag: "new model", remember: [-1, -1, -1], act: "new", rows: 0, valid: true, enabled: true },
                { tag: "new charger model", remember: [-1, -1, -1], act: "newCharger", rows: 0, valid: true, enabled: false }
            ]
        }

        function test_add_frequency_rule(data) {
            remember(data.remember[0], data.remember[1], data.remember[2])
            open()
            if (data.act !== "")
                clickName("newDeviceBtn")
            if (data.act === "newCharger")
                find("txtDeviceTypeCombobox").text = "Battery Charger"
            if (!data.valid)
                appController.returns.checkValidSpecificFrequencyModelProfiles = false
            if (data.rows > 0) {
                var rows = []
                for (var i = 0; i < data.rows; ++i)
                    rows.push({ freqStart: 500 + i, freqEnd: -1, type: 0 })
                find("specFreqItem").model = rows
            }
            compare(ed.checkEnableAddSpecFreqButton(), data.enabled)
        }

        // The mirror holds [500-600]; a row checks an input against it.
        function test_overlap_data() {
            return [
                { tag: "touching range", s: 600, e: 700, index: 1, ok: false },
                { tag: "enclosing range", s: 450, e: 650, index: 1, ok: false },
                { tag: "single inside", s: 550, e: -1, index: 1, ok: false },
                { tag: "end inside", s: -1, e: 520, index: 1, ok: false },
                { tag: "apart", s: 601, e: 700, index: 1, ok: true },
                { tag: "own row", s: 450, e: 650, index: 0, ok: true }
            ]
        }

        function test_overlap(data) {
            ed.arrayFrequencyRange = []
            ed.updateArrayFrequencyRange(500, 600, 1)
            compare(ed.checkValidOfInputRange(data.s, data.e, data.index), data.ok)
        }

        function test_mirror_entries() {
            ed.arrayFrequencyRange = []
            ed.updateArrayFrequencyRange(480, -1, 1)
            ed.updateArrayFrequencyRange(-1, 700, 1)
            ed.updateArrayFrequencyRange(-1, -1, 1)
            ed.updateArrayFrequencyRange(520, 999, 0)
            compare(JSON.stringify(ed.arrayFrequencyRange), JSON.stringify([
                { freqS: 480, freqE: 480 }, { freqS: 700, freqE: 700 }, { freqS: -1, freqE: -1 }, { freqS: 520, freqE: 520 }]))
            verify(!ed.checkValidOfInputRange(480, -1, 9), "a half range is mirrored as its point")
            verify(ed.checkValidOfInputRange(100, 200, 9), "an entry (-1, -1) is not compared")
            ed.updateValueForFreqEndInArray(520, 520, 530)
            compare(ed.arrayFrequencyRange[3].freqE, 530)
        }

        function test_device_type_mapping() {
            compare(ed.getDeviceType("Battery Charger"), setting.category_battery_charger_language)
            compare(ed.getDeviceType("Speaker"), "")
            compare(ed.getDeviceTypeOriginal(setting.category_in_ear_monitor_language), "In-Ear Monitor")
            compare(ed.getDeviceTypeOriginal("Speaker"), "")
        }

        function test_lock_data() {
            return [
                { tag: "menu, 1", menu: true, count: 1, locked: false },
                { tag: "menu, 2", menu: true, count: 2, locked: true },
                { tag: "menu, 3", menu: true, count: 3, locked: true },
                { tag: "add unit, 2", menu: false, count: 2, locked: false },
                { tag: "add unit, 3", menu: false, count: 3, locked: true },
                { tag: "add unit, 4", menu: false, count: 4, locked: true }
            ]
        }

        function test_lock(data) {
            var editor = data.menu ? scene.menuEditor : scene.addUnitEditor
            open(editor)
            scene.isShowModalWindow = data.count
            compare(editor.isLockScreen, data.locked)
            compare(find("recLockScreen", editor).visible, data.locked)
        }

        function test_hidden_instance_stays_quiet() {
            remember(1, 0, 0)
            open(scene.addUnitEditor)
            scene.windowAddUnit_DeviceProfiles.visible = false
            open(scene.menuEditor)
            var addUnitBand = scene.addUnitEditor.idBand
            appController._clearCalls()
            // The visible editor deletes the band; only it refills.
            ed.deleteClicked()
            answer(true)
            compare(appController._callsTo("getBand").length, 1)
            compare(appController._callsTo("collectionInfoOfModelProfile").pop(), [20, 1, 2])
            compare(scene.addUnitEditor.idBand, addUnitBand)
            // The hidden one catches up when it opens.
            scene.windowDeviceProfiles.visible = false
            open(scene.addUnitEditor)
            compare(find("lvBandList", scene.addUnitEditor).count, 1)
        }

        function test_language_switch_data() {
            return [
                { tag: "shown", shown: true },
                { tag: "hidden", shown: false }
            ]
        }

        function test_language_switch(data) {
            if (data.shown)
                open()
            var names = ["txtHeaderTitle", "txtManufacturer", "txtModel", "txtBand", "txtSave", "txtClear", "txtDelete"]
            var english = ["Device Profiles", "Manufacturer", "Model", "Band", "Save", "Clear", "Delete"]
            // The detail page's column headers show the names the window keeps.
            var headers = ["headerTXPower", "headerIntermod", "headerSpecFreqType", "headerSpecFreqStart", "headerSpecFreqEnd"]
            var headerNames = ["nameTXPowerHeader", "nameIntermodHeader", "nameSpecFreqType", "nameSpecFreqStart", "nameSpecFreqEnd"]
            switchLanguage("japanese")
            compare(headers.map(field), ["TX Power", "Intermod source", "Type", "Start", "End"].map(function (t) {
                return qsTranslate("DLDeviceProfiles", t)
            }))
            // The command buttons' labels show their button's text.
            compare(names.slice(1).map(field), english.slice(1).map(function (t) {
                return qsTranslate("DLDeviceProfiles", t)
            }))
            compare(field("txtHeaderTitle"), qsTranslate("Setting", "Device Profiles"))
            compare(field("detailProfilesTabButton"), qsTranslate("DLDeviceProfiles", "Detail Profiles"))
            compare(ed.subFilter, qsTranslate("DLDeviceProfiles", ed.mtFilter))
            switchLanguage("english")
            compare(headers.map(field), ["TX Power", "Intermod source", "Type", "Start", "End"])
            compare(names.map(field), english)
            compare(field("detailProfilesTabButton"), "Detail Profiles")
            compare(field("filterIntermodulationTabButton"), "Filter/Intermodulation")
            compare([ed.subFilter, ed.subBtnOKAddTXPower, ed.subIntermodulation], ["Filter", "OK", "Intermodulation Spacing"])
        }
    }
}
