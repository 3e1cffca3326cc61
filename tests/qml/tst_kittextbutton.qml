import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's text button: clicks, the disabled look, and the fill that
// follows the pointer.
Item {
    id: root
    width: 400
    height: 200

    Component {
        id: buttonComponent
        KitTextButton {
            x: 50
            y: 50
            text: "Apply"
            textObjectName: "txtApply"
            areaObjectName: "maApply"
        }
    }

    // A bordered button of a tool bar: its own size and font, the label
    // filling it.
    Component {
        id: toolButtonComponent
        KitTextButton {
            x: 50
            y: 100
            width: 70
            height: 20
            buttonText: "OK"
            fontSize: 10
            labelFills: true
            fitText: true
        }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: enterSpy; signalName: "naviWindowEnable" }
    SignalSpy { id: leaveSpy; signalName: "naviWindowDisable" }

    TestCase {
        name: "KitTextButton"
        when: windowShown

        function makeButton(props) {
            var button = createTemporaryObject(buttonComponent, root, props || {})
            verify(button !== null)
            clickedSpy.target = button
            clickedSpy.clear()
            return button
        }

        function test_defaultLook() {
            var button = makeButton()
            compare(button.width, 80)
            compare(button.height, 26)
            compare(button.radius, 3)
            compare(button.border.width, 1)
            verify(Qt.colorEqual(button.border.color, "white"))
            verify(Qt.colorEqual(button.color, "transparent"))
            var label = findChild(button, "txtApply")
            verify(label !== null)
            compare(label.text, "Apply")
            compare(label.font.pixelSize, 11)
            verify(Qt.colorEqual(label.color, "white"))
            verify(findChild(button, "maApply") !== null)
            // The label sits in the middle of the button.
            fuzzyCompare(label.x + label.width / 2, button.width / 2, 0.5)
            fuzzyCompare(label.y + label.height / 2, button.height / 2, 0.5)
        }

        function test_click_data() {
            return [
                { tag: "enabled", enabled: true, clicks: 1 },
                { tag: "disabled", enabled: false, clicks: 0 }
            ]
        }

        function test_click(data) {
            var button = makeButton({ enabled: data.enabled })
            mouseClick(button)
            compare(clickedSpy.count, data.clicks)
            // A right click is not a click of the button.
            mouseClick(button, 5, 5, Qt.RightButton)
            compare(clickedSpy.count, data.clicks)
        }

        // A double click is two clicks, or one for a button that asks so.
        function test_doubleClick_data() {
            return [
                { tag: "two clicks", oneClick: false, clicks: 2 },
                { tag: "one click", oneClick: true, clicks: 1 }
            ]
        }

        function test_doubleClick(data) {
            var button = makeButton({ doubleClickIsOneClick: data.oneClick })
            mouseDoubleClickSequence(button)
            compare(clickedSpy.count, data.clicks)
            // A later single click is a click again.
            mouseClick(button)
            compare(clickedSpy.count, data.clicks + 1)
        }

        function test_disabledLook_data() {
            return [
                { tag: "greyed", props: {}, opacity: 1 },
                { tag: "dimmed", props: { disabledOpacity: 0.3 }, opacity: 0.3 }
            ]
        }

        function test_disabledLook(data) {
            var button = makeButton(data.props)
            var label = findChild(button, "txtApply")
            button.enabled = false
            verify(Qt.colorEqual(button.border.color, "#69737c"))
            verify(Qt.colorEqual(label.color, "#69737c"))
            fuzzyCompare(button.opacity, data.opacity, 0.001)
            // Enabled again, the look comes back (nothing was overwritten).
            button.enabled = true
            verify(Qt.colorEqual(button.border.color, "white"))
            verify(Qt.colorEqual(label.color, "white"))
            compare(button.opacity, 1)
        }

        function test_hoverAndPress_data() {
            return [
                { tag: "house colours", props: {}, hover: "#536066", pressed: "#536066", base: "transparent" },
                { tag: "own colours", props: { baseColor: "#202a32", hoverColor: "#7da7b2", pressedColor: "#d3e0ee" },
                  hover: "#7da7b2", pressed: "#d3e0ee", base: "#202a32" },
                { tag: "no hover", props: { hoverEnabled: false, pressedColor: "#d3e0ee" },
                  hover: "transparent", pressed: "#d3e0ee", base: "transparent" }
            ]
        }

        function test_hoverAndPress(data) {
            var button = makeButton(data.props)
            mouseMove(root, 10, 10)
            verify(Qt.colorEqual(button.color, data.base))
            mouseMove(button, 10, 10)
            tryVerify(function() { return Qt.colorEqual(button.color, data.hover) })
            mousePress(button, 10, 10)
            verify(Qt.colorEqual(button.color, data.pressed))
            compare(button.pressed, true)
            mouseRelease(button, 10, 10)
            compare(clickedSpy.count, 1)
            mouseMove(root, 10, 10)
            tryVerify(function() { return Qt.colorEqual(button.color, data.base) })
        }

        function makeToolButton(props) {
            var button = createTemporaryObject(toolButtonComponent, root, props || {})
            verify(button !== null)
            clickedSpy.target = button
            clickedSpy.clear()
            enterSpy.target = button
            enterSpy.clear()
            leaveSpy.target = button
            leaveSpy.clear()
            return button
        }

        // The names a document reaches the parts by: buttonText is the text,
        // background the frame, contentItem the label.
        function test_partNames() {
            var button = makeToolButton()
            compare(button.text, "OK")
            compare(button.contentItem.text, "OK")
            button.buttonText = "Close"
            compare(button.text, "Close")
            compare(button.label.text, "Close")
            compare(button.background, button)
            compare(button.background.radius, 3)
            compare(button.contentItem.width, button.width)
            compare(button.contentItem.height, button.height)
        }

        // inactive disables the button: greyed, no click, no hover.
        function test_inactive() {
            var button = makeToolButton()
            mouseClick(button)
            compare(clickedSpy.count, 1)
            button.inactive = true
            compare(button.enabled, false)
            verify(Qt.colorEqual(button.border.color, "#69737c"))
            verify(Qt.colorEqual(button.contentItem.color, "#69737c"))
            mouseClick(button)
            compare(clickedSpy.count, 1)
            button.inactive = false
            verify(Qt.colorEqual(button.border.color, "white"))
            mouseClick(button)
            compare(clickedSpy.count, 2)
        }

        function test_hoverSignals() {
            var button = makeToolButton()
            mouseMove(root, 5, 5)
            mouseMove(button, 10, 10)
            tryCompare(enterSpy, "count", 1)
            compare(leaveSpy.count, 0)
            mouseMove(root, 5, 5)
            tryCompare(leaveSpy, "count", 1)
            compare(enterSpy.count, 1)
        }

        // A text longer than the button is set smaller instead of running
        // past the border; a short one keeps its size.
        function test_fitText_data() {
            return [
                { tag: "short", text: "OK", smaller: false },
                { tag: "long", text: "Frequency Check", smaller: true }
            ]
        }

        function test_fitText(data) {
            var button = makeToolButton({ buttonText: data.text })
            var label = button.contentItem
            compare(label.fontInfo.pixelSize < 10, data.smaller)
            verify(label.contentWidth <= button.width)
        }

        // A filling label leaves the side margin at both ends and the left
        // inset (room for a picture) at its left.
        function test_labelInset_data() {
            return [
                { tag: "no inset", margin: 0, inset: 0 },
                { tag: "margin", margin: 2, inset: 0 },
                { tag: "margin and inset", margin: 2, inset: 15 }
            ]
        }

        function test_labelInset(data) {
            var button = makeToolButton({ labelSideMargin: data.margin, labelLeftInset: data.inset })
            compare(button.label.x, data.margin + data.inset)
            compare(button.label.width, 70 - 2 * data.margin - data.inset)
        }

        // Tab reaches a button that takes the focus; the frame shows for
        // the keyboard, not for the pointer; Space and Return click.
        function test_keyboard_data() {
            return [
                { tag: "Space", key: Qt.Key_Space, clicks: 1 },
                { tag: "Return", key: Qt.Key_Return, clicks: 1 },
                { tag: "other key", key: Qt.Key_A, clicks: 0 }
            ]
        }

        function test_keyboard(data) {
            var button = makeButton({ takesFocus: true })
            compare(button.activeFocusOnTab, true)
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(button.focusFrame.visible)
            keyClick(data.key)
            compare(clickedSpy.count, data.clicks)
        }

        // A button's own keys: the others pass it by. Without the frame the
        // focus shows in the owner's border colour only.
        function test_ownKeys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, clicks: 1 },
                { tag: "keypad Enter", key: Qt.Key_Enter, clicks: 0 },
                { tag: "Space", key: Qt.Key_Space, clicks: 0 }
            ]
        }

        function test_ownKeys(data) {
            var button = makeButton({ takesFocus: true, focusFrameShown: false, clickKeys: [Qt.Key_Return] })
            button.forceActiveFocus(Qt.TabFocusReason)
            compare(button.focusFrame.visible, false)
            keyClick(data.key)
            compare(clickedSpy.count, data.clicks)
        }

        // Without the pointer the button takes no click and shows no hover;
        // its keys still click.
        function test_pointerOff() {
            var button = makeButton({ takesFocus: true, pointerEnabled: false })
            mouseMove(button, 10, 10)
            mouseClick(button)
            compare(clickedSpy.count, 0)
            verify(Qt.colorEqual(button.color, "transparent"))
            compare(button.hovered, false)
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(clickedSpy.count, 1)
            button.pointerEnabled = true
            mouseClick(button)
            compare(clickedSpy.count, 2)
            mouseMove(root, 1, 1)
        }

        // The label's text and the button's are one: a caption written
        // through the label is the button's (and its accessible name).
        function test_labelTextIsTheText() {
            var button = makeButton()
            var label = findChild(button, "txtApply")
            label.text = "Delete"
            compare(button.text, "Delete")
            compare(button.Accessible.name, "Delete")
            button.text = "Apply"
            compare(label.text, "Apply")
        }

        function test_noKeysWithoutFocusOption() {
            var button = makeButton()
            compare(button.activeFocusOnTab, false)
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(clickedSpy.count, 0)
            compare(button.focusFrame.visible, false)
        }

        function test_focusFromPointer_data() {
            return [
                { tag: "focus on press", props: { takesFocus: true, focusOnPress: true }, focused: true },
                { tag: "no focus on press", props: { takesFocus: true }, focused: false }
            ]
        }

        function test_focusFromPointer(data) {
            var button = makeButton(data.props)
            mouseClick(button)
            compare(button.activeFocus, data.focused)
            compare(button.focusFrame.visible, false)
            if (!data.focused)
                button.focusQuietly()
            verify(button.activeFocus)
            compare(button.focusFrame.visible, false)
            // Away and back by the keyboard: the frame shows.
            root.forceActiveFocus()
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(button.focusFrame.visible)
        }

        function test_accessibleName() {
            var button = makeButton()
            compare(button.Accessible.role, Accessible.Button)
            compare(button.Accessible.name, "Apply")
            button.text = "Close"
            compare(button.Accessible.name, "Close")
        }

        function test_noHoverWhileDisabled() {
            var button = makeButton()
            mouseMove(button, 10, 10)
            tryVerify(function() { return Qt.colorEqual(button.color, "#536066") })
            // Disabled under the pointer: the hover fill goes at once.
            button.enabled = false
            verify(Qt.colorEqual(button.color, "transparent"))
            mouseMove(button, 12, 12)
            verify(Qt.colorEqual(button.color, "transparent"))
            mouseMove(root, 1, 1)
        }
    }
}
