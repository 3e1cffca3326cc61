import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "qrc:/"

// Helpers of the dialog tests: the real main window with the fake
// controller on a 1920 x 1040 available area, found by objectName.
SpectrallTestCase {
    id: dialogsCase
    when: windowShown

    property var main: null

    // The recorded situation each part of a test stands in: the program
    // starts on a new project's Device List tab; once a host of one of these
    // windows has been shown, the controller answers as it does with that
    // window opened (hiding the window undoes nothing of its opening call:
    // the RF scan's running list stays, say). A test shows a host with
    // showIn(), which names the window's situation before the host's own
    // opening asks the controller anything. The Max Channel Calculation
    // window stands on the start (see tests/qml/README.md).
    readonly property string startSituation: "a new project, Device List tab"
    readonly property var hostSituations: ({
        windowMonitorSetting: "a new project, Monitor tab",
        userScanWindow: "a new project, RF scan window",
        windowExclusion: "a new project, Exclusions window",
        windowInclusions: "a new project, Inclusion window",
        windowTVChannelSetting: "a new project, TV channel setting window",
        windowProjectProperties: "a new project, Project Properties window",
        windowDeviceProfiles: "a new project, Device Profiles window",
        frequencyPlanWindow: "a new project, Frequency Coordination tab",
        windowAddChannel: "a new project, Frequency Coordination tab"
    })
    function showIn(host) {
        if (hostSituations.hasOwnProperty(host.objectName))
            appController._situation = hostSituations[host.objectName]
        host.visible = true
        return host
    }

    // prepare, when given, sets up the fake controller before the window is made.
    function createMain(prepare) {
        appController._reset()
        appController._situation = startSituation
        if (prepare)
            prepare()
        // The previous main window is gone: its gathered devices go too.
        DeviceSettingsRecords.clear()
        appController.selectedScreen = screenshotFit ? screenshotStage.screenArea() : { x: 0, y: 0, width: 1920, height: 1040 }
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main !== null)
        appController.startDisplayMainwindow()
        // The menu bar lists the unsynced devices window from the start;
        // the tests watch the list from empty.
        appController.openingWindows = []
        return main
    }

    // Shows a host and waits until its content has the window's size (an
    // offscreen window gets its size from the event loop).
    function showHost(host) {
        showIn(host)
        host.requestActivate()
        tryVerify(function () { return host.active && host.contentItem.width === host.width
                                && host.contentItem.height === host.height }, 2000)
        return host
    }

    // Real device records gathered for the device settings host, one per
    // device type given ("Receiver", "Battery Charger"), each with a channel.
    function gathered(types) {
        return types.map(function (type) {
            return DeviceSettingsRecords.device({ deviceType: type, modelName: "KLV-QD6630", bandName: "QX5" },
                                                [{ frequency: 606.1, channelName: "VOX" }])
        })
    }

    function destroyMain() {
        if (main) {
            main.isNeedCheckOnClose = false
            main.isClosingChoosen = true
            main.closeDialogWindows()
            main.visible = false
            main.destroy()
            main = null
        }
        wait(0)
    }

    function obj(name, root) {
        var found = findChild(root ? root : main, name)
        verify(found !== null, "no object " + name)
        return found
    }

    function setting() {
        return SharedContext.setting
    }

    function calledNames(names) {
        return appController._calls().filter(function (n) { return names.indexOf(n) >= 0 })
    }
}
