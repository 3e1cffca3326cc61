import QtQuick 2.15

// The text field of a port row of the Network column: up to five digits,
// filling its row's frame.
CustomGiveFocusOnCompleteTextInput {
    // Where Tab leads.
    property Item nextTabTarget: null

    anchors.fill: parent
    anchors.leftMargin: KitTheme.widthScale * 5
    verticalAlignment: TextInput.AlignVCenter
    color: baseTextColor
    font.pixelSize: KitTheme.normalFontSize
    maximumLength: 5
    validator: RegExpValidator { regExp: /^[0-9]*$/ }
    KeyNavigation.tab: nextTabTarget
}
