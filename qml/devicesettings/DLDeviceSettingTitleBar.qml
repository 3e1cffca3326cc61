import QtQuick 2.15

// The title bar of the settings dialogs in their host window: the title, the
// close icon (closeClicked) and the drag area that moves the host window
// (the dialog's moveHostBy; dragReleased when the button comes up). The
// platform draws its own title bar on macOS: this one is then 0 high.
Rectangle {
    id: titleBar
    objectName: "titleBar"

    property alias txtHeaderTitle: txtHeaderTitle
    // Whether the close icon takes clicks.
    property alias closeEnabled: imgDeviceSettingCloseButton.areaEnabled

    signal closeClicked()
    signal dragReleased()

    width: parent.width
    height: isMacOS ? 0 : baseButtonHeight + radius
    visible: !isMacOS
    color: "#202A32"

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

    Rectangle {
        y: titleBar.radius
        width: titleBar.width
        height: baseButtonHeight
        color: "#202A32"

        KitLabel {
            id: txtHeaderTitle
            objectName: "txtHeaderTitle"
            x: 10 * widthScale
            height: parent.height
        }

        KitPictureButton {
            id: imgDeviceSettingCloseButton
            objectName: "imgDeviceSettingCloseButton"
            accessibleName: qsTranslate("KitControls", "Close")
            source: "qrc:/resource/CloseIcon.png"
            height: parent.height
            fillMode: Image.PreserveAspectFit
            x: parent.width - width
            y: parent.height / 2 - height / 2
            onClicked: titleBar.closeClicked()
        }
    }
}
