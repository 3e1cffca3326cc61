import QtQuick 2.15

// Screenshot state "rfscan-rowmenu": the small menu under a row's model
// profile cell.
RfScanShot {
    // The whole stage: popups lie in the window's overlay.
    shotItem: null

    function show() {
        loadScan()
        var list = find(window, "userChannelContentLV")
        list.forceLayout()
        var row = list.itemAtIndex(1)
        window.idUserScanChoosen = row.record.id
        window.modelProfilte = row.record.modelProfile
        find(row, "menuClickModelProfile").open()
    }
}
