import QtQuick 2.15
import "../harness"
import Spectrall.Test 1.0

// Shared piece of the RF Scan screenshot states: the window in its host
// stand-in with two receivers' spectrum (470-608 and 606-714 MHz, step
// 0.1 MHz), their band bars and the threshold at -85 dBm.
UserScanScene {
    property Item shotItem: window

    function loadScan() {
        appController._resetUserScan()
        appController.scan.step = 0.1
        appController.scan.receivers = [{ freqStart: 470000000, freqEnd: 608000000 },
                                        { freqStart: 606000000, freqEnd: 714000000 }]
        appController.scan.bands = [ScanWalkRecords.receiverScan({ freqStart: 470000000, freqEnd: 608000000 }),
                                    ScanWalkRecords.receiverScan({ freqStart: 606000000, freqEnd: 714000000 })]
        var points = []
        var seed = 7
        function noise() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648 }
        for (var f = 470.0; f <= 714.0; f += 0.1) {
            var level = -105 + 12 * noise()
            if (Math.abs(f - 520.3) < 0.6 || Math.abs(f - 655.1) < 0.4)
                level = -62 + 6 * noise()
            if (Math.abs(f - 590.0) < 2)
                level = -78 + 5 * noise()
            points.push([Math.round(f * 10) * 100000, Math.round(level)])
        }
        appController._setScanPoints(points)
        var rows = [
            { bandName: "Stage A", type: 0, freqStart: 520300000, freqEnd: -1, modelProfile: "Generic Device" },
            { bandName: "Stage B", type: 1, freqStart: 588000000, freqEnd: 592000000, modelProfile: "Generic Device" },
            { bandName: "Foyer", type: 0, freqStart: 655100000, freqEnd: -1, modelProfile: "Brand-Model-Band 1",
              checked: false },
            { bandName: "Truck", type: 1, freqStart: 610000000, freqEnd: 611250000, modelProfile: "Generic Device",
              im: true },
            { bandName: "", type: 0, freqStart: 670500000, freqEnd: -1, modelProfile: "Generic Device" },
            { bandName: "Dock", type: 1, freqStart: 700000000, freqEnd: 702500000, modelProfile: "Generic Device" },
            { bandName: "Lobby", type: 0, freqStart: 480125000, freqEnd: -1, modelProfile: "Generic Device" },
            { bandName: "Roof", type: 1, freqStart: 498000000, freqEnd: 499500000, modelProfile: "Generic Device" }
        ]
        appController.scan.working = rows.map(function (r, i) {
            r.id = i + 1
            return appController._makeUserScan(r)
        })
        appController.mpLibrary = [
            { manufactureID: 1, manufactureName: "Brand", models: [{ modelID: 11, modelName: "Model", bands: ["Band 1", "Band 2"] }] },
            { manufactureID: 2, manufactureName: "Other", models: [{ modelID: 21, modelName: "X1", bands: ["A"] }] }
        ]
        appController.returns = { isSelectedRxForUserScan: true }
        userScanWindow.visible = true
        userScanWindow.isSelectedRxForAFScan = true
        appController.refreshProjectChanged()
    }
}
