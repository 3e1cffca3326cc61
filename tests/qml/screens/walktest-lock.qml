import QtQuick 2.15

// Screenshot state "walktest-lock": the warning of a close during the first
// second of a run, over the window (the lock layers are up). The warning is
// a window of its own, centred on the walk test window, so the picture is
// taken from the screen.
WalkTestShot {
    property bool shotLayers: true

    function show() {
        loadRecording()
        open()
        var origin = window.mapToGlobal(0, 0)
        appController.selectedScreen = { x: origin.x, y: origin.y, width: window.width, height: window.height }
        window.flagStart = true
        window.timeStart = 1
        window.onClosing()
    }

    function ready() { return screenshotStage.shownWindows().length >= 2 }
}
