import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Detail Profiles page of the Device Profiles editor: what the fields
// take, the detail store, names loaded from the library, the drop-downs'
// opening rules and their choices.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesDetail"

        function openBand() {
            remember(1, 0, 0)
            open()
        }

        function typeInto(name, text) {
            // Into an emptied field: what a field makes of each key on its
            // own, without a selection to replace.
            var input = find(name)
            input.text = ""
            input.forceActiveFocus()
            typeText(input, text)
            return input.text
        }

        function repeat(ch, count) {
            var text = ""
            for (var i = 0; i < count; ++i)
                text += ch
            return text
        }

        function test_field_rules_data() {
            return [
                { tag: "manufacturer, 30 characters", field: "txtInManuDetail", typed: repeat("m", 30), shown: repeat("m", 30) },
                { tag: "manufacturer, 31st refused", field: "txtInManuDetail", typed: repeat("m", 31), shown: repeat("m", 30) },
                { tag: "manufacturer, punctuation", field: "txtInManuDetail", typed: "A&B, Inc.", shown: "A&B, Inc." },
                { tag: "manufacturer, not ASCII", field: "txtInManuDetail", typed: "Aé", shown: "A" },
                { tag: "model, 17th refused", field: "txtInModelDetail", typed: repeat("x", 17), shown: repeat("x", 16) },
                { tag: "band, letters and blanks", field: "txtInBandDetail", typed: "A1 b", shown: "A1 b" },
                { tag: "band, hyphen", field: "txtInBandDetail", typed: "A-1", shown: "A1" },
                { tag: "rx, one digit", field: "txtInRxDetail", typed: "4", shown: "4" },
                { tag: "rx, out of range", field: "txtInRxDetail", typed: "5", shown: "" },
                { tag: "rx, second digit", field: "txtInRxDetail", typed: "12", shown: "1" },
                { tag: "step, 1000", field: "txtInStepSizeDetail", typed: "1000", shown: "1000" },
                { tag: "step, 1001", field: "txtInStepSizeDetail", typed: "1001", shown: "100" },
                { tag: "step, 0", field: "txtInStepSizeDetail", typed: "0", shown: "" },
                { tag: "step, leading zero", field: "txtInStepSizeDetail", typed: "05", shown: "5" },
                { tag: "step, decimal point", field: "txtInStepSizeDetail", typed: "2.5", shown: "25" }
            ]
        }

        function test_field_rules(data) {
            openBand()
            compare(typeInto(data.field, data.typed), data.shown)
        }

        function test_step_unit_follows_text() {
            openBand()
            compare(field("txtInStepSizeDetailUnit"), "kHz")
            typeInto("txtInStepSizeDetail", "")
            compare(field("txtInStepSizeDetailUnit"), "")
            typeInto("txtInStepSizeDetail", "25")
            compare(field("txtInStepSizeDetailUnit"), "kHz")
        }

        function test_band_edit_stores_details() {
            openBand()
            find("txtInStepSizeDetail").text = ""
            find("txtTXPowerCombobox").text = "50 mW"
            typeInto("txtInBandDetail", "B2")
            keyClick(Qt.Key_Return)
            verify(ed.dataChanged)
            compare(appController._callsTo("saveDetailProfilesInfo").pop(),
                    ["Birch Sound", "KLV-QD6630", 0, 50, "B2", "1", "Wireless Microphone"])
        }

        function test_store_sends_stored_device_type_key() {
            openBand()
            setting.category_wireless_microphones_language = "Drahtlosmikrofon"
            find("txtDeviceTypeCombobox").text = "Drahtlosmikrofon"
            find("txtInModelDetail").forceActiveFocus()
            ed.funcChangeData()
            compare(appController._callsTo("saveDetailProfilesInfo").pop()[6], "Wireless Microphone")
        }

        function test_unchanged_edit_still_stores() {
            openBand()
            find("txtInModelDetail").forceActiveFocus()
            ed.funcChangeData()
            verify(!ed.dataChanged)
            compare(appController._callsTo("saveDetailProfilesInfo").length, 1)
        }

        function test_rx_and_step_wait_while_a_box_is_open_data() {
            return [
                { tag: "rx", field: "txtInRxDetail", typed: "3" },
                { tag: "step", field: "txtInStepSizeDetail", typed: "50" }
            ]
        }

        function test_rx_and_step_wait_while_a_box_is_open(data) {
            openBand()
            ed.isShowingDlg = true
            typeInto(data.field, data.typed)
            ed.funcChangeData()
            compare(appController._callsTo("saveDetailProfilesInfo"), [])
            verify(!ed.dataChanged)
        }

        function test_charger_type_locks_band_fields() {
            openBand()
            find("txtDeviceTypeCombobox").text = setting.category_battery_charger_language
            ;["txtInBandDetail", "txtInRxDetail", "txtInStepSizeDetail"].forEach(function (name) {
                click(find(name))
                verify(!find(name).activeFocus, name)
            })
            click(find("txtInModelDetail"))
            verify(find("txtInModelDetail").activeFocus)
        }

        function test_long_or_foreign_names_kept_data() {
            return [
                { tag: "40 characters", name: "Manufacturer with a name of forty chars." },
                { tag: "umlaut", name: "Müller Funk" }
            ]
        }

        function test_long_or_foreign_names_kept(data) {
            var library = lib.library.slice()
            library[1] = [20, data.name, lib.library[1][2]]
            appController._pfUse(library)
            remember(1, 0, 0, library)
            open()
            compare(field("txtInManuDetail"), data.name)
            typeInto("txtInBandDetail", "B9")
            keyClick(Qt.Key_Return)
            compare(appController._callsTo("saveDetailProfilesInfo").pop()[0], data.name)
            compare(field("txtInManuDetail"), data.name)
        }

        function openMenu(fieldName, menuName) {
            click(find(fieldName + "Box"))
            return find(menuName)
        }

        function test_dropdown_opening_data() {
            return [
                { tag: "library model, TX", state: "library", field: "recTXPowerDetail", menu: "menuTXPower", opens: true },
                { tag: "library model, device type", state: "library", field: "recDeviceTypeDetail", menu: "menuDeviceType", opens: false },
                { tag: "library model, modulation", state: "library", field: "recModulationTypeDetail", menu: "menuModulationType", opens: false },
                { tag: "new model, device type", state: "new", field: "recDeviceTypeDetail", menu: "menuDeviceType", opens: true },
                { tag: "new model, modulation", state: "new", field: "recModulationTypeDetail", menu: "menuModulationType", opens: true },
                { tag: "smaller series, RF mode", state: "library", field: "recRfModeDetail", menu: "menuRfMode", opens: true },
                { tag: "other series, RF mode", state: "otherSeries", field: "recRfModeDetail", menu: "menuRfMode", opens: false }
            ]
        }

        function test_dropdown_opening(data) {
            if (data.state === "otherSeries")
                remember(0, 0, 0)
            else
                remember(1, 0, 0)
            open()
            if (data.state === "new")
                clickName("newDeviceBtn")
            var menu = openMenu(data.field, data.menu)
            compare(menu.visible, data.opens)
            if (data.field === "recRfModeDetail")
                compare(find("recRfModeDetailBox").border.color.toString(), data.opens ? "#ffffff" : "#69737c")
            menu.close()
        }

        function test_long_tx_list_scrolls() {
            var rows = []
            for (var i = 1; i <= 30; ++i)
                rows.push([i, i * 10, false])
            remember(1, 0, 0)
            appController.pfTxOf = { "20/1/1": rows }
            open()
            var menu = openMenu("recTXPowerDetail", "menuTXPower")
            tryVerify(function () { return menu.opened })
            var list = findChild(menu.contentItem, "lvComboboxPopupTXPower")
            compare(list.count, 30)
            compare(list.height, 8 * scene.baseSmallButtonHeight)
            menu.close()
        }

        function choose(fieldName, menuName, rowName) {
            var menu = openMenu(fieldName, menuName)
            tryVerify(function () { return menu.opened })
            var row = null
            tryVerify(function () { row = findChild(menu.contentItem, rowName); return row !== null })
            click(row)
            tryVerify(function () { return !menu.visible })
        }

        function test_tx_power_choice_data() {
            return [
                { tag: "a power", row: "txPowerChoice1", text: "25 mW", value: 25 },
                { tag: "the blank power", row: "txPowerChoice0", text: "", value: -1 }
            ]
        }

        function test_tx_power_choice(data) {
            remember(1, 0, 0)
            appController.pfTxOf = { "20/1/1": [[1, -1, false], [2, 25, false]] }
            open()
            find("txtTXPowerCombobox").text = "25 mW"
            var flag = ed.txPowerUpdate
            choose("recTXPowerDetail", "menuTXPower", data.row)
            compare(field("txtTXPowerCombobox"), data.text)
            compare(find("txtTXPowerCombobox").txValue, data.value)
            compare(ed.txPowerUpdate, !flag)
            verify(ed.dataChanged)
        }

        function test_modulation_and_rf_choices() {
            openBand()
            clickName("newDeviceBtn")
            choose("recModulationTypeDetail", "menuModulationType", "modulationChoice1")
            compare(field("txtModulationTypeCombobox"), "Analog")
            compare(find("txtModulationTypeCombobox").modulationValue, 1)
            ed.isserialmode = 1
            var flag = ed.rfMode
            choose("recRfModeDetail", "menuRfMode", "rfModeChoice1")
            compare(field("txtRfModeCombobox"), "High Density")
            compare(find("txtRfModeCombobox").rfModevalue, 1)
            compare(ed.rfMode, !flag)
        }

        function test_device_type_choice_data() {
            return [
                { tag: "charger for a new model", state: "new", deletes: true },
                { tag: "charger under a manufacturer", state: "temp", deletes: false }
            ]
        }

        function test_device_type_choice(data) {
            appController.pfMasters = [["Wireless Microphone", 1, 2, 3, 4, 5, 6], ["Battery Charger", -7, 7, -8, 8, -9, 9]]
            openBand()
            if (data.state === "new")
                clickName("newDeviceBtn")
            else
                click(row("lvDeviceList", 1))
            find("txtInStepSizeDetail").text = "25"
            appController._clearCalls()
            var flag = ed.deviceTypeUpdate
            choose("recDeviceTypeDetail", "menuDeviceType", "deviceTypeChoice1")
            var calls = appController._calls().filter(function (n) {
                return ["getDeviceMaster", "deleteAllTxPower", "deleteAllSpecificFrequency", "saveDetailProfilesInfo"].indexOf(n) >= 0
            })
            compare(calls, data.deletes ? ["getDeviceMaster", "deleteAllTxPower", "deleteAllSpecificFrequency", "saveDetailProfilesInfo"]
                                        : ["getDeviceMaster", "saveDetailProfilesInfo"])
            compare(field("txtDeviceTypeCombobox"), "Battery Charger")
            compare(field("txtInStepSizeDetail"), data.deletes ? "" : "25")
            compare(appController._callsTo("saveDetailProfilesInfo")[0][6], "Battery Charger")
            compare([ed.moreRobustStart, ed.moreRobustEnd, ed.standardStart, ed.standardEnd, ed.moreFrequencyStart, ed.moreFrequencyEnd],
                    [-7, 7, -8, 8, -9, 9])
            compare(ed.deviceTypeUpdate, !flag)
            verify(ed.dataChanged)
        }
    }
}
