.pragma library

// The wandering journey's own reader of a saved project file: what the file
// holds of the limits of the plans, the Monitor pages and the project's
// properties, read from the parsed JSON text as the file's sections lay it
// out, apart from the program's own reading. Frequencies are kHz integers.

// The TV section: the city kept clear, its guard band (kHz) and the TV
// channels kept clear, "start-end" sorted.
function tvOf(project) {
    var tv = (project.tv_channel_setting || [])[0] || {}
    var kept = (tv.tv_ch_list || []).filter(function (c) { return Number(c.exclude) === 1 }).map(function (c) {
        return rangeText([c.freq_range.start, c.freq_range.end])
    })
    return { city: String(tv.city || ""), guard: Math.round(Number(tv.guard_band) * 1000), keptClear: kept.sort() }
}

function rangeText(range) {
    return Number(range[0]) + "-" + Number(range[1])
}

// The user's own exclusion rows (symbol "E"), each with its flags:
// "start-end enabled type imd", in the file's order.
function exclusionsOf(project) {
    return ((project.exclusions || {}).ex_band_list || []).filter(function (r) {
        return r.symbol_type === "E"
    }).map(function (r) {
        return rangeText([r.freq_range.start, r.freq_range.end]) + " enabled " + r.enabled + " type " + r.turning_type
                + " imd " + r.imd_source
    })
}

// Where the file keeps each text of Project Properties (by its field).
var propertyPaths = {
    txtInCustomerName: ["project_information", "customer_name"],
    txtInPOCName: ["point_of_contact", "name"],
    txtInPOCPhone1: ["point_of_contact", "phone1"],
    txtInNotes: ["notes"],
    txtInVenueName: ["venue_information", "name"],
    txtInVenueCity: ["venue_information", "city"],
    txtInVenuePhone: ["venue_information", "phone"],
    txtInVenueEmail: ["venue_information", "email"]
}

// The text of a Project Properties field in the file (undefined: missing).
function propertyOf(project, field) {
    var at = project.project_properties
    var path = propertyPaths[field]
    for (var i = 0; at !== undefined && at !== null && i < path.length; ++i)
        at = at[path[i]]
    return at === undefined || at === null ? undefined : String(at)
}

// The units of the file's device list: "address mac" each, in the file's order.
function unitsOf(project) {
    return ((project.device_list_info || {}).device_list || []).map(function (d) {
        var ip = ((((d.device_settings || {}).network || {}).ip || {}).ipaddr)
        return String(ip) + " " + String(d.mac)
    })
}
