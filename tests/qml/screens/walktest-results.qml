import QtQuick 2.15
import Spectrall.Test 1.0

// Screenshot state "walktest-results": six results, the second selected,
// two ticked, a note.
WalkTestShot {
    function show() {
        loadRecording()
        var results = []
        for (var i = 0; i < 6; ++i)
            results.push(ScanWalkRecords.walkTestResult({ id: i + 1, modelName: i % 2 ? "KLV" : "QD", band: "B" + (i % 3),
                                                          timeScan: 30 + 15 * i, rx: 1 + i % 2, channelName: "Vox " + (i + 1),
                                                          frequency: 470.125 + 2.5 * i, txPower: 10 + i,
                                                          comments: i === 1 ? "Stage door" : "", select: i === 2 || i === 4 }))
        appController.walk.results = results
        open()
        window.clickResultRow(1, results[1], { x: 0, y: 0, height: 0, open: function () {} }, { x: 0, y: 0, button: Qt.LeftButton })
    }
}
