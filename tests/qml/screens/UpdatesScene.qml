import QtQuick 2.15
import "../harness"

// Shared piece of the Updates scenes: the window at its host's size
// (640 x 322), opened, then led through the given controller answers.
MonitorWindowsScope {
    id: scene

    // "latest", "notLatest", "download", "saved" (one file and the package)
    property var steps: []
    property bool checkFailed: false
    property var upd: null

    width: 640
    height: 322

    Component.onCompleted: {
        appController.returns = { lastVersionCheckFailed: checkFailed,
                                  getAppVer: "0.96.0" }
        windowSpectrallUpdates.visible = true
        upd = create("DLSpectrallUpdates", { visible: false })
        upd.visible = true
        for (var i = 0; i < steps.length; ++i) {
            switch (steps[i]) {
            case "latest": appController.isLatestVersionSignal("0.97.0"); break
            case "notLatest": appController.isNotLatestVersionSignal(); break
            case "download": upd.handleClicked(); break
            case "saved":
                appController.finishDownload("/home/engineer/Downloads/spectrall-0.97.0.zip", 1)
                appController.finishUnzipSignal("/home/engineer/Downloads")
                break
            }
        }
    }
}
