import QtQuick 2.15

// Screenshot state "devset-tx-wren": the TX tab of a Wren receiver (eight
// rows: no Input row, RF Power right below Channel Name; HPF OFF/ON).
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        showTab(3)
    }
}
