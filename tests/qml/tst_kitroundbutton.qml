import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's round button: clicks only while enabled, the veil that follows
// the pointer, the dimming while disabled, the keyboard with takesFocus, and
// the parts reachable by their objectNames.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: buttonComponent
        KitRoundButton {
            objectName: "addUnit"
            x: 40
            y: 40
            width: 50
            height: 50
            discWidth: 40
            discHeight: 40
            pictureSource: "qrc:/resource/PlusIcon.png"
            buttonObjectName: "btnAddUnit"
            faceObjectName: "bgAddUnit"
            areaObjectName: "maAddUnit"
            pictureObjectName: "imgAddUnit"
            coverObjectName: "recAddUnitCover"
            accessibleName: "Add"
        }
    }

    // Something else to hold the focus.
    Rectangle { id: elsewhere; x: 200; width: 20; height: 20; activeFocusOnTab: true }

    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "KitRoundButton"
        when: windowShown

        function makeButton(props) {
            var button = createTemporaryObject(buttonComponent, root, props || {})
            verify(button !== null)
            clickedSpy.target = button
            clickedSpy.clear()
            return button
        }

        function veil(button) {
            return button.face.children[0]
        }

        function test_partsReachable() {
            var button = makeButton()
            compare(findChild(root, "btnAddUnit"), button.button)
            compare(findChild(root, "bgAddUnit"), button.face)
            compare(button.button.background, button.face)
            compare(findChild(root, "maAddUnit"), button.area)
            compare(findChild(root, "imgAddUnit"), button.picture)
            compare(findChild(root, "recAddUnitCover"), button.cover)
            compare(button.face.activeMouseHovered, false)
            // The disc is centred in the frame, the picture at half its width.
            compare(button.button.width, 40)
            compare(button.button.x, 5)
            compare(button.picture.width, 20)
            compare(button.picture.height, 20)
            compare(button.button.Accessible.role, Accessible.Button)
            compare(button.button.Accessible.name, "Add")
            compare(button.focusFrame.visible, false)
        }

        function test_pictureFillsTheDisc() {
            var button = makeButton({ pictureFills: true })
            compare(button.picture.width, 40)
            compare(button.picture.height, 40)
        }

        function test_click_data() {
            return [
                { tag: "enabled", enabled: true, clicks: 1 },
                { tag: "disabled", enabled: false, clicks: 0 }
            ]
        }

        function test_click(data) {
            var button = makeButton({ enabled: data.enabled })
            mouseClick(button.area)
            compare(clickedSpy.count, data.clicks)
            mouseClick(button)
            compare(clickedSpy.count, 2 * data.clicks)
        }

        function test_veilFollowsPointer_data() {
            return [
                { tag: "enabled", enabled: true, veil: true },
                { tag: "disabled", enabled: false, veil: false }
            ]
        }

        function test_veilFollowsPointer(data) {
            var button = makeButton({ enabled: data.enabled })
            mouseMove(root, 250, 150)
            compare(veil(button).visible, false)
            mouseMove(button.area, 20, 20)
            tryCompare(veil(button), "visible", data.veil)
            compare(button.hovered, data.veil)
            verify(Qt.colorEqual(veil(button).color, "#80ffffff"))
            mouseMove(root, 250, 150)
            tryCompare(veil(button), "visible", false)
            compare(button.face.activeMouseHovered, false)
        }

        function test_clickClearsHoverWhenAsked_data() {
            return [
                { tag: "kept", clears: false, after: true },
                { tag: "cleared", clears: true, after: false }
            ]
        }

        function test_clickClearsHoverWhenAsked(data) {
            var button = makeButton({ clearsHoverOnClick: data.clears })
            mouseMove(button.area, 20, 20)
            tryCompare(button, "hovered", true)
            mouseClick(button.area, 20, 20)
            compare(clickedSpy.count, 1)
            compare(button.hovered, data.after)
            compare(veil(button).visible, data.after)
        }

        function test_dimmedWhileDisabled() {
            var button = makeButton()
            compare(button.opacity, 1)
            button.enabled = false
            compare(button.opacity, 0.3)
            button.dimmedOpacity = 0.5
            compare(button.opacity, 0.5)
            button.enabled = true
            compare(button.opacity, 1)
            // Screens that dim by parts.
            button.faceOpacity = 0.3
            button.pictureOpacity = 0.4
            button.discOpacity = 0.6
            compare(button.face.opacity, 0.3)
            compare(button.picture.opacity, 0.4)
            compare(button.button.opacity, 0.6)
        }

        function test_keyboard_data() {
            return [
                { tag: "space", key: Qt.Key_Space },
                { tag: "return", key: Qt.Key_Return },
                { tag: "enter", key: Qt.Key_Enter }
            ]
        }

        function test_keyboard(data) {
            var button = makeButton({ takesFocus: true })
            elsewhere.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            tryCompare(button.button, "activeFocus", true)
            compare(button.focusFrame.visible, true)
            keyClick(data.key)
            compare(clickedSpy.count, 1)
            button.enabled = false
            keyClick(data.key)
            compare(clickedSpy.count, 1)
        }

        function test_noFocusByDefault() {
            var button = makeButton()
            compare(button.button.activeFocusOnTab, false)
            compare(button.button.focusPolicy, Qt.NoFocus)
            elsewhere.forceActiveFocus()
            mouseClick(button.area)
            compare(elsewhere.activeFocus, true)
            keyClick(Qt.Key_Space)
            compare(clickedSpy.count, 1)
        }

        function test_focusOnClick() {
            var button = makeButton({ focusOnClick: true })
            elsewhere.forceActiveFocus()
            mouseClick(button.area)
            compare(button.area.activeFocus, true)
            compare(button.focusFrame.visible, false)
            compare(clickedSpy.count, 1)
        }

        function test_shadowOnlyWhenAsked() {
            var plain = makeButton()
            var loaders = []
            for (var i = 0; i < plain.children.length; ++i) {
                if (plain.children[i].hasOwnProperty("sourceComponent"))
                    loaders.push(plain.children[i])
            }
            compare(loaders.length, 1)
            compare(loaders[0].item, null)
            plain.shadow = true
            verify(loaders[0].item !== null)
            compare(loaders[0].item.source, plain.button)
        }
    }
}
