import QtQuick 2.15

// The Add TX Power popup of the Device Profiles editor: a value in mW, the
// Intermod source box and OK. It is dragged by its title within the editor,
// counts as one modal layer while shown, and adds the power through the
// controller. The editor forwards its names to the functions here.
Rectangle {
    id: menuAddTXPower
    objectName: "menuAddTXPower"
    readonly property Setting settingQML: SharedContext.setting
    readonly property var mfBaseScreen: SharedContext.mainWindow

    property alias ftInputTXPower: ftInputTXPower
    property alias imgIntermodSourceMenu: imgIntermodSourceMenu

    function openPopup() {
        if (recMainDeviceProfiles.isShowingDlg)
            return
        recMainDeviceProfiles.isShowingDlg = true
        menuAddTXPower.visible = true
    }

    function shownChanged() {
        ftInputTXPower.text = ""
        imgIntermodSourceMenu.source = settingQML.pictureUncheckBox
        if (menuAddTXPower.visible) {
            mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow + 1
            // The value field takes the keys as the popup opens.
            ftInputTXPower.forceActiveFocus()
        } else {
            mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow > 0 ? mfBaseScreen.isShowModalWindow - 1 : 0
            // The keys go back to the editor.
            if (ftInputTXPower.activeFocus)
                recMainDeviceProfiles.forceActiveFocus()
        }
    }

    function intermodBoxClicked() {
        recMainDeviceProfiles.dataChanged = true
        imgIntermodSourceMenu.source = String(imgIntermodSourceMenu.source) === settingQML.pictureCheck ? "" : settingQML.pictureCheck
    }

    function accept() {
        var value = ftInputTXPower.text.trim()
        if (value !== "") {
            recMainDeviceProfiles.dataChanged = true
            appController.addTxPower(value, String(imgIntermodSourceMenu.source) === settingQML.pictureCheck)
        }
        menuAddTXPower.visible = false
        recMainDeviceProfiles.isShowingDlg = false
    }

    function closePopup() {
        menuAddTXPower.visible = false
        recMainDeviceProfiles.isShowingDlg = false
    }

    function dragBy(dx, dy) {
        var popup = menuAddTXPower
        var nx = popup.x + dx, ny = popup.y + dy
        if (nx < recMainDeviceProfiles.x)
            nx = recMainDeviceProfiles.x
        else if (nx + popup.width > recMainDeviceProfiles.x + recMainDeviceProfiles.width)
            nx = recMainDeviceProfiles.x + recMainDeviceProfiles.width - popup.width
        if (ny < recMainDeviceProfiles.y)
            ny = recMainDeviceProfiles.y
        else if (ny + popup.height > recMainDeviceProfiles.y + recMainDeviceProfiles.height)
            ny = recMainDeviceProfiles.y + recMainDeviceProfiles.height - popup.height
        popup.x = nx
        popup.y = ny
    }

    visible: false
    width: 275 * KitTheme.widthScale
    height: 175 * KitTheme.heightScale
    x: parent.width / 2 - width / 2
    y: parent.height / 2 - height / 2
    color: "transparent"
    border.color: KitTheme.frameColor
    border.width: 1 * KitTheme.widthScale
    onVisibleChanged: shownChanged()

    // Inset by the frame, which stays visible around it.
    Rectangle {
        anchors.fill: parent
        anchors.margins: menuAddTXPower.border.width
        color: KitTheme.panelColor
        radius: 2 * KitTheme.widthScale

        MouseArea {
            id: maAddTXPowerTitle
            objectName: "maAddTXPowerTitle"
            property var clickPos: Qt.point(0, 0)
            x: addTXPowerTitle.x
            y: addTXPowerTitle.y
            width: addTXPowerTitle.width
            height: addTXPowerTitle.height
            onPressed: clickPos = Qt.point(mouse.x, mouse.y)
            onPositionChanged: dragBy(mouse.x - clickPos.x, mouse.y - clickPos.y)
        }

        Rectangle {
            id: addTXPowerTitle
            width: parent.width
            height: 25 * KitTheme.heightScale
            radius: 2 * KitTheme.widthScale
            anchors.top: parent.top
            color: KitTheme.windowColor

            Text {
                id: txtAddTXPowerTitle
                objectName: "txtAddTXPowerTitle"
                x: 5 * KitTheme.widthScale
                anchors.verticalCenter: parent.verticalCenter
                text: subAddTXPowerTitle
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
            }

            KitPictureButton {
                id: imgAddTXPowerClose
                objectName: "imgAddTXPowerClose"
                accessibleName: qsTranslate("KitControls", "Close")
                height: parent.height
                width: height
                x: parent.width - width - 5 * KitTheme.widthScale
                source: "qrc:/resource/CloseIcon.png"
                fillMode: Image.PreserveAspectFit
                onClicked: closePopup()
            }
        }

        Rectangle {
            id: recFtInputTXPower
            color: "transparent"
            clip: true
            border.color: KitTheme.frameColor
            border.width: 1 * KitTheme.widthScale
            radius: 2 * KitTheme.widthScale
            x: 100 * KitTheme.widthScale
            y: addTXPowerTitle.height + 20 * KitTheme.heightScale
            width: 160 * KitTheme.widthScale
            height: 25 * KitTheme.heightScale

            CustomGiveFocusOnCompleteTextInput {
                id: ftInputTXPower
                objectName: "ftInputTXPower"
                anchors.fill: parent
                anchors.leftMargin: 5 * KitTheme.widthScale
                text: ""
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                verticalAlignment: TextInput.AlignVCenter
                validator: RegularExpressionValidator { regularExpression: /^([1-9][0-9]{0,2}|1000)$/ }
                // Return adds as OK does; Escape closes the popup, not its
                // window.
                Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape
                Keys.onEscapePressed: closePopup()
                Keys.onReturnPressed: accept()
                Keys.onEnterPressed: accept()
            }
        }

        Text {
            id: txtValueTXPower
            x: recFtInputTXPower.x - width - 5 * KitTheme.widthScale
            anchors.verticalCenter: recFtInputTXPower.verticalCenter
            text: subValueTXPower
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
        }

        Rectangle {
            id: recCheckBoxIntermod
            objectName: "recCheckBoxIntermod"
            color: "transparent"
            border.color: KitTheme.frameColor
            border.width: 1 * KitTheme.widthScale
            x: 100 * KitTheme.widthScale
            y: recFtInputTXPower.y + recFtInputTXPower.height + 10 * KitTheme.heightScale
            height: 14 * KitTheme.heightScale
            width: height

            KitPictureButton {
                id: imgIntermodSourceMenu
                objectName: "imgIntermodSourceMenu"
                source: ""
                height: parent.height * 4 / 5
                width: height
                anchors.centerIn: parent
                fillMode: Image.PreserveAspectFit
                accessibleName: mtValueIntermodTXPower
                onClicked: intermodBoxClicked()
            }
        }

        Text {
            id: txtValueIntermodTXPower
            x: recCheckBoxIntermod.x - width - 5 * KitTheme.widthScale
            anchors.verticalCenter: recCheckBoxIntermod.verticalCenter
            text: subValueIntermodTXPower
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
        }

        KitTextButton {
            id: btnOKAddTXPower
            objectName: "btnOKAddTXPower"
            width: 60 * KitTheme.widthScale
            height: 25 * KitTheme.heightScale
            x: recFtInputTXPower.x + recFtInputTXPower.width - width
            y: parent.height - height - 10 * KitTheme.heightScale
            radius: 2 * KitTheme.widthScale
            text: subBtnOKAddTXPower
            textObjectName: "txtBtnOKAddTXPower"
            hoverEnabled: false
            pressedColor: "transparent"
            disabledTextColor: baseTextColor
            disabledBorderColor: baseTextColor
            labelFills: true
            labelSideMargin: 8
            takesFocus: true
            focusOnPress: true
            onClicked: accept()
        }
    }
}
