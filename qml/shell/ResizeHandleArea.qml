import QtQuick 2.15

// The mouse area of one resize handle of the frameless main window: it shows
// the handle's cursor while hovered and, while a button is held, moves the
// window edge(s) it stands for. The window system does the resize where it
// can (startSystemResize); otherwise each mouse step resizes the window here,
// keeping the opposite edge in place, within the window's minimum size, the
// available height of the screen under the handle and the width of all
// screens together.
MouseArea {
    id: resizeArea
    readonly property var mfBaseScreen: SharedContext.mainWindow

    // The handle Rectangle this area fills, and what it moves.
    property Item handle: parent
    property int edges: 0
    property int hoverCursor: Qt.ArrowCursor
    // 1 moves the bottom (right) edge, -1 the top (left) edge, 0 none.
    property int vertical: 0
    property int horizontal: 0

    property point lastMousePos: Qt.point(0, 0)
    // True while the window system resizes the window itself.
    property bool systemResize: false

    anchors.fill: parent
    hoverEnabled: true

    // The point whose screen limits the resize: the window's corner offset
    // by half the handle's size.
    function referencePoint() {
        return Qt.point(mfBaseScreen.x + handle.width / 2, mfBaseScreen.y + handle.height / 2)
    }

    function verticalStep() {
        if (!pressed || systemResize || mfBaseScreen.height < mfBaseScreen.minimumHeight)
            return
        var dy = mouseY - lastMousePos.y
        var newHeight = vertical > 0 ? mfBaseScreen.height + dy : mfBaseScreen.height - dy
        if (newHeight < mfBaseScreen.minimumHeight) {
            newHeight = mfBaseScreen.minimumHeight
            if (vertical < 0)
                dy = mfBaseScreen.height - mfBaseScreen.minimumHeight
        }
        var index = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        var p = referencePoint()
        appController.recalculateScreenGeometry(p.x, p.y)
        var screenHeight = appController.getHeightOfSelectedScreen(index)
        if (newHeight > screenHeight) {
            newHeight = screenHeight
            if (vertical < 0)
                dy = mfBaseScreen.height - screenHeight
        }
        mfBaseScreen.height = newHeight
        if (vertical < 0)
            mfBaseScreen.y = mfBaseScreen.y + dy
    }

    function horizontalStep() {
        if (!pressed || systemResize || mfBaseScreen.width < mfBaseScreen.minimumWidth)
            return
        var dx = mouseX - lastMousePos.x
        var newWidth = horizontal > 0 ? mfBaseScreen.width + dx : mfBaseScreen.width - dx
        if (newWidth < mfBaseScreen.minimumWidth) {
            newWidth = mfBaseScreen.minimumWidth
            if (horizontal < 0)
                dx = mfBaseScreen.width - mfBaseScreen.minimumWidth
        }
        var p = referencePoint()
        appController.recalculateScreenGeometry(p.x, p.y)
        var maxWidth = appController.getMaxWidthOfAllScreens()
        if (newWidth > maxWidth) {
            newWidth = maxWidth
            if (horizontal < 0)
                dx = mfBaseScreen.width - maxWidth
        }
        if (horizontal < 0)
            mfBaseScreen.x = mfBaseScreen.x + dx
        mfBaseScreen.width = newWidth
    }

    onEntered: cursorShape = hoverCursor
    onExited: cursorShape = Qt.ArrowCursor
    onPressed: {
        lastMousePos = Qt.point(mouseX, mouseY)
        systemResize = mfBaseScreen.startSystemResize(edges)
    }
    onReleased: systemResize = false
    onCanceled: systemResize = false
    onMouseYChanged: if (vertical !== 0) verticalStep()
    onMouseXChanged: if (horizontal !== 0) horizontalStep()
}
