import QtQuick 2.15
import Spectrall.Test 1.0

// Screenshot state "fc-tab-plan": the tab as a 1366x768 screen holds it with
// a plan of 97 channels applied over both model bands: the plan's marks fill
// the bands, and the band ranges' texts and the marks' names stay readable
// over them.
CoordinationScene {
    width: 1366
    height: 664
    function prepare() {
        cannedData()
        cannedChannels(12)
        var R = CoordinationRecords
        var plan = []
        for (var i = 0; i < 97; ++i) {
            var f = i < 60 ? 470.3 + i * 2.275 : 606.4 + (i - 60) * 1.675
            plan.push(R.frequencyItem({ frequency: Math.round(f * 1000) / 1000, channelName: "Ch " + (i + 1),
                                        lock: i % 9 === 0 }))
        }
        appController.returns.getListFreqItemChoosenOfFreqPlan = plan
    }
}
