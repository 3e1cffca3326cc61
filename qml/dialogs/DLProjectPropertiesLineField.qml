import QtQuick 2.15

// One line of the Show tab: a bordered input at the right edge of its
// column holding one field of the running project properties (field), at
// most limit characters of ASCII. Leaving the input or Return hands the text
// to the dialog (commitShowField). inputObjectName is the input's objectName.
Rectangle {
    id: recLineField

    property string field: ""
    property int limit: 30
    property string inputObjectName: ""

    x: parent.width - 19 * KitTheme.widthScale - width
    width: 160 * KitTheme.widthScale
    height: normalInputTextHeight
    color: "transparent"
    border.color: KitTheme.frameColor
    border.width: 1 * KitTheme.widthScale
    clip: true

    CustomGiveFocusOnCompleteTextInput {
        activeFocusOnTab: true
        id: lineInput
        objectName: recLineField.inputObjectName
        property string focusText: ""
        anchors.fill: parent
        anchors.leftMargin: 5 * KitTheme.widthScale
        verticalAlignment: TextInput.AlignVCenter
        color: baseTextColor
        font.pixelSize: KitTheme.normalFontSize
        readOnly: isLimitMode
        enabled: !isLockScreen
        maximumLength: recProjectProperties.lengthLimit(recLineField.limit,
                                                        recProjectProperties.showField(recLineField.field))
        validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
        text: recProjectProperties.showField(recLineField.field)
        onActiveFocusChanged: {
            if (activeFocus)
                focusText = text
            else
                recProjectProperties.commitShowField(lineInput, recLineField.field)
        }
        onTextChanged: recProjectProperties.noteEdit(lineInput)
        onEditingFinished: recProjectProperties.commitShowField(lineInput, recLineField.field)
    }
}
