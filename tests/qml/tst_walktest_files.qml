import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Test 1.0

// The Walk Test window's Delete, Export and Import commands and the file
// messages for walk-test files (file id 7).
SpectrallTestCase {
    id: testCase
    name: "WalkTestFiles"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; WalkTestScene {} }

    property var scene: null
    property var win: null

    function init() {
        appController._reset()
        // The controller's answers on the walk test opened from a new project's Device List tab.
        appController._situation = "a new project, Device List tab"
        appController._resetWalkTest()
        appController._resetScanWalk()
        appController.walk.results = [ScanWalkRecords.walkTestResult({ id: 1, modelName: "M", band: "B", timeScan: 30 }),
                                      ScanWalkRecords.walkTestResult({ id: 2, modelName: "M", band: "B", timeScan: 40 })]
        appController.walk.samples = { "-1": { a: [], b: [], d: [] }, "0": { a: [-70, -71], b: [-80, -81], d: [-70, -71] } }
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.walkTestWindow.visible = true
        waitForRendering(win)
        appController._clearCalls()
    }

    function cleanup() {
        if (win.fileMessage)
            win.fileMessage.accepted()
        scene.walkTestWindow.visible = false
        scene = null
        win = null
    }

    function accept(dialog, file, folder) {
        var d = find(win, dialog)
        d.files = [file]
        d.folder = folder
        d.accepted()
    }

    function test_deleteButtonLook_data() {
        return [
            { tag: "nothing ticked", ticked: false, running: false, enabled: false },
            { tag: "ticked", ticked: true, running: false, enabled: true },
            { tag: "ticked, running", ticked: true, running: true, enabled: false }
        ]
    }
    function test_deleteButtonLook(data) {
        win.flagDeleteButton = data.ticked
        win.flagStart = data.running
        var button = find(win, "clearWalkTest")
        compare(button.enabled, data.enabled)
        compare(String(button.lookColor), data.enabled ? "#ffffff" : "#69737c")
        compare(button.opacity, 1)
        win.flagStart = false
    }

    function test_deleteButton() {
        appController.walk.results[0].select = true
        appController.checkDelete()
        mouseClick(find(win, "clearWalkTest"))
        verify(win.deleteQuestion !== null)
        win.deleteQuestion.accepted()
        compare(appController.walk.results.length, 1)
        compare(appController._callsTo("clearWalkTestResult").length, 1)
    }

    function test_exportWithoutSelection() {
        appController.returns = { isCheckToExportWalkTestList: false }
        win.countWalkTestResult = true
        mouseClick(find(win, "exportWalkTest"))
        verify(win.fileMessage !== null)
        compare([win.fileMessage.message, win.fileMessage.title], ["Please check item you want to export!", "Error"])
        verify(win.fileMessage.btnCancelVisible)
    }

    function test_exportName_data() {
        return [
            { tag: "no suffix", file: "file:///tmp/w/walk", sent: "file:///tmp/w/walk.json" },
            { tag: "suffix kept", file: "file:///tmp/w/Walk.JSON", sent: "file:///tmp/w/Walk.JSON" }
        ]
    }
    function test_exportName(data) {
        accept("dlwtExport", data.file, "file:///tmp/w")
        compare(appController._callsTo("exportOfWalkTest"), [[data.sent]])
        compare(appController._callsTo("savePathOfFiles"), [["file:///tmp/w"]])
    }

    function test_import() {
        accept("dlwtImport", "file:///tmp/w/a b%231.json", "file:///tmp/w")
        var log = appController._calls()
        compare(appController._callsTo("importWalkTest"), [["file:///tmp/w/a b%231.json"]])
        verify(log.indexOf("walkTestListResult") > log.indexOf("importWalkTest"))
        compare(appController._callsTo("clearAllSelectedItemInList"), [[0]])
        compare(appController._callsTo("getListAntennaAOfWalkTest"), [[0]])
        compare(win.arrANTA, [-70, -71])
        verify(log.indexOf("savePathOfFiles") > log.indexOf("isSelectedRx"))
    }

    function test_fileMessages_data() {
        return [
            { tag: "open", id: 7, code: 1, text: "Can't open file!" },
            { tag: "empty", id: 7, code: 2, text: "Data is empty!" },
            { tag: "wrong extension", id: 7, code: 4, text: "Invalid format. Please choose a correct format" },
            { tag: "wrong data", id: 7, code: 5, text: "Data maybe wrong!" },
            { tag: "other code", id: 7, code: 3, text: "" },
            { tag: "other screen", id: 6, code: 1, text: "" }
        ]
    }
    function test_fileMessages(data) {
        appController.errorFromFileManager(data.id, data.code)
        if (data.text === "") {
            compare(win.fileMessage, null)
            return
        }
        compare([win.fileMessage.message, win.fileMessage.title], [data.text, "File Error"])
        verify(!win.fileMessage.btnCancelVisible)
        win.fileMessage.accepted()
        compare(win.fileMessage, null)
        compare(scene.isShowModalWindow, 0)
    }

    function test_exportSuccess() {
        appController.processSuccess(7, 7)
        compare([win.fileMessage.message, win.fileMessage.title], ["Export success!", "Done"])
        appController.processSuccess(6, 7)
        win.fileMessage.accepted()
        compare(win.fileMessage, null)
    }
}
