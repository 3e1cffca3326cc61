import QtQuick 2.15

// The header row of a list, built from a column model: one CustomResizeHeader
// per column, in order. Each entry of columns is an object with
//   objectName     the header's objectName (for findChild)
//   text           the column name
//   widthProperty  the name of the property of widthOwner that holds the
//                  column's width; dragging the handle writes it
//   width          the width, for a column without widthProperty; with one,
//                  the width shown while a drag still changes the property
//                  from its own value (a column drawn wider than it is kept)
//   minimumWidth   the narrowest the handle makes the column (default 0)
//   resizable      false: no handle, no separator (default true)
//   sortable       true: the sort arrow shows and flips on each click
//   sorted         the header's sorted flag before the first click (default
//                  false); each click flips it
//   sortDirection  the arrow before the first click: 1 up, 2 down (default
//                  2); each click flips it
//   fontSize       the size of this column's name (default the row's)
//   separatorColor this column's separator (default the row's)
//   visible        false: the column is left out of the row
//   cell           a Component drawn inside the header (e.g. a check mark);
//                  the header's cellItem, and cell(index), is what it made
//   key            anything the owner wants back with the signals
// Each header's accessible name is its column's text.
// wholeNameWidth(text) is the width a column needs for its name to show whole.
// The row emits headerClicked(index, column, header) on a click on a header
// (header.sorted and header.sortDirection hold the new sort state) and
// columnResized(index, column, width) after a drag of a handle.
//
// The model may be rebuilt at will (e.g. because a text or a visible flag
// changed): the headers stay as long as the number of columns does, so a
// drag in progress is not cut off.
Row {
    id: kitHeaderRow

    property var columns: []
    property QtObject widthOwner: null
    property color separatorColor: KitTheme.headerColor
    property color textColor: KitTheme.headerColor
    property real fontSize: KitTheme.normalFontSize
    property real textLeftMargin: KitTheme.widthScale * 10

    readonly property int count: kitHeaderRowRepeater.count

    signal headerClicked(int index, var column, Item header)
    signal columnResized(int index, var column, real width)

    // The header of column index, or null.
    function header(index) {
        return kitHeaderRowRepeater.itemAt(index)
    }

    // The width a column needs to show text, its name, whole in this row's
    // font, from the left margin up to a pixel before the separator (the sort
    // arrow aside).
    function wholeNameWidth(text) {
        return Math.ceil(textLeftMargin + kitHeaderRowFont.advanceWidth(text || "") + KitTheme.widthScale * 2)
    }

    // The item column index's cell made, or null.
    function cell(index) {
        var header = kitHeaderRowRepeater.itemAt(index)
        return header ? header.cellItem : null
    }

    // The width a column gets when its handle moves by movement: wider
    // without limit, narrower down to its minimum; a column already below its
    // minimum does not shrink further.
    function resizedWidth(current, minimum, movement) {
        if (movement > 0)
            return current + movement
        if (current > minimum)
            return current + movement < minimum ? minimum : current + movement
        return current
    }

    function columnWidth(column) {
        if (widthOwner !== null && column.widthProperty !== undefined)
            return widthOwner[column.widthProperty]
        return column.width !== undefined ? column.width : 0
    }

    // The width the header takes.
    function shownWidth(column) {
        return column.width !== undefined ? column.width : columnWidth(column)
    }

    function resizeColumn(index, movement) {
        var column = columns[index]
        var width = resizedWidth(columnWidth(column), column.minimumWidth || 0, movement)
        if (widthOwner !== null && column.widthProperty !== undefined)
            widthOwner[column.widthProperty] = width
        columnResized(index, column, width)
    }

    height: parent ? parent.height : 0

    FontMetrics {
        id: kitHeaderRowFont
        font.pixelSize: kitHeaderRow.fontSize
    }

    Repeater {
        id: kitHeaderRowRepeater
        model: kitHeaderRow.columns.length

        CustomResizeHeader {
            id: kitHeaderCell

            readonly property var column: kitHeaderRow.columns[index] || ({})
            // What the column's cell made, or null. The cell is made as a
            // child of the header (its own size, its anchors on the header)
            // and made again only when the column's cell changes.
            property Item cellItem: null
            property var cellMadeFrom: null
            readonly property var cellComponent: column.cell !== undefined ? column.cell : null

            function makeCell() {
                if (cellComponent === cellMadeFrom)
                    return
                if (cellItem !== null)
                    cellItem.destroy()
                cellMadeFrom = cellComponent
                cellItem = cellComponent !== null ? cellComponent.createObject(kitHeaderCell) : null
            }

            onCellComponentChanged: makeCell()
            Component.onCompleted: makeCell()

            objectName: column.objectName || ""
            text: column.text || ""
            // A rebuilt model (a language change) gives the header its
            // column's text back, also one set on the header itself.
            onColumnChanged: text = Qt.binding(function () { return kitHeaderCell.column.text || "" })
            Accessible.role: Accessible.ColumnHeader
            Accessible.name: text
            width: kitHeaderRow.shownWidth(column)
            height: kitHeaderRow.height
            minimumWidth: column.minimumWidth || 0
            resizable: column.resizable !== false
            haveSortImage: column.sortable === true
            sorted: column.sorted === true
            sortDirection: column.sortDirection === 1 ? 1 : 2
            visible: column.visible !== false
            itemColor: column.separatorColor !== undefined ? column.separatorColor : kitHeaderRow.separatorColor
            colorText: kitHeaderRow.textColor
            fontSizeHeader: column.fontSize !== undefined ? column.fontSize : kitHeaderRow.fontSize
            textLeftMargin: kitHeaderRow.textLeftMargin

            onSeperatorMoved: kitHeaderRow.resizeColumn(index, movement)
            onHeaderClick: kitHeaderRow.headerClicked(index, column, kitHeaderCell)
        }
    }
}
