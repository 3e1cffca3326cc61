import QtQuick 2.15

// Screenshot state "devset-tx-lark": the TX tab of a Lark receiver (nine
// rows, Input included), RX1 and RX2 with stored TX settings.
DevsetScene {
    function show() {
        openWith("KLV-QD6630", {})
        showTab(3)
    }
}
