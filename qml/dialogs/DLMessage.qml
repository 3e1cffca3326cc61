import QtQuick 2.15
import QtQuick.Window 2.15

// Message box: title, message and one OK button. It only reports the press;
// the owner hides or destroys it.
DLMessageBoxFrame {
    id: recMessageDialog

    dialogWidth: KitTheme.widthScale * 380
    messageRow: rowMessage
    outsideClickNote: "DLMessage: click outside the button"
    // Escape answers as OK does.
    onEscapePressed: accepted()

    Item {
        id: rowMessage
        objectName: "rowMessage"
        anchors.centerIn: parent
        height: Math.max(24 * KitTheme.heightScale, txtMessage.implicitHeight)
        width: Math.min(30 * KitTheme.widthScale + txtMessage.width, dialogWidth - 2 * textSideMargin)

        // A long message wraps into lines of about one length.
        KitWrappedText {
            id: txtMessage
            objectName: "txtMessage"
            text: recMessageDialog.message
            color: KitTheme.inkColor
            x: 3 * KitTheme.widthScale
            maximumWidth: dialogWidth - 2 * textSideMargin - x
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: largeFontSize
        }
    }

    DLBoxButton {
        id: btnOK
        objectName: "btnOK"
        label: qsTr("OK")
        width: Math.max(64 * KitTheme.widthScale, widthForText)
        height: 24 * KitTheme.heightScale
        focus: true
        anchors.bottom: parent.bottom
        anchors.bottomMargin: height / 2
        anchors.right: parent.right
        anchors.rightMargin: 6 * KitTheme.widthScale
        onClicked: recMessageDialog.accepted()
        onReturnPressed: {
            console.debug("DLMessage: Return on OK")
            recMessageDialog.accepted()
        }
    }
}
