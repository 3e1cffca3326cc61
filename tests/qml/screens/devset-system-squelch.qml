import QtQuick 2.15

// Screenshot state "devset-system-squelch": the squelch rows of a Wren
// receiver, RX1 at level 07 (-84dBm), RX2 OFF, cut out of the System tab.
DevsetScene {
    property rect shotRect: Qt.rect(0, 0, 0, 0)

    function show() {
        openWith("KLV-Q7740", {})
    }

    // The two rows from the "Squelch" title down, with the level bars and
    // their dBm marks beside them.
    function ready() {
        var title = find(dialog, "txtSquelchS")
        if (!title || !title.visible)
            return false
        var top = title.mapToItem(shotItem, 0, 0).y - 8
        var bottom = top + 64
        shotRect = Qt.rect(14, top, shotItem.width - 28, bottom - top)
        return bottom > top
    }
}
