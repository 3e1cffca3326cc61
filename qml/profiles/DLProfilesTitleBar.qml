import QtQuick 2.15

// The title bar of the profile windows (Device Profiles, Quick Check): the
// window's name at the left and the close picture at the right, on the dark
// strip; none on macOS, where the system draws the title. Items declared in
// it (a drag area) lie under the name and the close picture.
Rectangle {
    id: titleBar
    objectName: "titleBar"

    property alias txtHeaderTitle: txtHeaderTitle
    // The area of the close picture, which takes the focus on a close.
    property alias closeArea: closeArea
    // The close picture in a square of the bar's height, or at its own width.
    property bool squareCloseIcon: true
    default property alias underContent: underLayer.data

    signal closeClicked()

    width: parent.width
    height: isMacOS ? 0 : baseButtonHeight + radius
    visible: !isMacOS
    color: "#202A32"

    Item {
        id: underLayer
        anchors.fill: parent
    }

    Rectangle {
        y: titleBar.radius
        width: parent.width
        height: baseButtonHeight
        color: "#202A32"

        Text {
            id: txtHeaderTitle
            objectName: "txtHeaderTitle"
            x: 10 * widthScale
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }

        Image {
            objectName: "imgMonitorSettingCloseButton"
            height: parent.height
            width: titleBar.squareCloseIcon ? height : implicitWidth
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/resource/CloseIcon.png"
            fillMode: Image.PreserveAspectFit

            MouseArea {
                id: closeArea
                anchors.fill: parent
                onClicked: titleBar.closeClicked()
            }
        }
    }
}
