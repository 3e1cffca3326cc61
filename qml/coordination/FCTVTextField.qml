import QtQuick 2.15

// A labelled text field of the TV channel settings: the label at the left
// and, fieldWidth wide at the right, a framed input of up to 30 ASCII
// characters. The owner hears each change of the text and each commit
// (Return, or the field losing focus).
Item {
    id: tvTextField

    property alias label: tvTextFieldLabel.text
    property real fieldWidth: 0
    property alias inputObjectName: tvTextFieldInput.objectName
    readonly property alias input: tvTextFieldInput

    signal inputTextChanged()
    signal committed()

    KitLabel {
        id: tvTextFieldLabel
        height: parent.height
    }

    Rectangle {
        x: parent.width - tvTextField.fieldWidth
        width: tvTextField.fieldWidth
        height: parent.height
        color: "transparent"
        border.color: baseTextColor
        border.width: 1 * KitTheme.widthScale
        radius: 3 * KitTheme.widthScale

        CustomGiveFocusOnCompleteTextInput {
            id: tvTextFieldInput
            activeFocusOnTab: true
            property string preText: ""
            property bool edited: false
            anchors.fill: parent
            anchors.leftMargin: 5 * KitTheme.widthScale
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            maximumLength: 30
            validator: RegularExpressionValidator { regularExpression: /^[\x00-\x7F]*$/ }
            onTextEdited: edited = true
            onTextChanged: tvTextField.inputTextChanged()
            onEditingFinished: tvTextField.committed()
            onFocusChanged: {
                if (!focus) {
                    tvTextField.committed()
                    edited = false
                }
            }
        }
    }
}
