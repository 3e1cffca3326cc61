import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The kit's hold-to-repeat: which gestures on the held pointer area start
// and stop the repetition under each option, and that a long press still
// ends in the area's click unless the repetition waits for the hold.
Item {
    id: root
    width: 300
    height: 300

    Component {
        id: hostComponent
        Item {
            property alias area: heldArea
            property alias repeat: autoRepeat
            property int clicks: 0
            anchors.fill: parent
            MouseArea {
                id: heldArea
                x: 100
                y: 100
                width: 50
                height: 50
                onClicked: ++parent.clicks
            }
            KitAutoRepeat {
                id: autoRepeat
                area: heldArea
                // No step of its own while a case only looks at the gestures.
                interval: 60000
            }
        }
    }

    SpectrallTestCase {
        name: "KitAutoRepeat"
        when: windowShown

        // Each step: a gesture, then whether the repetition runs.
        function test_gestures_data() {
            return [
                { tag: "the press starts, the release stops", options: {},
                  steps: [["press", true], ["release", false]], clicks: 1 },
                { tag: "after the hold", options: { afterHold: true },
                  steps: [["press", false], ["hold", true], ["release", false]], clicks: 0 },
                { tag: "leaving stops, coming back does not start", options: {},
                  steps: [["press", true], ["leave", false], ["back", false], ["release", false]], clicks: 1 },
                { tag: "leaving kept without stopsOnExit", options: { stopsOnExit: false },
                  steps: [["press", true], ["leave", true], ["release", false]], clicks: 0 },
                { tag: "coming back resumes with resumesOnEntry", options: { resumesOnEntry: true },
                  steps: [["press", true], ["leave", false], ["back", true], ["release", false]], clicks: 1 },
                { tag: "a long press still clicks", options: {},
                  steps: [["press", true], ["hold", true], ["release", false]], clicks: 1 },
                { tag: "a cancelled press stops", options: { stopsOnExit: false },
                  steps: [["press", true], ["cancel", false]], clicks: 0 }
            ]
        }

        function makeRepeat() {
            var host = createTemporaryObject(hostComponent, root)
            verify(host !== null)
            waitForRendering(host)
            return host
        }

        function test_gestures(data) {
            var host = makeRepeat()
            for (var option in data.options)
                host.repeat[option] = data.options[option]
            var area = host.area
            data.steps.forEach(function (step) {
                switch (step[0]) {
                case "press": mousePress(area, 25, 25); break
                case "hold": wait(area.pressAndHoldInterval + 200); break
                case "leave": mouseMove(area, 100, 100, -1, Qt.LeftButton); break
                case "back": mouseMove(area, 25, 25, -1, Qt.LeftButton); break
                case "release": mouseRelease(area, 25, 25); break
                case "cancel": area.visible = false; break
                }
                compare(host.repeat.running, step[1], step[0])
            })
            compare(host.clicks, data.clicks, "clicks")
        }

        // Every interval while held is one step.
        function test_stepsWhileHeld() {
            var host = makeRepeat()
            host.repeat.interval = 20
            var steps = 0
            host.repeat.step.connect(function () { ++steps })
            mousePress(host.area, 25, 25)
            tryVerify(function () { return steps >= 3 }, 5000)
            mouseRelease(host.area, 25, 25)
            var after = steps
            wait(100)
            compare(steps, after, "no step after the release")
        }
    }
}
