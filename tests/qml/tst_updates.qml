import QtQuick 2.15
import QtTest 1.2
import "harness"

// The Updates window inside a stand-in host: the state machine driven by the
// controller's signals, the questions and notices, closing in every state,
// the updater start and the language change.
SpectrallTestCase {
    id: testCase
    name: "DLSpectrallUpdates"
    when: windowShown
    visible: true
    width: 900
    height: 760

    MonitorWindowsScope { id: scope }

    property var upd: null
    readonly property var host: scope.windowSpectrallUpdates

    function child(name) {
        var found = find(upd, name)
        verify(found !== null, "no " + name)
        return found
    }

    function text(name) { return child(name).text }

    function open() {
        host.visible = true
        upd.visible = true
    }

    function hide() {
        host.visible = false
        upd.visible = false
    }

    // What the user sees: busy indicator, message, buttons and captions.
    function view() {
        return {
            busy: child("waitingImage").visible,
            message: text("txtshowVersion"),
            handle: child("handleBtn").visible ? text("txtHandleBtnBtn") : "",
            cancel: child("cancelBtn").visible ? text("txtbgCancelBtnBtn") : ""
        }
    }

    function compareView(expected) {
        var seen = view()
        compare(seen.busy, expected.busy, "busy indicator")
        compare(seen.message, expected.message, "message")
        compare(seen.handle, expected.handle, "action button")
        compare(seen.cancel, expected.cancel, "cancel button")
    }

    readonly property var checking: ({ busy: true, message: "Checking New version...", handle: "", cancel: "Cancel" })
    readonly property var found: ({ busy: false, message: "Update Found", handle: "Download", cancel: "Close" })
    readonly property var upToDate: ({ busy: false, message: " Current version(1.0.0) is latest ", handle: "", cancel: "Close" })
    readonly property var checkFailed: ({ busy: false, message: "Could not check for a new version.", handle: "", cancel: "Close" })
    readonly property var downloading: ({ busy: true, message: "Downloading...", handle: "", cancel: "Cancel" })
    readonly property var ready: ({ busy: false, message: "Update Software?", handle: "Update", cancel: "Close" })
    readonly property var readyFolder: ({ busy: false, message: "This program cannot install updates.\nThe update was saved in:\n/home/u/Downloads", handle: "", cancel: "Close" })
    readonly property var readyInstalled: ({ busy: false, message: "The installation folder cannot be changed by this program:\n/usr/bin\nThe update was saved in:\n/home/u/Downloads", handle: "", cancel: "Close" })
    readonly property var updating: ({ busy: true, message: "Updating...", handle: "", cancel: "" })

    // One step of a sequence: a signal of the controller or a user's click.
    function step(s) {
        var parts = s.split("|")
        switch (parts[0]) {
        case "latest": appController.isLatestVersionSignal("9.9.9"); break
        case "notLatest": appController.isNotLatestVersionSignal(); break
        case "download": mouseClick(child("handleBtn")); break
        case "cancel": mouseClick(child("cancelBtn")); break
        case "closeIcon": mouseClick(child("imgAboutCloseButton")); break
        case "fd": appController.finishDownload(parts[1], Number(parts[2])); break
        case "unzip": appController.finishUnzipSignal(parts[1]); break
        case "open": open(); break
        case "hide": hide(); break
        case "ok": answer("accepted"); break
        case "no": answer("rejected"); break
        default: fail("unknown step " + s)
        }
    }

    // Answers the open box; an answered box is destroyed.
    function answer(signalName) {
        var box = upd.confirmDlObj
        verify(box !== null && box.visible, "no question to answer")
        box[signalName]()
        verify(!box.visible)
        waitDestroyed(box, "the answered box is destroyed")
    }

    function run(steps) {
        for (var i = 0; i < steps.length; ++i)
            step(steps[i])
    }

    function init() {
        appController._reset()
        scope.isShowModalWindow = 0
        host.visible = false
        host.isCheckOnClosing = true
        upd = scope.create("DLSpectrallUpdates", { visible: false })
        verify(upd !== null)
    }

    function cleanup() {
        if (upd.confirmDlObj)
            upd.confirmDlObj.visible = false
        upd.destroy()
        wait(0)
    }

    function test_opening_data() {
        return [
            { tag: "new window", before: [], status: 0, checks: 1, view: "checking" },
            { tag: "after an answer", before: ["latest"], status: 1, checks: 0, view: "found" },
            { tag: "after a failed check", before: ["notLatest"], failed: true, status: 1, checks: 0, view: "checkFailed" },
            { tag: "package ready", before: ["open", "latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads", "hide"], status: 0, checks: 1, view: "checking" },
            { tag: "unpacking", before: ["open", "latest", "download", "fd|/d/a.zip|1", "hide"], status: 0, checks: 1, view: "checking" }
        ]
    }

    function test_opening(data) {
        appController.returns = { lastVersionCheckFailed: data.failed === true }
        run(data.before)
        appController._clearCalls()
        open()
        compare(upd.status, data.status)
        compare(appController._callsTo("startCheckLatestVersion").length, data.checks)
        compareView(testCase[data.view])
    }

    // The state table: each row a sequence from an opened window.
    function test_events_data() {
        return [
            { tag: "update found", steps: ["latest"], status: 1, view: "found" },
            { tag: "up to date", steps: ["notLatest"], status: 1, view: "upToDate" },
            { tag: "check failed", steps: ["notLatest"], failed: true, status: 1, view: "checkFailed" },
            { tag: "download starts", steps: ["latest", "download"], status: 1, view: "downloading", calls: ["startDownloadUpdater"] },
            { tag: "file saved", steps: ["latest", "download", "fd|/d/a.zip|1"], status: 2, view: "downloading" },
            { tag: "time-out", steps: ["latest", "download", "fd||2"], status: 1, view: "found", notice: "Please check the internet connection." },
            { tag: "failed", steps: ["latest", "download", "fd||0"], status: 1, view: "found", notice: "The update could not be downloaded." },
            { tag: "not written", steps: ["latest", "download", "fd|/d/a.zip|0"], status: 1, view: "found", notice: "The update could not be downloaded." },
            { tag: "second file fails", steps: ["latest", "download", "fd|/d/a.zip|1", "fd||0"], status: 1, view: "found", notice: "The update could not be downloaded." },
            { tag: "later file of a failed package", steps: ["latest", "download", "fd||0", "ok", "fd|/d/b.zip|1", "unzip|/d"], status: 1, view: "found" },
            { tag: "ready, updater may run", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads"], canRun: true, status: 3, view: "ready" },
            { tag: "ready, not runnable here", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads"], status: 3, view: "readyFolder" },
            { tag: "ready, installation folder not to be changed", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads"], installedIn: "/usr/bin", status: 3, view: "readyInstalled" },
            { tag: "package not ready", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|"], status: 1, view: "found", notice: "The update could not be prepared." },
            { tag: "unzip while downloading", steps: ["latest", "download", "unzip|/d"], status: 1, view: "downloading" },
            { tag: "unzip after a result", steps: ["notLatest", "unzip|/d"], status: 1, view: "upToDate" },
            { tag: "download again after a failure", steps: ["latest", "download", "fd||0", "ok", "download", "fd|/d/a.zip|1"], status: 2, view: "downloading", calls: ["startDownloadUpdater", "startDownloadUpdater"] }
        ]
    }

    function test_events(data) {
        appController.returns = { lastVersionCheckFailed: data.failed === true, canRunUpdater: data.canRun === true,
                                  readOnlyInstallationFolder: data.installedIn || "" }
        open()
        appController._clearCalls()
        run(data.steps)
        compare(upd.status, data.status)
        compareView(testCase[data.view])
        var notice = upd.confirmDlObj && upd.confirmDlObj.visible ? upd.confirmDlObj : null
        if (data.notice) {
            verify(notice !== null, "no notice")
            compare(notice.message, data.notice)
            compare(notice.title, "Download")
            compare(notice.btnCancelVisible, false)
        } else {
            verify(notice === null, "unexpected notice")
        }
        if (data.calls) {
            var made = appController._calls().filter(function (n) {
                return n.indexOf("start") === 0 || n.indexOf("cancel") === 0 || n === "runUpdateApplication"
            })
            compare(made, data.calls)
        }
    }

    // The questions and the close icon, state by state. A cancel may end its
    // work before it returns: the fake controller emits the ending signal
    // inside the call.
    function test_cancelAndClose_data() {
        return [
            { tag: "checking, Cancel, OK", steps: ["cancel", "ok"], inside: "check", status: 1, view: "checkFailed", failed: true, calls: ["cancelCheckVersion", "windowSpectrallUpdates.close"], title: "Cancel check new version" },
            { tag: "checking, Cancel, Cancel", steps: ["cancel", "no"], status: 0, view: "checking", calls: [], title: "Cancel check new version" },
            { tag: "checking, close icon", steps: ["closeIcon"], inside: "check", status: 1, view: "upToDate", calls: ["windowSpectrallUpdates.close", "cancelCheckVersion"] },
            { tag: "downloading, Cancel, OK", steps: ["latest", "download", "cancel", "ok"], inside: "download", status: 1, view: "found", calls: ["cancelDownload"], title: "Download" },
            { tag: "downloading, Cancel, Cancel", steps: ["latest", "download", "cancel", "no"], status: 1, view: "downloading", calls: [], title: "Download" },
            { tag: "unpacking, Cancel, OK", steps: ["latest", "download", "fd|/d/a.zip|1", "cancel", "ok", "unzip|/d"], inside: "download", status: 1, view: "found", calls: ["cancelUnzip"], title: "Download" },
            { tag: "downloading, close icon", steps: ["latest", "download", "closeIcon"], inside: "download", status: 0, view: "found", calls: ["windowSpectrallUpdates.close", "cancelDownload"] },
            { tag: "unpacking, close icon", steps: ["latest", "download", "fd|/d/a.zip|1", "closeIcon", "unzip|/d"], status: 0, view: "downloading", calls: ["windowSpectrallUpdates.close", "cancelUnzip"] },
            { tag: "found, Close", steps: ["latest", "cancel"], status: 0, view: "found", calls: ["windowSpectrallUpdates.close"] },
            { tag: "up to date, close icon", steps: ["notLatest", "closeIcon"], status: 0, view: "upToDate", calls: ["windowSpectrallUpdates.close"] },
            { tag: "ready, Close", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads", "cancel"], status: 0, view: "readyFolder", calls: ["windowSpectrallUpdates.close"] }
        ]
    }

    function test_cancelAndClose(data) {
        var returns = { lastVersionCheckFailed: data.failed === true }
        if (data.inside === "check")
            returns.cancelCheckVersion = function () { appController.isNotLatestVersionSignal() }
        if (data.inside === "download") {
            returns.cancelDownload = function () { appController.finishDownload("", 0) }
            returns.cancelUnzip = function () { appController.finishDownload("", 0) }
        }
        appController.returns = returns
        open()
        var last = data.steps[data.steps.length - 1]
        var beforeLast = data.steps.slice(0, -1)
        if (last === "ok" || last === "no") {
            run(data.steps.slice(0, -2))
            appController._clearCalls()
            step(data.steps[data.steps.length - 2])
            verify(upd.confirmDlObj !== null)
            compare(upd.confirmDlObj.title, data.title)
            step(last)
        } else {
            run(data.steps.slice(0, data.steps.indexOf("cancel") >= 0 ? data.steps.indexOf("cancel") : data.steps.indexOf("closeIcon")))
            appController._clearCalls()
            run(data.steps.slice(data.steps.indexOf("cancel") >= 0 ? data.steps.indexOf("cancel") : data.steps.indexOf("closeIcon")))
        }
        compare(upd.status, data.status)
        compareView(testCase[data.view])
        var made = appController._calls().filter(function (n) {
            return n.indexOf("cancel") === 0 || n.indexOf("windowSpectrallUpdates") === 0
        })
        compare(made, data.calls)
        // No failure notice follows a cancel.
        verify(!upd.confirmDlObj || !upd.confirmDlObj.visible || data.title !== undefined && last === "no")
    }

    function test_cancelQuestionWidth() {
        open()
        mouseClick(child("cancelBtn"))
        compare(upd.confirmDlObj.dialogWidth, 350)
        compare(upd.confirmDlObj.message, "Do you want to cancel Check new Version?")
    }

    function test_languageChangeKeepsTheView_data() {
        return [
            { tag: "checking", steps: [], view: "checking" },
            { tag: "found", steps: ["latest"], view: "found" },
            { tag: "downloading", steps: ["latest", "download"], view: "downloading" },
            { tag: "ready here", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads"], view: "readyFolder" }
        ]
    }

    function test_languageChangeKeepsTheView(data) {
        open()
        run(data.steps)
        var status = upd.status
        appController.languageChanged()
        compare(upd.status, status)
        compareView(testCase[data.view])
        compare(text("txtHeaderTitle"), "Spectrall Updates")
        // The cancel button still does what its caption says.
        appController._clearCalls()
        mouseClick(child("cancelBtn"))
        if (testCase[data.view].cancel === "Close")
            compare(appController._callsTo("windowSpectrallUpdates.close").length, 1)
        else
            verify(upd.confirmDlObj !== null && upd.confirmDlObj.visible)
    }

    // A message longer than the window's line wraps into lines of about one
    // length inside the window, clear of the buttons, in either language.
    function test_messageLines_data() {
        return [
            { tag: "saved here", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads"] },
            { tag: "ja: saved here", steps: ["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads"],
              text: "このプログラムはアップデートをインストールできません。\n更新の保存先:\n/home/u/Downloads" },
            { tag: "ja: up to date", steps: ["notLatest"],
              text: " 現在のバージョン(1.0.0)は最新のバージョンです。アップデートの必要はありません。 " }
        ]
    }

    function test_messageLines(data) {
        upd.anchors.fill = undefined
        upd.width = 640
        upd.height = 322
        open()
        run(data.steps)
        var message = child("txtshowVersion")
        if (data.text !== undefined)
            message.text = data.text
        waitForRendering(upd)
        verifyLinesRead(message, data.tag)
        var left = message.mapToItem(upd, 0, 0)
        var right = left.x + (message.width + message.paintedWidth) / 2
        verify(right <= upd.width - 10, data.tag + ": the text ends at " + right + " in " + upd.width)
        var bottom = left.y + (message.height + message.paintedHeight) / 2
        var cancel = child("cancelBtn").mapToItem(upd, 0, 0).y
        verify(bottom <= cancel, data.tag + ": the text ends at " + bottom + ", the button starts at " + cancel)
        verify(!message.truncated, data.tag + " is cut")
    }

    function test_updaterRun_data() {
        return [
            { tag: "question cancelled", answer: "no", started: 1, runs: 0, view: "ready", status: 3, closed: 0 },
            { tag: "not started", answer: "ok", started: 0, runs: 1, view: "ready", status: 3, closed: 0, message: "The updater could not be started." },
            { tag: "started", answer: "ok", started: 1, runs: 1, view: "updating", status: 3, closed: 1 }
        ]
    }

    function test_updaterRun(data) {
        appController.returns = { canRunUpdater: true, runUpdateApplication: data.started, isProjectChanged: true }
        open()
        run(["latest", "download", "fd|/d/a.zip|1", "unzip|/home/u/Downloads"])
        compareView(ready)
        appController._clearCalls()
        mouseClick(child("handleBtn"))
        // The Close Project question comes first, once the controller has
        // answered whether the project changed.
        tryVerify(function () { return upd.confirmDlObj !== null })
        compare(upd.confirmDlObj.title, "Close Project")
        compare([upd.confirmDlObj.width, upd.confirmDlObj.height], [400, 250], "the one size of the close question")
        compare(appController._callsTo("runUpdateApplication").length, 0)
        step(data.answer)
        compare(appController._callsTo("runUpdateApplication").length, data.runs)
        compare(appController._callsTo("windowSpectrallUpdates.close").length, data.closed)
        compare(upd.status, data.status)
        compareView(testCase[data.view])
        if (data.message) {
            verify(upd.confirmDlObj.visible)
            compare(upd.confirmDlObj.message, data.message)
        }
    }

    function test_foldAndLock() {
        open()
        var details = child("recSpectrallUpdatesDetails")
        mouseClick(child("imgSpectrallMinimizeButton"))
        compare(details.height, child("titleBar").height)
        verify(!child("recSpectrallContentContent").visible)
        mouseClick(child("imgSpectrallMinimizeButton"))
        compare(details.height, upd.height)
        verify(child("recSpectrallContentContent").visible)

        // A second modal window locks the window: clicks do nothing.
        scope.isShowModalWindow = 2
        verify(child("lockLayer").visible)
        appController._clearCalls()
        mouseClick(child("cancelBtn"))
        verify(upd.confirmDlObj === null)
        scope.isShowModalWindow = 0
        verify(!child("lockLayer").visible)
    }

    function test_dragMovesTheHost() {
        open()
        host.x = 100
        host.y = 50
        var bar = child("dragArea")
        mousePress(bar, 20, 10)
        mouseMove(bar, 50, 30)
        mouseRelease(bar, 50, 30)
        compare(host.x, 130)
        compare(host.y, 70)
    }
}
