import QtQuick 2.15

// One entry of a channel row's group or channel drop-down: a grey chip with
// the entry's text on a white row that lights up under the pointer.
Rectangle {
    id: menuEntry

    property string text: ""
    property real chipX: 5 * KitTheme.widthScale
    property real chipWidth: 0
    property int textAlignment: Text.AlignHCenter
    property color hoverColor: KitTheme.menuHoverColor
    property string textObjectName: ""
    property string areaObjectName: ""

    signal clicked()

    color: KitTheme.entryColor

    MouseArea {
        objectName: menuEntry.areaObjectName
        anchors.fill: parent
        hoverEnabled: true
        enabled: !isDlMsgShowing
        onEntered: menuEntry.color = menuEntry.hoverColor
        onExited: menuEntry.color = KitTheme.entryColor
        onClicked: menuEntry.clicked()
    }

    Rectangle {
        x: menuEntry.chipX
        y: parent.height / 2 - height / 2
        width: menuEntry.chipWidth
        height: 18 * KitTheme.heightScale
        color: KitTheme.cellColor
        radius: 2 * KitTheme.widthScale

        Text {
            objectName: menuEntry.textObjectName
            z: 1
            anchors.fill: parent
            color: baseTextColor
            horizontalAlignment: menuEntry.textAlignment
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: KitTheme.normalFontSize * 1.2
            text: menuEntry.text
        }
    }
}
