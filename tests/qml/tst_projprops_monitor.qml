import QtQuick 2.15
import QtTest 1.2
import "harness"

// Project Properties, Monitor tab: the alert and logging boxes, the two
// threshold boxes and the three event-log limit menus.
ProjPropsCase {
    name: "ProjPropsMonitor"

    function openMonitor(fields) {
        for (var key in fields)
            scope.runningPrefs[key] = fields[key]
        openOn(1)
    }

    function field(spinbox) {
        return child("txtInput", child(spinbox))
    }

    function test_rowBoxesIndependent_data() {
        return [
            { tag: "alert", click: "checkboxTxMuteAlert", other: "checkboxTxMuteLog", field: "txMuteAlert", otherField: "txMuteLogging" },
            { tag: "logging", click: "checkboxPowerLog", other: "checkboxPowerAlert", field: "powerLogging", otherField: "powerAlert" }
        ]
    }

    function test_rowBoxesIndependent(data) {
        openMonitor({ txMuteAlert: 0, txMuteLogging: 0, powerAlert: 0, powerLogging: 0 })
        mouseClick(child(data.click))
        verify(child(data.click).checked)
        verify(!child(data.other).checked)
        compare(scope.editPrefs[data.field], 1)
        compare(scope.editPrefs[data.otherField], 0)
        verify(dialog.isChanged)
        mouseClick(child(data.click))
        compare(scope.editPrefs[data.field], 0)
        verify(dialog.isChanged)
    }

    // Each box tells a screen reader its event and its column.
    function test_boxNames_data() {
        return [
            { tag: "low battery alert", box: "checkboxLowBatteryAlert", name: "Low Battery (bars), Alert" },
            { tag: "low RF logging", box: "checkboxLowRFSignalLog", name: "Low RF Signal, Logging" },
            { tag: "TX mute alert", box: "checkboxTxMuteAlert", name: "TX Mute, Alert" },
            { tag: "TX mute logging", box: "checkboxTxMuteLog", name: "TX Mute, Logging" }
        ]
    }

    function test_boxNames(data) {
        openMonitor({})
        compare(child(data.box).Accessible.role, Accessible.CheckBox)
        compare(child(data.box).Accessible.name, data.name)
    }

    // The two threshold boxes, in consecutive rows, stand apart.
    function test_thresholdBoxesApart() {
        openMonitor({})
        var bars = child("spinboxLowBattery")
        var dbm = child("spinboxLowRFSignal")
        var barsBottom = bars.mapToItem(null, 0, bars.height).y
        var dbmTop = dbm.mapToItem(null, 0, 0).y
        verify(dbmTop - barsBottom >= 2, "the bars box ends at " + barsBottom + ", the dBm box starts at " + dbmTop)
    }

    // The threshold boxes' arrows show on their buttons in the dialog.
    function test_thresholdArrowsShow_data() {
        var rows = []
        ;["spinboxLowBattery", "spinboxLowRFSignal"].forEach(function (box) {
            rows.push({ tag: box + " up", box: box, button: "recUp", arrow: "activeUpArrow" })
            rows.push({ tag: box + " down", box: box, button: "recDown", arrow: "activeDownArrow" })
        })
        return rows
    }

    function test_thresholdArrowsShow(data) {
        openMonitor({})
        var button = child(data.button, child(data.box))
        verifyArrowShows(button, child(data.arrow, button))
    }

    function test_barsBox() {
        openMonitor({ lowBatteryThreshold: 1 })
        var input = field("spinboxLowBattery")
        input.forceActiveFocus()
        input.selectAll()
        keyClick("3")
        compare(scope.editPrefs.lowBatteryThreshold, 1)
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(input.text, "")
        compare(scope.editPrefs.lowBatteryThreshold, 1)
        // Emptied and left: the value shows again.
        child("applyBtn").forceActiveFocus()
        compare(input.text, "1")
        compare(scope.editPrefs.lowBatteryThreshold, 1)
        // The arrows stop at the ends.
        var up = child("recUp", child("spinboxLowBattery"))
        mouseClick(up)
        mouseClick(up)
        mouseClick(up)
        compare(scope.editPrefs.lowBatteryThreshold, 2)
        var down = child("recDown", child("spinboxLowBattery"))
        for (var i = 0; i < 4; ++i)
            mouseClick(down)
        compare(scope.editPrefs.lowBatteryThreshold, 0)
        verify(dialog.isChanged)
    }

    function test_dBmBox_data() {
        return [
            { tag: "-5", typed: "-5", text: "-", value: -90 },
            { tag: "-75", typed: "-75", text: "-7", value: -90 },
            { tag: "-85", typed: "-85", text: "-85", value: -85 }
        ]
    }

    function test_dBmBox(data) {
        openMonitor({ lowRFSignalThreshold: -90 })
        var input = field("spinboxLowRFSignal")
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(input.text, "-")
        for (var i = 1; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        compare(input.text, data.text)
        compare(scope.editPrefs.lowRFSignalThreshold, data.value)
        keyClick(Qt.Key_Return)
        compare(input.text, String(data.value))
    }

    function test_limitMenu() {
        openMonitor({ maxFileSize: 10 })
        mouseClick(child("recMaxFileSizeSelectedItem"))
        var menu = child("menuMaxFileSize")
        tryVerify(function () { return menu.opened }, 2000)
        var list = child("lvComboboxMaxFileSize")
        // The list opens right under its box.
        var box = child("recMaxFileSizeSelectedItem")
        var under = box.mapToItem(null, 0, box.height)
        var top = list.mapToItem(null, 0, 0)
        fuzzyCompare(top.x, under.x, 0.5)
        fuzzyCompare(top.y, under.y, 0.5)
        // Five rows of the hundred show, from the first.
        compare(list.count, 100)
        compare(list.height, 5 * 25)
        compare(list.contentY, 0)
        list.positionViewAtIndex(19, ListView.Contain)
        mouseClick(row(list, "lvComboboxMaxFileSizeRow19"))
        compare(child("txtMaxFileSizeSelectedItem").text, "20")
        compare(scope.editPrefs.maxFileSize, 20)
        verify(dialog.isChanged)
        tryVerify(function () { return !menu.visible }, 2000)
    }

    function test_limitMenuSameValue() {
        openMonitor({ maxFileDuration: 1 })
        mouseClick(child("recMaxFileDurationSelectedItem"))
        var menu = child("menuMaxFileDuration")
        tryVerify(function () { return menu.opened }, 2000)
        mouseClick(row(child("lvComboboxMaxFileDuration"), "lvComboboxMaxFileDurationRow0"))
        verify(!dialog.isChanged)
        compare(scope.editPrefs.maxFileDuration, 1)
        tryVerify(function () { return !menu.visible }, 2000)
    }
}
