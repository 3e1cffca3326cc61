import QtQuick 2.15

// The thin white frame around a text field of the settings columns, one row
// high; the field inside is clipped to it.
Rectangle {
    height: heightItem
    radius: KitTheme.widthScale * 2
    clip: true
    border.width: KitTheme.widthScale * 1
    border.color: KitTheme.frameColor
    color: "transparent"
}
