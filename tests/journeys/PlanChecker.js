.pragma library

// A plain conflict checker for coordinated plans, written apart from the
// program: its rules come from the built-in model profile file's own rows.
// Frequencies are kHz integers. Columns by stability: 0 more robust,
// 1 standard, 2 more channels.

var columnKeys = ["robust", "standard", "more_chs"]
var orderNames = ["2 Tx/3rd", "2 Tx/5th", "2 Tx/7th", "2 Tx/9th", "3 Tx/3rd"]

// The profile element of a model and band, from the file's text.
function profileOf(fileText, model, band) {
    var elements = JSON.parse(fileText).model_profile
    for (var i = 0; i < elements.length; ++i) {
        var d = elements[i].detail_profiles
        if (d.model === model && d.band === band)
            return elements[i]
    }
    return null
}

// The rule of one channel of that profile (rf mode of the band, a stability).
function ruleOf(element, stability) {
    var d = element.detail_profiles
    var info = element.spacing_info
    var col = columnKeys[stability === undefined ? 1 : stability]
    var mode = d.rf_mode || 0
    var rule = { spacing: info.channel_spacing[mode][col], width: [], source: true, ranges: [], step: d.step,
                 filter: null }
    // A front-end filter that follows the receiver's frequency: transmitters
    // outside [f + start, f + end] do not reach its mixer.
    if (info.filter && info.filter.type === 1 && info.filter.start[col] < info.filter.end[col])
        rule.filter = [info.filter.start[col], info.filter.end[col]]
    var two = info.intermods.two_trans_spacing
    var orders = [two.third_order, two.fifth_order, two.seventh_order, two.ninth_order,
                  info.intermods.three_trans_spacing.third_order]
    for (var k = 0; k < 5; ++k)
        rule.width.push(hitWidth(orders[k].enabled === 1, orders[k][col], d.step))
    var powers = d.tx_power_list || []
    for (var p = 0; p < powers.length; ++p) {
        if (powers[p].power === d.tx_power)
            rule.source = powers[p].imd_source === 1
    }
    var rows = d.specific_freq_list || []
    for (var r = 0; r < rows.length; ++r)
        rule.ranges.push([rows[r].start, rows[r].end])
    if (rule.ranges.length === 0)
        rule.ranges.push([d.freq_range.start, d.freq_range.end])
    return rule
}

// Whether every contributor (kHz) passes the victim's front-end filter
// (with filtered false: every product counts).
function passes(victim, contributors, filtered) {
    var f = victim.rule.filter
    if (!filtered || !f)
        return true
    return contributors.every(function (c) { return c >= victim.f + f[0] && c <= victim.f + f[1] })
}

// When a product hits a carrier. An order's spacing W is one the plan keeps, as the channel
// spacing is: a product exactly W from a carrier is clear, one strictly inside +-W hits. A
// checked order of spacing 0 keeps products off the carrier's own tuning step (W is half a
// step, rounded up); an order not checked never hits.
function hitWidth(checked, spacing, step) {
    if (!checked)
        return -1
    return spacing > 0 ? spacing : Math.floor((step + 1) / 2)
}

function hit(width, distance) {
    return width >= 0 && Math.abs(distance) < width
}

// carriers: [{ f: kHz, rule: ruleOf(...) , name }]; forbidden: [[lo, hi]] kHz;
// sources: single frequencies (kHz) outside the plan that are IM sources, whose
// two-transmitter products with a carrier or with each other count whether or
// not transmitter products do.
// With filtered, a product counts only when its transmitters pass the
// victim's front-end filter (plans over bands far apart).
// Returns one line per conflict found (empty: a clean plan).
function conflicts(carriers, forbidden, txIm, sources, filtered) {
    var found = []
    var n = carriers.length
    var outside = sources || []
    for (var v = 0; v < n; ++v) {
        var victim = carriers[v]
        if (outside.length > 0) {
            // Contributors: the other carriers that are sources, and the outside sources.
            var from = []
            for (var i = 0; i < n; ++i) {
                if (i !== v && carriers[i].rule.source)
                    from.push({ f: carriers[i].f, name: carriers[i].name, outside: false })
            }
            outside.forEach(function (o) { from.push({ f: o, name: "source " + o, outside: true }) })
            for (var a1 = 0; a1 < from.length; ++a1) {
                for (var b1 = 0; b1 < from.length; ++b1) {
                    if (b1 === a1)
                        continue
                    for (var k1 = 0; k1 < 4 && (from[a1].outside || from[b1].outside); ++k1) {
                        var p1 = (k1 + 2) * from[a1].f - (k1 + 1) * from[b1].f
                        if (hit(victim.rule.width[k1], Math.abs(victim.f - p1))
                                && passes(victim, [from[a1].f, from[b1].f], filtered))
                            found.push(victim.name + " at " + victim.f + ": " + orderNames[k1] + " of " + from[a1].name
                                       + ", " + from[b1].name)
                    }
                    for (var c1 = 0; c1 < from.length && b1 > a1; ++c1) {
                        if (c1 === a1 || c1 === b1 || !(from[a1].outside || from[b1].outside || from[c1].outside))
                            continue
                        var p3o = from[a1].f + from[b1].f - from[c1].f
                        if (hit(victim.rule.width[4], Math.abs(victim.f - p3o))
                                && passes(victim, [from[a1].f, from[b1].f, from[c1].f], filtered))
                            found.push(victim.name + " at " + victim.f + ": " + orderNames[4] + " of " + from[a1].name
                                       + ", " + from[b1].name + ", " + from[c1].name)
                    }
                }
            }
        }
        var inRange = victim.rule.ranges.some(function (range) {
            return victim.f >= range[0] && victim.f <= range[1] && (victim.f - range[0]) % victim.rule.step === 0
        })
        if (!inRange)
            found.push(victim.name + " at " + victim.f + ": off the band")
        for (var x = 0; x < forbidden.length; ++x) {
            if (victim.f >= forbidden[x][0] && victim.f <= forbidden[x][1])
                found.push(victim.name + " at " + victim.f + ": inside " + forbidden[x])
        }
        for (var a = 0; a < n; ++a) {
            if (a !== v && Math.abs(carriers[a].f - victim.f) < Math.max(victim.rule.spacing, carriers[a].rule.spacing))
                found.push(victim.name + " at " + victim.f + ": too close to " + carriers[a].name)
        }
        if (!txIm)
            continue
        for (a = 0; a < n; ++a) {
            var ca = carriers[a]
            if (a === v || !ca.rule.source)
                continue
            for (var b = 0; b < n; ++b) {
                var cb = carriers[b]
                if (b === v || b === a || !cb.rule.source)
                    continue
                for (var k = 0; k < 4; ++k) {
                    var m = k + 2
                    var product = m * ca.f - (m - 1) * cb.f
                    if (hit(victim.rule.width[k], Math.abs(victim.f - product)) && passes(victim, [ca.f, cb.f], filtered))
                        found.push(victim.name + " at " + victim.f + ": " + orderNames[k] + " of " + ca.name + ", " + cb.name)
                }
                if (b < a)
                    continue
                for (var c = 0; c < n; ++c) {
                    var cc = carriers[c]
                    if (c === v || c === a || c === b || !cc.rule.source)
                        continue
                    var p3 = ca.f + cb.f - cc.f
                    if (hit(victim.rule.width[4], Math.abs(victim.f - p3)) && passes(victim, [ca.f, cb.f, cc.f], filtered))
                        found.push(victim.name + " at " + victim.f + ": " + orderNames[4] + " of " + ca.name + ", "
                                   + cb.name + ", " + cc.name)
                }
            }
        }
    }
    return found
}

// kHz of a frequency text in MHz ("470.125" or "470.125 MHz").
function khz(text) {
    return Math.round(parseFloat(String(text)) * 1000)
}

// carriers: [{ f: kHz, inclusion: [lo, hi] kHz, name }]; one line per
// carrier outside its inclusion's range.
function outsideInclusions(carriers) {
    return carriers.filter(function (c) { return c.f < c.inclusion[0] || c.f > c.inclusion[1] }).map(function (c) {
        return c.name + " at " + c.f + ": outside " + c.inclusion[0] + "-" + c.inclusion[1]
    })
}
