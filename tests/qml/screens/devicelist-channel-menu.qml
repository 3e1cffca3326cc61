import QtQuick 2.15

// Screenshot state "devicelist-channel-menu": the channel menu of a channel
// in group 03 of a larger-series receiver.
DeviceListScene {
    function show() {
        load([{ categoryName: "Wireless Microphone", devices: [
                    { id: 5, deviceID: 21, modelName: "R1", bandName: "A", ipAddress: "192.168.0.31", matchedStatus: true,
                      enabledGroups: [0, 2], cells: [[0, 0, 470.125], [2, 0, 471.0], [2, 3, 471.5], [2, 6, 472.125], [2, 9, 473.0],
                                                   [2, 11, 474.25], [2, 14, 475.0]],
                      channels: [ { id: 1, rx: "A", channelName: "VOX1", frequency: 472.125, group: "03", channel: "07" },
                                  { id: 2, rx: "B", channelName: "VOX2", frequency: 470.125, group: "01", channel: "01" } ] } ] }])
        var cell = find(find(tab, "rowItemUnitListDetailContent_1"), "recItemColumnGroupChannel")
        cell.openChannelMenu()
    }
}
