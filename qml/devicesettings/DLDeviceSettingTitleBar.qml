import QtQuick 2.15

// The title bar of the settings dialogs in their host window: the title, the
// close icon (closeClicked) and the drag area that moves the host window
// (the dialog's moveHostBy; dragReleased when the button comes up). The
// platform draws its own title bar on macOS: this one is then 0 high.
KitTitleBar {
    id: titleBar
    objectName: "titleBar"

    closeObjectName: "imgDeviceSettingCloseButton"
    squareCloseIcon: false

    // Drag area of the title bar: moves the host window.
    MouseArea {
        id: maDragWindow
        objectName: "maDragWindow"

        property var clickPos: Qt.point(0, 0)
        property bool systemMove: false

        anchors.fill: parent
        onPressed: {
            clickPos = Qt.point(mouse.x, mouse.y)
            // Where the platform moves windows itself (Wayland), let it.
            systemMove = typeof windowDeviceSetting.startSystemMove === "function"
                    && windowDeviceSetting.startSystemMove() === true
        }
        onPositionChanged: {
            if (!systemMove)
                moveHostBy(mouse.x - clickPos.x, mouse.y - clickPos.y)
        }
        onReleased: {
            systemMove = false
            titleBar.dragReleased()
        }
    }
}
