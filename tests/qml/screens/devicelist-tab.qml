import QtQuick 2.15

// Screenshot state "devicelist-tab": three categories with two units each:
// linked online, linked offline (grey), unlinked, identifying (yellow dot),
// one unit expanded with its channel block.
DeviceListScene {
    function show() { load(sampleCategories()) }
}
