import QtQuick 2.15

// A text cell of a list row: the text 10 units in from the
// left, vertically centred, neither clipped nor elided unless asked.
Item {
    property alias text: label.text

    height: parent ? parent.height : 0

    KitLabel {
        id: label
        objectName: "label"
        x: 10 * KitTheme.widthScale
        width: parent.width - x
        height: parent.height
        horizontalAlignment: Text.AlignLeft
    }
}
