import QtQuick 2.15
import QtTest 1.15
import Spectrall.Journey 1.0

// A Channel List Report longer than one page, made the way a user makes it:
// channels added with Add Channel, then File > Export > Channel List Report
// at once. The PDF holds every page, each drawn: the first with the
// project's information block and the start of the table, the second with
// the rows that did not fit.
JourneyCase {
    name: "LongReport"

    // 30 two-channel units: 29 rows on the first page, 31 on the second.
    readonly property int units: 30

    function addUnits(model, count) {
        clickText("Frequency Coordination")
        clickName("btnAddChannel")
        // The window fills its lists once it is shown: the first maker is
        // chosen until its models are listed.
        waitFor(function () {
            var maker = find("manufacturerRow0", null, true)
            if (maker !== null && isShown(maker))
                click(maker)
            return findText(model) !== null
        }, "the models of the first maker")
        clickText(model)
        clickName("bandRow0")
        typeInto(find("tfieldActiveDevices"), String(count), true)
        clickName("maAddUnit")
        waitFor(function () { return appController.channelListForReport().length === count * 2 },
                count * 2 + " channels in the list", 30000)
        clickName("btnCancel")
    }

    // Rows of the table on a rendered page: bands of ink in the Model
    // (Band) column (fractions of the page width), past the header bar.
    function tableRows(page) {
        var size = JourneyPdf.imageSize(page)
        var bands = JourneyPdf.inkBands(page, 0.05, 0.15)
        var x0 = Math.floor(0.05 * size.width)
        var rows = 0
        for (var b = 0; b < bands.length; ++b) {
            var band = bands[b]
            // Grey header bars fill the column from its edge; frame lines are thin.
            if (band.left <= x0 + 1 || band.bottom - band.top < 4)
                continue
            ++rows
        }
        return rows
    }

    function test_two_pages_written() {
        // As in the program of its own: page images that are not kept are
        // released as soon as the code that received them has run.
        program.ownEngine = true
        startProgram()
        addUnits("KLV-Q7740", units)
        var pdf = program.tempPath("long.pdf")
        chooseMenu("File", "Export", "Channel List Report")
        typeIntoFileDialog(pdf)
        waitFor(function () { return !find("waitingReportPDF").visible }, "the report is over", 30000)
        verify(findText("Can't open file!") === null, "no failure shown")
        verify(program.fileExists(pdf), "the report was written")

        // One page image drawn per sheet.
        compare(JourneyPdf.images(pdf).length, 2, "one image per page")
        var pages = JourneyPdf.render(pdf, 100)
        compare(pages.length, 2, "two pages")
        var total = 0
        for (var p = 0; p < pages.length; ++p) {
            verify(JourneyPdf.inkShare(pages[p]) > 0.005, "page " + (p + 1) + " is drawn")
            var rows = tableRows(pages[p])
            verify(rows > 0, "page " + (p + 1) + " holds rows")
            total += rows
        }
        compare(total, units * 2, "every channel printed once")
    }
}
