import QtQuick 2.15
import QtTest 1.2
import "harness"

// The fake controller that every Quick Test uses: its signals reach
// Connections, its methods log their calls and answer scripted returns.
SpectrallTestCase {
    id: testCase
    name: "FakeAppController"

    property var received: []

    Connections {
        target: appController
        function onBatteryChanged(value) { testCase.received.push("battery " + value) }
        function onDeviceError(a) { testCase.received.push("error " + a) }
        function onProcessSuccess(idScreenCapt, codeSuccess) {
            testCase.received.push("success " + idScreenCapt + " " + codeSuccess)
        }
        function onOpeningWindowsChanged() { testCase.received.push("windows") }
    }

    function init() {
        appController._reset()
        received = []
    }

    function test_signalsReachConnections() {
        appController.batteryChanged(3)
        appController.deviceError(7)
        appController.processSuccess(10, 7)
        compare(received, ["battery 3", "error 7", "success 10 7"])
    }

    function test_callLog() {
        appController.getAppVer()
        appController.correctFreqByStep(470.1, true, true)
        appController.correctFreqByStep(500)
        appController.resetRX(4)
        compare(appController._calls(), ["getAppVer", "correctFreqByStep", "correctFreqByStep", "resetRX"])
        compare(appController._callsTo("correctFreqByStep"), [[470.1, true, true], [500]])
        compare(appController.callLog[0].name, "getAppVer")
        appController._clearCalls()
        compare(appController._calls(), [])
    }

    function test_returns_data() {
        return [
            { tag: "default", returns: {}, args: [0.13], result: 0.125 },
            { tag: "value", returns: { getCorrectFreqByNormalStep: 0.5 }, args: [0.13], result: 0.5 },
            { tag: "function", returns: { getCorrectFreqByNormalStep: function (f) { return f * 2 } }, args: [0.13],
              result: 0.26 },
            { tag: "top of the grid", returns: {}, args: [0.9875], result: 0.975 },
            { tag: "tie goes up", returns: {}, args: [0.0125], result: 0.025 }
        ]
    }

    function test_returns(data) {
        appController.returns = data.returns
        fuzzyCompare(appController.getCorrectFreqByNormalStep.apply(null, data.args), data.result, 1e-12)
        appController._reset()
        compare(appController.getMultiPointChecked(), true)
    }

    function test_windowList() {
        appController.openNewWindows("Tags")
        appController.openNewWindows("Tags")
        appController.openNewWindows("")
        appController.openNewWindows("Color")
        compare(appController.openingWindows, ["Tags", "Color"])
        appController.removeWindows("Tags")
        compare(appController.openingWindows, ["Color"])
        compare(received, ["windows", "windows", "windows"])
    }
}
