import QtQuick 2.15
import QtQuick.Controls 2.15
import QtCharts 2.3
import "KitLevelLabels.js" as LevelLabels

// The spectrum chart of the Frequency Coordination tab: a window of the
// frequency range (chosen by the tab's scroll handle and zoom) against the
// tab's level window, the filled RF-scan trace and, on one strip as wide as
// the whole range, the coordination layers. The tab's window state is read
// and written by name (valueMinX, currentChartMinX, recHanlder, ...).
Rectangle {
    id: rootFrequencyDispaly
    objectName: "rootFrequencyDispaly"
    readonly property Setting settingQML: SharedContext.setting

    // The chart's width: a little narrower once the chart has been laid out
    // again for a new width.
    property bool chartRefreshed: false
    property real displayRange: chartRange()
    readonly property real fixedXMargin: 36 * KitTheme.widthScale

    property bool enableTVChannelSetting: true
    property bool enableExclusion: true
    property bool enableInclusion: true
    property bool enableThreshold: true
    property bool enableFrequencyPlan: true
    property bool enableModelBand: true

    property bool isFrequencyRangeVisible: true
    property bool isTvChannelVisible: true
    property bool isExclusionVisible: true
    property bool isInclusionVisible: true
    property bool isLineVisible: true
    property bool isLineThresholdVisible: false
    property real rangeThreshold: 100.0
    property real nagativeDbm: 120.0

    property alias chartValueAxisX: chartValueAxisX
    property alias chartValueAxisY: chartValueAxisY
    property alias chartFrequency: chartFrequency
    property alias flkSubItem: flkSubItem
    property alias lineSeriesChart: lineSeriesChart

    // The chart's width and the strip's width once the window has been laid
    // out by calculateChartHorizontalRatio or refreshChart (-1 before: they
    // follow the display's width until then).
    property real laidOutChartWidth: -1
    property real laidOutStripWidth: -1

    color: KitTheme.displayColor
    clip: true

    // Grid step of the frequency axis and the number of steps the window
    // spans, for a window of r MHz.
    function gridStep(r) {
        var table = [[1500, 500], [750, 200], [310, 100], [170, 50], [80, 20], [32, 10], [16, 5], [7.5, 2], [3.2, 1]]
        for (var i = 0; i < table.length; ++i) {
            if (r > table[i][0])
                return { step: table[i][1], count: i === 0 ? 5 : Math.ceil(r / table[i][1]) + 1 }
        }
        return { step: 0.5, count: Math.ceil(r / 0.5) + 1 }
    }

    // The chart's width for the display's width now (read directly by the
    // layout on a change of width, which may run before displayRange follows).
    function chartRange() {
        return rootFrequencyDispaly.width - (chartRefreshed ? 68 : 60) * KitTheme.widthScale
    }

    // Start of the window from the tab's scroll handle (0 while the handle
    // fills its bar).
    function windowStart() {
        if (recHorizontalScroll.width === recHanlder.width)
            return 0
        return valueMinX + (valueRangeX - currentChartXRange) / (recHorizontalScroll.width - recHanlder.width) * recHanlder.x
    }

    function calculateChartHorizontalRatio() {
        currentChartXRatio = chartRange() / currentChartXRange
        var start = windowStart()
        currentChartMinX = start < valueMinX ? valueMinX : start
        currentChartMaxX = currentChartMinX + currentChartXRange
        var grid = gridStep(currentChartXRange)
        var first = Math.ceil(currentChartMinX / grid.step) * grid.step
        if (first > currentChartMinX)
            first = first - grid.step
        chartValueAxisX.min = first
        var last = chartValueAxisX.min + grid.count * grid.step
        if (last + grid.step > valueMaxX)
            last = valueMaxX
        last = last + grid.step
        chartValueAxisX.max = last
        chartValueAxisX.tickCount = Math.ceil((chartValueAxisX.max - chartValueAxisX.min) / grid.step) + 1
        // The room outside the plot area and the plot area's offset stay as
        // the chart has them; the plot area becomes ratio x span wide.
        var span = chartValueAxisX.max - chartValueAxisX.min
        var room = chartFrequency.width - chartFrequency.plotArea.width
        var plotOffset = chartFrequency.plotArea.x
        var plotWidth = currentChartXRatio * span
        laidOutChartWidth = plotWidth + room
        chartFrequency.x = -currentChartXRatio * (currentChartMinX - chartValueAxisX.min) - plotOffset
        newChartXRatio = plotWidth / span
        laidOutStripWidth = newChartXRatio * valueRangeX
    }

    function refreshChart() {
        chartRefreshed = true
        currentChartXRatio = chartRange() / currentChartXRange
        var left = chartFrequency.margins.left
        var span = chartValueAxisX.max - chartValueAxisX.min
        if (currentChartMinX === chartValueAxisX.min) {
            chartFrequency.x = -3 * left
            laidOutChartWidth = currentChartXRatio * span + 5 * left
        } else {
            laidOutChartWidth = currentChartXRatio * span + 3 * left
            chartFrequency.x = -currentChartXRatio * (currentChartMinX - chartValueAxisX.min) - left
            console.log(currentChartMinX > chartValueAxisX.min ? "refresh2" : "refresh3")
        }
    }

    function redrawUserScanMapTCP(isRF) {
        calculateChartHorizontalRatio()
        appController.updateUserScanChart(lineSeriesChart)
    }

    function reloadScanArrays() {
        arrANT = []
        arrFrequency = []
        arrFrequency = appController.getListFrequencyUserScan()
        arrANT = appController.getListANTUserScan()
    }

    // The coordination layers of the strip from the controller (set here, not
    // bound: the controller's lists carry no change signal of their own).
    function reloadLayers() {
        repeaterFrequencyRangeMain.model = appController.modelBandList()
        repeaterExclusionFrequencyRange.model = appController.exclusionList()
        repeaterInclutionFrequencyRange.model = appController.inclusionList()
        repeaterFrequencyPlan.model = appController.getListFreqItemChoosenOfFreqPlan()
        repeaterTVChannelFrequencyRange.model = appController.getListFreqRangeOfTVChannel()
        repeaterUserScanFrequencyRange.model = appController.userScanList()
    }

    function refreshProject() {
        reloadLayers()
        reloadScanArrays()
        usStepInstant = appController.getUserScanStep()
        redrawUserScanMapTCP(false)
    }

    function reloadScan() {
        repeaterUserScanFrequencyRange.model = appController.userScanList()
        reloadScanArrays()
        redrawUserScanMapTCP(false)
    }

    // Position and width of a layer item on the strip.
    function stripX(f) {
        return (f - valueMinX) * recSubItems.width / valueRangeX
    }
    function stripWidth(a, b) {
        return (b - a) * recSubItems.width / valueRangeX
    }

    // The line of each plan mark's name, by the mark's place in the plan:
    // from the lowest frequency up, a name takes the first line on which it
    // starts after the names before it end, so that no two names overlap.
    function planNameLines(marks, nameWidth, gap) {
        var order = []
        for (var i = 0; i < (marks ? marks.length : 0); ++i)
            order.push(i)
        order.sort(function (a, b) { return marks[a].frequency - marks[b].frequency })
        var lineEnds = []
        var lines = []
        // Later marks (drawn over earlier ones) whose lines cross a name's
        // box cut through its letters; a name crossed by more than a few
        // (a plan denser than the chart's zoom shows) is left out (-1).
        var xs = []
        for (var m = 0; m < order.length; ++m)
            xs[m] = stripX(marks[m].frequency)
        order.forEach(function (i) {
            var x = xs[i]
            var crossing = 0
            for (var k = i + 1; k < xs.length; ++k) {
                if (xs[k] > x + 0.5 && xs[k] < x + nameWidth)
                    ++crossing
            }
            if (crossing > 3) {
                lines[i] = -1
                return
            }
            var line = 0
            while (line < lineEnds.length && lineEnds[line] + gap > x)
                ++line
            lineEnds[line] = x + nameWidth
            lines[i] = line
        })
        return lines
    }

    // The text colour that reads best on a fill: white or black.
    function readableOn(fill) {
        function lin(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        function lum(c) { return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b) }
        var f = lum(fill)
        return 1.05 / (f + 0.05) >= (f + 0.05) / 0.05 ? KitTheme.lightOnFillColor : KitTheme.darkOnFillColor
    }

    // The top of a plan mark's name on its line: the lines above the band
    // pills first, then below the last pill, so that no name lies over a
    // pill's range text.
    function planNameY(line) {
        var pillsTop = 70 * KitTheme.heightScale
        var lineStep = 14 * KitTheme.heightScale
        var nameHeight = 12 * KitTheme.heightScale
        var top = 4 * KitTheme.heightScale + line * lineStep
        var bands = repeaterFrequencyRangeMain.count
        if (bands === 0 || top + nameHeight + 2 * KitTheme.heightScale <= pillsTop)
            return top
        var above = Math.max(0, Math.floor((pillsTop - 2 * KitTheme.heightScale - nameHeight - 4 * KitTheme.heightScale) / lineStep) + 1)
        var pillsBottom = ((bands - 1) * 20 + 70) * KitTheme.heightScale + KitTheme.baseSmallButtonHeight - 5 + 4 * KitTheme.heightScale
        return pillsBottom + (line - above) * lineStep
    }

    // Range text of a model/band pill: empty unless both edges are set.
    function pillText(start, end) {
        var s = settingQML.formatStrFrequency(start), e = settingQML.formatStrFrequency(end)
        if (e === "" || s === "")
            return ""
        return s + "-" + e + " MHz"
    }

    // Content position of the strip that keeps its items on the chart's
    // window; 0 while the handle fills its bar.
    // The frequency axis's labels: one for each grid line inside the shown
    // window, at its place on the screen (a grid line just outside the
    // window has none, so that no label is cut at the chart's edge).
    function frequencyLabels(min, max, ticks, chartX, plotX, plotWidth, left, right) {
        var labels = []
        if (!(ticks > 1) || !(max > min) || !(plotWidth > 0))
            return labels
        var step = (max - min) / (ticks - 1)
        for (var i = 0; i < ticks; ++i) {
            var value = min + i * step
            var x = recChartView.x + chartX + plotX + (value - min) * plotWidth / (max - min)
            if (x >= left - 0.5 && x <= right + 0.5)
                labels.push({ text: value.toFixed(3), x: x })
        }
        return labels
    }

    function stripContentX() {
        var travel = recHorizontalScroll.width - recHanlder.width
        if (travel === 0)
            return 0
        return recHanlder.x * (recSubItems.width - flkSubItem.width) / travel
    }

    onWidthChanged: {
        console.log("onWidthChanged")
        refreshChart()
        calculateChartHorizontalRatio()
    }

    Component.onCompleted: {
        reloadLayers()
        calculateChartHorizontalRatio()
    }

    Connections {
        target: appController
        function onUnitChanged() { repeaterFrequencyRangeMain.model = appController.modelBandList() }
        function onChannelOfChannelListChanged() { repeaterFrequencyRangeMain.model = appController.modelBandList() }
        function onExclusionMapChanged() { repeaterExclusionFrequencyRange.model = appController.exclusionList() }
        function onInclusionMapChanged() { repeaterInclutionFrequencyRange.model = appController.inclusionList() }
        function onFrequencyPlanMapChanged() { repeaterFrequencyPlan.model = appController.getListFreqItemChoosenOfFreqPlan() }
        function onTvChannelSettingMapChanged() { repeaterTVChannelFrequencyRange.model = appController.getListFreqRangeOfTVChannel() }
        function onUserScanMapChanged() { rootFrequencyDispaly.reloadScan() }
    }

    Rectangle {
        id: recChartView
        objectName: "recChartView"
        x: fixedXMargin
        width: displayRange
        height: rootFrequencyDispaly.height
        color: "transparent"

        ChartView {
            id: chartFrequency
            objectName: "chartFrequency"
            y: -margins.top
            height: recChartView.height + 2.3 * margins.top
            width: !(laidOutChartWidth >= 0) ? recChartView.width - 3 * margins.left : laidOutChartWidth
            x: 0
            backgroundColor: "transparent"
            plotAreaColor: "transparent"
            legend.visible: false
            antialiasing: true

            ValueAxis {
                id: chartValueAxisX
                min: 0
                max: 2000
                tickCount: 5
                labelFormat: "%.3f"
                // Drawn by repeaterFrequencyLabels instead, whole.
                labelsColor: "transparent"
                labelsFont.family: "Arial"
                labelsFont.pixelSize: KitTheme.normalFontSize
                gridLineColor: KitTheme.chartGridColor
                lineVisible: false
            }

            ValueAxis {
                id: chartValueAxisY
                min: currentChartMinY
                max: currentChartMaxY
                tickCount: 6
                labelFormat: "%d"
                labelsColor: "transparent"
                gridLineColor: KitTheme.chartGridColor
                lineVisible: false
            }

            AreaSeries {
                id: areaFrequency
                axisX: chartValueAxisX
                axisY: chartValueAxisY
                color: KitTheme.spectrumColor
                opacity: 0.5
                borderColor: KitTheme.spectrumLineColor
                borderWidth: 1 * KitTheme.widthScale
                visible: enableSpectrumAnalyzer == true
                upperSeries: LineSeries {
                    id: lineSeriesChart
                    objectName: "lineSeriesChart"
                    visible: enableSpectrumAnalyzer == true
                }
            }
        }

        Rectangle {
            width: recChartView.x
            x: -width
            y: chartFrequency.plotArea.y - chartFrequency.margins.top - 2 * KitTheme.heightScale
            height: chartFrequency.plotArea.height + 4 * KitTheme.heightScale
            color: KitTheme.displayColor
        }
        Rectangle {
            x: -recChartView.x
            width: 2 * KitTheme.widthScale
            height: recChartView.height
            color: KitTheme.displayColor
        }
        Rectangle {
            x: recChartView.width
            width: 60 * KitTheme.widthScale
            y: chartFrequency.plotArea.y - chartFrequency.margins.top - 2 * KitTheme.heightScale
            height: chartFrequency.plotArea.height + 4 * KitTheme.heightScale
            color: KitTheme.displayColor
        }
    }

    Rectangle {
        id: recVerticalAxis
        objectName: "recVerticalAxis"
        x: fixedXMargin
        y: chartFrequency.plotArea.y - chartFrequency.margins.top
        width: displayRange
        height: chartFrequency.plotArea.height
        color: "transparent"
        border.width: 1
        border.color: KitTheme.frameColor

        // Every other tick is labelled where the plot is high enough, every
        // fifth or only the ends where it is lower (the list enlarged).
        readonly property int labelStep: levelLabelStep(height, verticalTickCounts, levelLabelFont.height)
        // As wide as the margin left of the plot; when the widest shown
        // number is wider, all are drawn smaller alike rather than cut at
        // the chart's edge.
        readonly property real labelWidth: Math.max(0, x - 4 * KitTheme.widthScale)
        readonly property int labelPixelSize: {
            var texts = []
            for (var i = 0; labelStep > 0 && i <= verticalTickCounts; i += labelStep)
                texts.push(levelText(i))
            return LevelLabels.pixelSize(levelLabelFont, texts, labelWidth, KitTheme.normalFontSize, 6)
        }

        function levelText(index) {
            return (valueCenterY + (index - 5) * currentChartYRange / verticalTickCounts).toFixed(1)
        }

        // The smallest step of at least 2 that divides the tick count and
        // leaves each label a fifth of its height free above it; the tick
        // count (the two ends) when none does; 0 (no label) when the plot
        // is lower than the two ends need, as at the splitter's lowest.
        function levelLabelStep(plotHeight, ticks, labelHeight) {
            for (var step = 2; step < ticks; ++step) {
                if (ticks % step === 0 && plotHeight * step / ticks >= labelHeight * 1.2)
                    return step
            }
            return plotHeight >= labelHeight * 1.2 ? Math.max(1, ticks) : 0
        }

        FontMetrics {
            id: levelLabelFont
            font.family: "Arial"
            font.pixelSize: KitTheme.normalFontSize
        }

        Repeater {
            id: repeaterLevelLabels
            objectName: "repeaterLevelLabels"
            model: verticalTickCounts + 1
            delegate: Text {
                y: (verticalTickCounts - index) * recVerticalAxis.height / verticalTickCounts - height
                width: recVerticalAxis.labelWidth
                x: -(width + 2 * KitTheme.widthScale)
                horizontalAlignment: Text.AlignRight
                visible: recVerticalAxis.labelStep > 0 && index % recVerticalAxis.labelStep === 0
                text: recVerticalAxis.levelText(index)
                color: KitTheme.baseTextColor
                font.family: "Arial"
                font.pixelSize: recVerticalAxis.labelPixelSize
            }
        }
    }

    Flickable {
        id: flkSubItem
        objectName: "flkSubItem"

        property alias subItems: recSubItems

        x: fixedXMargin
        y: chartFrequency.plotArea.y - chartFrequency.margins.top
        width: displayRange
        height: chartFrequency.plotArea.height
        clip: true
        interactive: false
        contentWidth: recSubItems.width
        contentX: rootFrequencyDispaly.stripContentX()

        Rectangle {
            id: recSubItems
            objectName: "recSubItems"
            x: 0
            y: 0
            width: !(laidOutStripWidth >= 0) ? valueRangeX * currentChartXRatio : laidOutStripWidth
            height: chartFrequency.plotArea.height
            color: "transparent"
            clip: true

            Repeater {
                id: repeaterFrequencyRangeMain
                objectName: "repeaterFrequencyRangeMain"
                delegate: Rectangle {
                    id: recDisplayFrequencyRangeOfDevice
                    objectName: "recDisplayFrequencyRangeOfDevice"
                    // Above the plan's marks and the RF scans' ranges, so that
                    // its range stays readable where they cross it.
                    z: 6.6
                    x: rootFrequencyDispaly.stripX(modelData.freqStart)
                    y: (index * 20 + 70) * KitTheme.heightScale
                    width: rootFrequencyDispaly.stripWidth(modelData.freqStart, modelData.freqEnd)
                    height: KitTheme.baseSmallButtonHeight - 5
                    radius: height / 2
                    color: modelData.colorName
                    visible: isFrequencyRangeVisible == true && enableModelBand == true
                             && modelData.checkedfrequency === true
                    // Centred on the pill's part in view where it fits; beside
                    // the pill where that part is narrower than the text.
                    KitPillLabel {
                        objectName: "txtRangeOfDevice"
                        viewLeft: flkSubItem.contentX
                        viewRight: flkSubItem.contentX + flkSubItem.width
                        // On the pill's colour (beside the pill on a patch
                        // of it), in white or dark, whichever reads better.
                        color: rootFrequencyDispaly.readableOn(recDisplayFrequencyRangeOfDevice.color)
                        text: rootFrequencyDispaly.pillText(modelData.freqStart, modelData.freqEnd)
                        Rectangle {
                            objectName: "txtRangeOfDeviceBacking"
                            z: -1
                            visible: !parent.fitsInside && parent.text !== ""
                            x: -3 * KitTheme.widthScale
                            width: parent.implicitWidth + 6 * KitTheme.widthScale
                            height: parent.height
                            radius: height / 2
                            color: recDisplayFrequencyRangeOfDevice.color
                        }
                    }
                }
            }

            Repeater {
                id: repeaterTVChannelFrequencyRange
                objectName: "repeaterTVChannelFrequencyRange"
                delegate: Rectangle {
                    id: recTVChannelFrequencyRange
                    objectName: "recTVChannelFrequencyRange"
                    z: 2
                    opacity: 0.5
                    x: rootFrequencyDispaly.stripX(modelData.freStart)
                    y: 1
                    width: rootFrequencyDispaly.stripWidth(modelData.freStart, modelData.freEnd)
                    height: recSubItems.height - 2
                    color: settingQML.color_TVCHDisplay
                    visible: isTvChannelVisible == true && enableTVChannelSetting == true && modelData.select === true
                }
            }

            Repeater {
                id: repeaterExclusionFrequencyRange
                objectName: "repeaterExclusionFrequencyRange"
                delegate: Rectangle {
                    id: recExclusionFrequencyRange
                    objectName: "recExclusionFrequencyRange"
                    z: 1
                    opacity: 0.5
                    x: rootFrequencyDispaly.stripX(modelData.freqStart)
                    y: 1
                    width: modelData.frequencyType === 0 ? 1 * KitTheme.widthScale
                                                         : rootFrequencyDispaly.stripWidth(modelData.freqStart, modelData.freqEnd)
                    height: recSubItems.height - 2
                    color: settingQML.color_ExclusionDisplay
                    visible: isExclusionVisible == true && enableExclusion == true && modelData.checked === true
                    Component.onCompleted: console.log(modelData.freqStart)
                }
            }

            Repeater {
                id: repeaterInclutionFrequencyRange
                objectName: "repeaterInclutionFrequencyRange"
                delegate: Rectangle {
                    id: recInclutionFrequencyRange
                    objectName: "recInclutionFrequencyRange"
                    z: 3
                    opacity: 0.5
                    x: rootFrequencyDispaly.stripX(modelData.freqStart)
                    y: 1
                    width: modelData.freqType === 0 ? 1 * KitTheme.widthScale
                                                    : rootFrequencyDispaly.stripWidth(modelData.freqStart, modelData.freqEnd)
                    height: recSubItems.height - 2
                    color: settingQML.color_InclusionDisplay
                    visible: isInclusionVisible == true && enableInclusion == true && modelData.checked === true
                }
            }

            Repeater {
                id: repeaterUserScanFrequencyRange
                objectName: "repeaterUserScanFrequencyRange"
                delegate: Rectangle {
                    id: recUserScanFrequencyRange
                    objectName: "recUserScanFrequencyRange"
                    z: 6
                    opacity: 0.5
                    x: rootFrequencyDispaly.stripX(modelData.freqStart / settingQML.million_freq)
                    y: 1
                    width: modelData.type === 0 ? 1 * KitTheme.widthScale
                                                : rootFrequencyDispaly.stripWidth(modelData.freqStart / settingQML.million_freq,
                                                                                  modelData.freqEnd / settingQML.million_freq)
                    height: recSubItems.height - 2
                    color: settingQML.color_UserScanDisplay
                    visible: enableThreshold == true
                }
            }

            Repeater {
                id: repeaterFrequencyPlan
                objectName: "repeaterFrequencyPlan"
                readonly property var nameLines: rootFrequencyDispaly.planNameLines(model, 50 * KitTheme.widthScale, 2 * KitTheme.widthScale)
                delegate: Rectangle {
                    id: lineFrequencyPlan
                    objectName: "lineFrequencyPlan"
                    readonly property color markColor: modelData.lock === true ? settingQML.color_FreqPlan_LockDisplay
                                                                             : settingQML.color_FreqPlan_UnlockDisplay
                    // Above the RF scans' ranges (half transparent), which
                    // would dim the names.
                    z: 6.3
                    color: "transparent"
                    x: rootFrequencyDispaly.stripX(modelData.frequency)
                    y: 1
                    width: 1
                    height: recSubItems.height - 2
                    visible: isLineVisible == true && enableFrequencyPlan == true

                    Rectangle {
                        id: frequencyMark01
                        objectName: "frequencyMark01"
                        x: 0
                        width: 1 * KitTheme.widthScale
                        height: parent.height
                        color: lineFrequencyPlan.markColor
                    }
                    Rectangle {
                        id: channelName01
                        objectName: "channelName01"
                        x: 0
                        y: rootFrequencyDispaly.planNameY(Math.max(0, repeaterFrequencyPlan.nameLines[index] || 0))
                        width: 50 * KitTheme.widthScale
                        height: 12 * KitTheme.heightScale
                        // A name on a line below the chart's bottom (a plan
                        // denser than the chart has lines for), or crossed by
                        // a later mark's line, is left out rather than shown cut.
                        visible: repeaterFrequencyPlan.nameLines[index] !== -1 && y + height <= lineFrequencyPlan.height
                        radius: 1 * KitTheme.widthScale
                        color: lineFrequencyPlan.markColor
                        Text {
                            anchors.centerIn: parent
                            // Dark on the light and the green mark.
                            color: rootFrequencyDispaly.readableOn(lineFrequencyPlan.markColor)
                            font.pixelSize: 9 * KitTheme.heightScale
                            text: modelData.channelName
                        }
                        MouseArea {
                            objectName: "maChannelName01"
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: freqPlanValue.visible = true
                            onExited: freqPlanValue.visible = false
                        }
                    }
                    Text {
                        id: freqPlanValue
                        objectName: "freqPlanValue"
                        visible: false
                        x: 3 * KitTheme.widthScale
                        y: channelName01.y + channelName01.height + 3 * KitTheme.heightScale
                        width: 60 * KitTheme.widthScale
                        height: 12 * KitTheme.heightScale
                        verticalAlignment: Text.AlignTop
                        color: KitTheme.baseTextColor
                        font.pixelSize: KitTheme.normalFontSize
                        text: (Math.round(modelData.frequency * 1000) / 1000).toFixed(3)
                    }
                }
            }

            Rectangle {
                id: lineThreshold
                objectName: "lineThreshold"
                z: 7
                width: recSubItems.width
                height: 7 * KitTheme.heightScale
                color: "transparent"
                visible: isLineThresholdVisible == true
                y: recSubItems.height * rangeChartMaxY
                   * (1 - (settingQML.thresholdValue + nagativeDbm) / rangeThreshold) / rangeChartMaxY
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width
                    height: 1 * KitTheme.heightScale
                    color: settingQML.color_ThresholdLine_UserScan
                }
                MouseArea {
                    id: mouseLineThreshold
                    anchors.fill: parent
                    cursorShape: Qt.SizeVerCursor
                    drag.target: lineThreshold
                    drag.axis: Drag.YAxis
                    drag.minimumY: 0
                    drag.maximumY: rootFrequencyDispaly.height
                }
            }

            Menu {
                id: inputThreshold
                objectName: "inputThreshold"
                z: 7
                closePolicy: Popup.NoAutoClose
                width: 65 * KitTheme.widthScale
                height: 25 * KitTheme.heightScale
                x: lineThreshold.width - width / 2
                y: lineThreshold.y - height / 2
                visible: lineThreshold.visible
                background: Rectangle {
                    color: KitTheme.selectorColor
                    radius: 2 * KitTheme.widthScale
                }
                MenuItem {
                    width: inputThreshold.width
                    height: inputThreshold.height
                    background: Rectangle { color: KitTheme.selectorColor }
                    CustomGiveFocusOnCompleteTextInput {
                        id: tfInputThreshold
                        x: 2 * KitTheme.widthScale
                        y: 2 * KitTheme.heightScale
                        width: inputThreshold.width * 3 / 5
                        height: inputThreshold.height - 4 * KitTheme.heightScale
                        color: KitTheme.baseTextColor
                        font.pixelSize: 9 * KitTheme.widthScale
                        verticalAlignment: Text.AlignVCenter
                        text: settingQML.thresholdValue
                        validator: IntValidator { bottom: -120; top: 40 }
                        onEditingFinished: {
                            settingQML.thresholdValue = Number(text.trim())
                            settingQML.thresholdValueReal = Number(text.trim())
                        }
                    }
                    Text {
                        id: txtHz
                        x: tfInputThreshold.x + tfInputThreshold.width + 1 * KitTheme.widthScale
                        anchors.verticalCenter: parent.verticalCenter
                        text: "dBm"
                        color: KitTheme.legendColor
                        font.pixelSize: KitTheme.normalFontSize
                    }
                }
            }
        }
    }

    // The frequency axis's labels, whole: one moved inside the chart where
    // it would reach past its edge.
    Repeater {
        id: repeaterFrequencyLabels
        objectName: "repeaterFrequencyLabels"
        model: rootFrequencyDispaly.frequencyLabels(chartValueAxisX.min, chartValueAxisX.max, chartValueAxisX.tickCount,
                                                    chartFrequency.x, chartFrequency.plotArea.x,
                                                    chartFrequency.plotArea.width, recVerticalAxis.x,
                                                    recVerticalAxis.x + recVerticalAxis.width)
        delegate: Text {
            objectName: "txtFrequencyLabel"
            x: Math.max(0, Math.min(rootFrequencyDispaly.width - width, modelData.x - width / 2))
            y: recVerticalAxis.y + recVerticalAxis.height + 4 * KitTheme.heightScale
            color: KitTheme.baseTextColor
            font.family: "Arial"
            font.pixelSize: KitTheme.normalFontSize
            text: modelData.text
        }
    }
}
