import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "harness"

// The shared test base itself: finding through items, pop-ups, windows,
// loaded items and plain objects; typing into a field; closing what a case
// left open.
SpectrallTestCase {
    id: testCase
    name: "TestBase"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: sceneComponent
        Item {
            width: 300
            height: 200
            property alias popup: popup
            property alias window: window
            property alias field: field
            QtObject { objectName: "inResources" }

            Item {
                objectName: "twin"
                property int which: 1
                Item { objectName: "deep"; Item { objectName: "twin"; property int which: 2 } }
            }
            TextInput {
                id: field
                objectName: "field"
                width: 100
                height: 20
                text: "old"
            }
            Loader {
                objectName: "loader"
                sourceComponent: Item { objectName: "loaded" }
            }
            Popup {
                id: popup
                Item { objectName: "inPopup" }
            }
            Window {
                id: window
                width: 50
                height: 50
                Item { objectName: "inWindow" }
            }
        }
    }

    function test_findReachesEveryKindOfChild_data() {
        return [
            { tag: "nested item", name: "deep" },
            { tag: "non-visual object", name: "inResources" },
            { tag: "loaded item", name: "loaded" },
            { tag: "pop-up content", name: "inPopup" },
            { tag: "window content", name: "inWindow" }
        ]
    }

    function test_findReachesEveryKindOfChild(data) {
        var scene = makeHost(sceneComponent)
        var found = find(scene, data.name)
        verify(found !== null, data.name)
        compare(found.objectName, data.name)
        compare(find(scene, "nothing of that name"), null)
    }

    function test_firstInDeclarationOrderAndAll() {
        var scene = makeHost(sceneComponent)
        compare(find(scene, "twin").which, 1)
        compare(findAll(scene, "twin").map(function (o) { return o.which }), [1, 2])
        compare(findWhere(scene, function (o) { return o.which === 2 }).objectName, "twin")
        compare(findAllWhere(scene, function (o) { return o.which !== undefined }).length, 2)
    }

    function test_typeIntoReplacesTheText_data() {
        return [
            { tag: "text", typed: "new", finish: undefined, expected: "new" },
            { tag: "empty clears", typed: "", finish: undefined, expected: "" },
            { tag: "finish key goes to the field", typed: "ab", finish: Qt.Key_Backspace, expected: "a" }
        ]
    }

    function test_typeIntoReplacesTheText(data) {
        var scene = makeHost(sceneComponent)
        typeInto(scene.field, data.typed, data.finish)
        compare(scene.field.text, data.expected)
        verify(scene.field.activeFocus)
        clickAndType(scene.field, "x")
        compare(scene.field.text, "x")
    }

    function test_closeModalWindowsClosesWhatIsUp() {
        var scene = makeHost(sceneComponent)
        compare(closeModalWindows(scene), 0)
        scene.popup.open()
        scene.window.show()
        waitUntil(function () { return scene.popup.opened && scene.window.visible }, "opened")
        compare(openWindows(scene).length, 2)
        compare(closeModalWindows(scene), 2)
        waitUntil(function () { return !scene.popup.visible && !scene.window.visible }, "closed")
        compare(openWindows(scene).length, 0)
    }
}
