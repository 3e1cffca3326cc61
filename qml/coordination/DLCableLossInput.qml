import QtQuick 2.15

// The text of a value of the Cable Loss Calculation Tool, filling its box
// after a small left margin.
CustomGiveFocusOnCompleteTextInput {
    anchors.fill: parent
    anchors.leftMargin: 5 * KitTheme.widthScale
    verticalAlignment: TextInput.AlignVCenter
    color: baseTextColor
    font.pixelSize: KitTheme.normalFontSize
}
