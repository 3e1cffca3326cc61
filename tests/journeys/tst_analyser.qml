import QtQuick 2.15
import QtTest 1.15

// A spectrum analyser's text file read into the RF Scan window: its rows are
// numbered as a receiver scan's, from 01, and the scan exported afterwards
// carries the trace's own step.
CoordinationJourney {
    name: "Analyser"

    // What the result list shows: each row's name and range (MHz).
    function shownRows() {
        var model = item("userChannelContentLV").model || []
        var rows = []
        for (var i = 0; i < model.length; ++i) {
            var r = model[i]
            rows.push(r.bandName + " " + (r.freqStart / 1000000).toFixed(3)
                      + (r.type === 1 ? "-" + (r.freqEnd / 1000000).toFixed(3) : ""))
        }
        return rows
    }

    function test_a_trace_at_25_khz() {
        newProject()
        // 801 points at 25 kHz from 470 MHz; two carriers above the threshold.
        var lines = []
        for (var i = 0; i <= 800; ++i) {
            var level = (i === 100 || i === 101 || i === 500) ? -50 : -100
            lines.push((470 + i * 0.025).toFixed(3) + " " + level)
        }
        var trace = program.tempPath("analyser.txt")
        verify(program.writeFile(trace, lines.join("\n") + "\n"), "the trace is written")

        openScanWindow()
        click(item("rfExplorertUserScan"))
        typeIntoFileDialog(trace)
        waitFor(function () { return shownRows().length === 2 }, "the carriers are listed: " + shownRows())
        compare(shownRows(), ["Band Name 01 472.500-472.525", "Band Name 02 482.500"])

        var exported = program.tempPath("analyser.json")
        click(item("exportUserScan"))
        typeIntoFileDialog(exported)
        answerMessage("OK", "Export success!")
        verify(program.fileExists(exported), "the scan is exported")
        var file = JSON.parse(program.readFile(exported))
        compare(file.user_scan.data_sets.step, 25, "the trace's step")
        compare(file.user_scan.data_sets.freq_list.length, 801)
        closeScanWindow()
    }
}
