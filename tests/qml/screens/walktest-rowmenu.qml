import QtQuick 2.15

// Screenshot state "walktest-rowmenu": the Delete menu opened by a right
// click on a ticked row.
WalkTestResultsShot {
    // The whole stage: popups lie in the window's overlay.
    shotItem: null

    function show() {
        loadResults()
        open()
        appController.checkDelete()
        var list = find(window, "walkTestChannelContentLV")
        list.forceLayout()
        var row = list.itemAtIndex(2)
        window.clickResultRow(2, row.record, find(row, "menuDeleteItem"), { x: 260, y: 12, button: Qt.RightButton })
    }
}
