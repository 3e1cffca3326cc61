import QtQuick 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus

// An editable cell text of the Exclusions and Inclusions lists: a frequency
// (digits and one point) or a name or note (ASCII, no longer in bytes than
// maximumLength). It shows shownText until the user types; restore() shows
// shownText again after an edit.
CustomGiveFocusOnCompleteTextInput {
    id: rangeInput

    property string shownText: ""
    property bool frequency: false
    property string preText: ""

    signal focused()
    signal committed()

    function restore() {
        text = Qt.binding(function () { return rangeInput.shownText })
    }

    x: 10 * widthScale
    width: parent.width - x
    height: parent.height
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: normalFontSize
    color: baseTextColor
    maximumLength: frequency ? 10 : 30
    validator: frequency ? frequencyValidator : asciiValidator
    text: shownText

    onActiveFocusChanged: {
        if (activeFocus)
            focused()
    }
    onTextChanged: {
        if (frequency)
            return
        if (settingQML.exceedsByteLength(text, maximumLength))
            text = preText
        preText = text
    }
    onEditingFinished: {
        // Another window took the activation: the edit goes on.
        if (!EditFocus.lostToAnotherWindow(rangeInput, Window.activeFocusItem))
            committed()
    }

    RegularExpressionValidator {
        id: frequencyValidator
        regularExpression: /^[0-9]*\.?[0-9]*$/
    }
    RegularExpressionValidator {
        id: asciiValidator
        regularExpression: /^[\x00-\x7F]*$/
    }
}
