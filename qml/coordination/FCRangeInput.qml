import QtQuick 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus

// An editable cell text of the Exclusions and Inclusions lists: a frequency
// (digits and one point) or a name or note (ASCII, no longer in bytes than
// maximumLength). It shows shownText until the user types; restore() shows
// shownText again after an edit.
CustomGiveFocusOnCompleteTextInput {
    id: rangeInput
    readonly property Setting settingQML: SharedContext.setting

    property string shownText: ""
    property bool frequency: false
    property string preText: ""
    // The list's keeper of an edit over a rebuild of its rows (when the list
    // has one), and this cell's key in it: its column and its record.
    readonly property var editKeeper: typeof rangeEditKeeper !== "undefined" ? rangeEditKeeper : null
    readonly property string editKey: objectName + " " + (typeof record !== "undefined" && record ? (record.symbolType || "") + record.id : "")

    // Set while Tab or Shift+Tab takes the keys on to the next field of the
    // window: the commit that follows leaves them there.
    property bool tabbing: false

    signal focused()
    signal committed()

    // The keys go on to the next (or the previous) field in reading order;
    // the edit is committed on the way as when the field loses the keys.
    function tabOn(forward) {
        var next = nextItemInFocusChain(forward)
        if (!next || next === rangeInput)
            return
        tabbing = true
        try {
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        } finally {
            tabbing = false
        }
    }

    // Whether the user has typed into the cell.
    function editOpen() {
        return text !== shownText
    }

    // What taking the focus does to the row (select it, make it current),
    // done before a rebuilt cell takes an edit over.
    function beforeResume() {
        focused()
    }

    function restore() {
        text = Qt.binding(function () { return rangeInput.shownText })
    }

    x: 10 * KitTheme.widthScale
    width: parent.width - x
    height: parent.height
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: KitTheme.normalFontSize
    color: baseTextColor
    maximumLength: frequency ? 10 : 30
    validator: frequency ? frequencyValidator : asciiValidator
    text: shownText
    activeFocusOnTab: true

    Keys.onTabPressed: tabOn(!(event.modifiers & Qt.ShiftModifier))
    Keys.onBacktabPressed: tabOn(false)

    onActiveFocusChanged: {
        if (!activeFocus)
            return
        if (editKeeper)
            editKeeper.began(rangeInput)
        focused()
    }
    Component.onCompleted: {
        if (editKeeper && editKeeper.kept) {
            var keeper = editKeeper
            Qt.callLater(function () { keeper.take(rangeInput) })
        }
    }
    onTextChanged: {
        if (frequency)
            return
        if (settingQML.exceedsByteLength(text, maximumLength))
            text = preText
        preText = text
    }
    onEditingFinished: {
        // Another window took the activation, or the rows are built anew
        // (the edit goes on in the new cell): the edit goes on.
        if (editKeeper && editKeeper.rebuilding)
            return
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
