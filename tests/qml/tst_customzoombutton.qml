import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The zoom button of the scan charts: one step a click, further steps every
// hold interval while it is held, and the ways the repetition stops.
Item {
    id: root
    width: 300
    height: 200
    // The hold interval the button steps at.
    readonly property Setting settingQML: SharedContext.setting

    Component {
        id: buttonComponent
        CustomZoomButton {
            x: 20
            y: 20
            source: "qrc:/resource/Zoom_In.png"
        }
    }

    SignalSpy { id: stepSpy; signalName: "step" }

    SpectrallTestCase {
        name: "CustomZoomButton"
        when: windowShown

        function makeButton() {
            var button = createTemporaryObject(buttonComponent, root)
            verify(button !== null)
            stepSpy.target = button
            stepSpy.clear()
            return button
        }

        function test_click_is_one_step() {
            var button = makeButton()
            compare([button.width, button.height], [17, 17])
            mouseClick(button)
            compare(stepSpy.count, 1)
            verify(!button.holdTimer.running)
            wait(3 * settingQML.mouseHoldInterval)
            compare(stepSpy.count, 1, "a click does not repeat")
        }

        // A held button steps every interval until the repetition is
        // stopped; the release itself is a click and steps once more.
        function test_hold_repeats_until_stopped_data() {
            return [
                { tag: "released", stop: "release" },
                { tag: "pointer leaves", stop: "leave" },
                { tag: "the scan of a receiver ends", stop: "scanEnd" },
            ]
        }

        function test_hold_repeats_until_stopped(data) {
            var button = makeButton()
            mousePress(button, 8, 8)
            verify(button.holdTimer.running)
            compare(stepSpy.count, 0, "a press alone does not step")
            tryVerify(function () { return stepSpy.count >= 3 }, 2000, "the held button repeats")
            if (data.stop === "release")
                mouseRelease(button, 8, 8)
            else if (data.stop === "leave")
                mouseMove(root, 250, 150)
            else
                appController.userScanItemFinish(0)
            verify(!button.holdTimer.running)
            var count = stepSpy.count
            wait(3 * settingQML.mouseHoldInterval)
            compare(stepSpy.count, count, "no step after the stop")
            if (data.stop !== "release") {
                // Let go away from the button: no click, so no further step.
                mouseMove(root, 250, 150)
                mouseRelease(root, 250, 150)
                compare(stepSpy.count, count)
            }
        }
    }
}
