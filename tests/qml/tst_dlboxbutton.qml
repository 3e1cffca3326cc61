import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The message boxes' button on its own: the border shows which button has
// the keyboard focus, Tab walks the buttons, the Return key is taken by the focused button while
// other keys go on to the box around it, and a click reports without moving
// the focus.
SpectrallTestCase {
    id: testCase
    name: "DLBoxButton"
    when: windowShown
    visible: true
    width: 300
    height: 60

    property int largeFontSize: 14

    readonly property Setting settingQML: SharedContext.setting

    Component {
        id: pairComponent
        Item {
            id: pair
            property int keysReachingBox: 0
            width: 300
            height: 60
            Keys.onPressed: pair.keysReachingBox++
            DLBoxButton { objectName: "first"; x: 10; y: 10; width: 100; height: 30; label: "OK" }
            DLBoxButton { objectName: "second"; x: 150; y: 10; width: 100; height: 30; label: "Cancel" }
        }
    }

    SignalSpy { id: returnSpy; signalName: "returnPressed" }
    SignalSpy { id: clickSpy; signalName: "clicked" }

    function makePair() {
        var pair = makeHost(pairComponent)
        var first = findRequired(pair, "first")
        returnSpy.target = first
        clickSpy.target = first
        returnSpy.clear()
        clickSpy.clear()
        return pair
    }

    function test_focusBorderFollowsTab() {
        var pair = makePair()
        var first = find(pair, "first"), second = find(pair, "second")
        first.forceActiveFocus()
        verify(Qt.colorEqual(first.border.color, settingQML.focusedButtonBoderColor))
        verify(Qt.colorEqual(second.border.color, settingQML.normalButtonBoderColor))
        keyClick(Qt.Key_Tab)
        verify(second.activeFocus, "Tab moves to the next button")
        verify(Qt.colorEqual(first.border.color, settingQML.normalButtonBoderColor))
        verify(Qt.colorEqual(second.border.color, settingQML.focusedButtonBoderColor))
    }

    function test_keys_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, returns: 1, reachingBox: 0 },
            { tag: "keypad Enter", key: Qt.Key_Enter, returns: 0, reachingBox: 1 },
            { tag: "Space", key: Qt.Key_Space, returns: 0, reachingBox: 1 },
            { tag: "Escape", key: Qt.Key_Escape, returns: 0, reachingBox: 1 }
        ]
    }

    function test_keys(data) {
        var pair = makePair()
        find(pair, "first").forceActiveFocus()
        keyClick(data.key)
        compare(returnSpy.count, data.returns)
        compare(pair.keysReachingBox, data.reachingBox)
        compare(clickSpy.count, 0, "a key is no click")
    }

    function test_clickReportsWithoutTakingFocus() {
        var pair = makePair()
        var first = find(pair, "first"), second = find(pair, "second")
        second.forceActiveFocus()
        mouseClick(first)
        compare(clickSpy.count, 1)
        compare(returnSpy.count, 0)
        verify(second.activeFocus, "the focused button keeps the focus")
    }
}
