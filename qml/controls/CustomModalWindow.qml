import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Spectrall.Shell 1.0

// Top-level window of every modal dialog. It registers itself with the
// controller's window list while shown, centres itself on the screen that
// holds the main window each time it is shown or hidden, keeps the main
// window's count of open modal windows, and rescues itself to the desktop
// origin when a screen change makes it flip between pixel ratios in a loop.
// It belongs to the window it was opened from (WindowShowing): the window
// manager keeps it above that window. Each time it is shown it comes above
// the other windows and takes the keyboard, unless the program shows it by
// itself while the user types in another window: then it comes up without
// taking the keys, and blocks nothing that time. With escapeCloses on, Escape closes it as the close icon does
// (close(): its onClosing asks what it asks); otherwise Escape only reports
// escapePressed(). Escape is left to a popup of the window that has the keys.
Window {
    id: customModalWindowRoot
    readonly property var mfBaseScreen: SharedContext.mainWindow

    property string windowsName: ""
    property string windowsNaviName: ""
    property real defaultWidth: 100
    property real defaultHeight: 200

    // This window holds a place in the main window's modal count (it was
    // shown and has not given the place back).
    property bool holdsModalPlace: false

    // Escape closes the window (through onClosing).
    property bool escapeCloses: false

    signal screenPixelRatioChanged()
    signal escapePressed()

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

    function giveModalPlaceBack() {
        if (!holdsModalPlace)
            return
        holdsModalPlace = false
        SharedContext.modalHidden(customModalWindowRoot)
        if (mfBaseScreen.isShowModalWindow > 0)
            mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow - 1
        else
            mfBaseScreen.isShowModalWindow = 0
        appController.removeWindows(windowsName)
    }

    // Comes above the other windows and takes the keyboard, unless the
    // program does so by itself while the user types in another window.
    function comeForward() {
        if (WindowShowing.takesKeys(customModalWindowRoot)) {
            raise()
            requestActivate()
        }
    }

    // Centres the window on the screen that holds the main window; answers
    // that screen's area.
    function centreOnMainScreen() {
        var screenIndex = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
        var area = { x: appController.getPosXOfSelectedScreen(screenIndex),
                     y: appController.getPosYOfSelectedScreen(screenIndex),
                     width: appController.getWidthOfSelectedScreen(screenIndex),
                     height: appController.getHeightOfSelectedScreen(screenIndex) }
        x = area.x + area.width / 2 - width / 2
        y = area.y + area.height / 2 - height / 2
        return area
    }

    onVisibleChanged: {
        console.debug("CustomModalWindow visible changed: " + windowsName + " " + visible)
        // Before the platform shows it (the change is told first).
        var takesKeys = visible && WindowShowing.prepareShow(customModalWindowRoot, mfBaseScreen)
        var area = centreOnMainScreen()
        if (visible) {
            console.debug("CustomModalWindow shown at " + x + "," + y + " on screen " + area.x + ","
                          + area.y + " " + area.width + "x" + area.height)
            mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow + 1
            holdsModalPlace = true
            SharedContext.modalShown(customModalWindowRoot)
            appController.openNewWindows(windowsName)
            if (takesKeys) {
                raise()
                requestActivate()
            }
        } else {
            if (mfBaseScreen.isShowModalWindow > 0)
                mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow - 1
            else
                mfBaseScreen.isShowModalWindow = 0
            holdsModalPlace = false
            SharedContext.modalHidden(customModalWindowRoot)
            console.debug("CustomModalWindow hidden, open modal windows: " + mfBaseScreen.isShowModalWindow)
            appController.removeWindows(windowsName)
        }
    }

    // A box destroyed while shown (its answer destroys it) hides without a
    // visibleChanged: it gives its place back here, or the main window would
    // stay locked.
    Component.onDestruction: giveModalPlaceBack()

    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        enabled: customModalWindowRoot.visible && !customModalWindowRoot.keysInPopup()
        onActivated: {
            customModalWindowRoot.escapePressed()
            if (customModalWindowRoot.escapeCloses)
                customModalWindowRoot.close()
        }
    }

    ScreenRatioWatch {
        id: itemToCheckScreen
        objectName: "itemToCheckScreen"
        anchors.fill: parent
        _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER: 100
        _SIZE_CHANGE_LOOP_DETECT_COUNT: 4
        onRatioChanged: customModalWindowRoot.screenPixelRatioChanged()
        onRescue: {
            customModalWindowRoot.x = 0
            customModalWindowRoot.y = 0
        }
    }
}
