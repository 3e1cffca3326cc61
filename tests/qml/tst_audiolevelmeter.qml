import QtQuick 2.15
import QtTest 1.2
import "harness"

// The level meter: which strip and peak picture it shows for a level, and the
// held peak of an AF meter as a receiver tile drives it (real timers).
SpectrallTestCase {
    id: testCase
    name: "AudioLevelMeter"
    when: windowShown
    visible: true
    width: 900
    height: 700

    MonitorTestScope { id: scope }

    function makeMeter(properties) {
        var meter = scope.create("CustomAudioLevelMeter", properties)
        verify(meter !== null)
        return meter
    }

    function cleanup() {
        for (var i = scope.children.length - 1; i >= 0; --i)
            scope.children[i].destroy()
        wait(0)
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Monitor tab"
        scope.visible = true
    }

    function test_stripChoice_data() {
        return [
            { tag: "AF -1", isColorBar: true, numBars: 16, value: -1, picture: "audio_rx_meter_0" },
            { tag: "AF 0", isColorBar: true, numBars: 16, value: 0, picture: "audio_rx_meter_0" },
            { tag: "AF 16", isColorBar: true, numBars: 16, value: 16, picture: "audio_rx_meter_16" },
            { tag: "AF 17", isColorBar: true, numBars: 16, value: 17, picture: "audio_rx_meter_16" },
            { tag: "Lark 12", isColorBar: false, numBars: 12, value: 12, picture: "audio_meter_rf_Lark_12" },
            { tag: "Lark 15", isColorBar: false, numBars: 12, value: 15, picture: "audio_meter_rf_Lark_12" },
            { tag: "Lark -1", isColorBar: false, numBars: 12, value: -1, picture: "audio_meter_rf_Lark_0" },
            { tag: "Wren 13", isColorBar: false, numBars: 13, value: 13, picture: "audio_meter_rf_13" },
            { tag: "Wren 14", isColorBar: false, numBars: 13, value: 14, picture: "audio_meter_rf_13" },
            { tag: "16 bars RF", isColorBar: false, numBars: 16, value: 7, picture: "audio_meter_rf_7" },
            { tag: "0 bars RF", isColorBar: false, numBars: 0, value: 20, picture: "audio_meter_rf_13" }
        ]
    }

    function test_stripChoice(data) {
        var meter = makeMeter({ isColorBar: data.isColorBar, numBars: data.numBars, width: 12, height: 96 })
        meter.meterValue = data.value
        compare(String(find(meter, "rfimage").source), "qrc:/resource/" + data.picture + ".png")
        compare(find(meter, "rfimage").status, Image.Ready)
    }

    // Before the first level the strip follows the series; afterwards only the next level changes it.
    function test_stripFollowsSeriesUntilFirstLevel() {
        var meter = makeMeter({ numBars: 12 })
        var image = find(meter, "rfimage")
        compare(String(image.source), "qrc:/resource/audio_meter_rf_Lark_0.png")
        meter.numBars = 13
        compare(String(image.source), "qrc:/resource/audio_meter_rf_0.png")
        meter.meterValue = 5
        compare(String(image.source), "qrc:/resource/audio_meter_rf_5.png")
        meter.numBars = 12
        compare(String(image.source), "qrc:/resource/audio_meter_rf_5.png")
        meter.meterValue = 6
        compare(String(image.source), "qrc:/resource/audio_meter_rf_Lark_6.png")
    }

    function test_peakMarker_data() {
        return [
            { tag: "0 hidden", isColorBar: true, peak: 0, visible: false, picture: "audio_rx_peak_1" },
            { tag: "1", isColorBar: true, peak: 1, visible: true, picture: "audio_rx_peak_1" },
            { tag: "9", isColorBar: true, peak: 9, visible: true, picture: "audio_rx_peak_9" },
            { tag: "16", isColorBar: true, peak: 16, visible: true, picture: "audio_rx_peak_16" },
            { tag: "20", isColorBar: true, peak: 20, visible: true, picture: "audio_rx_peak_16" },
            { tag: "-1", isColorBar: true, peak: -1, visible: true, picture: "audio_rx_peak_1" },
            { tag: "RF never", isColorBar: false, peak: 9, visible: false, picture: "audio_rx_peak_1" }
        ]
    }

    function test_peakMarker(data) {
        var meter = makeMeter({ isColorBar: data.isColorBar, numBars: data.isColorBar ? 16 : 13 })
        meter.oldValue = data.peak
        var marker = find(meter, "rfPeakImage")
        compare(marker.visible, data.visible)
        compare(String(marker.source), "qrc:/resource/" + data.picture + ".png")
    }

    // A hidden meter (the tile's other form, a tile scrolled away) changes
    // no picture for the levels that come in meanwhile; shown, it draws the
    // last level and the held peak at once.
    function test_hiddenMeterShowsLastLevelWhenShown_data() {
        return [
            { tag: "AF", isColorBar: true, numBars: 16, levels: [3, 16, 9, 5], peak: 12,
              strip: "audio_rx_meter_5", marker: "audio_rx_peak_12" },
            { tag: "Lark", isColorBar: false, numBars: 12, levels: [1, 12, 4], peak: 0,
              strip: "audio_meter_rf_Lark_4", marker: "audio_rx_peak_1" },
            { tag: "Wren beyond the top", isColorBar: false, numBars: 13, levels: [2, 20], peak: 0,
              strip: "audio_meter_rf_13", marker: "audio_rx_peak_1" }
        ]
    }

    function test_hiddenMeterShowsLastLevelWhenShown(data) {
        var meter = makeMeter({ isColorBar: data.isColorBar, numBars: data.numBars, width: 12, height: 96 })
        var strip = find(meter, "rfimage")
        var marker = find(meter, "rfPeakImage")
        meter.meterValue = 1
        var before = String(strip.source)
        var changes = 0
        var count = function () { ++changes }
        strip.sourceChanged.connect(count)
        marker.sourceChanged.connect(count)
        scope.visible = false
        for (var i = 0; i < data.levels.length; ++i)
            meter.meterValue = data.levels[i]
        meter.oldValue = data.peak
        compare(changes, 0)
        compare(String(strip.source), before)
        scope.visible = true
        compare(String(strip.source), "qrc:/resource/" + data.strip + ".png")
        compare(String(marker.source), "qrc:/resource/" + data.marker + ".png")
        compare(marker.visible, data.peak !== 0)
        compare(changes, data.peak !== 0 ? 2 : 1)
        strip.sourceChanged.disconnect(count)
        marker.sourceChanged.disconnect(count)
    }

    // The bar-colour model the hosts read: segment k from the bottom is entry numBars-1-k.
    function test_barColourModel() {
        var meter = makeMeter({ numBars: 4, arrColor: ["c0", "c1", "c2", "c3"], disableMask: "off" })
        meter.setMeterFromTo(0, 1)
        compare(meter.arrMask.slice(0, 4), ["off", "off", "c1", "c0"])
        meter.setMeterVal(3)
        compare(meter.arrMask.slice(0, 4), ["c3", "off", "c1", "c0"])
        meter.setMeterVal(4)
        meter.setMeterVal(-1)
        compare(meter.arrMask.slice(0, 4), ["c3", "off", "c1", "c0"])
        meter.maskAll("x")
        compare(meter.arrMask.slice(0, 5), ["x", "x", "x", "x", "off"])
    }

    // A range of segments lit over a model that held other colours: the rest
    // goes unlit; a start below the bottom wraps round to the top entries.
    function test_meterRange_data() {
        return [
            { tag: "bottom two", from: 0, to: 1, mask: ["off", "off", "c1", "c0"] },
            { tag: "middle", from: 1, to: 2, mask: ["off", "c2", "c1", "off"] },
            { tag: "past the top", from: 2, to: 9, mask: ["c3", "c2", "off", "off"] },
            { tag: "empty range", from: 3, to: 1, mask: ["off", "off", "off", "off"] },
            { tag: "below the bottom", from: -1, to: 0, mask: [undefined, "off", "off", "c0"] },
        ]
    }

    function test_meterRange(data) {
        var meter = makeMeter({ numBars: 4, arrColor: ["c0", "c1", "c2", "c3"], disableMask: "off" })
        meter.maskAll("x")
        meter.setMeterFromTo(data.from, data.to)
        compare(meter.arrMask.slice(0, 5), data.mask.concat(["off"]))
    }

    // ---- Peak hold and fall, driven by a tile's AF meter ----

    function makeAfMeter() {
        var tile = scope.create("CustomVerticalChannel", { modelName: "KLV-Q7740" })
        verify(tile !== null)
        return { tile: tile, meter: find(tile, "recAudioLevelBar") }
    }

    function test_holdThenFall() {
        var t = makeAfMeter()
        t.tile.audioValue = 16
        compare(t.meter.oldValue, 16)
        var steps = []
        var fellAfter = -1
        var setAt = Date.now()
        var follow = function () {
            if (fellAfter < 0)
                fellAfter = Date.now() - setAt
            steps.push(t.meter.oldValue)
        }
        t.meter.oldValueChanged.connect(follow)
        t.tile.audioValue = 0
        // The peak holds its place about 2 s (a busy machine only makes that
        // longer), then falls one step at a time down to 0.
        tryCompare(t.meter, "oldValue", 0, 30000)
        t.meter.oldValueChanged.disconnect(follow)
        verify(fellAfter >= 1850, "held " + fellAfter + " ms")
        compare(steps, [15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0])
        verify(!find(t.meter, "rfPeakImage").visible)
    }

    // One try of the case below: the meter's peak changes with their times,
    // the moment the first sample dropped and the moment the higher one came;
    // null when the hold had already ended before the higher sample came
    // (a machine too busy to set it within the hold: that try proves nothing).
    function holdWithHigherSample() {
        var t = makeAfMeter()
        t.tile.audioValue = 10
        var changes = []
        var follow = function () { changes.push({ value: t.meter.oldValue, at: Date.now() }) }
        t.meter.oldValueChanged.connect(follow)
        var droppedAt = Date.now()
        t.tile.audioValue = 0
        wait(1000)
        if (changes.length > 0) {
            t.meter.oldValueChanged.disconnect(follow)
            t.tile.destroy()
            return null
        }
        var higherAt = Date.now()
        t.tile.audioValue = 14
        compare(t.meter.oldValue, 14)
        t.tile.audioValue = 0
        tryVerify(function () { return t.meter.oldValue < 14 }, 30000, "the peak falls")
        t.meter.oldValueChanged.disconnect(follow)
        return { changes: changes, droppedAt: droppedAt, higherAt: higherAt }
    }

    // A higher sample during the hold takes the peak up and keeps it there,
    // but the fall starts when the first hold ends (2 s after the first
    // sample dropped), not 2 s after the higher sample. A hold timer fires
    // late on a busy machine, never much early.
    function test_higherSampleDuringHoldKeepsTheHold() {
        var run = null
        for (var attempt = 0; attempt < 5 && run === null; ++attempt)
            run = holdWithHigherSample()
        verify(run !== null, "the higher sample never came within the hold")
        compare(run.changes.slice(0, 2).map(function (c) { return c.value }), [14, 13],
                "held at 14, then one step down")
        var fellAt = run.changes[1].at
        verify(fellAt - run.droppedAt >= 1850, "held " + (fellAt - run.droppedAt) + " ms")
        verify(fellAt - run.higherAt < 1850,
               "fell " + (fellAt - run.higherAt) + " ms after the higher sample: its hold was started again")
    }

    function test_levelMinusOnePausesTheFall() {
        var t = makeAfMeter()
        t.tile.audioValue = 16
        t.tile.audioValue = 0
        tryVerify(function () { return t.meter.oldValue <= 13 && t.meter.oldValue > 1 }, 30000)
        t.tile.audioValue = -1
        var held = t.meter.oldValue
        wait(500)
        compare(t.meter.oldValue, held)
        t.tile.audioValue = 0
        tryVerify(function () { return t.meter.oldValue < held }, 30000)
    }

    function test_risingLevelStopsTheFall() {
        var t = makeAfMeter()
        t.tile.audioValue = 16
        t.tile.audioValue = 0
        tryCompare(t.meter, "oldValue", 12, 3500)
        t.tile.audioValue = 14
        compare(t.meter.oldValue, 14)
        tryCompare(t.meter, "oldValue", 13, 600)
        wait(500)
        compare(t.meter.oldValue, 13)
    }
}
