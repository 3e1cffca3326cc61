import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// Names other documents and tests rely on: the bordered button under its
// own document name with its frame, label and label size, and the inner
// parts of the kit controls named where the screens reach them (which
// screen keeps which name: tools/check-kept-names.py, CTest kept_names).
Item {
    id: root
    width: 400
    height: 200

    property real widthScale: 1
    property real heightScale: 1
    property int normalFontSize: 11
    property color baseTextColor: "white"

    Item {
        id: row
        y: 100
        width: 300
        height: 40
    }

    Component {
        id: whiteBorderComponent
        CustomButtonWhiteBorder {
            x: 10
            buttonText: "OK"
        }
    }

    Component {
        id: chipComponent
        KitTagChip {
            height: 30
            tagName: "Stage"
            tagColor: "#ff0000"
            chipObjectName: "btnChannelTagItem"
            colourObjectName: "colorItem01"
        }
    }

    Component {
        id: stepComponent
        Rectangle {
            width: 100
            height: 30
            property alias step: upButton
            DLDeviceSettingStepButton {
                id: upButton
                timerObjectName: "tmIncrThreshold"
            }
        }
    }

    TestCase {
        id: testCase
        name: "KeptNames"
        when: windowShown

        function test_whiteBorderButton() {
            var button = createTemporaryObject(whiteBorderComponent, row)
            verify(button !== null)
            compare(button.width, 70)
            compare(button.height, 20)
            compare(button.y, 10)
            compare(button.textSize, 10)
            verify(button.bgCustomBtn === button.background)
            verify(button.txtButtonlabel === button.label)
            verify(findChild(button, "txtButtonlabel") === button.label)
            compare(button.txtButtonlabel.text, "OK")
            compare(button.txtButtonlabel.font.pixelSize, 10)
            button.textSize = 14
            compare(button.label.font.pixelSize, 14)
            compare(button.fontSize, 14)
        }

        function test_whiteBorderButtonInactive() {
            var button = createTemporaryObject(whiteBorderComponent, row, { inactive: true })
            verify(button !== null)
            verify(!button.enabled)
            compare(String(button.bgCustomBtn.border.color), "#69737c")
            compare(String(button.txtButtonlabel.color), "#69737c")
        }

        function test_tagChipParts() {
            var chip = createTemporaryObject(chipComponent, root)
            verify(chip !== null)
            verify(findChild(chip, "btnChannelTagItem") === chip.chip)
            verify(findChild(chip, "colorItem01") === chip.colour)
            compare(String(chip.colour.color), "#ff0000")
        }

        function test_stepButtonTimer() {
            var holder = createTemporaryObject(stepComponent, root)
            verify(holder !== null)
            var timer = findChild(holder.step, "tmIncrThreshold")
            verify(timer !== null)
            verify(timer === holder.step.timer)
            verify(!timer.running)
            mousePress(holder.step)
            verify(timer.running)
            mouseRelease(holder.step)
            verify(!timer.running)
        }
    }
}
