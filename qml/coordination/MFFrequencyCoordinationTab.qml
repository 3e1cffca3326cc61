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
    readonly property real heightItemSetting: 20 * heightScale
    property var arrFrequency: []
    property var arrANT: []
    property real usStepInstant: 0.025
    property bool isCheckChanelList: appController.isCheckChanelList()

    // Frequency axis (MHz).
    readonly property real valueMinX: 150
    readonly property real valueMaxX: 2000
    readonly property real valueRangeX: 1850
    property real zoomHorizontalStep: 1
    property real zoomHorizontalValue: 0
    property real currentChartXRange: 1850
    property real currentChartMinX: valueMinX
    property real currentChartMaxX: valueMinX + currentChartXRange
    property real currentChartXRatio: 1
    property real newChartXRatio: 1
    property real currentOverallXRatio: 0
    property real minimumHorizontalRecHandle: 3 * widthScale

    // Level axis (dBm).
    readonly property real valueMinY: -120
    readonly property real valueMaxY: -20
    readonly property real valueRangeY: 100
    readonly property int verticalTickCounts: 10
    property real zoomVerticalStep: 1
    property real zoomVerticalValue: 0
    property real currentChartYRange: 100
    property real currentChartMinY: valueMinY
    property real currentChartMaxY: valueMinY + currentChartYRange
    property real valueCenterY: currentChartMinY + (currentChartMaxY - currentChartMinY) / 2
    property real minimumVerticalRecHandle: recVerticalScroll.heightheight * 1 / 100
    property real rangeChartMaxY: 1000
    property real valueMinInputY: -120

    // Titles of the legend sections (set by changeTranslator).
    property var legendTitles: ({})
    // The open send-result box, while one is open.
    property var sendResultBox: null

    readonly property var verticalZoomPercent: [0, 4, 7, 10, 13, 17, 20, 23, 26, 30, 33, 36, 39, 42, 46, 49, 52, 55,
        59, 62, 65, 68, 72, 75, 78, 81, 84, 88, 91, 94, 97, 100]
    readonly property var verticalZoomSpan: [100, 90, 82, 76, 68, 62, 56, 52, 46, 42, 38, 36, 32, 28, 26, 24, 22, 20,
        18, 16, 14, 14, 12, 12, 10, 10, 8, 8, 6, 6, 6, 6]

    signal channelListSizeChanged()

    color: "#31404c"

    // ---- Texts and refresh ----

    function changeTranslator() {
        txtMenuHeader.text = qsTr("Menu")
        btnTVChannelSetting.buttonText = qsTr("TV Ch Setting")
        exclusion.buttonText = qsTr("Exclusions")
        inclusion.buttonText = qsTr("Inclusions")
        userScan.buttonText = qsTr("RF Scan")
        maxChannel.buttonText = qsTr("Max Channel")
        freqCheck.buttonText = qsTr("Freq Check")
        freqPlan.buttonText = qsTr("Freq Plan")
        send.buttonText = settingQML.windowName_Deploy
        legendTitles = {
            spectrum: qsTr("Spectrum Analyzer"),
            tv: qsTr("TV Channel Setting"),
            exclusions: qsTr("Exclusions"),
            inclusions: qsTr("Inclusions"),
            threshold: qsTr("Threshold"),
            plan: qsTr("Frequency Plan"),
            modelBand: qsTr("Model(Band)"),
            frequencyRange: qsTr("Frequency range")
        }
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
        if (isMacOS && change >= -5 && change <= 5)
            return false
        var newHeight = subFCChannelTab.height - change
        if (newHeight > recFrequencyMain.height - menuFC.height - baseSmallRowHeight)
            return false
        if (newHeight < baseSmallRowHeight)
            return false
        subFCChannelTab.height = newHeight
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
        isShowModalWindow = isShowModalWindow + 1
        appController.requestCalcCheckFrequencies(false)
    }

    function finishFrequencyCheck() {
        console.log("onFinishedExecuteStopCalc")
        freqCheck_waitingImage.visible = false
        if (isShowModalWindow > 0)
            isShowModalWindow = isShowModalWindow - 1
    }

    // One box at a time; a failure arriving while it is open turns it into
    // the failure message, so that a partly failed send never reads as a
    // success.
    function showSendResult(bResult) {
        if (isShowingDlg !== false) {
            if (bResult !== true && sendResultBox) {
                sendResultBox.title = settingQML.mtUpdateFail
                sendResultBox.message = settingQML.mtConfirmSendFailMsg
            }
            return
        }
        isShowingDlg = true
        var box = messageDialog.createObject(recFrequencyMain)
        sendResultBox = box
        if (bResult === true) {
            box.title = settingQML.ttSuccess
            box.message = settingQML.mtConfirmSendSuccessMsg
        } else {
            box.title = settingQML.mtUpdateFail
            box.message = settingQML.mtConfirmSendFailMsg
        }
        box.accepted.connect(function () {
            box.visible = false
            isShowingDlg = false
            if (sendResultBox === box)
                sendResultBox = null
            box.destroy(100)
        })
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
            recHandlerRight.x = barWidth - recHandlerRight.width
            recHandlerLeft.x = recHandlerRight.x - changeMovement
        } else {
            var oldWidth = recHandlerRight.x - recHandlerLeft.x + recHandlerRight.width
            var newWidth = changeMovement + recHandlerRight.width
            var shift = (oldWidth - newWidth) / 2
            if (!(minimumHorizontalRecHandle > changeMovement)) {
                recHandlerLeft.x = recHandlerLeft.x + shift
                recHandlerRight.x = recHandlerLeft.x + changeMovement
            }
        }
        mouseAreaHorizontalHandler.width = recHanlder.width
        mouseAreaHorizontalHandler.x = recHanlder.x
        currentOverallXRatio = overAllMap.width / valueRangeX
    }

    // The ends' limits; on a bar too narrow for both ends they settle at
    // the left edge and at the bar's width less their own width.
    function clampLeftEnd() {
        var barWidth = recHorizontalScroll.width
        if (barWidth < 0)
            return
        var x = recHandlerLeft.x
        var v = x
        if (barWidth < 6 * widthScale)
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
        if (barWidth < 6 * widthScale)
            v = barWidth - recHandlerRight.width
        else if (x > barWidth - recHandlerRight.width)
            v = barWidth - recHandlerRight.width
        else if (x < minimumHorizontalRecHandle)
            v = minimumHorizontalRecHandle
        if (v !== x)
            recHandlerRight.x = v
    }

    // One drag step of the frequency handle to the mouse x (bar coordinates).
    function dragHorizontalHandle(mouseX, mouseY) {
        var area = mouseAreaHorizontalHandler
        var barWidth = recHorizontalScroll.width
        var w = recHanlder.width
        var d = mouseX - area.lastMousePos.x
        if (mouseX > area.lastMousePos.x) {
            if (recHandlerRight.x + d > barWidth - recHandlerRight.width) {
                recHandlerRight.x = barWidth - recHandlerRight.width
                recHandlerLeft.x = recHandlerRight.x - w + recHandlerRight.width
            } else {
                recHandlerLeft.x = recHandlerLeft.x + d
                recHandlerRight.x = recHandlerRight.x + d
            }
        } else {
            if (recHandlerLeft.x + d < 0) {
                recHandlerLeft.x = 0
                recHandlerRight.x = recHandlerLeft.x + w - recHandlerLeft.width
            } else {
                recHandlerLeft.x = recHandlerLeft.x + d
                recHandlerRight.x = recHandlerRight.x + d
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
        recHSHanlder.height = h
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
        recHSHanlder.height = recHSHanlder.heightheight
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
        ctx.strokeStyle = "white"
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

    function toggleSection(section, title, content, arrow) {
        if (arrow.source == "qrc:/resource/Double_Up.png") {
            section.height = title.height
            arrow.source = "qrc:/resource/Double_Down.png"
        } else {
            section.height = title.height + content.height
            arrow.source = "qrc:/resource/Double_Up.png"
        }
    }

    function refitSection(section, title, content, arrow) {
        if (arrow.source == "qrc:/resource/Double_Up.png")
            section.height = title.height + content.height
    }

    function bindSection(section, title, content, arrow) {
        if (arrow.source == "qrc:/resource/Double_Up.png")
            section.height = Qt.binding(function () { return title.height + content.height })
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
        changeTranslator()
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
        function onLanguageChanged() { recFrequencyMain.changeTranslator() }
        function onUnitChanged() {
            console.log("onUnitChanged1")
            repeaterFrequencyRange.model = appController.modelBandList()
            isCheckChanelList = appController.isCheckChanelList()
        }
        function onChannelOfChannelListChanged() {
            console.log("onChannelOfChannelListChanged1")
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
            console.log("recFrequencyMain onRefreshProjectChanged1")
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
        height: 490 * heightScale
        anchors.left: parent.left
        anchors.leftMargin: 25 * widthScale
        anchors.right: freqDispSetting.left
        anchors.rightMargin: 10 * widthScale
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
                y: 34 * heightScale
                width: map.width
                height: 13 * heightScale
                color: "#192126"
                border.color: "#6c8fa6"
                border.width: 1 * widthScale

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
                        anchors.leftMargin: 3 * widthScale
                        anchors.rightMargin: 3 * widthScale
                        color: "#68757d"
                    }
                }

                MouseArea {
                    id: mouseAreaHorizontalHandler
                    objectName: "mouseAreaHorizontalHandler"
                    property point lastMousePos: Qt.point(0, 0)
                    x: recHanlder.x
                    width: recHanlder.width
                    height: recHanlder.height
                    onPressed: {
                        var left = x
                        width = recHorizontalScroll.width
                        x = 0
                        lastMousePos = Qt.point(mouse.x + left, mouse.y)
                    }
                    onMouseXChanged: {
                        if (pressed)
                            recFrequencyMain.dragHorizontalHandle(mouseX, mouseY)
                    }
                    onReleased: {
                        width = recHanlder.width
                        x = recHanlder.x
                    }
                }

                Rectangle {
                    id: recHandlerLeft
                    objectName: "recHandlerLeft"
                    x: 0
                    width: 3 * widthScale
                    height: recHorizontalScroll.height
                    color: "#47abdd"
                    onXChanged: recFrequencyMain.clampLeftEnd()
                }

                Rectangle {
                    id: recHandlerRight
                    objectName: "recHandlerRight"
                    x: recHorizontalScroll.width - width
                    width: 3 * widthScale
                    height: recHorizontalScroll.height
                    color: "#47abdd"
                    onXChanged: recFrequencyMain.clampRightEnd()
                }
            }

            Rectangle {
                id: overAllMap
                objectName: "overAllMap"
                width: parent.width
                height: 70 * heightScale
                y: recHorizontalScroll.y + recHorizontalScroll.height + 5 * heightScale
                color: "#171a1c"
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
                    model: appController.modelBandList()
                    delegate: Rectangle {
                        id: recDisplayFrequencySubRangeOfDevice
                        objectName: "recDisplayFrequencySubRangeOfDevice"
                        z: 4
                        x: recFrequencyMain.overviewX(modelData.freqStart)
                        y: ((index * 20 + 70) / 380 * 70) * heightScale
                        width: (modelData.freqEnd - modelData.freqStart) * currentOverallXRatio
                        height: 15 * heightScale
                        radius: height / 2
                        color: modelData.colorName
                        visible: enableModelBand == true
                    }
                }

                Repeater {
                    id: repeaterTVChannelFrequencyRangeSub
                    objectName: "repeaterTVChannelFrequencyRangeSub"
                    model: appController.getListFreqRangeOfTVChannel()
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
                    model: appController.exclusionList()
                    delegate: Rectangle {
                        id: recExclusionFrequencyRangeSub
                        objectName: "recExclusionFrequencyRangeSub"
                        z: 1
                        opacity: 0.5
                        x: recFrequencyMain.overviewX(modelData.freqStart)
                        y: 0
                        width: modelData.frequencyType === 0 ? 1 * widthScale
                                                             : (modelData.freqEnd - modelData.freqStart) * currentOverallXRatio
                        height: overAllMap.height
                        color: settingQML.color_ExclusionDisplay
                        visible: enableExclusion == true && modelData.checked === true
                    }
                }

                Repeater {
                    id: repeaterInclutionFrequencyRangeSub
                    objectName: "repeaterInclutionFrequencyRangeSub"
                    model: appController.getListInclusionChecked()
                    delegate: Rectangle {
                        id: recInclutionFrequencyRangeSub
                        objectName: "recInclutionFrequencyRangeSub"
                        z: 3
                        opacity: 0.5
                        x: recFrequencyMain.overviewX(modelData.freqStart)
                        y: 0
                        width: modelData.freqType === 0 ? 1 * widthScale
                                                        : (modelData.freqEnd - modelData.freqStart) * currentOverallXRatio
                        height: overAllMap.height
                        color: settingQML.color_InclusionDisplay
                        visible: enableInclusion == true && modelData.checked === true
                    }
                }

                Repeater {
                    id: repeaterUserScanFrequencyRangeSub
                    objectName: "repeaterUserScanFrequencyRangeSub"
                    model: appController.userScanList()
                    delegate: Rectangle {
                        id: recUserScanFrequencyRangeSub
                        objectName: "recUserScanFrequencyRangeSub"
                        z: 6
                        opacity: 0.5
                        x: recFrequencyMain.overviewX(modelData.freqStart / settingQML.million_freq)
                        y: 0
                        width: modelData.type === 0 ? 1 * widthScale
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
                    model: appController.getListFreqItemChoosenOfFreqPlan()
                    delegate: Rectangle {
                        id: lineFrequencyPlanSub
                        objectName: "lineFrequencyPlanSub"
                        readonly property color markColor: modelData.lock === true ? settingQML.color_FreqPlan_LockDisplay
                                                                                 : settingQML.color_FreqPlan_UnlockDisplay
                        z: 5
                        color: "transparent"
                        x: recFrequencyMain.overviewX(modelData.frequency)
                        width: 12 * widthScale
                        height: overAllMap.height
                        visible: enableFrequencyPlan == true
                        Rectangle {
                            x: 0
                            width: 2 * widthScale
                            height: parent.height
                            color: lineFrequencyPlanSub.markColor
                        }
                        Rectangle {
                            id: recLineFrequencyPlanSub
                            x: 0
                            y: 2 * heightScale
                            width: 12 * widthScale
                            height: 4 * heightScale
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
                color: "#31404c"

                Rectangle {
                    id: zoomToolsVertical
                    objectName: "zoomToolsVertical"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: recImgDirect.x + recImgDirect.width
                    height: baseSmallRowHeight
                    color: "transparent"

                    Rectangle {
                        id: recZoomOut
                        x: zoomMap.x
                        width: 17 * heightScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
                        color: "transparent"
                        Image {
                            id: imgZoomOut
                            objectName: "imgZoomOut"
                            anchors.fill: parent
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Zoom_Out.png"
                            function executeVerZoomOut() { recFrequencyMain.verticalZoomStep(1) }
                            Timer {
                                id: tmVerZoomOut
                                interval: settingQML.mouseHoldInterval
                                repeat: true
                                running: false
                                onTriggered: imgZoomOut.executeVerZoomOut()
                            }
                            MouseArea {
                                id: maVerZoomOut
                                objectName: "maVerZoomOut"
                                anchors.fill: parent
                                onPressed: tmVerZoomOut.start()
                                onReleased: tmVerZoomOut.stop()
                                onCanceled: tmVerZoomOut.stop()
                                onClicked: {
                                    console.log("Onclicked 1")
                                    forceActiveFocus()
                                    imgZoomOut.executeVerZoomOut()
                                }
                            }
                        }
                    }
                    Rectangle {
                        id: recZoomIn
                        x: recZoomOut.x + recZoomOut.width + 3 * widthScale
                        width: 17 * heightScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
                        color: "transparent"
                        Image {
                            id: imgZoomIn
                            objectName: "imgZoomIn"
                            anchors.fill: parent
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Zoom_In.png"
                            function executeVerZoomIn() { recFrequencyMain.verticalZoomStep(-1) }
                            Timer {
                                id: tmVerZoomIn
                                interval: settingQML.mouseHoldInterval
                                repeat: true
                                running: false
                                onTriggered: imgZoomIn.executeVerZoomIn()
                            }
                            MouseArea {
                                id: maVerZoomIn
                                objectName: "maVerZoomIn"
                                anchors.fill: parent
                                onPressed: tmVerZoomIn.start()
                                onReleased: tmVerZoomIn.stop()
                                onCanceled: tmVerZoomIn.stop()
                                onClicked: {
                                    console.log("Onclicked 2")
                                    forceActiveFocus()
                                    imgZoomIn.executeVerZoomIn()
                                }
                            }
                        }
                    }
                    Text {
                        id: zoomPercent
                        objectName: "zoomPercent"
                        x: recZoomIn.x + recZoomIn.width + 3 * widthScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
                        color: "white"
                        font.pixelSize: 17
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignLeft
                        text: zoomVerticalValue + " %"
                    }
                    Rectangle {
                        id: recImgDirect
                        x: zoomPercent.x + zoomPercent.width + 3 * widthScale
                        width: 17 * heightScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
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
                        width: 17 * heightScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
                        color: "transparent"
                        Image {
                            id: imgDirectRight
                            anchors.fill: parent
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Zoom_Direct_H.png"
                        }
                    }
                    Rectangle {
                        id: recZoomOutRight
                        x: recImgDirectRight.x + recImgDirectRight.width + 3 * widthScale
                        width: 17 * heightScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
                        color: "transparent"
                        Image {
                            id: imgZoomOutRight
                            objectName: "imgZoomOutRight"
                            anchors.fill: parent
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Zoom_Out.png"
                            function executeHorZoomOut() { recFrequencyMain.horizontalZoomOut() }
                            Timer {
                                id: tmHorZoomOut
                                interval: settingQML.mouseHoldInterval
                                repeat: true
                                running: false
                                onTriggered: imgZoomOutRight.executeHorZoomOut()
                            }
                            MouseArea {
                                id: maHorZoomOut
                                objectName: "maHorZoomOut"
                                anchors.fill: parent
                                onPressed: tmHorZoomOut.start()
                                onReleased: tmHorZoomOut.stop()
                                onCanceled: tmHorZoomOut.stop()
                                onClicked: {
                                    console.log("Onclicked 3")
                                    forceActiveFocus()
                                    imgZoomOutRight.executeHorZoomOut()
                                }
                            }
                        }
                    }
                    Rectangle {
                        id: recZoomInRight
                        x: recZoomOutRight.x + recZoomOutRight.width + 3 * widthScale
                        width: 17 * heightScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
                        color: "transparent"
                        Image {
                            id: imgZoomInRight
                            objectName: "imgZoomInRight"
                            anchors.fill: parent
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Zoom_In.png"
                            function executeHorZoomIn() { recFrequencyMain.horizontalZoomIn() }
                            Timer {
                                id: tmHorZoomIn
                                interval: settingQML.mouseHoldInterval
                                repeat: true
                                running: false
                                onTriggered: imgZoomInRight.executeHorZoomIn()
                            }
                            MouseArea {
                                id: maHorZoomIn
                                objectName: "maHorZoomIn"
                                anchors.fill: parent
                                onPressed: tmHorZoomIn.start()
                                onReleased: tmHorZoomIn.stop()
                                onCanceled: tmHorZoomIn.stop()
                                onClicked: {
                                    console.log("Onclicked 4")
                                    forceActiveFocus()
                                    imgZoomInRight.executeHorZoomIn()
                                }
                            }
                        }
                    }
                    Text {
                        id: zoomPercentRight
                        objectName: "zoomPercentRight"
                        x: recZoomInRight.x + recZoomInRight.width + 3 * widthScale
                        width: 50 * widthScale
                        height: 17 * heightScale
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * heightScale
                        color: "white"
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
                width: 13 * heightScale
                height: frequencyDisplayMain.chartFrequency.plotArea.height
                color: "#192126"
                border.color: "#6c8fa6"
                border.width: 1 * widthScale
                clip: true
                onHeightChanged: {
                    recFrequencyMain.refreshVerticalHandle()
                    recFrequencyMain.calculateVerticalHandleSize()
                }

                Rectangle {
                    id: recHSHanlder
                    objectName: "recHSHanlder"
                    property real heightheight: zoomVerticalValue === 0 ? recVerticalScroll.heightheight
                                                                        : (101 - zoomVerticalValue) * recVerticalScroll.heightheight / 100
                    x: 0
                    y: 0
                    width: recVerticalScroll.width
                    height: zoomVerticalValue === 0 ? recVerticalScroll.heightheight
                                                    : (101 - zoomVerticalValue) * recVerticalScroll.heightheight / 100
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
                        anchors.topMargin: 3 * widthScale
                        anchors.bottomMargin: 3 * widthScale
                        color: "#68757d"
                    }
                    Rectangle {
                        id: recHandlerTop
                        width: parent.width
                        height: 3 * widthScale
                        anchors.top: parent.top
                        color: "#47abdd"
                    }
                    Rectangle {
                        id: recHandlerBottom
                        width: parent.width
                        height: 3 * widthScale
                        anchors.bottom: parent.bottom
                        color: "#47abdd"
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
    Rectangle {
        id: freqDispSetting
        objectName: "freqDispSetting"
        property int leftMarginValue: 5 * widthScale
        width: 200 * widthScale
        height: 432 * heightScale
        anchors.right: parent.right
        anchors.rightMargin: 10 * widthScale
        anchors.top: mapArea.top
        anchors.topMargin: 34 * heightScale
        anchors.bottom: mapArea.bottom
        anchors.bottomMargin: 30 * heightScale
        color: "#171a1c"

        ListView {
            id: lvFreqDeispSetting
            objectName: "lvFreqDeispSetting"
            width: parent.width
            height: parent.height
            model: 1
            contentWidth: 290
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.AutoFlickDirection

            delegate: Rectangle {
                id: freqDeispSettingDelegate
                objectName: "freqDeispSettingDelegate"
                property real freqDeispSettingFreqPadding: textMeTricsToGetPadding.width
                property real freqDeispSettingFreqX: lvFreqDeispSetting.width - textMeTricsToGetFrequencyWidth.width
                                                     - freqDeispSettingFreqPadding - freqDeispSettingVerScrollBar.handleSize
                property real freqDeispSettingNameWidth: Math.max(textMeTricsToGetWidth.width,
                                                                  lvFreqDeispSetting.width - freqDeispSettingFreqX
                                                                  - freqDispSetting.leftMarginValue)
                width: parent ? parent.width : 290
                height: recSpectrumAnalyzer.height + recTVChSetting.height + recExclusions.height + recInclusion.height
                        + recThreshold.height + recFrequencyPlan.height + recModelBand.height + 30 * heightScale
                color: "transparent"

                TextMetrics {
                    id: textMeTricsToGetWidth
                    font.pixelSize: normalSmallFontSize * 1.2
                    text: isMacOS ? "WWWWWWWWi" : "WWWWWWWW"
                }
                TextMetrics {
                    id: textMeTricsToGetPadding
                    font.pixelSize: normalSmallFontSize * 1.2
                    text: "00"
                }
                TextMetrics {
                    id: textMeTricsToGetFrequencyWidth
                    font.pixelSize: normalSmallFontSize * 1.2
                    text: "0000.000 MHz"
                }

                Rectangle {
                    id: recSpectrumAnalyzer
                    objectName: "recSpectrumAnalyzer"
                    width: parent.width
                    height: recSpectrumAnalyzerTitle.height
                    y: 0
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recSpectrumAnalyzerTitle
                        objectName: "recSpectrumAnalyzerTitle"
                        width: parent.width
                        height: 20 * heightScale
                        color: "#4A5559"

                        Rectangle {
                            id: recChbxSpectrumAllCheck
                            objectName: "recChbxSpectrumAllCheck"
                            x: freqDispSetting.leftMarginValue
                            width: 14 * heightScale
                            height: 14 * heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: "white"
                            border.width: 1 * widthScale

                            Image {
                                id: imgSpectrumAllCheck
                                objectName: "imgSpectrumAllCheck"
                                width: parent.height * 4 / 5
                                height: width
                                anchors.centerIn: parent
                                fillMode: Image.PreserveAspectFit
                                source: enableSpectrumAnalyzer ? "qrc:/resource/CheckIcon.png" : ""
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        console.log("Onclicked 5")
                                        forceActiveFocus()
                                        enableSpectrumAnalyzer = !enableSpectrumAnalyzer
                                    }
                                }
                            }
                        }
                        Text {
                            id: txtSpectrumAnalyzerTitle
                            objectName: "txtSpectrumAnalyzerTitle"
                            x: recChbxSpectrumAllCheck.x + recChbxSpectrumAllCheck.width + freqDispSetting.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FAFAFA"
                            font.bold: true
                            font.pixelSize: normalFontSize * 1.2
                            text: recFrequencyMain.legendTitles.spectrum
                        }
                        Image {
                            id: imgSpectrumAnalyzerTitle
                            objectName: "imgSpectrumAnalyzerTitle"
                            height: parent.height * 2 / 3
                            width: height
                            x: txtSpectrumAnalyzerTitle.x + txtSpectrumAnalyzerTitle.width + 10 * widthScale
                            y: parent.height / 2 - height / 2
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Double_Down.png"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    console.log("Onclicked 6")
                                    forceActiveFocus()
                                    if (imgSpectrumAnalyzerTitle.source == "qrc:/resource/Double_Up.png") {
                                        recSpectrumAnalyzer.height = recSpectrumAnalyzerTitle.height
                                        imgSpectrumAnalyzerTitle.source = "qrc:/resource/Double_Down.png"
                                    } else {
                                        recSpectrumAnalyzer.height = 100 * heightScale
                                        imgSpectrumAnalyzerTitle.source = "qrc:/resource/Double_Up.png"
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recSpectrumAnalyzerContent
                        objectName: "recSpectrumAnalyzerContent"
                        y: 20 * heightScale
                        width: parent.width
                        height: recSpectrumAnalyzerLine.height
                        color: "transparent"
                        Rectangle {
                            id: recSpectrumAnalyzerLine
                            width: parent.width
                            height: 2 * heightScale
                            color: "#adbec4"
                        }
                    }
                }

                Rectangle {
                    id: recTVChSetting
                    objectName: "recTVChSetting"
                    width: parent.width
                    height: recTVChSettingTitle.height
                    y: recSpectrumAnalyzer.y + recSpectrumAnalyzer.height + 5 * heightScale
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recTVChSettingTitle
                        objectName: "recTVChSettingTitle"
                        width: parent.width
                        height: 20 * heightScale
                        color: "#4A5559"

                        Rectangle {
                            id: recChbxTVChSettingAllCheck
                            objectName: "recChbxTVChSettingAllCheck"
                            x: freqDispSetting.leftMarginValue
                            width: 14 * heightScale
                            height: 14 * heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: "white"
                            border.width: 1 * widthScale

                            Image {
                                id: imgChbxTVChSettingAllCheck
                                objectName: "imgChbxTVChSettingAllCheck"
                                width: parent.height * 4 / 5
                                height: width
                                anchors.centerIn: parent
                                fillMode: Image.PreserveAspectFit
                                source: enableTVChannelSetting ? "qrc:/resource/CheckIcon.png" : ""
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        console.log("Onclicked 7")
                                        forceActiveFocus()
                                        enableTVChannelSetting = !enableTVChannelSetting
                                    }
                                }
                            }
                        }
                        Text {
                            id: txtTVChSettingTitle
                            objectName: "txtTVChSettingTitle"
                            x: recChbxTVChSettingAllCheck.x + recChbxTVChSettingAllCheck.width + freqDispSetting.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FAFAFA"
                            font.bold: true
                            font.pixelSize: normalFontSize * 1.2
                            text: recFrequencyMain.legendTitles.tv
                        }
                        Image {
                            id: imgTVChSettingTitle
                            objectName: "imgTVChSettingTitle"
                            height: parent.height * 2 / 3
                            width: height
                            x: txtTVChSettingTitle.x + txtTVChSettingTitle.width + 10 * widthScale
                            y: parent.height / 2 - height / 2
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Double_Down.png"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    console.log("Onclicked 8")
                                    forceActiveFocus()
                                    recFrequencyMain.toggleSection(recTVChSetting, recTVChSettingTitle, recTVChSettingContent, imgTVChSettingTitle)
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recTVChSettingContent
                        objectName: "recTVChSettingContent"
                        property bool isChangeHeight: isChangeListTVChannel
                        y: 20 * heightScale
                        width: parent.width
                        height: recTVChSettingLine.height + lvTVChannelSettingFather.contentHeight
                        color: "transparent"
                        onIsChangeHeightChanged: {
                            if (imgTVChSettingTitle.source != "qrc:/resource/Double_Up.png")
                                return
                            recFrequencyMain.refitSection(recTVChSetting, recTVChSettingTitle, recTVChSettingContent, imgTVChSettingTitle)
                        }

                        Rectangle {
                            id: recTVChSettingLine
                            objectName: "recTVChSettingLine"
                            width: parent.width
                            height: 2 * heightScale
                            color: "#adbec4"
                        }
                        ListView {
                            id: lvTVChannelSettingFather
                            objectName: "lvTVChannelSettingFather"
                            y: recTVChSettingLine.height
                            width: parent.width
                            height: heightItemSetting * count
                            interactive: false
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: repeaterTVChannelFrequencyRangeSub.model
                            delegate: Rectangle {
                                id: recTVChannelSettingFatherSub
                                objectName: "recTVChannelSettingFatherSub"
                                width: lvTVChannelSettingFather.width
                                height: modelData.select === true ? heightItemSetting : 0
                                visible: height !== 0
                                color: "transparent"
                                Text {
                                    x: freqDispSetting.leftMarginValue
                                    width: freqDeispSettingDelegate.freqDeispSettingNameWidth
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: String(modelData.tvChNo)
                                }
                                Text {
                                    x: freqDeispSettingDelegate.freqDeispSettingFreqX
                                    leftPadding: freqDeispSettingDelegate.freqDeispSettingFreqPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: recFrequencyMain.rangeText(modelData.freStart, modelData.freEnd, " MHz")
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: recExclusions
                    objectName: "recExclusions"
                    width: parent.width
                    height: recExclusionsTitle.height
                    y: recTVChSetting.y + recTVChSetting.height + 5 * heightScale
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recExclusionsTitle
                        objectName: "recExclusionsTitle"
                        width: parent.width
                        height: 20 * heightScale
                        color: "#4A5559"

                        Rectangle {
                            id: recChbxExclusionsAllCheck
                            objectName: "recChbxExclusionsAllCheck"
                            x: freqDispSetting.leftMarginValue
                            width: 14 * heightScale
                            height: 14 * heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: "white"
                            border.width: 1 * widthScale

                            Image {
                                id: imgChbxExclusionsAllCheck
                                objectName: "imgChbxExclusionsAllCheck"
                                width: parent.height * 4 / 5
                                height: width
                                anchors.centerIn: parent
                                fillMode: Image.PreserveAspectFit
                                source: enableExclusion ? "qrc:/resource/CheckIcon.png" : ""
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        console.log("Onclicked 9")
                                        forceActiveFocus()
                                        enableExclusion = !enableExclusion
                                    }
                                }
                            }
                        }
                        Text {
                            id: txtExclusionsTitle
                            objectName: "txtExclusionsTitle"
                            x: recChbxExclusionsAllCheck.x + recChbxExclusionsAllCheck.width + freqDispSetting.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FAFAFA"
                            font.bold: true
                            font.pixelSize: normalFontSize * 1.2
                            text: recFrequencyMain.legendTitles.exclusions
                        }
                        Image {
                            id: imgExclusionsTitle
                            objectName: "imgExclusionsTitle"
                            height: parent.height * 2 / 3
                            width: height
                            x: txtExclusionsTitle.x + txtExclusionsTitle.width + 10 * widthScale
                            y: parent.height / 2 - height / 2
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Double_Down.png"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    console.log("Onclicked 10")
                                    forceActiveFocus()
                                    recFrequencyMain.toggleSection(recExclusions, recExclusionsTitle, recExclusionsContent, imgExclusionsTitle)
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recExclusionsContent
                        objectName: "recExclusionsContent"
                        property bool isChangeHeight: isChangeListExclusion
                        y: 20 * heightScale
                        width: parent.width
                        height: recExclusionsLine.height + lvExclusionsFather.height
                        color: "transparent"
                        onIsChangeHeightChanged: {
                            if (imgExclusionsTitle.source != "qrc:/resource/Double_Up.png")
                                return
                            recFrequencyMain.refitSection(recExclusions, recExclusionsTitle, recExclusionsContent, imgExclusionsTitle)
                        }

                        Rectangle {
                            id: recExclusionsLine
                            objectName: "recExclusionsLine"
                            width: parent.width
                            height: 2 * heightScale
                            color: "#adbec4"
                        }
                        ListView {
                            id: lvExclusionsFather
                            objectName: "lvExclusionsFather"
                            y: recExclusionsLine.height
                            width: parent.width
                            height: heightItemSetting * count
                            interactive: false
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: repeaterExclusionFrequencyRangeSub.model
                            delegate: Rectangle {
                                id: recExclusionsSub
                                objectName: "recExclusionsSub"
                                width: lvExclusionsFather.width
                                height: heightItemSetting
                                visible: true
                                color: "transparent"
                                Text {
                                    id: txtExclusionsContent
                                    objectName: "txtExclusionsContent"
                                    x: freqDispSetting.leftMarginValue
                                    width: freqDeispSettingDelegate.freqDeispSettingNameWidth
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: modelData.exclusionName
                                }
                                Text {
                                    id: txtExclusionsFrequency
                                    objectName: "txtExclusionsFrequency"
                                    x: freqDeispSettingDelegate.freqDeispSettingFreqX
                                    leftPadding: freqDeispSettingDelegate.freqDeispSettingFreqPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: recFrequencyMain.rangeText(modelData.freqStart, modelData.freqEnd, qsTr(" MHz"))
                                    Component.onCompleted: console.log("txtExclusionsFrequency with freq")
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: recInclusion
                    objectName: "recInclusion"
                    width: parent.width
                    height: recInclusionTitle.height
                    y: recExclusions.y + recExclusions.height + 5 * heightScale
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recInclusionTitle
                        objectName: "recInclusionTitle"
                        width: parent.width
                        height: 20 * heightScale
                        color: "#4A5559"

                        Rectangle {
                            id: recChbxInclusionsAllCheck
                            objectName: "recChbxInclusionsAllCheck"
                            x: freqDispSetting.leftMarginValue
                            width: 14 * heightScale
                            height: 14 * heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: "white"
                            border.width: 1 * widthScale

                            Image {
                                id: imgChbxInclusionsAllCheck
                                objectName: "imgChbxInclusionsAllCheck"
                                width: parent.height * 4 / 5
                                height: width
                                anchors.centerIn: parent
                                fillMode: Image.PreserveAspectFit
                                source: enableInclusion ? "qrc:/resource/CheckIcon.png" : ""
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        console.log("Onclicked 11")
                                        forceActiveFocus()
                                        enableInclusion = !enableInclusion
                                    }
                                }
                            }
                        }
                        Text {
                            id: txtInclusionTitle
                            objectName: "txtInclusionTitle"
                            x: recChbxInclusionsAllCheck.x + recChbxInclusionsAllCheck.width + freqDispSetting.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FAFAFA"
                            font.bold: true
                            font.pixelSize: normalFontSize * 1.2
                            text: recFrequencyMain.legendTitles.inclusions
                        }
                        Image {
                            id: imgInclusionTitle
                            objectName: "imgInclusionTitle"
                            height: parent.height * 2 / 3
                            width: height
                            x: txtInclusionTitle.x + txtInclusionTitle.width + 10 * widthScale
                            y: parent.height / 2 - height / 2
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Double_Down.png"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    console.log("Onclicked 12")
                                    forceActiveFocus()
                                    recFrequencyMain.toggleSection(recInclusion, recInclusionTitle, recInclusionContent, imgInclusionTitle)
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recInclusionContent
                        objectName: "recInclusionContent"
                        property bool isChangeHeight: isChangeListInclusion
                        y: 20 * heightScale
                        width: parent.width
                        height: recInclusionLine.height + lvInclusionFather.height
                        color: "transparent"
                        onIsChangeHeightChanged: {
                            if (imgInclusionTitle.source != "qrc:/resource/Double_Up.png")
                                return
                            recFrequencyMain.refitSection(recInclusion, recInclusionTitle, recInclusionContent, imgInclusionTitle)
                        }

                        Rectangle {
                            id: recInclusionLine
                            objectName: "recInclusionLine"
                            width: parent.width
                            height: 2 * heightScale
                            color: "#adbec4"
                        }
                        ListView {
                            id: lvInclusionFather
                            objectName: "lvInclusionFather"
                            y: recInclusionLine.height
                            width: parent.width
                            height: heightItemSetting * count
                            interactive: false
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: repeaterInclutionFrequencyRangeSub.model
                            delegate: Rectangle {
                                id: recInclusionSub
                                objectName: "recInclusionSub"
                                width: lvInclusionFather.width
                                height: heightItemSetting
                                visible: true
                                color: "transparent"
                                Text {
                                    id: txtInclusionContent
                                    objectName: "txtInclusionContent"
                                    x: freqDispSetting.leftMarginValue
                                    width: freqDeispSettingDelegate.freqDeispSettingNameWidth
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: modelData.name
                                }
                                Text {
                                    id: txtInclusionFrequency
                                    objectName: "txtInclusionFrequency"
                                    x: freqDeispSettingDelegate.freqDeispSettingFreqX
                                    leftPadding: freqDeispSettingDelegate.freqDeispSettingFreqPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: recFrequencyMain.rangeText(modelData.freqStart, modelData.freqEnd, " MHz")
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: recThreshold
                    objectName: "recThreshold"
                    width: parent.width
                    height: recThresholdTitle.height
                    y: recInclusion.y + recInclusion.height + 5 * heightScale
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recThresholdTitle
                        objectName: "recThresholdTitle"
                        width: parent.width
                        height: 20 * heightScale
                        color: "#4A5559"

                        Rectangle {
                            id: recChbxThresholdAllCheck
                            objectName: "recChbxThresholdAllCheck"
                            x: freqDispSetting.leftMarginValue
                            width: 14 * heightScale
                            height: 14 * heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: "white"
                            border.width: 1 * widthScale

                            Image {
                                id: imgChbxThresholdAllCheck
                                objectName: "imgChbxThresholdAllCheck"
                                width: parent.height * 4 / 5
                                height: width
                                anchors.centerIn: parent
                                fillMode: Image.PreserveAspectFit
                                source: enableThreshold ? "qrc:/resource/CheckIcon.png" : ""
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        console.log("Onclicked 13")
                                        forceActiveFocus()
                                        enableThreshold = !enableThreshold
                                    }
                                }
                            }
                        }
                        Text {
                            id: txtThresholdTitle
                            objectName: "txtThresholdTitle"
                            x: recChbxThresholdAllCheck.x + recChbxThresholdAllCheck.width + freqDispSetting.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FAFAFA"
                            font.bold: true
                            font.pixelSize: normalFontSize * 1.2
                            text: recFrequencyMain.legendTitles.threshold
                        }
                        Image {
                            id: imgThresholdTitle
                            objectName: "imgThresholdTitle"
                            height: parent.height * 2 / 3
                            width: height
                            x: txtThresholdTitle.x + txtThresholdTitle.width + 10 * widthScale
                            y: parent.height / 2 - height / 2
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Double_Down.png"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    console.log("Onclicked 14")
                                    forceActiveFocus()
                                    recFrequencyMain.toggleSection(recThreshold, recThresholdTitle, recThresholdContent, imgThresholdTitle)
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recThresholdContent
                        objectName: "recThresholdContent"
                        property bool isChangeHeight: isChangeListThreshold
                        y: 20 * heightScale
                        width: parent.width
                        height: recThresholdLine.height + lvUserScanFather.height
                        color: "transparent"
                        onIsChangeHeightChanged: {
                            if (imgThresholdTitle.source != "qrc:/resource/Double_Up.png")
                                return
                            console.log("77777777777777777777777777")
                            recFrequencyMain.refitSection(recThreshold, recThresholdTitle, recThresholdContent, imgThresholdTitle)
                        }

                        Rectangle {
                            id: recThresholdLine
                            objectName: "recThresholdLine"
                            width: parent.width
                            height: 2 * heightScale
                            color: "#adbec4"
                        }
                        ListView {
                            id: lvUserScanFather
                            objectName: "lvUserScanFather"
                            y: recThresholdLine.height
                            width: parent.width
                            height: heightItemSetting * count
                            interactive: false
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: repeaterUserScanFrequencyRangeSub.model
                            delegate: Rectangle {
                                id: recUserScanSub
                                objectName: "recUserScanSub"
                                width: lvUserScanFather.width
                                height: heightItemSetting
                                visible: true
                                color: "transparent"
                                Text {
                                    id: txtUserScanContent
                                    objectName: "txtUserScanContent"
                                    x: freqDispSetting.leftMarginValue
                                    width: freqDeispSettingDelegate.freqDeispSettingNameWidth
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: modelData.bandName
                                }
                                Text {
                                    id: txtUserScanFrequency
                                    objectName: "txtUserScanFrequency"
                                    x: freqDeispSettingDelegate.freqDeispSettingFreqX
                                    leftPadding: freqDeispSettingDelegate.freqDeispSettingFreqPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: recFrequencyMain.scanText(modelData.type, modelData.freqStart, modelData.freqEnd)
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: recFrequencyPlan
                    objectName: "recFrequencyPlan"
                    width: parent.width
                    height: recFrequencyPlanTitle.height
                    y: recThreshold.y + recThreshold.height + 5 * heightScale
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recFrequencyPlanTitle
                        objectName: "recFrequencyPlanTitle"
                        width: parent.width
                        height: 20 * heightScale
                        color: "#4A5559"

                        Rectangle {
                            id: recChbxFrequencyPlanAllCheck
                            objectName: "recChbxFrequencyPlanAllCheck"
                            x: freqDispSetting.leftMarginValue
                            width: 14 * heightScale
                            height: 14 * heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: "white"
                            border.width: 1 * widthScale

                            Image {
                                id: imgChbxFrequencyPlanAllCheck
                                objectName: "imgChbxFrequencyPlanAllCheck"
                                width: parent.height * 4 / 5
                                height: width
                                anchors.centerIn: parent
                                fillMode: Image.PreserveAspectFit
                                source: enableFrequencyPlan ? "qrc:/resource/CheckIcon.png" : ""
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        console.log("Onclicked 15")
                                        forceActiveFocus()
                                        enableFrequencyPlan = !enableFrequencyPlan
                                    }
                                }
                            }
                        }
                        Text {
                            id: txtFrequencyPlanTitle
                            objectName: "txtFrequencyPlanTitle"
                            x: recChbxFrequencyPlanAllCheck.x + recChbxFrequencyPlanAllCheck.width + freqDispSetting.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FAFAFA"
                            font.bold: true
                            font.pixelSize: normalFontSize * 1.2
                            text: recFrequencyMain.legendTitles.plan
                        }
                        Image {
                            id: imgFrequencyPlanTitle
                            objectName: "imgFrequencyPlanTitle"
                            height: parent.height * 2 / 3
                            width: height
                            x: txtFrequencyPlanTitle.x + txtFrequencyPlanTitle.width + 10 * widthScale
                            y: parent.height / 2 - height / 2
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Double_Down.png"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    console.log("Onclicked 16")
                                    forceActiveFocus()
                                    recFrequencyMain.toggleSection(recFrequencyPlan, recFrequencyPlanTitle, recFrequencyPlanContent, imgFrequencyPlanTitle)
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recFrequencyPlanContent
                        objectName: "recFrequencyPlanContent"
                        property bool isChangeHeight: isChangeListFrequencyPlan
                        y: 20 * heightScale
                        width: parent.width
                        height: recFrequencyPlanLine.height + lvFrequencyPlanFather.height
                        color: "transparent"
                        onIsChangeHeightChanged: {
                            if (imgFrequencyPlanTitle.source != "qrc:/resource/Double_Up.png")
                                return
                            recFrequencyMain.bindSection(recFrequencyPlan, recFrequencyPlanTitle, recFrequencyPlanContent, imgFrequencyPlanTitle)
                        }

                        Rectangle {
                            id: recFrequencyPlanLine
                            objectName: "recFrequencyPlanLine"
                            width: parent.width
                            height: 2 * heightScale
                            color: "#adbec4"
                        }
                        ListView {
                            id: lvFrequencyPlanFather
                            objectName: "lvFrequencyPlanFather"
                            y: recFrequencyPlanLine.height
                            width: parent.width
                            height: lvFrequencyPlanFather.contentHeight
                            interactive: false
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: repeaterFrequencyPlanSub.model
                            delegate: Rectangle {
                                id: recFrequencyPlanFatherSub
                                objectName: "recFrequencyPlanFatherSub"
                                width: lvFrequencyPlanFather.width
                                height: modelData.frequency === -1 ? 0 : heightItemSetting
                                visible: true
                                color: "transparent"
                                Text {
                                    id: frequencyPlanFatherSubChannelName
                                    objectName: "frequencyPlanFatherSubChannelName"
                                    x: freqDispSetting.leftMarginValue
                                    width: freqDeispSettingDelegate.freqDeispSettingNameWidth
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: settingQML.formatStrFrequency(modelData.frequency) === "" ? "" : modelData.channelName
                                }
                                Text {
                                    x: freqDeispSettingDelegate.freqDeispSettingFreqX
                                    leftPadding: freqDeispSettingDelegate.freqDeispSettingFreqPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "#ffffff"
                                    font.pixelSize: normalSmallFontSize * 1.2
                                    text: settingQML.formatStrFrequency(modelData.frequency) === "" ? "" : settingQML.formatStrFrequency(modelData.frequency) + " MHz"
                                    Component.onCompleted: console.log("recFrequencyPlanFatherSub")
                                }
                            }
                        }
                    }
                }

                Column {
                    id: recModelBand
                    objectName: "recModelBand"
                    width: parent.width
                    y: recFrequencyPlan.y + recFrequencyPlan.height + 5 * heightScale
                    clip: true
                    spacing: 0

                    Rectangle {
                        id: recModelBandTitle
                        objectName: "recModelBandTitle"
                        width: parent.width
                        height: 20 * heightScale
                        color: "#4A5559"

                        Rectangle {
                            id: recChbxModelBandAllCheck
                            objectName: "recChbxModelBandAllCheck"
                            x: freqDispSetting.leftMarginValue
                            width: 14 * heightScale
                            height: 14 * heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: "white"
                            border.width: 1 * widthScale

                            Image {
                                id: imgChbxModelBandAllCheck
                                objectName: "imgChbxModelBandAllCheck"
                                width: parent.height * 4 / 5
                                height: width
                                anchors.centerIn: parent
                                fillMode: Image.PreserveAspectFit
                                source: enableModelBand ? "qrc:/resource/CheckIcon.png" : ""
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        console.log("Onclicked 17")
                                        forceActiveFocus()
                                        enableModelBand = !enableModelBand
                                    }
                                }
                            }
                        }
                        Text {
                            id: txtModelBandTitle
                            objectName: "txtModelBandTitle"
                            x: recChbxModelBandAllCheck.x + recChbxModelBandAllCheck.width + freqDispSetting.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FAFAFA"
                            font.bold: true
                            font.pixelSize: normalFontSize * 1.2
                            text: recFrequencyMain.legendTitles.modelBand
                        }
                        Image {
                            id: imgModelBandTitle
                            objectName: "imgModelBandTitle"
                            height: parent.height * 2 / 3
                            width: height
                            x: txtModelBandTitle.x + txtModelBandTitle.width + 10 * widthScale
                            y: parent.height / 2 - height / 2
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/Double_Down.png"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    console.log("Onclicked 18")
                                    forceActiveFocus()
                                    if (imgModelBandTitle.source == "qrc:/resource/Double_Up.png") {
                                        recModelBandContent.visible = false
                                        imgModelBandTitle.source = "qrc:/resource/Double_Down.png"
                                    } else {
                                        recModelBandContent.visible = true
                                        imgModelBandTitle.source = "qrc:/resource/Double_Up.png"
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recModelBandContent
                        objectName: "recModelBandContent"
                        width: parent.width
                        height: recModelBandLine.height + titleLeftRec.height + leftRecContent.implicitHeight
                        visible: false
                        color: "transparent"

                        Rectangle {
                            id: recModelBandLine
                            objectName: "recModelBandLine"
                            width: parent.width
                            height: 2 * heightScale
                            color: "#adbec4"
                        }

                        Rectangle {
                            id: titleLeftRec
                            objectName: "titleLeftRec"
                            x: 0
                            y: recModelBandLine.height
                            width: parent.width
                            height: 16 * heightScale
                            color: "transparent"

                            Rectangle {
                                id: tilteSplitLine00
                                objectName: "tilteSplitLine00"
                                z: 1
                                x: 20 * widthScale
                                width: 3
                                height: parent.height - 6
                                anchors.verticalCenter: parent.verticalCenter
                                color: "transparent"
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 1
                                    height: parent.height
                                    color: "#adbec4"
                                }
                            }
                            Rectangle {
                                id: titleName
                                objectName: "titleName"
                                x: tilteSplitLine00.x + tilteSplitLine00.width
                                width: tilteSplitLine.x - x
                                height: parent.height
                                color: "transparent"
                                Text {
                                    id: txtTitleName
                                    objectName: "txtTitleName"
                                    x: 5 * widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Name"
                                    color: "#adbec4"
                                    font.pixelSize: 12 * heightScale
                                }
                            }
                            Rectangle {
                                id: tilteSplitLine
                                objectName: "tilteSplitLine"
                                z: 1
                                x: freqDeispSettingDelegate.freqDeispSettingFreqX + freqDeispSettingDelegate.freqDeispSettingFreqPadding
                                width: 3 * widthScale
                                height: parent.height - 6
                                anchors.verticalCenter: parent.verticalCenter
                                color: "transparent"
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 1
                                    height: parent.height
                                    color: "#adbec4"
                                }
                                MouseArea {
                                    id: titleSplitLineMouse
                                    objectName: "titleSplitLineMouse"
                                    anchors.fill: parent
                                    cursorShape: Qt.SizeHorCursor
                                    drag.target: tilteSplitLine
                                    drag.axis: Drag.XAxis
                                    drag.minimumX: titleName.x + txtTitleName.x + txtTitleName.width
                                    drag.maximumX: titleLeftRec.width - txtTitleFrequencyRange.width - 5 * widthScale
                                }
                            }
                            Rectangle {
                                id: titleFrequencyRange
                                objectName: "titleFrequencyRange"
                                x: tilteSplitLine.x
                                width: titleLeftRec.width - tilteSplitLine.x
                                height: parent.height
                                color: "transparent"
                                Text {
                                    id: txtTitleFrequencyRange
                                    objectName: "txtTitleFrequencyRange"
                                    x: 5 * widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: recFrequencyMain.legendTitles.frequencyRange
                                    color: "#adbec4"
                                    font.pixelSize: 12 * heightScale
                                }
                            }
                        }

                        Column {
                            id: leftRecContent
                            objectName: "leftRecContent"
                            x: 0
                            y: titleLeftRec.height
                            width: parent.width

                            Connections {
                                target: appController
                                function onUnitChanged() { console.log("onUnitChanged") }
                                function onChannelOfChannelListChanged() { console.log("onChannelOfChannelListChanged") }
                                function onRefreshProjectChanged() { console.log("onRefreshProjectChanged") }
                            }

                            Repeater {
                                id: rptModelBandList
                                objectName: "rptModelBandList"
                                model: repeaterFrequencyRange.model
                                delegate: Rectangle {
                                    id: itemLeftRect
                                    objectName: "itemLeftRect"
                                    width: leftRecContent.width
                                    height: heightItemSetting
                                    color: "transparent"

                                    MouseArea {
                                        id: mouseItemLeftRect
                                        anchors.fill: parent
                                    }

                                    Rectangle {
                                        id: recModelBandContentControl
                                        width: titleName.x
                                        height: parent.height
                                        color: "transparent"
                                        Rectangle {
                                            id: recModelBandContentCheck
                                            objectName: "recModelBandContentCheck"
                                            x: freqDispSetting.leftMarginValue
                                            width: 12 * heightScale
                                            height: 12 * heightScale
                                            anchors.verticalCenter: parent.verticalCenter
                                            color: "transparent"
                                            border.color: "#ffffff"
                                            border.width: 1 * widthScale
                                            Image {
                                                id: recModelBandContentCheckSub
                                                objectName: "recModelBandContentCheckSub"
                                                width: parent.height / 2
                                                height: width
                                                anchors.centerIn: parent
                                                source: "qrc:/resource/Check_Icon.png"
                                                visible: modelData.checkedfrequency
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: {
                                                    console.log("Onclicked 19")
                                                    forceActiveFocus()
                                                    modelData.checkedfrequency = !recModelBandContentCheckSub.visible
                                                }
                                            }
                                        }
                                    }

                                    Rectangle {
                                        id: recContentName
                                        x: titleName.x
                                        width: titleName.width
                                        height: parent.height
                                        color: "transparent"
                                        Rectangle {
                                            id: recModelBandNameContentColor
                                            objectName: "recModelBandNameContentColor"
                                            property bool clickBegin: false
                                            width: 12 * heightScale
                                            height: 12 * heightScale
                                            anchors.verticalCenter: parent.verticalCenter
                                            color: !clickBegin && recFrequencyMain.pickerFollows(1, index)
                                                   ? colorWindowTags.colorMain : modelData.colorName
                                            onColorChanged: {
                                                if (recFrequencyMain.pickerFollows(1, index))
                                                    modelData.colorName = recFrequencyMain.colorText(color)
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: {
                                                    console.log("Onclicked 20")
                                                    forceActiveFocus()
                                                    recModelBandNameContentColor.clickBegin = true
                                                    modelData.colorName = recFrequencyMain.colorText(recModelBandNameContentColor.color)
                                                    recFrequencyMain.openColorPicker(recModelBandNameContentColor, 1, index)
                                                    recModelBandNameContentColor.clickBegin = false
                                                }
                                            }
                                        }
                                        Text {
                                            objectName: "txtModelBandName"
                                            x: recModelBandNameContentColor.x + recModelBandNameContentColor.width
                                               + freqDispSetting.leftMarginValue
                                            width: parent.width - x
                                            anchors.verticalCenter: parent.verticalCenter
                                            elide: Text.ElideRight
                                            color: recModelBandNameContentColor.color
                                            font.pixelSize: 1.2 * normalSmallFontSize
                                            text: modelData.modelName + "(" + modelData.bandName + ")"
                                        }
                                    }

                                    Rectangle {
                                        id: recContentFrequencyRange
                                        x: titleFrequencyRange.x
                                        width: titleFrequencyRange.width
                                        height: parent.height
                                        color: "transparent"
                                        Rectangle {
                                            id: recModelBandFreContentColor
                                            objectName: "recModelBandFreContentColor"
                                            property bool clickBegin: false
                                            x: txtTitleFrequencyRange.x
                                            width: 12 * heightScale
                                            height: 12 * heightScale
                                            anchors.verticalCenter: parent.verticalCenter
                                            color: !clickBegin && recFrequencyMain.pickerFollows(2, index)
                                                   ? colorWindowTags.colorMain : modelData.colorFrequency
                                            onColorChanged: {
                                                if (recFrequencyMain.pickerFollows(2, index))
                                                    modelData.colorFrequency = recFrequencyMain.colorText(color)
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: {
                                                    console.log("Onclicked 21")
                                                    forceActiveFocus()
                                                    recModelBandFreContentColor.clickBegin = true
                                                    modelData.colorFrequency = recFrequencyMain.colorText(recModelBandFreContentColor.color)
                                                    recFrequencyMain.openColorPicker(recModelBandFreContentColor, 2, index)
                                                    recModelBandFreContentColor.clickBegin = false
                                                }
                                            }
                                        }
                                        Text {
                                            objectName: "txtModelBandRange"
                                            x: recModelBandFreContentColor.x + recModelBandFreContentColor.width
                                               + freqDispSetting.leftMarginValue
                                            anchors.verticalCenter: parent.verticalCenter
                                            color: recModelBandFreContentColor.color
                                            font.pixelSize: 1.2 * normalSmallFontSize
                                            text: recFrequencyMain.rangeText(modelData.freqStart, modelData.freqEnd, qsTr(" MHz"))
                                            Component.onCompleted: console.log(recModelBandFreContentColor)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        CustomScrollbar {
            id: freqDeispSettingVerScrollBar
            objectName: "freqDeispSettingVerScrollBar"
            flickable: lvFreqDeispSetting
            handleSize: 10 * widthScale
        }
        CustomHorizontalScrollbar {
            objectName: "freqDeispSettingHorScrollBar"
            flickable: lvFreqDeispSetting
            handleSize: 10 * widthScale
            anchors.bottomMargin: -14
        }
    }

    // ---- Splitter ----
    Rectangle {
        id: lineSplit
        objectName: "lineSplit"
        x: 1 * widthScale
        width: parent.width - 2
        height: 2
        anchors.bottom: menuFC.top
        color: "#171a1c"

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
        x: 25 * widthScale
        width: parent.width - 50 * widthScale
        height: 60 * heightScale
        anchors.bottom: subFCChannelTab.top
        color: "#31404c"

        Text {
            id: txtMenuHeader
            objectName: "txtMenuHeader"
            anchors.top: parent.top
            width: parent.width
            height: baseSmallButtonHeight
            color: baseTextColor
            font.pixelSize: largeFontSize
            verticalAlignment: Text.AlignBottom
            bottomPadding: 5 * heightScale
            horizontalAlignment: Text.AlignLeft
        }

        Rectangle {
            id: menuFCSub
            objectName: "menuFCSub"
            width: parent.width
            height: baseSmallButtonHeight * 1.5
            anchors.bottom: parent.bottom
            color: "#212C33"

            Row {
                id: rowItem
                x: 10 * widthScale
                width: menuFCSub.width - 10 * widthScale
                height: menuFCSub.height
                spacing: 10 * widthScale

                CustomButtonWhiteBorder {
                    id: btnTVChannelSetting
                    objectName: "btnTVChannelSetting"
                    width: 100 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviTvChannelButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 22")
                            forceActiveFocus()
                            recFrequencyMain.openHost(windowTVChannelSetting)
                        }
                    }
                }
                CustomButtonWhiteBorder {
                    id: exclusion
                    objectName: "exclusion"
                    width: 70 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviExclusionButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 23")
                            forceActiveFocus()
                            recFrequencyMain.openHost(windowExclusion)
                        }
                    }
                }
                CustomButtonWhiteBorder {
                    id: inclusion
                    objectName: "inclusion"
                    width: 70 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviInclusionButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 24")
                            forceActiveFocus()
                            recFrequencyMain.openHost(windowInclusions)
                        }
                    }
                }
                CustomButtonWhiteBorder {
                    id: userScan
                    objectName: "userScan"
                    width: 70 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviUserScanButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 25")
                            forceActiveFocus()
                            recFrequencyMain.openHost(userScanWindow)
                        }
                    }
                }
                Rectangle {
                    width: baseSmallButtonHeight
                    height: baseSmallButtonHeight
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"
                    Rectangle {
                        anchors.centerIn: parent
                        width: 1 * widthScale
                        height: parent.height
                        color: "lightgray"
                    }
                }
                CustomButtonWhiteBorder {
                    id: maxChannel
                    objectName: "maxChannel"
                    width: 75 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviQuickCheckButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 26")
                            forceActiveFocus()
                            recFrequencyMain.openHost(windowQuickCheck)
                        }
                    }
                }
                CustomButtonWhiteBorder {
                    id: freqCheck
                    objectName: "freqCheck"
                    width: 70 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    enabled: isCheckChanelList
                    opacity: isCheckChanelList ? 1 : 0.3
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviFrequencyCheckButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 27")
                            forceActiveFocus()
                            recFrequencyMain.startFrequencyCheck()
                        }
                    }
                    Rectangle {
                        id: freqCheck_waitingImage
                        objectName: "freqCheck_waitingImage"
                        visible: false
                        width: baseSmallRowHeight
                        height: baseSmallRowHeight
                        x: (freqCheck.width - width) / 2
                        y: -height - 5 * heightScale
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
                Rectangle {
                    width: baseSmallButtonHeight
                    height: baseSmallButtonHeight
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"
                    Rectangle {
                        anchors.centerIn: parent
                        width: 1 * widthScale
                        height: parent.height
                        color: "lightgray"
                    }
                }
                CustomButtonWhiteBorder {
                    id: freqPlan
                    objectName: "freqPlan"
                    width: 80 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    enabled: isCheckChanelList
                    opacity: isCheckChanelList ? 1 : 0.3
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviFreqPlanButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 29")
                            forceActiveFocus()
                            recFrequencyMain.openFrequencyPlan()
                        }
                    }
                }
                Rectangle {
                    width: baseSmallButtonHeight
                    height: baseSmallButtonHeight
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"
                    Rectangle {
                        anchors.centerIn: parent
                        width: 1 * widthScale
                        height: parent.height
                        color: "lightgray"
                    }
                }
                CustomButtonWhiteBorder {
                    id: send
                    objectName: "send"
                    width: 70 * widthScale
                    textSize: normalSmallFontSize * 1.1
                    enabled: isCheckChanelList
                    opacity: isCheckChanelList ? 1 : 0.3
                    onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviSendButtonEng)
                    onNaviWindowDisable: settingQML.setNaviddefault()
                    MouseArea {
                        anchors.fill: parent
                        enabled: recFrequencyMain.toolBarClickable()
                        onClicked: {
                            console.log("Onclicked 30")
                            forceActiveFocus()
                            appController.requestSendFrequencyToRealDevice()
                        }
                    }
                }
            }
        }
    }

    // ---- Channel list ----
    FCChannelTab {
        id: subFCChannelTab
        objectName: "subFCChannelTab"
        x: 25 * widthScale
        width: parent.width - 50 * widthScale
        height: 185 * heightScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5 * heightScale
    }
}
