import QtQuick 2.15

// Screenshot state "devicelist-link-menu": a found device dropped on the unit
// it matches; the "Retain Settings Of :" menu on that unit.
DeviceListScene {
    function show() {
        load(linkCategories())
        dragging("R1", "A", true)
        tab.rowDrop(find(tab, "deviceMain_4"), linkText, Qt.CopyAction, false)
    }
}
