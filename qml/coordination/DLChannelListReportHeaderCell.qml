import QtQuick 2.15

// A header cell of the channel list report: white text centred on grey, a
// black line on its right. A title wider than the cell less its margins
// (a language's longer words) takes a smaller font instead of touching the line.
Rectangle {
    // Room kept between the title and the cell's sides.
    readonly property real textSideMargin: 4

    property alias text: txtHeader.text
    property alias textObjectName: txtHeader.objectName

    height: parent.height
    color: KitTheme.reportHeaderColor

    Text {
        id: txtHeader
        anchors.centerIn: parent
        width: parent.width - 2 * parent.textSideMargin
        horizontalAlignment: Text.AlignHCenter
        color: KitTheme.baseTextColor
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
