import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's header row built from a column model: the headers it makes,
// their widths kept in the owner's properties, the sort clicks and the
// handle drags the hand-assembled rows report.
Item {
    id: root
    width: 600
    height: 200

    // The list's own width properties, as a list keeps them.
    property real widthColumnName: 120
    property real widthColumnStart: 100
    property real widthColumnNote: 150
    property bool noteShown: true
    property string nameTitle: "Name"
    property bool allChecked: false

    Component {
        id: checkCell
        KitCheckMark {
            objectName: "allCheck"
            anchors.centerIn: parent
            height: 14
            checked: root.allChecked
            onClicked: root.allChecked = !root.allChecked
        }
    }

    Component {
        id: rowComponent
        Item {
            property alias row: row
            width: 600
            height: 30
            KitHeaderRow {
                id: row
                widthOwner: root
                separatorColor: "lightgray"
                columns: [
                    { objectName: "headerColumnCheck", width: 30, resizable: false, cell: checkCell },
                    { objectName: "headerColumnName", text: root.nameTitle, widthProperty: "widthColumnName",
                      minimumWidth: 80, sortable: true, key: "name" },
                    { objectName: "headerColumnStart", text: "Start", widthProperty: "widthColumnStart",
                      minimumWidth: 60, sorted: true, key: "start" },
                    { objectName: "headerColumnNote", text: "Note", widthProperty: "widthColumnNote",
                      resizable: false, visible: root.noteShown }
                ]
            }
        }
    }

    // Columns set apart from the row: drawn wider than kept, sorted from the
    // start, a larger name, a separator of their own.
    property real widthColumnAddress: 100
    property real widthColumnExtra: 40
    property bool addressSorted: true

    Component {
        id: optionRowComponent
        Item {
            property alias row: optionRow
            width: 600
            height: 30
            KitHeaderRow {
                id: optionRow
                widthOwner: root
                separatorColor: "lightgray"
                columns: [
                    { objectName: "headerColumnAddress", text: "Address", widthProperty: "widthColumnAddress",
                      width: root.widthColumnAddress + root.widthColumnExtra, minimumWidth: 50,
                      sortable: true, sorted: root.addressSorted, sortDirection: root.addressSorted ? 1 : 2, fontSize: 20 },
                    { objectName: "headerColumnPlain", text: "Plain", width: 80, separatorColor: "red" }
                ]
            }
        }
    }

    SignalSpy { id: clickSpy; signalName: "headerClicked" }
    SignalSpy { id: resizeSpy; signalName: "columnResized" }

    TestCase {
        name: "KitHeaderRow"
        when: windowShown

        function init() {
            root.widthColumnAddress = 100
            root.widthColumnExtra = 40
            root.addressSorted = true
            root.widthColumnName = 120
            root.widthColumnStart = 100
            root.widthColumnNote = 150
            root.noteShown = true
            root.nameTitle = "Name"
            root.allChecked = false
        }

        function makeRow() {
            var holder = createTemporaryObject(rowComponent, root)
            verify(holder !== null)
            clickSpy.target = holder.row
            clickSpy.clear()
            resizeSpy.target = holder.row
            resizeSpy.clear()
            return holder.row
        }

        function part(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        function test_headersFromModel_data() {
            return [
                { tag: "check", name: "headerColumnCheck", x: 0, width: 30, text: "", resizable: false, arrow: false, sorted: false },
                { tag: "name", name: "headerColumnName", x: 30, width: 120, text: "Name", resizable: true, arrow: true, sorted: false },
                { tag: "start", name: "headerColumnStart", x: 150, width: 100, text: "Start", resizable: true, arrow: false, sorted: true },
                { tag: "note", name: "headerColumnNote", x: 250, width: 150, text: "Note", resizable: false, arrow: false, sorted: false }
            ]
        }

        function test_headersFromModel(data) {
            var row = makeRow()
            compare(row.count, 4)
            var header = part(row, data.name)
            compare(header.x, data.x)
            compare(header.width, data.width)
            compare(header.height, 30)
            compare(part(header, "txtHeaderName").text, data.text)
            compare(part(header, "recSeparator").visible, data.resizable)
            verify(Qt.colorEqual(part(header, "recSeparator").color, "lightgray"))
            compare(part(header, "imgButtonSorted").visible, data.arrow)
            compare(header.sorted, data.sorted)
        }

        function test_modelChangesKeepHeaders() {
            var row = makeRow()
            var name = part(row, "headerColumnName")
            root.nameTitle = "Channel Name"
            compare(part(name, "txtHeaderName").text, "Channel Name")
            compare(row.header(1), name)
            // A text set on the header itself lasts until the model is rebuilt.
            name.text = "x"
            root.nameTitle = "Name"
            compare(part(name, "txtHeaderName").text, "Name")
            // A column that goes away leaves no gap.
            root.noteShown = false
            compare(part(row, "headerColumnNote").visible, false)
            root.widthColumnName = 140
            compare(name.width, 140)
            tryCompare(part(row, "headerColumnStart"), "x", 170)
        }

        function test_sortClick() {
            var row = makeRow()
            var name = part(row, "headerColumnName")
            var arrow = part(name, "imgButtonSorted")
            mouseClick(name, 20, 15)
            compare(clickSpy.count, 1)
            compare(clickSpy.signalArguments[0][0], 1)
            compare(clickSpy.signalArguments[0][1].key, "name")
            compare(clickSpy.signalArguments[0][2], name)
            compare(name.sorted, true)
            compare(name.sortDirection, 1)
            compare(arrow.source.toString(), "qrc:/resource/SortUpIcon_UnSelected.png")
            mouseClick(name, 20, 15)
            compare(name.sortDirection, 2)
            compare(arrow.source.toString(), "qrc:/resource/SortDownIcon_Unselected.png")
            // A column without an arrow still reports the click; one sorted
            // from the start flips from there.
            var start = part(row, "headerColumnStart")
            mouseClick(start, 20, 15)
            compare(clickSpy.count, 3)
            compare(clickSpy.signalArguments[2][1].key, "start")
            compare(start.sorted, false)
            // A rebuilt model leaves the clicked state alone.
            root.nameTitle = "Channel Name"
            compare(start.sorted, false)
        }

        // The handle writes the owner's width: wider at will, narrower down
        // to the minimum.
        function test_dragResizes_data() {
            return [
                { tag: "wider", name: "headerColumnName", property: "widthColumnName", from: 120, drag: 30, to: 150 },
                { tag: "narrower", name: "headerColumnStart", property: "widthColumnStart", from: 100, drag: -25, to: 75 },
                { tag: "stops at minimum", name: "headerColumnStart", property: "widthColumnStart", from: 100, drag: -70, to: 60 },
                { tag: "below minimum stays", name: "headerColumnName", property: "widthColumnName", from: 70, drag: -20, to: 70 }
            ]
        }

        function test_dragResizes(data) {
            root[data.property] = data.from
            var row = makeRow()
            var header = part(row, data.name)
            var handle = part(header, "maResize")
            mousePress(handle, 2, 15)
            mouseMove(handle, 2 + data.drag, 15)
            mouseRelease(handle, 2 + data.drag, 15)
            compare(root[data.property], data.to)
            compare(header.width, data.to)
            verify(resizeSpy.count >= 1)
            var last = resizeSpy.signalArguments[resizeSpy.count - 1]
            compare(last[2], data.to)
        }

        function test_fixedColumnHasNoHandle() {
            var row = makeRow()
            var note = part(row, "headerColumnNote")
            compare(part(note, "maResize").enabled, false)
            mousePress(note, 148, 15)
            mouseMove(note, 170, 15)
            mouseRelease(note, 170, 15)
            compare(root.widthColumnNote, 150)
            compare(resizeSpy.count, 0)
        }

        function test_cellInHeader() {
            var row = makeRow()
            var box = part(row, "allCheck")
            compare(row.cell(0), box)
            compare(row.cell(1), null)
            compare(row.cell(9), null)
            mouseClick(box)
            compare(root.allChecked, true)
            compare(box.checked, true)
            // The click on the cell is the cell's, not a header click.
            compare(clickSpy.count, 0)
        }

        // A cell lies in its header as it would if written there by hand:
        // its own size, placed by its own anchors, and the header hands it out.
        function test_cellKeepsItsPlace() {
            var row = makeRow()
            var header = part(row, "headerColumnCheck")
            var box = part(row, "allCheck")
            compare(header.cellItem, box)
            compare(box.parent, header)
            compare(box.height, 14)
            compare(box.x, (header.width - box.width) / 2)
            compare(box.y, (header.height - box.height) / 2)
            compare(part(row, "headerColumnName").cellItem, null)
        }

        function makeOptionRow() {
            var holder = createTemporaryObject(optionRowComponent, root)
            verify(holder !== null)
            resizeSpy.target = holder.row
            resizeSpy.clear()
            return holder.row
        }

        function test_columnOptions_data() {
            return [
                { tag: "shown wider than kept", name: "headerColumnAddress", width: 140, fontSize: 20,
                  separator: "lightgray", sorted: true, direction: 1 },
                { tag: "plain", name: "headerColumnPlain", width: 80, fontSize: 11, separator: "red",
                  sorted: false, direction: 2 }
            ]
        }

        function test_columnOptions(data) {
            var header = part(makeOptionRow(), data.name)
            compare(header.width, data.width)
            compare(part(header, "txtHeaderName").font.pixelSize, data.fontSize)
            verify(Qt.colorEqual(part(header, "recSeparator").color, data.separator))
            compare(header.sorted, data.sorted)
            compare(header.sortDirection, data.direction)
        }

        // The drag changes the kept width from its own value; the header
        // shows it plus the extra room.
        function test_dragShownWiderColumn_data() {
            return [
                { tag: "wider", drag: 30, kept: 130 },
                { tag: "narrower", drag: -20, kept: 80 },
                { tag: "stops at minimum", drag: -80, kept: 50 }
            ]
        }

        function test_dragShownWiderColumn(data) {
            var header = part(makeOptionRow(), "headerColumnAddress")
            var handle = part(header, "maResize")
            mousePress(handle, 2, 15)
            mouseMove(handle, 2 + data.drag, 15)
            mouseRelease(handle, 2 + data.drag, 15)
            compare(root.widthColumnAddress, data.kept)
            compare(header.width, data.kept + 40)
            compare(resizeSpy.signalArguments[resizeSpy.count - 1][2], data.kept)
        }

        // A column as wide as wholeNameWidth(name) shows its name whole at
        // the full left margin; a few pixels less and it no longer does.
        function test_wholeNameWidth_data() {
            return [
                { tag: "short", text: "Name" },
                { tag: "long", text: "Model Name (Band)" },
                { tag: "japanese", text: "\u30e2\u30c7\u30eb\u540d (\u30d0\u30f3\u30c9)" }
            ]
        }

        function test_wholeNameWidth(data) {
            root.nameTitle = data.text
            var row = makeRow()
            var header = part(row, "headerColumnName")
            var name = part(header, "txtHeaderName")
            root.widthColumnName = row.wholeNameWidth(data.text)
            verify(!name.truncated, data.text + " whole in " + header.width)
            compare(name.mapToItem(header, 0, 0).x, row.textLeftMargin)
            root.widthColumnName -= 3
            verify(name.truncated || name.mapToItem(header, 0, 0).x < row.textLeftMargin,
                   data.text + " still at the full margin in " + header.width)
        }

        function test_startSortFlipsOnClick() {
            var header = part(makeOptionRow(), "headerColumnAddress")
            mouseClick(header, 20, 15)
            compare(header.sorted, false)
            compare(header.sortDirection, 2)
        }
    }
}
