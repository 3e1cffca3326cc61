import QtQuick 2.15
import QtTest 1.15

// A plan beside a city's TV stations: the built-in presets give the city's
// channels, the Exclusions window's TV switch keeps them clear, and the plan
// places every channel in the gaps between them. A check written here finds
// each placed frequency outside every TV channel of the city and its guard
// band.
CoordinationJourney {
    name: "TvPlan"

    function test_a_plan_beside_tv_data() {
        return [
            { tag: "Digital UHF, 20 channels, Bakersfield", manufacturer: "Generic", model: "Digital UHF",
              band: "470 608", units: 20, channels: 20, txIm: false,
              tv: { state: "California", city: "BAKERSFIELD", on: true } },
            { tag: "Digital UHF, 20 channels, Bakersfield, TX-TX IM", manufacturer: "Generic",
              model: "Digital UHF", band: "470 608", units: 20, channels: 20, txIm: true,
              tv: { state: "California", city: "BAKERSFIELD", on: true } }
        ]
    }

    function test_a_plan_beside_tv(data) {
        planCase(data)

        // Every channel lies outside each TV channel of the city, widened by
        // the guard band the TV Channel Setting window shows.
        var guard = 1000
        var tv = tvChannelsOf(data.tv.state, data.tv.city)
        var rows = channelRows()
        compare(rows.length, data.channels)
        var inside = []
        for (var i = 0; i < rows.length; ++i) {
            var f = Math.round(rows[i].frequency * 1000)
            tv.forEach(function (r) {
                if (f >= r[0] - guard && f <= r[1] + guard)
                    inside.push(f + " kHz in " + r[0] + "-" + r[1])
            })
        }
        compare(inside, [], "no channel on a TV channel or its guard band")
    }
}
