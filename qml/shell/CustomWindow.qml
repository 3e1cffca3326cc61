import QtQuick 2.15
import QtQuick.Window 2.15

// Top-level window of the non-modal tool windows: it registers itself with
// the controller's window list while shown and rescues itself to the desktop
// origin when a screen change makes it flip between pixel ratios in a loop.
Window {
    id: customWindowRoot

    property string windowsName: ""
    property string windowsNaviName: ""

    signal screenPixelRatioChanged()

    onVisibleChanged: {
        console.debug("CustomWindow visible changed: " + windowsName + " " + visible)
        if (visible)
            appController.openNewWindows(windowsName)
        else
            appController.removeWindows(windowsName)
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
