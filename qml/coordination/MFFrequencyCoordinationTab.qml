import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1

// The Frequency Coordination tab: the chart column (scroll bar, overview
// strip, spectrum chart, zoom tools, level scroll bar), the legend panel, the
// splitter, the tool bar and the channel list. The tab-wide state (layer
// flags, list-change flags, the frequency and level windows, the scan arrays)
// lives on the root; the chart and the channel list read it by name.
Rectangle {
    id: recFrequencyMain
    objectName: "recFrequencyMain"
    readonly property Setting settingQML: SharedContext.setting
    readonly property var mfBaseScreen: SharedContext.mainWindow

    // Layer flags, switched by the legend.
    property bool enableSpectrumAnalyzer: true
    property bool enableTVChannelSetting: true
    property bool enableExclusion: true
    property bool enableInclusion: true
    property bool enableThreshold: true
    property bool enableFrequencyPlan: true
    property bool enableModelBand: true
    // List-change flags: inverted each time a legend list gets a new model.
    property bool isChangeListTVChannel: false
    property bool isChangeListExclusion: false
    property bool isChangeListInclusion: false
    property bool isChangeListThreshold: false
    property bool isChangeListFrequencyPlan: false
    property bool isShowingDlg: false
    readonly property real heightItemSetting: 20 * KitTheme.heightScale
    property var arrFrequency: []
    property var arrANT: []
    property real usStepInstant: 0.025
    // Read from the controller on completion and on each change of the unit or channel list.
    property bool isCheckChanelList: false
    // How much taller than at first the splitter has made the channel list.
    property real channelListGrowth: 0
    // The channel list's first height: ten rows where the tab has room for
    // them beside a chart that shows its spectrum (300 px: the overview, the
    // zoom bar and a plot of a readable height); the list gives way first,
    // down to 185 (a small laptop's screen keeps some spectrum in view
    // without a drag of the splitter).
    readonly property real chartFirstHeight: 300 * KitTheme.heightScale
    readonly property real channelListFirstHeight: Math.max(185 * KitTheme.heightScale,
                                                            Math.min(subFCChannelTab.heightForRows(10),
                                                                     height - menuFC.height - chartFirstHeight))

    // Frequency axis (MHz).
    readonly property real valueMinX: 150
    readonly property real valueMaxX: 2000
    readonly property real valueRangeX: 1850
    property real zoomHorizontalStep: 1
    property real zoomHorizontalValue: 0
    property real currentChartXRange: 1850
    // The chart's window: the whole range until the chart lays it out.
    property real currentChartMinX: 150
    property real currentChartMaxX: 2000
    property real currentChartXRatio: 1
    property real newChartXRatio: 1
    property real currentOverallXRatio: 0
    property real minimumHorizontalRecHandle: 3 * KitTheme.widthScale

    // Level axis (dBm).
    readonly property real valueMinY: -120
    readonly property real valueMaxY: -20
    readonly property real valueRangeY: 100
    readonly property int verticalTickCounts: 10
    property real zoomVerticalStep: 1
    property real zoomVerticalValue: 0
    property real currentChartYRange: 100
    // The level window: the whole range until the handle sets it.
    property real currentChartMinY: -120
    property real currentChartMaxY: -20
    property real valueCenterY: currentChartMinY + (currentChartMaxY - currentChartMinY) / 2
    property real minimumVerticalRecHandle: recVerticalScroll.heightheight * 1 / 100
    property real rangeChartMaxY: 1000
    property real valueMinInputY: -120

    // Titles of the legend sections.
    property var legendTitles: ({
            spectrum: qsTr("Spectrum Analyzer"),
            tv: qsTr("TV Channel Setting"),
            exclusions: qsTr("Exclusions"),
            inclusions: qsTr("Inclusions"),
            threshold: qsTr("Threshold"),
            plan: qsTr("Frequency Plan"),
            modelBand: qsTr("Model(Band)"),
            frequencyRange: qsTr("Frequency range")
        })
    // The open send-result box, while one is open.
    property var sendResultBox: null

    readonly property var verticalZoomPercent: [0, 4, 7, 10, 13, 17, 20, 23, 26, 30, 33, 36, 39, 42, 46, 49, 52, 55,
        59, 62, 65, 68, 72, 75, 78, 81, 84, 88, 91, 94, 97, 100]
    readonly property var verticalZoomSpan: [100, 90, 82, 76, 68, 62, 56, 52, 46, 42, 38, 36, 32, 28, 26, 24, 22, 20,
        18, 16, 14, 14, 12, 12, 10, 10, 8, 8, 6, 6, 6, 6]

    signal channelListSizeChanged()

    color: KitTheme.tabBodyColor

    // ---- Texts and refresh ----

    function changeTranslator() {
        appController.retranslate()
    }

    function refreshProject() {
        console.log("refreshProjectrefreshProjectrefreshProjectrefreshProject")
        arrANT = []
        arrFrequency = []
        arrFrequency = appController.getListFrequencyUserScan()
        arrANT = appController.getListANTUserScan()
        canvasFrequency.requestPaint()
        subFCChannelTab.refreshProject()
        repeaterFrequencyRange.model = appController.modelBandList()
        repeaterExclusionFrequencyRangeSub.model = appController.exclusionList()
        repeaterInclutionFrequencyRangeSub.model = appController.getListInclusionChecked()
        repeaterFrequencyPlanSub.model = appController.getListFreqItemChoosenOfFreqPlan()
        repeaterTVChannelFrequencyRangeSub.model = appController.getListFreqRangeOfTVChannel()
        repeaterUserScanFrequencyRangeSub.model = appController.userScanList()
        frequencyDisplayMain.refreshProject()
        isCheckChanelList = appController.isCheckChanelList()
    }

    function horizontalRefresh() {
        calculateHorizontalZoom()
        calculateFrequencyRange()
        calculateHorizontalHandleSize()
        frequencyDisplayMain.calculateChartHorizontalRatio()
    }

    // One step of the splitter drag: the channel list grows by -change
    // unless that breaks a limit; answers whether the step was applied.
    function moveSplitter(change) {
        if (KitTheme.isMacOS && change >= -5 && change <= 5)
            return false
        var newHeight = subFCChannelTab.height - change
        if (newHeight > recFrequencyMain.height - menuFC.height - baseSmallRowHeight)
            return false
        if (newHeight < baseSmallRowHeight)
            return false
        channelListGrowth = newHeight - channelListFirstHeight
        channelListSizeChanged()
        calculateVerticalHandleSize()
        console.log(newHeight)
        return true
    }

    // ---- Tool bar ----

    function toolBarClickable() {
        return !(subFCChannelTab.flagEdittingFreq == true || subFCChannelTab.isDlgMsgShowing == true)
    }

    function openHost(host) {
        host.visible = true
        host.raise()
        host.requestActivate()
    }

    function openFrequencyPlan() {
        frequencyPlanWindow.indexUse = 1
        openHost(frequencyPlanWindow)
    }

    // The indicator and the modal lock are raised before the request, so
    // that an end the controller reports within the call (a refused
    // request) releases them again.
    function startFrequencyCheck() {
        appController.updateStopCalFromQuickCheckVariable(true)
        freqCheck_waitingImage.visible = true
        mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow + 1
        appController.requestCalcCheckFrequencies(false)
    }

    function finishFrequencyCheck() {
        console.log("onFinishedExecuteStopCalc")
        freqCheck_waitingImage.visible = false
        if (mfBaseScreen.isShowModalWindow > 0)
            mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow - 1
    }

    // Answered boxes are hidden, then destroyed a moment later.
    KitBoxOpener {
        id: boxes
        owner: recFrequencyMain
        keptIn: ["sendResultBox"]
        destroyDelay: 100
    }

    // What each unit took, one line a unit: its channels' frequencies, or
    // what became of a write that was refused or not answered.
    function sendOutcomeText() {
        var outcomes = appController.getFrequencySendOutcomes()
        var units = []
        var parts = {}
        for (var i = 0; i < outcomes.length; ++i) {
            var o = outcomes[i]
            var unit = o.model + " " + o.ip
            if (parts[unit] === undefined) {
                units.push(unit)
                parts[unit] = []
            }
            var what = o.outcome === "written" ? Number(o.frequency).toFixed(3) + " MHz"
                     : o.outcome === "refused" ? qsTr("refused")
                     : o.outcome === "not sent" ? qsTr("not sent") : qsTr("no answer")
            parts[unit].push("RX " + o.rx + " " + what)
        }
        return units.map(function (u) { return u + ": " + parts[u].join(", ") }).join("\n")
    }

    // One box for one send, once every write has its outcome; a failure
    // arriving while it is open turns it into the failure message, so that a
    // partly failed send never reads as a success.
    function showSendResult(bResult) {
        var details = sendOutcomeText()
        var withDetails = function (text) { return details === "" ? text : text + "\n" + details }
        if (isShowingDlg !== false) {
            if (bResult !== true && sendResultBox) {
                sendResultBox.title = settingQML.mtUpdateFail
                sendResultBox.message = withDetails(settingQML.mtConfirmSendFailMsg)
            }
            return
        }
        isShowingDlg = true
        var title = bResult === true ? settingQML.ttSuccess : settingQML.mtUpdateFail
        var message = withDetails(bResult === true ? settingQML.mtConfirmSendSuccessMsg : settingQML.mtConfirmSendFailMsg)
        sendResultBox = boxes.open(messageDialog, recFrequencyMain, title, message, function () {
            isShowingDlg = false
        }, null)
    }

    // ---- Frequency axis ----

    function calculateHorizontalZoom() {
        zoomHorizontalValue = zoomHorizontalStep <= 1 ? 0 : Math.round(zoomHorizontalStep * 100 / 73)
    }

    function calculateFrequencyRange() {
        var range = valueRangeX
        for (var i = 1; i < zoomHorizontalStep; ++i)
            range = range / 1.1
        currentChartXRange = range < 2 ? 2 : range
    }

    function calculateHorizontalHandleSize() {
        var barWidth = recHorizontalScroll.width
        var changeMovement = barWidth * currentChartXRange / valueRangeX
        var newX = recHandlerLeft.x + changeMovement
        if (newX >= barWidth - recHandlerRight.width) {
            placeRightEnd(barWidth - recHandlerRight.width)
            recHandlerLeft.x = recHandlerRight.x - changeMovement
        } else {
            var oldWidth = recHandlerRight.x - recHandlerLeft.x + recHandlerRight.width
            var newWidth = changeMovement + recHandlerRight.width
            var shift = (oldWidth - newWidth) / 2
            if (!(minimumHorizontalRecHandle > changeMovement)) {
                recHandlerLeft.x = recHandlerLeft.x + shift
                placeRightEnd(recHandlerLeft.x + changeMovement)
            }
        }
        currentOverallXRatio = overAllMap.width / valueRangeX
    }

    // The right end sits at the bar's right edge until it is first placed.
    function placeRightEnd(x) {
        recHandlerRight.placedX = x
        recHandlerRight.placed = true
    }

    // The ends' limits; on a bar too narrow for both ends they settle at
    // the left edge and at the bar's width less their own width.
    function clampLeftEnd() {
        var barWidth = recHorizontalScroll.width
        if (barWidth < 0)
            return
        var x = recHandlerLeft.x
        var v = x
        if (barWidth < 6 * KitTheme.widthScale)
            v = 0
        else if (x > barWidth - minimumHorizontalRecHandle)
            v = barWidth - minimumHorizontalRecHandle
        else if (x < 0)
            v = 0
        if (v !== x)
            recHandlerLeft.x = v
    }

    function clampRightEnd() {
        var barWidth = recHorizontalScroll.width
        if (barWidth < 0)
            return
        var x = recHandlerRight.x
        var v = x
        if (barWidth < 6 * KitTheme.widthScale)
            v = barWidth - recHandlerRight.width
        else if (x > barWidth - recHandlerRight.width)
            v = barWidth - recHandlerRight.width
        else if (x < minimumHorizontalRecHandle)
            v = minimumHorizontalRecHandle
        if (v !== x)
            placeRightEnd(v)
    }

    // One drag step of the frequency handle to the mouse x (bar coordinates).
    function dragHorizontalHandle(mouseX, mouseY) {
        var area = mouseAreaHorizontalHandler
        var barWidth = recHorizontalScroll.width
        var w = recHanlder.width
        var d = mouseX - area.lastMousePos.x
        if (mouseX > area.lastMousePos.x) {
            if (recHandlerRight.x + d > barWidth - recHandlerRight.width) {
                placeRightEnd(barWidth - recHandlerRight.width)
                recHandlerLeft.x = recHandlerRight.x - w + recHandlerRight.width
            } else {
                recHandlerLeft.x = recHandlerLeft.x + d
                placeRightEnd(recHandlerRight.x + d)
            }
        } else {
            if (recHandlerLeft.x + d < 0) {
                recHandlerLeft.x = 0
                placeRightEnd(recHandlerLeft.x + w - recHandlerLeft.width)
            } else {
                recHandlerLeft.x = recHandlerLeft.x + d
                placeRightEnd(recHandlerRight.x + d)
            }
        }
        area.lastMousePos = Qt.point(mouseX, mouseY)
        frequencyDisplayMain.calculateChartHorizontalRatio()
    }

    function horizontalZoomOut() {
        zoomHorizontalStep = zoomHorizontalStep + 1
        if (zoomHorizontalStep > 73)
            zoomHorizontalStep = 73
        horizontalRefresh()
    }

    function horizontalZoomIn() {
        zoomHorizontalStep = zoomHorizontalStep - 1
        if (zoomHorizontalStep < 1)
            zoomHorizontalStep = 1
        horizontalRefresh()
    }

    // ---- Level axis ----

    function calculateVerticalZoom() {
        var step = zoomVerticalStep
        if (step === Math.floor(step) && step >= 1 && step <= 32)
            zoomVerticalValue = verticalZoomPercent[step - 1]
    }

    function calculateDecibelRange() {
        var oldSpan = currentChartYRange
        var at = verticalZoomPercent.indexOf(zoomVerticalValue)
        if (at >= 0)
            currentChartYRange = verticalZoomSpan[at]
        currentChartMinY = currentChartMinY - (currentChartYRange - oldSpan) / 2
        currentChartMaxY = currentChartMinY + currentChartYRange
    }

    function nominalHandleHeight(trackHeight) {
        return zoomVerticalValue === 0 ? trackHeight : (101 - zoomVerticalValue) * trackHeight / 100
    }

    function calculateVerticalHandleSize(oldZoom, newZoom) {
        var t = recVerticalScroll.heightheight
        var h = recHSHanlder.heightheight
        if (oldZoom !== undefined && newZoom !== undefined) {
            var d = t * (newZoom - oldZoom) / 100
            if (recHSHanlder.y + h - d >= t) {
                h = h - d
                if (h > t)
                    h = t
                recHSHanlder.heightheight = h
                recHSHanlder.y = t - h
            } else {
                recHSHanlder.y = recHSHanlder.y + d / 2
                h = nominalHandleHeight(t)
                recHSHanlder.heightheight = h
            }
        } else {
            h = nominalHandleHeight(t)
            recHSHanlder.heightheight = h
        }
        calculateVerticalMovement()
    }

    // The level window from the handle. While the track or the handle has
    // no height, or the handle fills the track while zoomed, the window is
    // kept.
    function calculateVerticalMovement() {
        var t = recVerticalScroll.heightheight
        var h = recHSHanlder.heightheight
        if (!(t > 0) || !(h > 0))
            return
        if (t === h) {
            if (zoomVerticalValue !== 0)
                return
            currentChartMinY = valueMinY
        } else {
            currentChartMinY = valueMaxY - (valueRangeY - currentChartYRange) / (t - h) * recHSHanlder.y - currentChartYRange
        }
        currentChartMaxY = currentChartMinY + currentChartYRange
    }

    function refreshVerticalHandle() {
        var t = recVerticalScroll.heightheight
        var n = zoomVerticalValue === 0 ? t : t * (101 - zoomVerticalValue) / 100
        var h = recHSHanlder.heightheight
        if (!(n > 0) || !(h > 0))
            return
        var r = h / n
        recHSHanlder.y = recHSHanlder.y / r
        recHSHanlder.heightheight = h / r
    }

    function clampVerticalHandle() {
        var y = recHSHanlder.y
        var v = y
        if (y < 0)
            v = 0
        else if (y > recVerticalScroll.heightheight - minimumVerticalRecHandle)
            v = recVerticalScroll.heightheight - minimumVerticalRecHandle
        if (v !== y)
            recHSHanlder.y = v
    }

    function verticalZoomStep(delta) {
        zoomVerticalStep = zoomVerticalStep + delta
        if (zoomVerticalStep > 32)
            zoomVerticalStep = 32
        if (zoomVerticalStep < 1)
            zoomVerticalStep = 1
        var oldZoom = zoomVerticalValue
        calculateVerticalZoom()
        calculateDecibelRange()
        calculateVerticalHandleSize(oldZoom, zoomVerticalValue)
        frequencyDisplayMain.calculateChartHorizontalRatio()
    }

    // ---- Overview strip ----

    function drawcanvasFrequency(ctx, pWidth, pHeight) {
        currentOverallXRatio = overAllMap.width / valueRangeX
        usStepInstant = appController.getUserScanStep()
        ctx.lineWidth = 1
        ctx.strokeStyle = KitTheme.plotLineColor
        ctx.beginPath()
        var pointX = function (i) { return (arrFrequency[i] / settingQML.million_freq - valueMinX) * currentOverallXRatio }
        var pointY = function (i) { return pHeight - pHeight * (arrANT[i] - valueMinInputY) / 100 }
        var gap = function (i) {
            return Number((arrFrequency[i + 1] / settingQML.million_freq - arrFrequency[i] / settingQML.million_freq).toFixed(3))
        }
        ctx.moveTo(pointX(0), pointY(0))
        var count = 1
        for (var k = 0; k + 1 < arrFrequency.length; ++k) {
            if (gap(k) > usStepInstant)
                count = count + 1
        }
        console.log("usStepInstant: " + usStepInstant)
        console.log("countObject: " + count)
        for (var i = 0; i < arrFrequency.length; ++i) {
            ctx.lineTo(pointX(i), pointY(i))
            if (i + 1 < arrFrequency.length && gap(i) > usStepInstant)
                ctx.moveTo(pointX(i + 1), pointY(i + 1))
        }
        ctx.stroke()
    }

    function overviewX(f) {
        return (f - valueMinX) * currentOverallXRatio
    }

    // ---- Legend ----

    // Range text of a legend row: "S-E MHz", the one edge that is set, or
    // empty; -1 and 0 count as unset.
    function rangeText(start, end, unit) {
        var s = settingQML.formatStrFrequency(start), e = settingQML.formatStrFrequency(end)
        if (s === "" && e === "")
            return ""
        if (s !== "" && e !== "")
            return s + "-" + e + unit
        return (s !== "" ? s : e) + unit
    }

    // Text of a scan row; the edges are in Hz.
    function scanText(type, start, end) {
        var s = settingQML.formatStrFrequency(start), e = settingQML.formatStrFrequency(end)
        var ds = (start / settingQML.million_freq).toFixed(3), de = (end / settingQML.million_freq).toFixed(3)
        if (type === 0)
            return s === "" ? "" : ds + " MHz"
        if (s === "" && e === "")
            return ""
        if (s !== "" && e !== "")
            return ds + "-" + de + " MHz"
        return (s !== "" ? ds : de) + " MHz"
    }

    // A swatch of the Model(Band) legend opens the shared picker: the
    // registration is cleared first and written whole before the picker
    // follows it, and the swatch follows only while the colour window is
    // open.
    function openColorPicker(swatch, code, rowIndex) {
        colorWindowTags.registerWindow = 0
        colorWindowTags.indexOfWindow = rowIndex
        colorWindowTags.colorMain = swatch.color
        colorWindowTags.registerWindow = code
        openHost(windowColor)
    }

    function pickerFollows(code, rowIndex) {
        return windowColor.visible == true && colorWindowTags.registerWindow === code
               && colorWindowTags.indexOfWindow === rowIndex
    }

    // #rrggbb of a colour.
    function colorText(c) {
        var hex = function (v) { var s = Math.round(v * 255).toString(16); return s.length < 2 ? "0" + s : s }
        return "#" + hex(c.r) + hex(c.g) + hex(c.b)
    }

    onWidthChanged: horizontalRefresh()
    onVisibleChanged: {
        if (visible) {
            settingQML.currentTabSelect = 1
            console.log("in fc frequency coordination tab currentindex = " + settingQML.currentTabSelect)
            recFrequencyMain.forceActiveFocus()
        } else {
            console.log("run visible false frequency coordination current tab = " + settingQML.currentTabSelect)
        }
    }
    Component.onCompleted: {
        isCheckChanelList = appController.isCheckChanelList()
        horizontalRefresh()
    }

    Connections {
        target: windowColor
        function onVisibleChanged() {
            if (!windowColor.visible)
                colorWindowTags.registerWindow = 0
        }
    }

    Connections {
        target: appController
        function onUnitChanged() {
            repeaterFrequencyRange.model = appController.modelBandList()
            isCheckChanelList = appController.isCheckChanelList()
        }
        function onChannelOfChannelListChanged() {
            repeaterFrequencyRange.model = appController.modelBandList()
        }
        function onExclusionMapChanged() {
            repeaterExclusionFrequencyRangeSub.model = appController.exclusionList()
            isChangeListExclusion = !isChangeListExclusion
        }
        function onInclusionMapChanged() {
            console.log("MFFreq.onInclusionMapChanged")
            repeaterInclutionFrequencyRangeSub.model = appController.getListInclusionChecked()
            isChangeListInclusion = !isChangeListInclusion
        }
        function onUserScanMapChanged() {
            arrANT = []
            arrFrequency = []
            arrFrequency = appController.getListFrequencyUserScan()
            arrANT = appController.getListANTUserScan()
            repeaterUserScanFrequencyRangeSub.model = appController.userScanList()
            canvasFrequency.requestPaint()
            isChangeListThreshold = !isChangeListThreshold
        }
        function onFrequencyPlanMapChanged() {
            repeaterFrequencyPlanSub.model = appController.getListFreqItemChoosenOfFreqPlan()
            isChangeListFrequencyPlan = !isChangeListFrequencyPlan
        }
        function onTvChannelSettingMapChanged() {
            repeaterTVChannelFrequencyRangeSub.model = appController.getListFreqRangeOfTVChannel()
            isChangeListTVChannel = !isChangeListTVChannel
        }
        function onRefreshProjectChanged() {
            recFrequencyMain.refreshProject()
            isChangeListTVChannel = !isChangeListTVChannel
            isChangeListExclusion = !isChangeListExclusion
            isChangeListInclusion = !isChangeListInclusion
            isChangeListThreshold = !isChangeListThreshold
            isChangeListFrequencyPlan = !isChangeListFrequencyPlan
        }
        function onSendFrequencyToRealDeviceResultSignal(bResult) { recFrequencyMain.showSendResult(bResult) }
    }

    Connections {
        target: recFrequencyMain
        function onEnableTVChannelSettingChanged() { frequencyDisplayMain.enableTVChannelSetting = enableTVChannelSetting }
        function onEnableExclusionChanged() { frequencyDisplayMain.enableExclusion = enableExclusion }
        function onEnableInclusionChanged() { frequencyDisplayMain.enableInclusion = enableInclusion }
        function onEnableThresholdChanged() { frequencyDisplayMain.enableThreshold = enableThreshold }
        function onEnableFrequencyPlanChanged() { frequencyDisplayMain.enableFrequencyPlan = enableFrequencyPlan }
        function onEnableModelBandChanged() { frequencyDisplayMain.enableModelBand = enableModelBand }
        function onEnableSpectrumAnalyzerChanged() {}
    }

    Component {
        id: messageDialog
        DLMessage {}
    }

    // ---- Chart column ----
    Rectangle {
        id: mapArea
        objectName: "mapArea"
        width: parent.width
        height: 490 * KitTheme.heightScale
        anchors.left: parent.left
        anchors.leftMargin: 25 * KitTheme.widthScale
        anchors.right: freqDispSetting.left
        anchors.rightMargin: 10 * KitTheme.widthScale
        anchors.top: parent.top
        anchors.bottom: lineSplit.top
        color: "transparent"

        Rectangle {
            id: map
            objectName: "map"
            width: mapArea.width
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            color: "transparent"

            Rectangle {
                id: recHorizontalScroll
                objectName: "recHorizontalScroll"
                x: 0
                y: 34 * KitTheme.heightScale
                width: map.width
                height: 13 * KitTheme.heightScale
                color: KitTheme.scrollTrackColor
                border.color: KitTheme.rangeFrameColor
                border.width: 1 * KitTheme.widthScale

                Rectangle {
                    id: recHanlder
                    objectName: "recHanlder"
                    x: recHandlerLeft.x
                    width: recHandlerRight.x - recHandlerLeft.x + recHandlerRight.width
                    height: recHorizontalScroll.height
                    color: "transparent"

                    Rectangle {
                        id: recHandlerCenter
                        anchors.fill: parent
                        anchors.leftMargin: 3 * KitTheme.widthScale
                        anchors.rightMargin: 3 * KitTheme.widthScale
                        color: KitTheme.scrollHandleActiveColor
                    }
                }

                MouseArea {
                    id: mouseAreaHorizontalHandler
                    objectName: "mouseAreaHorizontalHandler"
                    property point lastMousePos: Qt.point(0, 0)
                    // Over the handle; while pressed, over the whole bar so
                    // that the drag goes on past the handle's ends.
                    x: pressed ? 0 : recHanlder.x
                    width: pressed ? recHorizontalScroll.width : recHanlder.width
                    height: recHanlder.height
                    onPressed: lastMousePos = Qt.point(mouse.x + recHanlder.x, mouse.y)
                    onMouseXChanged: {
                        if (pressed)
                            recFrequencyMain.dragHorizontalHandle(mouseX, mouseY)
                    }
                }

                Rectangle {
                    id: recHandlerLeft
                    objectName: "recHandlerLeft"
                    x: 0
                    width: 3 * KitTheme.widthScale
                    height: recHorizontalScroll.height
                    color: KitTheme.rangeHandleColor
                    onXChanged: recFrequencyMain.clampLeftEnd()
                }

                Rectangle {
                    id: recHandlerRight
                    objectName: "recHandlerRight"
                    property bool placed: false
                    property real placedX: 0
                    x: placed ? placedX : recHorizontalScroll.width - width
                    width: 3 * KitTheme.widthScale
                    height: recHorizontalScroll.height
                    color: KitTheme.rangeHandleColor
                    onXChanged: recFrequencyMain.clampRightEnd()
                }
            }

            Rectangle {
                id: overAllMap
                objectName: "overAllMap"
                width: parent.width
                height: 70 * KitTheme.heightScale
                y: recHorizontalScroll.y + recHorizontalScroll.height + 5 * KitTheme.heightScale
                color: KitTheme.displayColor
                clip: true

                Component.onCompleted: currentOverallXRatio = overAllMap.width / valueRangeX

                Canvas {
                    id: canvasFrequency
                    objectName: "canvasFrequency"
                    anchors.fill: parent
                    z: 0
                    visible: enableSpectrumAnalyzer == true && arrFrequency.length > 0
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        var ctx = getContext("2d")
                        ctx.reset()
                        if (arrFrequency.length === 0)
                            return
                        recFrequencyMain.drawcanvasFrequency(ctx, parent.width, parent.height)
                    }
                }

                Repeater {
                    id: repeaterFrequencyRange
                    objectName: "repeaterFrequencyRange"
                    Component.onCompleted: model = appController.modelBandList()
                    delegate: Rectangle {
                        id: recDisplayFrequencySubRangeOfDevice
                        objectName: "recDisplayFrequencySubRangeOfDevice"
                        z: 4
                        x: recFrequencyMain.overviewX(modelData.freqStart)
                        y: ((index * 20 + 70) / 380 * 70) * KitTheme.heightScale
                        width: (modelData.freqEnd - modelData.freqStart) * currentOverallXRatio
                        height: 15 * KitTheme.heightScale
                        radius: height / 2
                        color: modelData.colorName
                        visible: enableModelBand == true
                    }
                }

                Repeater {
                    id: repeaterTVChannelFrequencyRangeSub
                    objectName: "repeaterTVChannelFrequencyRangeSub"
                    Component.onCompleted: model = appController.getListFreqRangeOfTVChannel()
                    delegate: Rectangle {
                        id: recTVChannelFrequencyRangeSub
                        objectName: "recTVChannelFrequencyRangeSub"
                        z: 2
                        opacity: 0.5
                        x: recFrequencyMain.overviewX(modelData.freStart)
                        y: 0
                        width: (modelData.freEnd - modelData.freStart) * currentOverallXRatio
                        height: overAllMap.height
                        color: settingQML.color_TVCHDisplay
                        visible: enableTVChannelSetting == true && modelData.select === true
                    }
                }

                Repeater {
                    id: repeaterExclusionFrequencyRangeSub
                    objectName: "repeaterExclusionFrequencyRangeSub"
                    Component.onCompleted: model = appController.exclusionList()
                    delegate: Rectangle {
                        id: recExclusionFrequencyRangeSub
                        objectName: "recExclusionFrequencyRangeSub"
                        z: 1
                        opacity: 0.5
                        x: recFrequencyMain.overviewX(modelData.freqStart)
                        y: 0
                        width: modelData.frequencyType === 0 ? 1 * KitTheme.widthScale
                                                             : (modelData.freqEnd - modelData.freqStart) * currentOverallXRatio
                        height: overAllMap.height
                        color: settingQML.color_ExclusionDisplay
                        visible: enableExclusion == true && modelData.checked === true
                    }
                }

                Repeater {
                    id: repeaterInclutionFrequencyRangeSub
                    objectName: "repeaterInclutionFrequencyRangeSub"
                    Component.onCompleted: model = appController.getListInclusionChecked()
                    delegate: Rectangle {
                        id: recInclutionFrequencyRangeSub
                        objectName: "recInclutionFrequencyRangeSub"
                        z: 3
                        opacity: 0.5
                        x: recFrequencyMain.overviewX(modelData.freqStart)
                        y: 0
                        width: modelData.freqType === 0 ? 1 * KitTheme.widthScale
                                                        : (modelData.freqEnd - modelData.freqStart) * currentOverallXRatio
                        height: overAllMap.height
                        color: settingQML.color_InclusionDisplay
                        visible: enableInclusion == true && modelData.checked === true
                    }
                }

                Repeater {
                    id: repeaterUserScanFrequencyRangeSub
                    objectName: "repeaterUserScanFrequencyRangeSub"
                    Component.onCompleted: model = appController.userScanList()
                    delegate: Rectangle {
                        id: recUserScanFrequencyRangeSub
                        objectName: "recUserScanFrequencyRangeSub"
                        z: 6
                        opacity: 0.5
                        x: recFrequencyMain.overviewX(modelData.freqStart / settingQML.million_freq)
                        y: 0
                        width: modelData.type === 0 ? 1 * KitTheme.widthScale
                                                    : (modelData.freqEnd - modelData.freqStart) / settingQML.million_freq
                                                      * currentOverallXRatio
                        height: overAllMap.height
                        color: settingQML.color_UserScanDisplay
                        visible: enableThreshold == true
                    }
                }

                Repeater {
                    id: repeaterFrequencyPlanSub
                    objectName: "repeaterFrequencyPlanSub"
                    Component.onCompleted: model = appController.getListFreqItemChoosenOfFreqPlan()
                    delegate: Rectangle {
                        id: lineFrequencyPlanSub
                        objectName: "lineFrequencyPlanSub"
                        readonly property color markColor: modelData.lock === true ? settingQML.color_FreqPlan_LockDisplay
                                                                                 : settingQML.color_FreqPlan_UnlockDisplay
                        z: 5
                        color: "transparent"
                        x: recFrequencyMain.overviewX(modelData.frequency)
                        width: 12 * KitTheme.widthScale
                        height: overAllMap.height
                        visible: enableFrequencyPlan == true
                        Rectangle {
                            x: 0
                            width: 2 * KitTheme.widthScale
                            height: parent.height
                            color: lineFrequencyPlanSub.markColor
                        }
                        Rectangle {
                            id: recLineFrequencyPlanSub
                            x: 0
                            y: 2 * KitTheme.heightScale
                            width: 12 * KitTheme.widthScale
                            height: 4 * KitTheme.heightScale
                            radius: 1
                            color: lineFrequencyPlanSub.markColor
                        }
                    }
                }
            }

            Rectangle {
                id: zoomMap
                objectName: "zoomMap"
                width: map.width
                anchors.top: overAllMap.bottom
                anchors.topMargin: zoomToolsVertical.height / 2
                anchors.bottom: recChartTool.top
                color: "transparent"
                clip: true

                CustomFrequencyDisplay {
                    id: frequencyDisplayMain
                    objectName: "frequencyDisplayMain"
                    width: zoomMap.width
                    height: zoomMap.height
                }
            }

            Rectangle {
                id: recChartTool
                objectName: "recChartTool"
                width: map.width
                height: baseSmallRowHeight
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                color: KitTheme.tabBodyColor

                Rectangle {
                    id: zoomToolsVertical
                    objectName: "zoomToolsVertical"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: recImgDirect.x + recImgDirect.width
                    height: baseSmallRowHeight
                    color: "transparent"

                    FCZoomButton {
                        id: recZoomOut
                        x: zoomMap.x
                        imageObjectName: "imgZoomOut"
                        accessibleName: qsTranslate("KitControls", "Zoom out")
                        areaObjectName: "maVerZoomOut"
                        source: "qrc:/resource/Zoom_Out.png"
                        onStep: recFrequencyMain.verticalZoomStep(1)
                    }
                    FCZoomButton {
                        id: recZoomIn
                        x: recZoomOut.x + recZoomOut.width + 3 * KitTheme.widthScale
                        imageObjectName: "imgZoomIn"
                        accessibleName: qsTranslate("KitControls", "Zoom in")
                        areaObjectName: "maVerZoomIn"
                        source: "qrc:/resource/Zoom_In.png"
                        onStep: recFrequencyMain.verticalZoomStep(-1)
                    }
                    Text {
                        id: zoomPercent
                        objectName: "zoomPercent"
                        x: recZoomIn.x + recZoomIn.width + 3 * KitTheme.widthScale
                        height: 17 * KitTheme.heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * KitTheme.heightScale
                        color: KitTheme.baseTextColor
                        font.pixelSize: 17
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        text: zoomVerticalValue + " %"
                    }
                    Rectangle {
                        id: recImgDirect
                        x: zoomPercent.x + zoomPercent.width + 3 * KitTheme.widthScale
                        width: 17 * KitTheme.heightScale
                        height: 17 * KitTheme.heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * KitTheme.heightScale
                        color: "transparent"
                        Image {
                            id: imgDirect
                            anchors.fill: parent
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Zoom_Direct.png"
                        }
                    }
                }

                Rectangle {
                    id: zoomToolsHorizontal
                    objectName: "zoomToolsHorizontal"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: baseSmallRowHeight
                    width: zoomPercentRight.x + zoomPercentRight.width
                    color: "transparent"

                    Rectangle {
                        id: recImgDirectRight
                        x: zoomMap.x
                        width: 17 * KitTheme.heightScale
                        height: 17 * KitTheme.heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * KitTheme.heightScale
                        color: "transparent"
                        Image {
                            id: imgDirectRight
                            anchors.fill: parent
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Zoom_Direct_H.png"
                        }
                    }
                    FCZoomButton {
                        id: recZoomOutRight
                        x: recImgDirectRight.x + recImgDirectRight.width + 3 * KitTheme.widthScale
                        imageObjectName: "imgZoomOutRight"
                        accessibleName: qsTranslate("KitControls", "Zoom out")
                        areaObjectName: "maHorZoomOut"
                        source: "qrc:/resource/Zoom_Out.png"
                        onStep: recFrequencyMain.horizontalZoomOut()
                    }
                    FCZoomButton {
                        id: recZoomInRight
                        x: recZoomOutRight.x + recZoomOutRight.width + 3 * KitTheme.widthScale
                        imageObjectName: "imgZoomInRight"
                        accessibleName: qsTranslate("KitControls", "Zoom in")
                        areaObjectName: "maHorZoomIn"
                        source: "qrc:/resource/Zoom_In.png"
                        onStep: recFrequencyMain.horizontalZoomIn()
                    }
                    Text {
                        id: zoomPercentRight
                        objectName: "zoomPercentRight"
                        x: recZoomInRight.x + recZoomInRight.width + 3 * KitTheme.widthScale
                        width: 50 * KitTheme.widthScale
                        height: 17 * KitTheme.heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * KitTheme.heightScale
                        color: KitTheme.baseTextColor
                        font.pixelSize: 17
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        clip: true
                        text: zoomHorizontalValue + " %"
                    }
                }
            }

            Rectangle {
                id: recVerticalScroll
                objectName: "recVerticalScroll"
                property real heightheight: frequencyDisplayMain.chartFrequency.plotArea.height
                anchors.right: map.right
                y: zoomMap.y + frequencyDisplayMain.chartFrequency.plotArea.y - frequencyDisplayMain.chartFrequency.margins.top
                width: 13 * KitTheme.heightScale
                height: frequencyDisplayMain.chartFrequency.plotArea.height
                color: KitTheme.scrollTrackColor
                border.color: KitTheme.rangeFrameColor
                border.width: 1 * KitTheme.widthScale
                clip: true
                onHeightChanged: {
                    recFrequencyMain.refreshVerticalHandle()
                    recFrequencyMain.calculateVerticalHandleSize()
                }

                Rectangle {
                    id: recHSHanlder
                    objectName: "recHSHanlder"
                    // Sized by the track's height changes and the zoom.
                    property real heightheight: 0
                    x: 0
                    y: 0
                    width: recVerticalScroll.width
                    height: heightheight
                    color: "transparent"
                    onYChanged: recFrequencyMain.clampVerticalHandle()

                    Connections {
                        target: recFrequencyMain
                        function onChannelListSizeChanged() {
                            console.log("onChannelListSizeChangedonChannelListSizeChanged")
                            recFrequencyMain.refreshVerticalHandle()
                        }
                    }

                    Rectangle {
                        id: recHSHandlerCenter
                        anchors.fill: parent
                        anchors.topMargin: 3 * KitTheme.widthScale
                        anchors.bottomMargin: 3 * KitTheme.widthScale
                        color: KitTheme.scrollHandleActiveColor
                    }
                    Rectangle {
                        id: recHandlerTop
                        width: parent.width
                        height: 3 * KitTheme.widthScale
                        anchors.top: parent.top
                        color: KitTheme.rangeHandleColor
                    }
                    Rectangle {
                        id: recHandlerBottom
                        width: parent.width
                        height: 3 * KitTheme.widthScale
                        anchors.bottom: parent.bottom
                        color: KitTheme.rangeHandleColor
                    }
                    MouseArea {
                        id: maVerticalHandler
                        objectName: "maVerticalHandler"
                        anchors.fill: parent
                        drag.target: recHSHanlder
                        drag.axis: Drag.YAxis
                        drag.minimumY: 0
                        drag.maximumY: recVerticalScroll.heightheight - recHSHanlder.height
                        onPositionChanged: {
                            if (drag.active)
                                recFrequencyMain.calculateVerticalMovement()
                        }
                    }
                }
            }
        }
    }

    // ---- Legend panel ----
    FCLegendPanel {
        id: freqDispSetting
        objectName: "freqDispSetting"
        width: 200 * KitTheme.widthScale
        height: 432 * KitTheme.heightScale
        anchors.right: parent.right
        anchors.rightMargin: 10 * KitTheme.widthScale
        anchors.top: mapArea.top
        anchors.topMargin: 34 * KitTheme.heightScale
        anchors.bottom: mapArea.bottom
        anchors.bottomMargin: 30 * KitTheme.heightScale
        tab: recFrequencyMain
        rowHeight: heightItemSetting
        tvModel: repeaterTVChannelFrequencyRangeSub.model
        exclusionModel: repeaterExclusionFrequencyRangeSub.model
        inclusionModel: repeaterInclutionFrequencyRangeSub.model
        scanModel: repeaterUserScanFrequencyRangeSub.model
        planModel: repeaterFrequencyPlanSub.model
        bandModel: repeaterFrequencyRange.model
    }

    // ---- Splitter ----
    Rectangle {
        id: lineSplit
        objectName: "lineSplit"
        x: 1 * KitTheme.widthScale
        width: parent.width - 2
        height: 2
        anchors.bottom: menuFC.top
        color: KitTheme.displayColor

        MouseArea {
            id: maLineSplit
            objectName: "maLineSplit"
            property point lastMousePos: Qt.point(0, 0)
            anchors.fill: parent
            cursorShape: Qt.SizeVerCursor
            onPressed: lastMousePos = Qt.point(mouse.x, mouse.y)
            onMouseYChanged: {
                if (pressed)
                    recFrequencyMain.moveSplitter(mouseY - lastMousePos.y)
            }
        }
    }

    // ---- Tool bar ----
    Rectangle {
        id: menuFC
        objectName: "menuFC"
        x: 25 * KitTheme.widthScale
        width: parent.width - 50 * KitTheme.widthScale
        height: 60 * KitTheme.heightScale
        anchors.bottom: subFCChannelTab.top
        color: KitTheme.tabBodyColor

        Text {
            id: txtMenuHeader
            text: qsTr("Menu")
            objectName: "txtMenuHeader"
            anchors.top: parent.top
            width: parent.width
            height: baseSmallButtonHeight
            color: baseTextColor
            font.pixelSize: largeFontSize
            verticalAlignment: Text.AlignBottom
            bottomPadding: 5 * KitTheme.heightScale
            horizontalAlignment: Text.AlignLeft
        }

        Rectangle {
            id: menuFCSub
            objectName: "menuFCSub"
            width: parent.width
            height: baseSmallButtonHeight * 1.5
            anchors.bottom: parent.bottom
            color: KitTheme.barColor

            Row {
                id: rowItem
                x: 10 * KitTheme.widthScale
                width: menuFCSub.width - 10 * KitTheme.widthScale
                height: menuFCSub.height
                spacing: 10 * KitTheme.widthScale

                CustomButtonWhiteBorder {
                    id: btnTVChannelSetting
                    buttonText: qsTr("TV Ch Setting")
                    objectName: "btnTVChannelSetting"
                    width: Math.max(100 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviTvChannelButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        recFrequencyMain.openHost(windowTVChannelSetting)
                    }
                }
                CustomButtonWhiteBorder {
                    id: exclusion
                    buttonText: qsTr("Exclusions")
                    objectName: "exclusion"
                    width: Math.max(70 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviExclusionButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        recFrequencyMain.openHost(windowExclusion)
                    }
                }
                CustomButtonWhiteBorder {
                    id: inclusion
                    buttonText: qsTr("Inclusions")
                    objectName: "inclusion"
                    width: Math.max(70 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviInclusionButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        recFrequencyMain.openHost(windowInclusions)
                    }
                }
                CustomButtonWhiteBorder {
                    id: userScan
                    buttonText: qsTr("RF Scan")
                    objectName: "userScan"
                    width: Math.max(70 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviUserScanButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        recFrequencyMain.openHost(userScanWindow)
                    }
                }
                FCToolSeparator { }
                CustomButtonWhiteBorder {
                    id: maxChannel
                    buttonText: qsTr("Max Channel")
                    objectName: "maxChannel"
                    width: Math.max(75 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviQuickCheckButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        recFrequencyMain.openHost(windowQuickCheck)
                    }
                }
                CustomButtonWhiteBorder {
                    id: freqCheck
                    buttonText: qsTr("Freq Check")
                    objectName: "freqCheck"
                    width: Math.max(70 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    enabled: isCheckChanelList
                    // Dimmed, not greyed, while the list has no channel.
                    opacity: isCheckChanelList ? 1 : 0.3
                    disabledBorderColor: borderColor
                    disabledTextColor: textColor
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviFrequencyCheckButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        recFrequencyMain.startFrequencyCheck()
                    }
                    Rectangle {
                        id: freqCheck_waitingImage
                        objectName: "freqCheck_waitingImage"
                        visible: false
                        width: baseSmallRowHeight
                        height: baseSmallRowHeight
                        x: (freqCheck.width - width) / 2
                        y: -height - 5 * KitTheme.heightScale
                        color: "transparent"
                        Controls1.BusyIndicator {
                            anchors.fill: parent
                            running: true
                        }
                        Connections {
                            target: appController
                            function onFinishedExecuteStopCalcForQuickcheck() { recFrequencyMain.finishFrequencyCheck() }
                        }
                    }
                }
                FCToolSeparator { }
                CustomButtonWhiteBorder {
                    id: freqPlan
                    buttonText: qsTr("Freq Plan")
                    objectName: "freqPlan"
                    width: Math.max(80 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    enabled: isCheckChanelList
                    // Dimmed, not greyed, while the list has no channel.
                    opacity: isCheckChanelList ? 1 : 0.3
                    disabledBorderColor: borderColor
                    disabledTextColor: textColor
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviFreqPlanButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        recFrequencyMain.openFrequencyPlan()
                    }
                }
                FCToolSeparator { }
                CustomButtonWhiteBorder {
                    id: send
                    buttonText: settingQML.windowName_Deploy
                    objectName: "send"
                    width: Math.max(70 * KitTheme.widthScale, widthForText)
                    textSize: normalSmallFontSize * 1.1
                    enabled: isCheckChanelList
                    // Dimmed, not greyed, while the list has no channel.
                    opacity: isCheckChanelList ? 1 : 0.3
                    disabledBorderColor: borderColor
                    disabledTextColor: textColor
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviSendButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    onClicked: {
                        if (!recFrequencyMain.toolBarClickable())
                            return
                        focusQuietly()
                        appController.requestSendFrequencyToRealDevice()
                    }
                }
            }
        }
    }

    // ---- Channel list ----
    FCChannelTab {
        id: subFCChannelTab
        objectName: "subFCChannelTab"
        x: 25 * KitTheme.widthScale
        width: parent.width - 50 * KitTheme.widthScale
        height: channelListFirstHeight + channelListGrowth
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5 * KitTheme.heightScale
    }
}
