import QtQuick 2.15

// A one-line text input that hands the keyboard focus to its parent when
// editing is finished, so that further keys no longer reach the text.
TextInput {
    onEditingFinished: {
        // Finishing by clicking elsewhere has already moved the focus away:
        // leave it there.
        if (activeFocus && parent)
            parent.forceActiveFocus()
    }
}
