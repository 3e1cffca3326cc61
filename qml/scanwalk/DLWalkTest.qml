import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The Timed Walk Test window: a chart of the receiver's levels over a
// recording (overall map and a zoomable 60-second chart), the measurement
// time and display switches, and the run, result list and file commands.
// Hosted by the main window's walkTestWindow; the recording itself runs in
// the controller. The settings panel is drawn by DLWalkTestSettings, the
// result list by DLWalkTestResultList and each of its rows by DLWalkTestRow;
// the window keeps their names.
ScanWindowBase {
    id: rootWalkTest
    objectName: "rootWalkTest"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    hostWindow: walkTestWindow
    titleBarItem: titleBar
    levelScroll: recVerticalScroll
    levelChart: frequencyDisplayMain
    heightLimit: 820 * KitTheme.heightScale

    // ---- Frame ----
    property int marginLeft: 15 * KitTheme.widthScale
    property int marginRight: 15 * KitTheme.widthScale

    // ---- Chart view model ----
    readonly property real valueMinX: 0
    readonly property real valueMaxX: 600
    readonly property real valueRangeX: 600
    property real nagativeDbm: 120
    property real currentChartXRange: 60
    // The chart writes its window as it fits itself; these are the first.
    property real currentChartMinX: 0
    property real currentChartMaxX: 60
    property real currentChartXRatio: 1
    property real newChartXRatio: 1
    property real minimumVerticalRecHandle: recVerticalScroll.height * 1 / 100
    property real currentOverallXRatio: 0
    property real currentOverallYRatio: 0
    property real currentChartXRangeShader: 600
    property real currentChartMaxXShader: 600
    property real currentChartXRatioShader: 1
    property var arrANTA: []
    property var arrANTB: []
    property var arrDiversity: []
    property var arrComments: []

    // The measurement time and series switches, drawn by DLWalkTestSettings.
    readonly property Item txtTime: propertySetting.txtTime
    readonly property Item recInputTime: propertySetting.recInputTime
    readonly property Item txtInputTimeMinute: propertySetting.txtInputTimeMinute
    readonly property Item txtInputTimeSecond: propertySetting.txtInputTimeSecond
    readonly property Item txtSec: propertySetting.txtSec
    readonly property Item txtDiversity: propertySetting.txtDiversity
    readonly property Item txtANTA: propertySetting.txtANTA
    readonly property Item txtANTB: propertySetting.txtANTB
    readonly property Item txtComment: propertySetting.txtComment

    // The result list's rows, drawn by DLWalkTestResultList.
    readonly property ListView walkTestChannelContentLV: freqDataList.walkTestChannelContentLV

    // ---- Display switches ----
    property bool diversityValue: false
    property bool antennaAValue: true
    property bool antennaBValue: true
    property bool commentsValue: true

    // ---- Run state ----
    property bool flagStart: false
    property bool isPause: false
    // The pause button's frame (it blinks while paused).
    readonly property Item bgStopUserScan: pauseWalkTest.background
    property int minuteWT: 0
    property int secondWT: 0
    property int timeStart: 0
    property bool flagStopTimer: false
    // Minutes and seconds (two-digit texts) the current run was started with.
    property var runTimeFields: ["00", "30"]
    // The run's unit lost and back, as the controller tells it
    // (walkTestLoss), read at each second of the run and when it ends.
    property var unitLoss: ({})
    readonly property string mtStart: qsTr("Start")
    readonly property string mtStop: qsTr("Stop")
    property bool checkReceiver: true
    property bool countWalkTestResult: false
    readonly property string mtbtnDeleteItem: qsTr("Delete")
    property bool flagDeleteButton: false
    property bool flagPrint: false
    property bool checkAll: false
    property real columnCheckBoxWidth: 50 * KitTheme.widthScale
    property real columnModelBandNameWidth: 140 * KitTheme.widthScale
    property real columnTimeWidth: 80 * KitTheme.widthScale
    property real columnRxWidth: 80 * KitTheme.widthScale
    property real columnChannelNameWidth: 120 * KitTheme.widthScale
    property real columnFrequencyRangeWidth: 120 * KitTheme.widthScale
    property real columntxPWRWidth: 80 * KitTheme.widthScale
    property real columnCommentsWidth: 300 * KitTheme.widthScale
    readonly property real mincolumnCheckBoxWidth: 50 * KitTheme.widthScale
    readonly property real mincolumnModelBandNameWidth: 140 * KitTheme.widthScale
    readonly property real mincolumnTimeWidth: 80 * KitTheme.widthScale
    readonly property real mincolumnRxWidth: 80 * KitTheme.widthScale
    readonly property real mincolumnChannelNameWidth: 120 * KitTheme.widthScale
    readonly property real mincolumnFrequencyRangeWidth: 120 * KitTheme.widthScale
    readonly property real mincolumntxPWRWidth: 80 * KitTheme.widthScale
    readonly property real mincolumnCommentsWidth: 300 * KitTheme.widthScale
    property string subbtnDeleteItem: qsTr(mtbtnDeleteItem)
    // The result list's columns after the tick column (see KitHeaderRow),
    // with their names.
    property var listColumns: [
            { objectName: "modelBandNameHeader", text: qsTr("Model Name(Band)"), widthProperty: "columnModelBandNameWidth", minimumWidth: mincolumnModelBandNameWidth, key: settingQML.walkTestModelBand },
            { objectName: "timeHeader", text: qsTr("Time "), widthProperty: "columnTimeWidth", minimumWidth: mincolumnTimeWidth, key: settingQML.walkTestTimer },
            { objectName: "rxHeader", text: qsTr("Rx"), widthProperty: "columnRxWidth", minimumWidth: mincolumnRxWidth, key: settingQML.walkTestRx },
            { objectName: "channelNameHeader", text: qsTr("Channel Name"), widthProperty: "columnChannelNameWidth", minimumWidth: mincolumnChannelNameWidth, key: settingQML.walkTestChannelName },
            { objectName: "frequencyRangeHeader", text: qsTr("Frequency"), widthProperty: "columnFrequencyRangeWidth", minimumWidth: mincolumnFrequencyRangeWidth, key: settingQML.walkTestFrequency },
            { objectName: "txPWRHeader", text: qsTr("Tx PWR"), widthProperty: "columntxPWRWidth", minimumWidth: mincolumntxPWRWidth, key: settingQML.walkTestTXPWR },
            { objectName: "commentsHeader", text: qsTr("Notes"), widthProperty: "columnCommentsWidth", minimumWidth: mincolumnCommentsWidth }
        ]
    // The level handle, by the name the charts use.
    readonly property Item recHSHanlder: recVerticalScroll.handle
    // The time thumb, by the name the charts use.
    readonly property Item recHanlder: recHorizontalScroll.handle

    color: KitTheme.panelColor
    width: walkTestWindow.width
    height: walkTestWindow.height
    visible: walkTestWindow.visible

    // ---- Frame ----
    function toggleMinimized() {
        if (isMinimized) {
            isMinimized = false
            updateWindowsSize(true)
            mapArea.visible = true
            propertySetting.visible = true
        } else {
            isMinimized = true
            updateWindowsSize(false)
            mapArea.visible = false
            propertySetting.visible = false
        }
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // The printable chart's time span for n samples: the whole recording,
    // the last sample's second (n) included, with room after the trace's
    // end for the level and squelch boxes at the chart's right end, up to
    // the next labelled second (the axis then ends on a label, whole,
    // rather than on one half cut at the page's edge); the full 600 s while
    // there is not a second of it.
    function shaderRangeFor(n) {
        if (n < 2)
            return 600
        var chart = frequencyDisplayMainShader
        var room = chart.displayRange > 0 ? (chart.levelBoxWidth + 10 * KitTheme.widthScale) / chart.displayRange : 0
        var range = room < 0.5 ? Math.max(n, (n - 1) / (1 - room)) : 2 * n
        // A span rounded up may call for a longer step; round again to it.
        for (;;) {
            var step = chart.tickFor(range).step
            var rounded = Math.ceil(range / step - 1e-9) * step
            if (chart.tickFor(rounded).step === step)
                return rounded
            range = rounded
        }
    }

    // Both charts and the overall map from the sample arrays; the report's
    // chart takes the shown recording's length.
    function redrawAll() {
        frequencyDisplayMain.redrawChartViewWalkTest(antennaAValue, antennaBValue, diversityValue)
        currentChartXRangeShader = shaderRangeFor(arrANTA.length)
        frequencyDisplayMainShader.redrawChartViewWalkTest(antennaAValue, antennaBValue, diversityValue)
        canvasFrequency.requestPaint()
    }

    // A new window end of the report's chart: refit and refill it.
    function shaderWindowChanged() {
        frequencyDisplayMainShader.calculateChartHorizontalRatio()
        frequencyDisplayMainShader.refreshChart()
        frequencyDisplayMainShader.lineSeriesChart.clear()
        frequencyDisplayMainShader.lineSeriesChartANTB.clear()
        frequencyDisplayMainShader.lineSeriesChartDiversity.clear()
        if (arrANTA.length >= 1)
            frequencyDisplayMainShader.redrawChartViewWalkTest(antennaAValue, antennaBValue, diversityValue)
    }

    function opened() {
        arrANTA = []
        arrANTB = []
        arrDiversity = []
        arrANTA = appController.getListAntennaAOfWalkTest(-1)
        arrANTB = appController.getListAntennaBOfWalkTest(-1)
        arrDiversity = appController.getListDiversityOfWalkTest(-1)
        appController.clearAllSelectedItemInList(-1)
        redrawAll()
        walkTestChannelContentLV.model = appController.walkTestListResult()
        walkTestChannelContentLV.currentIndex = -1
        frequencyDisplayMain.enabled = true
        frequencyDisplayMain.lineReceiverSquelch.visible = true
        frequencyDisplayMainShader.enabled = true
        frequencyDisplayMainShader.lineReceiverSquelch.visible = true
        countWalkTestResult = appController.isCheckToExportWalkTestList()
        walkTestWindow.checkAddSelRx = appController.isSelectedRx()
    }

    function onClosing() {
        if (flagStart) {
            if (timeStart - 1 < 1) {
                showMessage(settingQML.msStopWalkTest, 450 * KitTheme.widthScale)
                return
            }
            isPause = false
            timeWalkTest.stop()
            pauseWalkTest.blinkLit = false
            txtInputTimeMinute.text = "01"
            txtInputTimeSecond.text = "30"
            flagStart = false
            storeStoppedRun()
        }
        walkTestWindow.visible = false
        walkTestWindow.isCheckOnClosing = false
        windowWalkTest_selectRxWindow.close()
    }

    // ---- Run control ----
    function twoDigits(n) {
        return n < 10 ? "0" + n : String(n)
    }

    // The boxes of the window: each is put away once answered, the print's
    // wait box once it is hidden.
    KitBoxOpener {
        id: boxes
        objectName: "walkTestBoxes"
        owner: rootWalkTest
        keptIn: ["deleteQuestion", "fileMessage", "printWaitBox"]
    }

    function showMessage(text, width) {
        var box = boxes.open(messageDialog, rootWalkTest, settingQML.ttWarning, text, null, null)
        if (width > 0)
            box.dialogWidth = width
        return box
    }

    // Reloads the samples of recording i (-1: the one in progress) and redraws.
    function reloadCharts(i) {
        arrANTA = []
        arrANTB = []
        arrDiversity = []
        arrANTA = appController.getListAntennaAOfWalkTest(i)
        arrANTB = appController.getListAntennaBOfWalkTest(i)
        arrDiversity = appController.getListDiversityOfWalkTest(i)
        redrawAll()
    }

    function openReceiverChooser() {
        windowWalkTest_selectRxWindow.fatherType = 1
        windowWalkTest_selectRxWindow.visible = true
        windowWalkTest_selectRxWindow.raise()
        windowWalkTest_selectRxWindow.requestActivate()
    }

    function startOrStop() {
        if (!flagStart)
            startRun()
        else
            stopRun()
    }

    function startRun() {
        if (!appController.getRemoteNotification()) {
            showMessage(settingQML.msSetOffNotification, 0)
            return
        }
        isPause = false
        var minutes = txtInputTimeMinute.text.trim()
        var seconds = txtInputTimeSecond.text.trim()
        minuteWT = Math.min(Math.max(minutes === "" ? 0 : Number(minutes), 0), 10)
        secondWT = seconds === "" ? 0 : Number(seconds)
        if (secondWT <= 30 && minuteWT === 0)
            secondWT = 30
        // Stop shows this time again in the fields.
        runTimeFields = [twoDigits(minuteWT), twoDigits(secondWT)]
        flagStart = true
        secondWT = secondWT + 1
        timeWalkTest.start()
        appController.startBodyWalkTesk()
        unitLoss = appController.walkTestLoss()
    }

    function stopRun() {
        if (timeStart - 1 < 1) {
            showMessage(settingQML.msStopWalkTest, 450 * KitTheme.widthScale)
            return
        }
        isPause = false
        timeWalkTest.stop()
        pauseWalkTest.blinkLit = false
        // The time the stopped run was started with, ready for the next run.
        txtInputTimeMinute.text = runTimeFields[0]
        txtInputTimeSecond.text = runTimeFields[1]
        flagStart = false
        storeStoppedRun()
        // The run stays drawn: the charts show the stored result (the run in
        // progress is empty once stored).
        reloadCharts(0)
        tellLossAtEnd()
    }

    // A run stopped by hand is stored with the seconds it measured.
    function storeStoppedRun() {
        appController.addWalkTestReceiverToList(timeStart - 1)
        appController.stopBodyWalkTesk()
        timeStart = 0
    }

    // A run's second as "mm:ss".
    function runTime(seconds) {
        return twoDigits(Math.floor(seconds / 60)) + ":" + twoDigits(seconds % 60)
    }

    function lossText(loss) {
        if (!loss || !loss.lost)
            return ""
        var text = settingQML.msWalkTestLost.arg(loss.rx).arg(loss.model).arg(loss.address).arg(runTime(loss.lostAt))
        return loss.back ? text + settingQML.msWalkTestBack.arg(runTime(loss.backAt)) : text
    }

    // The run has ended: a unit lost and not back is told, with the second
    // it was lost at, and that it is released where it shows again.
    function tellLossAtEnd() {
        unitLoss = appController.walkTestLoss()
        if (unitLoss.lost && !unitLoss.back)
            showMessage(settingQML.msWalkTestLostAtEnd.arg(unitLoss.rx).arg(unitLoss.model).arg(unitLoss.address)
                        .arg(runTime(unitLoss.lostAt)), 450 * KitTheme.widthScale)
    }

    function tick() {
        timeStart = timeStart + 1
        flagStopTimer = false
        if (secondWT > 0) {
            secondWT = secondWT - 1
        } else if (minuteWT > 0) {
            secondWT = 59
            minuteWT = minuteWT - 1
        } else {
            appController.addWalkTestReceiverToList(timeStart - 2)
            timeWalkTest.stop()
            appController.stopBodyWalkTesk()
                flagStart = false
            timeStart = 0
            flagStopTimer = true
        }
        txtInputTimeMinute.text = twoDigits(minuteWT)
        txtInputTimeSecond.text = twoDigits(secondWT)
        // The ending tick adds no sample to the recording just stored.
        if (!flagStopTimer)
            appController.addDataWalkTest()
        reloadCharts(-1)
        if (flagStopTimer) {
            appController.executeStopBodyWalkTesk()
            tellLossAtEnd()
        } else {
            unitLoss = appController.walkTestLoss()
        }
    }

    function togglePause() {
        if (isPause) {
            isPause = false
            timeWalkTest.start()
        } else {
            isPause = true
            timeWalkTest.stop()
        }
    }

    function blink() {
        pauseWalkTest.blinkLit = tmBlink.isChange
        tmBlink.isChange = !tmBlink.isChange
    }

    // A new project: no recording of the old one goes on or is stored.
    function resetForNewProject() {
        console.log("#############onRefreshProjectWhenNewProject WALK TEST################")
        var wasRunning = flagStart
        timeWalkTest.stop()
        if (wasRunning)
            appController.stopBodyWalkTesk()
        timeStart = 0
        minuteWT = 0
        secondWT = 0
        pauseWalkTest.blinkLit = false
        appController.clearAllWalkTestResult()
        countWalkTestResult = appController.isCheckToExportWalkTestList()
        isPause = false
        flagStart = false
        txtInputTimeSecond.text = "30"
        txtInputTimeMinute.text = "01"
        diversityValue = false
        antennaAValue = true
        antennaBValue = true
        commentsValue = true
        walkTestWindow.checkAddSelRx = appController.isSelectedRx()
    }

    // ---- Result list ----
    // Ticks or unticks every result of the list, also the rows not created.
    function toggleCheckAll() {
        checkAll = !checkAll
        var results = appController.walkTestListResult() || []
        for (var i = 0; i < results.length; ++i)
            results[i].select = checkAll
        if (results.length > 0)
            appController.checkDelete()
    }

    function selectWalkTestResult(index) {
        arrANTA = appController.getListAntennaAOfWalkTest(index)
        arrANTB = appController.getListAntennaBOfWalkTest(index)
        arrDiversity = appController.getListDiversityOfWalkTest(index)
        redrawAll()
    }

    function clickResultRow(index, record, menu, mouse) {
        console.log("item click: " + index)
        walkTestChannelContentLV.currentIndex = index
        appController.clearAllSelectedItemInList(index)
        console.log("modelData.selectedItem :" + record.selectedItem)
        countWalkTestResult = appController.isCheckToExportWalkTestList()
        selectWalkTestResult(index)
        menu.x = mouse.x
        menu.y = mouse.y + menu.height
        if (mouse.button === Qt.RightButton && record.select === true)
            menu.open()
    }

    // The deletion question while it is open.
    property var deleteQuestion: null

    function confirmDelete() {
        deleteQuestion = boxes.open(confirmDialog, rootWalkTest, clearWalkTest.text, settingQML.confirmSure, function () {
            frequencyDisplayMain.lineSeriesChart.clear()
            frequencyDisplayMain.lineSeriesChartANTB.clear()
            frequencyDisplayMain.lineSeriesChartDiversity.clear()
            frequencyDisplayMainShader.lineSeriesChart.clear()
            frequencyDisplayMainShader.lineSeriesChartANTB.clear()
            frequencyDisplayMainShader.lineSeriesChartDiversity.clear()
            appController.clearWalkTestResult()
        }, null)
    }

    function resultsDeleted() {
        console.log("###############onSignalDeleteWalkTestResult######################")
        if (appController.coutWalkTestResult() === 0)
            return
        appController.clearAllSelectedItemInList(0)
        countWalkTestResult = appController.isCheckToExportWalkTestList()
        appController.checkDelete()
        arrANTA = []
        arrANTB = []
        arrDiversity = []
        arrANTA = appController.getListAntennaAOfWalkTest(0)
        arrANTB = appController.getListAntennaBOfWalkTest(0)
        arrDiversity = appController.getListDiversityOfWalkTest(0)
        // The report chart keeps its time window here.
        frequencyDisplayMain.redrawChartViewWalkTest(antennaAValue, antennaBValue, diversityValue)
        frequencyDisplayMainShader.redrawChartViewWalkTest(antennaAValue, antennaBValue, diversityValue)
        canvasFrequency.requestPaint()
    }

    // A sorted or imported list: the newest result shown.
    function listReloaded() {
        walkTestChannelContentLV.model = appController.walkTestListResult()
        appController.clearAllSelectedItemInList(0)
        countWalkTestResult = appController.isCheckToExportWalkTestList()
        appController.checkDelete()
        reloadCharts(0)
        walkTestWindow.checkAddSelRx = appController.isSelectedRx()
    }

    // ---- Files ----
    property var fileMessage: null

    function showFileBox(component, text, title, withCancel) {
        var box = boxes.open(component, rootWalkTest, title, text, null, null)
        if (withCancel === false)
            box.btnCancelVisible = false
        fileMessage = box
    }

    function openExport() {
        if (appController.isCheckToExportWalkTestList() === false) {
            showFileBox(confirmDialog, settingQML.msCheckItemToExport, settingQML.ttError, true)
            return
        }
        dlwtExport.open()
    }

    // Linux save dialogs add no suffix: an export named without ".json" gets it.
    function exportAccepted(fileUrl, folder) {
        var name = settingQML.exportFileUrl(settingQML.idWalkTest, fileUrl, ".json")
        console.log("You choose: " + name)
        appController.exportOfWalkTest(name)
        appController.savePathOfFiles(String(folder))
    }

    function importAccepted(fileUrl, folder) {
        console.log("You chose: " + fileUrl)
        appController.importWalkTest(String(fileUrl))
        appController.savePathOfFiles(String(folder))
    }

    function fileError(idScreenCapt, codeError) {
        if (idScreenCapt !== settingQML.idWalkTest)
            return
        var text = codeError === settingQML.fileErrorOpen ? settingQML.msCantOpenFile
                 : codeError === settingQML.fileErrorEmpty ? settingQML.msDataEmpty
                 : codeError === settingQML.fileErrorData ? settingQML.msWrongDataImport
                 : codeError === settingQML.fileWrongExtension ? settingQML.msPrintWalkTest : ""
        if (text !== "")
            showFileBox(confirmDialog, text, settingQML.ttFileError, false)
    }

    function fileSuccess(idScreenCapt, codeSuccess) {
        if (idScreenCapt === settingQML.idWalkTest && codeSuccess === settingQML.fileExportSuccess)
            showFileBox(messageDialog, settingQML.exportSuccessText(settingQML.idWalkTest), settingQML.ttDoneMsg)
    }

    // ---- Printing ----
    // The wait box of the print in progress, and whether this window's print
    // runs (from the accepted file name to the end of its PDF job).
    property var printWaitBox: null
    property bool printRunning: false
    // Takes the report image; false when no grab could be started.
    property var grabReport: function (callback) { return shaderRootWalkTest.grabToImage(callback) }

    function preparePrint() {
        if (arrANTA.length == 0)
            currentChartXRangeShader = 600
        currentChartMaxXShader = valueMinX + currentChartXRangeShader
        dlwtPrint.open()
    }

    // The report file for a chosen name: a name without a suffix gets
    // ".pdf"; "" for any other suffix than pdf (in any case).
    function printTarget(fileUrl) {
        var name = String(fileUrl)
        var base = name.substring(name.lastIndexOf("/") + 1)
        if (base.indexOf(".") < 0)
            return name + ".pdf"
        return /\.pdf$/i.test(base) ? name : ""
    }

    function printAccepted(fileUrl, folder) {
        var box = boxes.openUntilHidden(waitingReportToPDF, rootWalkTest, {})
        printWaitBox = box
        var target = printTarget(fileUrl)
        if (target !== "") {
            flagPrint = true
            shaderRootWalkTest.live = true
            shaderRootWalkTest.scheduleUpdate()
            printRunning = true
            tmPrintGuard.restart()
            grabWhenDrawn(target, 2)
        } else {
            box.visible = false
            var question = boxes.open(confirmDialog, rootWalkTest, settingQML.ttError, settingQML.msPrintWalkTest,
                                      function () { dlwtPrint.open() }, null)
            question.dialogWidth = 450
            question.btnCancelVisible = false
            fileMessage = question
        }
        appController.savePathOfFiles(String(folder))
    }

    // The print look and the copies of the window reach the screen a frame or
    // two after flagPrint: the grab waits for them.
    function grabWhenDrawn(target, frames) {
        var view = rootWalkTest.Window.window
        if (!view || frames <= 0) {
            startGrab(target)
            return
        }
        var onFrame = function () {
            view.frameSwapped.disconnect(onFrame)
            grabWhenDrawn(target, frames - 1)
        }
        view.frameSwapped.connect(onFrame)
        view.update()
    }

    function startGrab(target) {
        if (!printRunning)
            return
        var grabbing = grabReport(function (result) {
            rootWalkTest.printGrabbed(result, target)
        })
        if (!grabbing)
            printFailed()
    }

    // The image goes straight to the PDF job; no file is written here.
    function printGrabbed(result, target) {
        if (!printRunning)
            return
        tmPrintGuard.stop()
        if (!result || result.image === undefined || result.image === null) {
            printFailed()
            return
        }
        appController.printPdf(result.image, appController.convertUrlToLocalFile(target), true)
    }

    function endPrint() {
        tmPrintGuard.stop()
        printRunning = false
        flagPrint = false
        shaderRootWalkTest.live = false
        if (printWaitBox)
            printWaitBox.visible = false
    }

    // No PDF job started, or the job failed: the window is freed and told.
    function printFailed() {
        if (!printRunning)
            return
        endPrint()
        showFileBox(confirmDialog, settingQML.msCantOpenFile, settingQML.ttFileError, false)
    }

    function printFinished(bResult) {
        console.log("#############onPrintPDFReportFinished WALK TEST################")
        if (printRunning && bResult === false) {
            printFailed()
            return
        }
        endPrint()
    }

    // ---- Chart view model ----
    function drawcanvasWalkTest(arrInput, ctx, pWidth, pHeight, isDiversity, isAntaA) {
        currentOverallXRatio = overAllMap.width / valueRangeX
        currentOverallYRatio = overAllMap.height / valueRangeY
        ctx.lineWidth = 1
        ctx.strokeStyle = "transparent"
        ctx.beginPath()
        ctx.strokeStyle = isAntaA ? KitTheme.antennaAColor : (isDiversity ? KitTheme.goodColor : KitTheme.antennaAAltColor)
        if (arrInput.length === 0)
            return
        function y(v) { return overAllMap.height - (v + nagativeDbm) * currentOverallYRatio }
        ctx.moveTo(0, y(arrInput[0]))
        for (var i = 0; i < arrInput.length; ++i)
            ctx.lineTo(i * currentOverallXRatio, y(arrInput[i]))
        ctx.stroke()
    }

    // Drags the time thumb by d pixels, flush at either end.
    function moveHorizontalHandle(d) {
        recHorizontalScroll.moveBy(d)
    }

    // ---- Measurement time and switches ----
    // Minutes 0-10 (two typed digits may exceed the validator's top),
    // then the seconds: at least 0:30, at most 10:00.
    function validateTime() {
        var m = parseInt(txtInputTimeMinute.text.trim(), 10)
        if (m > 10) {
            txtInputTimeMinute.text = "10"
            m = 10
        }
        var s = parseInt(txtInputTimeSecond.text.trim(), 10)
        if (m === 0) {
            if (s < 30)
                txtInputTimeSecond.text = "30"
        } else if (m === 10) {
            if (s > 0)
                txtInputTimeSecond.text = "00"
        } else if (s > 59) {
            txtInputTimeSecond.text = "59"
        } else if (s < 0) {
            txtInputTimeSecond.text = "00"
        }
    }

    function finishTimeField(field, moveFocus) {
        if (field.text.trim() === "")
            field.text = "00"
        validateTime()
        if (moveFocus)
            recInputTime.forceActiveFocus()
    }

    function secondsKey(key) {
        if (key !== settingQML.valueOfKeyEnter && key !== settingQML.valueOfKeyTab)
            return
        var minutes = txtInputTimeMinute.text
        var seconds = txtInputTimeSecond.text === "" ? 0 : Number(txtInputTimeSecond.text)
        if ((minutes === "" || minutes === "00") && seconds < 30)
            txtInputTimeSecond.text = "30"
    }

    function toggleSeries(name) {
        rootWalkTest[name] = !rootWalkTest[name]
        redrawAll()
    }

    onCurrentChartMaxXShaderChanged: shaderWindowChanged()
    onLevelZoomChanged: frequencyDisplayMainShader.calculateChartHorizontalRatio()
    onVisibleChanged: {
        if (visible)
            opened()
        updateWindowsSize(true)
    }
    Component.onCompleted: {
        // The list and the export flag are refreshed from here on whenever
        // the recording changes.
        walkTestChannelContentLV.model = appController.walkTestListResult()
        countWalkTestResult = appController.isCheckToExportWalkTestList()
    }

    Connections {
        target: appController
        function onWalkTestListChanged() {
            console.log("##########onWalkTestListChanged############")
            walkTestChannelContentLV.model = appController.walkTestListResult()
            appController.clearAllSelectedItemInList(0)
            appController.checkDelete()
            rootWalkTest.countWalkTestResult = appController.isCheckToExportWalkTestList()
            rootWalkTest.reloadCharts(-1)
            walkTestWindow.checkAddSelRx = appController.isSelectedRx()
        }
        function onWalkTestPlotChanged() { console.log("##########onWalkTestPlotChanged############") }
        function onSignalStopBodyWalkTesk() {
            console.log("###############onSignalStopBodyWalkTesk######################")
            appController.clearAllSelectedItemInList(0)
            rootWalkTest.countWalkTestResult = appController.isCheckToExportWalkTestList()
            appController.checkDelete()
            rootWalkTest.reloadCharts(0)
        }
        function onUnmatchDeviceForUserScan() {
            console.log("##########onUnmatchDeviceForUserScan Walktest############")
            walkTestWindow.checkAddSelRx = appController.isSelectedRx()
        }
        function onDeviceOfSelectRxChanged() {
            console.log("##########onDeviceOfSelectRxChanged Walktest############")
            walkTestWindow.checkAddSelRx = appController.isSelectedRx()
        }
        function onRefreshProjectChanged() {
            rootWalkTest.reloadCharts(-1)
            walkTestChannelContentLV.model = appController.walkTestListResult()
            rootWalkTest.countWalkTestResult = appController.isCheckToExportWalkTestList()
            walkTestWindow.checkAddSelRx = appController.isSelectedRx()
        }
        function onRefreshProjectWhenNewProject() { rootWalkTest.resetForNewProject() }
        function onWalkTestEnableDelete() { rootWalkTest.flagDeleteButton = true }
        function onWalkTestDisableDelete() { rootWalkTest.flagDeleteButton = false }
        function onSignalDeleteWalkTestResult() { rootWalkTest.resultsDeleted() }
        function onWalkTestListChangedImport() { rootWalkTest.listReloaded() }
        function onErrorFromFileManager(idScreenCapt, codeError) { rootWalkTest.fileError(idScreenCapt, codeError) }
        function onProcessSuccess(idScreenCapt, codeSuccess) { rootWalkTest.fileSuccess(idScreenCapt, codeSuccess) }
        function onPrintPDFReportFinished(bResult) { rootWalkTest.printFinished(bResult) }
    }

    ScanWindowTitleBar {
        id: titleBar
        title: settingQML.windowName_WalkTest
        anchors.top: parent.top
        width: parent.width
        hostWindow: walkTestWindow
        folded: isMinimized
        titleObjectName: "txtWalkTestTitle"
        toggleObjectName: "imgToogleWalkTestTitle"
        closeObjectName: "imgCloseWalkTestTitle"
        onToggleClicked: rootWalkTest.toggleMinimized()
        onCloseClicked: rootWalkTest.onClosing()
        onDragReleased: rootWalkTest.updateWindowsSize(false)
    }

    Flickable {
        id: flkWalkTestContent
        objectName: "flkWalkTestContent"
        x: 0
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        // Laid out for 820 px; on a lower screen the result list gives up
        // what the window lacks (down to a few rows), so that the list and
        // every command stay in view without scrolling.
        readonly property real laidOutHeight: 820 * KitTheme.heightScale - titleBar.height
        readonly property real listGivesUp: Math.max(0, Math.min(laidOutHeight - height,
                                                                  freqDataList.laidOutHeight - freqDataList.shortestHeight))
        contentHeight: isMinimized ? 0 : laidOutHeight - listGivesUp

        Rectangle {
            id: mapArea
            objectName: "mapArea"
            x: marginLeft
            width: parent.width - propertySetting.width - marginLeft - marginRight - 25 * KitTheme.widthScale
            height: 490 * KitTheme.heightScale
            color: "transparent"

            Rectangle {
                id: map
                width: mapArea.width
                height: mapArea.height
                color: "transparent"

                ScanRangeScroll {
                    id: recHorizontalScroll
                    y: 14 * KitTheme.heightScale
                    width: map.width
                    fixedHandleWidth: 185 * KitTheme.widthScale
                    handleInset: 3 * KitTheme.widthScale
                    movesOnPress: true
                    keepsWheel: true
                    onMoved: frequencyDisplayMain.calculateChartHorizontalRatio()
                }

                Rectangle {
                    id: overAllMap
                    objectName: "overAllMap"
                    x: 0
                    y: recHorizontalScroll.y + recHorizontalScroll.height + 5 * KitTheme.heightScale
                    width: map.width
                    height: 70 * KitTheme.heightScale
                    color: KitTheme.displayColor
                    clip: true
                    Component.onCompleted: {
                        currentOverallXRatio = width / valueRangeX
                        currentOverallYRatio = height / valueRangeY
                    }

                    Canvas {
                        id: canvasFrequency
                        objectName: "canvasFrequency"
                        width: overAllMap.width
                        height: overAllMap.height
                        z: 0
                        onPaint: {
                            console.log("########onPaint########")
                            var context = getContext("2d")
                            context.reset()
                            if (antennaAValue && arrANTA.length > 0)
                                rootWalkTest.drawcanvasWalkTest(arrANTA, context, overAllMap.width, overAllMap.height, false, true)
                            if (antennaBValue && arrANTB.length > 0)
                                rootWalkTest.drawcanvasWalkTest(arrANTB, context, overAllMap.width, overAllMap.height, false, false)
                            if (diversityValue && arrDiversity.length > 0)
                                rootWalkTest.drawcanvasWalkTest(arrDiversity, context, overAllMap.width, overAllMap.height, true, false)
                        }

                        MouseArea {
                            property bool displayANTA: antennaAValue
                            property bool displayANTB: antennaBValue
                            property bool displayDiversity: diversityValue
                            property bool displayComments: commentsValue
                            anchors.fill: parent
                            visible: false
                            onDisplayANTAChanged: canvasFrequency.requestPaint()
                            onDisplayANTBChanged: canvasFrequency.requestPaint()
                            onDisplayDiversityChanged: canvasFrequency.requestPaint()
                        }
                    }
                }

                Rectangle {
                    id: zoomMap
                    objectName: "zoomMap"
                    width: map.width
                    anchors.top: overAllMap.bottom
                    anchors.topMargin: recChartTool.height / 2
                    anchors.bottom: recChartTool.top
                    color: "transparent"
                    clip: true

                    CustomWalkTestDisplay {
                        id: frequencyDisplayMain
                        objectName: "frequencyDisplayMain"
                        width: zoomMap.width
                        height: zoomMap.height
                    }
                }

                Rectangle {
                    id: recChartTool
                    objectName: "recChartTool"
                    anchors.bottom: map.bottom
                    anchors.left: map.left
                    width: map.width
                    height: baseSmallRowHeight
                    color: "transparent"

                    ScanZoomTools {
                        id: zoomToolsVertical
                        objectName: "zoomToolsVertical"
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * KitTheme.heightScale
                        value: zoomVerticalValue
                        mipmapImage: true
                        onZoomOut: rootWalkTest.executeVerZoomOut()
                        onZoomIn: rootWalkTest.executeVerZoomIn()
                    }
                }

                ScanLevelScroll {
                    id: recVerticalScroll
                    anchors.right: map.right
                    y: zoomMap.y + frequencyDisplayMain.chartFrequency.plotArea.y - frequencyDisplayMain.chartFrequency.margins.top
                    height: frequencyDisplayMain.chartFrequency.plotArea.height
                    zoomValue: zoomVerticalValue
                    minimumHandle: minimumVerticalRecHandle
                    keepsWheel: true
                    onHandleDragged: rootWalkTest.calculateVerticalMovement()
                }
            }
        }

        // ---- Settings panel ----
        DLWalkTestSettings {
            id: propertySetting
            txtTime.text: qsTr("Time")
            txtSec.text: qsTr("Sec")
            txtDiversity.text: qsTr("Diversity")
            txtANTA.text: qsTr("ANT A")
            txtANTB.text: qsTr("ANT B")
            txtComment.text: qsTr("Comment")
            objectName: "propertySetting"
        }

        // ---- Run commands ----
        ScanTextButton {
            id: selectRx
            text: qsTr("Sel RX")
            objectName: "selectRx"
            labelFills: true
            x: marginLeft
            y: mapArea.y + mapArea.height + 10 * KitTheme.heightScale
            width: 70 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            enabled: !flagStart
            onClicked: rootWalkTest.openReceiverChooser()
        }

        ScanTextButton {
            id: startWalkTest
            objectName: "startWalkTest"
            // A run in progress offers Stop.
            text: rootWalkTest.flagStart ? qsTr("Stop") : qsTr("Start")
            textObjectName: "txtStart"
            labelFills: true
            x: selectRx.x + selectRx.width + 10 * KitTheme.widthScale
            y: selectRx.y
            width: 70 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            // Stop stays usable when the receiver choice is lost during a run.
            enabled: flagStart || walkTestWindow.checkAddSelRx
            onClicked: rootWalkTest.startOrStop()
        }

        // Its frame blinks while the run is paused.
        ScanTextButton {
            id: pauseWalkTest
            text: qsTr("Pause")
            objectName: "pauseWalkTest"
            property bool blinkLit: false
            x: startWalkTest.x + startWalkTest.width + 10 * KitTheme.widthScale
            y: selectRx.y
            width: 70 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            enabled: rootWalkTest.flagStart
            color: isPause ? (blinkLit ? hoverColor : baseColor) : (enabled && hovered ? hoverColor : baseColor)
            labelFills: true
            textObjectName: "txtPause"
            onClicked: rootWalkTest.togglePause()

            Timer {
                id: tmBlink
                objectName: "tmBlink"
                property bool isChange: true
                interval: 500
                repeat: true
                running: isPause
                onTriggered: rootWalkTest.blink()
            }
        }

        // Which receiver the run lost and when (and when it came back): in
        // the settings panel, below its ticks, where the whole text has room.
        Text {
            id: txtWalkTestLoss
            objectName: "txtWalkTestLoss"
            x: propertySetting.x + propertySetting.leftMarginValue
            y: propertySetting.y + 175 * KitTheme.heightScale
            width: propertySetting.width - 2 * propertySetting.leftMarginValue
            height: Math.max(0, propertySetting.y + propertySetting.height - 5 * KitTheme.heightScale - y)
            visible: rootWalkTest.unitLoss.lost === true
            text: rootWalkTest.lossText(rootWalkTest.unitLoss)
            color: KitTheme.alertColor
            font.pixelSize: KitTheme.normalFontSize
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
        }

        // ---- Clearing, exporting and importing ----
        Item {
            id: recLineBreak
            x: pauseWalkTest.x + pauseWalkTest.width
            y: selectRx.y
            width: 35 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            Rectangle {
                anchors.centerIn: parent
                width: 1 * KitTheme.widthScale
                height: parent.height
                color: KitTheme.dividerColor
            }
        }

        KitTextButton {
            id: clearWalkTest
            text: qsTr("Delete")
            objectName: "clearWalkTest"
            readonly property color lookColor: enabled ? baseTextColor : KitTheme.disabledColor
            labelFills: true
            x: recLineBreak.x + recLineBreak.width
            y: selectRx.y
            width: 70 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            enabled: flagDeleteButton && !flagStart
            onClicked: rootWalkTest.confirmDelete()
        }

        ScanTextButton {
            id: printWalkTest
            text: qsTr("Print")
            objectName: "printWalkTest"
            labelFills: true
            x: clearWalkTest.x + clearWalkTest.width + 10 * KitTheme.widthScale
            y: selectRx.y
            width: 70 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            enabled: !flagStart
            onClicked: rootWalkTest.preparePrint()
        }

        ScanTextButton {
            id: importWalkTest
            text: qsTr("Import")
            objectName: "importWalkTest"
            labelFills: true
            x: exportWalkTest.x - 10 * KitTheme.widthScale - width
            y: selectRx.y
            width: 70 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            enabled: !flagStart
            onClicked: dlwtImport.open()
        }

        ScanTextButton {
            id: exportWalkTest
            text: qsTr("Export")
            objectName: "exportWalkTest"
            labelFills: true
            x: parent.width - marginRight - width
            y: selectRx.y
            width: 80 * KitTheme.widthScale
            height: 20 * KitTheme.heightScale
            enabled: !flagStart && countWalkTestResult
            onClicked: rootWalkTest.openExport()
        }

        // ---- Result list ----
        DLWalkTestResultList {
            id: freqDataList
            objectName: "freqDataList"
        }

        // ---- Snapshot copy for the printed report ----
        // Never seen and never hit by the mouse; grabbed whole (the window's
        // width by 760) it gives the report's one image: drawn title bar and
        // horizontal scroll bar, copies of the overall map, the level scroll
        // bar, the settings panel and the result list, and the report chart.
        ShaderEffectSource {
            id: shaderRootWalkTest
            objectName: "shaderRootWalkTest"
            // Beside the content, where the clipping hides it and no click
            // reaches it, yet in the scene: its copies of the window only
            // follow their sources there, so it is ready to grab at any time.
            x: flkWalkTestContent.width
            y: 0
            width: rootWalkTest.width
            height: 820 * KitTheme.heightScale - 60 * KitTheme.heightScale
            smooth: true
            live: false

            Rectangle {
                anchors.fill: parent
                color: KitTheme.panelColor
            }

            ShaderEffectSource {
                id: shaderTitleBar
                objectName: "shaderTitleBar"
                y: 0
                width: parent.width
                height: baseButtonHeight

                ScanWindowTitleBar {
                    objectName: "shaderTitleBarContent"
                    anchors.fill: parent
                    visible: true
                    interactive: false
                    titleOnWholePixels: false
                    toggleOnWholePixels: false
                    title: titleBar.title
                    titleObjectName: "txtWalkTestTitleShader"
                }
            }

            ShaderEffectSource {
                id: shaderMapArea
                objectName: "shaderMapArea"
                x: mapArea.x
                y: shaderTitleBar.y + shaderTitleBar.height
                width: mapArea.width
                height: mapArea.height

                Rectangle {
                    id: shaderMap
                    width: parent.width
                    height: parent.height
                    color: "transparent"

                    ScanRangeScroll {
                        id: recShaderHorizontalScroll
                        objectName: "recShaderHorizontalScroll"
                        y: 14 * KitTheme.heightScale
                        width: parent.width
                        fixedHandleWidth: width
                        handleInset: 3 * KitTheme.widthScale
                        interactive: false
                    }

                    ShaderEffectSource {
                        id: overAllMapShader
                        objectName: "overAllMapShader"
                        sourceItem: overAllMap
                        y: recHorizontalScroll.y + recHorizontalScroll.height + 5 * KitTheme.heightScale
                        width: parent.width
                        height: 70 * KitTheme.heightScale
                    }

                    Rectangle {
                        id: zoomMapShader
                        objectName: "zoomMapShader"
                        x: overAllMapShader.x
                        y: overAllMapShader.y + overAllMapShader.height + 13 * KitTheme.heightScale
                        width: parent.width
                        height: zoomMap.height
                        color: "transparent"
                        clip: true

                        CustomWalkTestDisplayToPrint {
                            id: frequencyDisplayMainShader
                            objectName: "frequencyDisplayMainShader"
                            width: zoomMapShader.width
                            height: zoomMapShader.height
                            visible: true
                        }
                    }

                    ShaderEffectSource {
                        id: recVerticalScrollShader
                        objectName: "recVerticalScrollShader"
                        sourceItem: recVerticalScroll
                        x: shaderMap.width - width
                        y: recVerticalScroll.y
                        width: recVerticalScroll.width
                        height: recVerticalScroll.height
                    }
                }
            }

            ShaderEffectSource {
                id: shaderPropertySetting
                objectName: "shaderPropertySetting"
                sourceItem: propertySetting
                width: 140 * KitTheme.widthScale
                height: mapArea.height - recChartTool.height - 13 * KitTheme.heightScale
                x: parent.width - marginRight - width
                y: shaderTitleBar.y + shaderTitleBar.height + 15 * KitTheme.widthScale
            }

            ShaderEffectSource {
                id: shaderFreqDataList
                objectName: "shaderFreqDataList"
                sourceItem: freqDataList
                y: shaderMapArea.y + shaderMapArea.height
                width: parent.width
                // As high as the list is shown, never stretched.
                height: freqDataList.height
            }
        }

    }

    CustomExportDialog {
        id: dlwtPrint
        objectName: "dlwtPrint"
        exportType: true
        folder: rootWalkTest.dialogFolder()
        nameFilters: [qsTr("Portable Document Format (*.pdf *.PDF)")]
        onAccepted: rootWalkTest.printAccepted(String(file), folder)
        onRejected: console.log("Canceled")
    }
    CustomExportDialog {
        id: dlwtExport
        objectName: "dlwtExport"
        exportType: true
        folder: rootWalkTest.dialogFolder()
        nameFilters: [qsTr("Walk test file (*.json *.JSON)"), qsTr("All files (*)")]
        onAccepted: rootWalkTest.exportAccepted(files.length > 0 ? String(files[0]) : String(file), folder)
    }
    CustomExportDialog {
        id: dlwtImport
        objectName: "dlwtImport"
        exportType: false
        folder: rootWalkTest.dialogFolder()
        nameFilters: [qsTr("Walk test file (*.json *.JSON)"), qsTr("All files (*)")]
        onAccepted: rootWalkTest.importAccepted(files.length > 0 ? String(files[0]) : String(file), folder)
    }

    // A grab that never answers ends the print.
    Timer {
        id: tmPrintGuard
        objectName: "tmPrintGuard"
        interval: 10000
        repeat: false
        onTriggered: rootWalkTest.printFailed()
    }

    Component {
        id: waitingReportToPDF
        DLWaitingReportPDF {
            width: rootWalkTest.width
            height: rootWalkTest.height
        }
    }

    Timer {
        id: timeWalkTest
        objectName: "timeWalkTest"
        interval: 1000
        repeat: true
        running: false
        onTriggered: rootWalkTest.tick()
    }

    CustomScrollbar {
        flickable: flkWalkTestContent
        handleSize: 10 * KitTheme.widthScale
    }

    // While a dialog stands over this window (its host counts one modal level).
    Rectangle {
        id: recLockLayer1
        objectName: "recLockLayer1"
        anchors.fill: parent
        color: "transparent"
        visible: mfBaseScreen.isShowModalWindow >= 2
        onVisibleChanged: console.log("Now, lock screens1:", visible)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: recLockLayer1.visible
            onClicked: {}
            onDoubleClicked: {}
        }
    }

    Component {
        id: confirmDialog
        DLConfirm {}
    }

    Rectangle {
        id: recLockLayer2
        objectName: "recLockLayer2"
        anchors.fill: parent
        color: "transparent"
        visible: mfBaseScreen.isShowModalWindow >= 2
        onVisibleChanged: console.log("Now, lock screens2:", visible)
        MouseArea {
            anchors.fill: parent
            onClicked: {}
            onDoubleClicked: {}
        }
    }

    Component {
        id: messageDialog
        DLMessage {}
    }

    MouseArea {
        objectName: "selectionLock"
        anchors.fill: parent
        visible: windowWalkTest_selectRxWindow.visible
        onClicked: console.log("Lock DLWalkTest")
    }

    CustomModalWindow {
        id: windowWalkTest_selectRxWindow
        objectName: "windowWalkTest_selectRxWindow"
        property int fatherType: 0
        // The chooser decides the window's size.
        width: walkTestSelectRx.windowWidth
        height: walkTestSelectRx.windowHeight
        color: "transparent"
        visible: false
        modality: Qt.ApplicationModal
        windowsName: settingQML.windowName_SelectRx
        title: KitTheme.isMacOS ? windowsName : ""
        flags: KitTheme.isMacOS ? (Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint
                          | Qt.CustomizeWindowHint | Qt.WindowModal)
                       : (Qt.Window | Qt.FramelessWindowHint | Qt.WindowModal)

        FCSelectRx {
            id: walkTestSelectRx
            property alias parentWindow: windowWalkTest_selectRxWindow
            objectName: "walkTestSelectRx"
            flagRefresh: 0
            anchors.fill: parent
            visible: windowWalkTest_selectRxWindow.visible
            onClose: {
                windowWalkTest_selectRxWindow.close()
                walkTestWindow.checkAddSelRx = appController.isSelectedRx()
            }
        }
    }
}
