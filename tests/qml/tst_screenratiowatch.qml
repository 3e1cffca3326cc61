import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The pixel-ratio watch on its own, with a short lock time: the value it is
// built with is no change, changes further apart than the lock time are each
// reported and never count as a loop, and after a rescue the watch reports
// changes again. (The loop and the rescue of the windows are proven with the
// windows themselves.)
SpectrallTestCase {
    id: testCase
    name: "ScreenRatioWatch"
    when: windowShown

    readonly property int lock: 60

    Component {
        id: watchComponent
        ScreenRatioWatch { _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER: testCase.lock }
    }

    SignalSpy { id: changedSpy; signalName: "ratioChanged" }
    SignalSpy { id: rescueSpy; signalName: "rescue" }

    // Runs steps on a new watch: a number is that many changes in a row, "wait"
    // lets the lock time pass.
    function run(steps, properties) {
        var watch = makeHost(watchComponent, properties)
        changedSpy.target = watch
        rescueSpy.target = watch
        changedSpy.clear()
        rescueSpy.clear()
        steps.forEach(function (step) {
            if (step === "wait") {
                wait(lock + 40)
                return
            }
            for (var i = 0; i < step; ++i)
                watch.currentScreenPixelRatio = watch.currentScreenPixelRatio === 1 ? 2 : 1
        })
        return watch
    }

    function test_changes_data() {
        return [
            { tag: "built with its own value", steps: [], properties: { currentScreenPixelRatio: 2 },
              changed: 0, rescued: 0, count: 0 },
            { tag: "slow changes", steps: [1, "wait", 1, "wait", 1, "wait", 1, "wait", 1, "wait", 1],
              changed: 6, rescued: 0, count: 0 },
            { tag: "a burst, then slow again", steps: [4, "wait", 1, "wait", 1],
              changed: 6, rescued: 0, count: 0 },
            { tag: "reports again after a rescue", steps: [7, "wait", 2],
              changed: 8, rescued: 1, count: 0 },
            { tag: "a new burst after a rescue counts anew", steps: [7, "wait", 2, 3],
              changed: 11, rescued: 1, count: 3 }
        ]
    }

    function test_changes(data) {
        var watch = run(data.steps, data.properties || {})
        compare(changedSpy.count, data.changed)
        compare(rescueSpy.count, data.rescued)
        compare(watch.screenChangeCount, data.count)
    }
}
