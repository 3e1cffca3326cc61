import QtQuick 2.15
import QtTest 1.2
import "harness"

// Project Properties, Show tab: the limits and the ASCII rule of every field,
// the byte limit of the multi-line boxes, the trimmed commit, long stored
// values, and read-only in limit mode.
ProjPropsCase {
    name: "ProjPropsShow"

    function openShow() {
        openOn(2)
    }

    function fill(input, count) {
        input.forceActiveFocus()
        for (var i = 0; i < count; ++i)
            keyClick("a")
    }

    function test_singleLineLimits_data() {
        return [
            { tag: "Project Name", input: "txtInProjectName", limit: 30 },
            { tag: "Customer Name", input: "txtInCustomerName", limit: 30 },
            { tag: "POC Name", input: "txtInPOCName", limit: 30 },
            { tag: "Phone 1", input: "txtInPOCPhone1", limit: 20 },
            { tag: "Phone 2", input: "txtInPOCPhone2", limit: 20 },
            { tag: "POC Fax", input: "txtInPOCFax", limit: 20 },
            { tag: "POC Email", input: "txtInPOCEmail", limit: 50 },
            { tag: "Venue Name", input: "txtInVenueName", limit: 30 },
            { tag: "City", input: "txtInVenueCity", limit: 20 },
            { tag: "State", input: "txtInVenueState", limit: 20 },
            { tag: "Postal Code", input: "txtInPostalCode", limit: 10 },
            { tag: "Country", input: "txtInVenueCountry", limit: 30 },
            { tag: "Venue Phone", input: "txtInVenuePhone", limit: 20 },
            { tag: "Venue Fax", input: "txtInVenueFax", limit: 20 },
            { tag: "Venue Email", input: "txtInVenueEmail", limit: 50 }
        ]
    }

    function test_singleLineLimits(data) {
        openShow()
        var input = child(data.input)
        fill(input, data.limit + 1)
        compare(input.text.length, data.limit)
        var cursor = input.cursorPosition
        input.insert(2, "\u00e9")
        compare(input.text.length, data.limit)
        compare(input.cursorPosition, cursor)
    }

    function test_multiLineLimits_data() {
        return [
            { tag: "POC address", input: "txtInPOCAddress", limit: 50 },
            { tag: "Street Address", input: "txtInVenueStreetAddress", limit: 20 },
            { tag: "Notes", input: "txtInNotes", limit: 100 }
        ]
    }

    function test_multiLineLimits(data) {
        openShow()
        var input = child(data.input)
        input.forceActiveFocus()
        // A line break counts as one character.
        keyClick("a")
        keyClick(Qt.Key_Return)
        for (var i = 2; i < data.limit; ++i)
            keyClick("b")
        compare(input.length, data.limit)
        input.cursorPosition = 5
        keyClick("c")
        compare(input.length, data.limit)
        compare(input.cursorPosition, 0)
    }

    function test_multiLineRefusesAccent() {
        openShow()
        var input = child("txtInPOCAddress")
        input.forceActiveFocus()
        keyClick("a")
        keyClick("b")
        keyClick("c")
        keyClick("d")
        input.cursorPosition = 2
        input.insert(2, "x\u00e9y")
        compare(input.text, "abcd")
        compare(input.cursorPosition, 2)
    }

    function test_trimmedCommit_data() {
        return [
            { tag: "single line", input: "txtInCustomerName", field: "customername" },
            { tag: "multi line", input: "txtInNotes", field: "notes" }
        ]
    }

    function test_trimmedCommit(data) {
        openShow()
        var input = child(data.input)
        input.forceActiveFocus()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        keyClick("a")
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        verify(!dialog.isChanged)
        child("applyBtn").forceActiveFocus()
        compare(scope.runningProject[data.field], "a")
        compare(input.text, "a")
        verify(dialog.isChanged)
    }

    function test_unchangedTextCommitsNothing() {
        scope.savedProject.customername = "Acme"
        openShow()
        var input = child("txtInCustomerName")
        input.forceActiveFocus()
        keyClick("x")
        keyClick(Qt.Key_Backspace)
        child("applyBtn").forceActiveFocus()
        verify(!dialog.isChanged)
    }

    function test_longStoredNameSurvives() {
        var longName = "A project name of forty characters......"
        compare(longName.length, 40)
        scope.savedProject.projectname = longName
        openShow()
        var input = child("txtInProjectName")
        compare(input.text, longName)
        input.forceActiveFocus()
        child("applyBtn").forceActiveFocus()
        compare(scope.runningProject.projectname, longName)
        verify(!dialog.isChanged)
    }

    function test_limitModeReadOnly() {
        openShow()
        dialog.isLimitMode = true
        var input = child("txtInVenueCity")
        input.forceActiveFocus()
        keyClick("a")
        compare(input.text, "")
        var notes = child("txtInNotes")
        notes.forceActiveFocus()
        keyClick("a")
        compare(notes.text, "")
        child("applyBtn").forceActiveFocus()
        compare(scope.runningProject.venuecity, "")
        verify(!dialog.isChanged)
    }

    function test_discardDropsShowEdits() {
        openShow()
        var input = child("txtInVenueCity")
        typeInto(input, "Oslo")
        keyClick(Qt.Key_Return)
        compare(scope.runningProject.venuecity, "Oslo")
        mouseClick(child("closeBtn"))
        mouseClick(child("btnOK", box("confirmCloseBox")))
        compare(scope.runningProject.venuecity, "")
        compare(input.text, "")
    }
}
