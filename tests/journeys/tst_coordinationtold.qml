import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// What the coordination screens tell follows what changed: a project opened
// while another tab than the Device List is current still asks whose
// settings its units keep, and the answer links them.
CoordinationJourney {
    name: "CoordinationTold"

    property string linkedProject: ""
    property string linkedUnit: ""

    // A project of one linked Wren, saved; the unit stays on.
    function savedLinkedProject() {
        if (linkedProject !== "")
            return linkedProject
        if (!program.running)
            startProgram()
        clickText("Device List", mainWindow)
        linkedUnit = addLinkedUnit("KLV-Q7740", { channels: 2 })
        var path = program.tempPath("Linked.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.readFile(path).indexOf(linkedUnit) >= 0 }, "saved")
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        linkedProject = path
        return path
    }

    function test_c_open_project_asks_whatever_the_tab_data() {
        return [
            { tag: "Frequency Coordination" },
            { tag: "Monitor" }
        ]
    }

    function test_c_open_project_asks_whatever_the_tab(data) {
        var path = savedLinkedProject()
        clickText(data.tag, mainWindow)
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        var question = waitForName("linkMenuContent", null, 60000)
        waitForText("Retain Settings Of :", question)
        clickName("control", question)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "the link question answered")
        clickText("Device List", mainWindow)
        waitFor(function () { return unitRow(linkedUnit) !== null && isLinked(unitRow(linkedUnit)) },
                "linked again: " + linkedUnit, 60000)
    }
}
