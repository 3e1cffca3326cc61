import QtQuick 2.15

// Screenshot state "devset-network-services": the services rows of one Wren
// unit (remote control with notifications on, syslog, discovery, the time
// server and daylight saving on), cut out of the Network tab.
DevsetScene {
    property rect shotRect: Qt.rect(0, 0, 0, 0)

    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
    }

    // From the remote control block (its first row, the port number) to
    // the end date of daylight saving.
    function ready() {
        var port = find(dialog, "recTxtInPortNumberN")
        var endDate = find(dialog, "recComboboxEndDateN")
        if (!port || !endDate || !port.visible || !endDate.visible)
            return false
        var top = port.mapToItem(shotItem, 0, 0).y - 7
        var bottom = endDate.mapToItem(shotItem, 0, endDate.height).y + 10
        shotRect = Qt.rect(14, top, shotItem.width - 28, bottom - top)
        return bottom > top
    }
}
