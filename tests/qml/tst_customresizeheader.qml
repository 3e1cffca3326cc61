import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The column header and the image check box, driven by the mouse.
// The test case is not visual: the items under test live in this visible root.
Item {
    id: root
    width: 400
    height: 200

    Component {
        id: headerComponent
        Item {
            property alias header: header
            width: 120
            height: 30
            CustomResizeHeader { id: header; width: 120; text: "Frequency" }
        }
    }

    Component {
        id: checkboxComponent
        CustomCheckbox { x: 200; y: 60 }
    }

    SignalSpy { id: clickSpy; signalName: "headerClick" }
    SignalSpy { id: moveSpy; signalName: "seperatorMoved" }

    Component { id: signalSpyComponent; SignalSpy {} }

    SpectrallTestCase {
        id: tc
        name: "CustomResizeHeader"
        when: windowShown

        function makeHeader(props) {
            var holder = createTemporaryObject(headerComponent, root)
            var header = holder.header
            for (var key in props)
                header[key] = props[key]
            clickSpy.target = header
            clickSpy.clear()
            moveSpy.target = header
            moveSpy.clear()
            return header
        }

        function test_headerClick_data() {
            return [
                { tag: "without sort image only sorted flips", sortImage: false, start: 2, direction: 2 },
                { tag: "down arrow turns up", sortImage: true, start: 2, direction: 1 },
                { tag: "any other value turns down", sortImage: true, start: 0, direction: 2 }
            ]
        }

        function test_headerClick(data) {
            var header = makeHeader({ haveSortImage: data.sortImage, sortDirection: data.start })
            var arrow = findChild(header, "imgButtonSorted")
            compare(arrow.visible, data.sortImage)
            compare(arrow.source.toString(), data.start === 2 ? "qrc:/resource/SortDownIcon_Unselected.png"
                                                               : "qrc:/resource/SortUpIcon_UnSelected.png")
            mouseClick(header, 20, 15)
            compare(clickSpy.count, 1)
            compare(header.sorted, true)
            compare(header.sortDirection, data.direction)
        }

        function test_edgeIsNoHeaderClick_data() {
            return [ { tag: "resizable", resizable: true }, { tag: "fixed", resizable: false } ]
        }

        function test_edgeIsNoHeaderClick(data) {
            var header = makeHeader({ resizable: data.resizable })
            compare(findChild(header, "recSeparator").visible, data.resizable)
            mouseClick(header, 117, 15)
            compare(clickSpy.count, 0)
            compare(header.sorted, false)
        }

        // A name that fits left of the drag handle shows whole, with or
        // without room for the sort arrow; a name wider than its column ends
        // in "…" left of the separator and sort arrow and shows in full as a
        // tooltip; a column too narrow even for "…" still shows the "…".
        // spare: a width that many pixels wider than the name needs without
        // the arrow (margin 10, name, a pixel and the separator) instead of a
        // fixed width.
        function test_longNameElided_data() {
            return [
                { tag: "fits", width: 120, text: "Start", sortImage: false, elided: false },
                { tag: "too long", width: 90, text: "Concerned Channel", sortImage: false, elided: true },
                { tag: "too long with sort arrow", width: 110, text: "Model Name (Band)", sortImage: true, elided: true },
                { tag: "short column", width: 40, text: "Group/Channel", sortImage: false, elided: true },
                { tag: "short name in a 40-px column with sort arrow", width: 40, text: "ID", sortImage: true, elided: false },
                { tag: "fits with 1 px to spare, no room for the arrow", spare: 1, text: "Identify", sortImage: true,
                  elided: false, arrow: false },
                { tag: "fits exactly", spare: 0, text: "TX Power", sortImage: false, elided: false },
                { tag: "fits with room for the arrow", spare: 40, text: "Frequency Range", sortImage: true,
                  elided: false, arrow: true },
                { tag: "fits only in the left margin", spare: -6, text: "Identify", sortImage: true, elided: false,
                  arrow: false },
                { tag: "1 px short even without the margin", spare: -9, text: "Frequency Range", sortImage: false,
                  elided: true },
                { tag: "narrower than the ellipsis", width: 14, text: "ID", sortImage: true, elided: true, arrow: false }
            ]
        }

        function test_longNameElided(data) {
            var header = makeHeader({ width: data.width === undefined ? 120 : data.width, text: data.text,
                                      haveSortImage: data.sortImage })
            var name = findChild(header, "txtHeaderName")
            if (data.spare !== undefined)
                header.width = 10 + name.implicitWidth + 2 + data.spare
            waitForRendering(header)
            compare(name.truncated, data.elided)
            verify(name.contentWidth > 0, "the name shows nothing")
            if (!data.elided)
                compare(name.width, name.implicitWidth)
            var nameRight = name.mapToItem(header, name.width, 0).x
            var separatorLeft = findChild(header, "recSeparator").x
            verify(nameRight <= separatorLeft, "name ends at " + nameRight + ", separator at " + separatorLeft)
            var arrow = findChild(header, "imgButtonSorted")
            if (data.arrow !== undefined)
                compare(arrow.visible, data.arrow)
            if (arrow.visible) {
                var arrowLeft = arrow.mapToItem(header, 0, 0).x
                verify(nameRight <= arrowLeft && arrowLeft + arrow.width <= separatorLeft,
                       "arrow from " + arrowLeft + " to " + (arrowLeft + arrow.width))
            }
            var area = findChild(header, "maHeaderClick")
            mouseMove(area, area.width / 2, 15)
            tryVerify(function () { return area.ToolTip.visible === data.elided }, 2000)
            if (data.elided)
                compare(area.ToolTip.text, data.text)
            mouseMove(root, 399, 199)
        }

        function test_dragReportsMovementSincePress() {
            var header = makeHeader({})
            var handle = findChild(header, "maResize")
            mousePress(handle, 2, 15)
            mouseMove(handle, 14, 15)
            mouseMove(handle, 2, 15)
            mouseRelease(handle, 2, 15)
            verify(moveSpy.count >= 2)
            var args = moveSpy.signalArguments
            var moves = args.map(function (a) { return a[0] })
            verify(moves.indexOf(12) >= 0, "moves " + moves)
            compare(moves[moves.length - 1], 0)
        }

        function test_checkbox() {
            var box = createTemporaryObject(checkboxComponent, root)
            compare(box.width, 15)
            compare(box.height, 15)
            var mark = findChild(box, "imgCheckbox")
            compare(mark.height, 12)
            compare(mark.source.toString(), "")
            box.checked = true
            compare(mark.source.toString(), "qrc:/resource/CheckIcon.png")
            mouseClick(box)
            compare(box.checked, false)
            compare(mark.source.toString(), "")
            mouseClick(box)
            compare(box.checked, true)
        }
    }
}
