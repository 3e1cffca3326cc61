import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's title bar: a drag moves the host window by hand unless the
// system moves it, the close and fold pictures report their clicks, and the
// bar grows by the window's radius or vanishes where the system draws the
// title.
Item {
    id: root
    width: 400
    height: 200
    property bool isMacOS: false

    Component {
        id: barComponent
        KitTitleBar {
            width: 300
            closeObjectName: "imgClose"
            foldObjectName: "imgFold"
            dragAreaObjectName: "dragArea"
        }
    }

    // A host window: moved by hand, or by the system where it offers that.
    Component {
        id: hostComponent
        QtObject {
            property real x: 100
            property real y: 50
            property bool systemMoves: false
            property int systemMoveCalls: 0
            function startSystemMove() {
                ++systemMoveCalls
                return systemMoves
            }
        }
    }

    Component {
        id: plainHostComponent
        QtObject {
            property real x: 100
            property real y: 50
        }
    }

    SignalSpy { id: closeSpy; signalName: "closeClicked" }
    SignalSpy { id: foldSpy; signalName: "foldClicked" }
    SignalSpy { id: stepSpy; signalName: "dragStepped" }
    SignalSpy { id: releaseSpy; signalName: "dragReleased" }

    TestCase {
        name: "KitTitleBar"
        when: windowShown

        function make(props) {
            var bar = createTemporaryObject(barComponent, root, props || {})
            verify(bar !== null)
            var spies = [closeSpy, foldSpy, stepSpy, releaseSpy]
            for (var i = 0; i < spies.length; ++i) {
                spies[i].target = bar
                spies[i].clear()
            }
            waitForRendering(bar)
            return bar
        }

        // A host that stays put under the pointer takes each step's whole
        // offset from the press point: 20 and 40 across, 2 and 5 down.
        function test_drag_data() {
            return [
                { tag: "by hand", host: hostComponent, systemMoves: false, x: 160, y: 57, steps: true },
                { tag: "by the system", host: hostComponent, systemMoves: true, x: 100, y: 50, steps: false },
                { tag: "a host without a system move", host: plainHostComponent, systemMoves: false, x: 160,
                  y: 57, steps: true }
            ]
        }

        function test_drag(data) {
            var host = createTemporaryObject(data.host, root)
            if (data.systemMoves)
                host.systemMoves = true
            var bar = make({ hostWindow: host })
            var area = findChild(bar, "dragArea")
            verify(area.enabled)
            mousePress(area, 50, 10)
            mouseMove(area, 70, 12)
            mouseMove(area, 90, 15)
            mouseRelease(area, 90, 15)
            compare(host.x, data.x)
            compare(host.y, data.y)
            compare(stepSpy.count > 0, data.steps)
            compare(releaseSpy.count, 1)
        }

        function test_noHost() {
            var bar = make()
            verify(!findChild(bar, "dragArea").enabled)
        }

        function test_pictures_data() {
            return [
                { tag: "close", name: "imgClose", foldable: false, closes: 1, folds: 0 },
                { tag: "fold", name: "imgFold", foldable: true, closes: 0, folds: 1 },
                { tag: "fold while not foldable", name: "imgFold", foldable: false, closes: 0, folds: 0 },
                { tag: "a bar without a close picture", name: "imgClose", foldable: false, closable: false, closes: 0,
                  folds: 0 }
            ]
        }

        function test_pictures(data) {
            var bar = make({ foldable: data.foldable, closable: data.closable !== false })
            var picture = findChild(bar, data.name)
            verify(picture !== null)
            compare(picture.visible, data.name === "imgClose" ? data.closable !== false : data.foldable)
            mouseClick(picture, picture.width / 2, picture.height / 2)
            compare(closeSpy.count, data.closes)
            compare(foldSpy.count, data.folds)
        }

        // The close picture at the right end of the row under the radius, the
        // name at the left of it.
        function test_height_data() {
            return [
                { tag: "square corners", radius: 0, system: false, height: 30, visible: true, closeMargin: 0 },
                { tag: "rounded corners", radius: 3, system: false, height: 33, visible: true, closeMargin: 0 },
                { tag: "close picture clear of the edge", radius: 0, system: false, height: 30, visible: true,
                  closeMargin: 5 },
                { tag: "the system draws the title", radius: 3, system: true, height: 0, visible: false,
                  closeMargin: 0 },
                { tag: "a lower row", radius: 0, system: false, height: 25, visible: true, closeMargin: 0,
                  row: 25 },
                { tag: "rounded corners within the row", radius: 3, system: false, height: 25, visible: true,
                  closeMargin: 0, row: 25, aboveRow: false, rowTop: 0 },
                // The name fills the whole strip, the close picture keeps the
                // row's height in the middle of it.
                { tag: "the row across the radius", radius: 4, system: false, height: 34, visible: true,
                  closeMargin: 0, spans: true, rowTop: 0, closeTop: 2, titleHeight: 34 },
                { tag: "the row across the radius, not above it", radius: 4, system: false, height: 34, visible: true,
                  closeMargin: 0, spans: true, aboveRow: false, rowTop: 0, closeTop: 2, titleHeight: 34 },
                { tag: "a gap above the row", radius: 0, system: false, height: 35, visible: true, closeMargin: 0,
                  gap: 5, rowTop: 5 },
                { tag: "a gap above the row, under the radius", radius: 3, system: false, height: 38, visible: true,
                  closeMargin: 0, gap: 5, rowTop: 8 }
            ]
        }

        function test_height(data) {
            var props = { radius: data.radius, systemDrawsTitle: data.system, closeRightMargin: data.closeMargin }
            if (data.row !== undefined)
                props.rowHeight = data.row
            if (data.aboveRow !== undefined)
                props.radiusAboveRow = data.aboveRow
            if (data.spans !== undefined)
                props.rowSpansRadius = data.spans
            if (data.gap !== undefined)
                props.rowTop = data.gap
            var bar = make(props)
            var row = data.row === undefined ? 30 : data.row
            var rowTop = data.rowTop === undefined ? data.radius : data.rowTop
            var closeTop = data.closeTop === undefined ? rowTop : data.closeTop
            compare(bar.height, data.height)
            compare(bar.visible, data.visible)
            if (!data.visible)
                return
            var close = findChild(bar, "imgClose")
            var corner = close.mapToItem(bar, 0, 0)
            compare(corner.x + close.width, bar.width - data.closeMargin)
            compare(corner.y, closeTop)
            compare(close.height, row)
            compare(bar.txtHeaderTitle.mapToItem(bar, 0, 0).y, rowTop)
            compare(bar.txtHeaderTitle.height, data.titleHeight === undefined ? row : data.titleHeight)
        }

        // The name fills its row, or sits at its own height at the top of the
        // row or centred in it: exactly, or on a whole pixel row whether its
        // height leaves an even or an odd number of pixels in the row.
        function test_titleRow_data() {
            return [
                { tag: "filling the row", whole: false, centred: false, size: 10, radius: 0, row: 30 },
                { tag: "on a whole pixel", whole: true, centred: false, size: 10, radius: 0, row: 30 },
                { tag: "on a whole pixel, one size larger", whole: true, centred: false, size: 11, radius: 0, row: 30 },
                { tag: "on a whole pixel, rounded corners", whole: true, centred: false, size: 10, radius: 3, row: 30 },
                { tag: "centred exactly", whole: false, centred: true, size: 10, radius: 0, row: 30 },
                { tag: "centred exactly, one size larger", whole: false, centred: true, size: 11, radius: 0, row: 30 },
                { tag: "at the top", whole: false, centred: false, atTop: true, size: 16, radius: 0, row: 30 },
                { tag: "at the top, rounded corners", whole: false, centred: false, atTop: true, size: 16, radius: 3,
                  row: 30 }
            ]
        }

        function test_titleRow(data) {
            var bar = make({ titleOnWholePixel: data.whole, titleCentred: data.centred, titleAtTop: !!data.atTop,
                             radius: data.radius, rowHeight: data.row })
            var label = bar.txtHeaderTitle
            label.text = "Walk Test"
            label.font.pixelSize = data.size
            waitForRendering(bar)
            var top = label.mapToItem(bar, 0, 0).y - data.radius
            if (!data.whole && !data.centred && !data.atTop) {
                compare(top, 0)
                compare(label.height, data.row)
                return
            }
            compare(label.height, label.implicitHeight)
            verify(label.height < data.row)
            if (data.atTop) {
                compare(top, 0)
                return
            }
            var centre = top + label.height / 2
            if (data.centred) {
                compare(centre, data.row / 2)
                return
            }
            compare(top, Math.floor(top))
            verify(Math.abs(centre - data.row / 2) <= 0.5, "centre " + centre)
        }

        // The fold picture takes clicks only while the bar folds and it is
        // enabled.
        function test_foldEnabled_data() {
            return [
                { tag: "enabled", enabled: true, folds: 1 },
                { tag: "not enabled", enabled: false, folds: 0 }
            ]
        }

        function test_foldEnabled(data) {
            var bar = make({ foldable: true, foldEnabled: data.enabled })
            var picture = findChild(bar, "imgFold")
            verify(picture.visible)
            mouseClick(picture, picture.width / 2, picture.height / 2)
            compare(foldSpy.count, data.folds)
        }

        // The whole strip, the name's row included, is in the bar's colour;
        // a strip rounded within its row leaves the row clear, so that its own
        // lower corners show.
        function test_colour_data() {
            return [
                { tag: "the house colour", color: undefined, expected: "#202a32", radius: 0 },
                { tag: "a colour of its own", color: "#212c33", expected: "#212c33", radius: 0 },
                { tag: "a colour of its own, rounded", color: "#212c33", expected: "#212c33", radius: 3 },
                { tag: "rounded within the row", color: "#212c33", expected: "#212c33", radius: 3, aboveRow: false,
                  rowColour: "transparent" },
                { tag: "the row across the radius", color: undefined, expected: "#202a32", radius: 3, spans: true,
                  rowColour: "transparent" }
            ]
        }

        function test_colour(data) {
            var props = { radius: data.radius }
            if (data.aboveRow !== undefined)
                props.radiusAboveRow = data.aboveRow
            if (data.spans !== undefined)
                props.rowSpansRadius = data.spans
            if (data.color !== undefined)
                props.color = data.color
            var bar = make(props)
            // The strip and the row the name and the pictures lie on.
            var row = bar.txtHeaderTitle.parent
            compare(row.width, bar.width)
            verify(Qt.colorEqual(bar.color, data.expected), "strip " + bar.color)
            verify(Qt.colorEqual(row.color, data.rowColour || data.expected), "row " + row.color)
        }
    }
}
