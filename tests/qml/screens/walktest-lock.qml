import QtQuick 2.15

// Screenshot state "walktest-lock": the warning of a close during the first
// second of a run, over the window (the lock layers are up).
WalkTestShot {
    function show() {
        loadRecording()
        open()
        find(window, "txtStart").text = window.mtStop
        window.timeStart = 1
        window.onClosing()
    }
}
