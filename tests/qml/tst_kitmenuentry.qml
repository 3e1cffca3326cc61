import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's popup menu entry: clicks only while enabled, the body colour or
// the dark veil that follows the pointer.
Item {
    id: root
    width: 300
    height: 200

    property real widthScale: 1
    property real heightScale: 1
    property int normalFontSize: 11

    Component {
        id: entryComponent
        KitMenuEntry {
            objectName: "btnDeleteItemPopup"
            x: 40
            y: 40
            width: 100
            height: 24
            text: "Delete"
        }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "KitMenuEntry"
        when: windowShown

        function makeEntry(props) {
            var entry = createTemporaryObject(entryComponent, root, props || {})
            verify(entry !== null)
            clickedSpy.target = entry
            clickedSpy.clear()
            return entry
        }

        function test_look() {
            var entry = makeEntry()
            compare(findChild(root, "btnDeleteItemPopup"), entry)
            compare(entry.background.radius, 3)
            compare(entry.font.pixelSize, 11)
            verify(Qt.colorEqual(entry.background.color, "white"))
            compare(entry.Accessible.role, Accessible.Button)
            compare(entry.Accessible.name, "Delete")
        }

        function test_click_data() {
            return [
                { tag: "enabled", enabled: true, clicks: 1 },
                { tag: "disabled", enabled: false, clicks: 0 }
            ]
        }

        function test_click(data) {
            var entry = makeEntry({ enabled: data.enabled })
            mouseClick(entry)
            compare(clickedSpy.count, data.clicks)
        }

        function test_hover_data() {
            return [
                { tag: "colour", props: {}, body: "#d3e0ee", veil: false },
                { tag: "no hover colour", props: { hoverColor: "white" }, body: "white", veil: false },
                { tag: "veil", props: { hoverVeil: true }, body: "white", veil: true },
                { tag: "disabled", props: { enabled: false, hoverEnabled: false }, body: "white", veil: false }
            ]
        }

        function test_hover(data) {
            var entry = makeEntry(data.props)
            var veil = entry.background.children[0]
            mouseMove(root, 250, 150)
            verify(Qt.colorEqual(entry.background.color, "white"))
            compare(veil.visible, false)
            mouseMove(entry, 50, 12)
            tryVerify(function () { return Qt.colorEqual(entry.background.color, data.body) }, 3000,
                      "body " + entry.background.color)
            compare(veil.visible, data.veil)
            verify(Qt.colorEqual(veil.color, "#80000000"))
            mouseMove(root, 250, 150)
            tryVerify(function () { return Qt.colorEqual(entry.background.color, "white") })
            compare(veil.visible, false)
        }
    }
}
