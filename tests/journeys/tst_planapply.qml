import QtQuick 2.15
import QtTest 1.15

// Applying a frequency plan changes the channels' frequencies and nothing
// else: the linked channels keep the ID of their unit in the channel list and
// in the saved file. The chart's plan marks follow the channel list: a deleted
// channel leaves no mark behind, and the marks of a project started on its
// file stay once the Frequency Plan window has opened.
CoordinationJourney {
    name: "PlanApply"

    property string unit: ""
    readonly property string savedPath: program.tempPath("Applied.splproj")

    // Every value of the key anywhere in the JSON value.
    function valuesOf(value, key, into) {
        if (value === null || typeof value !== "object")
            return into
        if (!Array.isArray(value) && value.hasOwnProperty(key))
            into.push(value[key])
        for (var k in value)
            valuesOf(value[k], key, into)
        return into
    }

    function ids() {
        var rows = channelRows()
        var shown = []
        for (var i = 0; i < rows.length; ++i)
            shown.push(rows[i].networkDeviceID)
        return shown.join(" ")
    }

    function test_a_apply_keeps_the_ids() {
        startProgram()
        clickText("Device List")
        unit = startUnit("KLV-Q7740", { channels: 2 })
        var net = emulator.answer(unit, "gnetw")
        net[net.length - 1] = "7"
        emulator.setAnswer(unit, "gnetw", "", net)
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 20000)
        waitFor(function () { return findText("7", unitRow(unit)) !== null }, "the ID is shown", 20000)
        importAllChannels(2)
        compare(ids(), "7 7", "the channels carry their unit's ID")

        var plan = openPlan()
        calculate(plan, 0)
        clickName("maApply", plan)
        closePlan(plan, true)
        waitFor(function () { return channelRows()[0].frequency > 0 }, "the plan's frequencies are listed")
        compare(ids(), "7 7", "the IDs after the plan was applied")

        var path = savedPath
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved")
        var nwids = valuesOf(JSON.parse(program.readFile(path)), "device_nwid", [])
        verify(nwids.length >= 3, "the file holds the unit and its channels")
        compare(nwids.filter(function (v) { return v !== 7 }), [], "every ID in the file")
    }

    // The frequencies (kHz) of the plan marks on the zoomed chart.
    function zoomedChartPlan() {
        var repeater = find("repeaterFrequencyPlan", find("frequencyDisplayMain", mainWindow))
        var marks = []
        for (var i = 0; i < repeater.count; ++i)
            marks.push(Math.round(repeater.model[i].frequency * 1000))
        return marks.sort(function (a, b) { return a - b })
    }

    function listedFrequencies() {
        return channelRows().map(function (c) { return Math.round(c.frequency * 1000) })
                            .sort(function (a, b) { return a - b })
    }

    function test_b_deleted_channels_leave_no_plan_marks() {
        compare(channelRows().length, 2, "the applied plan's channels are listed")
        compare(chartPlan(), listedFrequencies(), "a mark per channel on the overview")
        compare(zoomedChartPlan(), listedFrequencies(), "a mark per channel on the chart")
        for (var left = 1; left >= 0; --left) {
            click(find("txtChannelDetailModelName", channelRow(0)))
            clickName("maDeleteChannel", mainWindow)
            answerBox(true)
            var count = left
            waitFor(function () { return channelRows().length === count }, "the channel is deleted")
            waitFor(function () { return chartPlan().length === count }, "the overview drops the deleted channel's mark")
            compare(chartPlan(), listedFrequencies(), "the overview shows the listed channels")
            compare(zoomedChartPlan(), listedFrequencies(), "the chart shows the listed channels")
        }
    }

    // Started on a file with an applied plan, the chart and its legend show
    // the plan's result; the Frequency Plan window makes its working plan
    // anew when it opens, and the marks then show the new plan's copy of the
    // same result (they read the items of the old one, deleted with it).
    function test_c_marks_after_the_plan_window_opens_on_a_started_project() {
        restartProgram([savedPath])
        // The project's unit is on the network: the link question comes up
        // and stays until it is answered. Left unlinked, the channels keep
        // the frequencies the file holds.
        var question = waitForName("linkMenuContent", null, 60000)
        clickName("linkCancel", question)
        waitFor(function () { return !isShown(question) }, "the link question is left")
        showCoordinationTab()
        var saved = JSON.parse(program.readFile(savedPath)).channel_list_info.channel_list.map(function (c) {
            return c.frequency
        }).sort(function (a, b) { return a - b })
        waitFor(function () { return channelRows().length === 2 }, "the saved channels are listed")
        compare(chartPlan(), saved, "a mark per channel on the overview after the start")
        // Nothing calculated: the window closes without a question.
        var plan = openPlan()
        clickName("maClose", plan)
        waitFor(function () { return !isShown(plan) }, "the Frequency Plan window closes")
        waitForRendering(mainWindow.contentItem, 2000)
        compare(chartPlan(), saved, "a mark per channel on the overview after the Frequency Plan window")
        compare(zoomedChartPlan(), saved, "a mark per channel on the chart after the Frequency Plan window")
        var legend = findAll("frequencyPlanFatherSubChannelName", mainWindow).filter(isShown)
        compare(legend.length, 2, "the legend lists the plan's channels")
    }
}
