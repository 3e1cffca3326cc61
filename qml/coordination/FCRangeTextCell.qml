import QtQuick 2.15

// A name or note cell of the Exclusions and Inclusions lists: an editor
// showing shownText that emits focused() when it takes the focus and
// committed(text) when editing finishes.
Rectangle {
    id: rangeTextCell

    property alias inputObjectName: rangeTextCellInput.objectName
    property alias shownText: rangeTextCellInput.shownText
    readonly property alias input: rangeTextCellInput

    signal focused()
    signal committed(string text)

    height: parent.height
    color: "transparent"

    FCRangeInput {
        id: rangeTextCellInput
        clip: true
        onFocused: rangeTextCell.focused()
        onCommitted: rangeTextCell.committed(text)
    }
}
