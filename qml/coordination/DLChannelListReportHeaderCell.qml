import QtQuick 2.15

// A header cell of the channel list report: white text centred on grey, a black line on its right.
Rectangle {
    property alias text: txtHeader.text
    property alias textObjectName: txtHeader.objectName

    height: parent.height
    color: KitTheme.reportHeaderColor

    Text {
        id: txtHeader
        anchors.centerIn: parent
        color: KitTheme.baseTextColor
        font.pixelSize: channelListReport.fontNormal
    }

    Rectangle {
        z: 1
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: KitTheme.inkColor
    }
}
