import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Spectrall.Shell 1.0

// Top-level window of the non-modal tool windows: it registers itself with
// the controller's window list while shown and rescues itself to the desktop
// origin when a screen change makes it flip between pixel ratios in a loop.
// It belongs to the window it was opened from (WindowShowing; the window
// manager keeps it above it) and comes above the other windows with the
// keyboard each time it is shown, unless the program shows it by itself
// while the user types in another window. With escapeCloses on, Escape
// closes it as its Close does (close()); Escape is left to a popup of the
// window that has the keys.
Window {
    id: customWindowRoot

    property string windowsName: ""
    property string windowsNaviName: ""
    // Escape closes the window.
    property bool escapeCloses: false

    signal screenPixelRatioChanged()

    // Whether the keys are in a popup of this window (it answers Escape
    // itself).
    function keysInPopup() {
        var overlay = Overlay.overlay
        for (var item = activeFocusItem; item; item = item.parent) {
            if (item.parent === overlay)
                return true
        }
        return false
    }

    // Comes above the other windows and takes the keyboard, unless the
    // program does so by itself while the user types in another window.
    function comeForward() {
        if (WindowShowing.takesKeys(customWindowRoot)) {
            raise()
            requestActivate()
        }
    }

    onVisibleChanged: {
        console.debug("CustomWindow visible changed: " + windowsName + " " + visible)
        if (visible) {
            // Before the platform shows it (the change is told first).
            var takesKeys = WindowShowing.prepareShow(customWindowRoot, SharedContext.mainWindow)
            appController.openNewWindows(windowsName)
            if (takesKeys) {
                raise()
                requestActivate()
            }
        } else {
            appController.removeWindows(windowsName)
        }
    }

    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        enabled: customWindowRoot.escapeCloses && customWindowRoot.visible && !customWindowRoot.keysInPopup()
        onActivated: customWindowRoot.close()
    }

    ScreenRatioWatch {
        id: itemToCheckScreen
        objectName: "itemToCheckScreen"
        anchors.fill: parent
        _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER: 200
        _SIZE_CHANGE_LOOP_DETECT_COUNT: 5
        onRatioChanged: customWindowRoot.screenPixelRatioChanged()
        onRescue: {
            customWindowRoot.x = 0
            customWindowRoot.y = 0
        }
    }
}
