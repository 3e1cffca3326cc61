import QtQuick 2.15
import QtTest 1.2
import "harness"

// The Cable Loss Calculation Tool in its host: the loss from type, length
// and frequency, the two inputs' rules, and closing, which clears all.
DialogsMain {
    name: "CableLoss"

    property var host: null

    // The controller's correction of a frequency of the library range.
    function correct(value, isRangeType, isFreqStart) {
        if (value < 150)
            return 150
        if (value > 2000)
            return isFreqStart ? 150 : 2000
        return Math.floor((value + 0.0005) / 0.001) * 0.001
    }

    function init() {
        createMain()
        appController.returns = { correctFreqByStep: correct }
        host = showHost(obj("windowCableLossCalculation"))
    }
    function cleanup() { destroyMain() }

    function field(name) { return obj(name, host) }

    function typeInto(name, text, finishKey) {
        var input = field(name)
        clickAndType(input, text, finishKey)
        return input
    }

    function chooseType(name) {
        mouseClick(field("recTypeCombobox"))
        tryVerify(function () { return field("menuCableType").opened }, 10000)
        var index = ["1.5D-2V", "2.5D-2V", "3D-2V", "5D-2V", "8D-2V", "10D-2V"].indexOf(name)
        var row = null
        tryVerify(function () {
            row = findChild(field("lvComboboxPopupCableType"), "cableTypeRow" + index)
            return row !== null && row.width > 0
        }, 2000)
        mouseClick(row)
        compare(field("txtTypeCombobox").text, name)
    }

    // Each label ends clear of its field, each unit inside the window,
    // whatever the language's lengths.
    function test_labelsClearOfTheirFields() {
        var rows = [["txtTypeLabel", "recTypeCombobox"], ["txtLengthLabel", "recTxtInLength"],
                    ["txtFrequencyLabel", "recTxtInFrequency"], ["calculateBtn", "recTxtInCalculate"]]
        rows.forEach(function (row) {
            var label = field(row[0])
            var box = field(row[1])
            var end = label.mapToItem(host.contentItem, 0, 0).x + (label.contentWidth !== undefined ? label.contentWidth
                                                                                                     : label.width)
            var start = box.mapToItem(host.contentItem, 0, 0).x
            verify(end + 8 <= start, row[0] + " '" + (label.text || "") + "' ends at " + end + ", its field at " + start)
        })
        var units = ["lenghUnit", "frequencyUnit", "calculateUnit"]
        units.forEach(function (name) {
            var unit = field(name)
            var end = unit.mapToItem(host.contentItem, 0, 0).x + unit.contentWidth
            verify(end <= host.width - 10, name + " '" + unit.text + "' ends at " + end + " in " + host.width)
        })
    }

    function test_loss_data() {
        return [
            { tag: "5D-2V, 100 m, 500 MHz", type: "5D-2V", length: "100.0", freq: "500", freqAfter: "500.000", result: "19.1" },
            { tag: "1.5D-2V, 10 m, 150 MHz", type: "1.5D-2V", length: "10.0", freq: "150", freqAfter: "150.000", result: "3.3" },
            { tag: "10D-2V, 999.9 m, 2000 MHz", type: "10D-2V", length: "999.9", freq: "2000", freqAfter: "2000.000", result: "198.0" },
            { tag: "1.5D-2V, 999.9 m, 2000 MHz", type: "1.5D-2V", length: "999.9", freq: "2000", freqAfter: "2000.000", result: "1202.0" },
            { tag: "length 0", type: "3D-2V", length: "0", freq: "500", freqAfter: "500.000", result: "0.0" },
            { tag: "no type", length: "50.0", freq: "2500", freqAfter: "2000.000", result: "earlier" },
            { tag: "empty length", type: "5D-2V", length: "", freq: "100", freqAfter: "150.000", result: "" },
            { tag: "frequency 0", type: "5D-2V", length: "10.0", freq: "0", freqAfter: "", result: "earlier" },
            { tag: "lone point", type: "5D-2V", length: "10.0", freq: ".", freqAfter: "", result: "earlier" },
        ]
    }

    function test_loss(data) {
        if (data.type)
            chooseType(data.type)
        // Set directly: the tool reads the texts as they stand.
        field("txtInLengthDetail").text = data.length
        field("txtInFrequencyDetail").text = data.freq
        field("txtInCalculateDetail").text = "earlier"
        mouseClick(field("calculateBtn"))
        compare(field("txtInFrequencyDetail").text, data.freqAfter)
        compare(field("txtInCalculateDetail").text, data.result)
    }

    function test_choosingTypeClearsResult() {
        chooseType("5D-2V")
        field("txtInCalculateDetail").text = "19.1"
        chooseType("5D-2V")
        compare(field("txtInCalculateDetail").text, "")
        compare(field("recTypeCombobox").indexItem, 3)
    }

    function test_lengthInput_data() {
        return [
            { tag: "four digits stop at three", typed: "1000", key: Qt.Key_Tab, shown: "100.0" },
            { tag: "two decimals stop at one", typed: "12.34", shown: "12.3" },
            { tag: "leading point refused", typed: ".5", shown: "5" },
            { tag: "seven and Tab", typed: "7", key: Qt.Key_Tab, shown: "7.0" },
            { tag: "seven and Return", typed: "7", key: Qt.Key_Return, shown: "7.0" },
            { tag: "zero point", typed: "0.", key: Qt.Key_Return, shown: "0.1" },
        ]
    }

    function test_lengthInput(data) {
        var input = typeInto("txtInLengthDetail", data.typed, data.key)
        compare(input.text, data.shown)
    }

    function test_emptyLengthLeftIsSmallest() {
        var input = typeInto("txtInLengthDetail", "")
        mouseClick(field("txtInFrequencyDetail"))
        compare(input.text, "0.1")
    }

    function test_frequencyInput_data() {
        return [
            { tag: "rounded", typed: "470.1256", shown: "470.126" },
            { tag: "below the range", typed: "100", shown: "150.000" },
            { tag: "above the range", typed: "2500", shown: "2000.000" },
            { tag: "second point refused", typed: "1.2.3", shown: "150.000" },
            { tag: "eleven characters", typed: "470.1234567", shown: "470.123" },
        ]
    }

    function test_frequencyInput(data) {
        var input = typeInto("txtInFrequencyDetail", data.typed, Qt.Key_Return)
        compare(input.text, data.shown)
    }

    function test_emptiedFrequencyComesBack_data() {
        return [ { tag: "empty", typed: "" }, { tag: "lone point", typed: "." } ]
    }

    function test_emptiedFrequencyComesBack(data) {
        var input = typeInto("txtInFrequencyDetail", "500", Qt.Key_Return)
        compare(input.text, "500.000")
        typeInto("txtInFrequencyDetail", data.typed, Qt.Key_Return)
        compare(input.text, "500.000")
    }

    function test_closeClearsEverything_data() {
        return [ { tag: "close icon", icon: true }, { tag: "window close", icon: false } ]
    }

    function test_closeClearsEverything(data) {
        chooseType("8D-2V")
        field("txtInLengthDetail").text = "10.0"
        field("txtInFrequencyDetail").text = "500.000"
        mouseClick(field("calculateBtn"))
        verify(field("txtInCalculateDetail").text !== "")
        if (data.icon)
            mouseClick(field("imgMonitorSettingCloseButton"))
        else
            host.close()
        verify(!host.visible)
        compare(main.isShowModalWindow, 0)
        showHost(host)
        compare([field("txtTypeCombobox").text, field("txtInLengthDetail").text, field("txtInFrequencyDetail").text,
                 field("txtInCalculateDetail").text], ["", "", "", ""])
        compare(field("recTypeCombobox").indexItem, -1)
    }

    function test_lockedUnderABox() {
        main.isShowModalWindow = 2
        verify(field("lockOverlay").visible)
        mouseClick(field("imgMonitorSettingCloseButton"))
        verify(host.visible)
        main.isShowModalWindow = 1
        verify(!field("lockOverlay").visible)
    }
}
