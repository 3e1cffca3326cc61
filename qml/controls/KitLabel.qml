import QtQuick 2.15

// The house label: the text colour and size most of the screens use,
// centred vertically in the height it is given. Anything else (size, colour,
// alignment, elide) is set on the label like on any Text; a label with a
// height of its own that wants its text at the top sets
// verticalAlignment: Text.AlignTop. Its accessible name is its text.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    color: KitTheme.baseTextColor
    font.pixelSize: KitTheme.normalFontSize
    verticalAlignment: Text.AlignVCenter
}
