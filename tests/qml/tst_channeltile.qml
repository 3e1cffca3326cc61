import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import Spectrall.Test 1.0
import "harness"

// The receiver channel tiles, horizontal and vertical: every case runs for
// both documents (tags "H ..." and "V ..."), inside the monitor test scope.
SpectrallTestCase {
    id: testCase
    name: "ChannelTile"
    when: windowShown
    visible: true
    width: 900
    height: 700

    MonitorTestScope { id: scope }

    SignalSpy { id: ledSpy; signalName: "editLedStatus" }
    SignalSpy { id: simplifySpy; signalName: "simplify" }

    readonly property var docs: ["CustomHorizontalChannel", "CustomVerticalChannel"]
    readonly property string grey: "#969696"

    function allImages(item, out) {
        if (item.hasOwnProperty("fillMode") && item.hasOwnProperty("status"))
            out.push(item)
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i)
            allImages(kids[i], out)
        return out
    }

    // Each row once per document; a row's own "doc" keeps it to one.
    function both(rows) {
        var out = []
        for (var d = 0; d < docs.length; ++d) {
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].doc !== undefined && rows[i].doc !== docs[d])
                    continue
                var row = Object.assign({}, rows[i])
                row.doc = docs[d]
                row.horizontal = d === 0
                row.tag = (d === 0 ? "H " : "V ") + rows[i].tag
                out.push(row)
            }
        }
        return out
    }

    function makeTile(doc, properties) {
        var props = Object.assign({ modelName: "KLV-Q7740", devicePowerStatus: true, x: 10, y: 10 }, properties || {})
        var tile = scope.create(doc, props)
        verify(tile !== null)
        return tile
    }

    function child(tile, name) {
        var found = find(tile, name)
        verify(found !== null, "no " + name)
        return found
    }

    function source(item) {
        return String(item.source).replace("qrc:/resource/", "")
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Monitor tab"
        KitTheme.widthScale = 1
        KitTheme.heightScale = 1
        scope.windowMonitorSetting.bgColor = 0
        ledSpy.clear()
        simplifySpy.clear()
    }

    function cleanup() {
        for (var i = scope.children.length - 1; i >= 0; --i)
            scope.children[i].destroy()
        wait(0)
    }

    // ---- Series tables ----

    function test_seriesTables_data() {
        return both([
            { tag: "Lark", model: "KLV-QD6630", bars: 12 },
            { tag: "Wren", model: "KLV-Q7740", bars: 13 },
            { tag: "other", model: "XYZ-1", bars: 0 }
        ])
    }

    function test_seriesTables(data) {
        var tile = makeTile(data.doc, { modelName: data.model })
        compare(tile.getNumBarsByModelName(), data.bars)
        compare(tile.getRxMaxValueByModelName(), data.bars)
        compare(child(tile, "recRFAValue").numBars, data.bars)
        compare(child(tile, "recRFBValue").maximumValue, data.bars)
        compare(tile.getArrColorAfMeterByModelName(), scope.settingQML.afLevelColor)
    }

    function test_afScale_data() {
        return [
            { tag: "H default micLine, Lark", doc: docs[0], model: "KLV-QD6630", list: "afLevelValue_hori", nominal: "0" },
            { tag: "H mic level, Lark", doc: docs[0], micLine: 0, model: "KLV-QD6630", list: "afLevelValueMic_hori", nominal: "-30" },
            { tag: "H mic level, Wren", doc: docs[0], micLine: 0, model: "KLV-Q7740", list: "afLevelValue_hori", nominal: "0" },
            { tag: "V default micLine, Lark", doc: docs[1], model: "KLV-QD6630", list: "afLevelValueMic_vert", nominal: "-30" },
            { tag: "V default micLine, Wren", doc: docs[1], model: "KLV-Q7740", list: "afLevelValue_vert", nominal: "0" },
            { tag: "V line level, Lark", doc: docs[1], micLine: 1, model: "KLV-QD6630", list: "afLevelValue_vert", nominal: "0" },
            { tag: "V mic level, other", doc: docs[1], micLine: 0, model: "XYZ-1", list: "afLevelValue_vert", nominal: "0" }
        ]
    }

    function test_afScale(data) {
        var props = { modelName: data.model }
        if (data.micLine !== undefined)
            props.micLine = data.micLine
        var tile = makeTile(data.doc, props)
        compare(tile.getArrValueAfMeterByModelName(), scope.settingQML[data.list])
        var repeater = child(tile, "scaleRepeater")
        compare(repeater.count, 16)
        // Step 12 from the low end: index 11 across, index 4 down.
        var cell = repeater.itemAt(data.doc === docs[0] ? 11 : 4)
        compare(cell.children[0].text, data.nominal)
    }

    function test_seriesLookedUpAgainAfterModelChange_data() { return both([{ tag: "Wren to Lark" }]) }
    function test_seriesLookedUpAgainAfterModelChange(data) {
        var tile = makeTile(data.doc, { modelName: "KLV-Q7740" })
        appController._clearCalls()
        tile.modelName = "KLV-QD6630"
        verify(appController._callsTo("getDeviceSeries").some(function (a) { return a[0] === "KLV-QD6630" }))
        compare(child(tile, "recRFAValue").numBars, 12)
    }

    // ---- Pointer and scale ----

    function test_convertValToPos_data() {
        return [
            { tag: "V 161", doc: docs[1], length: 161, pos: 41 },
            { tag: "V 100", doc: docs[1], length: 100, pos: 28 },
            { tag: "H 161", doc: docs[0], length: 161, pos: 41 },
            { tag: "H 84", doc: docs[0], length: 84, pos: 84 - 62.25 }
        ]
    }

    function test_convertValToPos(data) {
        var tile = makeTile(data.doc)
        compare(tile.convertValToPos(data.length, 12, 1, 16), data.pos)
    }

    function test_pointers_data() {
        return [
            { tag: "H", doc: docs[0], full: { name: "imgAudioPointer", axis: "x", at: 62.25 },
              simple: { name: "imgSimpleAudioPointer", axis: "x", at: 58.1875 },
              scaled: { name: "imgAudioPointer", at: 183 * 12 / 16 } },
            { tag: "V", doc: docs[1], full: { name: "imgSimpleAudioPointer", axis: "y", at: 28 },
              simple: { name: "imgAudioPointer", axis: "y", at: 28 },
              scaled: { name: "imgSimpleAudioPointer", at: 200 - 12 * 12 } }
        ]
    }

    function test_pointers(data) {
        var tile = makeTile(data.doc)
        var strip = child(tile, "recAudioLevelPointerArea")
        verify(!strip.visible)
        tile.audioValue = 5
        verify(strip.visible)
        compare(child(tile, data.full.name)[data.full.axis], data.full.at)
        compare(child(tile, data.simple.name)[data.simple.axis], data.simple.at)
        // A steady level: the pointer follows a longer strip all the same.
        KitTheme.heightScale = 2
        compare(child(tile, data.scaled.name)[data.full.axis], data.scaled.at)
        tile.audioValue = 0
        verify(!strip.visible)
    }

    // ---- Battery ----

    function batteryPictures(horizontal, level, light) {
        var dark = { 1: ["Battery_horix46_1", "Battery_horix46_1"], 2: ["Battery_ver_2", "Battery_horix46_2"],
                     3: ["Battery_ver_3", "Battery_horix46_3"], 4: ["Battery_ver_4", "Battery_horix46_4"] }
        var white = { 1: ["Battery_Hori_WhiteBack1", "Battery_Hori_WhiteBack1"],
                      2: ["Battery_Hori_WhiteBack2", "Battery_Hori_WhiteBack2"],
                      3: ["Battery_Hori_WhiteBack3", "Battery_Hori_WhiteBack3"],
                      4: ["Battery_Hori_WhiteBack", "Battery_Hori_WhiteBack"] }
        var pair = (light ? white : dark)[level]
        return horizontal ? { full: pair[0] + ".png", simple: pair[1] + ".png" } : { full: pair[1] + ".png" }
    }

    function test_batterySequence_data() {
        return both([{ tag: "dark", light: false }, { tag: "light", light: true }])
    }

    function test_batterySequence(data) {
        if (data.light) {
            appController._setModes(false, true)
            scope.windowMonitorSetting.bgColor = 1
        }
        var tile = makeTile(data.doc, { remainBattery: 1 })
        tile.toneEnable = 1
        tile.toneDataEnable = 1
        var full = child(tile, "imgBatteryStatus")
        var simple = data.horizontal ? child(tile, "imgSimpleBatteryStatus") : null
        var timer = child(tile, "warningBatteryTimer")
        var steps = [
            { level: 3, running: false, shown: 3, visible: true },
            { level: 0, running: true, shown: 3, visible: true },
            { level: 2, running: false, shown: 2, visible: true },
            { level: -1, running: false, shown: 2, visible: false },
            { level: 4, running: false, shown: 4, visible: true },
            { level: 5, running: false, shown: 4, visible: true }
        ]
        for (var i = 0; i < steps.length; ++i) {
            tile.remainBattery = steps[i].level
            compare(timer.running, steps[i].running, "running at " + steps[i].level)
            var expected = batteryPictures(data.horizontal, steps[i].shown, data.light)
            compare(source(full), expected.full, "picture at " + steps[i].level)
            compare(full.status, Image.Ready)
            if (simple) {
                compare(source(simple), expected.simple)
                compare(simple.status, Image.Ready)
            }
            compare(child(tile, "rectBatteryStatus").visible, steps[i].visible)
        }
    }

    function test_emptyBatteryBlinks_data() { return both([{ tag: "created empty" }]) }
    function test_emptyBatteryBlinks(data) {
        var tile = makeTile(data.doc, { remainBattery: 0 })
        var full = child(tile, "imgBatteryStatus")
        compare(source(full), "Battery_horix46_0.png")
        tryCompare(full, "source", "qrc:/resource/Battery_horix46_1.png", 2000)
        tryCompare(full, "source", "qrc:/resource/Battery_horix46_0.png", 2000)
        if (data.horizontal)
            compare(source(child(tile, "imgSimpleBatteryStatus")), "Battery_horix46_0.png")
    }

    // The blink timer ticks only while an empty battery is on screen: a tile
    // made with a level, with none or hidden keeps it still.
    function test_batteryTimerOnlyWhileBlinking_data() {
        return both([
            { tag: "made with level 3", made: 3, running: false },
            { tag: "made with level 5", made: 5, running: false },
            { tag: "made with no level", made: -1, running: false },
            { tag: "made empty", made: 0, running: true },
            { tag: "made empty, hidden", made: 0, hidden: true, running: false },
            { tag: "made with level 2, then empty, hidden", made: 2, then: 0, hidden: true, running: false },
            { tag: "made empty, then level 1", made: 0, then: 1, running: false }
        ])
    }

    function test_batteryTimerOnlyWhileBlinking(data) {
        var tile = makeTile(data.doc, { remainBattery: data.made })
        var timer = child(tile, "warningBatteryTimer")
        if (data.then !== undefined)
            tile.remainBattery = data.then
        if (data.hidden)
            tile.visible = false
        compare(timer.running, data.running)
        if (data.hidden) {
            tile.visible = true
            compare(timer.running, tile.remainBattery === 0, "shown again")
        }
    }

    // ---- Transmitter column ----

    function test_txInfoVisible_data() {
        return both([
            { tag: "0 0", tone: 0, data_: 0, shown: false },
            { tag: "1 0", tone: 1, data_: 0, shown: false },
            { tag: "0 1", tone: 0, data_: 1, shown: false },
            { tag: "1 1", tone: 1, data_: 1, shown: true },
            { tag: "2 1", tone: 2, data_: 1, shown: true }
        ])
    }

    function test_txInfoVisible(data) {
        var tile = makeTile(data.doc, { remainBattery: 2, micStatus: 1 })
        tile.toneEnable = 7
        tile.toneDataEnable = 7
        tile.toneEnable = data.tone
        tile.toneDataEnable = data.data_
        compare(tile.txInfoVisible, data.shown)
        compare(child(tile, "rectBatteryStatus").visible, data.shown)
        compare(child(tile, "recMicStatus").visible, data.shown)
        verify(child(tile, "txtTxLabel").visible)
    }

    function test_txIcons_data() {
        return both([
            { tag: "all on", mic: 1, hpf: 1, lock: 1, power: 2, simple: false, shown: [true, true, true, true] },
            { tag: "mute off keeps the low-cut slot", mic: 0, hpf: 1, lock: 0, power: 2, simple: false, shown: [false, true, false, true] },
            { tag: "power off", mic: 1, hpf: 0, lock: 1, power: 0, simple: false, shown: [true, false, true, false] },
            { tag: "simple", mic: 1, hpf: 1, lock: 1, power: 2, simple: true, shown: [true, true, false, false] }
        ])
    }

    function test_txIcons(data) {
        var tile = makeTile(data.doc, { micStatus: data.mic, hPFStatus: data.hpf, lockStatus: data.lock,
                                        signalStrength: data.power, isSimple: data.simple })
        tile.toneEnable = 1
        tile.toneDataEnable = 1
        var names = (data.simple && data.horizontal)
                ? ["recSimpleMicStatus", "recSimpleSoundValue", "recLockStatus", "recSignalStrength"]
                : ["recMicStatus", "recSoundValue", "recLockStatus", "recSignalStrength"]
        for (var i = 0; i < names.length; ++i)
            compare(child(tile, names[i]).visible, data.shown[i], names[i])
        if (!data.simple) {
            var mic = child(tile, "recMicStatus"), hpf = child(tile, "recSoundValue")
            compare(hpf.x, mic.x + mic.width + 2)
        }
    }

    function test_powerText_data() {
        return both([
            { tag: "4 wraps to off", model: "KLV-Q7740", step: 4, text: "0mw" },
            { tag: "5", model: "KLV-Q7740", step: 5, text: "2mw" },
            { tag: "3 Lark", model: "KLV-QD6630", step: 3, text: "20mw" },
            { tag: "3 Wren", model: "KLV-Q7740", step: 3, text: "50mw" },
            { tag: "3 other", model: "XYZ-1", step: 3, text: "50mw" },
            { tag: "2", model: "KLV-QD6630", step: 2, text: "10mw" }
        ])
    }

    function test_powerText(data) {
        var tile = makeTile(data.doc, { modelName: data.model, signalStrength: data.step })
        compare(child(tile, "txtSignalStrengthValue").text, data.text)
    }

    function test_powerBorder_data() {
        return both([
            { tag: "monitor-only dark", only: true, bg: 0, h: "#ffffff", v: "#000000" },
            { tag: "monitor-only light", only: true, bg: 1, h: "#12171c", v: "#000000" },
            { tag: "not monitor-only", only: false, bg: 0, h: "#12171c", v: "#000000" }
        ])
    }

    function test_powerBorder(data) {
        appController._setModes(false, data.only)
        scope.windowMonitorSetting.bgColor = data.bg
        var tile = makeTile(data.doc)
        verify(Qt.colorEqual(child(tile, "recSignalStrength").border.color, data.horizontal ? data.h : data.v))
    }

    // ---- Identity ----

    function test_groupChannelText_data() {
        return both([
            { tag: "group 0", model: "KLV-Q7740", group: "0", channel: "05", text: "Gr : -- | Ch : 05" },
            { tag: "group empty", model: "KLV-Q7740", group: "", channel: "05", text: "Gr : -- | Ch : 05" },
            { tag: "group abc", model: "KLV-Q7740", group: "abc", channel: "05", text: "Gr : -- | Ch : 05" },
            { tag: "Lark 3", model: "KLV-QD6630", group: "3", channel: "05", text: "Gr : BC | Ch : 05" },
            { tag: "Lark 12", model: "KLV-QD6630", group: "12", channel: "05", text: "Gr : B1 | Ch : 05" },
            { tag: "Lark 17", model: "KLV-QD6630", group: "17", channel: "05", text: "Gr : B6 | Ch : 05" },
            { tag: "Lark 18 out of range", model: "KLV-QD6630", group: "18", channel: "05", text: "Gr : -- | Ch : 05" },
            { tag: "Wren 3", model: "KLV-Q7740", group: "3", channel: "05", text: "Gr : 3 | Ch : 05" },
            { tag: "channel 00", model: "KLV-Q7740", group: "3", channel: "00", text: "Gr : 3 | Ch : --" }
        ])
    }

    function test_groupChannelText(data) {
        var tile = makeTile(data.doc, { modelName: data.model, groupNum: data.group, channelNum: data.channel })
        compare(child(tile, "txtGroupChannelLabel").text, data.text)
    }

    function test_frequencyText_data() {
        return both([
            { tag: "blank", freq: -1, number: "", hUnit: "MHz", vUnit: "" },
            { tag: "zero", freq: 0, number: "", hUnit: "MHz", vUnit: "MHz" },
            { tag: "set", freq: 470.125, number: "470.125", hUnit: "MHz", vUnit: "MHz" }
        ])
    }

    function test_frequencyText(data) {
        var tile = makeTile(data.doc, { frequencyChannel: data.freq, modelName: "KLV-Q7740", bandName: "-J" })
        compare(child(tile, "txtChannelHzValue").text, data.number)
        if (data.horizontal)
            compare(child(tile, "txtHzSymbol").text, data.hUnit)
        else
            compare(child(tile, "itemColumnFrequencyHz").text, data.vUnit)
        compare(child(tile, "txtModelName").text, "KLV-Q7740-J")
    }

    // ---- Identify LED ----

    function test_led_data() {
        return both([
            { tag: "lit", led: true, limit: false, light: false, emits: true, ring: "#ffffff" },
            { tag: "dark", led: false, limit: false, light: false, emits: true, ring: "#ffffff" },
            { tag: "limit mode", led: true, limit: true, light: false, emits: false, ring: "#69737c" },
            { tag: "light scheme", led: false, limit: false, light: true, emits: true, ring: "#000000" }
        ])
    }

    function test_led(data) {
        appController._setModes(data.limit, data.light)
        // The controller reports monitor-only mode together with limit mode; the ring rule is the tile's own.
        if (data.light)
            appController.returns = { checkLimitMode: false }
        scope.windowMonitorSetting.bgColor = data.light ? 1 : 0
        var tile = makeTile(data.doc, { ledStatus: data.led })
        ledSpy.target = tile
        var led = child(tile, "btnLED")
        verify(Qt.colorEqual(led.border.color, data.ring))
        mouseClick(led)
        compare(ledSpy.count, data.emits ? 1 : 0)
        if (data.emits)
            compare(ledSpy.signalArguments[0][0], data.led)
        verify(Qt.colorEqual(child(tile, "ledFill").color, data.led ? "#ffee58" : "transparent"))
    }

    function test_ledBackAfterFullMode_data() { return both([{ tag: "limit then full" }]) }
    function test_ledBackAfterFullMode(data) {
        appController._setModes(true, false)
        var tile = makeTile(data.doc, { ledStatus: true })
        ledSpy.target = tile
        mouseClick(child(tile, "btnLED"))
        compare(ledSpy.count, 0)
        appController._setModes(false, false)
        appController.refreshSwitchToFullMode()
        mouseClick(child(tile, "btnLED"))
        compare(ledSpy.count, 1)
        compare(ledSpy.signalArguments[0][0], true)
    }

    // ---- RF column ----

    function test_antennaBoxes_data() {
        return both([
            { tag: "none", ant: 0, aFill: "#54707F", bFill: "#54707F", aText: "#ffffff", bText: "#ffffff", letter: "" },
            { tag: "A", ant: 1, aFill: "#ffffff", bFill: "#54707F", aText: "#54707F", bText: "#ffffff", letter: "A" },
            { tag: "B", ant: 2, aFill: "#54707F", bFill: "#ffffff", aText: "#ffffff", bText: "#54707F", letter: "B" },
            { tag: "3", ant: 3, aFill: "#54707F", bFill: "#54707F", aText: "#ffffff", bText: "#ffffff", letter: "B" }
        ])
    }

    function test_antennaBoxes(data) {
        var tile = makeTile(data.doc, { antSelected: data.ant, rxValueA: 5, rxValueB: 3 })
        verify(Qt.colorEqual(child(tile, "recA").color, data.aFill), "A fill")
        verify(Qt.colorEqual(child(tile, "recB").color, data.bFill), "B fill")
        verify(Qt.colorEqual(child(tile, "txtALabel").color, data.aText), "A letter")
        verify(Qt.colorEqual(child(tile, "txtBLabel").color, data.bText), "B letter")
        var letter = child(tile, data.horizontal ? "txtSimpleALabel" : "txtSimpleBLabel")
        compare(letter.text, data.letter === "" ? (data.horizontal ? " " : "") : data.letter)
        tile.rxValueA = 0
        tile.rxValueB = 0
        compare(letter.text, data.horizontal ? " " : "")
    }

    // A real record behind the tile, bound as a host binds it.
    function test_recordLevelsReachTheMeters_data() { return both([{ tag: "record" }]) }
    function test_recordLevelsReachTheMeters(data) {
        var record = MonitorPanelsRecords.createChannel()
        record.modelName = "KLV-Q7740"
        var tile = makeTile(data.doc)
        tile.rxValueA = Qt.binding(function () { return record.rxValueA })
        tile.antSelected = Qt.binding(function () { return record.antSelected })
        tile.audioValue = Qt.binding(function () { return record.audioValue })
        record.rxValueA = 7
        record.audioValue = 9
        MonitorPanelsRecords.setAntSelected(record, 2)
        compare(tile.rxValueA, 0)
        MonitorPanelsRecords.emitPendingChange(record)
        compare(tile.rxValueA, 7)
        compare(tile.antSelected, 2)
        var simpleName = data.horizontal ? "recSimpleRFValueA" : "recSimpleRFAValue"
        var meters = [child(tile, "recRFAValue"), child(tile, simpleName)]
        for (var i = 0; i < meters.length; ++i) {
            compare(meters[i].meterValue, 7)
            compare(meters[i].currentValue, 6)
        }
        // The form on screen shows the level; the other form shows it as soon as it is switched to.
        verify(meters[0].visible && !meters[1].visible)
        compare(source(find(meters[0], "rfimage")), "audio_meter_rf_7.png")
        tile.isSimple = true
        verify(meters[1].visible)
        compare(source(find(meters[1], "rfimage")), "audio_meter_rf_7.png")
        compare(child(tile, "recAudioLevelBar").meterValue, 9)
        compare(child(tile, "recSimpleAFValue").meterValue, 9)
        compare(child(tile, "recRFBValue").meterValue, 0)
    }

    // Only the form on screen follows the levels; the other one is drawn from
    // the present levels when it shows, with the audio peak held meanwhile.
    function test_formShownTakesThePresentLevels_data() {
        return both([
            { tag: "full to simple", simple: false },
            { tag: "simple to full", simple: true }
        ])
    }
    function test_formShownTakesThePresentLevels(data) {
        var tile = makeTile(data.doc, { isSimple: data.simple })
        var simpleRf = child(tile, data.horizontal ? "recSimpleRFValueA" : "recSimpleRFAValue")
        var fullRf = child(tile, "recRFAValue")
        var shownRf = data.simple ? simpleRf : fullRf
        var otherRf = data.simple ? fullRf : simpleRf
        var shownAf = child(tile, data.simple ? "recSimpleAFValue" : "recAudioLevelBar")
        var otherAf = child(tile, data.simple ? "recAudioLevelBar" : "recSimpleAFValue")
        function lit(meter) {
            return meter.arrMask.slice(0, meter.numBars).filter(function (c) { return c !== meter.disableMask }).length
        }
        verify(shownRf.numBars > 0)
        tile.audioValue = 9
        tile.audioValue = 3
        tile.rxValueA = 5
        compare(lit(shownRf), 5)
        compare(shownAf.oldValue, 9)
        compare(lit(otherRf), 0)
        tile.isSimple = !data.simple
        verify(otherRf.visible && otherAf.visible)
        compare(lit(otherRf), 5)
        compare(otherAf.oldValue, 9)
        var peak = find(otherAf, "rfPeakImage")
        verify(peak.visible)
        compare(source(peak), "audio_rx_peak_9.png")
        // Back again: the first form too shows the levels that came meanwhile.
        tile.rxValueA = 2
        tile.isSimple = data.simple
        compare(lit(shownRf), 2)
        compare(shownAf.oldValue, 9)
    }

    // As if `ms` went by: the times a hidden meter's peak timers fire move
    // that much nearer.
    function age(meter, ms) {
        var s = meter.peakHold
        if (s.holdEndsAt >= 0)
            s.holdEndsAt -= ms
        if (s.nextFallAt >= 0)
            s.nextFallAt -= ms
    }

    // A hidden AF meter's peak, when it shows, is where it would be had it
    // been on screen: held 2 s from the first lower level (while no hold
    // runs), then one step down every 100 ms to the level. `steps`: levels
    // and {age: ms} while hidden; "form" hides the other form, "tile" the
    // whole tile (its peak hold already running when it hides).
    function test_hiddenMeterKeepsItsPeak_data() {
        return both([
            { tag: "form, 0.5 s", hide: "form", steps: [9, 3, { age: 500 }], peak: 9 },
            { tag: "form, 1.99 s", hide: "form", steps: [9, 3, { age: 1990 }], peak: 9 },
            { tag: "form, 2.05 s", hide: "form", steps: [9, 3, { age: 2050 }], peak: 9 },
            { tag: "form, 2.15 s", hide: "form", steps: [9, 3, { age: 2150 }], peak: 8 },
            { tag: "form, 2.55 s", hide: "form", steps: [9, 3, { age: 2550 }], peak: 4 },
            { tag: "form, down to the level", hide: "form", steps: [9, 3, { age: 9000 }], peak: 3 },
            { tag: "form, to the level that came", hide: "form", steps: [12, 3, { age: 2250 }, 9], peak: 10 },
            { tag: "form, level -1 stops the fall", hide: "form", steps: [9, -1, { age: 5000 }], peak: 9 },
            { tag: "form, fall after -1", hide: "form", steps: [9, -1, { age: 5000 }, 2, { age: 350 }], peak: 6 },
            { tag: "form, higher during the hold", hide: "form",
              steps: [9, 3, { age: 1000 }, 12, 3, { age: 1550 }], peak: 7 },
            { tag: "form, hold again after the fall", hide: "form",
              steps: [9, 3, { age: 3000 }, 1, { age: 2150 }], peak: 2 },
            { tag: "tile, 0.5 s", hide: "tile", steps: [9, 3, { age: 500 }], peak: 9 },
            { tag: "tile, 2.55 s", hide: "tile", steps: [9, 3, { age: 2550 }], peak: 4 },
            { tag: "tile, higher while hidden", hide: "tile", steps: [9, 3, 14, 3, { age: 2150 }], peak: 13 },
            { tag: "tile, hidden before any level", hide: "tile", before: true, steps: [9, 3, { age: 2550 }],
              peak: 4 }
        ])
    }
    function test_hiddenMeterKeepsItsPeak(data) {
        var tile = makeTile(data.doc, { isSimple: false })
        var full = child(tile, "recAudioLevelBar")
        var simple = child(tile, "recSimpleAFValue")
        var meter = data.hide === "form" ? simple : full
        var steps = data.steps
        var first = 0
        if (data.hide === "tile") {
            if (!data.before) {
                tile.audioValue = steps[0]
                tile.audioValue = steps[1]
                first = 2
            }
            tile.visible = false
        }
        verify(!meter.visible)
        var image = find(meter, "rfPeakImage")
        var heldBefore = meter.oldValue
        var imageBefore = String(image.source)
        for (var i = first; i < steps.length; ++i) {
            if (typeof steps[i] === "number")
                tile.audioValue = steps[i]
            else
                age(meter, steps[i].age)
        }
        // Hidden, the meter changes neither its peak nor its pictures.
        compare(meter.oldValue, heldBefore)
        compare(String(image.source), imageBefore)
        if (data.hide === "form")
            tile.isSimple = true
        else
            tile.visible = true
        verify(meter.visible)
        compare(meter.oldValue, data.peak)
        verify(image.visible)
        compare(source(image), "audio_rx_peak_" + data.peak + ".png")
        var lit = meter.arrMask.slice(0, meter.numBars).filter(function (c) { return c !== meter.disableMask })
        compare(lit.length, Math.max(0, tile.audioValue + 1) + (data.peak > tile.audioValue ? 1 : 0))
    }

    // Shown during its hold, the meter holds the peak only for the rest of it.
    function test_shownMeterHoldsForTheRest_data() {
        return both([{ tag: "form" }])
    }
    function test_shownMeterHoldsForTheRest(data) {
        var tile = makeTile(data.doc, { isSimple: false })
        var meter = child(tile, "recSimpleAFValue")
        tile.audioValue = 9
        tile.audioValue = 3
        age(meter, 1000)
        tile.isSimple = true
        var shownAt = Date.now()
        compare(meter.oldValue, 9)
        tryCompare(meter, "oldValue", 8, 30000)
        var heldFor = Date.now() - shownAt
        // A busy machine fires a timer late, never much early.
        verify(heldFor >= 900, "held " + heldFor + " ms")
        verify(heldFor < 1850, "held " + heldFor + " ms: the hold started again when the meter showed")
        tryCompare(meter, "oldValue", 3, 30000)
    }

    // ---- Audio column ----

    function test_gainText_data() {
        return both([
            { tag: "0", gain: 0, text: "-10" },
            { tag: "5", gain: 5, text: "0" },
            { tag: "15", gain: 15, text: "20" },
            { tag: "16", gain: 16, text: "" },
            { tag: "-1", gain: -1, text: "" }
        ])
    }

    function test_gainText(data) {
        var tile = makeTile(data.doc, { gain: data.gain })
        compare(child(tile, "txtAudioLevelValue").text, data.text)
    }

    function test_muteOverlay_data() {
        return both([
            { tag: "muted full", mute: 1, simple: false, shown: true },
            { tag: "unmuted full", mute: 0, simple: false, shown: false },
            { tag: "2 full", mute: 2, simple: false, shown: false },
            { tag: "muted simple", mute: 1, simple: true, shown: true },
            { tag: "2 simple", mute: 2, simple: true, shown: false }
        ])
    }

    function test_muteOverlay(data) {
        var tile = makeTile(data.doc, { audioMute: data.mute, isSimple: data.simple })
        var name = !data.simple ? "recMuteReceiverBar" : (data.horizontal ? "recSimpleMuteReceiverBar" : "recMuteReceiver")
        compare(child(tile, name).visible, data.shown)
    }

    function test_gainFieldTakesNoTyping() {
        var tile = makeTile(docs[0], { gain: 5 })
        var field = child(tile, "txtAudioLevelValue")
        mouseClick(field)
        verify(!field.activeFocus)
        field.forceActiveFocus()
        keyClick(Qt.Key_9)
        keyClick(Qt.Key_Backspace)
        compare(field.text, "0")
    }

    // ---- Live state and background scheme ----

    function test_notLiveTextsGrey_data() {
        return both([
            { tag: "powered off", flag: "devicePowerStatus" },
            { tag: "notifications off", flag: "remoteNotification" },
            { tag: "audio notifications off", flag: "remoteAudioNotification" }
        ])
    }

    function test_notLiveTextsGrey(data) {
        var tile = makeTile(data.doc, { isSimple: false })
        var names = ["txtModelName", "txtChannelName", "txtChannelHzValue", "txtGroupChannelLabel", "txtTxLabel",
                     "txtRFLabel", "txtALabel", "txtBLabel", "txtAudioLabel", "txtGainLabel", "txtdBLabel", "txtRx",
                     "txtSimpleRFAFHeaderLabel", "txtSimpleRFLabel", "txtSimpleAFLabel"]
        names.forEach(function (n) { verify(!Qt.colorEqual(child(tile, n).color, grey), n + " live") })
        tile[data.flag] = false
        names.forEach(function (n) { verify(Qt.colorEqual(child(tile, n).color, grey), n + " not live") })
        var gainColour = child(tile, "txtAudioLevelValue").color
        verify(Qt.colorEqual(gainColour, data.horizontal ? "white" : grey))
    }

    function test_scheme_data() {
        return both([
            { tag: "full mode, dark", only: false, bg: 0, main: "#31404C", text: "#ffffff", model: "#202A32", mute: "mute.png" },
            { tag: "full mode, light choice", only: false, bg: 1, main: "#31404C", text: "#ffffff", model: "#202A32", mute: "mute.png" },
            { tag: "monitor-only dark", only: true, bg: 0, main: "#31404C", text: "white", model: "#212121", mute: "mute.png" },
            { tag: "monitor-only light", only: true, bg: 1, main: "#9e9e9e", text: "black", model: "#eeeeee", mute: "TxMute_WhiteBack2.png" },
            { tag: "monitor-only other choice", only: true, bg: 2, main: "#9e9e9e", text: "black", model: "#eeeeee", mute: "TxMute_WhiteBack2.png" }
        ])
    }

    function test_scheme(data) {
        appController._setModes(false, data.only)
        scope.windowMonitorSetting.bgColor = data.bg
        var tile = makeTile(data.doc)
        verify(Qt.colorEqual(tile.mainColor, data.main))
        verify(Qt.colorEqual(tile.color, data.main))
        verify(Qt.colorEqual(tile.textmainColor, data.text))
        verify(Qt.colorEqual(tile.modelColor, data.model))
        compare(source(child(tile, "imgMicStatus")), data.mute)
        compare(source(child(tile, "imgMuteReceiverBar")), data.mute === "mute.png" ? "ReceiverMute.png" : "RxMute_WhiteBack.png")
        // A preference change that leaves monitor-only mode returns the tile to the dark scheme.
        appController._setModes(false, false)
        appController.preferenceChanged()
        verify(Qt.colorEqual(tile.mainColor, "#31404C"))
        compare(source(child(tile, "imgMicStatus")), "mute.png")
    }

    // ---- Forms and frame ----

    function test_forms_data() {
        return both([{ tag: "full", simple: false }, { tag: "simple", simple: true }])
    }

    function test_forms(data) {
        var tile = makeTile(data.doc, { isSimple: data.simple })
        var fullItems = data.horizontal ? ["recTx", "recRF", "recAudioLevel"] : ["recRF", "recAudioLevel"]
        var simpleItems = data.horizontal ? ["recSimpleTx", "recSimpleRF"] : ["recSimpleRF"]
        fullItems.forEach(function (n) { compare(child(tile, n).visible, !data.simple, n) })
        simpleItems.forEach(function (n) { compare(child(tile, n).visible, data.simple, n) })
        verify(child(tile, data.horizontal ? "recFirstColumn" : "recModelName").visible)
        compare(source(child(tile, "imgExpandIcon")), data.simple ? "IconMaximize.png" : "IconMinimize.png")
        verify(!child(tile, "imgPinIcon").visible)
        if (data.horizontal) {
            compare(child(tile, "recRF").width, 145)
            compare(child(tile, "recSimpleRF").width, 92)
            compare(tile.height, 110)
            var row = child(tile, "rowMonitorContent")
            compare(tile.width, 15 + 10 + row.width)
        } else {
            compare(child(tile, "recRF").height, 160)
            compare(tile.width, 110)
        }
        simplifySpy.target = tile
        mouseClick(child(tile, "imgExpandIcon"))
        compare(simplifySpy.count, 1)
        compare(tile.isSimple, data.simple)
    }

    function test_simpleFormIsLower_data() { return both([{ tag: "size" }]) }
    function test_simpleFormIsLower(data) {
        var tile = makeTile(data.doc)
        var fullSize = data.horizontal ? tile.width : tile.height
        tile.isSimple = true
        tryVerify(function () { return (data.horizontal ? tile.width : tile.height) < fullSize })
        if (!data.horizontal)
            verify(!child(tile, "txtGroupChannelLabel").visible)
    }

    // ---- Controller signals ----

    function test_languageChange_data() { return both([{ tag: "labels" }]) }
    function test_languageChange(data) {
        var tile = makeTile(data.doc)
        var expected = { txtTxLabel: "Tx", txtRFLabel: "RF", txtALabel: "A", txtBLabel: "B",
                         txtSimpleRFAFHeaderLabel: "RF / Audio", txtSimpleRFLabel: "RF", txtAudioLabel: "Audio",
                         txtRx: "Rx Output", txtGainLabel: "Tx Gain", txtdBLabel: "dB" }
        if (!data.horizontal)
            expected.txtSimpleAFLabel = "AF"
        var names = Object.keys(expected)
        names.forEach(function (n) { compare(child(tile, n).text, expected[n], n) })
        if (data.horizontal)
            child(tile, "txtSimpleAFLabel").text = "kept"
        var context = data.horizontal ? "CustomHorizontalChannel" : "CustomVerticalChannel"
        switchLanguage("japanese")
        names.forEach(function (n) { compare(child(tile, n).text, qsTranslate(context, expected[n]), n + " in Japanese") })
        switchLanguage("english")
        names.forEach(function (n) { compare(child(tile, n).text, expected[n], n) })
        if (data.horizontal)
            compare(child(tile, "txtSimpleAFLabel").text, "kept")
    }

    function test_refreshSignals_data() {
        return both([
            { tag: "preferenceChanged", signal: "preferenceChanged" },
            { tag: "refreshProjectWhenNewProject", signal: "refreshProjectWhenNewProject" },
            { tag: "refreshOpenProjectChanged", signal: "refreshOpenProjectChanged" },
            { tag: "refreshSwitchToFullMode", signal: "refreshSwitchToFullMode" }
        ])
    }

    function test_refreshSignals(data) {
        var tile = makeTile(data.doc)
        compare(tile.isLimitMode, false)
        appController._setModes(true, true)
        appController._clearCalls()
        appController[data.signal]()
        compare(appController._calls().filter(function (n) { return n.indexOf("check") === 0 }),
                ["checkLimitMode", "checkOnlyMonitor"])
        compare(tile.isLimitMode, true)
        compare(tile.isOnlyMonitor, true)
    }

    function test_tagListChangedIgnored_data() { return both([{ tag: "tags" }]) }
    function test_tagListChangedIgnored(data) {
        var tile = makeTile(data.doc)
        appController._setModes(true, true)
        appController._clearCalls()
        appController.tagListChanged()
        compare(appController._calls(), [])
        compare(tile.isLimitMode, false)
    }

    // ---- Pictures ----

    function test_everyPictureLoads_data() {
        return both([{ tag: "dark", light: false }, { tag: "light", light: true }])
    }

    function test_everyPictureLoads(data) {
        appController._setModes(false, data.light)
        scope.windowMonitorSetting.bgColor = data.light ? 1 : 0
        var tile = makeTile(data.doc, { pinStatus: true })
        var images = allImages(tile, [])
        verify(images.length >= 16)
        for (var i = 0; i < images.length; ++i)
            compare(images[i].status, Image.Ready, String(images[i].source))
        tile.pinStatus = false
        tile.isSimple = true
        compare(child(tile, "imgPinIcon").status, Image.Ready)
        compare(child(tile, "imgExpandIcon").status, Image.Ready)
    }
}
