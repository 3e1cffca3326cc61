import QtQuick 2.15
import QtTest 1.15

// A frequency plan a user can trust: units of built-in models added on the
// Frequency Coordination tab, Freq Plan, Calculate, Apply, Close. The channel
// list, the chart's plan and (where asked) the Channel List Report show the
// result's frequencies, and a checker written here from the built-in
// profile's own rows finds no conflict, also with an exclusion, an inclusion
// group, RF scan results and a city's TV channels.
CoordinationJourney {
    name: "Plan"

    function test_a_plan_data() {
        return [
            { tag: "Wren ZA1, 16 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 8, channels: 16, txIm: true, report: true },
            { tag: "Wren ZA1, 40 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: true, report: true },
            { tag: "Wren ZA1, 40 channels", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: false },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, an exclusion", manufacturer: "Brennick", model: "KLV-Q7740",
              band: "ZA1", units: 8, channels: 16, txIm: true, exclusion: [470.5, 476.5] },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, an inclusion group", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true, inclusion: [500, 530] },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, RF scan results", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true,
              scan: [[470125, -60], [470425, -70], [470800, -84], [471250, -90], [471700, -50]] },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, TV channels of a city", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true,
              tv: { state: "California", city: "BAKERSFIELD", on: true } },
            { tag: "Wren ZA1, 16 channels, TV channels of a city", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: false,
              tv: { state: "California", city: "BAKERSFIELD", on: true } },
            { tag: "Wren ZA1, 16 channels, TX-TX IM, TV channels switched off", manufacturer: "Brennick",
              model: "KLV-Q7740", band: "ZA1", units: 8, channels: 16, txIm: true,
              tv: { state: "California", city: "BAKERSFIELD", on: false } }
        ]
    }

    function test_a_plan(data) {
        planCase(data)
    }
}
