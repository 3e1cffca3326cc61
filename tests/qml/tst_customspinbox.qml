import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The spin box driven by its buttons, the Up/Down keys and typing, for a
// range of positive numbers and for the negative dBm range with its own
// typing rules.
// The test case is not visual: the items under test live in this visible root.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: spinComponent
        CustomSpinbox { x: 20; y: 20 }
    }

    SpectrallTestCase {
        id: tc
        name: "CustomSpinbox"
        when: windowShown

        function spin(min, max, value) {
            var box = createTemporaryObject(spinComponent, root, { min: min, max: max, value: value })
            verify(box !== null)
            return box
        }

        function part(box, name) {
            var item = findChild(box, name)
            verify(item !== null, name)
            return item
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // The arrows are drawn dark on the white buttons: the arrow canvas
        // paints a good share of its place apart from the button, and (where
        // the platform gives a picture of the window) the arrow's middle
        // differs clearly from the button beside it.
        function test_arrowsVisible_data() {
            return [ { tag: "up", button: "recUp", arrow: "activeUpArrow" },
                     { tag: "down", button: "recDown", arrow: "activeDownArrow" } ]
        }

        function test_arrowsVisible(data) {
            var box = spin(0, 2, 1)
            var button = part(box, data.button)
            verifyArrowShows(button, part(button, data.arrow))
            // The window's picture, read at the button's place (a grab of the
            // button alone takes its place in its parent for one in the window).
            var top = button.Window.contentItem
            waitForRendering(top)
            var image = grabImage(top)
            if (image.width === 0)
                return // no picture of the window on this platform (offscreen)
            var at = button.mapToItem(top, 0, 0)
            function lightness(x, y) {
                var c = image.pixel(Math.floor(at.x + x), Math.floor(at.y + y))
                return (c.r + c.g + c.b) / 3
            }
            var arrow = lightness(button.width / 2, button.height / 2)
            var edge = lightness(2, button.height / 2)
            verify(Math.abs(arrow - edge) > 0.3, "arrow " + arrow + ", beside it " + edge)
        }

        function test_buttons_data() {
            return [
                { tag: "up at max does nothing", min: 0, max: 2, value: 2, button: "recUp", text: "2", result: 2 },
                { tag: "down at min does nothing", min: 0, max: 2, value: 0, button: "recDown", text: "0", result: 0 },
                { tag: "up steps by one", min: 0, max: 2, value: 1, button: "recUp", text: "2", result: 2 },
                { tag: "down steps by one", min: 0, max: 2, value: 1, button: "recDown", text: "0", result: 0 },
                { tag: "negative range up", min: -96, max: -78, value: -85, button: "recUp", text: "-84", result: -84 },
                { tag: "negative range down at min", min: -96, max: -78, value: -96, button: "recDown", text: "-96", result: -96 }
            ]
        }

        function test_buttons(data) {
            var box = spin(data.min, data.max, data.value)
            mouseClick(part(box, data.button))
            var field = part(box, "txtInput")
            compare(field.text, data.text)
            compare(field.activeFocus, true)
            if (data.max < 0) {
                // A negative range takes the number on Return.
                keyClick(Qt.Key_Return)
            }
            compare(box.value, data.result)
        }

        function test_keysStep() {
            var box = spin(0, 2, 0)
            var field = part(box, "txtInput")
            mouseClick(field)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(field.text, "2")
            compare(box.value, 2)
            keyClick(Qt.Key_Down)
            compare(box.value, 1)
        }

        function test_holdingUpRepeats() {
            var box = spin(1, 100, 1)
            var button = part(box, "recUp")
            var pressedAt = Date.now()
            mousePress(button)
            // Held, it steps on its own, one step per repeat interval (200 ms)
            // at most: a busy machine only makes the steps come later.
            tryVerify(function () { return box.value >= 5 }, 20000, "repeats while held")
            var heldMs = Date.now() - pressedAt
            var repeats = box.value - 1
            verify(heldMs >= repeats * 200 * 0.9, repeats + " repeats in " + heldMs + " ms")
            mouseRelease(button)
            // The click on release adds its own step.
            compare(box.value, 1 + repeats + 1)
        }

        function test_quickTapOnDownIsOneStep() {
            var box = spin(1, 100, 50)
            mouseClick(part(box, "recDown"))
            compare(box.value, 49)
        }

        function test_negativeTyping_data() {
            return [
                { tag: "-5 cannot start a number of the range", keys: "5", text: "-", value: -90 },
                { tag: "-85 is taken", keys: "85", text: "-85", value: -85 },
                { tag: "-99 keeps -9", keys: "99", text: "-9", value: -90 },
                { tag: "-77 drops its last digit", keys: "77", text: "-7", value: -90 },
                { tag: "-96 is taken", keys: "96", text: "-96", value: -96 },
                { tag: "a fourth character cannot be typed", keys: "801", text: "-80", value: -80 }
            ]
        }

        function test_negativeTyping(data) {
            var box = spin(-96, -78, -90)
            var field = part(box, "txtInput")
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            // A cleared field keeps its minus sign.
            compare(field.text, "-")
            field.cursorPosition = 1
            typeText(data.keys)
            compare(field.text, data.text)
            compare(box.value, data.value)
        }

        function test_returnOnBareMinusRestoresTheValue() {
            var box = spin(-96, -78, -90)
            var field = part(box, "txtInput")
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(field.text, "-")
            keyClick(Qt.Key_Return)
            compare(field.text, "-90")
            compare(box.value, -90)
        }

        function test_positiveTypingTakesTheNumber() {
            var box = spin(0, 2, 0)
            var field = part(box, "txtInput")
            mouseClick(field)
            field.selectAll()
            typeText("2")
            compare(box.value, 2)
            // A number beyond the range is not taken; Return shows the value again.
            field.selectAll()
            typeText("7")
            compare(box.value, 2)
            keyClick(Qt.Key_Return)
            compare(field.text, "2")
            compare(box.value, 2)
            compare(field.activeFocus, false)
            // Leaving the field with an empty text also shows the value again.
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(box.value, 2)
            mouseClick(root, 250, 150)
            root.forceActiveFocus()
            compare(field.text, "2")
        }
    }
}
