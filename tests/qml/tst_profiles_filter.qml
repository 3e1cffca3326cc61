import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Test 1.0

// The Filter/Intermodulation page of the Device Profiles editor: the blank
// block, the filter type, the reactions to the Detail Profiles choices, the
// numeric spacing inputs and the inter-modulation list.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesFilter"

        // The library band Birch Sound / KLV-QD6630 / A1.
        function libraryBand() { return appController.pfLib[1].models[0].bands[0] }

        function openFilter() {
            open()
            clickName("filterIntermodulationTabButton")
        }

        function openLibraryBand() {
            remember(1, 0, 0)
            openFilter()
        }

        function openNewModel() {
            remember(1, 0, 0)
            openFilter()
            clickName("newDeviceBtn")
            clickName("filterIntermodulationTabButton")
            ed.dataChanged = false
        }

        function blocks() {
            var page = find("filterIntermodulation")
            var found = []
            var walk = function (item) {
                if (item.objectName === "recModelTempFilter")
                    found.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(page)
            return found
        }

        function block() {
            var all = []
            tryVerify(function () { all = blocks(); return all.length > 0 })
            return all[0]
        }

        function inBlock(name, where) {
            var item = findChild(where || block(), name)
            verify(item !== null, "no object " + name)
            return item
        }

        function interRow(index, where) {
            var item = null
            tryVerify(function () { item = findChild(where || block(), "interRow" + index); return item !== null })
            return item
        }

        function chooseFilterType(index, where) {
            var b = where || block()
            click(inBlock("recFilterTypeF", b))
            var menu = inBlock("menuFilter", b)
            tryVerify(function () { return menu.opened })
            var choice = null
            tryVerify(function () { choice = findChild(menu.contentItem, "filterTypeChoice" + index); return choice !== null })
            click(choice)
            tryVerify(function () { return !menu.visible })
        }

        // Focuses the input, selects its text and types the keys ("" is
        // Delete); leave moves the focus away as a click elsewhere does.
        function edit(input, keys, leave) {
            input.forceActiveFocus()
            input.selectAll()
            keys.forEach(function (k) { keyClick(k === "" ? Qt.Key_Delete : k) })
            if (leave)
                ed.funcChangeData()
            return input
        }

        function test_blank_block() {
            remember(-1, -1, -1)
            openFilter()
            compare(blocks().length, 1)
            var b = block()
            compare(b.band, null)
            compare(inBlock("reFilterIntermodulationModel", find("filterIntermodulation")).modelID, -2)
            compare([inBlock("txtFilter").text, inBlock("txtFilterSelectivity").text, inBlock("txtMoreRobustLabel").text,
                     inBlock("txtFilterStart").text, inBlock("txtFilterEnd").text, inBlock("txtChannelSpacing").text,
                     inBlock("txtIntermodulation").text, inBlock("headerMoreFrequencyInter").text],
                    ["Filter", "Filter Selectivity", "More Robust", "Start", "End", "Channel Spacing",
                     "Intermodulation Spacing", "More Frequency"])
            compare(inBlock("txtFilterTypeCombobox").text, "")
            ;["txtInMoreRobustStart", "txtInStandardEnd", "txtInChannelMoreRobust"].forEach(function (name) {
                compare(inBlock(name).text, "", name)
                compare(inBlock(name + "Unit").text, "", name + " unit")
            })
            compare(inBlock("lvIntermodulation").count, 0)
            verify(inBlock("txIntermodulationHeader").visible)

            chooseFilterType(1)
            compare(inBlock("txtFilterTypeCombobox").text, "")
            edit(inBlock("txtInMoreRobustStart"), ["5"], true)
            edit(inBlock("txtInChannelStandard"), ["7"], true)
            verify(!ed.dataChanged)
        }

        function test_filter_type_data() {
            return [
                { tag: "unset, Fixed", stored: -1, shown: "", choices: [0], after: "Fixed", type: 0, changed: true },
                { tag: "the same entry", stored: 0, shown: "Fixed", choices: [0], after: "Fixed", type: 0, changed: false },
                { tag: "Tracking, then Fixed", stored: 0, shown: "Fixed", choices: [1, 0], after: "Fixed", type: 0, changed: true },
                { tag: "an unknown code", stored: 7, shown: "", choices: [1], after: "Tracking", type: 1, changed: true }
            ]
        }

        function test_filter_type(data) {
            libraryBand().filterType = data.stored
            openLibraryBand()
            compare(inBlock("txtFilterTypeCombobox").text, data.shown)
            var written = []
            var band = block().band
            var watch = function () { written.push(band.filterType) }
            band.bandChanged.connect(watch)
            ed.dataChanged = false
            data.choices.forEach(function (i) { chooseFilterType(i) })
            band.bandChanged.disconnect(watch)
            compare(inBlock("txtFilterTypeCombobox").text, data.after)
            compare(band.filterType, data.type)
            compare(ed.dataChanged, data.changed)
            if (data.choices.length > 1)
                compare(written, data.choices)
        }

        function test_filter_type_live_data() {
            return [
                { tag: "manufacturer picked", pick: "manufacturer", live: false, modelID: -1 },
                { tag: "new model", pick: "new", live: true, modelID: -1 }
            ]
        }

        function test_filter_type_live(data) {
            remember(1, 0, 0)
            openFilter()
            if (data.pick === "new")
                clickName("newDeviceBtn")
            else
                click(row("lvDeviceList", 1))
            clickName("filterIntermodulationTabButton")
            compare(blocks().length, 1)
            var band = block().band
            verify(band !== null)
            compare(band.bandName, "New Band")
            compare(inBlock("reFilterIntermodulationModel", find("filterIntermodulation")).modelID, data.modelID)
            compare(inBlock("txtFilterTypeCombobox").text, data.live ? "Fixed" : "")
            ed.dataChanged = false
            chooseFilterType(1)
            compare(band.filterType, data.live ? 1 : 0)
            compare(inBlock("txtFilterTypeCombobox").text, data.live ? "Tracking" : "")
            compare(ed.dataChanged, data.live)
        }

        function test_tx_power_and_modulation_reactions_data() {
            return [
                { tag: "power 0 is blank", tx: 0, txPower: -1 },
                { tag: "a power", tx: 25, txPower: 25 },
                { tag: "the blank row", tx: -1, txPower: -1 }
            ]
        }

        function test_tx_power_and_modulation_reactions(data) {
            openLibraryBand()
            var band = block().band
            find("txtTXPowerCombobox").txValue = data.tx
            ed.txPowerUpdate = !ed.txPowerUpdate
            compare(band.txPower, data.txPower)
            find("txtModulationTypeCombobox").modulationValue = 1 - band.modulationType
            var expected = 1 - band.modulationType
            ed.modulationType = !ed.modulationType
            compare(band.modulationType, expected)
        }

        function test_rf_mode_reaction_data() {
            return [
                { tag: "new band, Standard", newModel: true, mode: 0, shown: ["375", "375", "375"] },
                { tag: "new band, High Density", newModel: true, mode: 1, shown: ["250", "250", "250"] },
                { tag: "library band with a stored row", newModel: false, mode: 0, stored: [100, 150, 200], shown: ["100", "150", "200"] },
                { tag: "library band without a row", newModel: false, mode: 0, shown: ["375", "375", "375"] }
            ]
        }

        function test_rf_mode_reaction(data) {
            if (data.stored)
                appController.pfRfOf = { "20/1/1": { 0: data.stored } }
            if (data.newModel)
                openNewModel()
            else
                openLibraryBand()
            var band = block().band
            band.filterStart.moreRobust = 3
            var start = inBlock("txtInMoreRobustStart").text
            edit(inBlock("txtInChannelMoreRobust"), ["9"], true)
            appController._clearCalls()
            find("txtRfModeCombobox").rfModevalue = data.mode
            ed.rfMode = !ed.rfMode
            compare(band.rfMode, data.mode)
            compare(appController._callsTo("getRfModeInfo"), [[ed.idManufacture, ed.idModel, ed.idBand, data.mode]])
            compare([inBlock("txtInChannelMoreRobust").text, inBlock("txtInChannelStandard").text,
                     inBlock("txtInChannelMoreFrequency").text], data.shown)
            compare([band.channelSpacing.moreRobust, band.channelSpacing.standard, band.channelSpacing.moreFrequency],
                    data.shown.map(Number))
            compare(inBlock("txtInMoreRobustStart").text, start, "the selectivity inputs stay")
        }

        function test_device_type_reaction_data() {
            return [
                { tag: "new model", state: "new" },
                { tag: "under a manufacturer", state: "temp" }
            ]
        }

        function test_device_type_reaction(data) {
            appController.pfMasters = [["Wireless Microphone", 1, 2, 3, 4, 5, 6], ["Battery Charger", -7, 7, -8, 8, -9, 9]]
            remember(1, 0, 0)
            open()
            if (data.state === "new")
                clickName("newDeviceBtn")
            else
                click(row("lvDeviceList", 1))
            clickName("recDeviceTypeDetailBox")
            var menu = find("menuDeviceType")
            tryVerify(function () { return menu.opened })
            var choice = null
            tryVerify(function () { choice = findChild(menu.contentItem, "deviceTypeChoice1"); return choice !== null })
            click(choice)
            clickName("filterIntermodulationTabButton")
            var band = block().band
            compare(band.deviceType, "Battery Charger")
            verify(ed.changeTextFilter)
            compare(["txtInMoreRobustStart", "txtInMoreRobustEnd", "txtInStandardStart", "txtInStandardEnd",
                     "txtInMoreFrequencyStart", "txtInMoreFrequencyEnd"].map(function (n) { return inBlock(n).text }),
                    ["-7", "7", "-8", "8", "-9", "9"])
            compare([band.filterStart.moreRobust, band.filterEnd.moreRobust, band.filterStart.standard,
                     band.filterEnd.standard, band.filterStart.moreFrequency, band.filterEnd.moreFrequency],
                    [-7, 7, -8, 8, -9, 9])

            // Write-through: every keystroke reaches the band.
            var input = inBlock("txtInStandardEnd")
            input.forceActiveFocus()
            input.selectAll()
            keyClick("-")
            compare(band.filterEnd.standard, -1)
            keyClick("4")
            compare(band.filterEnd.standard, -4)
        }

        // (saved record value, keys typed, leave) -> (text, record, dataChanged)
        function test_numeric_inputs_data() {
            return [
                { tag: "emptied from 5", input: "txtInMoreRobustStart", saved: 5, keys: [""], text: "0", stored: 0, changed: true },
                { tag: "emptied from 0", input: "txtInMoreRobustStart", saved: 0, keys: [""], text: "0", stored: 0, changed: false },
                { tag: "0 then 7", input: "txtInMoreRobustStart", saved: 5, keys: ["0", "7"], leave: true, text: "7", stored: 7, changed: true },
                { tag: "minus then 0", input: "txtInMoreRobustStart", saved: 5, keys: ["-", "0"], text: "-", stored: 5, changed: false },
                { tag: "lone minus left", input: "txtInStandardStart", saved: 5, keys: ["-"], leave: true, text: "-1", stored: -1, changed: true },
                { tag: "emptied, old value typed again", input: "txtInMoreFrequencyEnd", saved: 5, keys: ["", "5"], leave: true, text: "5", stored: 5, changed: true },
                { tag: "left unchanged", input: "txtInMoreRobustEnd", saved: 5, keys: [], leave: true, text: "5", stored: 5, changed: false },
                { tag: "999 accepted", input: "txtInMoreRobustEnd", saved: 5, keys: ["-", "9", "9", "9"], leave: true, text: "-999", stored: -999, changed: true },
                { tag: "channel 0070", input: "txtInChannelMoreRobust", saved: 150, keys: ["0", "0", "7", "0"], leave: true, text: "70", stored: 70, changed: true },
                { tag: "channel 1000", input: "txtInChannelStandard", saved: 150, keys: ["1", "0", "0", "0"], leave: true, text: "1000", stored: 1000, changed: true },
                { tag: "channel 1001 refused", input: "txtInChannelStandard", saved: 150, keys: ["1", "0", "0", "1"], leave: true, text: "100", stored: 100, changed: true },
                { tag: "channel minus refused", input: "txtInChannelMoreFrequency", saved: 150, keys: ["-"], leave: true, text: "150", stored: 150, changed: false },
                { tag: "channel emptied", input: "txtInChannelMoreFrequency", saved: 150, keys: [""], text: "0", stored: 0, changed: true },
                { tag: "intermod minus refused", input: "txtInInterMoreR", saved: 30, keys: ["-", "5"], leave: true, text: "5", stored: 5, changed: true },
                { tag: "intermod 00", input: "txtInInterSt", saved: 30, keys: ["0", "0"], leave: true, text: "0", stored: 0, changed: true }
            ]
        }

        function recordOf(band, input) {
            if (input.indexOf("Inter") > 0 && input.indexOf("Channel") < 0)
                return { spacing: band.intermodulationSpacing[0], member: input === "txtInInterMoreR" ? "moreRobust" : input === "txtInInterSt" ? "standard" : "moreFrequency" }
            if (input.indexOf("Channel") > 0)
                return { spacing: band.channelSpacing, member: input.indexOf("MoreRobust") > 0 ? "moreRobust" : input.indexOf("Standard") > 0 ? "standard" : "moreFrequency" }
            var spacing = input.indexOf("Start") > 0 ? band.filterStart : band.filterEnd
            return { spacing: spacing, member: input.indexOf("MoreRobust") > 0 ? "moreRobust" : input.indexOf("Standard") > 0 ? "standard" : "moreFrequency" }
        }

        function test_numeric_inputs(data) {
            var target = recordOf(libraryBand(), data.input)
            target.spacing[target.member] = data.saved
            openLibraryBand()
            var where = data.input.indexOf("Inter") > 0 && data.input.indexOf("Channel") < 0 ? interRow(0) : block()
            var input = inBlock(data.input, where)
            compare(input.text, String(data.saved))
            ed.dataChanged = false
            edit(input, data.keys, data.leave === true)
            compare(input.text, data.text)
            compare(target.spacing[target.member], data.stored)
            compare(ed.dataChanged, data.changed)
        }

        function test_return_commits_and_hands_focus_on() {
            libraryBand().channelSpacing.standard = 150
            openLibraryBand()
            var input = inBlock("txtInChannelStandard")
            ed.dataChanged = false
            edit(input, ["2", "5", "0"], false)
            keyClick(Qt.Key_Return)
            compare(libraryBand().channelSpacing.standard, 250)
            verify(ed.dataChanged)
            verify(!input.activeFocus)
            verify(inBlock("recTxtInChannelStandard").activeFocus)
        }

        function test_unit_follows_digits() {
            libraryBand().filterStart.standard = 5
            openLibraryBand()
            var input = inBlock("txtInStandardStart")
            var unit = inBlock("txtInStandardStartUnit")
            compare(unit.text, "MHz")
            var x = unit.x
            edit(input, ["-", "5", "5"], false)
            verify(unit.x > x)
            compare(unit.x, input.x + input.contentWidth + 3)
        }

        function test_intermod_rows_of_a_new_band() {
            openNewModel()
            var list = inBlock("lvIntermodulation")
            compare(list.count, 5)
            var names = []
            for (var i = 0; i < 5; ++i) {
                var r = interRow(i)
                names.push(findChild(r, "txtNameInter").text)
                compare(String(findChild(r, "imgCheckInter").source), "")
                compare(findChild(r, "txtInInterMoreR").text, "0")
                compare(findChild(r, "txtInInterMoreFUnit").text, "kHz")
            }
            compare(names, ["2 Tx/3rd Order", "2 Tx/5th Order", "2 Tx/7th Order", "2 Tx/9th Order", "3 Tx/3rd Order"])
        }

        function test_intermod_check_and_current_row() {
            openNewModel()
            var list = inBlock("lvIntermodulation")
            var spacing = block().band.intermodulationSpacing[3]
            var box = findChild(interRow(3), "recCheckInter")
            compare(list.currentIndex, 0)
            click(box)
            verify(spacing.checked)
            verify(ed.dataChanged)
            compare(list.currentIndex, 0, "a left click on the box leaves the current row")
            ed.dataChanged = false
            click(box)
            verify(!spacing.checked)
            verify(ed.dataChanged, "unticking marks as well")
            var name = findChild(interRow(2), "txtNameInter")
            mouseClick(name, 20, name.height / 2, Qt.RightButton)
            compare(list.currentIndex, 2)
            verify(findChild(interRow(2), "recIntermodulationSelected").visible)
            verify(!findChild(interRow(0), "recIntermodulationSelected").visible)
        }

        function test_intermod_column_drag_in_every_block() {
            openLibraryBand()
            // Two bands in the working copy: two blocks, one over the other.
            var lib = appController.pfLib[1]
            find("filterIntermodulation").workingCopy = [ProfilesRecords.workingCopy(lib.rec, lib.models[0].rec, lib.models[0].bands)]
            tryCompare(blocks(), "length", 2)
            var all = blocks()
            var header = inBlock("headerMoreRobustInter", all[0])
            var minimum = ed.minwidthMoreRobustInter
            // The separator is the 5 px strip at the heading's right edge.
            var grab = header.width - 2
            mousePress(header, grab, header.height / 2)
            mouseMove(header, grab - 30, header.height / 2)
            mouseRelease(header, grab - 30, header.height / 2)
            compare(ed.widthMoreRobustInter, minimum, "never below the minimum")
            mousePress(header, grab, header.height / 2)
            mouseMove(header, grab + 40, header.height / 2)
            mouseRelease(header, grab + 40, header.height / 2)
            compare(ed.widthMoreRobustInter, minimum + 40)
            all.forEach(function (b) {
                compare(inBlock("headerMoreRobustInter", b).width, minimum + 40)
                compare(findChild(interRow(1, b), "txtInInterMoreR").parent.width, minimum + 40)
            })
        }
    }
}
