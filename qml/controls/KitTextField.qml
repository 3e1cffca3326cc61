import QtQuick 2.15

// The house one-line text field: a TextInput that hands the keyboard focus
// to its parent when editing is finished (Return, Enter, or a click that
// took the focus elsewhere), so that further keys no longer reach the text.
// Everything else (font, colour, alignment, validator, length) is set as on
// any TextInput.
TextInput {
    onEditingFinished: {
        // Finishing by clicking elsewhere has already moved the focus away:
        // leave it there.
        if (activeFocus && parent)
            parent.forceActiveFocus()
    }
}
