import QtQuick 2.15

// Screenshot state "devicelist-multipoint-open": the multipoint choice of a
// channel, its list open.
DeviceListScene {
    function show() {
        load([{ categoryName: "Wireless Microphone", devices: [
                    { id: 5, deviceID: 21, modelName: "R1", bandName: "A", ipAddress: "192.168.0.31", matchedStatus: true,
                      channels: [ { id: 1, rx: "A", channelName: "VOX1", frequency: 470.125, mp: 1 },
                                  { id: 2, rx: "B", channelName: "VOX2", frequency: 471.250 } ] } ] }])
        var combo = find(find(tab, "rowItemUnitListDetailContent_2"), "cbbMultipointChannelOfDL")
        combo.openComboboxSignal()
        find(combo, "menuCombobox").open()
    }
}
