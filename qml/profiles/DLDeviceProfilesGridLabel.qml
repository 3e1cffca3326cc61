import QtQuick 2.15

// A heading cell of the Filter/Intermodulation page's grids: "#5e6d72", the
// text centred in white.
Rectangle {
    id: cell

    property string text: ""
    property string textObjectName: ""

    height: baseSmallButtonHeight
    color: KitTheme.headingColor

    Text {
        objectName: cell.textObjectName
        anchors.centerIn: parent
        color: baseTextColor
        font.pixelSize: KitTheme.normalFontSize
        text: cell.text
    }
}
