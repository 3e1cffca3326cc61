import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/"

// The kit's popup menu entry: clicks only while enabled, the body colour or
// the dark veil that follows the pointer, and its own label in place of the
// toolkit's.
Item {
    id: root
    width: 300
    height: 200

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
                { tag: "own label", props: { ownLabel: true, hoverColor: "#7da7b2", bodyRadius: 0 }, body: "#7da7b2",
                  veil: false },
                { tag: "disabled", props: { enabled: false, hoverEnabled: false }, body: "white", veil: false }
            ]
        }

        function test_ownLabel_data() {
            return [
                { tag: "toolkit label", props: {}, shown: false, text: "", color: "#212c33", size: 11,
                  align: Text.AlignLeft, left: 0, right: 0, elide: Text.ElideNone, clip: false },
                { tag: "left, padded, elided", props: { ownLabel: true, textPixelSize: 13.2, textPadding: 2,
                                                        textElide: Text.ElideRight, textClip: true },
                  shown: true, text: "Delete", color: "#212c33", size: 13, align: Text.AlignLeft, left: 2, right: 2,
                  elide: Text.ElideRight, clip: true },
                { tag: "centred, coloured", props: { ownLabel: true, textColor: "#6d6d6d", textAlignment: Text.AlignHCenter },
                  shown: true, text: "Delete", color: "#6d6d6d", size: 11, align: Text.AlignHCenter, left: 0, right: 0,
                  elide: Text.ElideNone, clip: false },
                { tag: "left margin only", props: { ownLabel: true, textColor: "#373737", textLeftPadding: 10 },
                  shown: true, text: "Delete", color: "#373737", size: 11, align: Text.AlignLeft, left: 10, right: 0,
                  elide: Text.ElideNone, clip: false },
                { tag: "size follows the font", props: { ownLabel: true, "font.pixelSize": 15 },
                  shown: true, text: "Delete", color: "#212c33", size: 15, align: Text.AlignLeft, left: 0, right: 0,
                  elide: Text.ElideNone, clip: false }
            ]
        }

        function test_ownLabel(data) {
            var props = data.props
            props.textObjectName = "txtEntry"
            var entry = makeEntry(props)
            var label = findChild(entry, "txtEntry")
            compare(entry.label, label)
            compare(label.visible, data.shown)
            compare(label.text, data.text)
            // The toolkit's label draws no text beside its own.
            compare(entry.display, data.shown ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon)
            verify(Qt.colorEqual(label.color, data.color), "colour " + label.color)
            compare(label.font.pixelSize, data.size)
            compare(label.horizontalAlignment, data.align)
            compare(label.verticalAlignment, Text.AlignVCenter)
            compare(label.leftPadding, data.left)
            compare(label.rightPadding, data.right)
            compare(label.elide, data.elide)
            compare(label.clip, data.clip)
            // It fills the entry, and the accessible name stays the entry's text.
            compare(label.width, entry.width)
            compare(label.height, entry.height)
            compare(entry.Accessible.name, "Delete")
            entry.text = "Remove"
            compare(label.text, data.shown ? "Remove" : "")
        }

        function test_ownLabelClicks() {
            var entry = makeEntry({ ownLabel: true, textPadding: 2 })
            mouseClick(entry, 5, 12)
            compare(clickedSpy.count, 1)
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
