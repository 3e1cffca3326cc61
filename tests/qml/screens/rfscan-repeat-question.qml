import QtQuick 2.15

// Screenshot state "rfscan-repeat-question": the question between two
// passes of a repeated scan (its words are those of a new scan's question),
// over the window at the end of the first pass: Repeat ticked, the scan
// still running, the pass's spectrum drawn. The box is a window of its own,
// so the picture is taken from the screen.
RfScanShot {
    property bool shotLayers: true

    function show() {
        loadScan()
        window.needRepeat = true
        appController.userScanStarted()
        appController.userScanItemFinish(0)
    }

    // The box, centred on the window as it would be over the program.
    function ready() {
        if (window.openBoxes.length === 0 || !window.openBoxes[0].visible)
            return false
        var box = window.openBoxes[0]
        var origin = window.mapToGlobal(0, 0)
        var x = Math.round(origin.x + (window.width - box.width) / 2)
        var y = Math.round(origin.y + (window.height - box.height) / 2)
        if (box.x === x && box.y === y)
            return true
        box.x = x
        box.y = y
        return false
    }
}
