import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down field of the Device Profiles editor: a label band over a box
// that shows the value, with the arrow button at its right. A click on the
// box opens `menu` while `opensWhen` holds. The editor puts its label Text
// into `labelCell`, its value Text into `box` and its Menu into the field.
Rectangle {
    id: field

    property var menu: null
    property bool opensWhen: true
    property bool dimmed: false
    property alias labelCell: labelCell
    property alias box: box

    signal aboutToOpen()

    function activate() {
        if (!opensWhen || !menu)
            return
        aboutToOpen()
        menu.open()
    }

    color: "transparent"
    width: 140 * KitTheme.widthScale
    height: 2 * baseSmallButtonHeight

    Rectangle {
        id: labelCell
        width: parent.width
        height: baseSmallButtonHeight
        color: KitTheme.headingColor
    }

    Rectangle {
        id: box
        objectName: field.objectName + "Box"
        y: baseSmallButtonHeight
        width: parent.width
        height: baseSmallButtonHeight
        color: KitTheme.panelColor
        radius: 2 * KitTheme.widthScale
        border.width: 1 * KitTheme.widthScale
        border.color: field.dimmed ? KitTheme.disabledColor : KitTheme.frameColor

        Rectangle {
            anchors.right: parent.right
            width: 20 * KitTheme.widthScale
            height: parent.height
            radius: 2 * KitTheme.widthScale
            color: "transparent"

            Image {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                source: "qrc:/resource/Open_Unit.png"
                fillMode: Image.PreserveAspectFit
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: field.activate()
        }
    }
}
