import QtQuick 2.15
import QtQuick.Window 2.15

// Confirmation box: title, message, optional warning icon, OK and Cancel.
// It only reports the button pressed; the owner hides or destroys it.
CustomModalWindow {
    id: recConfirmDialog

    property string message: settingQML.confirmSure
    property string title: ""
    property bool btnCancelVisible: true
    property real dialogWidth: widthScale * 300
    property real dialogHeight: heightScale * 200
    property string txtOK: qsTr("OK")
    property string txtCancel: qsTr("Cancel")
    property bool defaultFocusOK: true
    property bool warningIconVisible: true
    property real dialogScreenPixelRatio: Screen.devicePixelRatio

    // The message wraps inside the box; the box grows taller than
    // dialogHeight when the wrapped text needs the room, never narrower or
    // lower than the owner's size.
    readonly property real textSideMargin: 10 * widthScale
    readonly property real buttonBand: (24 + 12 + 6) * heightScale
    readonly property real boxHeight: Math.max(dialogHeight, recTitleBar.height + rowMessage.height + 2 * buttonBand)

    signal accepted()
    signal rejected()

    visible: true
    color: "transparent"
    width: dialogWidth
    height: boxHeight
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowModal
    // Blocks the rest of the program while the box is open.
    modality: Qt.ApplicationModal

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

    MouseArea {
        anchors.fill: parent
        onClicked: console.debug("DLConfirm: click outside the buttons")
    }

    Rectangle {
        id: recFrame
        width: dialogWidth
        height: boxHeight
        anchors.centerIn: parent
        color: "#E74C3C"
        radius: 5

        Item {
            id: recTitleBar
            width: parent.width
            height: 22 * heightScale

            Text {
                text: recConfirmDialog.title
                anchors.left: parent.left
                anchors.leftMargin: 3 * widthScale
                anchors.verticalCenter: parent.verticalCenter
                color: baseTextColor
                font.pixelSize: largeFontSize
            }

            MouseArea {
                id: dragArea
                anchors.fill: parent
                property point pressPoint: Qt.point(0, 0)
                onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    if (!pressed)
                        return
                    recConfirmDialog.x = recConfirmDialog.x + (mouse.x - pressPoint.x)
                    recConfirmDialog.y = recConfirmDialog.y + (mouse.y - pressPoint.y)
                    recConfirmDialog.requestUpdate()
                }
            }
        }

        Rectangle {
            id: recMessageArea
            y: recTitleBar.height
            width: parent.width
            height: parent.height - recTitleBar.height
            color: "white"
            radius: 5

            Rectangle {
                width: parent.width
                height: 5
                color: "white"
            }

            Item {
                id: rowMessage
                objectName: "rowMessage"
                anchors.centerIn: parent
                height: Math.max(24 * heightScale, txtMessage.implicitHeight)
                width: txtMessage.x + txtMessage.width

                Image {
                    id: imgIcon
                    source: "qrc:/resource/WarningIcon.png"
                    visible: warningIconVisible
                    width: (warningIconVisible ? 30 : 0) * widthScale
                    height: 24 * heightScale
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                }

                Text {
                    id: txtMessage
                    objectName: "txtMessage"
                    text: recConfirmDialog.message
                    color: "black"
                    x: imgIcon.width + 5 * widthScale
                    width: Math.min(implicitWidth, dialogWidth - 2 * textSideMargin - x)
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    font.pixelSize: largeFontSize
                }
            }

            DLBoxButton {
                id: btnOK
                objectName: "btnOK"
                label: txtOK
                width: 80 * widthScale
                height: 24 * heightScale
                focus: defaultFocusOK
                anchors.bottom: parent.bottom
                anchors.bottomMargin: height / 2
                anchors.right: parent.right
                anchors.rightMargin: btnCancelVisible ? (20 + 80) * widthScale : 6 * widthScale
                onClicked: recConfirmDialog.accepted()
                onReturnPressed: recConfirmDialog.accepted()
            }

            DLBoxButton {
                id: btnCancel
                objectName: "btnCancel"
                label: txtCancel
                visible: btnCancelVisible
                width: 80 * widthScale
                height: 24 * heightScale
                focus: !defaultFocusOK
                anchors.bottom: parent.bottom
                anchors.bottomMargin: height / 2
                anchors.right: parent.right
                anchors.rightMargin: 6 * widthScale
                onClicked: recConfirmDialog.rejected()
                onReturnPressed: recConfirmDialog.rejected()
            }
        }
    }
}
