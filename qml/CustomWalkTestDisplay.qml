import QtQuick 2.15
import QtCharts 2.15

// The walk test's level chart: antenna A, antenna B and diversity levels
// (dBm) over time (one sample per second) in a 60-second window of the
// 600-second axis, with level labels and the squelch line.
//
// The chart keeps no model of its own: it reads and writes the names of the
// window that creates it by bare name - the sample arrays arrANTA, arrANTB,
// arrDiversity and arrComments; the time window currentChartXRange,
// currentChartXRatio, currentChartMinX, currentChartMaxX, newChartXRatio,
// valueMinX, valueMaxX, valueRangeX; the level window currentChartMinY,
// currentChartMaxY, currentChartYRange, valueCenterY, verticalTickCounts,
// valueRangeY, currentChartYRatio; the scroll bars recHorizontalScroll,
// recHanlder, recVerticalScroll, recHSHanlder; and the function
// calculateVerticalHandleSize(). The window must declare every one of them.
Rectangle {
    id: rootFrequencyDispaly
    objectName: "rootFrequencyDispaly"

    property real displayRange: rootFrequencyDispaly.width - 60 * widthScale
    readonly property real fixedXMargin: 36 * widthScale
    property bool flagDrapSquelch: true
    property real nagativeSec: 600
    property real nagativeDbm: 120
    property int maxComment: 20

    property alias chartValueAxisX: chartValueAxisX
    property alias chartValueAxisY: chartValueAxisY
    property alias chartFrequency: chartFrequency
    property alias lineSeriesChart: lineSeriesChart
    property alias lineSeriesChartANTB: lineSeriesChartANTB
    property alias lineSeriesChartDiversity: lineSeriesChartDiversity
    property alias lineReceiverSquelch: lineReceiverSquelch

    readonly property real plotTop: chartFrequency.plotArea.y - chartFrequency.margins.top

    color: "#171a1c"
    clip: true
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function changeTranslator() {
    }

    function fillSeries(series, samples) {
        for (var i = 0; i < samples.length; ++i)
            series.append(i, samples[i])
    }

    function redrawChartViewWalkTest(isAntA, isAntB, isAntD) {
        console.log("redrawChartViewWalkTest")
        calculateChartHorizontalRatio()
        calculateVerticalHandleSize()
        lineSeriesChart.clear()
        lineSeriesChartANTB.clear()
        lineSeriesChartDiversity.clear()
        if (isAntA === true)
            fillSeries(lineSeriesChart, arrANTA)
        if (isAntB === true)
            fillSeries(lineSeriesChartANTB, arrANTB)
        if (isAntD === true)
            fillSeries(lineSeriesChartDiversity, arrDiversity)
    }

    // The tick step and the provisional tick count of a window of r seconds.
    function tickFor(r) {
        var table = [[1500, 500], [750, 200], [310, 100], [170, 50], [80, 20], [32, 10], [16, 5], [7.5, 2], [3.2, 1]]
        for (var i = 0; i < table.length; ++i) {
            if (r > table[i][0])
                return { step: table[i][1], count: i === 0 ? 5 : Math.ceil(r / table[i][1]) + 1 }
        }
        return { step: 0.5, count: Math.ceil(r / 0.5) + 1 }
    }

    function calculateChartHorizontalRatio() {
        currentChartXRatio = displayRange / currentChartXRange
        var candidate = 0
        if (recHorizontalScroll.width !== recHanlder.width)
            candidate = valueMinX + (valueRangeX - currentChartXRange) / (recHorizontalScroll.width - recHanlder.width)
                        * recHanlder.x
        currentChartMinX = candidate < valueMinX ? valueMinX : candidate
        currentChartMaxX = currentChartMinX + currentChartXRange
        var tick = tickFor(currentChartXRange)
        var s = tick.step
        var f = Math.ceil(currentChartMinX / s) * s
        if (f > currentChartMinX)
            f -= s
        chartValueAxisX.min = f
        var last = chartValueAxisX.min + tick.count * s
        var end
        if (last < currentChartMaxX)
            end = last + s > valueMaxX ? valueMaxX : last + s
        else
            end = last + s > valueMaxX ? valueMaxX : last
        if (currentChartMaxX - end < s)
            end += s
        chartValueAxisX.max = end
        chartValueAxisX.tickCount = Math.ceil((chartValueAxisX.max - chartValueAxisX.min) / s) + 1
        chartFrequency.width = currentChartXRatio * (chartValueAxisX.max - chartValueAxisX.min)
                + chartFrequency.width - chartFrequency.plotArea.width
        if (currentChartMinX === chartValueAxisX.min)
            chartFrequency.x = -chartFrequency.plotArea.x
        else
            chartFrequency.x = -currentChartXRatio * (currentChartMinX - chartValueAxisX.min) - chartFrequency.plotArea.x
        newChartXRatio = chartFrequency.plotArea.width / (chartValueAxisX.max - chartValueAxisX.min)
    }

    function refreshChart() {
        displayRange = rootFrequencyDispaly.width - 68 * widthScale
        currentChartXRatio = displayRange / currentChartXRange
        var min = chartValueAxisX.min, max = chartValueAxisX.max
        var left = chartFrequency.margins.left
        if (currentChartMinX === min) {
            chartFrequency.x = -3 * left
            chartFrequency.width = currentChartXRatio * (max - min) + 5 * left
        } else if (currentChartMinX > min) {
            chartFrequency.width = currentChartXRatio * (max - min) + 3 * left
            chartFrequency.x = -currentChartXRatio * (currentChartMinX - min) - left
        } else {
            chartFrequency.width = currentChartXRatio * (max - min) + 3 * left
            chartFrequency.x = -currentChartXRatio * (min - currentChartMinX) - left
        }
    }

    onWidthChanged: {
        console.log("onWidthChanged")
        refreshChart()
        calculateChartHorizontalRatio()
    }
    Component.onCompleted: {
        changeTranslator()
        calculateChartHorizontalRatio()
        calculateVerticalHandleSize()
    }

    Connections {
        target: appController
        function onLanguageChanged() { rootFrequencyDispaly.changeTranslator() }
        function onWalkTestSeriesChangToLark() {
            settingQML.walkTestReceiverSquelch = settingQML.walkTestReceiverSquelchSerLark
            rootFrequencyDispaly.flagDrapSquelch = false
        }
        function onWalkTestSeriesChangToWren() { rootFrequencyDispaly.flagDrapSquelch = true }
        function onWalkTestListChangedImport() { arrComments = [] }
        function onRefreshProjectChanged() {
            arrComments = []
            settingQML.walkTestReceiverSquelch = -85
        }
        function onRefreshDataWalkTest() { console.log("##########onRefreshDataWalkTest##########") }
    }

    Rectangle {
        id: recChartView
        x: fixedXMargin
        width: displayRange
        height: rootFrequencyDispaly.height
        color: "transparent"

        ChartView {
            id: chartFrequency
            objectName: "chartFrequency"
            y: -margins.top
            width: parent.width - 3 * margins.left
            height: parent.height + 2.3 * margins.top
            backgroundColor: "transparent"
            plotAreaColor: "transparent"
            legend.visible: false
            antialiasing: true

            ValueAxis {
                id: chartValueAxisX
                min: 0
                max: 600
                tickCount: 60
                labelFormat: "%d"
                labelsColor: "white"
                labelsFont.family: "Arial"
                labelsFont.pixelSize: normalFontSize
                gridLineColor: "#4c4e50"
                lineVisible: false
            }
            ValueAxis {
                id: chartValueAxisY
                min: currentChartMinY
                max: currentChartMaxY
                tickCount: 6
                labelFormat: "%d"
                labelsColor: "transparent"
                gridLineColor: "#4c4e50"
                lineVisible: false
            }
            LineSeries {
                id: lineSeriesChart
                objectName: "lineSeriesChart"
                axisX: chartValueAxisX
                axisYRight: chartValueAxisY
                color: "#9464f4"
            }
            LineSeries {
                id: lineSeriesChartANTB
                objectName: "lineSeriesChartANTB"
                axisX: chartValueAxisX
                axisYRight: chartValueAxisY
                color: "#5358C9"
            }
            LineSeries {
                id: lineSeriesChartDiversity
                objectName: "lineSeriesChartDiversity"
                axisX: chartValueAxisX
                axisYRight: chartValueAxisY
                color: "#66bb6a"
            }
        }

        Rectangle {
            x: -width
            width: recChartView.x
            y: plotTop - 2 * heightScale
            height: chartFrequency.plotArea.height + 4 * heightScale
            color: "#171a1c"
        }
        Rectangle {
            x: -recChartView.x
            width: 2 * widthScale
            height: recChartView.height
            color: "#171a1c"
        }
        Rectangle {
            x: recChartView.width
            width: 60 * widthScale
            y: plotTop - 2 * heightScale
            height: chartFrequency.plotArea.height + 4 * heightScale
            color: "#171a1c"
        }
    }

    Rectangle {
        id: recVerticalAxis
        objectName: "recVerticalAxis"
        x: fixedXMargin
        y: plotTop
        width: displayRange
        height: chartFrequency.plotArea.height
        color: "transparent"
        border.width: 1
        border.color: "white"

        Repeater {
            model: verticalTickCounts + 1
            delegate: Text {
                objectName: "levelLabel"
                y: (verticalTickCounts - index) * recVerticalAxis.height / verticalTickCounts - height
                x: -(width + 2 * widthScale)
                visible: index % 2 === 0
                color: "white"
                font.family: "Arial"
                font.pixelSize: normalFontSize
                horizontalAlignment: Text.AlignRight
                text: (valueCenterY + (index - 5) * currentChartYRange / verticalTickCounts).toFixed(1)
            }
        }
    }

    // Level layer: the squelch line on the receiver's squelch level.
    Flickable {
        id: flkHorizontalLines
        objectName: "flkHorizontalLines"
        x: fixedXMargin
        y: plotTop
        width: displayRange
        height: chartFrequency.plotArea.height
        clip: true
        interactive: false
        contentHeight: recHorizontalLines.height
        contentY: recVerticalScroll.height === recHSHanlder.height ? 0
                  : recHSHanlder.y * (recHorizontalLines.height - height) / (recVerticalScroll.height - recHSHanlder.height)

        Item {
            id: recHorizontalLines
            width: flkHorizontalLines.width
            height: valueRangeY * currentChartYRatio

            Rectangle {
                id: lineReceiverSquelch
                objectName: "lineReceiverSquelch"
                width: parent.width
                height: 1 * heightScale
                y: recHorizontalLines.height - (settingQML.walkTestReceiverSquelch + nagativeDbm) * currentChartYRatio
                color: "#ffff71"

                // The receiver reports its squelch setting 0-16: 2 x value - 98 dBm.
                Connections {
                    target: appController
                    function onSquelchWalkTestChanged(squelchValue, ipAddress) {
                        if (squelchValue >= 0 && squelchValue <= 16)
                            settingQML.walkTestReceiverSquelch = 2 * squelchValue - 98
                    }
                }
            }
        }
    }
}
