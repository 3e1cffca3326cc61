import QtQuick 2.15
import QtQuick.Controls 2.15
import QtCharts 2.15

// The RF scan's spectrum chart: the measured levels as a filled curve over
// a window of the 150-2000 MHz and -120..-20 dBm axes, receiver separators
// and band bars over it, and the threshold line. The window's position and
// size come from the enclosing RF Scan window by bare name (currentChart*,
// value*, recHanlder, recHorizontalScroll, recHSHanlder, recVerticalScroll,
// calculateVerticalHandleSize, refreshUserScan); the oversized chart sits
// behind a fixed viewport.
Rectangle {
    id: rootFrequencyDispaly
    objectName: "rootFrequencyDispaly"
    readonly property Setting settingQML: SharedContext.setting

    // Follows the width until the chart is first fitted; from then on it holds
    // the fitted range (refreshChart) and does not follow the width.
    property real fittedDisplayRange: -1
    property real displayRange: fittedDisplayRange >= 0 ? fittedDisplayRange : width - 60 * KitTheme.widthScale
    readonly property real fixedXMargin: 36 * KitTheme.widthScale
    property real nagativeDbm: 120
    property real usFreqStartIntant: 470

    property alias chartValueAxisX: chartFrequency.axisX
    property alias chartValueAxisY: chartFrequency.axisY
    property alias chartFrequency: chartFrequency
    property alias lineReceiverSquelch: lineReceiverSquelch
    property alias repeaterReceiverSplitDisplay: repeaterReceiverSplitDisplay
    property alias repeaterReceiverBandDisplay: repeaterReceiverBandDisplay
    property alias lineSeriesChart: lineSeriesChart

    readonly property real plotTop: chartFrequency.plotArea.y - chartFrequency.margins.top

    color: KitTheme.displayColor
    clip: true

    // The tick step of the frequency axis for a window of r MHz.
    function tickStepFor(r) {
        var table = [[1500, 500], [750, 200], [310, 100], [170, 50], [80, 20], [32, 10], [16, 5], [7.5, 2], [3.2, 1]]
        for (var i = 0; i < table.length; ++i) {
            if (r > table[i][0])
                return table[i][1]
        }
        return 0.5
    }

    function tickCountFor(r, s) {
        return s === 500 && r > 1500 ? 5 : Math.ceil(r / s) + 1
    }

    function redrawChartViewUserScan(usFreqStart, usStep, arrFrequency, arrANT, isRF) {
        calculateChartHorizontalRatio()
        calculateVerticalHandleSize()
        appController.updateUserScanChart(lineSeriesChart)
    }

    function refreshChart() {
        fittedDisplayRange = width - 68 * KitTheme.widthScale
        currentChartXRatio = displayRange / currentChartXRange
        var span = chartValueAxisX.max - chartValueAxisX.min
        if (currentChartMinX === chartValueAxisX.min) {
            chartFrequency.x = -3 * chartFrequency.margins.left
            chartFrequency.fittedWidth = currentChartXRatio * span + 5 * chartFrequency.margins.left
        } else {
            chartFrequency.fittedWidth = currentChartXRatio * span + 3 * chartFrequency.margins.left
            chartFrequency.x = -currentChartXRatio * (currentChartMinX - chartValueAxisX.min) - chartFrequency.margins.left
        }
    }

    function calculateChartHorizontalRatio() {
        currentChartXRatio = displayRange / currentChartXRange
        var start = 0
        if (recHorizontalScroll.width !== recHanlder.width)
            start = valueMinX + (valueRangeX - currentChartXRange) / (recHorizontalScroll.width - recHanlder.width)
                    * recHanlder.x
        currentChartMinX = start < valueMinX ? valueMinX : start
        currentChartMaxX = currentChartMinX + currentChartXRange
        var r = currentChartXRange
        var s = tickStepFor(r)
        var n = tickCountFor(r, s)
        var a = Math.ceil(currentChartMinX / s) * s
        if (a > currentChartMinX)
            a -= s
        var m = a + n * s
        if (m < currentChartMaxX)
            m = m + s > valueMaxX ? valueMaxX : m + s
        else if (m + s > valueMaxX)
            m = valueMaxX
        if (currentChartMaxX - m < s)
            m = m + s
        chartValueAxisX.min = a
        chartValueAxisX.max = m
        chartValueAxisX.tickCount = Math.ceil((m - a) / s) + 1
        chartFrequency.fittedWidth = currentChartXRatio * (m - a) + (chartFrequency.width - chartFrequency.plotArea.width)
        chartFrequency.x = -currentChartXRatio * (currentChartMinX - a) - chartFrequency.plotArea.x
        newChartXRatio = chartFrequency.plotArea.width / (m - a)
        recSubItems.fittedWidth = newChartXRatio * valueRangeX
    }

    // The band bar's label: "470.000-608.000 MHz", the start alone when the
    // end is not set, nothing without a start.
    function bandLabel(start, end) {
        if (settingQML.formatStrFrequency(start) === "")
            return ""
        var text = (start / settingQML.million_freq).toFixed(3)
        if (settingQML.formatStrFrequency(end) !== "")
            text += "-" + (end / settingQML.million_freq).toFixed(3)
        return text + qsTr(" MHz")
    }

    // Level under a y of the threshold layer's content.
    function levelAt(y) {
        return (recSquelchItem.height - y) / currentChartYRatio - nagativeDbm
    }

    function yOfLevel(level) {
        return recSquelchItem.height - (level + nagativeDbm) * currentChartYRatio
    }

    // Stores a new threshold (whole dBm) and lets the controller rebuild
    // the results.
    function storeThreshold(level) {
        settingQML.thresholdValue = level
        settingQML.thresholdValueReal = level
        appController.updateUserScanThreshold(settingQML.thresholdValue)
        appController.updateUserScanFollowRSSI()
    }

    onWidthChanged: {
        refreshChart()
        calculateChartHorizontalRatio()
    }
    Component.onCompleted: {
        calculateChartHorizontalRatio()
        calculateVerticalHandleSize()
    }

    Rectangle {
        id: recChartView
        objectName: "recChartView"
        x: fixedXMargin
        width: displayRange
        height: parent.height
        color: "transparent"

        ScanChartView {
            id: chartFrequency
            levelMin: currentChartMinY
            levelMax: currentChartMaxY
            // The chart keeps room for the labels; frequencyLabels draws them.
            axisX.min: 0
            axisX.max: 2000
            axisX.tickCount: 5
            axisX.labelFormat: "%.3f"
            axisX.labelsColor: "transparent"

            AreaSeries {
                id: areaFrequency
                axisX: chartFrequency.axisX
                axisY: chartFrequency.axisY
                color: KitTheme.spectrumFillColor
                borderColor: KitTheme.spectrumLineColor
                borderWidth: 1 * KitTheme.widthScale
                upperSeries: LineSeries {
                    id: lineSeriesChart
                    objectName: "lineSeriesChart"
                    visible: true
                    useOpenGL: true
                }
            }
        }

        ScanChartMasks {
            chart: chartFrequency
            plotTop: rootFrequencyDispaly.plotTop
            viewportX: recChartView.x
        }
    }

    // The frequency labels under the plot. The chart is wider than the view,
    // so a label that the view's edge would cut is left out.
    Repeater {
        id: frequencyLabels
        objectName: "frequencyLabels"
        model: chartValueAxisX.tickCount
        delegate: Text {
            objectName: "frequencyLabel"
            readonly property real tickX: recChartView.x + chartFrequency.x + chartFrequency.plotArea.x
                                          + index * chartFrequency.plotArea.width / Math.max(1, chartValueAxisX.tickCount - 1)
            x: tickX - width / 2
            y: plotTop + chartFrequency.plotArea.height + 4 * KitTheme.heightScale
            visible: x >= 0 && x + width <= rootFrequencyDispaly.width
            color: KitTheme.baseTextColor
            font.family: "Arial"
            font.pixelSize: KitTheme.normalFontSize
            text: (chartValueAxisX.min + index * (chartValueAxisX.max - chartValueAxisX.min)
                   / Math.max(1, chartValueAxisX.tickCount - 1)).toFixed(3)
        }
    }

    ScanLevelAxis {
        id: recVerticalAxis
        keepsInside: true
    }

    // Threshold layer: the line scrolls with the level handle.
    ScanChartLayer {
        id: flkSquelchItem
        objectName: "flkSquelchItem"
        contentHeight: recSquelchItem.height
        contentY: recVerticalScroll.height === recHSHanlder.height ? 0
                  : recHSHanlder.y * (recSquelchItem.height - flkSubItem.height)
                    / (recVerticalScroll.height - recHSHanlder.height)
        onHeightChanged: lineReceiverSquelch.refreshSquelch()

        Rectangle {
            id: recSquelchItem
            x: 0
            y: 0
            width: flkSquelchItem.width
            height: valueRangeY * currentChartYRatio
            color: "transparent"
            clip: true

            KitHairline {
                id: lineReceiverSquelch
                objectName: "lineReceiverSquelch"
                x: 0
                width: recSquelchItem.width - inputReceiverSquelch.width
                height: 1 * KitTheme.heightScale
                // Placed here at first, then by refreshSquelch, a change of scale and the drag.
                Component.onCompleted: y = rootFrequencyDispaly.yOfLevel(settingQML.thresholdValueReal)
                color: KitTheme.markerColor

                function refreshSquelch() {
                    settingQML.thresholdValue = appController.getUserScanThreshold()
                    settingQML.thresholdValueReal = appController.getUserScanThreshold()
                    y = rootFrequencyDispaly.yOfLevel(settingQML.thresholdValueReal)
                    console.log("refreshSquelch: threshold", settingQML.thresholdValueReal, "y", y)
                }

                // The level under the line once it has moved; the field shows it.
                property bool moved: false
                property real level: 0

                onYChanged: {
                    level = Math.ceil(rootFrequencyDispaly.levelAt(y))
                    moved = true
                }

                Connections {
                    target: appController
                    function onUserScanItemChanged() {
                        console.log("threshold line: userScanItemChanged")
                        lineReceiverSquelch.refreshSquelch()
                    }
                }

                MouseArea {
                    id: mouselineReceiverSquelch
                    objectName: "mouselineReceiverSquelch"
                    property real currentChartYRatioLocal: currentChartYRatio
                    anchors.centerIn: parent
                    width: parent.width
                    height: 7 * KitTheme.heightScale
                    hoverEnabled: true
                    cursorShape: Qt.SizeVerCursor
                    enabled: rootFrequencyDispaly.enabled
                    drag.target: lineReceiverSquelch
                    drag.axis: Drag.YAxis
                    drag.minimumY: 0
                    drag.maximumY: recSquelchItem.height
                    // The line stays under the pointer, also past the drag threshold.
                    drag.smoothed: false
                    onCurrentChartYRatioLocalChanged: lineReceiverSquelch.y = recSquelchItem.height
                        - (settingQML.thresholdValueReal + nagativeDbm) * currentChartYRatioLocal
                    onReleased: {
                        // The level under the line, the fraction dropped toward zero.
                        rootFrequencyDispaly.storeThreshold(Math.trunc(rootFrequencyDispaly.levelAt(lineReceiverSquelch.y)))
                        refreshUserScan()
                    }
                }
            }

            Rectangle {
                id: inputReceiverSquelch
                objectName: "inputReceiverSquelch"
                x: lineReceiverSquelch.width
                y: lineReceiverSquelch.y - height / 2
                z: 2
                // The number field and the whole "dBm" after it, with a margin of 3.
                width: Math.max(50 * KitTheme.widthScale, Math.ceil(txtHz.x + txtHz.implicitWidth + 3 * KitTheme.widthScale))
                height: 25 * KitTheme.heightScale
                visible: lineReceiverSquelch.visible
                enabled: rootFrequencyDispaly.enabled
                color: KitTheme.selectorColor

                CustomGiveFocusOnCompleteTextInput {
                    id: tfinputReceiverSquelch
                    objectName: "tfinputReceiverSquelch"
                    x: 5 * KitTheme.widthScale
                    y: 2 * KitTheme.heightScale
                    width: 20 * KitTheme.widthScale
                    height: inputReceiverSquelch.height - 4 * KitTheme.heightScale
                    verticalAlignment: TextInput.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: 9 * KitTheme.widthScale
                    text: lineReceiverSquelch.moved ? lineReceiverSquelch.level : settingQML.thresholdValue
                    validator: IntValidator { bottom: -120; top: -20 }
                    onEditingFinished: {
                        if (!acceptableInput)
                            return
                        rootFrequencyDispaly.storeThreshold(Number(text.trim()))
                        inputReceiverSquelch.forceActiveFocus()
                        refreshUserScan()
                    }
                }

                Text {
                    id: txtHz
                    x: tfinputReceiverSquelch.x + tfinputReceiverSquelch.width
                    y: inputReceiverSquelch.height / 2 - height / 2
                    color: KitTheme.markerColor
                    font.pixelSize: KitTheme.normalFontSize
                    text: "dBm"
                }
            }
        }
    }

    // Strips layer: receiver separators and band bars.
    ScanChartLayer {
        id: flkSubItem
        objectName: "flkSubItem"
        property alias subItems: recSubItems
        contentWidth: recSubItems.width
        contentHeight: recSubItems.height
        contentX: recHorizontalScroll.width === recHanlder.width ? 0
                  : recHanlder.x * (recSubItems.width - flkSubItem.width) / (recHorizontalScroll.width - recHanlder.width)
        contentY: recVerticalScroll.height === recHSHanlder.height ? 0
                  : recHSHanlder.y * (recSubItems.height - flkSubItem.height)
                    / (recVerticalScroll.height - recHSHanlder.height)

        Rectangle {
            id: recSubItems
            x: 0
            y: 0
            // Follows the chart once the display has fitted it.
            property real fittedWidth: -1
            width: fittedWidth < 0 ? valueRangeX * currentChartXRatio : fittedWidth
            height: valueRangeY * currentChartYRatio
            color: "transparent"
            clip: true

            Repeater {
                id: repeaterReceiverSplitDisplay
                objectName: "repeaterReceiverSplitDisplay"
                delegate: Rectangle {
                    id: recDisplayReceiverSplitOfDeviceDisplay
                    objectName: "recDisplayReceiverSplitOfDeviceDisplay"
                    z: 1
                    x: currentChartXRatio * (modelData.freqStart / settingQML.million_freq - valueMinX)
                    width: 1 * KitTheme.widthScale
                    height: recSubItems.height
                    color: settingQML.color_UserScanDisplay
                    visible: repeaterReceiverSplitDisplay.count > 1 && index > 0
                }
            }

            Repeater {
                id: repeaterReceiverBandDisplay
                objectName: "repeaterReceiverBandDisplay"
                delegate: Rectangle {
                    id: recDisplayReceiverBandOfDeviceDisplay
                    objectName: "recDisplayReceiverBandOfDeviceDisplay"
                    property string label: rootFrequencyDispaly.bandLabel(modelData.freqStart, modelData.freqEnd)
                    z: 1
                    x: currentChartXRatio * (modelData.freqStart / settingQML.million_freq - valueMinX)
                    width: currentChartXRatio * (modelData.freqEnd - modelData.freqStart) / settingQML.million_freq
                    // One line per receiver, as the coordination chart does, so
                    // that the labels of neighbouring bands do not print over
                    // each other; the lines repeat where the chart runs out.
                    readonly property real lineStep: height + 4 * KitTheme.heightScale
                    readonly property int lines: Math.max(1, Math.floor(recSubItems.height / 2 / lineStep))
                    y: recSubItems.height / 2 + (index % lines) * lineStep
                    height: 22 * KitTheme.heightScale
                    radius: height / 2
                    color: KitTheme.antennaAColor

                    // Centred on the bar's part in view where it fits; beside
                    // the bar where that part is narrower than the label.
                    KitPillLabel {
                        objectName: "txtReceiverBandLabel"
                        viewLeft: flkSubItem.contentX
                        viewRight: flkSubItem.contentX + flkSubItem.width
                        color: KitTheme.baseTextColor
                        text: recDisplayReceiverBandOfDeviceDisplay.label
                    }
                }
            }
        }
    }
}
