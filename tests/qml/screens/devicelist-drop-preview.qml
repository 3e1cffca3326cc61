import QtQuick 2.15

// Screenshot state "devicelist-drop-preview": a found device over a unit it
// does not match: the preview row it would become.
DeviceListScene {
    function show() {
        load(linkCategories())
        dragging("R1", "A", true)
        tab.rowDragMove(find(tab, "deviceMain_8"), linkText)
    }
}
