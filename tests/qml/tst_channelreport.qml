import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Channel List Report page held by the menu bar: the project
// information of the first page, the page count and the rows each page
// shows, and the texts of the table's cells.
DialogsMain {
    name: "ChannelReport"

    property var report: null

    function channels(n, props) {
        var list = []
        for (var i = 0; i < n; ++i) {
            var p = { modelName: "KLV-Q7740", bandName: "B1", networkDeviceID: i + 1, channelName: "CH" + i,
                      frequency: 470.125, group: "2", channel: "3", inclusionGroup: "Inc" }
            if (props)
                for (var k in props)
                    p[k] = props[k]
            list.push(ToolWindowsRecords.channel(p))
        }
        return list
    }

    function project(values) {
        var p = { projectname: "Gala", venuename: "", venuestreetaddress: "", venuephone: "", venuefax: "",
                  venueemail: "", notes: "", pocname: "", pocaddress: "", pocphone1: "", pocphone2: "",
                  pocfax: "", pocemail: "" }
        for (var k in values)
            p[k] = values[k]
        appController.ProjectPropertiesRunning = p
    }

    function prepare(rows, values) {
        project(values ? values : {})
        appController.returns = { channelListForReport: rows }
        report.collectionDataReport()
    }

    function init() {
        createMain()
        // Laid out as a PDF report lays it out.
        report = obj("customMenuBar").reportPage()
        report.visible = true
    }
    function cleanup() {
        report = null
        destroyMain()
        ToolWindowsRecords.clear()
    }

    function field(name) { return obj(name, report) }

    function test_new_project_first_page() {
        prepare(channels(3))
        compare(appController._calls().indexOf("projectpropertiesRunningInitial") >= 0, true)
        compare(field("txtProjectName").text, "Project Name")
        compare(field("informations").height, 190)
        compare(field("recPhoneBox").height, 25)
        compare(field("channelList").y, 285)
        compare(report.rowOnFirstPage, 28)
        compare(report.numberOfPage, 1)
        compare(field("txtPhoneCustomerValue").text, "")
        compare(field("txtChannelListReport").text, "Channel List Report")
        compare(field("txtReportHeaderGrCh").text, "Gr : Ch")
        verify(field("projectName").visible)
    }

    function test_contact_phone_data() {
        return [
            { tag: "both", p1: "111", p2: "222", text: "111 - 222" },
            { tag: "first only", p1: "111", p2: "", text: "111" },
            { tag: "second only", p1: "", p2: "222", text: "222" },
        ]
    }

    function test_contact_phone(data) {
        prepare([], { pocphone1: data.p1, pocphone2: data.p2 })
        compare(field("txtPhoneCustomerValue").text, data.text)
    }

    // A long value wraps, its box grows and everything below moves down.
    function test_values_wrap() {
        prepare([], { venuename: "The Grand Municipal Concert Hall and Conference Centre of the Old Harbour",
                      venueemail: "someone.with.a.very.long.address@events.example.org",
                      notes: "Line one\nLine two\nLine three" })
        var venue = field("txtVenueValue")
        verify(venue.lineCount >= 2)
        verify(field("recVenueBox").height > 25)
        compare(field("recVenueBox").height, field("recVenueBox").venueBaseY + venue.contentHeight)
        verify(field("txtEmailValue").lineCount >= 2)
        compare(field("txtNotesValue").lineCount, 3)
        var block = field("informations").height
        verify(block > 190)
        compare(field("channelList").y, 55 + block + 40)
        compare(report.rowOnFirstPage, Math.trunc((965 - block) / 27))
    }

    function test_page_count_data() {
        // With a block of 300, 24 rows fit the first page.
        return [
            { tag: "no rows", rows: 0, pages: 1 },
            { tag: "fills the first page", rows: 24, pages: 1 },
            { tag: "one more", rows: 25, pages: 2 },
            { tag: "fills the second page", rows: 66, pages: 2 },
            { tag: "one more again", rows: 67, pages: 3 },
        ]
    }

    function test_page_count(data) {
        field("informations").height = 300
        prepare(channels(data.rows))
        compare(field("channelList").y, 395)
        compare(report.rowOnFirstPage, 24)
        compare(report.numberOfPage, data.pages)
    }

    function test_pages() {
        field("informations").height = 300
        prepare(channels(80))
        var list = field("lvChannelListReport")
        compare(list.height, 24 * 25)
        compare(list.contentY, 0)
        report.currentPage = 1
        verify(!field("channelListReportHeader").visible)
        verify(!field("rowChannelListReportContentHeader").visible)
        verify(!field("projectName").visible)
        verify(!field("informations").visible)
        compare(field("channelList").y, 0)
        compare(list.contentY, 24 * 25)
        compare(list.height, 42 * 25)
        report.currentPage = 2
        compare(list.contentY, (24 + 42) * 25)
        compare(list.height, (80 - 66) * 25)
        // The first row of the last page is row 66.
        var shown = null
        tryVerify(function () {
            shown = findChild(list, "reportRow66")
            return shown !== null
        }, 1000)
        compare(shown.y - list.contentY, 0)
        report.currentPage = 0
        compare(field("channelList").y, 395)
    }

    // A block that leaves no room for a row: the first page holds the
    // information only, every row goes to the following pages.
    function test_tall_block() {
        field("informations").height = 950
        prepare(channels(10))
        compare(report.rowOnFirstPage, 0)
        compare(report.numberOfPage, 2)
        verify(!field("channelList").visible)
        compare(field("lvChannelListReport").height, 0)
        report.currentPage = 1
        verify(field("channelList").visible)
        compare(field("lvChannelListReport").contentY, 0)
        compare(field("lvChannelListReport").height, 10 * 25)
    }

    function test_cells_data() {
        return [
            { tag: "frequency not set", props: { frequency: -1 }, cell: "txtLVFrequency", text: "" },
            { tag: "frequency", props: { frequency: 470.125 }, cell: "txtLVFrequency", text: "470.125 MHz" },
            { tag: "group not set", props: { group: "-1", channel: "5" }, cell: "txtLVGrCh", text: "--/5" },
            { tag: "channel not set", props: { group: "3", channel: "-1" }, cell: "txtLVGrCh", text: "3/--" },
            { tag: "smaller series group", props: { modelName: "KLV-QD6630", group: "1", channel: "4" }, cell: "txtLVGrCh", text: "BA/4" },
            { tag: "smaller series without group", props: { modelName: "KLV-QD6630", group: "", channel: "" }, cell: "txtLVGrCh", text: "--/--" },
            { tag: "smaller series group code", props: { modelName: "KLV-QD6630", group: "BC", channel: "2" }, cell: "txtLVGrCh", text: "BC/2" },
            { tag: "smaller series unknown group", props: { modelName: "KLV-QD6630", group: "99", channel: "2" }, cell: "txtLVGrCh", text: "--/2" },
            { tag: "other series group", props: { modelName: "KLV-Q7740", group: "1", channel: "4" }, cell: "txtLVGrCh", text: "1/4" },
            { tag: "inclusion not set", props: { inclusionGroup: "-1" }, cell: "txtLVInclusionGroup", text: "--" },
            { tag: "inclusion empty", props: { inclusionGroup: "" }, cell: "txtLVInclusionGroup", text: "" },
            { tag: "model and band", props: { modelName: "KLV-Q7740", bandName: "B1" }, cell: "txtLVModelBand", text: "KLV-Q7740(B1)" },
            { tag: "device id", props: { networkDeviceID: 17 }, cell: "txtLVDeviceID", text: "17" },
        ]
    }

    function test_cells(data) {
        prepare(channels(1, data.props))
        var row = null
        tryVerify(function () {
            row = findChild(field("lvChannelListReport"), "reportRow0")
            return row !== null
        }, 1000)
        compare(findChild(row, data.cell).text, data.text)
    }

    // Long texts print whole inside their column, smaller where needed.
    function test_longCellsShowWhole_data() {
        return [
            { tag: "model and band", props: { modelName: "Analog IEM", bandName: "470-608" }, cell: "txtLVModelBand" },
            { tag: "channel name", props: { channelName: "Lead Vocal Left" }, cell: "txtLVChannelName" }
        ]
    }

    function test_longCellsShowWhole(data) {
        prepare(channels(1, data.props))
        var row = null
        tryVerify(function () {
            row = findChild(field("lvChannelListReport"), "reportRow0")
            return row !== null
        }, 1000)
        var text = findChild(row, data.cell)
        waitForRendering(text)
        var right = text.mapToItem(text.parent, 0, 0).x + text.contentWidth
        verify(right <= text.parent.width - 1, text.text + " ends at " + right + " in a cell of " + text.parent.width)
    }

    // A grab asked for right after the page changes is rendered with that
    // page laid out: its first row is the first page's r-th.
    function test_grab_follows_page() {
        prepare(channels(60))
        var list = field("lvChannelListReport")
        var seen = null
        report.currentPage = 1
        verify(report.grabToImage(function (result) {
            seen = { first: list.indexAt(1, list.contentY + 1), bar: field("projectName").visible }
        }))
        tryVerify(function () { return seen !== null }, 3000)
        compare(seen.first, report.rowOnFirstPage)
        compare(seen.bar, false)
    }
}
