import QtQuick 2.15

// The screen area a dialog that decides its own size was last fitted to:
// the screen that holds the main window, as the controller reports it.
// read() takes the area again (area changes only when the screen's geometry
// did); before the first read there is none, and the sizes are the limits.
QtObject {
    property var area: null

    // The area of the main window's screen now, without keeping it; with
    // centre, the controller first recalculates its screen geometry about
    // that point.
    function measure(centre) {
        var index = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        if (centre)
            appController.recalculateScreenGeometry(centre.x, centre.y)
        return { x: appController.getPosXOfSelectedScreen(index), y: appController.getPosYOfSelectedScreen(index),
                 width: appController.getWidthOfSelectedScreen(index),
                 height: appController.getHeightOfSelectedScreen(index) }
    }

    // Measures the area and keeps it; answers it.
    function read(centre) {
        var next = measure(centre)
        if (!area || area.x !== next.x || area.y !== next.y || area.width !== next.width || area.height !== next.height)
            area = next
        return next
    }

    // At most limit wide.
    function fittedWidth(limit) {
        return Math.min(limit, area ? area.width : limit)
    }

    // At most limit tall, less the title bar macOS adds.
    function fittedHeight(limit) {
        return Math.min(limit, area ? area.height : limit) - (isMacOS ? macOSTitleBarHeight : 0)
    }
}
