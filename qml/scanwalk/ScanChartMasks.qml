import QtQuick 2.15

// The strips that hide the parts of an oversized chart outside its viewport:
// left of the plot, the viewport's left edge, and right of the plot. Fills
// the viewport it is put in.
Item {
    id: chartMasks

    property Item chart: null
    // Top of the plot area in the viewport.
    property real plotTop: 0
    // The viewport's distance from the left edge of the display.
    property real viewportX: 0
    property color maskColor: KitTheme.displayColor

    anchors.fill: parent

    Rectangle {
        x: -width
        width: chartMasks.viewportX
        y: chartMasks.plotTop - 2 * KitTheme.heightScale
        height: chartMasks.chart.plotArea.height + 4 * KitTheme.heightScale
        color: chartMasks.maskColor
    }
    Rectangle {
        x: -chartMasks.viewportX
        width: 2 * KitTheme.widthScale
        height: chartMasks.height
        color: chartMasks.maskColor
    }
    Rectangle {
        x: chartMasks.width
        width: 60 * KitTheme.widthScale
        y: chartMasks.plotTop - 2 * KitTheme.heightScale
        height: chartMasks.chart.plotArea.height + 4 * KitTheme.heightScale
        color: chartMasks.maskColor
    }
}
