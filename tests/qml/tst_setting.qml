import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The shared vocabulary object and its helper functions. The test case stands
// in for the main window: it carries the names Setting takes from its scope.
SpectrallTestCase {
    id: testCase
    name: "Setting"

    // The scales the window sizes follow, other than 1 so that they show.
    function initTestCase() {
        KitTheme.widthScale = 2
        KitTheme.heightScale = 0.5
    }
    function cleanupTestCase() {
        KitTheme.widthScale = 1
        KitTheme.heightScale = 1
    }
    property bool isNaviWindow: false
    property int checkNaviWindowCount: 0
    function checkNaviWindow() {
        checkNaviWindowCount++
        settingQML.naviDefault = "default hint"
    }

    Text { id: txtFooterHintText1 }

    Setting {
        id: settingQML
        mfBaseScreen: testCase
    }
    property alias txtFooterHintText1: txtFooterHintText1

    Component {
        id: settingComponent
        Setting {}
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
    }

    function test_values_data() {
        return [
            { tag: "maxPort", name: "maxPort", value: 65535 },
            { tag: "minPort", name: "minPort", value: 1 },
            { tag: "Return key", name: "valueOfKeyEnter", value: Qt.Key_Return },
            { tag: "Shift key", name: "valueOfKeyShift", value: Qt.Key_Shift },
            { tag: "Control key", name: "valueOfKeyControl", value: Qt.Key_Control },
            { tag: "Tab key", name: "valueOfKeyTab", value: Qt.Key_Tab },
            { tag: "Delete key", name: "valueOfKeyDelete", value: Qt.Key_Delete },
            { tag: "Backspace key", name: "valueOfKeyBackSpace", value: Qt.Key_Backspace },
            { tag: "Up key", name: "valueOfKeyUp", value: Qt.Key_Up },
            { tag: "Down key", name: "valueOfKeyDown", value: Qt.Key_Down },
            { tag: "digit 9", name: "valueOfKeyNine", value: Qt.Key_9 },
            { tag: "first file id", name: "idModelProfiles", value: 0 },
            { tag: "group/channel file id", name: "idGroupChannel", value: 8 },
            { tag: "last file id", name: "idProject", value: 10 },
            { tag: "first result code", name: "fileErrorOpen", value: 1 },
            { tag: "data error code", name: "fileErrorData", value: 5 },
            { tag: "last result code", name: "fileExportSuccess", value: 7 },
            { tag: "monitor tab", name: "mf_MonitorTabCode", value: 2 },
            { tag: "port message", name: "mtValidPortRangeMsg", value: "Value of port from 0 to 65535 " },
            { tag: "history hint", name: "naviHistoryListEng", value: "Show history of frequency plans. " },
            { tag: "MHz phrase", name: "log_message_frequency_change_2", value: "MHz" },
            { tag: "blank tx", name: "valueTxBlank", value: "        " },
            { tag: "charger category", name: "category_battery_charger", value: "Battery Charger" },
            { tag: "project name", name: "projectName", value: " - New Project" },
            { tag: "walk-test column", name: "walkTestTimer", value: 5 },
            { tag: "plan risk column", name: "frequencyItemRisk", value: 3 },
            { tag: "window width", name: "unmatchedDetectedDeviceWidth", value: 1200 },
            { tag: "window height", name: "unmatchedDetectedDeviceHeight", value: 350 },
            { tag: "version", name: "applicationVersion", value: "ver.1.0.0" }
        ]
    }

    function test_values(data) {
        compare(settingQML[data.name], data.value)
    }

    function test_tables() {
        compare(settingQML.arrayGroupOfSeriLark.length, settingQML.numberOfGroupSeriLark)
        compare(settingQML.arrayGroupOfSeriLark[0], "BA")
        compare(settingQML.arrayGroupOfSeriLark[10], "BK")
        compare(settingQML.arrayGroupOfSeriLark[11], "B1")
        compare(settingQML.arrayGroupOfSeriLark[16], "B6")
        var gains = settingQML.txMicGainTable_def
        compare(gains.length, 16)
        compare([gains[0], gains[5], gains[15]], [-10, 0, 20])
        compare(gains[settingQML.txMicGainIndexInvalid], undefined)
        compare(settingQML.volumeTable_def.length, 31)
        compare(settingQML.rfLevelTable_def.length, 13)
        compare(settingQML.rfLevelTable_def[12], -72)
        compare(settingQML.afLevelColor.length, 16)
        compare(settingQML.afLevelValue_hori.indexOf("-12"), -1)
        compare(settingQML.afLevelValueMic_vert[8], "-42")
        compare(settingQML.backGroundColor[1].footer, "#678999")
        compare(settingQML.listSortBy[4].sortName, "Group Number")
        compare(settingQML.arrStability[2], "More Channels")
    }

    // The pictures a document reads a switch's state from: every picture*
    // name of Setting, so a new one is checked without an edit here.
    function statePictureNames() {
        var names = []
        for (var key in settingQML) {
            if (/^picture[A-Z]/.test(key) && typeof settingQML[key] === "string")
                names.push(key)
        }
        return names.sort()
    }

    Component {
        id: pictureComponent
        Image {}
    }

    function test_statePictureNames() {
        var names = statePictureNames()
        var expected = ["pictureCheck", "pictureUncheckBox", "pictureDoubleUp", "pictureDoubleDown", "picturePlug",
                        "pictureUnplug", "pictureOpenUnit", "pictureCloseUnit", "pictureSortUpSelected",
                        "pictureSortDownSelected", "pictureWarning", "pictureWarningRisk"]
        for (var i = 0; i < expected.length; ++i)
            verify(names.indexOf(expected[i]) >= 0, expected[i] + " is one of the state pictures")
        var paths = names.map(function (name) { return settingQML[name] })
        compare(paths.filter(function (p, k) { return paths.indexOf(p) === k }).length, paths.length,
                "no picture has two names")
    }

    // Each one is in the resources, and an Image's source gives it back as
    // the same text, which every comparison with String(image.source) needs.
    function test_statePictures_data() {
        return statePictureNames().map(function (name) { return { tag: name, name: name } })
    }

    function test_statePictures(data) {
        var path = settingQML[data.name]
        var image = createTemporaryObject(pictureComponent, testCase, { source: path })
        tryCompare(image, "status", Image.Ready, 5000, path + " loads")
        verify(image.sourceSize.width > 0, path + " has pixels")
        compare(String(image.source), path)
    }

    function test_keypadEnterIsNotReturn() {
        verify(Qt.Key_Enter !== settingQML.valueOfKeyEnter)
    }

    // Groups are cleared only when the user switches multipoint off in the
    // preferences; a project that arrives with multipoint off keeps them.
    function test_multipointReset_data() {
        return [
            { tag: "preferences switch it off", signal: "preferenceChanged", before: true, after: false, resets: 1 },
            { tag: "preferences keep it off", signal: "preferenceChanged", before: false, after: false, resets: 0 },
            { tag: "preferences keep it on", signal: "preferenceChanged", before: true, after: true, resets: 0 },
            { tag: "preferences switch it on", signal: "preferenceChanged", before: false, after: true, resets: 0 },
            { tag: "project opened with it off", signal: "refreshProjectChanged", before: true, after: false, resets: 0 },
            { tag: "project refreshed while off", signal: "refreshProjectChanged", before: false, after: false, resets: 0 }
        ]
    }

    function test_multipointReset(data) {
        var setting = settingQML
        setting.isMultiPointEnable = data.before
        appController.returns = { getMultiPointChecked: data.after }
        appController[data.signal]()
        compare(setting.isMultiPointEnable, data.after)
        compare(appController._callsTo("resetAllMultiPointOfChannels").length, data.resets)
    }

    function test_languageChangeRereadsRangeMessage() {
        appController.returns = { getValidFreqRangeMsg: "Frequency have to from 470 to 700" }
        appController.languageChanged()
        compare(settingQML.mtValidFreqRangeMsg, "Frequency have to from 470 to 700")
        compare(appController._callsTo("getValidFreqRangeMsg").pop(), [])
    }

    function test_formatStrFrequency_data() {
        return [
            { tag: "not set", val: -1, text: "" },
            { tag: "zero", val: 0, text: "" },
            { tag: "whole", val: 600, text: "600.000" },
            { tag: "fraction", val: 470.125, text: "470.125" }
        ]
    }

    function test_formatStrFrequency(data) {
        compare(settingQML.formatStrFrequency(data.val), data.text)
    }

    // Typed frequencies keep their whole MHz; only the fraction is snapped to
    // 25 kHz, and the result goes through the step correction as a range
    // start. The controller does it, given the typed value as a number.
    function test_formatFrequencyWithStep25KHz_data() {
        return [
            { tag: "whole number", input: 500, freq: 500 },
            { tag: "whole number as text", input: "612", freq: 612 },
            { tag: "snapped down", input: "470.130", freq: 470.125 },
            { tag: "snapped up", input: 470.14, freq: 470.15 },
            { tag: "top of the grid", input: "470.99", freq: 470.975 },
            { tag: "three decimals of a fraction", input: "470.0624", freq: 470.05 },
            { tag: "below the lowest", input: "149.9", freq: 150 },
            { tag: "empty", input: "", freq: 150 },
            { tag: "several points", input: "470.5.050", freq: 150 },
            { tag: "not a number", input: "abc", freq: 150 }
        ]
    }

    function test_formatFrequencyWithStep25KHz(data) {
        var result = settingQML.formatFrequencyWithStep25KHz(data.input)
        fuzzyCompare(result, data.freq, 1e-9)
        var args = appController._callsTo("snapFrequencyTo25kHzGrid")
        compare(args.length, 1)
        compare(typeof args[0][0], "number")
    }

    function test_formatFrequencyAnswersWhatTheControllerAnswers() {
        appController.returns = { snapFrequencyTo25kHzGrid: function (f) { return f + 0.5 } }
        compare(settingQML.formatFrequencyWithStep25KHz("600"), 600.5)
    }

    // Two frequencies name the same grid point when they differ by less than
    // 1 kHz; two points exactly 1 kHz apart stay apart although their double
    // difference falls just under 0.001. The controller decides.
    function test_sameFrequency_data() {
        return [
            { tag: "equal", a: 470.125, b: 470.125, same: true },
            { tag: "within half a kHz", a: 470.125, b: 470.1255, same: true },
            { tag: "computed on the way", a: 470.1 + 0.025, b: 470.125, same: true },
            { tag: "one kHz apart", a: 470.125, b: 470.126, same: false },
            { tag: "one kHz apart, larger first", a: 1999.999, b: 1999.998, same: false },
            { tag: "25 kHz apart", a: 470.125, b: 470.15, same: false },
            { tag: "both not set", a: -1, b: -1, same: true },
            { tag: "one not set", a: -1, b: 470.125, same: false }
        ]
    }

    function test_sameFrequency(data) {
        compare(settingQML.sameFrequency(data.a, data.b), data.same)
        compare(appController._callsTo("sameFrequency"), [[data.a, data.b]])
    }

    function test_checkExistIn_ArrayID_data() {
        return [
            { tag: "number", list: "3:5:7:", id: 5, found: true },
            { tag: "text", list: "3:5:7:", id: "5", found: true },
            { tag: "no partial match", list: "3:5:7:", id: 57, found: false },
            { tag: "last id", list: "3:5:7:", id: 7, found: true },
            { tag: "blanks trimmed", list: "  3:5:7:  ", id: 7, found: true },
            { tag: "empty list", list: "", id: "", found: false },
            { tag: "empty list, zero", list: "", id: 0, found: false }
        ]
    }

    function test_checkExistIn_ArrayID(data) {
        compare(settingQML.checkExistIn_ArrayID(data.list, data.id), data.found)
    }

    function test_idLists_data() {
        return [
            { tag: "empty", list: "", first: -1, last: -1, count: 0 },
            { tag: "no colon", list: "12", first: -1, last: -1, count: 0 },
            { tag: "one id", list: "4:", first: "4", last: "4", count: 1 },
            { tag: "three ids", list: "3:5:7:", first: "3", last: "7", count: 3 }
        ]
    }

    function test_idLists(data) {
        compare(settingQML.getFirstIdChoosen(data.list), data.first)
        compare(settingQML.getLastIdChoosen(data.list), data.last)
        compare(settingQML.counNumberOfIDInArray(data.list), data.count)
    }

    function test_formatDisplayDecimal_data() {
        return [
            { tag: "padded", val: 5, width: 2, text: "05" },
            { tag: "wider than width", val: 123, width: 2, text: "123" },
            { tag: "zero", val: 0, width: 3, text: "000" }
        ]
    }

    function test_formatDisplayDecimal(data) {
        compare(settingQML.formatDisplayDecimal(data.val, data.width), data.text)
    }

    function test_groupsAndModels() {
        compare(settingQML.funcConvertIndexLarkToGroupName(11), "B1")
        compare(settingQML.funcConvertIndexLarkToGroupName(17), undefined)
        var info = settingQML.getInfoGroupOfSeriLark()
        compare(info["BA"], 0)
        compare(info["B6"], 16)
        compare(Object.keys(info).length, 17)
        compare(settingQML.getSubModelFromModelName("KLV-PWR6N"), "KLV-PWR6")
        compare(settingQML.getSubModelFromModelName("klv-pwr6n"), "")
        compare(settingQML.getAllIndexChannelInGroupOfDeviceSetting(3), "0:1:2:")
        compare(settingQML.getAllIndexChannelInGroupOfDeviceSetting(0), "")
    }

    // Positions inside a group run from 0 to count - 1.
    function test_shiftSelection_data() {
        return [
            { tag: "backwards", first: 5, chosen: 2, count: 40, ids: "2:3:4:5:" },
            { tag: "forwards", first: 2, chosen: 5, count: 40, ids: "2:3:4:5:" },
            { tag: "same row", first: 2, chosen: 2, count: 40, ids: "2:" },
            { tag: "chosen outside", first: 3, chosen: -1, count: 40, ids: "3:" },
            { tag: "first outside", first: -1, chosen: 4, count: 40, ids: "" },
            { tag: "both outside", first: -1, chosen: -1, count: 40, ids: "" },
            { tag: "last row", first: 37, chosen: 39, count: 40, ids: "37:38:39:" },
            { tag: "one past the last row", first: 38, chosen: 40, count: 40, ids: "38:" },
            { tag: "first one past the last", first: 40, chosen: 38, count: 40, ids: "" }
        ]
    }

    function test_shiftSelection(data) {
        compare(settingQML.getListShiftChannelIndexInGroupOfDeviceSetting(data.first, data.chosen, data.count),
                data.ids)
    }

    function test_footerHints() {
        settingQML.setNaviWindow("  " + settingQML.naviIdentifyEng + " ")
        compare(isNaviWindow, true)
        compare(txtFooterHintText1.text, "Push to flash OLED or LED of the device.")
        settingQML.setNaviddefault()
        compare(isNaviWindow, false)
        compare(checkNaviWindowCount, 1)
        compare(txtFooterHintText1.text, "default hint")
    }

    function test_monitorLogTranslation_data() {
        return [
            { tag: "first occurrence only", property: "log_message_device_detection", replacement: "FOUND",
              line: "Rx detected detected", result: "Rx FOUND detected" },
            { tag: "frequency with space", property: "log_message_frequency_change_2", replacement: "MHz",
              line: "Frequency is changed to 500.000 MHz ", result: "Frequency is changed to 500.000 MHz" },
            { tag: "absent phrase", property: "log_message_reboot", replacement: "X",
              line: "Power off", result: "Power off" }
        ]
    }

    function test_monitorLogTranslation(data) {
        var setting = createTemporaryObject(settingComponent, testCase)
        setting[data.property] = data.replacement
        compare(setting.setChangeLanguageMonitor(data.line), data.result)
    }

    // A change of language reaches the shared Setting through its own handler,
    // which calls its changeTranslator (each asks the controller to
    // retranslate once).
    function test_languageChangeHandler() {
        appController._clearCalls()
        appController.languageChanged()
        compare(appController._callsTo("retranslate").length, 1)
    }
}
