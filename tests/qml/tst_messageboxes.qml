import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The confirmation and message boxes, driven by mouse and keyboard. The test
// case stands in for the main window.
TestCase {
    id: testCase
    name: "MessageBoxes"
    when: windowShown

    property real widthScale: 1
    property real heightScale: 1
    property color baseTextColor: "white"
    property int largeFontSize: 14

    Item {
        id: mfBaseScreen
        width: 800
        height: 600
        property int isShowModalWindow: 0
    }

    Setting { id: settingQML }

    Component { id: confirmComponent; DLConfirm {} }
    Component { id: messageComponent; DLMessage {} }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }

    function init() {
        appController._reset()
        mfBaseScreen.isShowModalWindow = 0
        acceptedSpy.clear()
        rejectedSpy.clear()
    }

    function findChild(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findChild(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function openBox(component, properties) {
        var box = createTemporaryObject(component, testCase, properties)
        verify(box !== null)
        acceptedSpy.target = box
        rejectedSpy.target = box
        box.requestActivate()
        tryVerify(function () { return box.active }, 2000, "the box becomes the active window")
        return box
    }

    function test_defaults() {
        var box = openBox(confirmComponent, { title: "Change Frequency" })
        compare(box.message, "Are you Sure?")
        compare([box.width, box.height], [300, 200])
        compare(findChild(box.contentItem, "txtMessage").text, "Are you Sure?")
        compare(mfBaseScreen.isShowModalWindow, 1)
        var message = openBox(messageComponent)
        compare([message.width, message.height], [380, 200])
        compare(mfBaseScreen.isShowModalWindow, 2)
    }

    // The Return key acts on the focused button; the keypad Enter key and
    // other keys do nothing.
    function test_keys_data() {
        return [
            { tag: "Return on OK", component: confirmComponent, focusOK: true, key: Qt.Key_Return,
              accepted: 1, rejected: 0 },
            { tag: "Return on Cancel", component: confirmComponent, focusOK: false, key: Qt.Key_Return,
              accepted: 0, rejected: 1 },
            { tag: "keypad Enter on OK", component: confirmComponent, focusOK: true, key: Qt.Key_Enter,
              accepted: 0, rejected: 0 },
            { tag: "keypad Enter on Cancel", component: confirmComponent, focusOK: false, key: Qt.Key_Enter,
              accepted: 0, rejected: 0 },
            { tag: "Space on OK", component: confirmComponent, focusOK: true, key: Qt.Key_Space,
              accepted: 0, rejected: 0 },
            { tag: "Return on a message", component: messageComponent, key: Qt.Key_Return,
              accepted: 1, rejected: 0 },
            { tag: "keypad Enter on a message", component: messageComponent, key: Qt.Key_Enter,
              accepted: 0, rejected: 0 }
        ]
    }

    function test_keys(data) {
        var properties = data.focusOK === undefined ? {} : { defaultFocusOK: data.focusOK }
        var box = openBox(data.component, properties)
        keyClick(data.key)
        compare(acceptedSpy.count, data.accepted)
        compare(rejectedSpy.count, data.rejected)
        verify(box.visible, "the box leaves hiding to its owner")
    }

    // A declared box is reused: each showing puts the focus on the button
    // that defaultFocusOK names at that time.
    function test_focusIsSetAgainOnEachShowing() {
        var box = openBox(confirmComponent, {})
        box.visible = false
        box.defaultFocusOK = false
        box.visible = true
        box.requestActivate()
        tryVerify(function () { return box.active })
        keyClick(Qt.Key_Return)
        compare(acceptedSpy.count, 0)
        compare(rejectedSpy.count, 1)
    }

    function test_clicks_data() {
        return [
            { tag: "OK", component: confirmComponent, button: "btnOK", clicks: 1, accepted: 1, rejected: 0 },
            { tag: "OK twice", component: confirmComponent, button: "btnOK", clicks: 2, accepted: 2, rejected: 0 },
            { tag: "Cancel", component: confirmComponent, button: "btnCancel", clicks: 1, accepted: 0, rejected: 1 },
            { tag: "message OK", component: messageComponent, button: "btnOK", clicks: 1, accepted: 1, rejected: 0 }
        ]
    }

    function test_clicks(data) {
        var box = openBox(data.component, {})
        var button = findChild(box.contentItem, data.button)
        for (var i = 0; i < data.clicks; ++i)
            mouseClick(button)
        compare(acceptedSpy.count, data.accepted)
        compare(rejectedSpy.count, data.rejected)
        verify(box.visible)
    }

    function test_clickOutsideTheButtonsDoesNothing() {
        var box = openBox(confirmComponent, { dialogWidth: 260, dialogHeight: 160, width: 300, height: 200 })
        mouseClick(box.contentItem, 2, 2)
        mouseClick(box.contentItem, 150, 100)
        compare(acceptedSpy.count + rejectedSpy.count, 0)
    }

    // OK alone stands 6 from the right edge; with Cancel it stands 20 plus its
    // own width from it, left of Cancel.
    function test_buttonPlacement_data() {
        return [
            { tag: "with Cancel", cancel: true, okGap: 100, cancelVisible: true },
            { tag: "OK alone", cancel: false, okGap: 6, cancelVisible: false }
        ]
    }

    function test_buttonPlacement(data) {
        var box = openBox(confirmComponent, { btnCancelVisible: data.cancel })
        var ok = findChild(box.contentItem, "btnOK")
        var cancel = findChild(box.contentItem, "btnCancel")
        // Gaps between a button's right edge and the box's right edge.
        compare(ok.parent.width, 300)
        compare(ok.parent.width - (ok.x + ok.width), data.okGap)
        compare(cancel.visible, data.cancelVisible)
        if (data.cancel)
            compare(cancel.parent.width - (cancel.x + cancel.width), 6)
    }

    function test_ownerHidesTheBox() {
        var box = openBox(confirmComponent, { windowsName: "" })
        compare(mfBaseScreen.isShowModalWindow, 1)
        compare(appController.openingWindows, [])
        box.visible = false
        compare(mfBaseScreen.isShowModalWindow, 0)
    }
}
