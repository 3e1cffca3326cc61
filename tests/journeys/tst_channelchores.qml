import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// Everyday chores on the channel list: adding channels offers the models that
// have channels, a hurried double click on Calculate gives one run, and the
// rows of the plan's frequency list keep their order from run to run.
CoordinationJourney {
    name: "ChannelChores"

    // The names the list of models shows.
    function shownModels(win) {
        var list = find("lvModelList", win)
        verify(list, "the model list")
        var names = []
        for (var i = 0; i < list.model.length; ++i)
            names.push(list.model[i].modelName)
        return names
    }

    function test_a_add_channel_offers_receivers_only() {
        newProject()
        clickName("maAddChannel")
        var win = waitForName("windowAddUnit")
        waitForRendering(win.contentItem)
        clickText("Brennick", win)
        waitFor(function () { return shownModels(win).length > 0 }, "the models are listed")
        var models = shownModels(win)
        verify(models.indexOf("KLV-Q7740") >= 0, "a receiver is offered: " + models)
        compare(models.indexOf("KLV-PWR6N"), -1, "the charger is not offered as a channel model: " + models)
        verify(findText("KLV-PWR6N", win) === null, "no charger on screen")
        clickName("btnCancel", win)
    }

    // The frequencies (kHz) the plan window's frequency list shows, in its order.
    function planFrequencies(plan) {
        var rows = find("lvChannelList", plan).model
        var out = []
        for (var i = 0; i < rows.length; ++i)
            out.push(Checker.khz(rows[i].frequency))
        return out
    }

    function descending(list) {
        for (var i = 1; i < list.length; ++i) {
            if (list[i - 1] < list[i])
                return false
        }
        return true
    }

    // A double click on Calculate is one click: one run, not a run and its
    // stop. A second run, after the user sorted the frequency list, lists its
    // frequencies in the order the header shows.
    function test_b_double_click_on_calculate() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 2, 4)
        var plan = openPlan()
        doubleClick(find("maCalculate", plan))
        compare(find("txtBtnFrequencyPlanCalculate", plan).text, "Stop", "the run goes on after the double click")
        waitForName("resultRow0", plan, 60000)
        waitFor(function () { return find("txtBtnFrequencyPlanCalculate", plan).text === "Calculate" }, "the run ends")
        waitForStillWindow("after the run")
        verify(findText("The calculation gave no channel a frequency: there is no new result to apply.") === null,
               "the run was not stopped by the second click")
        compare(find("lvConcernedChannelList", plan).model.length, 1, "one run for one double click")
        var first = planFrequencies(plan)
        compare(first.length, 4, "every channel has a frequency: " + first)
        // Frequency column, twice: highest first.
        var header = find("headerColumnFrequency", plan)
        click(header)
        click(header)
        waitFor(function () { return descending(planFrequencies(plan)) }, "the list is sorted highest first")
        calculate(plan, 1)
        var second = planFrequencies(plan)
        compare(second.length, 4, "the new result's frequencies: " + second)
        verify(descending(second), "the new result is listed highest first as well: " + second)
    }
}
