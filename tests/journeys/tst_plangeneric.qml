import QtQuick 2.15
import QtTest 1.15

// The plan journey for a model of another maker: one receiver per unit, 16
// and 40 channels, calculated with TX-TX IM checking, applied and closed.
CoordinationJourney {
    name: "PlanGeneric"

    function test_a_plan_data() {
        return [
            { tag: "Analog UHF, 16 channels, TX-TX IM", manufacturer: "Generic", model: "Analog UHF", band: "470 608",
              units: 16, channels: 16, txIm: true },
            { tag: "Analog UHF, 40 channels, TX-TX IM", manufacturer: "Generic", model: "Analog UHF", band: "470 608",
              units: 40, channels: 40, txIm: true }
        ]
    }

    function test_a_plan(data) {
        planCase(data)
    }
}
