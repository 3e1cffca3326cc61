import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The specific-frequency list of the Device Profiles editor: adding a blank
// row, the type menu, the Start and End checks with their refusals, emptied
// fields, the 25 kHz grid and deleting a row.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesSpecFreq"

        // A single frequency at 500 and a range 600-650.
        function openRows() {
            remember(1, 0, 0)
            appController.pfSpecOf = { "20/1/1": [[1, 0, 500, -1], [2, 1, 600, 650]] }
            open()
            compare(find("specFreqItem").count, 2)
        }

        function input(name) {
            var item = null
            tryVerify(function () { item = findChild(ed, name); return item !== null })
            return item
        }

        function enter(name, text) {
            var field = input(name)
            field.forceActiveFocus()
            field.selectAll()
            if (text === "")
                keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
            return field
        }

        function records() { return appController.pfState.edited.spec }

        // A band's table of 100 rows: Add and Delete sit below the rows and
        // cover none at any scroll position.
        function test_round_buttons_cover_no_row() {
            remember(1, 0, 0)
            var rows = []
            for (var i = 0; i < 100; ++i)
                rows.push([i + 1, 0, 470 + i, -1])
            appController.pfSpecOf = { "20/1/1": rows }
            open()
            compare(find("specFreqItem").count, 100)
            verifyRowsClearOf(find("lvSpecFreq"), "specRow", [find("addSpecFreq"), find("deleteSpecFreq")])
        }

        function test_add_blank_row() {
            openRows()
            find("specFreqItem").model = []
            appController.pfState.edited.spec = []
            clickName("btnAddSpecFreq")
            compare(appController._callsTo("addSpecificFrequency"), [[-1, -1, -1, -1]])
            compare(find("specFreqItem").count, 1)
            compare(find("specFreqItem").idSpec, 1)
            verify(find("deleteSpecFreq").enabled)
            verify(!find("addSpecFreq").enabled)
            compare(input("txtInFreqStartSpecific0").text, "")
            verify(ed.dataChanged)
        }

        function test_type_menu_only_for_new_rows() {
            openRows()
            var cell = findChild(input("txtInFreqStartSpecific0").parent.parent, "maSpecificType")
            click(cell)
            var menu = findChild(cell.parent, "menuSpecificType")
            verify(!menu.visible)
            ed.addSpecificClicked()
            var newCell = findChild(findChild(ed, "specRow2"), "maSpecificType")
            click(newCell)
            menu = findChild(newCell.parent, "menuSpecificType")
            tryVerify(function () { return menu.opened })
            menu.close()
        }

        function test_single_on_range() {
            openRows()
            var typeCell = findChild(findChild(ed, "specRow1"), "recContentSpecificType")
            ed.dataChanged = false
            typeCell.isChangeType = true
            typeCell.valueType = 0
            compare(records()[1].type, 0)
            compare(records()[1].freqEnd, -1)
            compare(ed.arrayFrequencyRange[1].freqE, 600)
            compare(input("txtInFreqEndSpecific1").text, "")
            verify(!findChild(findChild(ed, "specRow1"), "recEndSpecific").enabled)
            verify(ed.dataChanged)
            ed.dataChanged = false
            typeCell.isChangeType = true
            typeCell.valueType = 0
            verify(!ed.dataChanged, "the same type again changes nothing")
        }

        function test_refusals_data() {
            return [
                { tag: "start above end", field: "txtInFreqStartSpecific1", text: "660", message: "Frequency Start is invalid", back: "600.000" },
                { tag: "start at end", field: "txtInFreqStartSpecific1", text: "650", message: "Frequency Start is invalid", back: "600.000" },
                { tag: "end below start", field: "txtInFreqEndSpecific1", text: "590", message: "Frequency End is invalid", back: "650.000" },
                { tag: "single inside a range", field: "txtInFreqStartSpecific0", text: "620", message: "Frequency Start is invalid", back: "500.000" },
                { tag: "range enclosing a single", field: "txtInFreqStartSpecific1", text: "450", message: "Frequency Start is invalid", back: "600.000" }
            ]
        }

        function test_refusals(data) {
            openRows()
            var before = [records()[0].freqStart, records()[1].freqStart, records()[1].freqEnd]
            var field = enter(data.field, data.text)
            compare(ed.pendingBox.message, data.message)
            compare(ed.pendingBox.title, "Frequency Range")
            verify(!ed.isAddRow)
            ed.addSpecificClicked()
            compare(appController._callsTo("addSpecificFrequency"), [], "no row while a refusal is pending")
            answer(true)
            compare(field.text, data.back)
            compare([records()[0].freqStart, records()[1].freqStart, records()[1].freqEnd], before)
            verify(ed.isAddRow && !ed.isShowingDlg)
        }

        function test_controller_refusal() {
            openRows()
            appController.returns.checkValidValueOfFrequency = false
            enter("txtInFreqStartSpecific0", "510")
            compare(ed.pendingBox.message, "Frequency Start is invalid")
        }

        function test_accepted_values_data() {
            return [
                { tag: "on the grid", text: "510", shown: "510.000" },
                { tag: "just above", text: "500.01", shown: "500.000" },
                { tag: "nearer the next step", text: "500.02", shown: "500.025" }
            ]
        }

        function test_accepted_values(data) {
            openRows()
            var field = enter("txtInFreqStartSpecific0", data.text)
            compare(ed.pendingBox, null)
            compare(field.text, data.shown)
            compare(records()[0].freqStart, Number(data.shown))
            compare(ed.arrayFrequencyRange[0].freqS, Number(data.shown))
            compare(ed.arrayFrequencyRange[0].freqE, Number(data.shown))
        }

        // A library band of a listed model-band: the program's table gives
        // KLV-Q7740 / RA1 the ranges 470.125-607.875 and 657.100-662.900 MHz
        // and a 25 kHz step. A value past what the unit tunes is refused
        // with that reach, and the row keeps its start.
        function test_listed_model_band_data() {
            return [
                { tag: "in the gap", text: "610", shown: "657.100" },
                { tag: "below the first range", text: "400", refused: "The frequency must be from 470.125 to 662.900 MHz" },
                { tag: "above the last range", text: "700", refused: "The frequency must be from 470.125 to 662.900 MHz" },
                { tag: "inside a range", text: "500.02", shown: "500.025" },
                { tag: "inside the upper range", text: "660.01", shown: "660.000" }
            ]
        }

        function test_listed_model_band(data) {
            var library = [[10, "Alder Audio", [[5, "KLV-Q7740", [[3, "RA1", "1", 0.025, 50, "Wireless Microphone", 1, 0]]]]]]
            appController._pfUse(library)
            remember(0, 0, 0, library)
            appController.pfSpecOf = { "10/5/3": [[1, 0, 480, -1]] }
            open()
            var field = enter("txtInFreqStartSpecific0", data.text)
            if (data.refused) {
                verify(ed.pendingBox !== null, "the value is refused")
                compare(ed.pendingBox.message, data.refused)
                compare(appController._callsTo("normalizedFrequency"), [])
                compare(appController.pfState.edited.spec[0].freqStart, 480)
                return
            }
            compare(ed.pendingBox, null)
            compare(field.text, data.shown)
            compare(appController.pfState.edited.spec[0].freqStart, Number(data.shown))
            compare(appController._callsTo("normalizedFrequency")[0][3], "KLV-Q7740_RA1")
        }

        // Tab leads from a field to the next one a value can go into, Shift+Tab
        // back, and what is typed after it lands there: a range's Start to its
        // End (never opened by a double click only), a single frequency's
        // Start to the next row's Start (its End takes none).
        function test_tab_moves_into_the_next_cell_data() {
            return [
                { tag: "a range's Start to its End", from: "txtInFreqStartSpecific1", first: "610",
                  to: "txtInFreqEndSpecific1", second: "640", start: 610, end: 640 },
                { tag: "a single frequency's Start to the next row's Start", from: "txtInFreqStartSpecific0",
                  first: "510", to: "txtInFreqStartSpecific1", second: "590", start: 510 },
                { tag: "a new range row: Start 470, Tab, 490", newRange: true, from: "txtInFreqStartSpecific2",
                  first: "470", to: "txtInFreqEndSpecific2", second: "490", start: 470, end: 490 }
            ]
        }

        function test_tab_moves_into_the_next_cell(data) {
            openRows()
            if (data.newRange) {
                clickName("btnAddSpecFreq")
                var newRow = null
                tryVerify(function () { newRow = findChild(ed, "specRow2"); return newRow !== null }, 5000, "a row added")
                var typeCell = findChild(newRow, "maSpecificType")
                click(typeCell)
                var menu = findChild(typeCell.parent, "menuSpecificType")
                tryVerify(function () { return menu.opened })
                var range = null
                tryVerify(function () { range = findChild(menu.contentItem, "specTypeChoice1"); return range !== null })
                click(range)
                tryVerify(function () { return !menu.visible })
                compare(records()[2].type, 1, "the new row is a range")
            }
            var from = input(data.from)
            var to = input(data.to)
            from.forceActiveFocus()
            from.selectAll()
            for (var i = 0; i < data.first.length; ++i)
                keyClick(data.first.charAt(i))
            keyClick(Qt.Key_Tab)
            verify(to.activeFocus, "Tab from " + data.from + " leads to " + data.to)
            compare(ed.pendingBox, null, "the value left is taken")
            for (var k = 0; k < data.second.length; ++k)
                keyClick(data.second.charAt(k))
            compare(String(to.text), data.second, "typed after the Tab into " + data.to)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(from.activeFocus, "Shift+Tab leads back to " + data.from)
            compare(ed.pendingBox, null, "the value typed after the Tab is taken")
            var row = Number(data.from.slice(-1))
            compare(records()[row].freqStart, data.start)
            if (data.end !== undefined)
                compare(records()[row].freqEnd, data.end)
        }

        function test_emptied_start_keeps_end() {
            openRows()
            ed.dataChanged = false
            enter("txtInFreqStartSpecific1", "")
            compare(ed.pendingBox, null)
            compare(records()[1].freqStart, -1)
            compare([ed.arrayFrequencyRange[1].freqS, ed.arrayFrequencyRange[1].freqE], [650, 650])
            verify(!ed.dataChanged)
            verify(!ed.checkEnableAddSpecFreqButton(), "an incomplete row blocks adding")
        }

        function test_delete_drops_unchecked_edit() {
            openRows()
            var field = input("txtInFreqStartSpecific0")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_7)
            clickName("btnDeleteSpecFreq")
            compare(records()[0].freqStart, 500)
            compare(ed.pendingBox.title, "Delete specific frequency")
            answer(true)
            compare(appController._callsTo("deleteSpecificFrequency"), [[1]])
            compare(find("specFreqItem").count, 1)
            compare([find("specFreqItem").idSpec, find("specFreqItem").currentIndex], [-1, -1])
            verify(!find("deleteSpecFreq").enabled)
        }
    }
}
