import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's tag chip: its width follows the label, a long name is elided in
// the fixed label, the cross of a removable chip shows under the pointer
// and reports its click only while removing is allowed, and the looks of
// the monitor filter and the receiver chooser put colour and label where
// those screens drew them.
Item {
    id: root
    width: 400
    height: 200
    property real heightScale: 1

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

    // A label centred by anchors on a holder of the given height: where the
    // screens' own chips had their names.
    Component {
        id: anchoredComponent
        Item {
            property alias text: anchoredText
            width: 100
            Text {
                id: anchoredText
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: KitTheme.normalFontSize * 1.2
                text: "Stage"
            }
        }
    }

    TestCase {
        name: "KitTagChip"
        when: windowShown

        function cleanup() {
            KitTheme.heightScale = 1
        }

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

        // Chips of odd and even heights: the label lies on the pixel rows an
        // anchored label takes, on the chip or on the holder.
        function test_labelCentredOn_data() {
            return [
                { tag: "on the chip", on: "chip", height: 18, chipHeight: 18, flat: false },
                { tag: "on the chip, odd scale", on: "chip", height: 19, chipHeight: 19, flat: false, scale: 19 / 18 },
                { tag: "on the holder", on: "holder", height: 30, chipHeight: 30, flat: true },
                { tag: "on an odd holder", on: "holder", height: 31, chipHeight: 31, flat: true }
            ]
        }

        function test_labelCentredOn(data) {
            KitTheme.heightScale = data.scale || 1
            var chip = makeChip({ height: data.height, labelCentredOn: data.on, flat: data.flat,
                                  naturalTextWidth: true })
            var reference = createTemporaryObject(anchoredComponent, root,
                                                  { height: data.on === "chip" ? chip.chip.height : data.height })
            var label = findChild(chip, "txtChip")
            compare(label.height, label.implicitHeight)
            var want = reference.text.y + (data.on === "chip" ? chip.chip.y : 0)
            compare(label.mapToItem(chip, 0, 0).y, want)
        }

        // The filter's chip: the colour block rounded on its own, radius in
        // from a clear frame; the chooser's: square corners in the body
        // colour, the colour an 18 square at the top left.
        function test_looks_data() {
            return [
                { tag: "house", props: {}, frame: "#ff0000", radius: 2, blockX: 2, blockW: 16, blockH: 18, blockRadius: 0 },
                { tag: "colour rounded", props: { colourRounded: true }, frame: "#00000000", radius: 2, blockX: 2,
                  blockW: 16, blockH: 18, blockRadius: 2 },
                { tag: "flat", props: { flat: true }, frame: "#efefef", radius: 0, blockX: 0, blockW: 18, blockH: 18,
                  blockRadius: 0 }
            ]
        }

        function test_looks(data) {
            var chip = makeChip(data.props)
            compare(String(chip.chip.color), data.frame)
            compare(chip.chip.radius, data.radius)
            var label = findChild(chip, "txtChip")
            // The colour block is the frame's first child.
            var block = chip.chip.children[0]
            compare([block.x, block.width, block.height, block.radius],
                    [data.blockX, data.blockW, data.blockH, data.blockRadius])
            compare(label.x, block.x + block.width + 5)
            compare(chip.width, block.width + label.width + 20)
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
