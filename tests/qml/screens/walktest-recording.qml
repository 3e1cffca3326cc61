import QtQuick 2.15

// Screenshot state "walktest-recording": a canned 95-second recording with
// all three series on, level zoom step 5 and the time thumb moved right.
WalkTestShot {
    function show() {
        loadRecording()
        window.diversityValue = true
        open()
        for (var i = 1; i < 5; ++i)
            window.executeVerZoomOut()
        window.moveHorizontalHandle(40)
        window.redrawAll()
    }
}
