import QtQuick 2.15

// Screenshot state "walktest-printing": the wait box over the window while
// the report is written (the list in its print look).
WalkTestResultsShot {
    function show() {
        loadResults()
        open()
        window.clickResultRow(1, results[1], { x: 0, y: 0, height: 0, open: function () {} }, { x: 0, y: 0, button: Qt.LeftButton })
        window.printAccepted("file:///tmp/walk-report.pdf", "file:///tmp")
    }
}
