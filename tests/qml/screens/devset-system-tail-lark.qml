import QtQuick 2.15

// Screenshot state "devset-system-tail-lark": the lower System rows of a
// Lark receiver (options, User PIN, RX1/RX2 Reset) and its seven-row
// version box, scrolled to the bottom.
DevsetScene {
    function show() {
        openWith("KLV-QD6630", {})
        var flick = find(dialog, "flkSystemTab")
        flick.contentY = flick.contentHeight - flick.height
    }
}
