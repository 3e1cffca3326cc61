import QtQuick 2.15
import QtQuick.Window 2.15

// Screenshot state "walktest-print-page": the report's image, grabbed from
// the window's snapshot copy as the print does (list in its print look):
// the copy is made live and updated, and the picture waits two drawn frames
// after that, as the print's own grab does.
WalkTestResultsShot {
    property int framesDrawn: 0
    property var view: null

    function countFrame() {
        framesDrawn += 1
    }

    function ready() {
        if (framesDrawn < 2)
            return false
        shotItem = find(window, "shaderRootWalkTest")
        return shotItem !== null
    }

    function show() {
        loadResults()
        open()
        window.clickResultRow(1, results[1], { x: 0, y: 0, height: 0, open: function () {} }, { x: 0, y: 0, button: Qt.LeftButton })
        window.flagPrint = true
        var copy = find(window, "shaderRootWalkTest")
        copy.live = true
        copy.scheduleUpdate()
        view = window.Window.window
        view.frameSwapped.connect(countFrame)
        view.update()
    }

    Component.onDestruction: {
        if (view)
            view.frameSwapped.disconnect(countFrame)
    }
}
