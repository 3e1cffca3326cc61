import QtQuick 2.15

// Screenshot state "walktest-results": six results, the second selected
// (its recorded curves drawn), two ticked, a note.
WalkTestResultsShot {
    function show() {
        loadResults()
        open()
        window.clickResultRow(1, results[1], { x: 0, y: 0, height: 0, open: function () {} }, { x: 0, y: 0, button: Qt.LeftButton })
    }
}
