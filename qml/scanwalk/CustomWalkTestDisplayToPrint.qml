import QtQuick 2.15

// The walk-test chart of the printed report: the whole recording in one
// window (currentChartXRangeShader seconds), no marker drag areas, the level
// and squelch boxes always shown; the shared squelch level is left to the
// live chart. See CustomWalkTestDisplay for the names it takes from the
// window that creates it.
CustomWalkTestDisplay {
    printMode: true
    flagDrapSquelch: false
}
