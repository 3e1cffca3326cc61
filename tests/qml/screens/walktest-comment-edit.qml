import QtQuick 2.15

// Screenshot state "walktest-comment-edit": the note editor open at the
// crossing of the markers.
WalkTestShot {
    // The whole stage: the editor lies in the window's overlay.
    shotItem: null

    function show() {
        loadRecording()
        open()
        settingQML.walkTestXMarker = 20
        settingQML.walkTestYMarker = -60
        find(window, "frequencyDisplayMain").startNote()
        find(window, "txtMenuCommentEdit").text = "Antenna 2"
    }
}
