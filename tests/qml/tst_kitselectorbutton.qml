import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's selector button: a click (or Space and Return with the focus)
// opens the owner's list, a control the owner puts at the left keeps its
// own clicks, the pointer's coming and going is reported for the footer
// hint, and the text and the arrow stand where the monitor view's selectors
// had them.
Item {
    id: root
    width: 400
    height: 200

    Component {
        id: selectorComponent
        KitSelectorButton {
            x: 20
            y: 20
            width: 120
            height: 25
            text: "Stage"
            textObjectName: "txtSelector"
            areaObjectName: "maSelector"
            arrowObjectName: "imgArrow"
        }
    }

    // A control of the owner's at the left of the selector.
    Component {
        id: leftControlComponent
        MouseArea {
            property int clicks: 0
            width: 18
            height: 25
            onClicked: ++clicks
        }
    }

    // An arrow centred by anchors, as the sort selector's was.
    Component {
        id: anchoredArrowComponent
        Item {
            property alias arrow: anchoredArrow
            width: 120
            Item {
                id: anchoredArrow
                width: height
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: enterSpy; signalName: "naviWindowEnable" }
    SignalSpy { id: leaveSpy; signalName: "naviWindowDisable" }

    TestCase {
        name: "KitSelectorButton"
        when: windowShown

        function make(props) {
            var selector = createTemporaryObject(selectorComponent, root, props || {})
            verify(selector !== null)
            clickedSpy.target = selector
            enterSpy.target = selector
            leaveSpy.target = selector
            clickedSpy.clear()
            enterSpy.clear()
            leaveSpy.clear()
            waitForRendering(selector)
            return selector
        }

        function test_click() {
            var selector = make()
            mouseMove(root, 390, 190)
            enterSpy.clear()
            leaveSpy.clear()
            mouseMove(selector, 60, 12)
            mouseClick(selector, 60, 12)
            compare(clickedSpy.count, 1)
            compare(enterSpy.count, 1)
            mouseMove(root, 390, 190)
            compare(leaveSpy.count, 1)
            compare(selector.Accessible.name, "Stage")
        }

        // Room at the left for the owner's control: its clicks stay its own.
        function test_areaLeft() {
            var selector = make({ areaLeft: 18 })
            var left = createTemporaryObject(leftControlComponent, selector)
            mouseClick(selector, 9, 12)
            compare(left.clicks, 1)
            compare(clickedSpy.count, 0)
            mouseClick(selector, 60, 12)
            compare(clickedSpy.count, 1)
            compare(findChild(selector, "maSelector").x, 18)
        }

        function test_keys_data() {
            return [
                { tag: "Space", key: Qt.Key_Space, takesFocus: true, clicks: 1, frame: true },
                { tag: "Return", key: Qt.Key_Return, takesFocus: true, clicks: 1, frame: true },
                { tag: "not in the chain", key: Qt.Key_Space, takesFocus: false, clicks: 0, frame: false }
            ]
        }

        function test_keys(data) {
            var selector = make({ takesFocus: data.takesFocus })
            selector.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(clickedSpy.count, data.clicks)
            compare(selector.focusFrame.visible, data.frame)
            compare(selector.activeFocusOnTab, data.takesFocus)
        }

        // Left: the text from the margin to the arrow, elided; centred: the
        // whole button, whole.
        function test_text_data() {
            return [
                { tag: "left", centred: false, x: 5, width: 120 - 25 * 2 / 3 - 5, align: Text.AlignLeft,
                  elide: Text.ElideRight },
                { tag: "centred", centred: true, x: 0, width: 120, align: Text.AlignHCenter, elide: Text.ElideNone }
            ]
        }

        function test_text(data) {
            var selector = make({ centredText: data.centred })
            var label = findChild(selector, "txtSelector")
            compare(label.x, data.x)
            compare(label.width, data.width)
            compare(label.height, 25)
            compare(label.horizontalAlignment, data.align)
            compare(label.elide, data.elide)
            compare(label.font.pixelSize, 13)
        }

        // At the right less 2; halved plainly, or on the rows an anchored
        // arrow takes.
        function test_arrow_data() {
            return [
                { tag: "plain, even", pixel: false, height: 25 },
                { tag: "anchored, even", pixel: true, height: 25 },
                { tag: "plain, odd", pixel: false, height: 28.5 },
                { tag: "anchored, odd", pixel: true, height: 28.5 }
            ]
        }

        function test_arrow(data) {
            var selector = make({ arrowPixelCentred: data.pixel, height: data.height })
            var arrow = findChild(selector, "imgArrow")
            compare(arrow.height, data.height * 2 / 3)
            compare(arrow.x, 120 - arrow.width - 2)
            var want = (data.height - arrow.height) / 2
            if (data.pixel) {
                var reference = createTemporaryObject(anchoredArrowComponent, root, { height: data.height })
                reference.arrow.height = arrow.height
                want = reference.arrow.y
            }
            compare(arrow.y, want)
        }
    }
}
