import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The drop-down list with a menu-like list and the text input that gives its
// focus back to its parent, driven by keys and the mouse.
Item {
    id: root
    width: 300
    height: 300
    property real heightItem: 24

    Item {
        id: boxHolder
        x: 10
        y: 10
        width: 120
        height: 24
        CustomComboboxToMenu {
            id: box
            model: ["Off", "Low", "High"]
        }
    }

    Item {
        id: inputParent
        x: 10
        y: 200
        width: 120
        height: 24
        CustomGiveFocusOnCompleteTextInput {
            id: input
            anchors.fill: parent
        }
    }

    TextInput {
        id: otherInput
        x: 150
        y: 200
        width: 100
        height: 24
    }

    SpectrallTestCase {
        id: tc
        name: "CustomComboboxToMenu"
        when: windowShown

        function init() {
            box.popup.close()
            box.currentIndex = 0
            box.needToHideFocus = false
        }

        function test_sizeFollowsTheParent() {
            compare(box.width, 120)
            compare(box.height, 24)
        }

        function test_enterHidesTheFocusFrameUntil_data() {
            return [
                { tag: "the index changes", action: "index" },
                { tag: "the box is pressed", action: "press" },
                { tag: "the box loses the focus", action: "focus" }
            ]
        }

        function test_enterHidesTheFocusFrameUntil(data) {
            box.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(box.needToHideFocus, true)
            // The keypad Enter key is another key.
            box.needToHideFocus = false
            keyClick(Qt.Key_Enter)
            compare(box.needToHideFocus, false)
            keyClick(Qt.Key_Return)
            compare(box.needToHideFocus, true)
            if (data.action === "index")
                keyClick(Qt.Key_Down)
            else if (data.action === "press")
                mousePress(box)
            else
                otherInput.forceActiveFocus()
            compare(box.needToHideFocus, false)
            if (data.action === "press")
                mouseRelease(box)
        }

        function test_openListExistsOnlyWhileOpen() {
            var list = box.popup.contentItem
            compare(list.count, 0)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            compare(list.count, 3)
            compare(box.popup.y, box.y + box.height)
            compare(box.popup.width, box.width)
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            var entry = list.itemAtIndex(2)
            compare(entry.height, 24)
            mouseClick(entry)
            compare(box.currentIndex, 2)
            compare(box.currentText, "High")
            tryCompare(box.popup, "visible", false)
            compare(list.count, 0)
        }

        function test_inputGivesTheFocusToItsParent_data() {
            return [
                { tag: "Return moves the focus to the parent", byReturn: true },
                { tag: "clicking elsewhere leaves the focus there", byReturn: false }
            ]
        }

        function test_inputGivesTheFocusToItsParent(data) {
            mouseClick(input)
            compare(input.activeFocus, true)
            keyClick("a")
            if (data.byReturn) {
                keyClick(Qt.Key_Return)
                compare(inputParent.activeFocus, true)
                compare(input.activeFocus, false)
                keyClick("b")
                compare(input.text.indexOf("b"), -1)
            } else {
                mouseClick(otherInput)
                compare(otherInput.activeFocus, true)
                compare(inputParent.activeFocus, false)
            }
        }
    }
}
