import QtQuick 2.15

// The About window's content, shown in the host windowAbout: a title bar
// that drags the window, rolls it up to its own height and back, and
// closes it; below, the background picture with the product name, the
// version and the copyright line.
Rectangle {
    id: recAbout
    readonly property Setting settingQML: SharedContext.setting

    color: KitTheme.panelColor
    radius: 3 * KitTheme.widthScale

    function changeTranslator() {
        appController.retranslate()
    }

    // Rolls the window up to the title bar, or back down to its full height.
    function toggleRollUp() {
        titleBar.folded = !titleBar.folded
        if (titleBar.folded) {
            windowAbout.height = titleBar.height
            recAboutContent.visible = false
        } else {
            windowAbout.height = 324 * KitTheme.heightScale
            recAboutContent.visible = true
        }
    }

    DLWindowTitleBar {
        id: titleBar
        hostWindow: windowAbout
        dragAreaObjectName: "dragArea"
        txtHeaderTitle.text: settingQML.windowName_About
        width: recAbout.width
        radius: recAbout.radius
        squareCloseIcon: false
        closeObjectName: "imgAboutCloseButton"
        foldable: true
        foldObjectName: "imgAboutMinimizeButton"
        foldWidth: baseButtonHeight / 2
        foldHeight: baseButtonHeight / 2
        foldOnWholePixel: false
        onFoldClicked: recAbout.toggleRollUp()
        onCloseClicked: windowAbout.visible = false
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

            KitLabel {
                id: txtProductName
                text: qsTr("Spectrall")
                objectName: "txtProductName"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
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

            KitLabel {
                id: txtAppVersion
                text: qsTr("Version ") + appController.getAppVer()
                objectName: "txtAppVersion"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: ultraFontSize
            }
        }

        Rectangle {
            id: recCopyRight
            color: "transparent"
            y: recAboutContent.height - 50
            width: recAboutContent.width
            height: baseTextHeight

            KitLabel {
                id: txtCopyRight
                text: qsTr("© Brennick. All rights reserved; not to be passed on.")
                objectName: "txtCopyRight"
                anchors.fill: parent
                anchors.leftMargin: 30 * KitTheme.widthScale
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: largeFontSize
            }
        }
    }
}
