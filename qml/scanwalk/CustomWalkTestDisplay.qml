import QtQuick 2.15
import QtQuick.Controls 2.15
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
//
// With printMode on (CustomWalkTestDisplayToPrint) the chart is the report's
// copy: its time window is currentChartXRangeShader long and it keeps its
// ratio and window end in currentChartXRatioShader and currentChartMaxXShader,
// which the window must then declare too; its markers cannot be dragged, it
// leaves the shared squelch level to the live chart and shows its level and
// squelch boxes at all times.
Rectangle {
    id: rootFrequencyDispaly
    objectName: "rootFrequencyDispaly"
    readonly property Setting settingQML: SharedContext.setting

    // Follows the width until the chart is first fitted; from then on it holds
    // the fitted range (refreshChart) and does not follow the width.
    property real fittedDisplayRange: -1
    property real displayRange: fittedDisplayRange >= 0 ? fittedDisplayRange
                                                        : rootFrequencyDispaly.width - 60 * KitTheme.widthScale
    readonly property real fixedXMargin: 36 * KitTheme.widthScale
    property bool printMode: false
    // The first second of this chart's window, as its last fit placed it.
    property real windowStart: 0
    property bool flagDrapSquelch: true
    property real nagativeSec: 600
    property real nagativeDbm: 120
    property int maxComment: 20
    // The level and squelch boxes stand at the right end of the chart: the
    // number field (20) and the whole "dBm" after it, with a margin of 3.
    readonly property real levelFieldWidth: 20 * KitTheme.widthScale
    readonly property real levelBoxWidth: Math.max(50 * KitTheme.widthScale,
                                                   Math.ceil(5 * KitTheme.widthScale + levelFieldWidth + dbmMetrics.advanceWidth
                                                             + 3 * KitTheme.widthScale))

    TextMetrics {
        id: dbmMetrics
        font.pixelSize: KitTheme.normalFontSize
        text: "dBm"
    }

    property alias chartValueAxisX: chartFrequency.axisX
    property alias chartValueAxisY: chartFrequency.axisY
    property alias chartFrequency: chartFrequency
    property alias lineSeriesChart: lineSeriesChart
    property alias lineSeriesChartANTB: lineSeriesChartANTB
    property alias lineSeriesChartDiversity: lineSeriesChartDiversity
    property alias lineReceiverSquelch: lineReceiverSquelch

    readonly property real plotTop: chartFrequency.plotArea.y - chartFrequency.margins.top
    // Pixels per second of the viewing strip (the window's or the report's).
    readonly property real chartXRatio: printMode ? currentChartXRatioShader : currentChartXRatio

    // The time window's length, and the writes of the ratio and the window end.
    function chartXRange() { return printMode ? currentChartXRangeShader : currentChartXRange }
    function setChartXRatio(value) {
        if (printMode)
            currentChartXRatioShader = value
        else
            currentChartXRatio = value
    }
    function setChartMaxX(value) {
        if (printMode)
            currentChartMaxXShader = value
        else
            currentChartMaxX = value
    }

    color: KitTheme.displayColor
    clip: true
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function changeTranslator() {
        appController.retranslate()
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
        var range = chartXRange()
        setChartXRatio(displayRange / range)
        // The report's chart holds the whole recording, drawn from second 0,
        // wherever the window's own chart is scrolled to.
        var candidate = 0
        if (!printMode && recHorizontalScroll.width !== recHanlder.width)
            candidate = valueMinX + (valueRangeX - range) / (recHorizontalScroll.width - recHanlder.width)
                        * recHanlder.x
        var start = candidate < valueMinX ? valueMinX : candidate
        windowStart = start
        // The window's start is the live chart's to share.
        if (!printMode)
            currentChartMinX = start
        var maxX = start + range
        setChartMaxX(maxX)
        var ratio = chartXRatio
        var tick = tickFor(range)
        var s = tick.step
        var f = Math.ceil(start / s) * s
        if (f > start)
            f -= s
        chartValueAxisX.min = f
        var last = chartValueAxisX.min + tick.count * s
        var end
        if (last < maxX)
            end = last + s > valueMaxX ? valueMaxX : last + s
        else
            end = last + s > valueMaxX ? valueMaxX : last
        if (maxX - end < s)
            end += s
        chartValueAxisX.max = end
        chartValueAxisX.tickCount = Math.ceil((chartValueAxisX.max - chartValueAxisX.min) / s) + 1
        chartFrequency.fittedWidth = ratio * (chartValueAxisX.max - chartValueAxisX.min)
                + chartFrequency.width - chartFrequency.plotArea.width
        if (start === chartValueAxisX.min)
            chartFrequency.x = -chartFrequency.plotArea.x
        else
            chartFrequency.x = -ratio * (start - chartValueAxisX.min) - chartFrequency.plotArea.x
        newChartXRatio = chartFrequency.plotArea.width / (chartValueAxisX.max - chartValueAxisX.min)
        flkSubItem.subItems.fittedWidth = newChartXRatio * valueRangeX
    }

    function refreshChart() {
        fittedDisplayRange = rootFrequencyDispaly.width - 68 * KitTheme.widthScale
        setChartXRatio(displayRange / chartXRange())
        var ratio = chartXRatio
        var min = chartValueAxisX.min, max = chartValueAxisX.max
        var left = chartFrequency.margins.left
        if (windowStart === min) {
            chartFrequency.x = -3 * left
            chartFrequency.fittedWidth = ratio * (max - min) + 5 * left
        } else if (windowStart > min) {
            chartFrequency.fittedWidth = ratio * (max - min) + 3 * left
            chartFrequency.x = -ratio * (windowStart - min) - left
        } else {
            chartFrequency.fittedWidth = ratio * (max - min) + 3 * left
            chartFrequency.x = -ratio * (min - windowStart) - left
        }
    }

    onWidthChanged: {
        console.log("onWidthChanged")
        refreshChart()
        calculateChartHorizontalRatio()
    }
    Component.onCompleted: {
        calculateChartHorizontalRatio()
        calculateVerticalHandleSize()
    }

    Connections {
        target: appController
        // The shared squelch level is the live chart's to write.
        function onWalkTestSeriesChangToLark() {
            if (!rootFrequencyDispaly.printMode)
                settingQML.walkTestReceiverSquelch = settingQML.walkTestReceiverSquelchSerLark
            rootFrequencyDispaly.flagDrapSquelch = false
        }
        function onWalkTestSeriesChangToWren() { rootFrequencyDispaly.flagDrapSquelch = true }
        function onWalkTestListChangedImport() {
            arrComments = []
            rpCommentsList.model = arrComments
        }
        function onRefreshProjectChanged() {
            arrComments = []
            rpCommentsList.model = arrComments
            if (!rootFrequencyDispaly.printMode)
                settingQML.walkTestReceiverSquelch = -85
        }
        function onWalktestCommentChanged() { rpCommentsList.model = arrComments }
        function onRefreshDataWalkTest() { console.log("##########onRefreshDataWalkTest##########") }
    }

    Rectangle {
        id: recChartView
        x: fixedXMargin
        width: displayRange
        height: rootFrequencyDispaly.height
        color: "transparent"

        ScanChartView {
            id: chartFrequency
            levelMin: currentChartMinY
            levelMax: currentChartMaxY
            axisX.min: 0
            axisX.max: 600
            axisX.tickCount: 60
            axisX.labelFormat: "%d"
            axisX.labelsColor: KitTheme.baseTextColor

            LineSeries {
                id: lineSeriesChart
                objectName: "lineSeriesChart"
                axisX: chartFrequency.axisX
                axisYRight: chartFrequency.axisY
                color: KitTheme.antennaAColor
            }
            LineSeries {
                id: lineSeriesChartANTB
                objectName: "lineSeriesChartANTB"
                axisX: chartFrequency.axisX
                axisYRight: chartFrequency.axisY
                color: KitTheme.antennaBothColor
            }
            LineSeries {
                id: lineSeriesChartDiversity
                objectName: "lineSeriesChartDiversity"
                axisX: chartFrequency.axisX
                axisYRight: chartFrequency.axisY
                color: KitTheme.goodColor
            }
        }

        ScanChartMasks {
            chart: chartFrequency
            plotTop: rootFrequencyDispaly.plotTop
            viewportX: recChartView.x
        }
    }

    ScanLevelAxis {
        id: recVerticalAxis
    }

    // ---- Comments ----
    readonly property real commentLayerContentX: recHorizontalScroll.width - recHanlder.width === 0 ? 0
        : recHanlder.x * (recSubItems.width - flkSubItem.width) / (recHorizontalScroll.width - recHanlder.width)
    readonly property real commentLayerContentY: recVerticalScroll.height - recHSHanlder.height === 0 ? 0
        : recHSHanlder.y * (recSubItems.height - flkSubItem.height) / (recVerticalScroll.height - recHSHanlder.height)

    // Moves the markers to a clicked point; a right click offers a note there.
    function clickPlot(mouseX, mouseY, button) {
        settingQML.walkTestXMarker = (valueMaxX - valueMinX) / recSubItems.width * mouseX
        var level = (recSubItems.height - mouseY) / currentChartYRatio - nagativeDbm
        settingQML.walkTestYMarker = level
        tfinputYMarker.text = String(parseInt(level))
        if (button === Qt.RightButton) {
            menuComment.x = lineXMarker.x - menuCommentEdit.width / 2
            menuComment.y = lineYMarker.y - menuCommentEdit.height / 2 + 3 * KitTheme.heightScale
            menuComment.open()
        }
    }

    function noteAtMarkers() {
        for (var i = 0; i < arrComments.length; ++i) {
            if (arrComments[i].x === settingQML.walkTestXMarker && arrComments[i].y === settingQML.walkTestYMarker)
                return arrComments[i]
        }
        return null
    }

    KitBoxOpener {
        id: boxes
    }

    function startNote() {
        menuComment.close()
        if (arrComments.length > maxComment - 1) {
            var box = boxes.open(confirmDialog, rootWalkTest, settingQML.ttNumberOfCommentWalktest,
                                 settingQML.msNumberOfCommentWalktest, null, null)
            box.dialogWidth = 415
            box.btnCancelVisible = false
            return
        }
        txtMenuCommentEdit.text = ""
        var note = noteAtMarkers()
        if (note)
            txtMenuCommentEdit.text = note.comment
        menuCommentEdit.y = lineYMarker.y - menuCommentEdit.height / 2 + 3 * KitTheme.heightScale
        menuCommentEdit.x = lineXMarker.x - menuCommentEdit.width / 2
        menuCommentEdit.open()
    }

    // Return ends the edit and the field then loses its focus, which ends
    // it a second time: only the edit of the open editor counts.
    function commitNote() {
        if (!menuCommentEdit.visible)
            return
        menuCommentEdit.close()
        var note = noteAtMarkers()
        if (note) {
            note.comment = txtMenuCommentEdit.text.trim()
        } else {
            var y = settingQML.walkTestYMarker
            y = y > -24 ? y - 5 : (y < -115 ? y + 4 : y)
            var x = settingQML.walkTestXMarker
            x = x < 4 ? x + 3 : (x > 597 ? x - 3 : x)
            arrComments.push({ comment: txtMenuCommentEdit.text.trim(), x: x, y: y })
        }
        rpCommentsList.model = arrComments
    }

    function deleteNote(index) {
        arrComments.splice(index, 1)
        appController.refreshModelComment()
    }

    ScanChartLayer {
        id: flkCommentClickArea
        objectName: "flkCommentClickArea"
        property alias subItems: recSubItems
        contentWidth: recSubItems.width
        contentX: rootFrequencyDispaly.commentLayerContentX
        contentY: rootFrequencyDispaly.commentLayerContentY

        Rectangle {
            id: recCommentClickArea
            x: 0
            y: 0
            width: valueRangeX * rootFrequencyDispaly.chartXRatio
            height: valueRangeY * currentChartYRatio
            color: "transparent"
            clip: true

            MouseArea {
                objectName: "commentClickArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: rootFrequencyDispaly.clickPlot(mouse.x, mouse.y, mouse.button)
            }
        }
    }

    // ---- Marker layers: time marker; squelch line and level marker ----
    function timeAt(x) { return (valueMaxX - valueMinX) / recVerticalLines.width * x }
    function levelAt(y) { return (recHorizontalLines.height - y) / currentChartYRatio - nagativeDbm }
    function yOfLevel(level) { return recHorizontalLines.height - (level + nagativeDbm) * currentChartYRatio }

    // The leading integer of a text (optional sign and digits), or NaN.
    function leadingInteger(text) {
        var m = /^[+-]?\d+/.exec(String(text).trim())
        return m ? parseInt(m[0], 10) : NaN
    }

    // The level box: a whole number from -120 to -20 is stored; anything
    // else puts the stored level back.
    function validatInputY() {
        var entry = String(tfinputYMarker.text).trim()
        var n = leadingInteger(entry)
        if (!isNaN(n) && (n > -20 || n < -120)) {
            tfinputYMarker.text = String(settingQML.walkTestYMarker)
            return
        }
        if (entry === "" || entry === "-") {
            tfinputYMarker.text = String(settingQML.walkTestYMarker)
            return
        }
        if (/^[+-]?(\d+\.?\d*|\.\d+)$/.test(entry))
            settingQML.walkTestYMarker = Math.trunc(Number(entry))
        else
            tfinputYMarker.text = String(settingQML.walkTestYMarker)
    }

    ScanChartLayer {
        id: flkVerticalLines
        objectName: "flkVerticalLines"
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: recSubItems.width
        contentX: rootFrequencyDispaly.commentLayerContentX

        Rectangle {
            id: recVerticalLines
            x: 0
            y: 0
            width: valueRangeX * rootFrequencyDispaly.chartXRatio
            height: flkVerticalLines.height
            color: "transparent"
            clip: true

            KitHairline {
                id: lineXMarker
                objectName: "lineXMarker"
                y: 0
                width: 1 * KitTheme.heightScale
                height: parent.height
                x: recVerticalLines.width - (nagativeSec - settingQML.walkTestXMarker) * rootFrequencyDispaly.chartXRatio
                color: KitTheme.levelColor

                // The report's copy has no drag areas on its markers.
                Loader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 7 * KitTheme.widthScale
                    height: parent.height
                    active: !rootFrequencyDispaly.printMode
                    sourceComponent: markerXDrag
                }
                Component {
                    id: markerXDrag
                    MouseArea {
                        id: mouselineXMarker
                        objectName: "mouselineXMarker"
                        hoverEnabled: true
                        cursorShape: Qt.SizeHorCursor
                        drag.target: lineXMarker
                        drag.axis: Drag.XAxis
                        drag.minimumX: 0
                        drag.maximumX: recVerticalLines.width
                        drag.smoothed: false
                        onReleased: settingQML.walkTestXMarker = rootFrequencyDispaly.timeAt(lineXMarker.x)
                    }
                }
            }

            Rectangle {
                id: inputXMarker
                objectName: "inputXMarker"
                y: 0
                width: 50 * KitTheme.widthScale
                height: 25 * KitTheme.heightScale
                x: settingQML.walkTestXMarker < 2 ? lineXMarker.x + lineXMarker.width
                   : settingQML.walkTestXMarker > 598 ? lineXMarker.x + lineXMarker.width - width
                   : lineXMarker.x + lineXMarker.width / 2 - width / 2
                visible: mapArea.visible
                color: KitTheme.selectorColor

                TextInput {
                    id: tfinputXMarker
                    objectName: "tfinputXMarker"
                    x: 5 * KitTheme.widthScale
                    y: 2 * KitTheme.heightScale
                    width: inputXMarker.width * 2 / 5
                    height: inputXMarker.height - 4 * KitTheme.heightScale
                    color: baseTextColor
                    font.pixelSize: 9 * KitTheme.widthScale
                    verticalAlignment: TextInput.AlignVCenter
                    text: settingQML.walkTestXMarker
                    validator: IntValidator { bottom: 0; top: 600 }
                    onEditingFinished: {
                        settingQML.walkTestXMarker = Number(text.trim())
                        inputXMarker.forceActiveFocus()
                    }
                }
                Text {
                    id: txtXMarkerUnit
                    text: qsTr("sec")
                    objectName: "txtXMarkerUnit"
                    x: tfinputXMarker.x + tfinputXMarker.width + 1 * KitTheme.widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    color: KitTheme.levelColor
                    font.pixelSize: KitTheme.normalFontSize
                }
            }
        }
    }

    ScanChartLayer {
        id: flkHorizontalLines
        objectName: "flkHorizontalLines"
        flickableDirection: Flickable.VerticalFlick
        contentHeight: recHorizontalLines.height
        contentY: recVerticalScroll.height === recHSHanlder.height ? 0
                  : recHSHanlder.y * (recHorizontalLines.height - height) / (recVerticalScroll.height - recHSHanlder.height)

        Rectangle {
            id: recHorizontalLines
            x: 0
            y: 0
            width: flkHorizontalLines.width
            height: valueRangeY * currentChartYRatio
            color: "transparent"
            clip: true

            KitHairline {
                id: lineReceiverSquelch
                objectName: "lineReceiverSquelch"
                width: parent.width
                height: 1 * KitTheme.heightScale
                y: rootFrequencyDispaly.yOfLevel(settingQML.walkTestReceiverSquelch)
                color: KitTheme.markerColor
                enabled: flagDrapSquelch

                // The receiver reports its squelch setting 0-16: 2 x value - 98 dBm.
                Connections {
                    target: appController
                    enabled: !rootFrequencyDispaly.printMode
                    function onSquelchWalkTestChanged(squelchValue, ipAddress) {
                        console.log("##########onSquelchWalkTestChanged############")
                        if (squelchValue >= 0 && squelchValue <= 16)
                            settingQML.walkTestReceiverSquelch = (16 - squelchValue) / 15 * -30 - 66
                    }
                }

                MouseArea {
                    id: mouselineReceiverSquelch
                    objectName: "mouselineReceiverSquelch"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 7 * KitTheme.heightScale
                    hoverEnabled: flagDrapSquelch
                    cursorShape: Qt.SizeVerCursor
                    drag.target: lineReceiverSquelch
                    drag.axis: Drag.YAxis
                    drag.minimumY: 0
                    drag.maximumY: recHorizontalLines.height
                    drag.smoothed: false
                    onReleased: settingQML.walkTestReceiverSquelch = rootFrequencyDispaly.levelAt(lineReceiverSquelch.y)
                }
            }

            Rectangle {
                id: inputReceiverSquelch
                objectName: "inputReceiverSquelch"
                width: rootFrequencyDispaly.levelBoxWidth
                height: 25 * KitTheme.heightScale
                x: lineReceiverSquelch.width - width
                y: lineReceiverSquelch.y - height / 2
                visible: rootFrequencyDispaly.printMode || lineReceiverSquelch.visible
                enabled: rootFrequencyDispaly.printMode || flagDrapSquelch
                color: KitTheme.selectorColor

                TextInput {
                    id: tfinputReceiverSquelch
                    objectName: "tfinputReceiverSquelch"
                    x: 5 * KitTheme.widthScale
                    y: 2 * KitTheme.heightScale
                    width: rootFrequencyDispaly.levelFieldWidth
                    height: inputReceiverSquelch.height - 4 * KitTheme.heightScale
                    color: baseTextColor
                    font.pixelSize: 9 * KitTheme.widthScale
                    verticalAlignment: TextInput.AlignVCenter
                    text: settingQML.walkTestReceiverSquelch
                    validator: IntValidator { bottom: -120; top: -20 }
                    onEditingFinished: {
                        settingQML.walkTestReceiverSquelch = Number(text.trim())
                        inputReceiverSquelch.forceActiveFocus()
                    }
                }
                Text {
                    x: tfinputReceiverSquelch.x + tfinputReceiverSquelch.width
                    anchors.verticalCenter: parent.verticalCenter
                    color: KitTheme.markerColor
                    font.pixelSize: KitTheme.normalFontSize
                    text: "dBm"
                }
            }

            Rectangle {
                id: lineYMarker
                objectName: "lineYMarker"
                width: parent.width
                height: 1 * KitTheme.heightScale
                y: rootFrequencyDispaly.yOfLevel(settingQML.walkTestYMarker)
                color: KitTheme.antennaBColor

                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 7 * KitTheme.heightScale
                    active: !rootFrequencyDispaly.printMode
                    sourceComponent: markerYDrag
                }
                Component {
                    id: markerYDrag
                    MouseArea {
                        id: mouselineYMarker
                        objectName: "mouselineYMarker"
                        hoverEnabled: true
                        cursorShape: Qt.SizeVerCursor
                        drag.target: lineYMarker
                        drag.axis: Drag.YAxis
                        drag.minimumY: 0
                        drag.maximumY: recHorizontalLines.height
                        drag.smoothed: false
                        onReleased: {
                            var level = rootFrequencyDispaly.levelAt(lineYMarker.y)
                            settingQML.walkTestYMarker = level
                            tfinputYMarker.text = String(rootFrequencyDispaly.leadingInteger(String(level)))
                        }
                    }
                }
            }

            Rectangle {
                id: inputYMarker
                objectName: "inputYMarker"
                width: rootFrequencyDispaly.levelBoxWidth
                height: 25 * KitTheme.heightScale
                x: lineYMarker.width - width
                y: lineYMarker.y - height / 2
                visible: rootFrequencyDispaly.printMode || lineYMarker.visible
                color: KitTheme.selectorColor

                TextInput {
                    id: tfinputYMarker
                    objectName: "tfinputYMarker"
                    signal keyPressed(var event)
                    function validatInputY() { rootFrequencyDispaly.validatInputY() }
                    x: 5 * KitTheme.widthScale
                    y: 2 * KitTheme.heightScale
                    width: rootFrequencyDispaly.levelFieldWidth
                    height: inputYMarker.height - 4 * KitTheme.heightScale
                    color: baseTextColor
                    font.pixelSize: 9 * KitTheme.widthScale
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 4
                    text: settingQML.walkTestYMarker
                    Keys.onPressed: {
                        keyPressed(event)
                        event.accepted = false
                    }
                    onKeyPressed: {
                        if (event.key === settingQML.valueOfKeyEnter || event.key === settingQML.valueOfKeyTab) {
                            console.log("AAAAAAAAAAAAAAAAAAAAAAAAA: ", rootFrequencyDispaly.leadingInteger(text))
                            validatInputY()
                        }
                    }
                    onEditingFinished: {
                        validatInputY()
                        inputYMarker.forceActiveFocus()
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            validatInputY()
                    }
                }
                Text {
                    x: tfinputYMarker.x + tfinputYMarker.width
                    anchors.verticalCenter: parent.verticalCenter
                    color: KitTheme.antennaBColor
                    font.pixelSize: KitTheme.normalFontSize
                    text: "dBm"
                }
            }
        }
    }

    ScanChartLayer {
        id: flkSubItem
        objectName: "flkSubItem"
        property alias subItems: recSubItems
        contentWidth: recSubItems.width
        contentX: rootFrequencyDispaly.commentLayerContentX
        contentY: rootFrequencyDispaly.commentLayerContentY

        Rectangle {
            id: recSubItems
            x: 0
            y: 0
            // Follows the chart once the display has fitted it.
            property real fittedWidth: -1
            width: fittedWidth < 0 ? valueRangeX * rootFrequencyDispaly.chartXRatio : fittedWidth
            height: valueRangeY * currentChartYRatio
            color: "transparent"
            clip: true

            Repeater {
                id: rpCommentsList
                objectName: "rpCommentsList"
                model: arrComments
                delegate: Rectangle {
                    id: recCommentItem
                    objectName: "recCommentItem"
                    height: KitTheme.heightScale * 32.5
                    width: txtmenuCommentItem.width + 15 * KitTheme.widthScale > 75 * KitTheme.widthScale
                           ? txtmenuCommentItem.width + 15 * KitTheme.widthScale : 75 * KitTheme.widthScale
                    radius: 2 * KitTheme.widthScale
                    x: parent.width - rootFrequencyDispaly.chartXRatio * (nagativeSec - modelData.x) - width / 2
                    y: parent.height - currentChartYRatio * (modelData.y + nagativeDbm) - height / 2
                    visible: checkReceiver === true && commentsValue === true
                    color: "transparent"

                    Rectangle {
                        width: parent.width
                        height: parent.height
                        color: "transparent"
                        visible: !rootFrequencyDispaly.printMode
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: imgDeleteCommentTags.visible = true
                            onExited: imgDeleteCommentTags.visible = false
                        }
                    }

                    Rectangle {
                        id: btnCommentDelete
                        color: baseTextColor
                        radius: 2 * KitTheme.widthScale
                        width: parent.width - 7.5 * KitTheme.widthScale
                        height: parent.height - 7.5 * KitTheme.heightScale
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left

                        // The report's copy shows the delete icon over the text box only.
                        MouseArea {
                            anchors.fill: parent
                            visible: rootFrequencyDispaly.printMode
                            hoverEnabled: true
                            onEntered: imgDeleteCommentTags.visible = true
                            onExited: imgDeleteCommentTags.visible = false
                        }

                        CustomGiveFocusOnCompleteTextInput {
                            id: txtmenuCommentItem
                            objectName: "txtmenuCommentItem"
                            text: modelData.comment
                            color: KitTheme.chartLabelColor
                            maximumLength: 30
                            font.pixelSize: KitTheme.normalFontSize
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            x: 5 * KitTheme.widthScale
                            width: contentWidth
                            height: parent.height
                            y: parent.height / 2 - height / 2
                            onEditingFinished: arrComments[index].comment = text.trim()
                        }
                    }

                    Rectangle {
                        id: imgCommentDelete
                        objectName: "imgCommentDelete"
                        width: (rootFrequencyDispaly.printMode ? 15 : 20) * KitTheme.widthScale
                        height: width
                        anchors.right: parent.right
                        color: "transparent"

                        KitPictureButton {
                            id: imgDeleteCommentTags
                            objectName: "imgDeleteCommentTags"
                            accessibleName: qsTranslate("KitControls", "Delete")
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/XDottedIcon.png"
                            visible: false
                            onClicked: {
                                btnCommentDelete.visible = false
                                rootFrequencyDispaly.deleteNote(index)
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: rectdrawComment
                anchors.fill: parent
                color: "transparent"
                clip: true

                Menu {
                    id: menuComment
                    objectName: "menuComment"
                    height: KitTheme.widthScale * 25
                    width: KitTheme.heightScale * 70
                    background: Rectangle { color: "transparent" }
                    contentItem: KitMenuEntry {
                        id: recMenuComment
                        text: qsTr("Add Comment")
                        objectName: "maMenuComment"
                        width: menuComment.width
                        height: menuComment.height
                        baseColor: baseTextColor
                        hoverColor: KitTheme.listHoverColor
                        bodyRadius: 2 * KitTheme.widthScale
                        focusPolicy: Qt.NoFocus
                        ownLabel: true
                        textObjectName: "txtMenuComment"
                        textColor: KitTheme.chartLabelColor
                        textAlignment: Text.AlignHCenter
                        onClicked: rootFrequencyDispaly.startNote()
                    }
                }

                Menu {
                    id: menuCommentEdit
                    objectName: "menuCommentEdit"
                    height: KitTheme.widthScale * 25
                    width: KitTheme.heightScale * 70
                    background: Rectangle { color: "transparent" }
                    contentItem: Rectangle {
                        clip: true
                        color: baseTextColor
                        radius: 2 * KitTheme.widthScale
                        height: parent ? parent.height : 0
                        width: menuCommentEdit.width > txtMenuCommentEdit.implicitWidth + 10 * KitTheme.widthScale
                               ? menuCommentEdit.width : txtMenuCommentEdit.implicitWidth + 10 * KitTheme.widthScale
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtMenuCommentEdit
                            objectName: "txtMenuCommentEdit"
                            color: KitTheme.chartLabelColor
                            maximumLength: 30
                            font.pixelSize: KitTheme.normalFontSize
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            x: 5 * KitTheme.widthScale
                            width: parent.width - x
                            height: parent.height
                            onEditingFinished: rootFrequencyDispaly.commitNote()
                        }
                    }
                }
            }
        }
    }
}
