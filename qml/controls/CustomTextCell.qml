import QtQuick 2.15

// A text cell of a list row: the text 10 units in from the
// left, vertically centred, neither clipped nor elided unless asked.
Item {
    property alias text: label.text

    height: parent ? parent.height : 0

    Text {
        id: label
        objectName: "label"
        x: 10 * widthScale
        width: parent.width - x
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
}
