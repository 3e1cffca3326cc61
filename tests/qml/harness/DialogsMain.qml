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

    // prepare, when given, sets up the fake controller before the window is made.
    function createMain(prepare) {
        appController._reset()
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
        host.visible = true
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
