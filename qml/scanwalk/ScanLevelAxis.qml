import QtQuick 2.15
import "KitLevelLabels.js" as LevelLabels

// The level axis of a scan chart: a white frame over the plot area and the
// dBm labels of every other tick at its left, right-aligned on the frame in
// the margin left of it (when the widest shown label is wider than the
// margin, all are drawn smaller, at one size; with keepsInside, never past
// the display's left edge). A plot too low for
// every other label labels every fifth or only the two ends. Like a
// ScanChartLayer it covers the plot area of the display that holds it, and
// it shows the level window of the scan window by bare name
// (verticalTickCounts, valueCenterY, currentChartYRange).
Rectangle {
    id: levelAxis

    property int tickCount: verticalTickCounts
    property real centre: valueCenterY
    property real range: currentChartYRange
    property bool keepsInside: false
    // Every how many ticks a label stands: every second where the plot is
    // high enough, fewer where labels would run into each other.
    readonly property int labelStep: levelAxisLabelStep(height, tickCount, levelAxisFont.height)

    // The smallest step of at least 2 that divides tickCount and leaves each
    // label a fifth of its height free above it; tickCount when none does.
    function levelAxisLabelStep(plotHeight, ticks, labelHeight) {
        for (var step = 2; step < ticks; ++step) {
            if (ticks % step === 0 && plotHeight * step / ticks >= labelHeight * 1.2)
                return step
        }
        return Math.max(1, ticks)
    }

    readonly property real labelWidth: Math.max(0, x - 4 * KitTheme.widthScale)
    readonly property int labelPixelSize: {
        var texts = []
        for (var i = 0; i <= tickCount; i += labelStep)
            texts.push(levelText(i))
        return LevelLabels.pixelSize(levelAxisFont, texts, labelWidth, KitTheme.normalFontSize, 6)
    }

    function levelText(index) {
        return (centre + (index - 5) * range / tickCount).toFixed(1)
    }

    FontMetrics {
        id: levelAxisFont
        font.family: "Arial"
        font.pixelSize: KitTheme.normalFontSize
    }

    objectName: "recVerticalAxis"
    x: fixedXMargin
    y: plotTop
    width: displayRange
    height: chartFrequency.plotArea.height
    color: "transparent"
    border.width: 1
    border.color: KitTheme.frameColor

    Repeater {
        objectName: "levelLabels"
        model: levelAxis.tickCount + 1
        delegate: Text {
            objectName: "levelLabel"
            y: (levelAxis.tickCount - index) * levelAxis.height / levelAxis.tickCount - height
            // As wide as the margin left of the frame allows.
            width: levelAxis.labelWidth
            x: levelAxis.keepsInside ? Math.max(-levelAxis.x, -(width + 2 * KitTheme.widthScale)) : -(width + 2 * KitTheme.widthScale)
            visible: index % levelAxis.labelStep === 0
            color: KitTheme.baseTextColor
            font.family: "Arial"
            font.pixelSize: levelAxis.labelPixelSize
            horizontalAlignment: Text.AlignRight
            text: levelAxis.levelText(index)
        }
    }
}
