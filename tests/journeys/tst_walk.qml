import QtQuick 2.15
import QtTest 1.15
import Spectrall.Journey 1.0

// A walk test against an emulated receiver that reports its own samples:
// each run locks the chosen receiver and records what it reports into the
// run just started (its chart and its row in the list), Stop stores it, the
// results go out to a file and come back, Print writes a PDF, and a note
// is put on the chart and edited there.
LinkingJourney {
    name: "Walk"

    property string unit: ""

    function item(name) {
        return find(name, null, true)
    }

    function caption() {
        return item("txtStart").text
    }

    function resultRows() {
        return item("walkTestChannelContentLV").count
    }

    // A run of a few seconds, stopped by hand; the samples it showed while
    // it ran.
    function run() {
        var before = emulator.sent(unit, "ruloc").length
        click(item("startWalkTest"))
        waitFor(function () { return caption() === "Stop" }, "the run starts")
        // The unit's panel is locked for its own walk test.
        waitFor(function () { return emulator.sent(unit, "ruloc").length === before + 1 }, "lock sent")
        compare(emulator.sent(unit, "ruloc")[before], "1,1")
        // Its reports reach the chart of the run in progress.
        var live = []
        waitFor(function () {
            live = appController.getListAntennaAOfWalkTest(-1)
            return live.length >= 3
        }, "samples of the run in its chart", 15000)
        // A run may be stopped once it has measured a second: its countdown
        // (from 30 s, shown as 31 until its first second) has shown two
        // seconds gone.
        waitFor(function () { return Number(item("txtInputTimeSecond").text) <= 29 }, "the run has measured a second",
                30000)
        live = appController.getListAntennaAOfWalkTest(-1)
        live.forEach(function (level) { verify(level >= -69 && level <= -50, "a reported level: " + level) })
        click(item("startWalkTest"))
        waitFor(function () { return caption() === "Start" }, "the run stops")
        waitFor(function () { return emulator.sent(unit, "ruloc").length === before + 2 }, "unlock sent")
        compare(emulator.sent(unit, "ruloc")[before + 1], "1,0")
        return live
    }

    function test_a_runs_record_into_their_own_result() {
        startProgram()
        unit = addLinkedUnit("KLV-QD6630", { channels: 1, bodyWalkTest: true, walkTestInterval: 250 })
        chooseMenu("Tools", "Timed Walk Test")
        waitForName("startWalkTest")
        waitForStill(item("startWalkTest"), "the walk-test window")
        clickText("Sel RX")
        // One channel is chosen for a walk test: the unit's channel rows.
        var shownNamed = function (name) {
            return findAll(name).filter(function (b) { return isShown(b) })
        }
        waitFor(function () { return shownNamed("imgItemDropdownStatus").length === 1 }, "the receiver offered")
        var dropDown = shownNamed("imgItemDropdownStatus")[0]
        waitForStill(dropDown, "the receiver's row")
        if (shownNamed("maCheckedChannel").length === 0)
            click(dropDown)
        waitFor(function () { return shownNamed("maCheckedChannel").length === 1 }, "its channel listed")
        click(shownNamed("maCheckedChannel")[0])
        clickName("selectSelectRx")
        waitFor(function () { return item("startWalkTest").enabled }, "Start enabled")

        var first = run()
        compare(resultRows(), 1)
        // The stored run holds what its chart showed.
        var stored = appController.getListAntennaAOfWalkTest(0)
        verify(stored.length >= first.length, "the stored run keeps its samples")
        compare(stored.slice(0, first.length), first)

        // A second run records into the new result, not into the first.
        var second = run()
        compare(resultRows(), 2)
        compare(appController.getListAntennaAOfWalkTest(1), stored)
        var newest = appController.getListAntennaAOfWalkTest(0)
        compare(newest.slice(0, second.length), second)
    }

    function test_b_export_then_import() {
        var newest = appController.getListAntennaAOfWalkTest(0)
        var path = program.tempPath("walk.json")
        click(item("exportWalkTest"))
        typeIntoFileDialog(path)
        answerMessage("OK", "Export success!")
        verify(program.fileExists(path), "the file is written")
        click(item("importWalkTest"))
        typeIntoFileDialog(path)
        // The highlighted (newest) result went out; it joins the list again.
        waitFor(function () { return resultRows() === 3 }, "imported result listed")
        var found = false
        for (var i = 1; i < 3; ++i) {
            if (String(appController.getListAntennaAOfWalkTest(i)) === String(newest))
                found = true
        }
        verify(found, "the imported copy holds the same samples")
    }

    // A note on the chart: a right click offers Add Comment there, the
    // note typed shows where the user clicked, and a right click on the
    // same place offers it again to edit, with its text.
    function test_d_a_note_on_the_chart() {
        var area = item("commentClickArea")
        var noteShown = function (text) {
            return findAll("txtmenuCommentItem").filter(function (t) {
                return isShown(t) && String(t.text) === text
            })
        }
        compare(noteShown("Gate 3").length, 0, "no note yet")
        // The middle of the part of the chart in view.
        var view = item("flkCommentClickArea")
        var at = area.mapFromItem(view, view.width / 2, view.height / 2)
        rightClick(area, at.x, at.y)
        var entry = waitForName("maMenuComment")
        compare(find("txtMenuComment", entry).text, "Add Comment")
        click(entry)
        var editor = waitForName("txtMenuCommentEdit")
        compare(String(editor.text), "", "a new note starts empty")
        typeInto(editor, "Gate 3")
        pressKey(Qt.Key_Return)
        waitFor(function () { return noteShown("Gate 3").length === 1 }, "the note shows on the chart")
        verify(!isShown(entry), "the menu has closed")
        // Near where the user clicked (a note sits a little off the very edges).
        var note = noteShown("Gate 3")[0].parent.parent
        var centre = note.mapToItem(area, note.width / 2, note.height / 2)
        verify(Math.abs(centre.x - at.x) < 10 && Math.abs(centre.y - at.y) < 10,
               "the note at the click: " + centre.x + "," + centre.y + " for " + at.x + "," + at.y)

        rightClick(area, at.x, at.y)
        click(waitForName("maMenuComment"))
        editor = waitForName("txtMenuCommentEdit")
        compare(String(editor.text), "Gate 3", "the note's own text to edit")
        focusOn(editor)
        pressKey(Qt.Key_End)
        var more = " left"
        for (var i = 0; i < more.length; ++i)
            keyClick(more.charAt(i))
        pressKey(Qt.Key_Return)
        waitFor(function () { return noteShown("Gate 3 left").length === 1 }, "the note edited")
        compare(noteShown("Gate 3").length, 0, "one note, edited in place")
    }

    function test_c_print() {
        var pdf = program.tempPath("walk.pdf")
        click(item("printWalkTest"))
        typeIntoFileDialog(pdf)
        // Written to its end: it reads as a document.
        var pages = []
        waitFor(function () {
            pages = program.fileExists(pdf) ? JourneyPdf.render(pdf, 60) : []
            return pages.length > 0
        }, "PDF written", 60000)
        compare(pages.length, 1)
        verify(JourneyPdf.inkShare(pages[0]) > 0.005, "the page shows the chart")
    }
}
