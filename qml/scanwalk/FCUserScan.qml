import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The RF Scan window: choose receivers, run spectrum scans pass after pass,
// watch the levels on an overview strip and a zoomable chart, move the
// threshold, and apply the list of frequencies found or close without it.
// Hosted by the main window's userScanWindow, built on its first opening and
// from then on only shown and hidden; the scan itself runs in the
// controller, which reports through userScanStarted, userScanItemChanged
// and userScanItemFinish. The model profile chooser is drawn by
// FCUserScanModelProfile; the window keeps its names.
ScanWindowBase {
    id: rootUserScan
    objectName: "rootUserScan"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    hostWindow: userScanWindow
    titleBarItem: titleBar
    levelScroll: recVerticalScroll
    levelChart: frequencyDisplayMain
    heightLimit: 830 * KitTheme.heightScale

    // ---- Scan state ----
    property bool isStopScan: true
    property bool needRepeat: false
    // The repeat box's picture, from which the choice is read.
    readonly property Item imgcheckBoxRepeatScan: checkBoxRepeatScan.mark
    readonly property Item txtRfExplorerUserScan: rfExplorertUserScan.label
    property bool confirmRepeatDialogShown: false
    property bool isShowingMessageDialog: false
    property bool needApply: false
    property bool flagExport: false
    property real usFreqStart: 470.0
    property real usStepInstant: 0.025
    property var arrFrequency: []
    property var arrANT: []
    readonly property string mtStart: qsTr("Start")
    readonly property string mtStop: qsTr("Stop")
    property string subStart: qsTr(mtStart)
    property string subStop: qsTr(mtStop)
    // A stop this window asked for (Stop, closing, hiding, a declined repeat).
    property bool isStopRequested: false

    // ---- Chart ranges and zoom ----
    readonly property real valueMinX: 150.0
    readonly property real valueMaxX: 2000.0
    readonly property real valueRangeX: 1850.0
    property real currentChartXRange: 1850.0
    // The chart writes its window as it fits itself; these are the first.
    property real currentChartMinX: 150
    property real currentChartMaxX: 2000
    property real zoomHorizontalStep: 1.0
    property real zoomHorizontalValue: 0.0
    property real currentChartXRatio: 1.0
    property real newChartXRatio: 1.0
    property real currentOverallXRatio: 0.0
    property real valueMinInputY: -120.0
    property real minimumHorizontalRecHandle: 3 * KitTheme.widthScale
    property real minimumVerticalRecHandle: recVerticalScroll.height * 1 / 100

    // ---- Result list (columns, check-all, model profile) ----
    property real columnCheckBoxWidth: 50 * KitTheme.widthScale
    property real columnIdWidth: 50 * KitTheme.widthScale
    property real columnBandNameWidth: 160 * KitTheme.widthScale
    property real columnTypeWidth: 100 * KitTheme.widthScale
    property real columnFrequencyRangeWidth: 180 * KitTheme.widthScale
    property real columnIMWidth: 50 * KitTheme.widthScale
    property real columnModelProfileWidth: 300 * KitTheme.widthScale
    property real mincolumnCheckBoxWidth: 50 * KitTheme.widthScale
    property real mincolumnIdWidth: 50 * KitTheme.widthScale
    property real mincolumnBandNameWidth: 160 * KitTheme.widthScale
    property real mincolumnTypeWidth: 100 * KitTheme.widthScale
    property real mincolumnFrequencyRangeWidth: 180 * KitTheme.widthScale
    property real mincolumnIMWidth: 50 * KitTheme.widthScale
    property real mincolumnModelProfileWidth: 300 * KitTheme.widthScale
    property real marginLeft: 15 * KitTheme.widthScale
    property real marginRight: 20 * KitTheme.widthScale
    property bool checkAll: true
    property int idUserScanChoosen: -1
    property string modelProfilte: ""
    property bool isShowingModelProfileScreen: false

    color: "transparent"
    visible: userScanWindow.visible

    // The model profile chooser's title and buttons, drawn by FCUserScanModelProfile.
    readonly property Text txtHeaderTitleMP: menuSelectModelProfile.txtHeaderTitleMP
    readonly property Item cancelSelectModelProfile: menuSelectModelProfile.cancelSelectModelProfile
    readonly property Item okSelectModelProfile: menuSelectModelProfile.okSelectModelProfile

    // ---- Boxes: each is destroyed after its answer ----
    // The boxes open now, oldest first.
    property var openBoxes: []
    // The result list's columns after the tick column (see KitHeaderRow),
    // with their names.
    property var listColumns: [
            { objectName: "idHeader", text: "#", widthProperty: "columnIdWidth", minimumWidth: mincolumnIdWidth, key: settingQML.userScanBandNumber },
            { objectName: "bandNameHeader", text: qsTr("Band Name"), widthProperty: "columnBandNameWidth", minimumWidth: mincolumnBandNameWidth, key: settingQML.userScanBandName },
            { objectName: "typeHeader", text: qsTr("Type"), widthProperty: "columnTypeWidth", minimumWidth: mincolumnTypeWidth, key: settingQML.userScanType },
            { objectName: "frequencyRangeHeader", text: settingQML.windowName_FrequenciesAboveThreshold, widthProperty: "columnFrequencyRangeWidth", minimumWidth: mincolumnFrequencyRangeWidth, key: settingQML.userScanFrequencyRange },
            { objectName: "iMHeader", text: qsTr("IM"), widthProperty: "columnIMWidth", minimumWidth: mincolumnIMWidth, key: settingQML.userScanIM },
            { objectName: "modelProfileHeader", text: qsTr("Model Profile"), widthProperty: "columnModelProfileWidth", minimumWidth: mincolumnModelProfileWidth, key: settingQML.userScanModelProfile }
        ]
    // The level handle, by the name the charts use.
    readonly property Item recHSHanlder: recVerticalScroll.handle
    // The frequency thumb, by the name the charts use.
    readonly property Item recHanlder: recHorizontalScroll.handle

    KitBoxOpener {
        id: boxes
        onFinished: openBoxes = openBoxes.filter(function (b) { return b !== box })
    }

    function trackBox(box) {
        openBoxes = openBoxes.concat([box])
    }

    function dropBox(box) {
        boxes.finish(box)
    }

    function showMessage(text, title, onAccepted) {
        var box = boxes.open(messageDialog, rootUserScan, title, text, onAccepted, null)
        trackBox(box)
        return box
    }

    function showQuestion(text, title, width, onAccepted, onRejected, withCancel) {
        var box = boxes.open(confirmDialog, rootUserScan, title, text, onAccepted, onRejected)
        if (width > 0)
            box.dialogWidth = width
        if (withCancel === false)
            box.btnCancelVisible = false
        trackBox(box)
        return box
    }

    // A finish or stop message, at most one at a time; acknowledging it
    // leaves the window idle and runs then().
    function showScanMessage(text, title, then) {
        if (isShowingMessageDialog)
            return
        isShowingMessageDialog = true
        var box = showMessage(text, title, function () {
            isShowingMessageDialog = false
            isStopScan = true
            if (then)
                then()
        })
        if (!rootUserScan.visible) {
            dropBox(box)
            isShowingMessageDialog = false
        }
    }

    // ---- Data and texts ----
    // The overview's points: the scan as the strip's pixel columns can show
    // it (the controller reduces it; a NaN frequency breaks the line).
    function overviewColumns() {
        return overAllMap.width >= 1 ? Math.round(overAllMap.width) : 1000
    }

    function readPoints() {
        arrFrequency = []
        arrANT = []
        arrFrequency = appController.getListFrequencyUserScan(overviewColumns(), valueMinX, valueMaxX)
        arrANT = appController.getListANTUserScan(overviewColumns(), valueMinX, valueMaxX)
    }

    function refreshUserScan() {
        readPoints()
        canvasFrequency.requestPaint()
        frequencyDisplayMain.redrawChartViewUserScan(usFreqStart, usStepInstant, arrFrequency, arrANT, false)
        appController.userScanListRunningReceiverInitial()
        userChannelContentLV.model = appController.userScanListRunningResult()
    }

    function checkIfThereAreData() {
        console.log("checkIfThereAreData:", arrFrequency.length, arrANT.length, userChannelContentLV.count)
        return arrFrequency.length > 0 || arrANT.length > 0 || userChannelContentLV.count > 0
    }

    function funcChangeName() {
        rootUserScan.forceActiveFocus()
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- The scan ----
    function startScan() {
        if (startUserScan.text !== subStart)
            return
        if (appController.getNumberOfReceiverScanOnUserScan() === 0)
            return
        var repeat = String(imgcheckBoxRepeatScan.source) === settingQML.pictureCheck
        if (checkIfThereAreData()) {
            showQuestion(settingQML.msStartNewScan, settingQML.ttStartNewScan, 400 * KitTheme.widthScale, function () {
                confirmRepeatDialogShown = false
                appController.startScanUserScan(repeat)
                userChannelContentLV.model = appController.userScanListRunningResult()
            }, null)
        } else {
            confirmRepeatDialogShown = false
            appController.startScanUserScan(repeat)
        }
    }

    function stopScanByButton() {
        processStopScan()
        showScanMessage(settingQML.msCompleted, settingQML.ttStopScan, null)
    }

    function processStopScan() {
        isStopRequested = true
        isStopScan = true
        appController.stopScanUserScan()
        tmResultUserScan.stop()
        tmMapUserScanMap.stop()
        frequencyDisplayMain.enabled = true
    }

    function confirmRepeat() {
        if (confirmRepeatDialogShown)
            return
        confirmRepeatDialogShown = true
        var repeat = String(imgcheckBoxRepeatScan.source) === settingQML.pictureCheck
        showQuestion(settingQML.msStartNewScan, settingQML.ttStartNewScan, 400 * KitTheme.widthScale, function () {
            console.log("repeat scan accepted")
            appController.acceptUserScanRepeat()
            confirmRepeatDialogShown = false
            appController.startScanUserScan(repeat)
            userChannelContentLV.model = appController.userScanListRunningResult()
        }, function () {
            console.log("repeat scan declined")
            processStopScan()
            isStopScan = true
        })
    }

    // The receivers' separators and the bands of the chosen receivers, on
    // the overview strip and on the chart.
    function showReceiverStrips() {
        repeaterReceiverSplit.model = appController.getUserScanReceiversListObj()
        frequencyDisplayMain.repeaterReceiverSplitDisplay.model = appController.getUserScanReceiversListObj()
        frequencyDisplayMain.repeaterReceiverBandDisplay.model = appController.getRxChannelsOfSelectedDevice()
        repeaterReceiverBand.model = appController.getRxChannelsOfSelectedDevice()
    }

    function onScanStarted() {
        console.log("userScanStarted")
        frequencyDisplayMain.enabled = false
        usFreqStart = appController.getUserScanFrequencyStart()
        frequencyDisplayMain.usFreqStartIntant = usFreqStart
        usStepInstant = appController.getUserScanStep()
        showReceiverStrips()
        tmResultUserScan.start()
        tmMapUserScanMap.start()
        isStopRequested = false
        isStopScan = false
    }

    function onScanItemChanged() {
        needApply = true
        userChannelContentLV.currentIndex = -1
        flagExport = appController.isCheckToExportUserScanList()
    }

    function onScanFinished(reason) {
        console.log("userScanItemFinish", reason)
        var start = appController.getUserScanFrequencyStart()
        var step = appController.getUserScanStep()
        frequencyDisplayMain.redrawChartViewUserScan(start, step, arrFrequency, arrANT)
        appController.updateUserScanFollowRSSI()
        refreshUserScan()
        if (reason === 1) {
            console.log("Finish by click stop button")
            // A receiver refused its analyser: the controller stopped the
            // scan by itself. End the pass here and say so.
            if (!isStopScan && !isStopRequested) {
                isStopScan = true
                tmResultUserScan.stop()
                tmMapUserScanMap.stop()
                frequencyDisplayMain.enabled = true
                showScanMessage(settingQML.msScanStoppedByReceiver, settingQML.ttStopScan, null)
            }
            return
        }
        if (needRepeat) {
            confirmRepeat()
            return
        }
        isStopScan = true
        tmResultUserScan.stop()
        tmMapUserScanMap.stop()
        frequencyDisplayMain.enabled = true
        showScanMessage(qsTr("Complete"), qsTr("Complete"), null)
        flagExport = appController.isCheckToExportUserScanList()
    }

    // ---- Result list ----
    function toggleCheckAll() {
        funcChangeName()
        checkAll = !checkAll
        if (userChannelContentLV.count > 0)
            needApply = true
    }

    function toggleRowChecked(record, index) {
        funcChangeName()
        userChannelContentLV.currentIndex = index
        needApply = true
        record.checked = !record.checked
        flagExport = appController.isCheckToExportUserScanList()
    }

    // "470.125-470.375" from hertz; a start or end of -1 or 0 is not set.
    function frequencyText(type, start, end) {
        var hasStart = settingQML.formatStrFrequency(start) !== ""
        var hasEnd = settingQML.formatStrFrequency(end) !== ""
        function mhz(v) { return (v / settingQML.million_freq).toFixed(3) }
        if (type === 0)
            return hasStart ? mhz(start) : ""
        if (hasStart && hasEnd)
            return mhz(start) + "-" + mhz(end)
        return hasStart ? mhz(start) : (hasEnd ? mhz(end) : "")
    }

    // ---- File commands ----
    function scanIdle() {
        return startUserScan.text === subStart
    }

    function openSpectrumFile() {
        if (scanIdle())
            fcusRFExplorer.open()
    }

    function openImport() {
        if (scanIdle())
            fcusImport.open()
    }

    function openExport() {
        if (!scanIdle())
            return
        if (appController.isCheckToExportUserScanList())
            fcusExport.open()
        else
            showQuestion(settingQML.msCheckItemToExport, settingQML.ttError, 0, null, null)
    }

    // Linux save dialogs add no suffix: an export named without ".json" gets it.
    function exportAccepted(fileUrl, folder) {
        var name = settingQML.exportFileUrl(settingQML.idUserScan, fileUrl, ".json")
        appController.exportUserScanRunning(name)
        appController.savePathOfFiles(String(folder))
    }

    // Read by the controller on another thread behind the busy box;
    // spectrumFinished ends it.
    function spectrumFileAccepted(fileUrl, folder) {
        importFolder = String(folder)
        appController.importGraphOnUserScan(String(fileUrl))
    }

    function spectrumFinished(imported) {
        var folder = importFolder
        importFolder = ""
        refreshUserScan()
        appController.savePathOfFiles(folder)
        flagExport = appController.isCheckToExportUserScanList()
        needApply = true
        importBusy.done()
    }

    // A failed import leaves the working list (and its unapplied edits) alone.
    property bool importFailed: false

    // The folder of the import under way ("" when none runs).
    property string importFolder: ""

    // The file is read off the main thread: the window answers meanwhile,
    // behind its busy box, and the import ends in importFinished.
    function importAccepted(fileUrl, folder) {
        importFailed = false
        importFolder = String(folder)
        appController.importUserScanRunning(String(fileUrl))
    }

    // A trace that crosses its threshold more often than the list can show.
    function rangesLeftOut(found, listed) {
        showQuestion(qsTr("The scan holds %1 ranges above the threshold, more than the list can hold. The first %2 are listed.")
                     .arg(found).arg(listed), settingQML.ttWarning, 500 * KitTheme.widthScale, null, null, false)
    }

    function importTooLarge(pointsInFile, pointsUsable) {
        importFailed = true
        showQuestion(qsTr("The file holds %1 scan points, more than the chart and the frequency plan can use (%2: one a kHz from 150 to 2000 MHz). It was not imported.")
                     .arg(pointsInFile).arg(pointsUsable), settingQML.ttFileError, 500 * KitTheme.widthScale, null, null, false)
    }

    function importFinished(imported) {
        var folder = importFolder
        importFolder = ""
        if (imported && !importFailed) {
            appController.userScanListRunningReceiverInitial()
            readPoints()
            userChannelContentLV.model = appController.userScanListRunningResult()
            userChannelContentLV.currentIndex = -1
            canvasFrequency.requestPaint()
            frequencyDisplayMain.redrawChartViewUserScan(usFreqStart, usStepInstant, arrFrequency, arrANT, false)
            flagExport = appController.isCheckToExportUserScanList()
            needApply = true
        }
        appController.savePathOfFiles(folder)
        importBusy.done()
    }

    // ---- Closing ----
    function closeHost() {
        userScanWindow.isCheckOnClosing = false
        userScanWindow.visible = false
    }

    function closeOrAsk() {
        if (needApply) {
            showQuestion(settingQML.mtConfirmApplyingMsg, settingQML.ttCloseUserScan, 0, function () {
                closeHost()
                needApply = false
            }, null)
        } else {
            closeHost()
        }
    }

    function onClosing() {
        console.log("onClosing, isStopScan:", isStopScan)
        if (!isStopScan) {
            processStopScan()
            if (!isShowingMessageDialog)
                showScanMessage(settingQML.msCompleted, settingQML.ttStopScan, closeOrAsk)
            return
        }
        closeOrAsk()
    }

    function apply() {
        needApply = false
        appController.saveToUserScan(true)
        userChannelContentLV.currentIndex = -1
    }

    function openReceiverChooser() {
        if (startUserScan.text !== subStart)
            return
        windowUserScan_selectRxWindow.visible = true
        windowUserScan_selectRxWindow.raise()
        windowUserScan_selectRxWindow.requestActivate()
    }

    // ---- Sizing ----
    function toggleMinimized() {
        if (isMinimized) {
            isMinimized = false
            updateWindowsSize(true)
            frequencyDisplayMain.lineReceiverSquelch.visible = true
            mapArea.visible = true
        } else {
            isMinimized = true
            updateWindowsSize(false)
            frequencyDisplayMain.lineReceiverSquelch.visible = false
            mapArea.visible = false
        }
    }

    // ---- Zoom and handles ----
    function calculateHorizontalZoom() {
        var s = zoomHorizontalStep
        if (s !== Math.floor(s) || s < 1 || s > 73)
            return
        zoomHorizontalValue = s === 1 ? 0 : Math.round(s * 100 / 73)
    }

    function calculateFrequencyRange() {
        var range = valueRangeX
        for (var counter = 1; zoomHorizontalStep > counter; ++counter)
            range = range / 1.1
        currentChartXRange = range < 2 ? 2 : range
    }

    function calculateHorizontalHandleSize() {
        recHorizontalScroll.fitHandleWidth(recHorizontalScroll.width * currentChartXRange / valueRangeX)
    }

    function executeHorZoomOut() {
        zoomHorizontalStep = Math.min(zoomHorizontalStep + 1, 73)
        horizontalZoomChanged()
    }

    function executeHorZoomIn() {
        zoomHorizontalStep = Math.max(zoomHorizontalStep - 1, 1)
        horizontalZoomChanged()
    }

    function horizontalZoomChanged() {
        calculateHorizontalZoom()
        calculateFrequencyRange()
        calculateHorizontalHandleSize()
        frequencyDisplayMain.calculateChartHorizontalRatio()
    }

    // Drags the frequency handle by d pixels, flush at either end.
    function moveHorizontalHandle(d) {
        recHorizontalScroll.moveBy(d)
    }

    // The overview trace: one path, broken where neighbouring points lie
    // more than one step apart (a NaN frequency in the reduced points),
    // stroked once.
    function drawcanvasFrequency(context, pWidth, pHeight) {
        currentOverallXRatio = overAllMap.width / valueRangeX
        context.lineWidth = 1
        context.beginPath()
        context.strokeStyle = KitTheme.plotLineColor
        usStepInstant = appController.getUserScanStep()
        var mf = settingQML.million_freq
        var n = Math.min(arrFrequency.length, arrANT.length)
        function px(i) { return (arrFrequency[i] / mf - valueMinX) * currentOverallXRatio }
        function py(i) { return pHeight - pHeight * (arrANT[i] - valueMinInputY) / 100 }
        var moveNext = true
        for (var j = 0; j < n; ++j) {
            if (isNaN(arrFrequency[j])) {
                moveNext = true
                continue
            }
            if (moveNext)
                context.moveTo(px(j), py(j))
            context.lineTo(px(j), py(j))
            moveNext = false
        }
        context.stroke()
    }

    // ---- Visibility and size ----
    onVisibleChanged: {
        if (visible) {
            // What the window changes from here is given back unless applied.
            appController.beginUserScanChanges()
            readPoints()
            canvasFrequency.requestPaint()
            frequencyDisplayMain.redrawChartViewUserScan(usFreqStart, usStepInstant, arrFrequency, arrANT, false)
            appController.userScanListRunningReceiverInitial()
            userChannelContentLV.model = appController.userScanListRunningResult()
            userChannelContentLV.currentIndex = -1
            frequencyDisplayMain.enabled = true
            frequencyDisplayMain.lineReceiverSquelch.visible = true
            frequencyDisplayMain.lineReceiverSquelch.refreshSquelch()
            userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
            flagExport = appController.isCheckToExportUserScanList()
        } else {
            if (!isStopScan) {
                // Hidden some other way (tab switch, new project): no pass runs
                // for a hidden window.
                processStopScan()
            }
            // Closed without applying (asked, or by the program): the scan and
            // imports not applied are not kept.
            appController.endUserScanChanges(needApply)
            if (needApply) {
                needApply = false
                // The rows shown were the discarded ones.
                userChannelContentLV.model = appController.userScanListRunningResult()
                settingQML.thresholdValue = appController.getUserScanThreshold()
                settingQML.thresholdValueReal = appController.getUserScanThreshold()
            }
        }
        updateWindowsSize(true)
    }
    onWidthChanged: {
        if (!visible)
            return
        calculateHorizontalZoom()
        calculateFrequencyRange()
        frequencyDisplayMain.calculateChartHorizontalRatio()
    }
    onHeightChanged: {
        if (!visible)
            return
        updateWindowsSize()
        calculateVerticalZoom()
        calculateDecibelRange()
        calculateVerticalHandleSize(zoomVerticalValue, zoomVerticalValue)
        frequencyDisplayMain.lineReceiverSquelch.refreshSquelch()
    }
    onCheckAllChanged: appController.setCheckBoxAllUserScan(checkAll)
    Component.onCompleted: {
        flagExport = appController.isCheckToExportUserScanList()
        userChannelContentLV.model = appController.userScanListRunningResult()
        showReceiverStrips()
    }

    Connections {
        target: appController
        function onUserScanStarted() { rootUserScan.onScanStarted() }
        function onUserScanItemChanged() { rootUserScan.onScanItemChanged() }
        function onUserScanItemSortChanged() {
            userChannelContentLV.currentIndex = -1
            userChannelContentLV.model = appController.userScanListRunningResult()
            rootUserScan.flagExport = appController.isCheckToExportUserScanList()
        }
        function onUserScanItemFinish(reason) { rootUserScan.onScanFinished(reason) }
        function onUserScanNeedConfirmRepeat() { console.log("userScanNeedConfirmRepeat") }
        function onRefreshProjectChanged() {
            rootUserScan.checkAll = true
            settingQML.thresholdValue = appController.getUserScanThreshold()
            settingQML.thresholdValueReal = appController.getUserScanThreshold()
            rootUserScan.refreshUserScan()
            rootUserScan.showReceiverStrips()
            userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
            rootUserScan.flagExport = appController.isCheckToExportUserScanList()
        }
        function onUnmatchDeviceForUserScan() {
            console.log("RF scan: unmatchDeviceForUserScan")
            userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
        }
        function onDeviceOfSelectRxForUserScanChanged() {
            console.log("RF scan: deviceOfSelectRxForUserScanChanged")
            userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
        }
        function onUserScanImportFinished(imported) {
            if (importBusy.waitingForDone)
                rootUserScan.importFinished(imported)
        }
        function onSpectrumImportFinished(imported) {
            if (importBusy.waitingForDone)
                rootUserScan.spectrumFinished(imported)
        }
        function onUserScanRangesLeftOut(found, listed) {
            rootUserScan.rangesLeftOut(found, listed)
        }
        function onUserScanImportTooLarge(pointsInFile, pointsUsable) {
            rootUserScan.importTooLarge(pointsInFile, pointsUsable)
        }
        function onErrorFromFileManager(idScreenCapt, codeError) {
            if (idScreenCapt !== settingQML.idUserScan)
                return
            rootUserScan.importFailed = true
            var text = codeError === settingQML.fileErrorOpen ? settingQML.msCantOpenFile
                     : codeError === settingQML.fileErrorEmpty ? settingQML.msDataEmpty
                     : codeError === settingQML.fileWrongExtension ? settingQML.msPrintWalkTest
                     : codeError === settingQML.fileErrorData ? settingQML.msWrongDataImport : ""
            if (text !== "")
                rootUserScan.showQuestion(text, settingQML.ttFileError, 0, null, null, false)
        }
        function onProcessSuccess(idScreenCapt, codeSuccess) {
            if (idScreenCapt === settingQML.idUserScan && codeSuccess === settingQML.fileExportSuccess)
                rootUserScan.showMessage(settingQML.exportSuccessText(settingQML.idUserScan), settingQML.ttDoneMsg, null)
        }
    }

    Rectangle {
        id: rootUserScanDetail
        objectName: "rootUserScanDetail"
        width: parent.width
        height: parent.height
        color: KitTheme.panelColor
        clip: true
        visible: userScanWindow.visible

        ScanWindowTitleBar {
            id: titleBar
            title: settingQML.windowName_UserScan
            width: parent.width
            hostWindow: userScanWindow
            folded: isMinimized
            titleOnWholePixels: false
            titleObjectName: "txtUserScanTitle"
            toggleObjectName: "imgToogleUserScanTitle"
            closeObjectName: "imgCloseFrequencyPlanTitle"
            onToggleClicked: rootUserScan.toggleMinimized()
            onCloseClicked: rootUserScan.onClosing()
            onDragStepped: appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
            onDragReleased: rootUserScan.updateWindowsSize(false)
        }

        Timer {
            id: tmResultUserScan
            objectName: "tmResultUserScan"
            interval: 1000
            repeat: true
            running: false
            onTriggered: userChannelContentLV.model = appController.userScanListRunningResult()
        }

        Timer {
            id: tmMapUserScanMap
            objectName: "tmMapUserScanMap"
            interval: 1000
            repeat: true
            running: false
            onTriggered: {
                rootUserScan.readPoints()
                canvasFrequency.requestPaint()
                frequencyDisplayMain.redrawChartViewUserScan(usFreqStart, usStepInstant, arrFrequency, arrANT, false)
            }
        }

        Flickable {
            id: flkUserScanDetail
            objectName: "flkUserScanDetail"
            y: titleBar.height
            width: parent.width
            height: parent.height - titleBar.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            // Laid out for the default height; on a lower screen the result
            // list gives up what the window lacks (down to a few rows), then
            // the level chart (down to a readable height), so that every
            // command stays in view without scrolling.
            readonly property real laidOutHeight: userScanWindow.defaultHeight - titleBar.height
            readonly property real lacking: Math.max(0, laidOutHeight - height)
            readonly property real listGivesUp: Math.min(lacking, freqDataList.laidOutHeight - freqDataList.shortestHeight)
            readonly property real chartGivesUp: Math.min(lacking - listGivesUp, mapArea.laidOutHeight - mapArea.shortestHeight)
            contentHeight: isMinimized ? 0 : laidOutHeight - listGivesUp - chartGivesUp

            Rectangle {
                id: mapArea
                objectName: "mapArea"
                readonly property real laidOutHeight: 490 * KitTheme.heightScale
                // The overview strip and a level chart of 200 px.
                readonly property real shortestHeight: 330 * KitTheme.heightScale
                x: marginLeft
                width: parent.width - marginLeft - marginRight
                height: laidOutHeight - flkUserScanDetail.chartGivesUp
                color: "transparent"

                Rectangle {
                    id: map
                    width: parent.width
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    color: "transparent"

                    ScanRangeScroll {
                        id: recHorizontalScroll
                        y: 34 * KitTheme.heightScale
                        width: parent.width
                        minimumHandle: minimumHorizontalRecHandle
                        clamps: rootUserScan.visible
                        onMoved: frequencyDisplayMain.calculateChartHorizontalRatio()
                    }

                    Rectangle {
                        id: overAllMap
                        objectName: "overAllMap"
                        y: recHorizontalScroll.y + recHorizontalScroll.height + 5 * KitTheme.heightScale
                        width: parent.width
                        height: 70 * KitTheme.heightScale
                        color: KitTheme.displayColor
                        clip: true
                        Component.onCompleted: currentOverallXRatio = width / valueRangeX

                        Canvas {
                            id: canvasFrequency
                            objectName: "canvasFrequency"
                            width: parent.width
                            height: parent.height
                            z: 0
                            onPaint: {
                                var context = getContext("2d")
                                context.reset()
                                if (arrFrequency.length > 0)
                                    rootUserScan.drawcanvasFrequency(context, parent.width, parent.height)
                            }
                        }

                        Repeater {
                            id: repeaterReceiverSplit
                            objectName: "repeaterReceiverSplit"
                            delegate: Rectangle {
                                id: recDisplayReceiverSplitOfDevice
                                objectName: "recDisplayReceiverSplitOfDevice"
                                z: 1
                                x: (modelData.freqEnd / settingQML.million_freq - valueMinX) * currentOverallXRatio
                                width: 1 * KitTheme.widthScale
                                height: overAllMap.height
                                color: settingQML.color_UserScanDisplay
                                visible: repeaterReceiverSplit.count > 1 && index < repeaterReceiverSplit.count - 1
                            }
                        }

                        Repeater {
                            id: repeaterReceiverBand
                            objectName: "repeaterReceiverBand"
                            delegate: Rectangle {
                                id: recDisplayReceiverBandOfDevice
                                objectName: "recDisplayReceiverBandOfDevice"
                                z: 1
                                x: (modelData.freqStart / settingQML.million_freq - valueMinX) * currentOverallXRatio
                                width: currentOverallXRatio * (modelData.freqEnd - modelData.freqStart) / settingQML.million_freq
                                y: overAllMap.height / 2
                                height: 14 * KitTheme.heightScale
                                radius: height / 2
                                color: KitTheme.antennaAColor
                            }
                        }
                    }

                    Rectangle {
                        id: zoomMap
                        objectName: "zoomMap"
                        anchors.top: overAllMap.bottom
                        anchors.topMargin: zoomToolsVertical.height / 2
                        anchors.bottom: recChartTool.top
                        width: parent.width
                        color: "transparent"
                        clip: true

                        CustomUserScanDisplay {
                            id: frequencyDisplayMain
                            objectName: "frequencyDisplayMain"
                            width: zoomMap.width
                            height: zoomMap.height
                        }
                    }

                    ScanLevelScroll {
                        id: recVerticalScroll
                        anchors.right: parent.right
                        y: zoomMap.y + frequencyDisplayMain.chartFrequency.plotArea.y
                           - frequencyDisplayMain.chartFrequency.margins.top
                        height: frequencyDisplayMain.chartFrequency.plotArea.height
                        zoomValue: zoomVerticalValue
                        minimumHandle: minimumVerticalRecHandle
                        onHandleDragged: rootUserScan.calculateVerticalMovement()
                    }

                    Rectangle {
                        id: recChartTool
                        objectName: "recChartTool"
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: baseSmallRowHeight
                        color: "transparent"

                        ScanZoomTools {
                            id: zoomToolsVertical
                            objectName: "zoomToolsVertical"
                            anchors.left: parent.left
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 5 * KitTheme.heightScale
                            value: zoomVerticalValue
                            onZoomOut: rootUserScan.executeVerZoomOut()
                            onZoomIn: rootUserScan.executeVerZoomIn()
                        }

                        ScanZoomTools {
                            id: zoomToolsHorizontal
                            objectName: "zoomToolsHorizontal"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 5 * KitTheme.heightScale
                            value: zoomHorizontalValue
                            directionSource: "qrc:/resource/Zoom_Direct_H.png"
                            imageLeading: true
                            percentWidth: 50 * KitTheme.widthScale
                            objectNameSuffix: "Right"
                            onZoomOut: rootUserScan.executeHorZoomOut()
                            onZoomIn: rootUserScan.executeHorZoomIn()
                        }
                    }
                }
            }

            // ---- Commands under the chart ----
            ScanTextButton {
                id: selectRx
                text: qsTr("Sel Rx")
                objectName: "selectRx"
                textObjectName: "txtBtnUserScanSelRx"
                x: marginLeft
                y: startUserScan.y
                width: 70 * KitTheme.widthScale
                height: 20 * KitTheme.heightScale
                enabled: isStopScan
                onClicked: rootUserScan.openReceiverChooser()
            }

            ScanTextButton {
                id: startUserScan
                objectName: "startUserScan"
                textObjectName: "txtStart"
                x: selectRx.x + selectRx.width + 10 * KitTheme.widthScale
                y: mapArea.y + mapArea.height + 10 * KitTheme.heightScale
                width: 70 * KitTheme.widthScale
                height: 20 * KitTheme.heightScale
                text: isStopScan ? subStart : subStop
                // Stop stays usable when the choice is lost during a pass.
                enabled: userScanWindow.isSelectedRxForAFScan || !isStopScan
                onClicked: text === subStart ? rootUserScan.startScan() : rootUserScan.stopScanByButton()
            }

            Rectangle {
                id: recRepeatScan
                objectName: "recRepeatScan"
                x: startUserScan.x + startUserScan.width + 10 * KitTheme.widthScale
                y: startUserScan.y
                width: checkBoxRepeatScan.width + repeatScanRec.width + 5 * KitTheme.widthScale
                height: startUserScan.height
                color: "transparent"
                enabled: isStopScan
                opacity: enabled ? 1 : 0.3

                // The state is read from its picture (imgcheckBoxRepeatScan).
                KitCheckMark {
                    id: checkBoxRepeatScan
                    objectName: "checkBoxRepeatScan"
                    height: 14 * KitTheme.heightScale
                    anchors.verticalCenter: parent.verticalCenter
                    checked: needRepeat
                    markSource: settingQML.pictureCheck
                    markObjectName: "imgcheckBoxRepeatScan"
                    accessibleName: txtRepeatScan.text
                    onClicked: needRepeat = !needRepeat
                }

                Rectangle {
                    id: repeatScanRec
                    objectName: "repeatScanRec"
                    x: checkBoxRepeatScan.x + checkBoxRepeatScan.width + 5 * KitTheme.widthScale
                    anchors.verticalCenter: checkBoxRepeatScan.verticalCenter
                    height: 20 * KitTheme.heightScale
                    // Wide enough for the whole label in any language.
                    width: Math.max((appController.isUsingEnglish() ? (KitTheme.isMacOS ? 80 : 65) : (KitTheme.isMacOS ? 120 : 90)) * KitTheme.widthScale,
                                    txtRepeatScan.implicitWidth + 4 * KitTheme.widthScale)
                    color: "transparent"

                    KitLabel {
                        id: txtRepeatScan
                        text: qsTr("Repeat Scan")
                        anchors.centerIn: parent
                    }
                }
            }

            // ---- Result list ----
            Rectangle {
                id: freqDataList
                objectName: "freqDataList"
                readonly property real laidOutHeight: 210 * KitTheme.heightScale
                // The header and two rows: on a small laptop's screen
                // (720 px) the commands below stay in view.
                readonly property real shortestHeight: baseSmallRowHeight + 2 * baseRowHeight
                y: mapArea.y + mapArea.height + 50 * KitTheme.heightScale
                width: parent.width
                height: laidOutHeight - flkUserScanDetail.listGivesUp
                color: "transparent"
                clip: true

                ScanResultFrame {
                    id: userScanChannelListContent
                    x: marginLeft
                    width: parent.width - marginLeft - marginRight
                    height: parent.height

                    KitHeaderRow {
                        id: rowChannelListHeader
                        objectName: "rowChannelListHeader"
                        width: parent.width
                        height: baseSmallRowHeight
                        clip: true
                        separatorColor: KitTheme.dividerColor
                        widthOwner: rootUserScan
                        // The tick column, then the result columns.
                        columns: [{ objectName: "checkBoxHeader", widthProperty: "columnCheckBoxWidth",
                                    minimumWidth: mincolumnCheckBoxWidth, separatorColor: KitTheme.secondaryTextColor,
                                    cell: selectAllCell }].concat(rootUserScan.listColumns)
                        onHeaderClicked: {
                            if (column.key !== undefined)
                                appController.sortUserScanRuningList(column.key, header.sorted)
                        }
                    }

                    Component {
                        id: selectAllCell
                        KitCheckMark {
                            objectName: "btnSelectAllChannel"
                            accessibleName: qsTranslate("KitControls", "Select all")
                            anchors.centerIn: parent
                            checked: rootUserScan.checkAll
                            markObjectName: "imgCheckAllChannel"
                            onClicked: rootUserScan.toggleCheckAll()
                        }
                    }

                    Rectangle {
                        id: idLineAfterHeader
                        y: rowChannelListHeader.height
                        x: 4 * KitTheme.widthScale
                        z: 1
                        width: parent.width - 8 * KitTheme.widthScale
                        height: 1 * KitTheme.heightScale
                        color: KitTheme.dividerColor
                    }

                    ListView {
                        id: userChannelContentLV
                        objectName: "userChannelContentLV"
                        y: rowChannelListHeader.height
                        width: parent.width
                        height: Math.min(count * baseRowHeight, parent.height - rowChannelListHeader.height)
                        clip: true
                        snapMode: ListView.SnapToItem
                        boundsBehavior: Flickable.StopAtBounds
                        currentIndex: -1
                        delegate: resultRow
                    }

                    Rectangle {
                        objectName: "emptyListArea"
                        y: userChannelContentLV.y + userChannelContentLV.height
                        width: parent.width
                        height: parent.height - y
                        color: "transparent"

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onClicked: userChannelContentLV.currentIndex = -1
                        }
                    }

                    CustomScrollbar {
                        id: csChannelListList
                        flickable: userChannelContentLV
                        handleSize: 10 * KitTheme.widthScale
                    }
                }
            }

            Component {
                id: resultRow

                Rectangle {
                    id: recChannelItem
                    objectName: "recChannelItem"
                    property color itemColor: KitTheme.panelColor
                    property var record: modelData
                    width: userChannelContentLV.width
                    height: baseRowHeight
                    color: itemColor

                    // The chooser's result goes into the row it was opened for.
                    Connections {
                        target: rootUserScan
                        function onModelProfilteChanged() {
                            if (recChannelItem.record.id === idUserScanChoosen) {
                                recChannelItem.record.modelProfile = modelProfilte
                                needApply = true
                            }
                        }
                    }

                    MouseArea {
                        id: maFrequencyItem
                        objectName: "maFrequencyItem"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: userChannelContentLV.currentIndex = userChannelContentLV.currentIndex === index ? -1 : index
                    }

                    Row {
                        id: rowChannelItem
                        anchors.fill: parent
                        clip: true

                        Item {
                            id: recChannelListColumnCheckBox
                            width: columnCheckBoxWidth
                            height: parent.height

                            KitCheckMark {
                                objectName: "rowCheckBox"
                                accessibleName: qsTranslate("KitControls", "Select")
                                anchors.centerIn: parent
                                height: parent.height / 2
                                checked: recChannelItem.record.checked
                                markObjectName: "imgCheckedState"
                                onClicked: rootUserScan.toggleRowChecked(recChannelItem.record, index)
                            }
                        }

                        Item {
                            id: recChannelListColumnID
                            objectName: "recChannelListColumnID"
                            width: columnIdWidth
                            height: parent.height
                            KitLabel {
                                x: 10 * KitTheme.widthScale
                                width: parent.width - x
                                height: parent.height
                                text: recChannelItem.record.id
                            }
                        }

                        Item {
                            id: recChannelListColumnBandName
                            width: columnBandNameWidth
                            height: parent.height

                            CustomGiveFocusOnCompleteTextInput {
                                id: tfUserScanBandName
                                objectName: "tfUserScanBandName"
                                property string preText: text
                                x: 10 * KitTheme.widthScale
                                width: parent.width - x
                                height: parent.height
                                verticalAlignment: TextInput.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: KitTheme.normalFontSize
                                maximumLength: 30
                                text: recChannelItem.record.bandName
                                onTextChanged: {
                                    if (appController.getTextLengthInBytes(text) > maximumLength)
                                        text = preText
                                }
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        userChannelContentLV.currentIndex = index
                                }
                                onEditingFinished: {
                                    needApply = true
                                    recChannelItem.record.bandName = text.trim()
                                }
                            }
                        }

                        Item {
                            id: recChannelListColumnType
                            width: columnTypeWidth
                            height: parent.height
                            KitLabel {
                                objectName: "txtType"
                                x: 10 * KitTheme.widthScale
                                width: parent.width - x
                                height: parent.height
                                text: recChannelItem.record.type === 0 ? settingQML.turningTypeSingle
                                                                      : settingQML.turningTypeRange
                            }
                        }

                        Item {
                            id: recChannelListColumnFrequencyRange
                            width: columnFrequencyRangeWidth
                            height: parent.height
                            KitLabel {
                                objectName: "txtFrequencyRange"
                                x: 10 * KitTheme.widthScale
                                width: parent.width - x
                                height: parent.height
                                text: rootUserScan.frequencyText(recChannelItem.record.type,
                                                                 recChannelItem.record.freqStart,
                                                                 recChannelItem.record.freqEnd)
                            }
                        }

                        Item {
                            id: recChannelListColumnIM
                            width: columnIMWidth
                            height: parent.height
                            clip: true

                            KitCheckMark {
                                objectName: "imBox"
                                x: 10 * KitTheme.widthScale
                                anchors.verticalCenter: parent.verticalCenter
                                height: 14 * KitTheme.heightScale
                                checked: !!recChannelItem.record.im
                                markObjectName: "imgCheckedIM"
                                accessibleName: qsTr("IM")
                                onClicked: {
                                    userChannelContentLV.currentIndex = index
                                    rootUserScan.funcChangeName()
                                    recChannelItem.record.im = !recChannelItem.record.im
                                    needApply = true
                                }
                            }
                        }

                        Item {
                            id: recChannelListColumnModelProfile
                            objectName: "recChannelListColumnModelProfile"
                            width: columnModelProfileWidth
                            height: parent.height
                            clip: true

                            CustomGiveFocusOnCompleteTextInput {
                                id: txtModelProfiles
                                x: 10 * KitTheme.widthScale
                                width: parent.width - x
                                height: parent.height
                                verticalAlignment: TextInput.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: KitTheme.normalFontSize
                                readOnly: true
                                text: recChannelItem.record.modelProfile
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    userChannelContentLV.currentIndex = index
                                    idUserScanChoosen = recChannelItem.record.id
                                    modelProfilte = txtModelProfiles.text
                                    menuClickModelProfile.open()
                                }
                            }
                        }
                    }

                    Popup {
                        id: menuClickModelProfile
                        objectName: "menuClickModelProfile"
                        readonly property real widthRCItem: columnModelProfileWidth
                        // Under the cell, moved left as far as needed to stay inside the list.
                        x: Math.max(0, Math.min(recChannelListColumnModelProfile.x, recChannelItem.width - width))
                        y: recChannelListColumnModelProfile.height
                        width: Math.min(widthRCItem, recChannelItem.width)
                        height: 2 * baseSmallRowHeight
                        padding: 0
                        background: Rectangle { color: KitTheme.entryColor; radius: 3 * KitTheme.widthScale }

                        Column {
                            anchors.fill: parent
                            ScanMenuEntry {
                                objectName: "itemCurrentProfile"
                                hoverColor: KitTheme.listHoverColor
                                text: recChannelItem.record.modelProfile
                                onClicked: menuClickModelProfile.close()
                            }
                            ScanMenuEntry {
                                objectName: "itemSelectModelProfile"
                                text: txtHeaderTitleMP.text
                                onClicked: {
                                    menuClickModelProfile.close()
                                    menuSelectModelProfile.open()
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recChannelListRowItem
                        objectName: "recChannelListRowItem"
                        anchors.fill: parent
                        color: KitTheme.rowSelectionColor
                        visible: userChannelContentLV.currentIndex === index
                    }
                }
            }

            Row {
                id: rowFileCommands
                x: parent.width - marginRight - width
                y: startUserScan.y
                spacing: 10 * KitTheme.widthScale

                // The RF Explorer picture at the left, the label in the rest.
                ScanTextButton {
                    id: rfExplorertUserScan
                    text: qsTr("RF Explorer")
                    objectName: "rfExplorertUserScan"
                    width: Math.max(85 * KitTheme.widthScale, widthForText)
                    height: 20 * KitTheme.heightScale
                    hoverEnabled: false
                    pressedColor: "transparent"
                    enabled: isStopScan
                    labelFills: true
                    labelLeftInset: imgRFExplorerIcon.x + imgRFExplorerIcon.width
                    fitText: true
                    onClicked: rootUserScan.openSpectrumFile()

                    Image {
                        id: imgRFExplorerIcon
                        x: 2 * KitTheme.widthScale
                        height: parent.height * 2 / 3
                        width: height
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/RFExplorer.png"
                    }
                }
                ScanTextButton {
                    id: importUserScan
                    text: qsTr("Import")
                    objectName: "importUserScan"
                    textObjectName: "txtBtnUserScanImport"
                    width: 70 * KitTheme.widthScale
                    height: 20 * KitTheme.heightScale
                    hoverEnabled: false
                    pressedColor: "transparent"
                    enabled: isStopScan
                    onClicked: rootUserScan.openImport()
                }
                ScanTextButton {
                    id: exportUserScan
                    text: qsTr("Export")
                    objectName: "exportUserScan"
                    textObjectName: "txtBtnUserScanExport"
                    width: 80 * KitTheme.widthScale
                    height: 20 * KitTheme.heightScale
                    hoverEnabled: false
                    pressedColor: "transparent"
                    enabled: isStopScan && flagExport
                    onClicked: rootUserScan.openExport()
                }
            }

            ScanTextButton {
                id: applyUserScan
                text: qsTr("Apply")
                objectName: "applyUserScan"
                textObjectName: "txtApplyUserScan"
                x: closeUserScan.x - width - 10 * KitTheme.widthScale
                y: freqDataList.y + freqDataList.height + 20 * KitTheme.heightScale
                width: 70 * KitTheme.widthScale
                height: baseSmallRowHeight
                hoverEnabled: false
                pressedColor: "transparent"
                enabled: needApply
                disabledBorderColor: KitTheme.disabledColor
                onClicked: rootUserScan.apply()
            }

            ScanTextButton {
                id: closeUserScan
                text: settingQML.ttCloseScreen
                objectName: "closeUserScan"
                textObjectName: "txtCloseUserScan"
                x: parent.width - marginRight - width
                y: applyUserScan.y
                width: 70 * KitTheme.widthScale
                height: baseSmallRowHeight
                fontSize: 12 * KitTheme.heightScale
                onClicked: rootUserScan.onClosing()
            }

            // Behind the receiver chooser the window takes no clicks.
            MouseArea {
                objectName: "selectionBlocker"
                anchors.fill: parent
                visible: windowUserScan_selectRxWindow.visible
                onClicked: {}
            }
        }

        CustomScrollbar {
            flickable: flkUserScanDetail
            handleSize: 10 * KitTheme.widthScale
            visible: !isMinimized && flkUserScanDetail.visibleArea.heightRatio < 1
        }
    }

    // While a box stands over this window (its host counts one modal level).
    Rectangle {
        id: recModalBlocker
        objectName: "recModalBlocker"
        anchors.fill: parent
        color: "transparent"
        visible: mfBaseScreen.isShowModalWindow >= 2

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: recModalBlocker.visible
            onClicked: {}
            onDoubleClicked: {}
        }
    }

    Component {
        id: confirmDialog
        DLConfirm {
            dialogWidth: 350 * KitTheme.widthScale
        }
    }

    Component {
        id: messageDialog
        DLMessage {}
    }

    MouseArea {
        objectName: "menuBlocker"
        anchors.fill: parent
        visible: isShowingModelProfileScreen
        onClicked: {}
    }

    CustomExportDialog {
        id: fcusExport
        objectName: "fcusExport"
        exportType: true
        folder: rootUserScan.dialogFolder()
        nameFilters: [qsTr("RF scan file (*.json *.JSON)")]
        onAccepted: rootUserScan.exportAccepted(files.length > 0 ? String(files[0]) : String(file), folder)
    }
    CustomExportDialog {
        id: fcusRFExplorer
        objectName: "fcusRFExplorer"
        exportType: false
        folder: rootUserScan.dialogFolder()
        nameFilters: [qsTr("Spectrum text (*.csv *.CSV *.txt)")]
        onAccepted: {
            var chosen = files.length > 0 ? String(files[0]) : String(file)
            var chosenFolder = folder
            importBusy.runUntilDone(function () { rootUserScan.spectrumFileAccepted(chosen, chosenFolder) })
        }
    }
    CustomExportDialog {
        id: fcusImport
        objectName: "fcusImport"
        exportType: false
        folder: rootUserScan.dialogFolder()
        nameFilters: [qsTr("RF scan file (*.json *.JSON)")]
        onAccepted: {
            var chosen = files.length > 0 ? String(files[0]) : String(file)
            var chosenFolder = folder
            importBusy.runUntilDone(function () { rootUserScan.importAccepted(chosen, chosenFolder) })
        }
    }

    // ---- Model profile chooser ----
    FCUserScanModelProfile {
        id: menuSelectModelProfile
        txtHeaderTitleMP.text: qsTr("Select Model Profile")
        cancelSelectModelProfile.buttonText: qsTr("Cancel")
        okSelectModelProfile.buttonText: qsTr("OK")
        objectName: "menuSelectModelProfile"
    }

    CustomModalWindow {
        id: windowUserScan_selectRxWindow
        objectName: "windowUserScan_selectRxWindow"
        property int fatherType: 0
        color: "transparent"
        visible: false
        // The chooser decides the window's size.
        width: userScanSelectRx.windowWidth
        height: userScanSelectRx.windowHeight
        modality: Qt.ApplicationModal
        windowsName: settingQML.windowName_SelectRx
        title: KitTheme.isMacOS ? windowsName : ""
        flags: KitTheme.isMacOS ? (Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint
                          | Qt.CustomizeWindowHint)
                       : (Qt.Window | Qt.FramelessWindowHint)

        FCUserScanSelectRx {
            id: userScanSelectRx
            property alias parentWindow: windowUserScan_selectRxWindow
            objectName: "userScanSelectRx"
            flagRefresh: 0
            visible: windowUserScan_selectRxWindow.visible
            anchors.fill: parent
            onClose: {
                windowUserScan_selectRxWindow.close()
                userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
            }
        }
    }

    // Shown while an RF-scan file is imported.
    DLWaitingReportPDF {
        id: importBusy
        objectName: "scanImportBusy"
        anchors.fill: parent
        visible: false
    }
}
