import QtQuick 2.15
import QtTest 1.15

// A spectrum analyser's text file read into the RF Scan window: its rows are
// numbered as a receiver scan's, from 01, and the scan exported afterwards
// carries the trace's own step; one row per range at the kHz a row shows,
// however often the trace passed it; a trace of more ranges than the list
// holds is told; and what the window read is kept only when applied.
CoordinationJourney {
    name: "Analyser"

    // What the result list's rows show: type and frequencies, in order.
    function shownTexts() {
        var list = item("userChannelContentLV")
        var texts = []
        for (var i = 0; i < list.count; ++i) {
            var row = list.itemAtIndex(i)
            if (row !== null)
                texts.push(find("txtType", row).text + " " + find("txtFrequencyRange", row).text)
        }
        return texts
    }

    function importTrace(name, lines) {
        var trace = program.tempPath(name)
        verify(program.writeFile(trace, lines.join("\n") + "\n"), "the trace is written")
        click(item("rfExplorertUserScan"))
        typeIntoFileDialog(trace)
        waitFor(function () { return !item("scanImportBusy") }, "the import has ended")
    }

    // Saved under a name of its own: the scan points the file holds.
    function savedScanPoints(name) {
        var path = program.tempPath(name + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) && !appController.projectFileBusy }, "saved: " + path)
        var sets = JSON.parse(program.readFile(path)).user_scan.data_sets
        return sets ? sets.freq_list.length : 0
    }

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

    // Two sweeps of one stretch, each point a little off its kHz, and a
    // frequency read twice within a kHz.
    function test_b_one_row_per_range_as_shown() {
        openScanWindow()
        importTrace("sweeps.txt", ["472.3000 -60", "472.3010 -61", "472.3020 -90",
                                   "472.3002 -62", "472.3012 -59", "472.3022 -95",
                                   "480.0000 -60", "480.0004 -61"])
        waitFor(function () { return shownTexts().length > 0 }, "the rows are listed")
        compare(shownTexts(), ["Range 472.300-472.301", "Single 480.000"])
    }

    // A trace above and below its threshold at every other kHz: the first
    // thousand ranges are listed, and the user is told.
    function test_c_more_ranges_than_the_list_holds() {
        var lines = []
        for (var i = 0; i < 3000; ++i)
            lines.push((500 + i / 1000).toFixed(3) + (i % 2 === 0 ? " -50" : " -100"))
        importTrace("noisy.txt", lines)
        answerMessage("OK", "The scan holds 1500 ranges above the threshold, more than the list can hold. "
                      + "The first 1000 are listed.")
        waitFor(function () { return item("userChannelContentLV").count === 1000 }, "1000 rows listed")
    }

    // Closed without applying, the window keeps nothing of what it read:
    // opened again it lists nothing, and the project holds no scan; applied,
    // the scan is the project's.
    function test_d_only_an_applied_scan_is_kept() {
        closeScanWindow()
        openScanWindow()
        compare(item("userChannelContentLV").count, 0, "nothing listed after a close without applying")
        closeScanWindow()
        compare(savedScanPoints("unapplied"), 0, "the project holds no scan points")

        openScanWindow()
        importTrace("applied.txt", ["480.0000 -60", "480.0010 -90"])
        waitFor(function () { return shownTexts().length === 1 }, "the row is listed")
        click(item("applyUserScan"))
        closeScanWindow()
        openScanWindow()
        compare(shownTexts(), ["Single 480.000"], "the applied scan is listed again")
        closeScanWindow()
        compare(savedScanPoints("applied"), 2, "the project holds the applied scan's points")
    }
}
