import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The kit's text field: finishing the text hands the keyboard focus to the
// field's parent, unless the focus already went elsewhere.
Item {
    id: root
    width: 300
    height: 200

    Item {
        id: form
        objectName: "form"
        anchors.fill: parent

        CustomGiveFocusOnCompleteTextInput {
            id: field
            x: 10
            y: 10
            width: 200
            height: 20
        }
        KitTextField {
            id: other
            x: 10
            y: 50
            width: 200
            height: 20
        }
    }

    SpectrallTestCase {
        name: "KitTextField"
        when: windowShown

        function test_finishing_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, focusOn: "form" },
                { tag: "Enter", key: Qt.Key_Enter, focusOn: "form" },
                { tag: "a click on another field", key: null, focusOn: "other" }
            ]
        }

        function test_finishing(data) {
            field.text = ""
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            if (data.key !== null)
                keyClick(data.key)
            else
                mouseClick(other)
            verify(!field.activeFocus, "the field lets go of the keys")
            compare((data.focusOn === "form" ? form : other).activeFocus, true, data.focusOn + " has the focus")
            keyClick(Qt.Key_B)
            compare(field.text, "a", "later keys do not reach the text")
        }
    }
}
