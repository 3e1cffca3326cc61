import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The RF Scan window's commands around the result list: the idle guard,
// Export, Import, the spectrum-file import, the file messages, Apply,
// Repeat and Close.
SpectrallTestCase {
    id: testCase
    name: "RfScanCommands"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; UserScanScene {} }

    property var scene: null
    property var win: null

    function init() {
        appController._reset()
        // The controller's answers on the RF scan window opened on a new project.
        appController._situation = "a new project, RF scan window"
        appController._resetUserScan()
        appController._resetScanWalk()
        appController.scan.receivers = [{ freqStart: 470000000, freqEnd: 608000000 }]
        appController._setScanPoints([[470000000, -80]])
        appController.scan.working = [appController._makeUserScan({ id: 1, bandName: "B1" })]
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.userScanWindow.visible = true
        scene.userScanWindow.isSelectedRxForAFScan = true
        waitForRendering(win)
        appController._clearCalls()
    }

    function cleanup() {
        var boxes = win.openBoxes.slice()
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].accepted()
        scene.userScanWindow.visible = false
        scene = null
        win = null
    }

    function onlyBox() {
        compare(win.openBoxes.length, 1, "one box is open")
        return win.openBoxes[0]
    }
    function accept(dialog, file, folder) {
        var d = find(win, dialog)
        d.files = [file]
        d.folder = folder
        d.accepted()
        // An import runs behind the busy box, once the box is drawn.
        if (dialog === "fcusImport" || dialog === "fcusRFExplorer")
            tryVerify(function () { return !find(win, "scanImportBusy").visible }, 2000, "the import has run")
    }

    // The busy box is up before the import starts and goes when it has returned.
    function test_importBehindTheBusyBox() {
        var busy = find(win, "scanImportBusy")
        var shownDuringImport = null
        appController.returns = { importUserScanRunning: function () { shownDuringImport = busy.visible } }
        var d = find(win, "fcusImport")
        d.files = ["file:///tmp/in/big.json"]
        d.folder = "file:///tmp/in"
        d.accepted()
        verify(busy.visible, "shown at once")
        compare(appController._callsTo("importUserScanRunning").length, 0)
        tryVerify(function () { return !busy.visible }, 2000, "hidden after the import")
        compare(shownDuringImport, true)
        compare(appController._callsTo("importUserScanRunning"), [["file:///tmp/in/big.json"]])
        compare(appController._callsTo("savePathOfFiles"), [["file:///tmp/in"]])
    }

    // The file is read on another thread: the box stays, and the window
    // refreshes nothing, until the controller tells the end.
    function test_importEndsWhenTold() {
        var busy = find(win, "scanImportBusy")
        appController.scan.importHeld = true
        appController._clearCalls()
        var d = find(win, "fcusImport")
        d.files = ["file:///tmp/in/big.json"]
        d.folder = "file:///tmp/in"
        d.accepted()
        tryVerify(function () { return appController._callsTo("importUserScanRunning").length === 1 }, 2000,
                  "the import started")
        wait(100)
        verify(busy.visible, "still shown while the file is read")
        compare(appController._callsTo("userScanListRunningResult").length, 0)
        compare(appController._callsTo("savePathOfFiles").length, 0)
        appController._endUserScanImport()
        verify(!busy.visible, "hidden at the end")
        verify(appController._callsTo("userScanListRunningResult").length > 0, "the list shown again")
        compare(appController._callsTo("savePathOfFiles"), [["file:///tmp/in"]])
    }

    // A file with more points than the chart can place is refused with its
    // size; the working list stays as it was.
    function test_importTooLarge() {
        appController.scan.importTooLarge = 2000000
        appController.scan.working[0].bandName = "edited"
        appController._clearCalls()
        accept("fcusImport", "file:///tmp/in/huge.json", "file:///tmp/in")
        compare(onlyBox().message, "The file holds 2000000 scan points, more than the chart and the frequency plan "
                + "can use (1850001: one a kHz from 150 to 2000 MHz). It was not imported.")
        compare(appController._callsTo("userScanListRunningReceiverInitial").length, 0)
        compare(appController.scan.working[0].bandName, "edited")
        verify(!find(win, "scanImportBusy").visible)
    }

    // The RF Explorer label shows whole at the button's text size in
    // either language, right of its picture.
    function test_rfExplorerLabelWhole_data() {
        return [ { tag: "English", text: "RF Explorer", width: 85 }, { tag: "Japanese", text: "RF エクスプローラー" } ]
    }
    function test_rfExplorerLabelWhole(data) {
        var button = find(win, "rfExplorertUserScan")
        button.text = data.text
        waitForRendering(button)
        var label = button.label
        compare(label.fontInfo.pixelSize, label.font.pixelSize, data.text + " drawn smaller")
        verify(label.contentWidth <= label.width, data.text + " " + label.contentWidth + " wide in " + label.width)
        if (data.width !== undefined)
            compare(button.width, data.width)
    }

    function test_guardWhileRunning() {
        appController.userScanStarted()
        var names = ["selectRx", "rfExplorertUserScan", "importUserScan", "exportUserScan", "recRepeatScan"]
        for (var i = 0; i < names.length; ++i)
            compare(find(win, names[i]).opacity, 0.3, names[i])
        // Even a click that reaches the handlers does nothing while the caption is "Stop".
        win.openImport()
        win.openSpectrumFile()
        win.openExport()
        compare(win.openBoxes.length, 0)
        compare(appController._callsTo("isCheckToExportUserScanList").length, 0)
    }

    function test_exportEnabled_data() {
        return [
            { tag: "points, idle", points: true, running: false, enabled: true },
            { tag: "no points", points: false, running: false, enabled: false },
            { tag: "running", points: true, running: true, enabled: false }
        ]
    }
    function test_exportEnabled(data) {
        if (!data.points)
            appController._setScanPoints([])
        win.flagExport = appController.isCheckToExportUserScanList()
        if (data.running)
            appController.userScanStarted()
        compare(find(win, "exportUserScan").enabled, data.enabled)
    }

    function test_exportWithoutPoints() {
        appController.returns = { isCheckToExportUserScanList: false }
        win.flagExport = true
        mouseClick(find(win, "exportUserScan"))
        var box = onlyBox()
        compare([box.message, box.title], ["Please check item you want to export!", "Error"])
    }

    function test_exportName_data() {
        return [
            { tag: "no suffix", file: "file:///tmp/out/scan", sent: "file:///tmp/out/scan.json" },
            { tag: "upper-case suffix kept", file: "file:///tmp/out/Scan.JSON", sent: "file:///tmp/out/Scan.JSON" },
            { tag: "dot in a folder name", file: "file:///tmp/out.d/scan", sent: "file:///tmp/out.d/scan.json" }
        ]
    }
    function test_exportName(data) {
        accept("fcusExport", data.file, "file:///tmp/out")
        compare(appController._callsTo("exportUserScanRunning"), [[data.sent]])
        compare(appController._callsTo("savePathOfFiles"), [["file:///tmp/out"]])
    }

    function test_import_data() {
        return [
            { tag: "success", error: 0 },
            { tag: "wrong data", error: 5 }
        ]
    }
    function test_import(data) {
        appController.scan.importError = data.error
        find(win, "userChannelContentLV").itemAtIndex(0) // the row exists
        appController.scan.working[0].bandName = "edited"
        appController._clearCalls()
        accept("fcusImport", "file:///tmp/in/a b%231.json", "file:///tmp/in")
        // Nothing of the import's own steps comes before it (the windows'
        // bindings may read meanwhile).
        var all = appController._calls()
        var start = all.indexOf("importUserScanRunning")
        verify(start >= 0, "imported")
        var before = all.slice(0, start)
        var steps = ["userScanListRunningReceiverInitial", "getListFrequencyUserScan", "getListANTUserScan",
                     "userScanListRunningResult", "savePathOfFiles"]
        for (var s = 0; s < steps.length; ++s)
            verify(before.indexOf(steps[s]) < 0, steps[s] + " before the import")
        var log = all.slice(start)
        compare(log[0], "importUserScanRunning")
        compare(appController._callsTo("importUserScanRunning"), [["file:///tmp/in/a b%231.json"]])
        if (data.error === 0) {
            var order = ["importUserScanRunning", "userScanListRunningReceiverInitial", "getListFrequencyUserScan",
                         "getListANTUserScan", "userScanListRunningResult", "savePathOfFiles"]
            var at = order.map(function (n) { return log.indexOf(n) })
            for (var i = 1; i < at.length; ++i)
                verify(at[i] > at[i - 1], order[i] + " after " + order[i - 1])
            compare(win.openBoxes.length, 0)
        } else {
            compare(appController._callsTo("userScanListRunningReceiverInitial").length, 0)
            compare(appController.scan.working[0].bandName, "edited")
            compare(appController._callsTo("savePathOfFiles").length, 1)
            compare(onlyBox().message, "Data maybe wrong!")
        }
    }

    // Export and import given as the user gives them, then only what the
    // controller emitted for each (nothing sent by hand): the message, or the
    // busy box gone with the list read again once the controller has read the file.
    function test_fileCommandsAsRecorded_data() {
        return [
            { tag: "export", dialog: "fcusExport", file: "file:///tmp/files/scan", message: "Export success!" },
            { tag: "import", dialog: "fcusImport", file: "file:///tmp/files/scan.json", message: "" },
            { tag: "damaged file", dialog: "fcusImport", file: "file:///tmp/files/damaged.json",
              message: "Data maybe wrong!" }
        ]
    }
    function test_fileCommandsAsRecorded(data) {
        // What the controller's working list holds once it has read the file.
        if (data.dialog === "fcusImport")
            appController.scan.working = [appController._makeUserScan({ id: 1, bandName: "Imported" })]
        var d = find(win, data.dialog)
        d.files = [data.file]
        d.folder = "file:///tmp/files"
        d.accepted()
        var busy = find(win, "scanImportBusy")
        tryVerify(function () { return !busy.visible && (data.message === "" || win.openBoxes.length > 0) }, 5000,
                  "the controller's outcome has arrived")
        if (data.message !== "") {
            compare(onlyBox().message, data.message)
            return
        }
        compare(win.openBoxes.length, 0)
        compare(find(win, "userChannelContentLV").model.map(function (r) { return r.bandName }), ["Imported"])
    }

    function test_spectrumFile_data() {
        return [
            { tag: "success", error: 0 },
            { tag: "failure", error: 5 }
        ]
    }
    function test_spectrumFile(data) {
        appController.scan.importError = data.error
        accept("fcusRFExplorer", "file:///tmp/in/trace.csv", "file:///tmp/in")
        var log = appController._calls()
        verify(log.indexOf("importGraphOnUserScan") < log.indexOf("userScanListRunningReceiverInitial"))
        verify(log.indexOf("userScanListRunningReceiverInitial") < log.indexOf("savePathOfFiles"))
        verify(log.lastIndexOf("isCheckToExportUserScanList") > log.indexOf("savePathOfFiles"))
        verify(win.needApply)
    }

    function test_fileMessages_data() {
        return [
            { tag: "open", signal: "errorFromFileManager", id: 6, code: 1, text: "Can't open file!" },
            { tag: "empty", signal: "errorFromFileManager", id: 6, code: 2, text: "Data is empty!" },
            { tag: "wrong extension", signal: "errorFromFileManager", id: 6, code: 4,
              text: "Invalid format. Please choose a correct format" },
            { tag: "wrong data", signal: "errorFromFileManager", id: 6, code: 5, text: "Data maybe wrong!" },
            { tag: "other screen", signal: "errorFromFileManager", id: 3, code: 1, text: "" },
            { tag: "export success", signal: "processSuccess", id: 6, code: 7, text: "Export success!" }
        ]
    }
    function test_fileMessages(data) {
        appController[data.signal](data.id, data.code)
        if (data.text === "") {
            compare(win.openBoxes.length, 0)
            return
        }
        var box = onlyBox()
        compare(box.message, data.text)
        box.accepted()
        compare(win.openBoxes.length, 0)
    }

    function test_applyRepeatClose() {
        win.needApply = true
        find(win, "userChannelContentLV").currentIndex = 0
        mouseClick(find(win, "applyUserScan"))
        verify(!win.needApply)
        compare(appController._callsTo("saveToUserScan"), [[true]])
        compare(find(win, "userChannelContentLV").currentIndex, -1)
        compare(String(find(win, "applyUserScan").border.color), "#69737c")
        mouseClick(find(win, "checkBoxRepeatScan"))
        verify(win.needRepeat)
        appController.userScanStarted()
        mouseClick(find(win, "checkBoxRepeatScan"))
        verify(win.needRepeat)
        appController.userScanItemFinish(1)
        var boxes = win.openBoxes.slice()
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].accepted()
        // The stopped pass left a rebuilt list: closing asks first.
        mouseClick(find(win, "closeUserScan"))
        compare(onlyBox().title, "Close RF scan")
        onlyBox().accepted()
        verify(!scene.userScanWindow.visible)
        scene.userScanWindow.visible = true
        verify(win.needRepeat, "the tick survives closing")
    }
}
