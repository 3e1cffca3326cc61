import QtQuick 2.15
import QtTest 1.15
import "../../tests/journeys"

// Importing large RF scans into the RF Scan window of the real program: for
// each size, the time from the import's start until the busy box is gone and
// the chart holds the scan, the longest time the window did not answer
// meanwhile (a 10 ms timer on the window's thread), the memory of the whole
// process after the import and after the scan went again (New project).
// Then a spectrum-analyser text file of 2,000,000 lines the same way.
// Not part of CTest; run it with the journeys' runner:
//   QT_QUICK_BACKEND=software SPECTRALL_LOOPBACK_ONLY=1 \
//     build/tests/journeys/spectrall_journeys -input bench/userscan/bench_userscanimport.qml
// Each figure is printed as a line "crowd: userscan ...".
CoordinationJourney {
    name: "UserScanImportBench"

    property real lastTick: 0
    property real longestGap: 0

    Timer {
        id: ticker
        interval: 10
        repeat: true
        onTriggered: {
            var now = Date.now()
            longestGap = Math.max(longestGap, now - lastTick)
            lastTick = now
        }
    }

    function startTicking() {
        lastTick = Date.now()
        longestGap = 0
        ticker.start()
    }

    // A window blocked to the end ticks no more: that wait counts too.
    function stopTicking() {
        ticker.stop()
        longestGap = Math.max(longestGap, Date.now() - lastTick)
    }

    function rssMb() {
        gc()
        return (crowd.processStats().rssKb / 1024).toFixed(0)
    }

    function writeScan(name, count) {
        var frequencies = new Array(count)
        var levels = new Array(count)
        for (var i = 0; i < count; ++i) {
            frequencies[i] = 150000 + i % 1850001
            levels[i] = -90 + i % 40
        }
        var path = program.tempPath(name)
        program.writeFile(path, JSON.stringify({ user_scan: {
            threshold: -85, ex_band_list: [],
            data_sets: { freq_range: { start: 150000, end: 2000000 }, step: 1, freq_list: frequencies,
                         plot_data: { plot_ampl_list: levels, time: "2026-01-01 10:00:00" } } } }))
        return path
    }

    function writeSpectrum(name, count) {
        var lines = new Array(count)
        for (var i = 0; i < count; ++i)
            lines[i] = (150 + (i % 1850001) / 1000).toFixed(3) + " " + (-90 + i % 40)
        var path = program.tempPath(name)
        program.writeFile(path, lines.join("\n") + "\n")
        return path
    }

    function newProjectGone(win) {
        appController.newProject()
        win.refreshUserScan()
        wait(500)
        return rssMb()
    }

    function test_import_sizes() {
        startProgram()
        openScanWindow()
        var win = find("idFCUserScan")
        var busy = find("scanImportBusy")
        var series = find("frequencyDisplayMain", win).lineSeriesChart
        var sizes = [100000, 1000000, 1850000]
        for (var s = 0; s < sizes.length; ++s) {
            var path = writeScan("bench-" + sizes[s] + ".json", sizes[s])
            wait(300)
            var before = rssMb()
            series.clear()
            startTicking()
            var started = Date.now()
            busy.runUntilDone(function () { win.importAccepted("file://" + path, program.tempPath("")) })
            waitFor(function () { return !busy.visible && series.count > 0 }, "imported", 300000)
            var ms = Date.now() - started
            stopTicking()
            wait(500)
            var after = rssMb()
            var seriesCount = series.count
            var overviewCount = win.arrFrequency.length
            var gone = newProjectGone(win)
            crowd.report("userscan points " + sizes[s] + ": " + ms + " ms to the chart, longest freeze "
                         + longestGap + " ms, RSS " + before + " MB before, " + after + " MB after, "
                         + gone + " MB once the scan went; chart series " + seriesCount + " points, overview "
                         + overviewCount)
        }
        var spectrum = writeSpectrum("bench-spectrum.txt", 2000000)
        wait(300)
        var before2 = rssMb()
        series.clear()
        startTicking()
        var started2 = Date.now()
        busy.runUntilDone(function () { win.spectrumFileAccepted("file://" + spectrum, program.tempPath("")) })
        waitFor(function () { return !busy.visible && series.count > 0 }, "spectrum imported", 300000)
        var ms2 = Date.now() - started2
        stopTicking()
        wait(500)
        var after2 = rssMb()
        crowd.report("userscan spectrum 2000000 lines: " + ms2 + " ms to the chart, longest freeze " + longestGap
                     + " ms, RSS " + before2 + " MB before, " + after2 + " MB after, "
                     + newProjectGone(win) + " MB once the scan went")
    }
}
