import QtQuick 2.15
import QtCharts 2.15

// The chart of a scan display: transparent, no legend, grey grid lines, the
// level axis from levelMin to levelMax in six ticks. The display fits its
// width to the window it shows (fittedWidth); until then it is its
// viewport's width less the margins. The series and the frequency or time
// axis's range and labels are the display's.
ChartView {
    id: scanChart

    readonly property alias axisX: chartValueAxisX
    readonly property alias axisY: chartValueAxisY
    property real levelMin: -120
    property real levelMax: -20
    property real fittedWidth: -1

    objectName: "chartFrequency"
    y: -margins.top
    width: fittedWidth < 0 ? parent.width - 3 * margins.left : fittedWidth
    height: parent.height + 2.3 * margins.top
    backgroundColor: "transparent"
    plotAreaColor: "transparent"
    legend.visible: false
    antialiasing: true

    ValueAxis {
        id: chartValueAxisX
        labelsFont.family: "Arial"
        labelsFont.pixelSize: KitTheme.normalFontSize
        gridLineColor: KitTheme.chartGridColor
        lineVisible: false
    }

    ValueAxis {
        id: chartValueAxisY
        min: scanChart.levelMin
        max: scanChart.levelMax
        tickCount: 6
        labelFormat: "%d"
        labelsColor: "transparent"
        gridLineColor: KitTheme.chartGridColor
        lineVisible: false
    }
}
