pragma Singleton
import QtQuick 2.15
import Spectrall.Shell 1.0

// What every document shares: the main window and its Setting (the shared
// texts, constants, codes and helper functions, and the state screens hand
// to each other). A document that reads them declares
//     readonly property Setting settingQML: SharedContext.setting
//     readonly property var mfBaseScreen: SharedContext.mainWindow
// on its root, so what it finds does not depend on where it is made.
// Reached as SharedContext.<name> from every document (qml/qmldir).
QtObject {
    id: sharedContext

    // The main window: the object that says on its root
    //     MainWindowEntry.isMainWindow: true
    // (a constant, assigned before any binding of the documents made with it
    // is evaluated); null before.
    readonly property var mainWindow: _mainWindow

    // The Setting of the main window. The first main window takes the one
    // made with this context; each main window handed over after it (a new
    // host in a test) starts from a Setting of its own, as the state in it
    // belongs to the window (the one it replaces goes). A language change retranslates its texts with
    // every other binding of the engine.
    readonly property Setting setting: _setting

    // The modal windows shown, in the order they came up (the last is in
    // front): the main window, locked while one is up, hands the keyboard
    // back to the front one when it gets it (a click on it).
    readonly property var modalWindows: _modalWindows

    function modalShown(window) {
        var shown = _modalWindows.filter(function (w) { return w !== window })
        shown.push(window)
        _modalWindows = shown
    }

    function modalHidden(window) {
        if (_modalWindows.indexOf(window) >= 0)
            _modalWindows = _modalWindows.filter(function (w) { return w !== window })
    }

    // The modal window in front (null: none is up).
    function frontModalWindow() {
        for (var i = _modalWindows.length - 1; i >= 0; --i) {
            if (_modalWindows[i] && _modalWindows[i].visible)
                return _modalWindows[i]
        }
        return null
    }

    // Makes window the main window (done when MainWindowEntry hands one over).
    function handOver(window) {
        if (window === _mainWindow)
            return
        // The window went: its Setting stays until the next one comes.
        if (!window) {
            _mainWindow = null
            return
        }
        if (_windowsServed > 0) {
            var served = _setting
            _setting = _settingMaker.createObject(null)
            served.destroy()
        }
        _windowsServed++
        _mainWindow = window
    }

    property var _mainWindow: null
    property var _modalWindows: []
    property int _windowsServed: 0
    property Component _settingMaker: Component {
        Setting {
            objectName: "settingQML"
            mfBaseScreen: sharedContext.mainWindow
        }
    }
    // Held here (a var keeps what it holds), with no parent: it draws nothing.
    property var _setting: null

    MainWindowEntry.onMainWindowChanged: handOver(MainWindowEntry.mainWindow)

    Component.onCompleted: {
        _setting = _settingMaker.createObject(null)
        if (MainWindowEntry.mainWindow)
            handOver(MainWindowEntry.mainWindow)
    }
}
