import QtQuick 2.15

// Screenshot state "devicelist-unlink-menu": the Unlink menu of a linked unit.
DeviceListScene {
    function show() {
        load(linkCategories())
        find(tab, "deviceMain_6").openUnlinkMenu(30, 15)
    }
}
