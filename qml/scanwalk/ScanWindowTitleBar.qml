import QtQuick 2.15

// The title bar of the RF Scan and Walk Test windows: the window's name at
// the left, the fold and close pictures at the right. Dragging the bar moves
// hostWindow (by the system's move where the platform offers it); with
// interactive off it is only a picture of the bar (the printed report's).
// The inner items are named for findChild by titleObjectName,
// toggleObjectName and closeObjectName.
Rectangle {
    id: scanTitleBar

    property var hostWindow: null
    property alias title: scanTitleText.text
    property bool folded: false
    property bool interactive: true
    property string titleObjectName: ""
    property string toggleObjectName: ""
    property string closeObjectName: ""
    // Whether the name and the fold picture sit on whole pixels when
    // centred (the bars drawn so far differ there).
    property bool titleOnWholePixels: true
    property bool toggleOnWholePixels: true
    readonly property alias titleText: scanTitleText

    signal toggleClicked()
    signal closeClicked()
    // Each step of a drag of the window by hand, and the end of any drag.
    signal dragStepped()
    signal dragReleased()

    objectName: "titleBar"
    height: isMacOS ? 0 : baseButtonHeight
    visible: !isMacOS
    color: "#202a32"

    MouseArea {
        objectName: "titleBarDragArea"
        property point clickPos: Qt.point(0, 0)
        property bool systemMove: false
        anchors.fill: parent
        enabled: scanTitleBar.interactive
        onPressed: {
            var host = scanTitleBar.hostWindow
            systemMove = typeof host.startSystemMove === "function" && host.startSystemMove()
            clickPos = Qt.point(mouse.x, mouse.y)
        }
        onPositionChanged: {
            if (systemMove || !pressed)
                return
            scanTitleBar.dragStepped()
            scanTitleBar.hostWindow.x += mouse.x - clickPos.x
            scanTitleBar.hostWindow.y += mouse.y - clickPos.y
        }
        onReleased: scanTitleBar.dragReleased()
    }

    Text {
        id: scanTitleText
        objectName: scanTitleBar.titleObjectName
        x: 10 * widthScale
        anchors.verticalCenter: parent.verticalCenter
        anchors.alignWhenCentered: scanTitleBar.titleOnWholePixels
        color: "White"
        font.pixelSize: 12 * heightScale
    }

    KitPictureButton {
        objectName: scanTitleBar.toggleObjectName
        accessibleName: qsTranslate("KitControls", "Show or hide")
        width: 15 * widthScale
        height: 15 * heightScale
        x: scanCloseImage.x - width - 5 * widthScale
        anchors.verticalCenter: parent.verticalCenter
        anchors.alignWhenCentered: scanTitleBar.toggleOnWholePixels
        source: scanTitleBar.folded ? "qrc:/resource/Double_Down.png" : "qrc:/resource/Double_Up.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
        areaEnabled: scanTitleBar.interactive
        onClicked: scanTitleBar.toggleClicked()
    }

    KitPictureButton {
        id: scanCloseImage
        objectName: scanTitleBar.closeObjectName
        accessibleName: qsTranslate("KitControls", "Close")
        height: parent.height
        x: parent.width - width
        source: "qrc:/resource/CloseIcon.png"
        fillMode: Image.PreserveAspectFit
        areaEnabled: scanTitleBar.interactive
        onClicked: scanTitleBar.closeClicked()
    }
}
