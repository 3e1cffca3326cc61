import QtQuick 2.15
import QtTest 1.15
import Spectrall.Journey 1.0

// The Channel List Report as a PDF: 60 channels on as many pages as they
// need, every page a rendered page with its rows in the list's order, and a
// report that cannot be written is shown as a failure.
JourneyCase {
    name: "Report"

    readonly property int channelCount: 60
    // Rows on every page after the first.
    readonly property int rowsPerPage: 42

    // Names of different widths, so that the rendered rows show their order:
    // 1 to 8 letters, over and over.
    function nameOf(i) {
        return "WWWWWWWW".substring(0, i % 8 + 1)
    }

    // Adds units of a model (and its first band) through the coordination
    // tab's Add Channel; each of them brings its two channels.
    function addChannels(model, units) {
        showCoordinationTab()
        clickName("btnAddChannel")
        // The window fills its lists once it is shown.
        waitForStill(waitForName("manufacturerRow0"), "the makers' list")
        clickName("manufacturerRow0")
        clickText(model)
        clickName("bandRow0")
        typeInto(find("tfieldActiveDevices"), String(units), true)
        clickName("maAddUnit")
        waitFor(function () { return appController.channelListForReport().length === units * 2 },
                units * 2 + " channels in the list", 30000)
        clickName("btnCancel")
    }

    // A file that cannot be created: the user is told, and nothing is
    // reported as written.
    function test_a_unwritable_path() {
        startProgram()
        addChannels("KLV-Q7740", channelCount / 2)
        chooseMenu("File", "Export", "Channel List Report")
        // A file stands where the folder should be.
        program.writeFile(program.tempPath("blocked"), "not a folder")
        var pdf = program.tempPath("blocked/report.pdf")
        typeIntoFileDialog(pdf)
        answerMessage("OK", "Can't open file!")
        waitFor(function () { return !find("waitingReportPDF").visible }, "busy state over")
        verify(!program.fileExists(pdf), "no file")
    }

    function test_b_sixty_channels_named() {
        // The channels get their names in the project file the program saved.
        var saved = program.tempPath("sixty.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(saved)
        waitFor(function () { return program.fileExists(saved) }, "project saved")
        var project = JSON.parse(program.readFile(saved))
        var channels = project.channel_list_info.channel_list
        compare(channels.length, channelCount)
        for (var i = 0; i < channels.length; ++i)
            channels[i].ch_name = nameOf(i)
        var named = program.tempPath("named.splproj")
        program.writeFile(named, JSON.stringify(project))
        chooseMenu("File", "Open Project")
        // The project was just saved and holds no unit: nothing to ask.
        typeIntoFileDialog(named)
        waitFor(function () {
            var list = appController.channelListForReport()
            return list.length === channelCount && list[channelCount - 1].channelName === nameOf(channelCount - 1)
        }, "the named channels are in the list")
    }

    function test_c_pdf_pages() {
        var pdf = program.tempPath("report.pdf")
        // The named project, opened from the command line of a new start.
        restartProgram([program.tempPath("named.splproj")])
        waitFor(function () { return appController.channelListForReport().length === channelCount },
                "the project is open")
        showCoordinationTab()
        chooseMenu("File", "Export", "Channel List Report")
        typeIntoFileDialog(pdf)
        waitFor(function () { return program.fileExists(pdf) && !find("waitingReportPDF").visible },
                "report written", 30000)
        verify(findText("Can't open file!") === null, "no failure shown")

        var pages = JourneyPdf.render(pdf, 100)
        verify(pages.length >= 2, "60 rows need more than one page, got " + pages.length)
        // The Channel Name column of the page (fractions of the page width),
        // clear of the column lines.
        var names = []
        var rowsOnPage = []
        for (var p = 0; p < pages.length; ++p) {
            verify(JourneyPdf.inkShare(pages[p]) > 0.005, "page " + (p + 1) + " is not blank")
            var size = JourneyPdf.imageSize(pages[p])
            var bands = JourneyPdf.inkBands(pages[p], 0.29, 0.425)
            var x0 = Math.floor(0.29 * size.width)
            var rows = 0
            for (var b = 0; b < bands.length; ++b) {
                var band = bands[b]
                // Grey header bars fill the column from its edge; frame lines are thin.
                if (band.left <= x0 + 1 || band.bottom - band.top < 4)
                    continue
                names.push(band.right - band.left)
                ++rows
            }
            rowsOnPage.push(rows)
        }
        compare(names.length, channelCount, "every channel printed once")
        // The widths run 1, 2, ... 8 letters and again: the rows are in order.
        for (var i = 1; i < names.length; ++i) {
            if (i % 8 === 0)
                verify(names[i] < names[i - 1], "row " + (i + 1) + " starts a new run")
            else
                verify(names[i] > names[i - 1], "row " + (i + 1) + " is one letter longer")
        }
        verify(rowsOnPage[0] > 0, "the first page holds rows")
        for (var q = 1; q < pages.length; ++q) {
            if (q < pages.length - 1)
                compare(rowsOnPage[q], rowsPerPage, "page " + (q + 1) + " is full")
            else
                verify(rowsOnPage[q] >= 1 && rowsOnPage[q] <= rowsPerPage, "the last page holds the rest")
        }
    }
}
