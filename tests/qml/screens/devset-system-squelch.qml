import QtQuick 2.15

// Screenshot state "devset-system-squelch": the squelch rows of a Wren
// receiver, RX1 at level 07 (-84dBm), RX2 OFF.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
    }
}
