import QtQuick 2.15
import QtTest 1.15

// Max Channel Calculation closed while it calculates: the window asks whether
// to interrupt the calculation. Cancel keeps the window and the run; OK stops
// the run and closes the window, and the engine is free for the next run; a
// run that ends while the question is open takes the question with it.
JourneyCase {
    name: "MaxChannel"

    property var win: null
    // The counts the engine reported, in order.
    property var results: []

    function recordResult(count) {
        results = results.concat([count])
    }

    function initTestCase() {
        startProgram()
        appController.maxChannelResultSignal.connect(recordResult)
        clickText("Frequency Coordination")
    }

    function openAndStart() {
        clickName("maxChannel")
        var result = waitForName("txtInputMaximumChannels")
        win = program.windowOf(result)
        waitForRendering(win.contentItem)
        clickText("Generic", find("lvDeviceList", win))
        clickText("Analog UHF", find("lvModelList", win))
        clickText("470 608", find("lvBandList", win))
        var calculate = find("calculate", win)
        waitFor(function () { return calculate.enabled }, "Calculate can be used")
        click(find("txtCalculate", win))
        waitFor(function () { return find("txtCalculate", win).text === "Stop" }, "the button reads Stop")
        verify(find("waitingImage", win).visible, "the busy indicator turns")
    }

    function interruptBox() {
        var box = waitForName("interruptBox", win)
        waitForText("Do you want to interrupt calculation and close window?", win)
        return box
    }

    function test_close_during_a_run_data() {
        return [
            { tag: "Close button", closer: "closeBtn" },
            { tag: "title bar's close icon", closer: "imgMonitorSettingCloseButton" }
        ]
    }

    function test_close_during_a_run(data) {
        results = []
        openAndStart()
        var result = find("txtInputMaximumChannels", win)

        // Cancel: the window stays and the run goes on.
        clickName(data.closer, win)
        interruptBox()
        verify(isShown(result), "the window stays open while it asks")
        clickText("Cancel", win)
        waitFor(function () { return find("interruptBox", win) === null || !isShown(find("interruptBox", win)) },
                "the question is gone")
        verify(isShown(result), "Cancel keeps the window")
        compare(find("txtCalculate", win).text, "Stop", "the run goes on")
        verify(find("waitingImage", win).visible, "the busy indicator keeps turning")
        compare(results.length, 0, "no result came: the run goes on")

        // OK: the run stops and the window closes.
        clickName(data.closer, win)
        interruptBox()
        clickText("OK", win)
        waitFor(function () { return !isShown(result) }, "OK closes the window")
        waitFor(function () { return results.length === 1 }, "the stopped run has reported")

        // The engine is free: a new run at once gives a count (a run still
        // going would have it refused).
        openAndStart()
        waitFor(function () { return results.length === 2 }, "the new run reports", 60000)
        verify(Number(find("txtInputMaximumChannels", win).text) >= 1,
               "the new run gives a count: '" + find("txtInputMaximumChannels", win).text + "'")
        clickName("closeBtn", win)
        waitFor(function () { return !isShown(result) }, "the window closes")
    }

    // The run ends by itself while the question is open: the question goes
    // with it, and the window stays with the run's count.
    function test_run_ends_while_asking() {
        results = []
        openAndStart()
        var result = find("txtInputMaximumChannels", win)
        clickName("closeBtn", win)
        interruptBox()
        waitFor(function () { return results.length === 1 }, "the run ends by itself", 120000)
        waitFor(function () {
            var box = find("interruptBox", win)
            return box === null || !isShown(box)
        }, "the question goes with the run")
        verify(isShown(result), "the window stays")
        verify(Number(result.text) >= 1, "the run's count is shown: '" + result.text + "'")
        compare(find("txtCalculate", win).text, "Calculate")
        clickName("closeBtn", win)
        waitFor(function () { return !isShown(result) }, "the window closes without a question")
    }
}
