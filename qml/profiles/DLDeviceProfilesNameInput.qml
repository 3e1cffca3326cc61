import QtQuick 2.15

// A name field of the profile's header (manufacturer, model or band): an
// input filling its frame, with the state the editor keeps for it: the
// longest name it takes (maxLength), the text loaded with the profile,
// whether the user edited it and the last text seen.
CustomGiveFocusOnCompleteTextInput {
    property int maxLength: 30
    property string loadedText: ""
    property bool edited: false
    property string lastText: ""

    activeFocusOnTab: true
    anchors.fill: parent
    anchors.leftMargin: 5 * KitTheme.widthScale
    color: baseTextColor
    font.pixelSize: KitTheme.normalFontSize
    verticalAlignment: TextInput.AlignVCenter
    validator: RegularExpressionValidator { regularExpression: /^[\x00-\x7F]*$/ }
}
