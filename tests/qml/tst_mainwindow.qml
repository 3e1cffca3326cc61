import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The main window: placement on its screen, the close question, the modal
// count and its lock layer, the footer hint, the reactions to the
// controller's signals (boxes, busy and error messages, project name), the
// version notice and the report busy box.
SpectrallTestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var main: null

    function init() {
        appController._reset()
        // The program starts on a new project's Device List tab.
        appController._situation = "a new project, Device List tab"
        appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1040 }
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main !== null)
    }

    function cleanup() {
        if (main) {
            main.isNeedCheckOnClose = false
            main.isClosingChoosen = true
            main.visible = false
            main.destroy()
            main = null
        }
        wait(0)
    }

    // The nearest object of that name (Qt's own search, shallow first): the
    // main window repeats names across its windows.
    function findObject(root, name) {
        return findChild(root, name)
    }

    function show() {
        appController.startDisplayMainwindow()
        verify(main.visible)
        waitForRendering(main.contentItem)
    }

    // The boxes the main window creates on demand, while they exist.
    function openBoxes() {
        return ["doneBox", "fileErrorBox"].map(function (n) { return findObject(main, n) })
                                          .filter(function (b) { return b !== null })
    }

    function test_placement_data() {
        return [
            { tag: "1920x1040 at origin", screen: { x: 0, y: 0, width: 1920, height: 1040 },
              w: 1280, h: 1000, x: 320, y: 20 },
            { tag: "second screen", screen: { x: 1920, y: 0, width: 1920, height: 1040 },
              w: 1280, h: 1000, x: 2240, y: 20 },
            { tag: "1366x728", screen: { x: 0, y: 0, width: 1366, height: 728 },
              w: 1280, h: 728, x: 43, y: 0 },
            { tag: "1280x720 filled", screen: { x: 0, y: 0, width: 1280, height: 720 },
              w: 1280, h: 720, x: 0, y: 0 },
        ]
    }

    function test_placement(data) {
        appController.selectedScreen = data.screen
        show()
        compare(main.width, data.w)
        compare(main.height, data.h)
        compare(main.x, data.x)
        compare(main.y, data.y)
        verify(appController._callsTo("recalculateScreenGeometry").length > 0)
        compare(findObject(main, "txtZoneName").text, " - New Project")
        compare(main.title, "Spectrall - New Project")
        verify(appController._calls().indexOf("getCurrentScreenIndex") >= 0)
    }

    function test_sizesAndMinimum() {
        compare(main.normalFontSize, 11)
        compare(main.largeFontSize, 14)
        compare(main.baseButtonHeight, 30)
        compare(main.minimumWidth, Math.min(935, Screen.desktopAvailableWidth))
        compare(main.minimumHeight, Math.min(600, Screen.desktopAvailableHeight))
        compare(main.findFontName(), Qt.platform.os === "linux" ? "DejaVu Sans" : main.findFontName())
    }

    // The first request is refused and asks; OK closes, Cancel keeps the
    // window and every dialog window as they were.
    function test_closeFlow_data() {
        return [ { tag: "OK", button: "btnOK", closes: true }, { tag: "Cancel", button: "btnCancel", closes: false } ]
    }

    function test_closeFlow(data) {
        show()
        var confirm = findObject(main, "windowConfirmSaveWhenNewProject")
        var tags = findObject(main, "windowTags")
        var about = findObject(main, "windowAbout")
        tags.visible = true
        about.visible = true
        appController.returns = { isProjectChanged: true }
        appController._clearCalls()
        main.close()
        verify(main.visible, "the first close request is refused")
        tryVerify(function () { return confirm.visible }, 2000, "asked once the controller has answered")
        verify(main.isClose)
        compare(confirm.functionCall, 0)
        compare(appController._calls().indexOf("saveTagList") >= 0, true)
        verify(tags.visible && about.visible, "nothing is closed before the answer")
        mouseClick(findObject(confirm, data.button))
        verify(!confirm.visible)
        compare(main.visible, !data.closes)
        compare(tags.visible, !data.closes)
        compare(about.visible, !data.closes)
        compare(main.isClosingChoosen, data.closes)
    }

    function test_closeButtonAsks() {
        show()
        appController.returns = { isProjectChanged: true }
        mouseClick(findObject(main, "btnCloseMainWindow"))
        verify(main.visible)
        tryVerify(function () { return findObject(main, "windowConfirmSaveWhenNewProject").visible }, 2000)
    }

    function test_closeModalWindow_data() {
        return [ { tag: "2 to 1", count: 2, expect: 1 }, { tag: "0 stays 0", count: 0, expect: 0 },
                 { tag: "1 to 0", count: 1, expect: 0 } ]
    }

    function test_closeModalWindow(data) {
        show()
        var lock = findObject(main, "modalLockLayer")
        main.isShowModalWindow = data.count
        compare(lock.visible, data.count !== 0)
        main.closeModalWindow()
        compare(main.isShowModalWindow, data.expect)
        compare(lock.visible, data.expect !== 0)
    }

    function test_modalLockTakesClicks() {
        show()
        var bar = findObject(main, "titleBar")
        main.isShowModalWindow = 1
        var x0 = main.x
        mousePress(bar, 300, 10)
        mouseMove(bar, 350, 40)
        mouseRelease(bar, 350, 40)
        compare(main.x, x0)
        mouseClick(findObject(main, "btnCloseMainWindow"))
        verify(!findObject(main, "windowConfirmSaveWhenNewProject").visible)
    }

    // Which dialog window supplies the default footer hint.
    function test_checkNaviWindow_data() {
        return [
            { tag: "import channels", host: "windowAddChannel", hint: "Import channels in device list." },
            { tag: "add unit", host: "windowAddUnit", hint: "Select device and add to device list." },
            { tag: "add channel gives none", host: "windowAddUnit", unitOrChannel: 2, hint: "" },
            { tag: "device profiles", host: "windowDeviceProfiles", hint: "You can edit model profile." },
            { tag: "unmatched, active", host: "windowUnmatchedDetectedDevice", active: true,
              hint: "Please drag&drop to device list to sync with app." },
            { tag: "unmatched, hidden", host: "windowUnmatchedDetectedDevice", hidden: true, hint: "" },
            { tag: "tags, active", host: "windowTags", active: true, hint: "Select a Tag to edit name or color." },
            { tag: "not the last activated", host: "windowDeviceProfiles", other: true, hint: "" },
            { tag: "none", host: "", hint: "" },
        ]
    }

    function test_checkNaviWindow(data) {
        show()
        settingQML().naviDefault = "old"
        if (data.host !== "") {
            var host = findObject(main, data.host)
            if (data.unitOrChannel !== undefined)
                host.unitOrChannel = data.unitOrChannel
            host.visible = !data.hidden
            main.isWindowName = data.other ? "something else" : host.windowsNaviName
            if (data.active !== undefined && host.active !== data.active) {
                // Active follows the window system; offscreen it may not.
                if (data.active) {
                    host.requestActivate()
                    tryVerify(function () { return host.active }, 2000)
                } else {
                    main.requestActivate()
                    tryVerify(function () { return !host.active }, 2000)
                }
                main.isWindowName = data.other ? "something else" : host.windowsNaviName
            }
        }
        // Showing or activating a host holds its own hint; the default is
        // what the footer falls back to once the hold is released.
        main.isNaviWindow = false
        main.checkNaviWindow()
        compare(settingQML().naviDefault, data.hint)
        // A hover hint being shown leaves the default alone.
        settingQML().naviDefault = "kept"
        main.isNaviWindow = true
        main.checkNaviWindow()
        compare(settingQML().naviDefault, "kept")
    }

    function settingQML() {
        return SharedContext.setting
    }

    function test_processSuccess_data() {
        return [
            { tag: "project written", id: 10, code: 7, box: true },
            { tag: "model profiles written", id: 1, code: 7, box: true },
            { tag: "device list written", id: 2, code: 7, box: true },
            { tag: "device list read", id: 2, code: 6, box: false },
            { tag: "channel report", id: 9, code: 7, box: false },
            { tag: "profiles not from the menu", id: 0, code: 7, box: false },
        ]
    }

    function test_processSuccess(data) {
        show()
        appController.processSuccess(data.id, data.code)
        var boxes = openBoxes()
        compare(boxes.length, data.box ? 1 : 0)
        if (!data.box)
            return
        compare(boxes[0].title, "Done")
        compare(boxes[0].message, "Export success!")
        compare(main.isShowModalWindow, 1)
        mouseClick(findObject(boxes[0], "btnOK"))
        verify(!boxes[0].visible)
        compare(main.isShowModalWindow, 0)
        // Answered boxes are destroyed, not left hidden.
        tryVerify(function () { return openBoxes().length === 0 }, 2000)
    }

    function test_errorFromFileManager_data() {
        return [
            // A project that cannot be read leaves the open one, and its name.
            { tag: "project, data", id: 10, code: 5, text: "Data maybe wrong!", name: " - New Project" },
            { tag: "project, open", id: 10, code: 1, text: "Can't open file!", name: " - New Project" },
            { tag: "project, empty", id: 10, code: 2, text: "Data is empty!", name: " - New Project" },
            { tag: "device list, open", id: 2, code: 1, text: "Can't open file!", name: " - New Project" },
            { tag: "profiles, data", id: 1, code: 5, text: "Data maybe wrong!", name: " - New Project" },
            { tag: "code 3", id: 10, code: 3, text: "", name: " - New Project" },
            { tag: "code 4", id: 2, code: 4, text: "", name: " - New Project" },
            { tag: "code 6", id: 10, code: 6, text: "", name: " - New Project" },
            { tag: "other screen", id: 9, code: 1, text: "", name: " - New Project" },
        ]
    }

    function test_errorFromFileManager(data) {
        show()
        appController.errorFromFileManager(data.id, data.code)
        var boxes = openBoxes()
        compare(boxes.length, data.text === "" ? 0 : 1)
        compare(findObject(main, "txtZoneName").text, data.name)
        if (data.text === "")
            return
        compare(boxes[0].title, "File Error")
        compare(boxes[0].message, data.text)
        verify(!findObject(boxes[0], "btnCancel").visible, "only OK is offered")
        mouseClick(findObject(boxes[0], "btnOK"))
        tryVerify(function () { return openBoxes().length === 0 }, 2000)
    }

    // A save that could not write its file names it and says why; an opening
    // that left values out names them. The project keeps its name.
    // The File menu's project and device list files given as the user gives
    // them, then only what the controller emitted for each (nothing sent by
    // hand): the busy box up while the file is written or read and gone
    // after, the project's name, the message of a failure, the Device List
    // read again. A name that is not "New Project" is what the controller's
    // properties hold once the file is written or read.
    function test_fileMenuAsRecorded_data() {
        return [
            { tag: "save as", dialog: "cusSaveAs", file: "file:///tmp/files/Site", properties: "Site",
              busy: true, name: " - Site", text: "" },
            { tag: "save", entry: "fileSave", path: "/tmp/files/Site.splproj", busy: true,
              name: " - New Project", text: "" },
            { tag: "open", dialog: "cmbImport", file: "file:///tmp/files/Site.splproj", properties: "Site",
              busy: true, name: " - Site", text: "" },
            { tag: "open a missing project", dialog: "cmbImport", file: "file:///tmp/files/missing.splproj",
              busy: true, name: " - New Project", text: "Can't open file!" },
            { tag: "open a damaged project", dialog: "cmbImport", file: "file:///tmp/files/damaged.splproj",
              busy: true, name: " - New Project", text: "Data maybe wrong!" },
            { tag: "export the device list", dialog: "fdlgExport", file: "file:///tmp/files/devices.json",
              title: "Done", text: "Export success!" },
            { tag: "import a device list", dialog: "fdlgImport", file: "file:///tmp/files/devices.json",
              reread: true, text: "" },
            { tag: "import a missing device list", dialog: "fdlgImport", file: "file:///tmp/files/missing.json",
              text: "Can't open file!" },
            { tag: "import a damaged device list", dialog: "fdlgImport", file: "file:///tmp/files/damaged.json",
              text: "Data maybe wrong!" }
        ]
    }

    function test_fileMenuAsRecorded(data) {
        if (data.path !== undefined)
            appController.returns = { getPathOfProjectFile: data.path }
        show()
        var busy = findObject(main, "waitingReportPDF")
        var busyShown = 0
        busy.visibleChanged.connect(function () { if (busy.visible) ++busyShown })
        if (data.properties !== undefined)
            appController.ProjectPropertiesRunning = { projectname: data.properties }
        appController._clearCalls()
        if (data.entry !== undefined) {
            var header = findObject(main, "fileMenu")
            mouseClick(header)
            tryVerify(function () { return header.menu.opened }, 2000, "the File menu opens")
            mouseClick(findObject(header.menu.contentItem, data.entry))
            compare(appController._callsTo("saveProject").length, 1)
        } else {
            var dialog = findObject(main, data.dialog)
            verify(dialog !== null, data.dialog)
            dialog.currentFile = data.file
            dialog.file = data.file
            dialog.accept()
        }
        tryVerify(function () {
            return !busy.visible && (data.text === "" || openBoxes().length > 0)
                    && (!data.busy || busyShown > 0) && (!data.reread || reread())
        }, 5000, "the controller's outcome has arrived")
        compare(findObject(main, "txtZoneName").text, data.name === undefined ? " - New Project" : data.name)
        var boxes = openBoxes()
        compare(boxes.map(function (b) { return b.message }), data.text === "" ? [] : [data.text])
        if (boxes.length > 0) {
            compare(boxes[0].title, data.title === undefined ? "File Error" : data.title)
            mouseClick(findObject(boxes[0], "btnOK"))
            tryVerify(function () { return openBoxes().length === 0 }, 2000)
        }
    }

    // The Device List read its units again after the import.
    function reread() {
        var calls = appController._calls()
        return calls.lastIndexOf("deviceListCategory") > calls.indexOf("importDeviceListInfo")
    }

    function test_projectFileMessages_data() {
        return [
            { tag: "disk full", signal: "notSaved", failure: 1, system: "No space left on device",
              text: "The project could not be saved to /media/full/Show.splproj.\nThe disk is full." },
            { tag: "no permission", signal: "notSaved", failure: 2, system: "Permission denied",
              text: "The project could not be saved to /media/full/Show.splproj.\nThere is no permission to write there." },
            { tag: "other", signal: "notSaved", failure: 0, system: "Not a directory",
              text: "The project could not be saved to /media/full/Show.splproj.\nNot a directory" },
            { tag: "values left out", signal: "dropped", details: "KLV-Q7740 127.0.0.9, group/channel table: group 1, channel 1: 472.000 MHz",
              text: "The project was opened, but these values of the file could not be taken and were left out:\n"
                    + "KLV-Q7740 127.0.0.9, group/channel table: group 1, channel 1: 472.000 MHz" },
        ]
    }

    function test_projectFileMessages(data) {
        show()
        if (data.signal === "notSaved")
            appController.projectFileNotSaved("/media/full/Show.splproj", data.failure, data.system)
        else
            appController.projectValuesDropped(data.details)
        var boxes = openBoxes()
        compare(boxes.length, 1)
        compare(boxes[0].title, "File Error")
        compare(boxes[0].message, data.text)
        verify(!findObject(boxes[0], "btnCancel").visible, "only OK is offered")
        compare(findObject(main, "txtZoneName").text, " - New Project")
        mouseClick(findObject(boxes[0], "btnOK"))
        tryVerify(function () { return openBoxes().length === 0 }, 2000)
    }

    function test_deviceMessages_data() {
        return [
            { tag: "busy", signal: "busy", dl: false, busy: true, fail: false },
            { tag: "busy in device settings", signal: "busy", dl: true, busy: false, fail: false },
            { tag: "error 4", signal: "error", code: 4, dl: false, busy: false, fail: true,
              message: "Input parameters are invalid" },
            { tag: "error 0", signal: "error", code: 0, dl: false, busy: false, fail: true, message: "Update failed" },
            { tag: "error in device settings", signal: "error", code: 4, dl: true, busy: false, fail: false },
        ]
    }

    function test_deviceMessages(data) {
        show()
        var busy = findObject(main, "windowDLMessageBusy")
        var fail = findObject(main, "windowDLMessageUpdateFail")
        if (data.dl) {
            // Shown before the device settings dialog took over: hidden now.
            if (data.signal === "busy")
                busy.visible = true
            else
                fail.visible = true
        }
        main.isDeviceDL = data.dl
        if (data.signal === "busy")
            appController.deviceBusy()
        else
            appController.deviceError(data.code)
        compare(busy.visible, data.busy)
        compare(fail.visible, data.fail)
        if (data.message !== undefined)
            compare(fail.message, data.message)
        busy.visible = false
        fail.visible = false
    }

    function test_projectName() {
        show()
        appController.ProjectPropertiesRunning = { projectname: "Stadium Gig" }
        appController.projectPropertiesChanged()
        compare(findObject(main, "txtZoneName").text, " - Stadium Gig")
        compare(main.title, "Spectrall - Stadium Gig")
    }

    function test_monitorOnlyFlags_data() {
        return [
            { tag: "full mode", only: false, bg: 0, body: "#212c33", footer: "#31404c" },
            { tag: "monitor-only, dark", only: true, bg: 0, body: "#22282b", footer: "#22282b" },
            { tag: "monitor-only, light", only: true, bg: 1, body: "#678999", footer: "#678999" },
            { tag: "full mode, light", only: false, bg: 1, body: "#212c33", footer: "#31404c" },
        ]
    }

    function test_monitorOnlyFlags(data) {
        show()
        findObject(main, "windowMonitorSetting").bgColor = data.bg
        appController.onlyMonitor = data.only
        appController.refreshOpenProjectChanged()
        compare(main.isOnlyMonitor, data.only)
        compare(String(findObject(main, "recBaseScreen").color), data.body)
        compare(String(findObject(main, "titleBar").color), data.body)
        compare(String(findObject(main, "footer").color), data.footer)
    }

    function test_limitModeHidesPreferences() {
        show()
        var prefs = findObject(main, "windowPreferencesScreen")
        prefs.visible = true
        appController.refreshSwitchModeChange()
        verify(prefs.visible)
        appController.limitMode = true
        appController.refreshSwitchModeChange()
        verify(!prefs.visible)
    }

    function test_displayRaisesUnmatchedWindow() {
        var unmatched = findObject(main, "windowUnmatchedDetectedDevice")
        unmatched.visible = true
        show()
        verify(settingQML().displayMainwindows)
        tryVerify(function () { return unmatched.active }, 2000)
    }

    function test_footerHint() {
        show()
        settingQML().setNaviWindow("   Select a Tag to edit name or color.  ")
        compare(findObject(main, "txtFooterHintText1").text, "Select a Tag to edit name or color.")
        verify(main.isNaviWindow)
        settingQML().setNaviddefault()
        compare(findObject(main, "txtFooterHintText1").text, "")
        verify(!main.isNaviWindow)
    }

    // The version notice: the notice opens the updates window, the close
    // image only hides it; both end the automatic notices.
    function test_versionNotice_data() {
        return [ { tag: "notice", target: "isCheckVersionText", opens: true },
                 { tag: "close image", target: "imgCloseButton", opens: false } ]
    }

    function test_versionNotice(data) {
        show()
        var notice = findObject(main, "isCheckVersion")
        verify(!notice.visible)
        appController.isLatestVersionAuto()
        verify(notice.visible)
        waitForRendering(main.contentItem)
        appController._clearCalls()
        mouseClick(findObject(main, data.target))
        verify(!notice.visible)
        compare(appController._callsTo("handleAutoUpdateAppVersion").length, 1)
        compare(findObject(main, "windowSpectrallUpdates").visible, data.opens)
    }

    function test_versionNoticeHover() {
        show()
        appController.isLatestVersionAuto()
        waitForRendering(main.contentItem)
        // The notice is its own background.
        var background = findObject(main, "isCheckVersion")
        mouseMove(background, 5, 5)
        compare(String(background.color), "#536066")
        mouseMove(findObject(main, "recBaseScreen"), 200, 200)
        compare(String(background.color), "#00000000")
    }

    function test_reportBusyBox_data() {
        return [ { tag: "success", result: true }, { tag: "failure", result: false } ]
    }

    function test_reportBusyBox(data) {
        show()
        var busy = findObject(main, "waitingReportPDF")
        var lock = findObject(main, "waitingReportPDFLockedScreen")
        busy.visible = true
        verify(lock.visible)
        // A left click reaches nothing beneath the report lock.
        mouseClick(findObject(main, "btnCloseMainWindow"))
        verify(!findObject(main, "windowConfirmSaveWhenNewProject").visible)
        appController.printPDFReportFinished(data.result)
        verify(!busy.visible)
        verify(!lock.visible)
    }

    // The new-project question: a new project at once, or (opening a file)
    // only once the file has been chosen, so cancelling the file loses nothing.
    function test_newProjectQuestion_data() {
        return [
            { tag: "new project", functionCall: 0, accept: false,
              calls: ["requestNewProject", "refreshNewProjectChanged", "updateOnlyMonitorMode",
                      "setBgColorOnlyMonitor"] },
            // The file replaces the project only once it was read whole.
            { tag: "open, file chosen", functionCall: 1, accept: true,
              calls: ["getPathOfFileOpenOrSave", "importProject", "savePathOfFiles"] },
            { tag: "open, file dialog cancelled", functionCall: 1, accept: false,
              calls: ["getPathOfFileOpenOrSave"] },
        ]
    }

    function test_newProjectQuestion(data) {
        show()
        settingQML().projectName = " - Old"
        settingQML().selectingDeviceIndex = 3
        var question = findObject(main, "windowConfirmSaveProject")
        question.functionCall = data.functionCall
        question.visible = true
        appController._clearCalls()
        mouseClick(findObject(question, "btnOK"))
        verify(!question.visible)
        compare(settingQML().selectingDeviceIndex, -1)
        var dialog = findObject(main, "cusImportProjectConfirm")
        if (data.functionCall === 1) {
            compare(appController._calls().indexOf("requestNewProject"), -1, "nothing is cleared before a file is chosen")
            if (data.accept) {
                // The selection of an open dialog is what acceptance reads.
                dialog.currentFile = "file:///tmp/show.splproj"
                dialog.file = "file:///tmp/show.splproj"
                dialog.accept()
            } else {
                dialog.reject()
            }
        }
        var names = ["getPathOfFileOpenOrSave", "requestNewProject", "refreshNewProjectChanged",
                     "updateOnlyMonitorMode", "setBgColorOnlyMonitor", "importProject", "savePathOfFiles"]
        compare(appController._calls().filter(function (n) { return names.indexOf(n) >= 0 }), data.calls)
        if (data.accept)
            compare(appController._callsTo("importProject")[0], ["file:///tmp/show.splproj"])
        compare(findObject(main, "txtZoneName").text, data.functionCall === 0 ? " - New Project" : " - Old")
    }

    function test_deleteUnitsQuestion_data() {
        return [ { tag: "OK", button: "ok", deletes: true }, { tag: "Cancel", button: "cancel", deletes: false } ]
    }

    function test_deleteUnitsQuestion(data) {
        show()
        settingQML().arrayDeviceIDDelete = "3:5:"
        settingQML().iDDeviceSettingSelectedArray = "3:5:"
        var question = findObject(main, "windowMessage")
        question.arrayIDDeviceDelete = "3:5:"
        question.visible = true
        mouseClick(findObject(question, data.button))
        verify(!question.visible)
        compare(appController._callsTo("deleteMultiUnit"), data.deletes ? [["3:5:"]] : [])
        compare(settingQML().arrayDeviceIDDelete, data.deletes ? "" : "3:5:")
        compare(settingQML().iDDeviceSettingSelectedArray, data.deletes ? "" : "3:5:")
    }

    // The fake's log is written by calls inside bindings (the version text):
    // a reset and new scripted returns re-run them without a binding loop.
    function test_fakeResetWhileBound() {
        show()
        appController._reset()
        appController.returns = { getAppVer: "9.9" }
        compare(settingQML().applicationVersion, "ver.9.9")
        appController._clearCalls()
        appController.returns = { getAppVer: "9.8" }
        compare(settingQML().applicationVersion, "ver.9.8")
        verify(appController._calls().indexOf("getAppVer") >= 0)
    }

    function test_startsEmpty() {
        show()
        compare(findObject(main, "txtFooterHintText1").text, "")
        verify(!findObject(main, "isCheckVersion").visible)
        verify(!findObject(main, "waitingReportPDF").visible)
        verify(!findObject(main, "modalLockLayer").visible)
        compare(main.isShowModalWindow, 0)
    }
}
