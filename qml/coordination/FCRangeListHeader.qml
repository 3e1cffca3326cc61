import QtQuick 2.15

// The header row of a range list (the exclusions' or the inclusions'), at the
// table's top left inside its frame: a click on a column that sorts asks the
// owner to sort by that column's key; the first column's cell is the mark
// that checks or clears every row.
KitHeaderRow {
    id: rangeListHeader

    // The first column's cell, for the owner's column list.
    readonly property Component checkCell: Component {
        FCRangeCheckHeader {
            anchors.fill: parent
            onAllCheckClicked: rangeListHeader.allCheckClicked()
        }
    }

    signal sortRequested(Item header, var key)
    signal allCheckClicked()

    x: 1
    y: 1
    clip: true
    separatorColor: KitTheme.dividerColor
    onHeaderClicked: {
        if (column.key !== undefined)
            sortRequested(header, column.key)
    }
}
