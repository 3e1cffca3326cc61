import QtQuick 2.15

// The About window's content, shown in the host windowAbout: a title bar
// that drags the window, rolls it up to its own height and back, and
// closes it; below, the background picture with the product name, the
// version and the copyright line.
Rectangle {
    id: recAbout

    color: "#3D474C"
    radius: 3 * widthScale

    function changeTranslator() {
        txtHeaderTitle.text = settingQML.windowName_About
        txtProductName.text = qsTr("Spectrall")
        txtAppVersion.text = qsTr("Version ") + appController.getAppVer()
        txtCopyRight.text = qsTr("Copyright (C) 2026 The Spectrall developers")
    }

    // Rolls the window up to the title bar, or back down to its full height.
    function toggleRollUp() {
        if (imgAboutMinimizeButton.source.toString() === "qrc:/resource/Double_Up.png") {
            imgAboutMinimizeButton.source = "qrc:/resource/Double_Down.png"
            windowAbout.height = titleBar.height
            recAboutContent.visible = false
        } else {
            imgAboutMinimizeButton.source = "qrc:/resource/Double_Up.png"
            windowAbout.height = 324 * heightScale
            recAboutContent.visible = true
        }
    }

    Component.onCompleted: changeTranslator()

    Connections {
        target: appController
        function onLanguageChanged() { recAbout.changeTranslator() }
    }

    Rectangle {
        id: titleBar
        objectName: "titleBar"
        color: "#202A32"
        width: recAbout.width
        radius: recAbout.radius
        height: isMacOS ? 0 : baseButtonHeight + recAbout.radius
        visible: !isMacOS

        // The window system moves the window where it can; elsewhere the
        // window follows the pointer's offset from the press point.
        MouseArea {
            id: dragArea
            objectName: "dragArea"
            property var clickPos
            property bool systemMove: false
            anchors.fill: parent
            onPressed: {
                systemMove = windowAbout.startSystemMove()
                clickPos = Qt.point(mouse.x, mouse.y)
            }
            onPositionChanged: {
                if (systemMove || !pressed)
                    return
                windowAbout.x += mouse.x - clickPos.x
                windowAbout.y += mouse.y - clickPos.y
            }
            onReleased: systemMove = false
        }

        Rectangle {
            id: recTitleInner
            color: "#202A32"
            y: recAbout.radius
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
                id: imgAboutCloseButton
                objectName: "imgAboutCloseButton"
                source: "qrc:/resource/CloseIcon.png"
                height: recTitleInner.height
                fillMode: Image.PreserveAspectFit
                x: recTitleInner.width - width
                y: recTitleInner.height / 2 - height / 2

                MouseArea {
                    anchors.fill: parent
                    onClicked: windowAbout.visible = false
                }
            }

            Image {
                id: imgAboutMinimizeButton
                objectName: "imgAboutMinimizeButton"
                source: "qrc:/resource/Double_Up.png"
                mipmap: true
                height: recTitleInner.height / 2
                width: height
                fillMode: Image.PreserveAspectFit
                x: imgAboutCloseButton.x - width - 5 * widthScale
                y: recTitleInner.height / 2 - height / 2

                MouseArea {
                    anchors.fill: parent
                    onClicked: recAbout.toggleRollUp()
                }
            }
        }
    }

    Rectangle {
        id: recAboutContent
        objectName: "recAboutContent"
        color: "transparent"
        width: recAbout.width
        height: recAbout.height - titleBar.height
        anchors.top: titleBar.bottom

        Image {
            id: imgBG
            objectName: "imgBG"
            source: "qrc:/resource/AboutScreen_BG.png"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }

        Rectangle {
            id: recProductName
            color: "transparent"
            x: 12
            y: 53
            width: recAboutContent.width
            height: 2 * baseTextHeight

            Text {
                id: txtProductName
                objectName: "txtProductName"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: baseTextColor
                font.pixelSize: 3 * largeFontSize
            }
        }

        Rectangle {
            id: recAppVersion
            color: "transparent"
            x: 3
            y: 150
            width: recAboutContent.width
            height: baseTextHeight

            Text {
                id: txtAppVersion
                objectName: "txtAppVersion"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: baseTextColor
                font.pixelSize: ultraFontSize
            }
        }

        Rectangle {
            id: recCopyRight
            color: "transparent"
            y: recAboutContent.height - 50
            width: recAboutContent.width
            height: baseTextHeight

            Text {
                id: txtCopyRight
                objectName: "txtCopyRight"
                anchors.fill: parent
                anchors.leftMargin: 30 * widthScale
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: baseTextColor
                font.pixelSize: largeFontSize
            }
        }
    }
}
