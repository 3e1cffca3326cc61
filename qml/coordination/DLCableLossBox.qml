import QtQuick 2.15

// The white-framed box of a value of the Cable Loss Calculation Tool, in
// the value column (two fifths across the row).
Rectangle {
    x: parent.width * 2 / 5
    width: 220 * KitTheme.widthScale
    height: baseSmallButtonHeight
    color: "transparent"
    radius: 2 * KitTheme.widthScale
    border.width: 1 * KitTheme.widthScale
    border.color: KitTheme.frameColor
    clip: true
}
