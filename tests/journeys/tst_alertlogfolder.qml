import QtQuick 2.15
import QtTest 1.15

// An alert log folder that cannot be written (here a plain file has taken its
// name): the alerts still show in the Log panel, and the user is told once
// that they are no longer written to the file, and where.
LinkingJourney {
    name: "AlertLogFolder"

    readonly property string logFolder: program.dataPath("Logs")
    property string charger: ""

    function noticeBoxes() {
        return findAll("alertLogNotWrittenBox").filter(function (b) { return b.visible })
    }

    function initTestCase() {
        verify(program.writeFile("Logs", "not a folder"), "a plain file takes the log folder's name")
        startProgram()
    }

    function test_a_told_once_where() {
        charger = startUnit("KLV-PWR6N")
        clickText("Device List")
        platformDragTo(waitForFoundRow(charger), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(charger)) }, "linked: " + charger, 60000)
        showTab("Monitor")
        waitFor(function () { return logLines("Charge start") > 0 }, "the link tells of the charging bays", 60000)

        waitFor(function () { return noticeBoxes().length > 0 }, "the user is told")
        var box = noticeBoxes()[0]
        var text = String(box.message)
        verify(text.indexOf("Alerts are no longer written to the alert log") >= 0, text)
        verify(text.indexOf(logFolder) >= 0, "the folder is named: " + text)
        waitForText(text, box)
        clickText("OK", box)
        waitFor(function () { return noticeBoxes().length === 0 }, "the notice closes")

        // A later alert shows in the Log panel, and is not told again.
        var shown = logLines("Charge start")
        var status = emulator.answer(charger, "gschg", "2")
        verify(status[5] === "1" && status[6] === "0", "bay 1 of unit 2 is empty: " + status)
        status[6] = "1"
        status[8] = "0"
        status[9] = "50"
        status[10] = "60"
        emulator.setAnswer(charger, "gschg", "2", status)
        emulator.notify(charger, "nschg", status)
        waitFor(function () { return logLines("Charge start") === shown + 1 }, "the bay that changed is told")
        wait(500)
        compare(noticeBoxes().length, 0, "told once only")
        compare(program.readFile("Logs"), "not a folder", "the file under the folder's name is left alone")
    }
}
