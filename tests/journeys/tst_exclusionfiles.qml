import QtQuick 2.15
import QtTest 1.15

// Exclusions export and import with the RF scan results shown: the file marks
// each row's origin, an import gives the scan rows back as the project's scan
// rows (not as nameless exclusions of the user), and an import never lists
// more than the 99 rows of the user's own that Add stops at, saying what it
// left out.
CoordinationJourney {
    name: "ExclusionFiles"

    // RF scan carriers (kHz), far apart so that each is a row of its own.
    readonly property int scanRows: 120

    property var win: null

    function carriers() {
        var list = []
        for (var i = 0; i < scanRows; ++i)
            list.push({ f: 470125 + i * 1000, level: -50 })
        return list
    }

    function listed() {
        return find("lvFrequencyList", win).model
    }

    function ofType(symbol) {
        var rows = listed()
        var found = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].symbolType === symbol)
                found.push(rows[i])
        }
        return found
    }

    function openWindow() {
        var flk = openExclusions()
        win = program.windowOf(flk)
        return flk
    }

    function closeWindow(apply) {
        if (apply)
            clickName("applyExclusion", win)
        clickName("closeExclusion", win)
        if (!apply)
            answerBox(true)
        waitFor(function () { return !isShown(find("flkExclusionList", win)) }, "the Exclusions window closes")
    }

    function importFile(path) {
        click(find("btnImport", win))
        typeIntoFileDialog(path)
    }

    // A file of own exclusions: count single frequencies above 800 MHz.
    function writeOwnRows(name, count, extra) {
        var rows = []
        for (var i = 0; i < count; ++i)
            rows.push({ enabled: 1, name: "Mine " + (i + 1), turning_type: 0, freq_range: { start: 800000 + i * 100 },
                        imd_source: 0, symbol_type: "E", note: "" })
        var path = program.tempPath(name)
        program.writeFile(path, JSON.stringify({ exclusions: { ex_band_list: rows.concat(extra || []) },
                                                 app_ver: "0.96.0", date: "2026-01-01", time: "10:00:00.000" }))
        return path
    }

    function initTestCase() {
        newProject()
        addExclusion(600, 601)
        addExclusion(602, 603)
        importScan(writeScanFile("scan.json", 470000, 600000, -85, carriers()), scanRows)
    }

    function test_a_export_and_import_with_scan_rows() {
        openWindow()
        click(find("cbShowUserScanResult", win))
        waitFor(function () { return ofType("S").length === scanRows }, "the scan rows are shown")
        compare(ofType("E").length, 2)

        var path = program.tempPath("exclusions.json")
        click(find("btnExport", win))
        typeIntoFileDialog(path)
        answerMessage("OK", "Export success!")

        // The file holds the checked rows with their origin.
        var rows = JSON.parse(program.readFile(path)).exclusions.ex_band_list
        var origin = { E: 0, S: 0, T: 0 }
        rows.forEach(function (r) { origin[r.symbol_type] += 1 })
        compare(origin, { E: 2, S: scanRows, T: 0 }, "the file's rows by origin")

        importFile(path)
        waitFor(function () { return listed().length === 2 + scanRows }, "the list is read again: " + listed().length)
        compare(ofType("E").length, 2, "the user's own rows come back as they were")
        compare(ofType("E").map(function (r) { return r.exclusionName }), ["Exclusion01", "Exclusion02"])
        compare(ofType("S").length, scanRows, "the scan rows come back as scan rows")
        closeWindow(true)

        // After Apply and a new opening, the scan rows are still scan rows.
        openWindow()
        waitFor(function () { return ofType("S").length === scanRows && ofType("E").length === 2 },
                "the applied list: " + ofType("E").length + " own, " + ofType("S").length + " scan rows")
        // Hidden scan rows leave only the user's rows listed.
        click(find("cbShowUserScanResult", win))
        waitFor(function () { return listed().length === 2 }, "only the user's rows without the scan rows")
        closeWindow(true)
    }

    function test_b_import_over_the_limit() {
        openWindow()
        var stray = [{ enabled: 1, name: "", turning_type: 0, freq_range: { start: 1500000 }, imd_source: 0,
                       symbol_type: "S", note: "Scan" }]
        importFile(writeOwnRows("many.json", 150, stray))
        compare(boxMessage(), "The file holds 150 exclusions, more than the list can hold. The first 99 were imported."
                + "\nRows of RF scan results or TV channels left out: 1. This project has no RF scan result or "
                + "TV channel at their frequencies.")
        clickText("OK", win)
        waitFor(function () { return ofType("E").length === 99 }, "99 own rows: " + ofType("E").length)
        compare(ofType("E")[98].exclusionName, "Mine 99", "the first 99 of the file, in order")
        compare(listed().length, 99, "the list holds 99 rows")
        verify(!find("btnAddExclusion", win).enabled, "Add stops at 99 rows")

        // A file within the limit imports without a message.
        importFile(writeOwnRows("few.json", 3))
        waitFor(function () { return listed().length === 3 }, "three rows")
        var box = find("txtMessage")
        verify(box === null || !isShown(box), "no message")
        closeWindow(false)
    }

    // The Inclusions window has the same limit.
    function test_c_inclusions_import_over_the_limit() {
        var rows = []
        for (var i = 0; i < 120; ++i)
            rows.push({ id: i + 1, name: "Band " + (i + 1), tvch_no: -1, turning_type: 1,
                        freq_range: { start: 470000 + i * 1000, end: 470500 + i * 1000 }, note: "" })
        var path = program.tempPath("inclusions.json")
        program.writeFile(path, JSON.stringify({ inclusions: { in_band_list: rows }, app_ver: "0.96.0",
                                                 date: "2026-01-01", time: "10:00:00.000" }))
        clickName("inclusion")
        var list = waitForName("lvInclusionList")
        var inclusions = program.windowOf(list)
        waitForRendering(inclusions.contentItem)
        click(find("btnImport", inclusions))
        typeIntoFileDialog(path)
        compare(boxMessage(), "The file holds 120 inclusions, more than the list can hold. The first 99 were imported.")
        clickText("OK", inclusions)
        waitFor(function () { return list.count === 99 }, "99 inclusions: " + list.count)
        compare(list.model[98].name, "Band 99", "the first 99 of the file, in order")
        verify(!find("btnAddInclusion", inclusions).enabled, "Add stops at 99 rows")
        clickName("closeInclusion", inclusions)
        answerBox(true)
        waitFor(function () { return !isShown(list) }, "the Inclusions window closes")
    }
}
