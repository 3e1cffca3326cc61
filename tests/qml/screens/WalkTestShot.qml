import QtQuick 2.15
import "../harness"

// Shared piece of the Walk Test screenshot states: the window in its host
// stand-in, optionally with a canned 95-second recording.
WalkTestScene {
    property Item shotItem: window

    function loadRecording() {
        var a = [], b = [], d = []
        for (var i = 0; i <= 95; ++i) {
            a.push(Math.round(-60 - 15 * Math.sin(i / 7) - (i % 5)))
            b.push(Math.round(-70 - 12 * Math.cos(i / 9) - (i % 3)))
            d.push(Math.max(a[i], b[i]))
        }
        appController.walk.samples = { "-1": { a: a, b: b, d: d } }
    }

    function open() {
        appController.selectedScreen = screenshotFit ? screenshotStage.screenArea() : { x: 0, y: 0, width: 1920, height: 1040 }
        walkTestWindow.visible = true
    }
}
