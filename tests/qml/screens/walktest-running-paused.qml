import QtQuick 2.15

// Screenshot state "walktest-running-paused": a run paused after 20 seconds
// (caption "Stop", Sel RX dimmed, the Pause button lit by its blink).
WalkTestShot {
    function show() {
        loadRecording()
        open()
        walkTestWindow.checkAddSelRx = true
        window.startRun()
        for (var i = 0; i < 20; ++i)
            find(window, "timeWalkTest").triggered()
        window.togglePause()
        find(window, "tmBlink").triggered()
    }
}
