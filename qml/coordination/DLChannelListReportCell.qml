import QtQuick 2.15

// A cell of a channel list report row: black text from the left, a black line on its right.
// A text longer than the cell is printed smaller so that it shows whole.
Rectangle {
    property alias text: txtCell.text
    property alias textObjectName: txtCell.objectName

    height: parent.height
    color: "transparent"
    clip: true

    Text {
        id: txtCell
        x: 10
        width: parent.width - 14
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        color: KitTheme.inkColor
        font.pixelSize: channelListReport.fontNormal
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
    }

    Rectangle {
        z: 1
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: KitTheme.inkColor
    }
}
