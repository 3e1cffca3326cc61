import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's check mark: the picture follows checked, a click is reported,
// and the box flips itself only when asked to.
Item {
    id: root
    width: 300
    height: 200
    // The owner's value a bound box shows.
    property bool ownerValue: false

    Component {
        id: freeComponent
        KitCheckMark { x: 20; y: 20; markObjectName: "imgMark" }
    }

    Component {
        id: boundComponent
        KitCheckMark {
            x: 20
            y: 20
            markObjectName: "imgMark"
            checked: root.ownerValue
            onClicked: root.ownerValue = !root.ownerValue
        }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }

    // Counts the clicks that pass a box at 20, 20.
    Component {
        id: belowComponent
        MouseArea {
            property int clicks: 0
            x: 0
            y: 0
            width: 100
            height: 100
            onClicked: ++clicks
        }
    }

    TestCase {
        name: "KitCheckMark"
        when: windowShown

        function init() {
            root.ownerValue = false
            clickedSpy.clear()
        }

        function make(component, props) {
            var box = createTemporaryObject(component, root, props || {})
            verify(box !== null)
            clickedSpy.target = box
            return box
        }

        function markOf(box) {
            var mark = findChild(box, "imgMark")
            verify(mark !== null)
            return mark
        }

        function test_geometry_data() {
            return [
                { tag: "house box", props: {}, side: 15, mark: 12 },
                { tag: "full mark", props: { height: 14, markScale: 1 }, side: 14, mark: 14 }
            ]
        }

        function test_geometry(data) {
            var box = make(freeComponent, data.props)
            compare(box.width, data.side)
            compare(box.height, data.side)
            compare(box.border.width, 1)
            verify(Qt.colorEqual(box.border.color, "white"))
            var mark = markOf(box)
            compare(mark.height, data.mark)
            compare(mark.width, data.mark)
        }

        function test_click_data() {
            return [
                { tag: "owner decides", togglesItself: false, after: [false, false] },
                { tag: "flips itself", togglesItself: true, after: [true, false] }
            ]
        }

        function test_click(data) {
            var box = make(freeComponent, { togglesItself: data.togglesItself })
            var mark = markOf(box)
            compare(mark.source.toString(), "")
            for (var i = 0; i < data.after.length; ++i) {
                mouseClick(box)
                compare(clickedSpy.count, i + 1)
                compare(box.checked, data.after[i])
                compare(mark.source.toString(), data.after[i] ? "qrc:/resource/CheckIcon.png" : "")
            }
        }

        // Not clickable: a click reaches what lies below, the box stays
        // enabled and Space still acts.
        function test_notClickable() {
            var below = createTemporaryObject(belowComponent, root)
            var box = make(freeComponent, { clickable: false, takesFocus: true, togglesItself: true })
            mouseClick(box)
            compare(clickedSpy.count, 0)
            compare(below.clicks, 1)
            verify(box.enabled)
            box.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(clickedSpy.count, 1)
            verify(box.checked)
        }

        function test_boundToOwner() {
            var box = make(boundComponent)
            var mark = markOf(box)
            mouseClick(box)
            compare(root.ownerValue, true)
            compare(box.checked, true)
            compare(mark.source.toString(), "qrc:/resource/CheckIcon.png")
            // The binding survives the click: the owner still drives the box.
            root.ownerValue = false
            compare(box.checked, false)
            compare(mark.source.toString(), "")
        }

        // With takesFocus the box is reached by Tab, shows its frame, and
        // Space and Return act like a click; without it the keys do nothing.
        function test_keys_data() {
            return [
                { tag: "Space", takesFocus: true, key: Qt.Key_Space, clicks: 1 },
                { tag: "Return", takesFocus: true, key: Qt.Key_Return, clicks: 1 },
                { tag: "no focus option", takesFocus: false, key: Qt.Key_Space, clicks: 0 }
            ]
        }

        function test_keys(data) {
            var box = make(freeComponent, { togglesItself: true, takesFocus: data.takesFocus, accessibleName: "Show all" })
            compare(box.activeFocusOnTab, data.takesFocus)
            box.forceActiveFocus()
            var frame = box.children[0]
            compare(frame.visible, data.takesFocus)
            keyClick(data.key)
            compare(clickedSpy.count, data.clicks)
            compare(box.checked, data.clicks === 1)
            compare(box.Accessible.name, "Show all")
            compare(box.Accessible.role, Accessible.CheckBox)
        }

        function test_disabled() {
            var box = make(freeComponent, { togglesItself: true, enabled: false })
            mouseClick(box)
            compare(clickedSpy.count, 0)
            compare(box.checked, false)
            verify(Qt.colorEqual(box.border.color, "white"))
        }

        // A box with a border of its own while disabled, enabled again.
        function test_disabledBorder() {
            var box = make(freeComponent, { disabledBorderColor: "#69737c", enabled: false })
            verify(Qt.colorEqual(box.border.color, "#69737c"))
            box.enabled = true
            verify(Qt.colorEqual(box.border.color, "white"))
        }

        // With hoverEnabled the box tells when the pointer comes and goes;
        // without, it says nothing.
        function test_pointerSignals_data() {
            return [ { tag: "hover", hoverEnabled: true, count: 1 }, { tag: "no hover", hoverEnabled: false, count: 0 } ]
        }

        function test_pointerSignals(data) {
            var box = make(freeComponent, { hoverEnabled: data.hoverEnabled })
            var entered = 0, exited = 0
            box.pointerEntered.connect(function () { ++entered })
            box.pointerExited.connect(function () { ++exited })
            mouseMove(root, 1, 1)
            mouseMove(box, 5, 5)
            tryVerify(function () { return entered === data.count })
            mouseMove(root, 1, 1)
            tryVerify(function () { return exited === data.count })
            compare(entered, data.count)
        }
    }
}
