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
        txtHeaderTitle.text = settingQML.windowName_Help
    }

    Component.onCompleted: changeTranslator()

    Connections {
        target: appController
        function onLanguageChanged() { recHelp.changeTranslator() }
    }

    Rectangle {
        id: titleBar
        objectName: "titleBar"
        color: "#202A32"
        width: recHelp.width
        height: baseButtonHeight + recHelp.radius
        radius: recHelp.radius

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

        Rectangle {
            id: recTitleInner
            color: "#202A32"
            y: recHelp.radius
            width: titleBar.width
            height: baseButtonHeight

            Text {
                id: txtHeaderTitle
                objectName: "txtHeaderTitle"
                x: 10 * widthScale
                height: recTitleInner.height
                verticalAlignment: Text.AlignVCenter
                color: baseTextColor
                font.pixelSize: normalFontSize
            }

            Image {
                id: imgHelpCloseButton
                objectName: "imgHelpCloseButton"
                source: "qrc:/resource/CloseIcon.png"
                height: recTitleInner.height
                fillMode: Image.PreserveAspectFit
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (recHelp.hostWindow)
                            recHelp.hostWindow.visible = false
                    }
                }
            }
        }
    }
}
