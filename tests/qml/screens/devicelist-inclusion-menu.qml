import QtQuick 2.15

// Screenshot state "devicelist-inclusion-menu": the inclusion group menu of
// a channel.
DeviceListScene {
    function show() {
        load([{ categoryName: "Wireless Microphone", devices: [
                    { id: 5, channels: [ { id: 1, rx: "A", frequency: 470.125 }, { id: 2, rx: "B", frequency: 471.0 } ] } ] }])
        var cell = find(find(tab, "rowItemUnitListDetailContent_1"), "recItemColumnInclusionGroup")
        find(cell, "loaderMenuItemColumnInclusionGroup").active = true
    }
}
