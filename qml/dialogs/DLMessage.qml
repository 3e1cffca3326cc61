import QtQuick 2.15
import QtQuick.Window 2.15

// Message box: title, message and one OK button. It only reports the press;
// the owner hides or destroys it.
CustomModalWindow {
    id: recMessageDialog

    property string message: settingQML.confirmSure
    property string title: qsTr("")
    property real dialogWidth: widthScale * 380
    property real dialogHeight: heightScale * 200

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

    MouseArea {
        anchors.fill: parent
        onClicked: console.debug("DLMessage: click outside the button")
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
                text: recMessageDialog.title
                anchors.left: parent.left
                anchors.leftMargin: 3 * widthScale
                anchors.verticalCenter: parent.verticalCenter
                color: baseTextColor
                font.pixelSize: largeFontSize
            }

            MouseArea {
                anchors.fill: parent
                property point pressPoint: Qt.point(0, 0)
                onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    if (!pressed)
                        return
                    recMessageDialog.x = recMessageDialog.x + (mouse.x - pressPoint.x)
                    recMessageDialog.y = recMessageDialog.y + (mouse.y - pressPoint.y)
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
                width: Math.min(imgIcon.width + txtMessage.implicitWidth, dialogWidth - 2 * textSideMargin)

                Image {
                    id: imgIcon
                    source: "qrc:/resource/WarningIcon.png"
                    visible: false
                    width: 30 * widthScale
                    height: 24 * heightScale
                    fillMode: Image.PreserveAspectFit
                }

                Text {
                    id: txtMessage
                    objectName: "txtMessage"
                    text: recMessageDialog.message
                    color: "black"
                    x: 3 * widthScale
                    width: Math.min(implicitWidth, parent.width - x)
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    font.pixelSize: largeFontSize
                }
            }

            DLBoxButton {
                id: btnOK
                objectName: "btnOK"
                label: qsTr("OK")
                width: 64 * widthScale
                height: 24 * heightScale
                focus: true
                anchors.bottom: parent.bottom
                anchors.bottomMargin: height / 2
                anchors.right: parent.right
                anchors.rightMargin: 6 * widthScale
                onClicked: recMessageDialog.accepted()
                onReturnPressed: {
                    console.debug("DLMessage: Return on OK")
                    recMessageDialog.accepted()
                }
            }
        }
    }
}
