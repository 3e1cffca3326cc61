import QtQuick 2.15

// Screenshot state "devicelist-selection": a Shift range from the second
// charger to the first in-ear monitor, and the Device Setting menu open.
DeviceListScene {
    function show() {
        load(sampleCategories())
        tab.rowLeftClick(2, 1, Qt.NoModifier)
        tab.rowLeftClick(3, 0, Qt.ShiftModifier)
        var row = find(tab, "deviceMain_3")
        row.rightClicked(260, 15)
    }
}
