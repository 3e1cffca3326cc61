import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's label takes the house colour and size from the window around
// it and follows them; what a label sets itself wins.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: labelComponent
        KitLabel { text: "Frequency" }
    }

    TestCase {
        name: "KitLabel"
        when: windowShown

        function cleanup() {
            KitTheme.heightScale = 1
            KitTheme.baseTextColor = "white"
        }

        function test_look_data() {
            return [
                { tag: "house", props: {}, color: "white", size: 11, valign: Text.AlignVCenter },
                { tag: "own colour", props: { color: "#969696" }, color: "#969696", size: 11, valign: Text.AlignVCenter },
                { tag: "own size", props: { "font.pixelSize": 14 }, color: "white", size: 14, valign: Text.AlignVCenter },
                { tag: "top aligned", props: { verticalAlignment: Text.AlignTop }, color: "white", size: 11, valign: Text.AlignTop }
            ]
        }

        function test_look(data) {
            var label = createTemporaryObject(labelComponent, root, data.props)
            verify(label !== null)
            verify(Qt.colorEqual(label.color, data.color))
            compare(label.font.pixelSize, data.size)
            compare(label.verticalAlignment, data.valign)
        }

        function test_accessibleName() {
            var label = createTemporaryObject(labelComponent, root)
            compare(label.Accessible.role, Accessible.StaticText)
            compare(label.Accessible.name, "Frequency")
            label.text = "Channel"
            compare(label.Accessible.name, "Channel")
        }

        function test_followsHouse() {
            var label = createTemporaryObject(labelComponent, root)
            KitTheme.heightScale = 2
            KitTheme.baseTextColor = "#6d6d6d"
            compare(label.font.pixelSize, 22)
            verify(Qt.colorEqual(label.color, "#6d6d6d"))
        }
    }
}
