import QtQuick 2.15
import QtQuick.Window 2.15

// Confirmation box: title, message, optional warning icon, OK and Cancel,
// and a third answer left of OK where a question has one (Save beside Don't
// Save and Cancel). It only reports the button pressed; the owner hides or
// destroys it.
DLMessageBoxFrame {
    id: recConfirmDialog

    property bool btnCancelVisible: true
    property bool btnThirdVisible: false
    property string txtOK: qsTr("OK")
    property string txtCancel: qsTr("Cancel")
    property string txtThird: ""
    property bool defaultFocusOK: true
    property bool warningIconVisible: true
    property real dialogScreenPixelRatio: Screen.devicePixelRatio
    // OK and Cancel are as wide as the longer text needs, never under 80.
    readonly property real answerWidth: Math.max(80 * KitTheme.widthScale, btnOK.widthForText,
                                                 btnCancelVisible ? btnCancel.widthForText : 0,
                                                 btnThirdVisible ? btnThird.widthForText : 0)

    // The third answer was chosen.
    signal thirdChosen()

    messageRow: rowMessage
    outsideClickNote: "DLConfirm: click outside the buttons"
    // Escape answers as Cancel does (as OK where there is no Cancel).
    onEscapePressed: btnCancelVisible ? rejected() : accepted()

    onVisibleChanged: {
        if (visible) {
            if (defaultFocusOK)
                btnOK.forceActiveFocus()
            else
                btnCancel.forceActiveFocus()
        } else if (Qt.platform.os === "windows") {
            close()
        }
    }

    onDialogScreenPixelRatioChanged: {
        if (Qt.platform.os !== "windows")
            return
        width = dialogWidth
        height = boxHeight
        width = Qt.binding(function () { return dialogWidth })
        height = Qt.binding(function () { return boxHeight })
    }

    Item {
        id: rowMessage
        objectName: "rowMessage"
        anchors.centerIn: parent
        height: Math.max(24 * KitTheme.heightScale, txtMessage.implicitHeight)
        width: txtMessage.x + txtMessage.width

        Image {
            id: imgIcon
            source: "qrc:/resource/WarningIcon.png"
            visible: warningIconVisible
            width: (warningIconVisible ? 30 : 0) * KitTheme.widthScale
            height: 24 * KitTheme.heightScale
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
        }

        // A long message wraps into lines of about one length.
        KitWrappedText {
            id: txtMessage
            objectName: "txtMessage"
            text: recConfirmDialog.message
            color: KitTheme.inkColor
            x: imgIcon.width + 5 * KitTheme.widthScale
            maximumWidth: dialogWidth - 2 * textSideMargin - x
            height: parent.height
            font.pixelSize: largeFontSize
        }
    }

    DLBoxButton {
        id: btnOK
        objectName: "btnOK"
        label: txtOK
        width: recConfirmDialog.answerWidth
        height: 24 * KitTheme.heightScale
        focus: defaultFocusOK
        anchors.bottom: parent.bottom
        anchors.bottomMargin: height / 2
        anchors.right: parent.right
        anchors.rightMargin: btnCancelVisible ? 20 * KitTheme.widthScale + btnCancel.width : 6 * KitTheme.widthScale
        onClicked: recConfirmDialog.accepted()
        onReturnPressed: recConfirmDialog.accepted()
    }

    DLBoxButton {
        id: btnThird
        objectName: "btnThird"
        label: txtThird
        visible: btnThirdVisible
        width: recConfirmDialog.answerWidth
        height: 24 * KitTheme.heightScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: height / 2
        anchors.right: btnOK.left
        anchors.rightMargin: 20 * KitTheme.widthScale
        onClicked: recConfirmDialog.thirdChosen()
        onReturnPressed: recConfirmDialog.thirdChosen()
    }

    DLBoxButton {
        id: btnCancel
        objectName: "btnCancel"
        label: txtCancel
        visible: btnCancelVisible
        width: recConfirmDialog.answerWidth
        height: 24 * KitTheme.heightScale
        focus: !defaultFocusOK
        anchors.bottom: parent.bottom
        anchors.bottomMargin: height / 2
        anchors.right: parent.right
        anchors.rightMargin: 6 * KitTheme.widthScale
        onClicked: recConfirmDialog.rejected()
        onReturnPressed: recConfirmDialog.rejected()
    }
}
