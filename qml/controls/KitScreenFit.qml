import QtQuick 2.15

// The screen area a dialog that decides its own size was last fitted to:
// the screen that holds the main window, as the controller reports it.
// read() takes the area again (area changes only when the screen's geometry
// did); before the first read there is none, and the sizes are the limits.
QtObject {
    readonly property var mfBaseScreen: SharedContext.mainWindow

    property var area: null

    // The area of the main window's screen now, without keeping it; with
    // sized, the controller first recalculates its screen geometry about the
    // main window's corner moved by half of sized's size.
    function measure(sized) {
        var index = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        if (sized)
            appController.recalculateScreenGeometry(mfBaseScreen.x + sized.width / 2, mfBaseScreen.y + sized.height / 2)
        return { x: appController.getPosXOfSelectedScreen(index), y: appController.getPosYOfSelectedScreen(index),
                 width: appController.getWidthOfSelectedScreen(index),
                 height: appController.getHeightOfSelectedScreen(index) }
    }

    // Measures the area and keeps it; answers it.
    function read(sized) {
        var next = measure(sized)
        if (!area || area.x !== next.x || area.y !== next.y || area.width !== next.width || area.height !== next.height)
            area = next
        return next
    }

    // Centres window on area.
    function centre(window, area) {
        window.x = area.x + area.width / 2 - window.width / 2
        window.y = area.y + area.height / 2 - window.height / 2
    }

    // At most limit wide.
    function fittedWidth(limit) {
        return Math.min(limit, area ? area.width : limit)
    }

    // At most limit tall.
    function clampedHeight(limit) {
        return Math.min(limit, area ? area.height : limit)
    }

    // At most limit tall, less the title bar macOS adds.
    function fittedHeight(limit) {
        return Math.min(limit, area ? area.height : limit) - (KitTheme.isMacOS ? macOSTitleBarHeight : 0)
    }
}
