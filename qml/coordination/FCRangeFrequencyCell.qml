import QtQuick 2.15

// A frequency cell of the Exclusions and Inclusions lists (the start or the
// end of a range). The editor shows shownText; when it takes the focus it
// remembers the record's stored value, and on a commit it hands the typed
// text and that value to commit(text, previous), which answers whether the
// stored value changed, and shows the record's value again.
Rectangle {
    id: rangeFrequencyCell

    property var record: null
    // The record's field the cell edits ("freqStart" or "freqEnd").
    property string field: "freqStart"
    property var commit: null
    property alias inputObjectName: rangeFrequencyCellInput.objectName
    property alias shownText: rangeFrequencyCellInput.shownText
    property alias editable: rangeFrequencyCellInput.enabled
    property alias inputVisible: rangeFrequencyCellInput.visible
    readonly property alias input: rangeFrequencyCellInput
    property real previous: -1

    signal focused()
    signal committed()

    height: parent.height
    color: "transparent"
    clip: true

    FCRangeInput {
        id: rangeFrequencyCellInput
        frequency: true
        onFocused: {
            rangeFrequencyCell.previous = rangeFrequencyCell.record[rangeFrequencyCell.field]
            rangeFrequencyCell.focused()
        }
        onCommitted: {
            var cell = rangeFrequencyCell
            if (cell.commit && cell.commit(text, cell.previous))
                cell.previous = cell.record[cell.field]
            restore()
            cell.committed()
        }
    }
}
