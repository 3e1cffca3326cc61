import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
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
        // Back to the controller's answer: multi-point off, as in a new project.
        compare(appController.getMultiPointChecked(), false)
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

    // Defaults of recorded getters are the real controller's answers.
    function test_recordedDefaults_data() {
        return [
            { tag: "group list of a Lark", name: "getListGroupOfDeviceSetting", args: [],
              check: function (v) { return v.length > 1 && v[0] === "--" && v[1] === "BA" } },
            { tag: "channels of a group", name: "getListChannelOfGroup", args: [0],
              check: function (v) { return v[0] === "01" } },
            { tag: "series by model", name: "getDeviceSeries", args: ["KLV-QD6630"],
              check: function (v) { return v === 1 } },
            { tag: "arguments not recorded: the fake's own", name: "getListChannelOfGroup", args: [99],
              check: function (v) { return v.length === 0 } },
            // A test's set-up names its situation and gets what the
            // controller answered there.
            { tag: "a new project's channel list on its own tab", situation: "a new project, Frequency Coordination tab",
              name: "channelList", args: [], check: function (v) { return Array.isArray(v) && v.length === 0 } },
            { tag: "a new project's channel list on another tab", situation: "a new project, Device List tab",
              name: "channelList", args: [], check: function (v) { return v === "" } },
            { tag: "a new project's first page, not set up by the test", situation: "a new project, Monitor tab",
              name: "getCurrentPageNameOfMonitor", args: [1], check: function (v) { return v === "Monitor 01" } },
            { tag: "its tiles: none", situation: "a new project, Monitor tab", name: "getGroup", args: [1],
              check: function (v) { return Array.isArray(v) && v.length === 0 } },
            { tag: "no page of that id: the fake's own", situation: "a new project, Monitor tab",
              name: "getCurrentPageNameOfMonitor", args: [7], check: function (v) { return v === "---" } },
            { tag: "a page set up by the test: the test's", situation: "a new project, Monitor tab",
              setUp: function () { appController.monitorPages = { 1: { name: "Stage", groups: [] } } },
              name: "getCurrentPageNameOfMonitor", args: [1], check: function (v) { return v === "Stage" } },
            { tag: "walk-test notifications of a new project", situation: "a new project, Device List tab",
              name: "getRemoteNotification", args: [], check: function (v) { return v === false } },
            // An answer of nothing is nothing, not null.
            { tag: "a new project's model-bands off their tab", situation: "a new project, Device List tab",
              name: "modelBandList", args: [], check: function (v) { return v === undefined } },
            // A window opened on a tab holds the tab's answers too, not only
            // those that differ from the start's.
            { tag: "no unit's groups in a new project's Exclusions window", situation: "a new project, Exclusions window",
              name: "getListGroupOfDeviceSetting", args: [], check: function (v) { return v === "" } }
        ]
    }

    function test_recordedDefaults(data) {
        verify(ControllerRecording.loaded, "the recording is read")
        appController._resetMonitor()
        if (data.situation !== undefined)
            appController._situation = data.situation
        if (data.setUp !== undefined)
            data.setUp()
        var value = appController[data.name].apply(null, data.args)
        verify(data.check(value), data.name + " answers " + JSON.stringify(value))
    }

    // The fake's snap of a fraction to the normal step (its answer for
    // fractions not recorded) gives what the controller gave for the
    // recorded ones.
    function test_snapAgreesWithController_data() {
        return [0, 0.0125, 0.1, 0.123, 0.5, 0.9876, 0.99].map(function (f) { return { tag: String(f), fraction: f } })
    }

    function test_snapAgreesWithController(data) {
        verify(ControllerRecording.hasValue("getCorrectFreqByNormalStep", [data.fraction]), "recorded")
        fuzzyCompare(appController._snap25kHz(data.fraction),
                     ControllerRecording.value("getCorrectFreqByNormalStep", [data.fraction]), 1e-12)
    }

    // A scripted answer of a shape the controller never gives fails the
    // call with the reason; one of its shape passes.
    function test_scriptedShape_data() {
        return [
            { tag: "leading sentinel left out", name: "getListGroupOfDeviceSetting", value: ["BA", "BB"], why: "\"--\"" },
            { tag: "list of another kind", name: "getListGroupOfDeviceSetting", value: ["--", 1, 2], why: "a number" },
            { tag: "text for a list", name: "getListChannelOfGroup", value: "01", why: "a string" },
            { tag: "a unit's channels unpadded", name: "getListChannelOfGroup", value: ["3", "1"],
              why: "not padded to 2 digits" },
            { tag: "a unit's channels out of order", name: "getListChannelOfGroup", value: ["03", "01"],
              why: "rising order" },
            { tag: "nothing for a list", name: "getListChannelOfGroup", value: undefined,
              why: "a undefined where the controller answers a array" },
            { tag: "a number for a list", name: "getListChannelOfGroup", value: 2, why: "a number where" },
            { tag: "a unit's channels as the controller answers them", name: "getListChannelOfGroup",
              value: ["01", "03", "10"], why: "" },
            { tag: "fraction for a whole number", name: "getDeviceSeries", value: 0.5, why: "whole number" },
            { tag: "decimals of a frequency text", name: "getMinChannelOfGroup", value: "1.5", why: "format" },
            { tag: "keys the records lack", name: "getPreferenceInfor", value: { noSuchKey: 1 }, why: "noSuchKey" },
            { tag: "a record's whole number as a text", name: "getTagList", value: [{ tagID: "1", tagName: "Vocals" }],
              why: "[].tagID: a string where the controller answers a number" },
            { tag: "a tile's frequency as a text", name: "getGroup", args: [1],
              value: [{ id: 1, groupName: "Stage", channelList: [{ rx: "1", frequency: "806.125" }] }],
              why: "[].channelList[].frequency: a string" },
            { tag: "a tile's whole numbers as fractions", name: "getGroup", args: [1],
              value: [{ id: 1, channelList: [{ audioValue: -20.5 }] }], why: "audioValue: a fraction" },
            { tag: "walk-test samples are whole", name: "getListAntennaAOfWalkTest", value: [-60, -60.5],
              why: "a fraction" },
            { tag: "spacings of an RF mode: a map", name: "getRfModeInfo", value: [0.125], why: "a array where" },
            { tag: "cities: a list", name: "getCities", value: "ANCHORAGE", why: "a string where" },
            { tag: "a tag list of the controller's shape", name: "getTagList",
              value: [DeviceListRecords.makeTag(1, "Vocals", "#fab44b", false)], why: "" },
            // Each of these is an answer the controller never gives to these
            // arguments: kinds and text formats as the recording holds them.
            { tag: "a number for the model bands", name: "modelBandList", args: [], value: 3, why: "a number" },
            { tag: "a text where the controller answers nothing", name: "modelBandList", args: [], value: "VE1",
              why: "a string" },
            { tag: "a name where the controller answers name;colour", name: "getFirstTagSelected", args: [0],
              value: "Vocals", why: "format text where the controller's has format text;text" },
            { tag: "a frequency without its decimals and cell", name: "getValueGroupChannelCell", args: [0, 0],
              value: "806.1", why: "format decimal:1 where" },
            { tag: "a frequency without its cell", name: "getValueGroupChannelCell", args: [0, 0],
              value: "806.125", why: "format decimal:3 where" },
            { tag: "a frequency of one decimal and a cell", name: "getValueGroupChannelCell", args: [0, 0],
              value: "806.1_1", why: "format decimal:1_integer where" },
            { tag: "the key of a unit without a band", name: "modelBandKey", args: ["KLV-PWR6N", ""],
              value: "KLV-PWR6N", why: "format text where the controller's has format text_empty" },
            { tag: "the answer to other arguments", name: "modelBandKey", args: ["KLV-PWR6N", ""],
              value: "KLV-Q7740_ZA1", why: "format text_text where the controller's has format text_empty" },
            // ... and of these, one it gives.
            { tag: "a cell of the controller's format", name: "getValueGroupChannelCell", args: [0, 0],
              value: "470.250_3", why: "" },
            { tag: "a tag and colour", name: "getFirstTagSelected", args: [0], value: "Keys;#00ff00", why: "" },
            { tag: "the empty band of a charger", name: "getBandNameOfDevice", args: [8], value: "", why: "" },
            { tag: "a getter of the project's state: any of its answers", name: "getBandNameOfDevice", args: [8],
              value: "ZA1", why: "" },
            { tag: "arguments not recorded: any answer of the name", name: "modelBandKey", args: ["KLV-R1", "A"],
              value: "KLV-R1_A", why: "" },
            { tag: "a page's tiles without the keys of the controller's", name: "getGroup", args: [1],
              value: [{ id: 1, channelList: [{ rx: "1", frequency: 806.125, audioValue: -20 }] }],
              why: "[].channelList[]: keys AudioNotification" },
            { tag: "a multipoint entry without the keys of the controller's", name: "getMpInfoOfMultiPointLstByCode",
              args: [0], value: { MPCode: 0, name: "Select MP", color: "#7f7f7f" }, why: "MPhysteresis" },
            { tag: "an empty list where the controller answers \"\"", name: "getModelQuickcheck", args: [-1],
              value: [], why: "a array where the controller answers a string" },
            { tag: "a text where the controller answers \"\"", name: "getModelQuickcheck", args: [-1],
              value: "none", why: "format text where the controller's has format empty" },
            { tag: "a file name where the controller answers a file's address", name: "getBgImgOfMonitor", args: [],
              value: "stage_1.png", why: "a text of format text_text where" },
            { tag: "the area without countries", name: "getCountries", value: ["--"], why: "" },
            { tag: "a multipoint entry of the controller's", name: "getMpInfoOfMultiPointLstByCode", args: [0],
              value: CoordinationRecords.multiPoint({ MPCode: 0, name: "Select MP" }), why: "" },
            { tag: "a picture's address, any characters", name: "getBgImgOfMonitor", args: [],
              value: "file:///home/me/stage_1 (2).png", why: "" },
            { tag: "no picture", name: "getBgImgOfMonitor", args: [], value: "", why: "" },
            { tag: "same shape", name: "getListGroupOfDeviceSetting", value: ["--", "01", "03"], why: "" },
            { tag: "a whole number", name: "getDeviceSeries", value: 0, why: "" },
            { tag: "nothing recorded", name: "correctFreqByStep", value: "anything", why: "" },
            // In a situation: its answer to the same arguments; a full answer
            // where it answered an empty one is held to the full answers.
            { tag: "a situation's cell: a frequency", situation: "device settings of the Wren",
              name: "getValueGroupChannelCell", args: [0, 0], value: "", why: "format empty where" },
            { tag: "the exclusions a test added to a new project", situation: "a new project, Exclusions window",
              name: "getAllIDOfExclusionList", args: [], value: "1:2:", why: "" },
            { tag: "a tag chosen on a new project's Monitor tab", situation: "a new project, Monitor tab",
              name: "getFirstTagSelected", args: [0], value: "Keys;#00ff00", why: "" },
            { tag: "... without its colour", situation: "a new project, Monitor tab",
              name: "getFirstTagSelected", args: [0], value: "Keys", why: "format text where the controller's has format text;text" },
            { tag: "arguments the situation was not asked: held to its state", situation: "Monitor tab, a tag chosen",
              name: "getFirstTagSelected", args: [3], value: "", why: "format empty where the controller's has format text;text" },
            { tag: "... and without a situation: any answer of the name", name: "getFirstTagSelected", args: [3],
              value: "", why: "" },
            { tag: "a list where a new project's tab answers \"\"", situation: "a new project, Device List tab",
              name: "channelList", args: [], value: [], why: "a array where the controller answers a string" },
            { tag: "the fraction a library's band answers for every project", situation: "a new project, Device List tab",
              name: "getModelQuickcheck", args: [-1], value: "none", why: "format text where the controller's has format empty" }
        ]
    }

    function test_scriptedShape(data) {
        var returns = {}
        returns[data.name] = data.value
        if (data.situation !== undefined)
            appController._situation = data.situation
        appController.returns = returns
        var args = data.args === undefined ? [0] : data.args
        var caught = ""
        try {
            appController[data.name].apply(null, args)
        } catch (e) {
            caught = String(e)
        }
        if (data.why === "")
            compare(caught, "")
        else
            verify(caught.indexOf(data.why) >= 0 && caught.indexOf(data.name) >= 0, caught)
        appController._reset()
        appController._allowAnswerUnlikeController(data.name)
        appController.returns = returns
        compare(appController[data.name].apply(null, args), data.value, "allowed by name")
    }

    // The fake's own answers, made from what a test set up, are held to the
    // controller's shapes too.
    function test_ownAnswerShape_data() {
        return [
            { tag: "a page's tiles", name: "getGroup", args: [1], why: "frequency: a string",
              setUp: function () {
                  appController.monitorPages = { 1: { name: "Stage", groups: [{ id: 1, channelList: [{ frequency: "806.125" }] }] } }
              } },
            { tag: "the tag list", name: "getTagList", args: [], why: "tagID: a string",
              setUp: function () { appController.tagRecords = [{ tagID: "t1", tagName: "Vocals" }] } }
        ]
    }

    function test_ownAnswerShape(data) {
        data.setUp()
        var caught = ""
        try {
            appController[data.name].apply(null, data.args)
        } catch (e) {
            caught = String(e)
        }
        verify(caught.indexOf("fake's answer of " + data.name) >= 0 && caught.indexOf(data.why) >= 0, caught)
        appController._allowAnswerUnlikeController(data.name)
        appController[data.name].apply(null, data.args)
    }

    // Saves, plans and the changed-project question answer after the call.
    function test_answersAfterTheCall_data() {
        return [
            { tag: "save", name: "saveProject", args: [] },
            { tag: "plan", name: "executeCalcExecCoordinationHistory", args: [false, 0] },
            { tag: "frequency check", name: "requestCalcCheckFrequencies", args: [true] },
            { tag: "stop", name: "executeStopCalc", args: [] }
        ]
    }

    function test_answersAfterTheCall(data) {
        var answered = []
        var returns = {}
        returns[data.name] = function () { answered.push("answer") }
        appController.returns = returns
        appController[data.name].apply(null, data.args)
        answered.push("returned")
        tryCompare(answered, "length", 2)
        compare(answered, ["returned", "answer"])
        appController._answerInsideCall(data.name)
        answered = []
        appController[data.name].apply(null, data.args)
        answered.push("returned")
        compare(answered, ["answer", "returned"], "inside the call when the test says so")
    }

    function test_projectChangedAnswersLater() {
        var answers = []
        appController.askProjectChanged(function (changed) { answers.push(changed) })
        compare(answers, [])
        tryCompare(answers, "length", 1)
        compare(answers, [false], "a new project is unchanged")
        appController.returns = { isProjectChanged: true }
        appController.askProjectChanged(function (changed) { answers.push(changed) })
        tryCompare(answers, "length", 2)
        compare(answers, [false, true])
    }
}
