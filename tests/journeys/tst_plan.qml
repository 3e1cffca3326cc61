import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// A frequency plan a user can trust: units of built-in models added on the
// Frequency Coordination tab, Freq Plan, Calculate, Apply, Close. The channel
// list and the chart's plan show the result's frequencies, and a checker
// written here from the built-in profile's own rows finds no conflict.
JourneyCase {
    name: "Plan"

    property string profileText: ""

    function initTestCase() {
        profileText = program.readFile(":/data/Model Profile.json")
        verify(profileText.length > 0, "the built-in profile file is read")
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

    function test_a_plan_data() {
        return [
            { tag: "Wren ZA1, 16 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 8, channels: 16, txIm: true },
            { tag: "Wren ZA1, 40 channels, TX-TX IM", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: true },
            { tag: "Wren ZA1, 40 channels", manufacturer: "Brennick", model: "KLV-Q7740", band: "ZA1",
              units: 20, channels: 40, txIm: false },
            { tag: "Analog UHF, 16 channels, TX-TX IM", manufacturer: "Generic", model: "Analog UHF", band: "470 608",
              units: 16, channels: 16, txIm: true },
            { tag: "Analog UHF, 40 channels, TX-TX IM", manufacturer: "Generic", model: "Analog UHF", band: "470 608",
              units: 40, channels: 40, txIm: true }
        ]
    }

    function test_a_plan(data) {
        newProject()
        addUnits(data.manufacturer, data.model, data.band, data.units, data.channels)

        var plan = openPlan()
        setTxIm(plan, data.txIm)
        var row = calculate(plan, 0)
        compare(find("txtResultChannelNum", row).text, String(data.channels), "every channel placed")
        clickName("maApply", plan)
        closePlan(plan, true)

        var profile = Checker.profileOf(profileText, data.model, data.band)
        var carriers = []
        var listed = []
        var rows = channelRows()
        for (var i = 0; i < rows.length; ++i) {
            verify(rows[i].frequency > 0, "channel " + i + " has a frequency")
            var f = Math.round(rows[i].frequency * 1000)
            listed.push(f)
            carriers.push({ f: f, rule: Checker.ruleOf(profile, rows[i].stability), name: "channel " + (i + 1) })
        }
        listed.sort(function (a, b) { return a - b })
        compare(chartPlan(), listed, "the chart shows the channel list's frequencies")
        var found = Checker.conflicts(carriers, [], data.txIm)
        console.log("PLAN " + data.tag + ": " + carriers.length + " placed, " + found.length + " conflicts")
        compare(found.slice(0, 10), [], "conflicts")
    }
}
