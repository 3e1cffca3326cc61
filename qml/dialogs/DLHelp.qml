import QtQuick 2.15

// Frame of a help window: a title bar "Help" that drags the window and a
// close icon that hides it, above an empty body. The window it sits in is
// handed in as hostWindow; without one the frame moves and hides nothing.
Rectangle {
    id: recHelp

    property var hostWindow: null

    color: "#3D474C"
    radius: 3 * widthScale

    function changeTranslator() {
        appController.retranslate()
    }

    DLWindowTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_Help
        width: recHelp.width
        radius: recHelp.radius
        systemDrawsTitle: false
        squareCloseIcon: false
        closeObjectName: "imgHelpCloseButton"
        onCloseClicked: {
            if (recHelp.hostWindow)
                recHelp.hostWindow.visible = false
        }

        MouseArea {
            id: dragArea
            objectName: "dragArea"
            property var clickPos
            property bool systemMove: false
            anchors.fill: parent
            onPressed: {
                clickPos = Qt.point(mouse.x, mouse.y)
                systemMove = recHelp.hostWindow ? recHelp.hostWindow.startSystemMove() : false
            }
            onPositionChanged: {
                if (systemMove || !pressed || !recHelp.hostWindow)
                    return
                recHelp.hostWindow.x += mouse.x - clickPos.x
                recHelp.hostWindow.y += mouse.y - clickPos.y
            }
            onReleased: systemMove = false
        }
    }
}
