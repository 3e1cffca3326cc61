import QtQuick 2.15

// Screenshot state "devicelist-channels-lark": a receiver expanded with
// named channels, frequencies and an inclusion group.
DeviceListScene {
    function show() {
        load([{ categoryName: "Wireless Microphone", devices: [
                    { id: 5, deviceID: 21, modelName: "R1", bandName: "A", ipAddress: "192.168.0.31", matchedStatus: true,
                      channels: [ { id: 1, rx: "A", channelName: "VOX1", frequency: 470.125, inclusionGroup: "Stage A", inclusionGroupID: 1 },
                                  { id: 2, rx: "B", channelName: "VOX2", frequency: 471.250 },
                                  { id: 3, rx: "C", channelName: "-1", frequency: -1 },
                                  { id: 4, rx: "D", channelName: "GTR", frequency: 560.000 } ] } ] }])
        var channel = appController.deviceCategories[0].subDevice[0].channelsList[0]
        channel.inclusionGroupID = 1
        channel.inclusionGroup = "Stage A"
    }
}
