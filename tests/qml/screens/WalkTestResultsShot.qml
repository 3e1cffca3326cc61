import QtQuick 2.15
import Spectrall.Test 1.0

// Shared piece of the Walk Test screenshot states with a result list: six
// results (two ticked, a note) and the canned recording.
WalkTestShot {
    property var results: []

    function loadResults() {
        loadRecording()
        var samples = appController.walk.samples
        for (var k = 0; k < 6; ++k)
            samples[String(k)] = samples["-1"]
        var list = []
        for (var i = 0; i < 6; ++i)
            list.push(ScanWalkRecords.walkTestResult({ id: i + 1, modelName: i % 2 ? "KLV" : "QD", band: "B" + (i % 3),
                                                       timeScan: 30 + 15 * i, rx: 1 + i % 2, channelName: "Vox " + (i + 1),
                                                       frequency: 470.125 + 2.5 * i, txPower: 10 + i,
                                                       comments: i === 1 ? "Stage door" : "", select: i === 2 || i === 4 }))
        appController.walk.results = list
        results = list
    }
}
