import QtQuick 2.15

// Screenshot state "devicelist-channels-lark": a receiver expanded with
// named channels, frequencies, a group/channel and an inclusion
// group.
DeviceListScene {
    function show() {
        load([{ categoryName: "Wireless Microphone", devices: [
                    { id: 5, deviceID: 21, modelName: "KLV-QD6630", bandName: "A", ipAddress: "192.168.0.31", matchedStatus: true,
                      enabledGroups: [2], cells: [[2, 6, 470.125]],
                      channels: [ { id: 1, rx: "A", channelName: "VOX1", frequency: 470.125, group: "03", channel: "07", inclusionGroup: "Stage A", inclusionGroupID: 1 },
                                  { id: 2, rx: "B", channelName: "VOX2", frequency: 471.250 },
                                  { id: 3, rx: "C", channelName: "-1", frequency: -1 },
                                  { id: 4, rx: "D", channelName: "GTR", frequency: 560.000 } ] } ] }])
        var channel = appController.deviceCategories[0].subDevice[0].channelsList[0]
        channel.inclusionGroupID = 1
        channel.inclusionGroup = "Stage A"
    }
}
