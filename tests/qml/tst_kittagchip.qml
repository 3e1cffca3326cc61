import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's tag chip: its width follows the label, a long name is elided in
// the fixed label, and the cross of a removable chip shows under the pointer
// and reports its click only while removing is allowed.
Item {
    id: root
    width: 400
    height: 200

    property real widthScale: 1
    property real heightScale: 1
    property real normalFontSize: 10

    Component {
        id: chipComponent
        KitTagChip {
            x: 20
            y: 20
            height: 30
            tagName: "Stage"
            tagColor: "#ff0000"
            textObjectName: "txtChip"
            areaObjectName: "maChip"
            removeImageObjectName: "imgRemove"
            removeAreaObjectName: "maRemove"
        }
    }

    SignalSpy { id: removeSpy; signalName: "removeClicked" }

    TestCase {
        name: "KitTagChip"
        when: windowShown

        function makeChip(props) {
            var chip = createTemporaryObject(chipComponent, root, props || {})
            verify(chip !== null)
            removeSpy.target = chip
            removeSpy.clear()
            waitForRendering(chip)
            return chip
        }

        // The chip: 18 high, centred in its 30, as wide as colour block,
        // label and 20.
        function test_geometry_data() {
            return [
                { tag: "fixed label", props: {}, labelWidth: 60, elided: false },
                { tag: "fixed label, long name", props: { tagName: "A very long tag name indeed" }, labelWidth: 60, elided: true },
                { tag: "natural label", props: { naturalTextWidth: true }, labelWidth: -1, elided: false }
            ]
        }

        function test_geometry(data) {
            var chip = makeChip(data.props)
            var label = findChild(chip, "txtChip")
            compare(chip.chip.height, 18)
            compare(chip.chip.y, 6)
            var labelWidth = data.labelWidth < 0 ? label.implicitWidth : data.labelWidth
            compare(label.width, labelWidth)
            compare(chip.width, (18 - 2) + labelWidth + 20)
            compare(label.truncated, data.elided)
        }

        // A chip of its own height, and a padded label whose room the
        // natural width and the centring take in.
        function test_heightAndPadding() {
            var plain = makeChip({ naturalTextWidth: true, centredLabel: true })
            var plainLabel = findChild(plain, "txtChip")
            var chip = makeChip({ naturalTextWidth: true, centredLabel: true, chipHeight: 24, labelPadding: 2 })
            var label = findChild(chip, "txtChip")
            compare(chip.chip.height, 24)
            compare(chip.chip.y, 3)
            compare(label.width, plainLabel.width + 4)
            compare(label.height, plainLabel.height + 4)
            compare(label.y, (24 - label.height) / 2)
            compare(chip.width, (24 - 2) + label.width + 20)
        }

        function test_notRemovable() {
            var chip = makeChip()
            mouseMove(chip, 10, 15)
            compare(findChild(chip, "imgRemove").visible, false)
        }

        function test_remove_data() {
            return [
                { tag: "allowed", enabled: true, shown: true, clicks: 1 },
                { tag: "not allowed", enabled: false, shown: false, clicks: 0 }
            ]
        }

        function test_remove(data) {
            var chip = makeChip({ removable: true, removeEnabled: data.enabled })
            var cross = findChild(chip, "imgRemove")
            mouseMove(root, 390, 190)
            mouseMove(chip, 10, 15)
            tryCompare(cross, "visible", data.shown)
            mouseClick(findChild(chip, "maRemove"))
            compare(removeSpy.count, data.clicks)
            mouseMove(root, 390, 190)
            tryCompare(cross, "visible", false)
        }
    }
}
