import QtQuick 2.15

// A layer over the plot area of a scan chart display (markers, strips,
// threshold or click areas), scrolled by the display rather than by the
// user. It takes its place from the display that holds it by bare name:
// fixedXMargin, plotTop, displayRange and chartFrequency.
Flickable {
    x: fixedXMargin
    y: plotTop
    width: displayRange
    height: chartFrequency.plotArea.height
    clip: true
    interactive: false
}
