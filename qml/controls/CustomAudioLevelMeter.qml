import QtQuick 2.15
import "LevelMeterPictures.js" as Pictures
import "PeakHold.js" as PeakHold

// One level shown as an upright strip of segments: the strip is one of a set
// of pre-drawn pictures, one per level step (RF strips of either series, AF
// strips with a held peak marker). Hosts that want a horizontal meter rotate
// the whole meter.
Rectangle {
    id: recAudioLevelMeter

    color: "transparent"

    readonly property int start_peak_hold_timer_k: 2000
    readonly property int down_lever_inteval_timer_k: 100

    property int minimumValue: 0
    property int currentValue: 50
    property int maximumValue: 100
    property color barColor: KitTheme.levelColor
    property int numBars: 16
    property bool isColorBar: false
    property bool isLark: numBars === 12
    property string disableMask: KitTheme.levelMaskColor
    // disableMask as a script value, for the bar-colour model set on every
    // level: each read of a text property makes a new script string, and
    // those strings are what the script engine's collector then runs for.
    readonly property var unlitMask: disableMask
    property var arrMask: _filled(disableMask)
    property var arrColor: _filled(barColor)
    property int oldValue: 0
    property int meterValue: 0
    // The strip of the last level that came in, as its place in the list of
    // strips (a number, so a change makes no new text); -1 until then, when
    // the empty strip of the current series shows.
    property int levelPicture: -1
    // The strip and peak marker on screen. A hidden meter (a tile's other
    // form, a tile scrolled out of the page, a hidden tab) changes no
    // picture: it takes the last level's strip and peak when it shows.
    property int shownPicture: -1
    // The peak hold of an AF meter as plain numbers: the held peak, the level
    // it falls towards, and when each running timer fires next (-1: idle).
    // A hidden meter runs no timer and changes no picture: its host feeds it
    // the levels here, and when it shows it takes up the peak and timers
    // where they would be had they run meanwhile.
    property var peakHold: ({ peak: 0, level: 0, holdEndsAt: -1, nextFallAt: -1 })
    // The time left of the hold and of the fall step that ran when the meter
    // hid, which the timers take for their next run after it shows (-1: the
    // whole interval).
    property int holdTimeLeft: -1
    property int fallTimeLeft: -1

    function _filled(value) {
        var list = []
        for (var i = 0; i < 17; ++i)
            list.push(value)
        return list
    }

    // ---- Bar-colour model for the hosts (changed in place, no notification) ----

    // The lists and the count are read once per call: each read of a
    // property by name is a lookup, and the meters run these on every level.
    function maskAll(val) {
        var mask = arrMask
        var bars = numBars
        for (var i = 0; i < bars; ++i)
            mask[i] = val
    }

    function setMeterFromTo(f_val, t_val) {
        maskAll(unlitMask)
        var bars = numBars
        if (bars <= 0)
            return
        var mask = arrMask
        var colors = arrColor
        for (var i = f_val; i < bars && i <= t_val; ++i) {
            var at = bars - 1 - i
            mask[at >= 0 && at < bars ? at : (at % bars + bars) % bars] = colors[i]
        }
    }

    function setMeterVal(val) {
        var bars = numBars
        if (val < 0 || val > bars - 1)
            return
        arrMask[bars - 1 - val] = arrColor[val]
    }

    function firstStartTimer() {
        if (!idfirstStartTimer.running) {
            peakHold.holdEndsAt = Date.now() + idfirstStartTimer.interval
            idfirstStartTimer.running = true
        }
    }

    function secondStartTimer() {
        if (!idSecondStartTimer.running) {
            peakHold.nextFallAt = Date.now() + idSecondStartTimer.interval
            idSecondStartTimer.running = true
        }
    }

    // ---- Peak hold of a hidden meter (times in ms since the epoch) ----

    // Runs the timers' work due up to `now`, in their order, on the numbers.
    function _catchUp(now) {
        PeakHold.catchUp(peakHold, now, down_lever_inteval_timer_k, minimumValue, maximumValue)
    }

    // A level that came while hidden: the peak rises to it, or its hold
    // starts when the level is below it and no hold is running.
    function holdHidden(now) {
        PeakHold.take(peakHold, now, currentValue, start_peak_hold_timer_k, down_lever_inteval_timer_k, minimumValue,
                      maximumValue)
    }

    // The meter hides: its timers stop and their times are kept.
    function pausePeak(now) {
        var s = peakHold
        s.peak = oldValue
        s.level = currentValue
        if (!idfirstStartTimer.running)
            s.holdEndsAt = -1
        if (!idSecondStartTimer.running)
            s.nextFallAt = -1
        idfirstStartTimer.running = false
        idSecondStartTimer.running = false
        holdTimeLeft = -1
        fallTimeLeft = -1
        _catchUp(now)
    }

    // The meter shows: the peak where it is now, the timers for the rest.
    function resumePeak(now) {
        var s = peakHold
        _catchUp(now)
        oldValue = s.peak
        if (s.holdEndsAt >= 0) {
            holdTimeLeft = s.holdEndsAt - now
            idfirstStartTimer.running = true
        }
        if (s.nextFallAt >= 0) {
            fallTimeLeft = s.nextFallAt - now
            idSecondStartTimer.running = true
        }
    }

    function fallOneStep() {
        if (oldValue === 0 || currentValue === -1)
            return
        if (oldValue > maximumValue)
            oldValue = maximumValue
        oldValue = oldValue - 1
        setMeterFromTo(0, currentValue)
        setMeterVal(oldValue)
        if (oldValue <= currentValue || oldValue === minimumValue - 1)
            idSecondStartTimer.running = false
    }

    function showPictures() {
        shownPicture = levelPicture
        if (isColorBar && oldValue !== 0)
            rfPeakImage.source = Pictures.peak(oldValue)
    }

    onMeterValueChanged: {
        var picture = Pictures.levelIndex(isColorBar, isLark, meterValue)
        levelPicture = picture
        if (visible)
            shownPicture = picture
    }
    onOldValueChanged: {
        if (visible && isColorBar && oldValue !== 0)
            rfPeakImage.source = Pictures.peak(oldValue)
    }
    onVisibleChanged: {
        if (visible)
            showPictures()
    }

    Timer {
        id: idfirstStartTimer
        interval: recAudioLevelMeter.holdTimeLeft >= 0 ? recAudioLevelMeter.holdTimeLeft
                                                       : recAudioLevelMeter.start_peak_hold_timer_k
        repeat: false
        running: false
        onTriggered: {
            recAudioLevelMeter.holdTimeLeft = -1
            recAudioLevelMeter.peakHold.holdEndsAt = -1
            recAudioLevelMeter.secondStartTimer()
        }
    }

    Timer {
        id: idSecondStartTimer
        interval: recAudioLevelMeter.fallTimeLeft >= 0 ? recAudioLevelMeter.fallTimeLeft
                                                       : recAudioLevelMeter.down_lever_inteval_timer_k
        repeat: true
        running: false
        onTriggered: {
            // The first step after the meter showed may come sooner.
            recAudioLevelMeter.fallTimeLeft = -1
            recAudioLevelMeter.peakHold.nextFallAt = Date.now() + interval
            recAudioLevelMeter.fallOneStep()
        }
    }

    Rectangle {
        id: recMeterValue
        objectName: "recMeterValue"
        anchors.top: parent.top
        width: recAudioLevelMeter.width
        height: recAudioLevelMeter.height
        color: "transparent"

        Image {
            id: rfimage
            objectName: "rfimage"
            anchors.fill: parent
            source: Pictures.levels[recAudioLevelMeter.shownPicture >= 0
                                    ? recAudioLevelMeter.shownPicture
                                    : Pictures.levelIndex(recAudioLevelMeter.isColorBar, recAudioLevelMeter.isLark, 0)]
        }

        Image {
            id: rfPeakImage
            objectName: "rfPeakImage"
            anchors.fill: parent
            source: "qrc:/resource/audio_rx_peak_1.png"
            visible: recAudioLevelMeter.isColorBar && recAudioLevelMeter.oldValue !== 0
        }
    }
}
