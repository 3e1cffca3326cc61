import QtQuick 2.15

// The level axis of a scan chart: a white frame over the plot area and the
// dBm labels of every other tick at its left, right-aligned on the frame
// (with keepsInside, never past the display's left edge). Like a
// ScanChartLayer it covers the plot area of the display that holds it, and
// it shows the level window of the scan window by bare name
// (verticalTickCounts, valueCenterY, currentChartYRange).
Rectangle {
    id: levelAxis

    property int tickCount: verticalTickCounts
    property real centre: valueCenterY
    property real range: currentChartYRange
    property bool keepsInside: false

    objectName: "recVerticalAxis"
    x: fixedXMargin
    y: plotTop
    width: displayRange
    height: chartFrequency.plotArea.height
    color: "transparent"
    border.width: 1
    border.color: "white"

    Repeater {
        objectName: "levelLabels"
        model: levelAxis.tickCount + 1
        delegate: Text {
            objectName: "levelLabel"
            y: (levelAxis.tickCount - index) * levelAxis.height / levelAxis.tickCount - height
            x: levelAxis.keepsInside ? Math.max(-levelAxis.x, -(width + 2 * widthScale)) : -(width + 2 * widthScale)
            visible: index % 2 === 0
            color: "white"
            font.family: "Arial"
            font.pixelSize: normalFontSize
            horizontalAlignment: Text.AlignRight
            text: (levelAxis.centre + (index - 5) * levelAxis.range / levelAxis.tickCount).toFixed(1)
        }
    }
}
