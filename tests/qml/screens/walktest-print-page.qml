import QtQuick 2.15

// Screenshot state "walktest-print-page": the report's image, grabbed from
// the window's snapshot copy as the print does (list in its print look).
WalkTestResultsShot {
    function ready() {
        shotItem = find(window, "shaderRootWalkTest")
        return shotItem !== null
    }

    function show() {
        loadResults()
        open()
        window.clickResultRow(1, results[1], { x: 0, y: 0, height: 0, open: function () {} }, { x: 0, y: 0, button: Qt.LeftButton })
        window.flagPrint = true
    }
}
