import QtQuick 2.15

// Screenshot state "devicelist-channels-wren": an in-ear unit of the other
// series expanded, unlinked.
DeviceListScene {
    function show() {
        load([{ categoryName: "In-Ear Monitor", devices: [
                    { id: 6, deviceID: 31, modelName: "W2", bandName: "B", ipAddress: "192.168.0.41",
                      channels: [ { id: 1, rx: "A", channelName: "MIX1", frequency: 606.500 },
                                  { id: 2, rx: "B", channelName: "MIX2", frequency: 607.125 } ] } ] }])
    }
}
