import QtQml 2.15
import Spectrall.Test 1.0

// The project's devices for the receiver-chooser tests, as real records put
// into the fake controller's device list (device-list order):
//   d1  ID 30  M1(B1)  10.0.0.3  linked    channels c11 (470.125), c12 (not set); two tags
//   d2  ID 10  M2(B2)  10.0.0.1  linked    channels c21 (500), c22 (0); one tag on c21
//   d3  ID 40  M1(B1)            not linked
//   d4  ID 50  charger           linked
//   d5  ID 20  M1(B1)  10.0.0.20 linked    channel c51 (470.1)
// Listed: d1, d2, d5. Keys: "M1(B1)" (d1, d5) and "M2(B2)" (d2).
QtObject {
    property var d: ({})
    property var c: ({})

    function makeDevice(props, channels) {
        var device = ScanWalkRecords.device(props)
        for (var i = 0; i < channels.length; ++i) {
            var ch = ScanWalkRecords.channel(channels[i])
            ScanWalkRecords.addChannel(device, ch)
            c["c" + channels[i].id] = ch
        }
        return device
    }

    function tag(id, name, color) {
        return ScanWalkRecords.tag({ tagID: id, tagName: name, tagColor: color })
    }

    function build() {
        d = {}
        c = {}
        d.d1 = makeDevice({ id: 1, deviceID: 30, modelName: "M1", bandName: "B1", ipAddress: "10.0.0.3",
                            matchedStatus: true, deviceType: "Receiver" },
                          [{ id: 11, rx: "1", channelName: "Vox 1", frequency: 470.125 },
                           { id: 12, rx: "2", channelName: "Vox 2", frequency: -1 }])
        ScanWalkRecords.addDeviceTag(d.d1, tag(1, "Stage", "#ff0000"))
        ScanWalkRecords.addDeviceTag(d.d1, tag(2, "Band", "#00ff00"))
        d.d2 = makeDevice({ id: 2, deviceID: 10, modelName: "M2", bandName: "B2", ipAddress: "10.0.0.1",
                            matchedStatus: true, deviceType: "Receiver" },
                          [{ id: 21, rx: "1", channelName: "Lead", frequency: 500 },
                           { id: 22, rx: "2", channelName: "Bass", frequency: 0 }])
        ScanWalkRecords.addChannelTag(c.c21, tag(3, "Choir", "#0000ff"))
        d.d3 = makeDevice({ id: 3, deviceID: 40, modelName: "M1", bandName: "B1", ipAddress: "10.0.0.4",
                            matchedStatus: false, deviceType: "Receiver" },
                          [{ id: 31, rx: "1", channelName: "Off", frequency: 480 }])
        d.d4 = makeDevice({ id: 4, deviceID: 50, modelName: "C1", bandName: "", ipAddress: "10.0.0.5",
                            matchedStatus: true, deviceType: "Battery Charger" }, [])
        d.d5 = makeDevice({ id: 5, deviceID: 20, modelName: "M1", bandName: "B1", ipAddress: "10.0.0.20",
                            matchedStatus: true, deviceType: "Receiver" },
                          [{ id: 51, rx: "1", channelName: "Solo", frequency: 470.1 }])
        appController._resetScanWalk()
        appController.projectDevices = [d.d1, d.d2, d.d3, d.d4, d.d5]
        return this
    }

    // A receiver with n channels of the key "M9(B9)" (the RF scan's limit).
    function bigDevice(n) {
        var channels = []
        for (var i = 0; i < n; ++i)
            channels.push({ id: 900 + i, rx: String(i + 1), channelName: "Ch" + i, frequency: 600 + i })
        return makeDevice({ id: 9, deviceID: 90, modelName: "M9", bandName: "B9", ipAddress: "10.0.0.9",
                            matchedStatus: true, deviceType: "Receiver" }, channels)
    }
}
