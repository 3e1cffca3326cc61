import QtQuick 2.15

// Screenshot state "devicelist-link-menu-charger": the link menu of a
// charger (two choices).
DeviceListScene {
    function show() {
        load(linkCategories())
        dragging("KLV-PWR6N", "", true)
        tab.rowDrop(find(tab, "deviceMain_3"), "9:new:KLV-PWR6N:192.168.0.5:Battery Charger:mac5:5", Qt.CopyAction, false)
    }
}
