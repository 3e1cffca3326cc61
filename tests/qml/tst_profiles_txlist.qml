import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The TX power list of the Device Profiles editor: power texts, choosing
// and flagging rows, the add button's rule and the delete with its question.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesTxList"

        function openWith(rows) {
            remember(1, 0, 0)
            appController.pfTxOf = { "20/1/1": rows }
            open()
        }

        function txRow(index) {
            var list = find("lvTXPower")
            var item = null
            tryVerify(function () { item = findChild(list, "txPowerRow" + index); return item !== null })
            return item
        }

        function test_power_texts() {
            openWith([[1, -1, false], [2, 25, true], [3, 12.5, false]])
            compare([0, 1, 2].map(function (i) { return findChild(txRow(i), "txtListTXPowerLV").text }), ["", "25 mW", "12.5 mW"])
            compare(String(findChild(txRow(1), "imgIntermodSource").source), "qrc:/resource/CheckIcon.png")
            compare(String(findChild(txRow(0), "imgIntermodSource").source), "")
        }

        function test_intermod_click_data() {
            return [
                { tag: "left click flips", button: Qt.LeftButton, flag: true, changed: true },
                { tag: "right click only chooses", button: Qt.RightButton, flag: false, changed: false }
            ]
        }

        function test_intermod_click(data) {
            openWith([[1, 10, false], [4, 20, false]])
            var cell = findChild(txRow(1), "maIntermodSource")
            mouseClick(cell, 20, cell.height / 2, data.button)
            compare(find("lvTXPower").currentIndex, 1)
            compare(find("lvTXPower").idTxPowerChoosen, 4)
            compare(String(findChild(txRow(1), "imgIntermodSource").source) !== "", data.flag)
            compare(ed.dataChanged, data.changed)
            verify(findChild(txRow(1), "recTXPowerSelected").visible)
            if (data.flag) {
                mouseClick(cell, 20, cell.height / 2, Qt.LeftButton)
                compare(String(findChild(txRow(1), "imgIntermodSource").source), "")
            }
        }

        // (state) -> add button enabled
        function test_add_rule_data() {
            return [
                { tag: "library band", remember: [1, 0, 0], act: "", rows: 1, enabled: true },
                { tag: "charger model", remember: [0, 1, 0], act: "", rows: 1, enabled: false },
                { tag: "new model", remember: [1, 0, 0], act: "new", rows: 0, enabled: true },
                { tag: "new charger type", remember: [1, 0, 0], act: "newCharger", rows: 0, enabled: false },
                { tag: "100 rows", remember: [1, 0, 0], act: "", rows: 100, enabled: false },
                { tag: "99 rows", remember: [1, 0, 0], act: "", rows: 99, enabled: true },
                { tag: "empty band name", remember: [1, 0, 0], act: "emptyBand", rows: 1, enabled: false }
            ]
        }

        function test_add_rule(data) {
            var rows = []
            for (var i = 1; i <= data.rows; ++i)
                rows.push([i, i, false])
            remember(data.remember[0], data.remember[1], data.remember[2])
            appController.pfTxOf = { "20/1/1": rows, "10/2/1": rows }
            open()
            if (data.act === "new" || data.act === "newCharger")
                clickName("newDeviceBtn")
            if (data.act === "newCharger")
                find("txtDeviceTypeCombobox").text = "Battery Charger"
            if (data.act === "emptyBand")
                find("txtInBandDetail").text = " "
            compare(find("addTXPower").enabled, data.enabled)
        }

        function test_delete_data() {
            return [
                { tag: "OK", ok: true, count: 1, id: -1, index: -1 },
                { tag: "Cancel", ok: false, count: 2, id: 4, index: 1 }
            ]
        }

        function test_delete(data) {
            openWith([[1, 10, false], [4, 20, false]])
            verify(!find("deleteTXPower").enabled)
            mouseClick(txRow(1), 20, txRow(1).height / 2)
            verify(find("deleteTXPower").enabled)
            verify(!ed.dataChanged)
            clickName("btnDeleteTXPower")
            compare(ed.pendingBox.title, "Delete TXPower")
            compare(ed.pendingBox.message, setting.mtValidDeleteItemMsg)
            answer(data.ok)
            compare(appController._callsTo("deleteTxPower"), data.ok ? [[4]] : [])
            compare(find("lvTXPower").count, data.count)
            compare(find("lvTXPower").idTxPowerChoosen, data.id)
            compare(find("lvTXPower").currentIndex, data.index)
            compare(ed.dataChanged, data.ok)
            verify(!ed.isShowingDlg)
        }

        function test_add_then_highlight_last() {
            openWith([[1, 10, false]])
            clickName("btnAddTXPower")
            find("ftInputTXPower").text = "30"
            clickName("btnOKAddTXPower")
            compare(find("lvTXPower").count, 2)
            compare(find("lvTXPower").currentIndex, 1)
            verify(findChild(txRow(1), "recTXPowerSelected").visible)
            verify(find("deleteTXPower").enabled)
        }

        function test_header_resize() {
            openWith([[1, 10, false]])
            var before = ed.widthTXPowerHeader
            find("headerTXPower").seperatorMoved(-30)
            compare(ed.widthTXPowerHeader, before)
            find("headerTXPower").seperatorMoved(40)
            compare(ed.widthTXPowerHeader, before + 40)
        }
    }
}
