import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The program's scroll bars beside a tall (and a wide) view, driven by
// clicks on the arrow buttons and in the groove.
// The test case is not visual: the items under test live in this visible root.
Item {
    id: root
    width: 400
    height: 400

    Flickable {
        id: view
        width: 100
        height: 200
        contentWidth: 100
        contentHeight: 2000
        Rectangle { width: 100; height: 2000; color: "gray" }
    }

    CustomScrollbar {
        id: bar
        flickable: view
    }

    Flickable {
        id: wideView
        x: 150
        width: 200
        height: 100
        contentWidth: 1000
        contentHeight: 100
        Rectangle { width: 1000; height: 100; color: "gray" }
    }

    CustomHorizontalScrollbar {
        id: hbar
        flickable: wideView
    }

    Flickable {
        id: shortView
        x: 150
        y: 150
        width: 100
        height: 200
        contentHeight: 150
    }

    CustomScrollbar {
        id: shortBar
        flickable: shortView
    }

    // The view's range (1800) and the handle's travel (groove 154 - handle 20 = 134).
    readonly property real range: 1800
    readonly property real travel: 134

    SpectrallTestCase {
        id: tc
        name: "CustomScrollbar"
        when: windowShown

        function part(owner, name) {
            var item = findChild(owner, name)
            verify(item !== null, name)
            return item
        }

        function init() {
            bar.isMoveByStep = false
            bar.isMoveByHandle = false
            view.contentY = 0
            wideView.contentX = 0
        }

        function test_geometry() {
            compare(bar.visible, true)
            compare(bar.width, 24)
            compare(part(bar, "btnUp").width, 20)
            compare(part(bar, "btnUp").height, 20)
            var groove = part(bar, "groove")
            compare(groove.y, 23)
            compare(groove.height, 200 - 46)
            compare(groove.width, 20)
            // The content is ten times the view: the handle keeps its 20-pixel minimum.
            compare(part(bar, "handle").height, 20)
            compare(shortBar.visible, false)
        }

        // A view folded under a title bar, hidden, or lower than the bar is
        // wide shows no bar; its bar returns when the view is unfolded.
        function test_foldedViewHasNoBar_data() {
            return [
                { tag: "folded to nothing", height: 0, visible: true, bar: false },
                { tag: "lower than the bar is wide", height: 20, visible: true, bar: false },
                { tag: "as high as the bar is wide", height: 24, visible: true, bar: true },
                { tag: "hidden", height: 200, visible: false, bar: false },
                { tag: "open", height: 200, visible: true, bar: true }
            ]
        }

        function test_foldedViewHasNoBar(data) {
            view.height = data.height
            view.visible = data.visible
            compare(bar.visible, data.bar)
            view.height = 200
            view.visible = true
            compare(bar.visible, true)
        }

        function test_arrowButtons_data() {
            return [
                { tag: "up at the top stays at 0", start: 0, button: "btnUp", end: 0 },
                { tag: "up by a quarter view", start: 120, button: "btnUp", end: 70 },
                { tag: "up below a quarter goes to 0", start: 30, button: "btnUp", end: 0 },
                { tag: "down by a quarter view", start: 0, button: "btnDown", end: 50 },
                { tag: "down near the end stops at the end", start: 1780, button: "btnDown", end: 1800 }
            ]
        }

        function test_arrowButtons(data) {
            view.contentY = data.start
            mouseClick(part(bar, data.button))
            compare(view.contentY, data.end)
            // The handle follows the view at once.
            fuzzyCompare(part(bar, "handle").y, travel * data.end / range, 0.01)
        }

        function test_holdingAnArrowScrollsOnceOnRelease() {
            var button = part(bar, "btnDown")
            mousePress(button)
            wait(300)
            compare(view.contentY, 0)
            mouseRelease(button)
            compare(view.contentY, 50)
        }

        function test_grooveClick_data() {
            return [
                { tag: "step below the handle", step: true, start: 0, clickY: 100, handleY: 20 },
                { tag: "step below near the end stops at the end", step: true, start: 130 * 1800 / 134, clickY: 152, handleY: 134 },
                { tag: "step above near the start stops at 0", step: true, start: 10 * 1800 / 134, clickY: 2, handleY: 0 },
                { tag: "jump to the middle", step: false, start: 0, clickY: 77, handleY: 67 },
                { tag: "jump to the top", step: false, start: 900, clickY: 0, handleY: 0 }
            ]
        }

        function test_grooveClick(data) {
            bar.isMoveByStep = data.step
            view.contentY = data.start
            var handle = part(bar, "handle")
            mouseClick(part(bar, "groove"), 10, data.clickY)
            tryCompare(handle, "y", data.handleY, 10000)
            fuzzyCompare(view.contentY, data.handleY * range / travel, 0.01)
            // Once the glide is over the view leads again: an arrow click moves the handle.
            tryCompare(bar, "isMoveByHandle", false, 10000)
            compare(bar.isActive, false)
        }

        function test_draggingTheHandleMovesTheView() {
            var handle = part(bar, "handle")
            var groove = part(bar, "groove")
            mouseDrag(groove, 10, 10, 0, 40)
            verify(handle.y > 20, "handle at " + handle.y)
            fuzzyCompare(view.contentY, handle.y * range / travel, 0.01)
            compare(bar.isMoveByHandle, false)
        }

        function test_scrollMaxDown() {
            bar.scrollMaxDown()
            compare(view.contentY, 1800)
            fuzzyCompare(part(bar, "handle").y, travel, 0.01)
        }

        function test_clickOnBackgroundDoesNothing() {
            view.contentY = 400
            // The margin beside the up button.
            mouseClick(bar, 1, 10)
            compare(view.contentY, 400)
        }

        function test_horizontalBar() {
            compare(hbar.visible, true)
            compare(hbar.height, 24)
            mouseClick(part(hbar, "btnLeft"))
            compare(wideView.contentX, 0)
            mouseClick(part(hbar, "btnRight"))
            compare(wideView.contentX, 50)
            // A groove click jumps the view; the handle glides after it.
            var groove = part(hbar, "groove")
            mouseClick(groove, groove.width / 2, 10)
            compare(wideView.contentX, 400)
            var handle = part(hbar, "handle")
            tryCompare(handle, "x", (groove.width - handle.width) / 2, 10000)
        }
    }
}
