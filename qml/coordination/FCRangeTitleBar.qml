import QtQuick 2.15

// The title bar of the Exclusions and Inclusions windows: it moves the host
// window, shows the window's name, closes it and rolls the window up to the
// bar and down again (`rolledUp`).
Rectangle {
    id: rangeTitleBar

    // The window the bar moves.
    property var window: null
    property alias text: txtTitle.text
    property alias closeButtonName: imgCloseButton.objectName
    property alias rollButtonName: imgRollButton.objectName
    property alias areaName: maTitleBar.objectName
    property real rollButtonMargin: 2 * widthScale
    property bool rolledUp: false

    signal closeClicked()
    signal rollClicked()

    width: parent.width
    height: isMacOS ? 0 : baseButtonHeight
    color: "#202a32"
    visible: !isMacOS

    MouseArea {
        id: maTitleBar
        property point clickPos
        property bool systemMove: false
        anchors.fill: parent
        onPressed: {
            clickPos = Qt.point(mouse.x, mouse.y)
            var window = rangeTitleBar.window
            systemMove = typeof window.startSystemMove === "function" && window.startSystemMove() === true
        }
        onPositionChanged: {
            if (systemMove)
                return
            rangeTitleBar.window.x = rangeTitleBar.window.x + mouse.x - clickPos.x
            rangeTitleBar.window.y = rangeTitleBar.window.y + mouse.y - clickPos.y
        }
    }

    Text {
        id: txtTitle
        x: 10 * widthScale
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        font.pixelSize: normalFontSize
    }

    KitPictureButton {
        id: imgCloseButton
        accessibleName: qsTranslate("KitControls", "Close")
        height: parent.height
        width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : height
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/resource/CloseIcon.png"
        fillMode: Image.PreserveAspectFit
        onClicked: rangeTitleBar.closeClicked()
    }

    KitPictureButton {
        id: imgRollButton
        accessibleName: qsTranslate("KitControls", "Show or hide")
        height: parent.height / 2
        width: height
        anchors.right: imgCloseButton.left
        anchors.rightMargin: rangeTitleBar.rollButtonMargin
        anchors.verticalCenter: parent.verticalCenter
        source: rangeTitleBar.rolledUp ? "qrc:/resource/Double_Down.png" : "qrc:/resource/Double_Up.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
        onClicked: rangeTitleBar.rollClicked()
    }
}
