import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "../../tests/qml"

// The first visit to "Online Device(s)" with many units: the time from
// creating the view until its tiles are shown, for a page of receivers
// (one tile per group, as the units arrive) and the same page lying.
// Not part of CTest; run it with the Quick Test runner:
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
//     build/tests/qml/spectrall_quicktest -input bench/monitor_tiles/bench_onlinetiles.qml
// Five runs of 180 tiles (one unit in ten a charger) each print a line, then
// the median.
TestCase {
    id: bench
    name: "OnlineTilesBench"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    MonitorTestScope { id: scope }

    property var groups: []

    function receiver(n) {
        var record = MonitorPanelsRecords.createChannel()
        record.deviceType = n % 10 === 9 ? "Battery Charger" : "Wireless Microphone"
        record.modelName = "KLV-Q7740"
        record.channelName = "CH " + n
        record.remoteNotification = 1
        record.devicePowerStatus = 1
        record.matchedStatus = 1
        record.AudioNotification = true
        return record
    }

    function page(tiles) {
        var list = []
        for (var i = 0; i < tiles; ++i) {
            var g = MonitorPanelsRecords.createGroup(i + 1, "G" + (i + 1), [receiver(i)], 1, 1)
            g.xTmpPos = (i % 12) * 105
            g.yTmpPos = Math.floor(i / 12) * 260
            g.groupColor = "#304050"
            list.push(g)
        }
        return list
    }

    // Milliseconds from creating the view until its tiles are on screen.
    function firstVisit(tiles, upright) {
        groups = page(tiles)
        appController._reset()
        appController.returns = { getGroup: function () { return bench.groups },
                                  getPageAreaRealW: 1280, getPageAreaRealH: 3000 }
        var started = Date.now()
        var view = scope.create("CustomOnlineDeviceMonitor", { monitorDisplayDirection: upright })
        tryVerify(function () { return appController._callsTo("getGroup").length > 1 }, 20000)
        waitForRendering(view, 20000)
        var elapsed = Date.now() - started
        view.destroy()
        wait(50)
        return elapsed
    }

    function median(values) {
        var sorted = values.slice().sort(function (a, b) { return a - b })
        return sorted[Math.floor(sorted.length / 2)]
    }

    function test_firstVisit_data() {
        return [{ tag: "upright", upright: true }, { tag: "lying", upright: false }]
    }

    function test_firstVisit(data) {
        var tiles = 180, runs = 5
        var times = []
        for (var r = 0; r < runs; ++r) {
            times.push(firstVisit(tiles, data.upright))
            console.info("first visit, " + data.tag + ", " + tiles + " tiles, run " + (r + 1) + ": " + times[r] + " ms")
        }
        console.info("first visit, " + data.tag + ", " + tiles + " tiles, median: " + median(times) + " ms, min: "
                     + Math.min.apply(null, times) + " ms")
    }
}
