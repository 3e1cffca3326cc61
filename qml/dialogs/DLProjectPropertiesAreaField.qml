import QtQuick 2.15
import QtQuick.Controls 2.15

// A multi-line field of the Show tab: a bordered, scrolling text area at the
// right edge of its column holding one field of the running project
// properties (field), at most limit bytes of ASCII. Leaving the area hands
// the text to the dialog (commitShowField). inputObjectName is the area's
// objectName.
Rectangle {
    id: recAreaField

    property string field: ""
    property int limit: 20
    property string inputObjectName: ""
    readonly property alias input: areaInput

    x: parent.width - 19 * KitTheme.widthScale - width
    width: 160 * KitTheme.widthScale
    height: 3 * normalInputTextHeight
    color: "transparent"
    border.color: KitTheme.frameColor
    border.width: 1 * KitTheme.widthScale
    clip: true

    ScrollView {
        anchors.fill: parent

        TextArea {
            id: areaInput
            objectName: recAreaField.inputObjectName
            readonly property int maxLength: recAreaField.limit
            property string preText: ""
            property string focusText: ""
            wrapMode: TextEdit.Wrap
            verticalAlignment: TextEdit.AlignTop
            topPadding: 5 * KitTheme.widthScale
            bottomPadding: 5 * KitTheme.widthScale
            leftPadding: 5 * KitTheme.widthScale
            rightPadding: 5 * KitTheme.widthScale
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            background: null
            readOnly: isLimitMode
            enabled: !isLockScreen
            // Tab and Shift+Tab move to the next and previous field rather
            // than into the text.
            activeFocusOnTab: true
            Keys.onTabPressed: {
                var forward = !(event.modifiers & Qt.ShiftModifier)
                nextItemInFocusChain(forward).forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            }
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            text: recProjectProperties.showField(recAreaField.field)
            Component.onCompleted: preText = text
            onTextChanged: {
                recProjectProperties.checkMultiLine(areaInput)
                recProjectProperties.noteEdit(areaInput)
            }
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(areaInput, recAreaField.field)
            }
        }
    }
}
