import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's picture button: clicks only while enabled and while its area
// takes the pointer, the area widened or narrowed by its margins, the hover
// signals, the keyboard with takesFocus, the focus frame for keyboard focus
// only, the area reachable by its objectName, and a picture drawn as an
// Image draws it.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: buttonComponent
        KitPictureButton {
            objectName: "imgClose"
            x: 40
            y: 40
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/CloseIcon.png"
            areaObjectName: "maClose"
            accessibleName: "Close"
        }
    }

    Component {
        id: imageComponent
        Image {}
    }

    // Something else to hold the focus.
    Rectangle { id: elsewhere; x: 200; width: 20; height: 20; activeFocusOnTab: true }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: enteredSpy; signalName: "pointerEntered" }
    SignalSpy { id: exitedSpy; signalName: "pointerExited" }

    TestCase {
        name: "KitPictureButton"
        when: windowShown

        // A 30 x 30 button unless the case gives a size or asks for the
        // picture's own (ownSize).
        function makeButton(props) {
            var given = props || {}
            var all = { width: 30, height: 30 }
            for (var key in given) {
                if (key !== "ownSize")
                    all[key] = given[key]
            }
            if (given.ownSize) {
                delete all.width
                delete all.height
            }
            var button = createTemporaryObject(buttonComponent, root, all)
            verify(button !== null)
            tryCompare(button, "status", Image.Ready)
            clickedSpy.target = button
            clickedSpy.clear()
            enteredSpy.target = button
            enteredSpy.clear()
            exitedSpy.target = button
            exitedSpy.clear()
            return button
        }

        function focusFrame(button) {
            for (var i = 0; i < button.children.length; ++i) {
                if (button.children[i].hasOwnProperty("border"))
                    return button.children[i]
            }
            return null
        }

        function test_areaReachable() {
            var button = makeButton()
            compare(findChild(root, "maClose"), button.area)
            compare(button.area.parent, button)
            compare(button.Accessible.role, Accessible.Button)
            compare(button.Accessible.name, "Close")
        }

        function test_click_data() {
            return [
                { tag: "enabled", props: {}, button: Qt.LeftButton, clicks: 1 },
                { tag: "button disabled", props: { enabled: false }, button: Qt.LeftButton, clicks: 0 },
                { tag: "area disabled", props: { areaEnabled: false }, button: Qt.LeftButton, clicks: 0 },
                { tag: "right button not accepted", props: {}, button: Qt.RightButton, clicks: 0 },
                { tag: "right button accepted", props: { acceptedButtons: Qt.LeftButton | Qt.RightButton },
                  button: Qt.RightButton, clicks: 1 }
            ]
        }

        function test_click(data) {
            var button = makeButton(data.props)
            mouseClick(button, 15, 15, data.button)
            compare(clickedSpy.count, data.clicks)
            if (data.clicks > 0) {
                // The pointer's own event, in the picture's coordinates.
                var mouse = clickedSpy.signalArguments[0][0]
                verify(mouse !== null)
                compare(mouse.x, 15)
                compare(mouse.y, 15)
                compare(mouse.button, data.button)
            }
            // The picture itself stays enabled while only its area is off.
            compare(button.enabled, data.props.enabled !== false)
        }

        function test_areaMargins_data() {
            return [
                { tag: "just outside, no margins", margins: 0, x: -3, y: 15, clicks: 0 },
                { tag: "just outside, widened", margins: -5, x: -3, y: 15, clicks: 1 },
                { tag: "below, widened", margins: -5, x: 15, y: 33, clicks: 1 },
                { tag: "past the widening", margins: -5, x: -7, y: 15, clicks: 0 },
                { tag: "inside edge, no margins", margins: 0, x: 2, y: 15, clicks: 1 },
                { tag: "inside edge, narrowed", margins: 5, x: 2, y: 15, clicks: 0 },
                { tag: "centre, narrowed", margins: 5, x: 15, y: 15, clicks: 1 }
            ]
        }

        function test_areaMargins(data) {
            var button = makeButton({ areaMargins: data.margins })
            mouseClick(button, data.x, data.y)
            compare(clickedSpy.count, data.clicks)
        }

        function test_hover_data() {
            return [
                { tag: "hover enabled", hover: true },
                { tag: "hover disabled", hover: false }
            ]
        }

        function test_hover(data) {
            var button = makeButton({ hoverEnabled: data.hover })
            mouseMove(root, 250, 150)
            compare(button.hovered, false)
            mouseMove(button, 15, 15)
            if (data.hover)
                tryCompare(enteredSpy, "count", 1)
            compare(enteredSpy.count, data.hover ? 1 : 0)
            compare(button.hovered, data.hover)
            mouseMove(root, 250, 150)
            if (data.hover)
                tryCompare(exitedSpy, "count", 1)
            compare(exitedSpy.count, data.hover ? 1 : 0)
            compare(button.hovered, false)
            compare(clickedSpy.count, 0)
        }

        function test_held() {
            var button = makeButton()
            mousePress(button, 15, 15)
            compare(button.held, true)
            mouseRelease(button, 15, 15)
            compare(button.held, false)
            compare(clickedSpy.count, 1)
        }

        function test_keyboard_data() {
            return [
                { tag: "space, takes focus", key: Qt.Key_Space, takesFocus: true, clicks: 1 },
                { tag: "return, takes focus", key: Qt.Key_Return, takesFocus: true, clicks: 1 },
                { tag: "enter, takes focus", key: Qt.Key_Enter, takesFocus: true, clicks: 1 },
                { tag: "other key, takes focus", key: Qt.Key_A, takesFocus: true, clicks: 0 },
                { tag: "space, no focus", key: Qt.Key_Space, takesFocus: false, clicks: 0 },
                { tag: "return, no focus", key: Qt.Key_Return, takesFocus: false, clicks: 0 }
            ]
        }

        function test_keyboard(data) {
            var button = makeButton({ takesFocus: data.takesFocus })
            compare(button.activeFocusOnTab, data.takesFocus)
            elsewhere.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            compare(button.activeFocus, data.takesFocus)
            // Even when the code hands it the focus, a button that takes no
            // focus answers no key.
            button.forceActiveFocus()
            verify(button.activeFocus)
            keyClick(data.key)
            compare(clickedSpy.count, data.clicks)
            if (data.clicks > 0)
                compare(clickedSpy.signalArguments[0][0], null)
        }

        function test_focusFrameForKeyboardFocusOnly() {
            var button = makeButton({ takesFocus: true })
            var frame = focusFrame(button)
            verify(frame !== null)
            compare(frame.visible, false)
            elsewhere.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            compare(frame.visible, true)
            // A click while it has the focus: the focus stays, the frame goes.
            mouseClick(button, 15, 15)
            verify(button.activeFocus)
            compare(frame.visible, false)
            compare(clickedSpy.count, 1)
            // Away and back by the keyboard: the frame again.
            elsewhere.forceActiveFocus()
            compare(frame.visible, false)
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            compare(frame.visible, true)
        }

        function test_noFrameWithoutTakesFocus() {
            var button = makeButton()
            button.forceActiveFocus()
            compare(focusFrame(button).visible, false)
        }

        function test_drawsLikeAnImage_data() {
            return [
                { tag: "fit, wide box", fillMode: Image.PreserveAspectFit, width: 60, height: 20 },
                { tag: "fit, tall box", fillMode: Image.PreserveAspectFit, width: 20, height: 60 },
                { tag: "crop", fillMode: Image.PreserveAspectCrop, width: 20, height: 60 },
                { tag: "stretch", fillMode: Image.Stretch, width: 33, height: 17 },
                { tag: "pad", fillMode: Image.Pad, width: 33, height: 17 },
                { tag: "own size", fillMode: Image.Stretch, width: -1, height: -1 }
            ]
        }

        function test_drawsLikeAnImage(data) {
            var props = { fillMode: data.fillMode, source: "qrc:/resource/CloseIcon.png", mipmap: true }
            if (data.width >= 0) {
                props.width = data.width
                props.height = data.height
            }
            var image = createTemporaryObject(imageComponent, root, props)
            props.ownSize = data.width < 0
            var button = makeButton(props)
            tryCompare(image, "status", Image.Ready)
            compare(button.implicitWidth, image.implicitWidth)
            compare(button.implicitHeight, image.implicitHeight)
            compare(button.sourceSize, image.sourceSize)
            compare(button.width, image.width)
            compare(button.height, image.height)
            compare(button.paintedWidth, image.paintedWidth)
            compare(button.paintedHeight, image.paintedHeight)
            // The pointer area covers the picture's box, not only what is painted.
            compare(button.area.width, button.width)
            compare(button.area.height, button.height)
        }
    }
}
