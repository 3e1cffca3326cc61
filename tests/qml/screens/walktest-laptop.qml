import QtQuick 2.15

// Screenshot state "walktest-laptop": the results of "walktest-results" on a
// laptop's screen (1366x768): the window as high as the screen, the result
// list shorter and whole in view.
WalkTestResultsShot {
    function show() {
        loadResults()
        open()
        appController.selectedScreen = { x: 0, y: 0, width: 1366, height: 768 }
        window.updateWindowsSize(true)
        window.clickResultRow(1, results[1], { x: 0, y: 0, height: 0, open: function () {} }, { x: 0, y: 0, button: Qt.LeftButton })
    }
}
