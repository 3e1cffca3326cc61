import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's radio button: the dot follows checked, a click is reported and
// leaves checked to the owner, so a pair bound to one value stays a pair.
Item {
    id: root
    width: 300
    height: 200
    // The owner's value the bound pair shows.
    property bool ownerAnd: true
    // Whether the owner takes the clicks.
    property bool ownerFollows: true
    property var hints: []

    Component {
        id: pairComponent
        Row {
            property alias first: rbFirst
            property alias second: rbSecond
            height: 20

            KitRadioButton {
                id: rbFirst
                objectName: "rbFirst"
                height: parent.height
                text: "and"
                checked: root.ownerAnd
                areaObjectName: "maFirst"
                onClicked: if (root.ownerFollows) root.ownerAnd = true
                onPointerEntered: root.hints = root.hints.concat(["in"])
                onPointerExited: root.hints = root.hints.concat(["out"])
            }
            KitRadioButton {
                id: rbSecond
                objectName: "rbSecond"
                height: parent.height
                text: "or"
                checked: !root.ownerAnd
                onClicked: if (root.ownerFollows) root.ownerAnd = false
            }
        }
    }

    // A pair of a settings page: takes the focus, Tab leads on, the second
    // sits lower.
    Component {
        id: focusPairComponent
        Column {
            property alias first: rbFocusFirst
            property alias second: rbFocusSecond
            property alias after: afterPair

            KitRadioButton {
                id: rbFocusFirst
                height: 20
                text: "ON"
                takesFocus: true
                focusFillColor: "#3399ff"
                nextTabTarget: rbFocusSecond
                checked: root.ownerAnd
                onClicked: if (root.ownerFollows) root.ownerAnd = true
            }
            KitRadioButton {
                id: rbFocusSecond
                height: 20
                text: "OFF"
                lower: true
                takesFocus: true
                nextTabTarget: afterPair
                checked: !root.ownerAnd
                onClicked: if (root.ownerFollows) root.ownerAnd = false
            }
            TextInput {
                id: afterPair
                width: 50
                height: 20
            }
        }
    }

    SignalSpy { id: firstClicks; signalName: "clicked" }
    SignalSpy { id: secondClicks; signalName: "clicked" }

    TestCase {
        name: "KitRadioButton"
        when: windowShown

        function init() {
            root.ownerAnd = true
            root.ownerFollows = true
            root.hints = []
            firstClicks.clear()
            secondClicks.clear()
        }

        function cleanup() {
            KitTheme.baseTextColor = "white"
        }

        function makePair(props) {
            var pair = createTemporaryObject(pairComponent, root, props || {})
            verify(pair !== null)
            firstClicks.target = pair.first
            secondClicks.target = pair.second
            waitForRendering(pair)
            return pair
        }

        // The dot is the ring's only child.
        function dotShown(button) {
            return button.indicator.children[0].visible
        }

        function test_look() {
            // The label follows the theme's text colour.
            KitTheme.baseTextColor = "#c8c8c8"
            var pair = makePair()
            var ring = pair.first.indicator
            compare(ring.width, 18)
            compare(ring.height, 18)
            compare(ring.border.width, 2)
            verify(Qt.colorEqual(ring.border.color, "#ffffff"))
            compare(ring.x, pair.first.leftPadding)
            compare(ring.y, 1)
            compare(ring.children[0].width, 18 * 2 / 5)
            var label = pair.first.contentItem
            compare(label.text, "and")
            compare(label.font.pixelSize, 13)
            verify(Qt.colorEqual(label.color, "#c8c8c8"))
            compare(label.leftPadding, ring.width + pair.first.spacing)
            compare(label.opacity, 1)
            pair.first.enabled = false
            compare(label.opacity, 0.3)
        }

        // A light menu's choice: its own dot size, the checked row filled;
        // by default the row stays bare.
        function test_dotAndCheckedRow() {
            var pair = makePair()
            verify(Qt.colorEqual(pair.first.background.color, "transparent"))
            pair.first.dotSize = 8
            pair.first.checkedFillColor = "#d3e0ee"
            compare(pair.first.indicator.children[0].width, 8)
            root.ownerAnd = true
            verify(Qt.colorEqual(pair.first.background.color, "#d3e0ee"))
            root.ownerAnd = false
            verify(Qt.colorEqual(pair.first.background.color, "transparent"))
        }

        // Each row: which button is clicked, whether the owner follows, and
        // the owner's value and both dots afterwards.
        function test_click_data() {
            return [
                { tag: "owner follows to the other", click: "second", follows: true, and: false },
                { tag: "click on the checked one", click: "first", follows: true, and: true },
                { tag: "owner refuses", click: "second", follows: false, and: true }
            ]
        }

        function test_click(data) {
            root.ownerFollows = data.follows
            var pair = makePair()
            mouseClick(pair[data.click])
            compare(firstClicks.count, data.click === "first" ? 1 : 0)
            compare(secondClicks.count, data.click === "second" ? 1 : 0)
            compare(root.ownerAnd, data.and)
            compare(pair.first.checked, data.and)
            compare(pair.second.checked, !data.and)
            compare(dotShown(pair.first), data.and)
            compare(dotShown(pair.second), !data.and)
        }

        function test_bindingSurvivesClicks() {
            var pair = makePair()
            mouseClick(pair.second)
            mouseClick(pair.first)
            mouseClick(pair.second)
            compare(secondClicks.count, 2)
            // The owner still drives both buttons after the clicks.
            root.ownerAnd = true
            compare(pair.first.checked, true)
            compare(pair.second.checked, false)
            root.ownerAnd = false
            compare(pair.first.checked, false)
            compare(pair.second.checked, true)
        }

        function test_disabledTakesNoClick() {
            var pair = makePair()
            pair.second.enabled = false
            mouseClick(pair.second)
            compare(secondClicks.count, 0)
            compare(root.ownerAnd, true)
        }

        function makeFocusPair() {
            var pair = createTemporaryObject(focusPairComponent, root)
            verify(pair !== null)
            firstClicks.target = pair.first
            secondClicks.target = pair.second
            waitForRendering(pair)
            return pair
        }

        function test_accessibleName() {
            var pair = makePair()
            compare(pair.first.Accessible.role, Accessible.RadioButton)
            compare(pair.first.Accessible.name, "and")
            pair.first.text = "und"
            compare(pair.first.Accessible.name, "und")
        }

        // The lower choice: ring 5 and text 10 lower than the first's.
        function test_lower() {
            var pair = makeFocusPair()
            compare(pair.second.indicator.y - pair.first.indicator.y, 5)
            compare(pair.first.contentItem.topPadding, 0)
            compare(pair.second.contentItem.topPadding, 10)
        }

        function test_focusOnClickAndTab() {
            var pair = makeFocusPair()
            verify(Qt.colorEqual(pair.first.indicator.color, "transparent"))
            mouseClick(pair.first)
            verify(pair.first.activeFocus)
            verify(Qt.colorEqual(pair.first.indicator.color, "#3399ff"))
            keyClick(Qt.Key_Tab)
            verify(pair.second.activeFocus)
            verify(Qt.colorEqual(pair.first.indicator.color, "transparent"))
            keyClick(Qt.Key_Tab)
            verify(pair.after.activeFocus)
        }

        // Where the focus shows: each row gives the options, whether a
        // click focuses the button and whether the ring fills then; focus
        // by Tab always fills it.
        function test_focusFill_data() {
            return [
                { tag: "settings page", props: {}, clickFocus: true, clickFill: true },
                { tag: "fill for the keyboard only", props: { pointerFocusFill: false }, clickFocus: true, clickFill: false },
                { tag: "no focus on press", props: { focusOnPress: false, pointerFocusFill: false }, clickFocus: false, clickFill: false }
            ]
        }

        function test_focusFill(data) {
            var pair = makeFocusPair()
            for (var key in data.props)
                pair.first[key] = data.props[key]
            mouseClick(pair.first)
            compare(pair.first.activeFocus, data.clickFocus)
            compare(Qt.colorEqual(pair.first.indicator.color, "#3399ff"), data.clickFill)
            pair.after.forceActiveFocus()
            pair.first.forceActiveFocus(Qt.TabFocusReason)
            verify(Qt.colorEqual(pair.first.indicator.color, "#3399ff"))
        }

        // Without a target Tab follows the window's chain.
        function test_tabWithoutTarget() {
            var pair = makeFocusPair()
            pair.second.nextTabTarget = null
            pair.second.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(!pair.second.activeFocus)
            verify(pair.second.parent.activeFocus === false)
        }

        // Space and Return act like a click: clicked(), and checked left
        // to the owner.
        function test_keysActivate_data() {
            return [
                { tag: "Space, owner follows", key: Qt.Key_Space, follows: true, and: false },
                { tag: "Return, owner follows", key: Qt.Key_Return, follows: true, and: false },
                { tag: "Space, owner refuses", key: Qt.Key_Space, follows: false, and: true }
            ]
        }

        function test_keysActivate(data) {
            root.ownerFollows = data.follows
            var pair = makeFocusPair()
            pair.second.forceActiveFocus()
            keyClick(data.key)
            compare(secondClicks.count, 1)
            compare(pair.second.checked, !data.and)
            compare(pair.first.checked, data.and)
        }

        function test_pointerHints() {
            var pair = makePair()
            verify(findChild(pair.first, "maFirst") !== null)
            mouseMove(pair.first, 5, 5)
            mouseMove(root, 250, 150)
            compare(root.hints, ["in", "out"])
            compare(pair.first.activeFocus, false)
        }
    }
}
