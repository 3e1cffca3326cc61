import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The steps a user takes on the Frequency Coordination tab, shared by the
// coordination journeys: a new project, units added, the Frequency Plan window
// with its run, Apply and Close, the question boxes.
JourneyCase {
    property string profileText: ""

    function initTestCase() {
        profileText = program.readFile(":/data/Model Profile.json")
        verify(profileText.length > 0, "the built-in profile file is read")
    }

    // The profile element of a model and band in the built-in profile file.
    function profileOf(model, band) {
        var element = Checker.profileOf(profileText, model, band)
        verify(element !== null, "the profile file holds " + model + " " + band)
        return element
    }

    // ---- Steps a user takes ----

    function newProject() {
        if (!program.running) {
            startProgram()
        } else {
            restartProgram()
        }
        clickText("Frequency Coordination")
    }

    function addUnits(manufacturer, model, band, count, expectedChannels) {
        clickName("maAddChannel")
        var win = waitForName("windowAddUnit")
        waitForRendering(win.contentItem)
        clickText(manufacturer, win)
        clickText(model, win)
        clickText(band, win)
        typeInto(find("tfieldActiveDevices", win), String(count), true)
        clickName("maAddUnit", win)
        waitFor(function () { return channelRows().length === expectedChannels }, "the channels are listed", 20000)
        if (isShown(win))
            clickName("btnCancel", win)
    }

    function channelRows() {
        return find("lvChannelList", mainWindow).model
    }

    function openPlan() {
        clickName("freqPlan")
        var plan = waitForName("mainFrequencyPlanDetail")
        waitForRendering(plan)
        return plan
    }

    function setTxIm(plan, on) {
        var box = find("imgCheckedRxState", plan)
        if ((String(box.source) !== "") !== on)
            click(find("recTXTXIMCheck", plan))
    }

    // Calculate and wait for its end; returns the new result's row.
    function calculate(plan, resultIndex) {
        clickName("maCalculate", plan)
        var row = waitForName("resultRow" + resultIndex, plan, 60000)
        waitFor(function () { return find("txtBtnFrequencyPlanCalculate", plan).text === "Calculate" }, "the run ends")
        return row
    }

    // Answers the question box on screen with OK or Cancel.
    function answerBox(accept) {
        clickName(accept ? "btnOK" : "btnCancel")
    }

    function closePlan(plan, keep) {
        clickName("maClose", plan)
        answerBox(keep)
        waitFor(function () { return !isShown(plan) }, "the Frequency Plan window closes")
    }

    // The frequencies (kHz) of the plan's marks on the chart: one mark per
    // item of the plan the chart draws.
    function chartPlan() {
        var repeater = find("repeaterFrequencyPlanSub", mainWindow)
        var marks = []
        for (var i = 0; i < repeater.count; ++i) {
            var f = repeater.model[i].frequency
            if (f > 0) {
                verify(repeater.itemAt(i).visible, "the mark of " + f + " MHz is shown")
                marks.push(Math.round(f * 1000))
            }
        }
        return marks.sort(function (a, b) { return a - b })
    }


    // The message of the question or notice box on screen.
    function boxMessage() {
        return waitForName("txtMessage").text
    }

    // ---- Exclusions ----

    function openExclusions() {
        clickName("exclusion")
        var win = waitForName("flkExclusionList")
        waitForRendering(win)
        return win
    }

    // Adds an exclusion row (150 to 2000 MHz when start and end are not
    // given), applies and closes the window.
    function addExclusion(startMhz, endMhz) {
        openExclusions()
        var list = find("lvFrequencyList", null, true)
        var before = list.count
        clickName("btnAddExclusion")
        waitFor(function () { return list.count === before + 1 }, "a row is added")
        var row = waitForName("exclusionRow" + before)
        if (startMhz !== undefined) {
            typeInto(find("tfChannelEnd", row), String(endMhz), true)
            pressKey(Qt.Key_Return)
            typeInto(find("tfChannelStart", row), String(startMhz), true)
            pressKey(Qt.Key_Return)
        }
        clickName("applyExclusion")
        clickName("closeExclusion")
        waitFor(function () { return !isShown(list) }, "the Exclusions window closes")
    }
}
