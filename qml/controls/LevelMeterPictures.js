.pragma library

// The pictures of the level meters, named once for all meters: a meter that
// changes its level ten times a second takes a name from these lists and
// makes no new text.

function strip(prefix, last) {
    var list = []
    for (var i = 0; i <= last; ++i)
        list.push("qrc:/resource/" + prefix + i + ".png")
    return list
}

// The level strips of the three kinds one after the other: AF (0 to 16),
// RF of the smaller series (0 to 12), RF of the larger series (0 to 13).
var levels = strip("audio_rx_meter_", 16).concat(strip("audio_meter_rf_Lark_", 12), strip("audio_meter_rf_", 13))
var afFirst = 0
var larkFirst = 17
var wrenFirst = 30

// Peak markers 1 to 16 (index 0 holds marker 1 as well).
var peaks = ["qrc:/resource/audio_rx_peak_1.png"].concat(strip("audio_rx_peak_", 16).slice(1))

function clamp(value, last) {
    return Math.max(0, Math.min(last, value))
}

// The place in `levels` of a meter's strip for a level step.
function levelIndex(isColorBar, isLark, step) {
    if (isColorBar)
        return afFirst + clamp(step, 16)
    if (isLark)
        return larkFirst + clamp(step, 12)
    return wrenFirst + clamp(step, 13)
}

function peak(value) {
    return peaks[clamp(value, 16)]
}
