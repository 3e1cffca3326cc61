import QtQuick 2.15

// Screenshot state "devicelist-group-menu": the group menu of a channel of
// a smaller-series receiver, four of its groups in use.
DeviceListScene {
    function show() {
        load([{ categoryName: "Wireless Microphone", devices: [
                    { id: 5, deviceID: 21, modelName: "KLV-QD6630", bandName: "A", ipAddress: "192.168.0.31", matchedStatus: true,
                      enabledGroups: [0, 2, 4, 11], cells: [[0, 0, 470.125], [2, 6, 471.250], [4, 0, 472.5], [11, 1, 480.0]],
                      channels: [ { id: 1, rx: "A", channelName: "VOX1", frequency: 471.250, group: "03", channel: "07" },
                                  { id: 2, rx: "B", channelName: "VOX2", frequency: 480.0, group: "12", channel: "02" } ] } ] }])
        var cell = find(find(tab, "rowItemUnitListDetailContent_1"), "recItemColumnGroupChannel")
        cell.openGroupMenu()
    }
}
