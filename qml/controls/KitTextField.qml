import QtQuick 2.15

// The house one-line text field: a TextInput that hands the keyboard focus
// to its parent when editing is finished (Return, Enter, or a click that
// took the focus elsewhere), so that further keys no longer reach the text.
// Reached by Tab or Shift+Tab, it selects what it shows, so that what is
// typed next replaces it (a value filled in for the user is never added to).
// Everything else (font, colour, alignment, validator, length) is set as on
// any TextInput.
TextInput {
    id: kitTextField

    // Nothing typed since the field took the keys.
    property bool untouchedSinceFocus: false

    onActiveFocusChanged: untouchedSinceFocus = activeFocus
    onTextEdited: untouchedSinceFocus = false
    // The Tab that moved the keys here was pressed in the field before:
    // its release is the first key this field sees.
    Keys.onReleased: {
        if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) && untouchedSinceFocus && !event.isAutoRepeat)
            selectAll()
        event.accepted = false
    }
    onEditingFinished: {
        // Finishing by clicking elsewhere has already moved the focus away:
        // leave it there.
        if (activeFocus && parent)
            parent.forceActiveFocus()
    }
}
