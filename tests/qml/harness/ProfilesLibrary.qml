import QtQml 2.15

// The small profile library of the Device Profiles tests and screenshots:
// two manufacturers, three models (one the charger), a band without a name,
// a band without a TX power, both modulation types and both RF modes.
QtObject {
    readonly property var library: [
        [10, "Alder Audio", [
            [5, "BX-100", [
                [3, "B3", "1", 0.1, 50, "Wireless Microphone", 1, 0]
            ]],
            [2, "KLV-PWR6N", [
                [1, "C", "", 1, 10, "Battery Charger", 0, 0]
            ]]
        ]],
        [20, "Birch Sound", [
            [1, "KLV-QD6630", [
                [1, "A1", "1", 0.025, 25, "Wireless Microphone", 0, 1],
                [2, "", "2", 0.025, -1, "In-Ear Monitor", 1, 0]
            ]]
        ]]
    ]
}
