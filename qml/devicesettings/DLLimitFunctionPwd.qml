import QtQuick 2.15

// The edit-lock password prompt, shown in the host
// windowLimitFunctionPassword: one masked field, OK and Cancel. The typed
// text goes to the controller, which checks it and, when it matches,
// leaves the limit mode itself; the prompt never sees the stored password.
Rectangle {
    id: recLimitFunctionPwd
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property string mttxtInputPWDHeaderTitle: qsTr("Input Password")
    readonly property string mtlblInputPWDLabel: qsTr("Please input password")
    readonly property string mttxtInputPWDOk: qsTr("OK")
    readonly property string mttxtInputPWDCancel: qsTr("Cancel")
    readonly property string mtDialogTitle: qsTr("Error !")
    readonly property string mtWrongPassword: qsTr("Your password is not correct")
    // The shown texts.
    property string subInputPWDHeaderTitle: qsTr("Input Password")
    property string subInputPWDLabel: qsTr("Please input password")
    property string subInputPWDOk: qsTr("OK")
    property string subInputPWDCancel: qsTr("Cancel")
    property string subDialogTitle: qsTr("Error !")
    property string subWrongPassword: qsTr("Your password is not correct")
    // True while the wrong-password box is open; at first also while any
    // other counted window stands above the prompt.
    property bool isLockScreen: mfBaseScreen.isShowModalWindow >= 2

    // Room the request keeps at either side of the prompt.
    readonly property real promptMargin: 15 * KitTheme.widthScale
    // The OK and Cancel buttons' frames and captions.
    readonly property Item bgOkInputPWDBtn: okInputPWDBtn.background
    readonly property Item txtInputPWDOk: okInputPWDBtn.label
    readonly property Item bgCancelInputPWDBtn: cancelInputPWDBtn.background
    readonly property Item txtInputPWDCancel: cancelInputPWDBtn.label

    color: "transparent"
    radius: 3 * KitTheme.widthScale

    function changeTranslator() {
        appController.retranslate()
    }

    function submit() {
        if (appController.verifyEditLockPassword(txtInputPassword.text)) {
            // The controller has left the limit mode.
            windowLimitFunctionPassword.visible = false
            return
        }
        isLockScreen = true
        var box = boxes.open(confirmDialog, recLimitFunctionPwd, subDialogTitle, subWrongPassword, function () {
            windowLimitFunctionPassword.requestActivate()
            txtInputPassword.forceActiveFocus()
        }, null)
        box.objectName = "wrongPasswordBox"
        box.btnCancelVisible = false
    }

    KitBoxOpener {
        id: boxes
        onFinished: isLockScreen = false
    }

    onVisibleChanged: if (visible) txtInputPassword.text = ""

    Component {
        id: confirmDialog
        DLConfirm {}
    }

    Rectangle {
        id: recInputPassword
        objectName: "recInputPassword"
        // Wider than its 200 for a request that would otherwise run to its
        // edges (Japanese), keeping a margin on both sides.
        width: Math.max(200 * KitTheme.widthScale, lblInputPWDLabel.implicitWidth + 2 * promptMargin)
        height: 140 * KitTheme.heightScale
        anchors.centerIn: parent
        color: KitTheme.tabColor
        radius: 3 * KitTheme.widthScale

        KitTitleBar {
            id: inputPWDTitleBar
            objectName: "inputPWDTitleBar"
            width: recInputPassword.width
            radius: recInputPassword.radius
            radiusAboveRow: false
            systemDrawsTitle: false
            hostWindow: windowLimitFunctionPassword
            dragAreaObjectName: "dragArea"
            titleObjectName: "txtInputPWDHeaderTitle"
            txtHeaderTitle.text: subInputPWDHeaderTitle
            squareCloseIcon: false
            closeObjectName: "imgInputPWDCloseButton"
            onCloseClicked: windowLimitFunctionPassword.close()
        }

        Item {
            id: recInputPWDLabel
            anchors.top: inputPWDTitleBar.bottom
            width: recInputPassword.width
            height: baseButtonHeight

            Text {
                id: lblInputPWDLabel
                objectName: "lblInputPWDLabel"
                anchors.centerIn: parent
                text: subInputPWDLabel
                color: KitTheme.secondaryTextColor
                font.pixelSize: largeFontSize
            }
        }

        Rectangle {
            id: recInputPWDTextbox
            anchors.top: recInputPWDLabel.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120 * KitTheme.widthScale
            height: baseSmallButtonHeight
            color: "transparent"
            border.color: KitTheme.frameColor
            border.width: 1 * KitTheme.widthScale

            CustomGiveFocusOnCompleteTextInput {
                id: txtInputPassword
                objectName: "txtInputPassword"
                anchors.fill: parent
                anchors.leftMargin: 5 * KitTheme.widthScale
                echoMode: TextInput.Password
                maximumLength: 8
                enabled: !recLimitFunctionPwd.isLockScreen
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                horizontalAlignment: TextInput.AlignLeft
                verticalAlignment: TextInput.AlignVCenter
                clip: true
            }
        }

        PromptButton {
            id: okInputPWDBtn
            objectName: "okInputPWDBtn"
            x: (recInputPassword.width - 2 * width - 20 * KitTheme.widthScale) / 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14 * KitTheme.heightScale
            text: subInputPWDOk
            textObjectName: "txtInputPWDOk"
            onClicked: recLimitFunctionPwd.submit()
        }

        PromptButton {
            id: cancelInputPWDBtn
            objectName: "cancelInputPWDBtn"
            x: okInputPWDBtn.x + okInputPWDBtn.width + 20 * KitTheme.widthScale
            y: okInputPWDBtn.y
            text: subInputPWDCancel
            textObjectName: "txtInputPWDCancel"
            onClicked: windowLimitFunctionPassword.visible = false
        }
    }

    // OK and Cancel: white frames, the text set as a plain label.
    component PromptButton: KitTextButton {
        width: 70 * KitTheme.widthScale
        borderColor: KitTheme.frameColor
        disabledBorderColor: KitTheme.frameColor
        disabledTextColor: baseTextColor
        labelAlignment: Text.AlignLeft
    }

    // While a box stands above the prompt, nothing of it reacts.
    MouseArea {
        id: lockOverlay
        objectName: "lockOverlay"
        anchors.fill: parent
        visible: recLimitFunctionPwd.isLockScreen
        hoverEnabled: visible
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {}
        onDoubleClicked: {}
        onVisibleChanged: console.log("Now, lock screens:" + visible)
    }
}
