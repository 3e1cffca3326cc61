import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Max Channel Calculation window in its host: choosing the profile,
// the Model/Band box, the range boxes' normalising, the run with its
// result, stop and refusal, and closing with and without a run.
DialogsMain {
    name: "QuickCheck"

    property var host: null
    property var tool: null

    Component { id: manufactureRecord; DialogsManufacture {} }
    Component { id: modelRecord; DialogsModel {} }
    Component { id: bandRecord; DialogsBand {} }

    // A maker with a receiver (one band with an operating range, one
    // without a name or range) and the charger, and the generic profiles.
    function library() {
        var manufacturers = [
            manufactureRecord.createObject(null, { manufactureID: 1, manufactureName: "Brennick" }),
            manufactureRecord.createObject(null, { manufactureID: 9, manufactureName: "Generic Profile" })
        ]
        var models = [
            modelRecord.createObject(null, { modelID: 11, modelName: "KLV-Q7740" }),
            modelRecord.createObject(null, { modelID: 12, modelName: "KLV-PWR6N" })
        ]
        var bands = [
            bandRecord.createObject(null, { bandID: 101, bandName: "B1", freqStart: 470, freqEnd: 608 }),
            bandRecord.createObject(null, { bandID: 102, bandName: "", freqStart: -1, freqEnd: -1 })
        ]
        appController.returns = {
            getManufactureQuickcheck: manufacturers,
            getModelQuickcheck: function (m) { return m === 1 ? models : "" },
            getBandQuickcheck: function (m, mo) { return m === 1 ? bands : "" },
            getStartFreqValidFromModelProfile: function (m, mo, b) { return b === 101 ? 470 : -1 },
            getEndFreqValidFromModelProfile: function (m, mo, b) { return b === 101 ? 608 : -1 }
        }
    }

    function init() {
        // Opened from the Frequency Coordination tab's tool strip.
        createMain(function () { appController._situation = "a new project, Frequency Coordination tab" })
        library()
        host = showHost(obj("windowQuickCheck"))
        tool = obj("idDLQuickCheck", host)
    }
    function cleanup() {
        host = null
        tool = null
        destroyMain()
    }

    function field(name) { return obj(name, tool) }

    function row(list, prefix, index) {
        var found = null
        tryVerify(function () {
            found = findChild(field(list), prefix + index)
            return found !== null && found.width > 0
        }, 1000)
        return found
    }

    function choose(manufacturer, model, band) {
        if (manufacturer !== undefined)
            mouseClick(row("lvDeviceList", "manufactureRow", manufacturer))
        if (model !== undefined)
            mouseClick(row("lvModelList", "modelRow", model))
        if (band !== undefined)
            mouseClick(row("lvBandList", "bandRow", band))
    }

    function typeInto(name, text) {
        var input = field(name)
        clickAndType(input, text, Qt.Key_Return)
        return input
    }

    function verifyLocked(locked) {
        var colour = locked ? "#69737c" : "#ffffff"
        compare(field("recFreqFrom").enabled, !locked)
        compare(field("recFreqTo").enabled, !locked)
        compare(String(field("txtFreqFrom").color), colour)
        compare(String(field("recFreqTo").border.color), colour)
    }

    function test_opening() {
        compare(appController._callsTo("getManufactureQuickcheck").length, 1)
        compare(field("lvDeviceList").count, 2)
        compare(field("lvModelList").count, 0)
        compare(field("txtFreqFrom").text, "")
        compare(field("txtFreqTo").text, "")
        verify(!tool.modelBandChecked)
        verify(!field("calculate").enabled)
        compare(field("txtHeaderTitle").text, "Max Channel Calculation")
    }

    function test_profile_choice_data() {
        return [
            { tag: "manufacturer", steps: [0], models: 2, bands: 0, from: "", to: "", calculate: false, box: true },
            { tag: "charger model", steps: [0, 1], models: 2, bands: 0, from: "", to: "", calculate: false, box: true },
            { tag: "band with range", steps: [0, 0, 0], models: 2, bands: 2, from: "470.000", to: "608.000", calculate: true, box: true },
            { tag: "band without range", steps: [0, 0, 1], models: 2, bands: 2, from: "", to: "", calculate: false, box: false, locked: true },
        ]
    }

    function test_profile_choice(data) {
        choose(data.steps[0], data.steps[1], data.steps[2])
        compare(field("lvModelList").count, data.models)
        compare(field("lvBandList").count, data.bands)
        compare(field("txtFreqFrom").text, data.from)
        compare(field("txtFreqTo").text, data.to)
        compare(field("calculate").enabled, data.calculate)
        compare(field("checkBoxModelBand").enabled, data.box)
        verifyLocked(data.locked === true)
        compare(appController._callsTo("getModelQuickcheck").pop(), [1])
        if (data.steps.length > 1)
            compare(appController._callsTo("getBandQuickcheck").pop(), [1, data.steps[1] === 1 ? 12 : 11])
        if (data.locked)
            compare(String(field("checkBoxModelBand").border.color), "#69737c")
    }

    // The footer shows the choosing hint while the pointer is over a row
    // of any list, and the default hint again once it leaves.
    function test_row_hover_hint_data() {
        return [
            { tag: "manufacturer", list: "lvDeviceList", prefix: "manufactureRow" },
            { tag: "model", list: "lvModelList", prefix: "modelRow" },
            { tag: "band", list: "lvBandList", prefix: "bandRow" }
        ]
    }

    function test_row_hover_hint(data) {
        choose(0, 0)
        var footer = obj("txtFooterHintText1")
        setting().setNaviddefault()
        var standard = footer.text
        var hint = String(setting().naviSelectDeviceAreaEng).trim()
        verify(hint !== standard)
        mouseMove(row(data.list, data.prefix, 1), 20, 5)
        tryCompare(footer, "text", hint)
        mouseMove(field("txtFreqFrom"), 2, 2)
        tryCompare(footer, "text", standard)
    }

    function test_band_names_and_choosing_again() {
        choose(0, 0)
        compare(findChild(row("lvBandList", "bandRow", 1), "txtBandName").text, "----")
        choose(undefined, undefined, 0)
        compare(tool.idBand, 101)
        // The chosen manufacturer again drops model, band and range.
        choose(0)
        compare(field("lvBandList").count, 0)
        compare(tool.selectingIndexModel, -1)
        compare(tool.selectingIndexBand, -1)
        compare(field("txtFreqFrom").text, "")
        verify(!field("calculate").enabled)
    }

    function test_model_band_box() {
        choose(0, 0, 0)
        typeInto("txtFreqFrom", "500")
        compare(field("txtFreqFrom").text, "500.000")
        mouseClick(field("checkBoxModelBand"))
        verify(tool.modelBandChecked)
        verifyLocked(true)
        compare(field("txtFreqFrom").text, "470.000")
        field("txtFreqTo").text = "520.000"
        mouseClick(field("checkBoxModelBand"))
        verify(!tool.modelBandChecked)
        verifyLocked(false)
        compare(field("txtFreqTo").text, "608.000")
        // Hovering the box shows its hint.
        field("maCheckBox").entered()
        compare(obj("txtFooterHintText1").text, "Check to use operating frequency.")
    }

    function test_box_before_any_band() {
        field("txtFreqFrom").text = "500.000"
        mouseClick(field("checkBoxModelBand"))
        verifyLocked(true)
        compare(field("txtFreqFrom").text, "500.000")
        mouseClick(field("checkBoxModelBand"))
        verifyLocked(false)
    }

    function test_range_normalising_data() {
        return [
            { tag: "fraction to the 25 kHz grid", typed: "500.99", from: "500.975", to: "2000.000" },
            { tag: "fraction up", typed: "500.013", from: "500.025", to: "2000.000" },
            { tag: "three decimals", typed: "500.5", from: "500.500", to: "2000.000" },
            { tag: "below the range", typed: "99", from: "150.000", to: "2000.000" },
            { tag: "above the range", typed: "2100", from: "2000.000", to: "2000.000" },
            { tag: "lone point", typed: ".", from: "150.000", to: "2000.000" },
            { tag: "above To swaps", typed: "700", toBefore: "600.000", from: "600.000", to: "700.000" },
            { tag: "emptied goes back", typed: "", fromBefore: "520.000", from: "520.000", to: "2000.000" },
        ]
    }

    function test_range_normalising(data) {
        choose(0, 0, 0)
        field("txtFreqTo").text = data.toBefore !== undefined ? data.toBefore : "2000.000"
        if (data.fromBefore !== undefined)
            field("txtFreqFrom").text = data.fromBefore
        typeInto("txtFreqFrom", data.typed)
        compare(field("txtFreqFrom").text, data.from)
        compare(field("txtFreqTo").text, data.to)
    }

    function test_to_box_normalising() {
        choose(0, 0, 0)
        field("txtFreqFrom").text = "600.000"
        typeInto("txtFreqTo", "500")
        compare(field("txtFreqFrom").text, "500.000")
        compare(field("txtFreqTo").text, "600.000")
        compare(appController._callsTo("correctFreqByStep").pop().slice(1), [true, false])
    }

    function test_to_filled_without_profile() {
        typeInto("txtFreqFrom", "500")
        compare(field("txtFreqFrom").text, "500.000")
        compare(field("txtFreqTo").text, "2000.000")
        compare(appController._callsTo("getFreqEndValid").pop(), [-1, -1, -1])
    }

    // Tab leads from the range's From to its To, what is typed then landing
    // there; Shift+Tab back.
    function test_tab_from_to() {
        var from = field("txtFreqFrom")
        var to = field("txtFreqTo")
        from.forceActiveFocus()
        for (var i = 0; i < 3; ++i)
            keyClick("500".charAt(i))
        keyClick(Qt.Key_Tab)
        verify(to.activeFocus, "Tab from From leads to To")
        compare(from.text, "500.000", "From taken as it was left")
        for (var k = 0; k < 3; ++k)
            keyClick("600".charAt(k))
        compare(to.text, "600", "typed after the Tab replaces what To showed")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(from.activeFocus, "Shift+Tab leads back to From")
        compare(to.text, "600.000")
    }

    function test_run_and_result() {
        choose(0, 0, 0)
        mouseClick(field("calculate"))
        compare(appController._callsTo("requestCalcMaximumNumberOfChannel"), [[1, 11, 101, 470, 608]])
        compare(field("txtCalculate").text, "Stop")
        verify(field("waitingImage").visible)
        verifyLocked(true)
        verify(!field("recDeviceList").enabled)
        verify(!field("recBandList").enabled)
        verify(!field("checkBoxModelBand").enabled)
        appController.maxChannelResultSignal(37)
        compare(field("txtInputMaximumChannels").text, "37")
        compare(field("txtCalculate").text, "Calculate")
        verify(!field("waitingImage").visible)
        verifyLocked(false)
        verify(field("recDeviceList").enabled)
        verify(field("calculate").enabled)
    }

    function test_run_ends_empty_data() {
        return [
            { tag: "stopped by the user", stop: true, result: 12 },
            { tag: "refused by the engine", stop: false, result: -1 },
        ]
    }

    function test_run_ends_empty(data) {
        choose(0, 0, 0)
        field("txtInputMaximumChannels").text = "5"
        mouseClick(field("calculate"))
        if (data.stop) {
            mouseClick(field("calculate"))
            compare(appController._callsTo("requestStopCalc").length, 1)
            compare(field("txtCalculate").text, "Calculate")
            // Locked until the stopped run reports.
            verifyLocked(true)
        }
        appController.maxChannelResultSignal(data.result)
        compare(field("txtInputMaximumChannels").text, "")
        verifyLocked(false)
        verify(field("recModelList").enabled)
    }

    function test_calculate_without_range_stays_idle() {
        choose(0, 0, 0)
        field("txtFreqTo").text = ""
        mouseClick(field("calculate"))
        compare(field("txtCalculate").text, "Calculate")
        verify(!field("waitingImage").visible)
        mouseClick(field("calculate"))
        compare(appController._callsTo("requestCalcMaximumNumberOfChannel").length, 0)
        compare(appController._callsTo("requestStopCalc").length, 0)
    }

    function test_frequency_check_end_data() {
        return [
            { tag: "no band", steps: [0, 0], calculate: false },
            { tag: "band chosen", steps: [0, 0, 0], calculate: true },
        ]
    }

    function test_frequency_check_end(data) {
        choose(data.steps[0], data.steps[1], data.steps[2])
        appController.finishedExecuteStopCalcForQuickcheck()
        compare(field("calculate").enabled, data.calculate)
        compare(field("txtCalculate").text, "Calculate")
        verify(field("checkBoxModelBand").enabled)
    }

    function test_close_idle() {
        choose(0, 0, 0)
        mouseClick(field("closeBtn"))
        verify(!host.visible)
        compare(field("lvModelList").count, 0)
        compare(field("lvBandList").count, 0)
        compare([tool.selectingIndexManufacture, tool.selectingIndexModel, tool.selectingIndexBand], [-1, -1, -1])
        compare([tool.idManufacture, tool.idModel, tool.idBand], [-1, -1, -1])
        // Reopened, the box refills nothing of the band chosen before.
        showHost(host)
        mouseClick(field("checkBoxModelBand"))
        compare(field("txtFreqFrom").text, "")
    }

    function test_close_while_running_data() {
        return [
            { tag: "close icon, cancel", path: "icon", ok: false },
            { tag: "close button, OK", path: "button", ok: true },
        ]
    }

    function test_close_while_running(data) {
        choose(0, 0, 0)
        mouseClick(field("calculate"))
        if (data.path === "icon")
            mouseClick(field("imgMonitorSettingCloseButton"))
        else
            mouseClick(field("closeBtn"))
        var box = obj("interruptBox", tool)
        compare(box.message, "Do you want to interrupt calculation and close window?")
        compare(box.title, "Max Channel Calculation")
        compare(box.dialogWidth, 450)
        verify(obj("lockOverlay", tool).visible)
        mouseClick(obj(data.ok ? "btnOK" : "btnCancel", box))
        verify(!obj("lockOverlay", tool).visible)
        if (data.ok) {
            compare(appController._callsTo("requestStopCalc").length, 1)
            verify(!host.visible)
            appController.maxChannelResultSignal(20)
            library()
            showHost(host)
            compare(field("txtInputMaximumChannels").text, "")
        } else {
            compare(appController._callsTo("requestStopCalc").length, 0)
            verify(host.visible)
            verify(field("waitingImage").visible)
            compare(field("txtCalculate").text, "Stop")
        }
    }

    // The run ends while the question whether to interrupt it is open: the
    // question goes and the window stays with the run's count.
    function test_run_ends_while_asking() {
        choose(0, 0, 0)
        mouseClick(field("calculate"))
        mouseClick(field("closeBtn"))
        var box = obj("interruptBox", tool)
        verify(box.visible)
        appController.maxChannelResultSignal(20)
        verify(!box.visible, "the question is gone")
        verify(!obj("lockOverlay", tool).visible)
        verify(host.visible)
        compare(field("txtInputMaximumChannels").text, "20")
        compare(field("txtCalculate").text, "Calculate")
        compare(appController._callsTo("requestStopCalc").length, 0)
        tryVerify(function () { return findChild(tool, "interruptBox") === null })
        // Closing now asks nothing.
        mouseClick(field("closeBtn"))
        verify(!host.visible)
    }

    // A close asked for by the window system goes through the window's own
    // closing: idle it hides the host, during a run it asks first.
    function test_host_close_data() {
        return [
            { tag: "idle", run: false },
            { tag: "running", run: true },
        ]
    }

    function test_host_close(data) {
        choose(0, 0, 0)
        if (data.run)
            mouseClick(field("calculate"))
        verify(host.isCheckOnClosing)
        host.close()
        compare(host.visible, data.run)
        compare(findChild(tool, "interruptBox") !== null, data.run)
        if (!data.run) {
            compare(field("lvBandList").count, 0)
            showHost(host)
            verify(host.isCheckOnClosing)
        }
    }
}
