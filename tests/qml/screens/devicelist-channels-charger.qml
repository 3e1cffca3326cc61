import QtQuick 2.15

// Screenshot state "devicelist-channels-charger": a charger expanded: its
// label on the primary charger, "----" on the others, the port counts.
DeviceListScene {
    function show() {
        load([{ categoryName: "Battery Charger", devices: [
                    { id: 1, deviceID: 1, modelName: "KLV-PWR6N", bandName: "", ipAddress: "192.168.0.21", matchedStatus: true,
                      channels: [ { id: 1, chargerNo: 1, chargerName: "FRONT" }, { id: 2, chargerNo: 2, chargerName: "FRONT" },
                                  { id: 3, chargerNo: 3, chargerName: "FRONT" } ] } ] }])
    }
}
