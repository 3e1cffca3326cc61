import QtQuick 2.15

// Screenshot state "walktest-recording": a canned 95-second recording with
// all three series on, level zoom step 5, the time thumb moved right, two
// notes and the markers.
WalkTestShot {
    function show() {
        loadRecording()
        window.diversityValue = true
        open()
        for (var i = 1; i < 5; ++i)
            window.executeVerZoomOut()
        window.moveHorizontalHandle(40)
        window.arrComments = [{ comment: "Stage left", x: 52, y: -62 }, { comment: "Dropout", x: 74, y: -88 }]
        settingQML.walkTestXMarker = 60
        settingQML.walkTestYMarker = -75
        window.redrawAll()
    }
}
