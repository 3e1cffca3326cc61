import QtQuick 2.15

// Screenshot state "devicelist-blank-preview": a found charger over the
// blank strip below the list.
DeviceListScene {
    function show() {
        load(linkCategories())
        dragging("KLV-PWR6N", "", true)
        tab.blankDragEnter("9:new:KLV-PWR6N:192.168.0.77:Battery Charger:mac9:77")
    }
}
