import QtQuick 2.15

// The delete confirmation shown in windowMessage: OK deletes the units
// listed in windowMessage.arrayIDDeviceDelete and clears the Device List
// tab's selection; Cancel only closes.
Rectangle {
    id: recDeleteUnit
    objectName: "recDeleteUnit"
    readonly property Setting settingQML: SharedContext.setting

    property bool defaultFocusOK: true
    property bool btnCancelVisible: true
    // OK and Cancel are as wide as the longer text needs (the kit's margin
    // round it), never narrower than 70.
    readonly property real answerWidth: Math.max(70 * KitTheme.widthScale, ok.widthForText, cancel.widthForText)

    color: KitTheme.dangerColor
    radius: 5 * KitTheme.widthScale
    visible: true

    function changeTranslator() {
        appController.retranslate()
    }

    function focusDefaultButton() {
        if (defaultFocusOK)
            ok.forceActiveFocus()
        else
            cancel.forceActiveFocus()
    }

    function messageAccept() {
        windowMessage.visible = false
        focusDefaultButton()
        appController.deleteMultiUnit(windowMessage.arrayIDDeviceDelete)
        settingQML.selectingDeviceIndex = -1
        settingQML.arrayDeviceIDDelete = ""
        settingQML.iDDeviceSettingSelectedArray = ""
    }

    function messageCancel() {
        windowMessage.visible = false
        focusDefaultButton()
    }

    // The message's header, shown on every platform: dragging it moves the
    // host window.
    KitTitleBar {
        id: titleBar
        txtHeaderTitle.text: qsTr("Delete device")
        objectName: "titleBar"
        color: "transparent"
        rowHeight: 22 * KitTheme.heightScale
        systemDrawsTitle: false
        titleObjectName: "txtRecMessageHeader"
        titleX: 3 * KitTheme.widthScale
        txtHeaderTitle.font.pixelSize: largeFontSize
        closable: false
        hostWindow: windowMessage
        dragAreaObjectName: "maTitleBar"
    }

    Rectangle {
        id: message
        objectName: "message"
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height
        radius: 5 * KitTheme.widthScale
        color: KitTheme.entryColor

        Rectangle {
            width: parent.width
            height: 5 * KitTheme.heightScale
            color: KitTheme.entryColor
        }

        Rectangle {
            id: recMessage
            anchors.centerIn: parent
            height: Math.max(24 * KitTheme.heightScale, txtMessageContent.implicitHeight)
            width: txtMessageContent.x + txtMessageContent.width
            color: "transparent"

            Image {
                id: imgMessageIcon
                width: 30 * KitTheme.widthScale
                height: 24 * KitTheme.heightScale
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resource/WarningIcon.png"
            }

            // Wraps inside the box, clear of its sides.
            Text {
                id: txtMessageContent
                text: settingQML.mtValidDeleteItemMsg
                objectName: "txtMessageContent"
                x: imgMessageIcon.width + 3 * KitTheme.widthScale
                width: Math.min(implicitWidth, message.width - 20 * KitTheme.widthScale - x)
                height: parent.height
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                verticalAlignment: Text.AlignVCenter
                color: KitTheme.inkColor
                font.pixelSize: largeFontSize
            }
        }
    }

    AnswerButton {
        id: ok
        text: qsTr("OK")
        objectName: "ok"
        width: recDeleteUnit.answerWidth
        anchors.rightMargin: 12 * KitTheme.widthScale + width
        focus: defaultFocusOK
        textObjectName: "txtBtnMessageOK"
        onClicked: messageAccept()
    }

    AnswerButton {
        id: cancel
        text: qsTr("Cancel")
        objectName: "cancel"
        width: recDeleteUnit.answerWidth
        anchors.rightMargin: 6 * KitTheme.widthScale
        visible: btnCancelVisible
        focus: !defaultFocusOK
        textObjectName: "txtBtnMessageCancel"
        onClicked: messageCancel()
    }

    // OK and Cancel, at the bottom right: white, black text, the border in
    // the focus colour on the focused one; a press takes the focus, Space
    // and Return answer.
    component AnswerButton: KitTextButton {
        id: answerButton
        width: 70 * KitTheme.widthScale
        height: 24 * KitTheme.heightScale
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: height / 2
        radius: 2 * KitTheme.widthScale
        fontSize: largeFontSize
        textColor: KitTheme.inkColor
        baseColor: KitTheme.entryColor
        hoverEnabled: false
        pressedColor: KitTheme.entryColor
        borderColor: answerButton.activeFocus ? settingQML.focusedButtonBoderColor : settingQML.normalButtonBoderColor
        labelFills: true
        labelSideMargin: 8
        takesFocus: true
        focusOnPress: true
        focusFrameShown: false
        clickKeys: [Qt.Key_Space, Qt.Key_Return]
    }
}
