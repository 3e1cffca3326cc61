import QtQuick 2.15

// Screenshot state "walktest-unit-lost": a run that lost its receiver and
// got it back, told on the line beside the print button.
WalkTestShot {
    function show() {
        loadRecording()
        open()
        window.unitLoss = { lost: true, rx: 2, model: "KLV-Q7740", address: "127.100.0.112", lostAt: 8,
                            back: true, backAt: 131 }
    }
}
