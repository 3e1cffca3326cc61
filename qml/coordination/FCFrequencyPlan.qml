import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1

// The Frequency Plan window: runs and stops coordination on a working list of
// histories, shows the results of the chosen history and the frequencies of
// the chosen result, applies a result to the channel list and, on closing,
// offers to keep the histories that received results. The content of the
// host frequencyPlanWindow, built on its first opening and from then on only
// shown and hidden.
Rectangle {
    id: mainFrequencyPlan
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    readonly property color colorUsable: baseTextColor
    readonly property color colorUnusable: KitTheme.disabledColor
    // Names of the parts the kit controls play.
    readonly property Item bgHistory: history.background
    readonly property Item bgApplyFrequencyPlan: applyFrequencyPlan.background
    readonly property Item txtBtnFrequencyPlanApply: applyFrequencyPlan.label
    readonly property Item imgCheckedRxState: recTXTXIMCheck.mark
    readonly property int maxSavedHistories: 10
    readonly property int rowsBeforeScroll: 15
    // Counts of a result that leaves channels without a frequency.
    readonly property color colorUnplaced: KitTheme.unplacedColor

    property int indexHis: -1
    property int indexHisItem: -1
    property int idFPChoosen: -1
    property bool isCalculating: false
    // The Calculate button offers Stop: set when a run starts and kept until
    // the run's end is dealt with (a close asks first).
    property bool offersStop: false
    property bool startCalculated: false
    property bool needApply: false
    property bool needSave: false
    property bool isLockScreen: false
    property int indexPropertiesSort: -1
    property int idHisItemSelect: -1
    property bool isMinimized: false
    // Results of the running history when the run started (-1: no run).
    property int resultCountAtRunStart: -1

    property real minWidthColumnNo: 30 * KitTheme.widthScale
    property real widthColumnNo: 30 * KitTheme.widthScale
    property real minWidthColumnChanneNum: 90 * KitTheme.widthScale
    property real widthColumnChannelNum: 90 * KitTheme.widthScale
    property real minWidthColumnConcernedChannel: 110 * KitTheme.widthScale
    // The last column of the results takes the rest of their pane, where its
    // name shows whole.
    property real widthColumnConcernedChannel: Math.max(minWidthColumnConcernedChannel,
                                                        recConcernedChannel.width - widthColumnNo
                                                        - widthColumnChannelNum)
    property real minWidthColumnSpacing: 200 * KitTheme.widthScale
    property real widthColumnSpacing: 200 * KitTheme.widthScale
    property real minWidthColumnChannelName: 120 * KitTheme.widthScale
    property real widthColumnChannelName: 120 * KitTheme.widthScale
    property real minWidthColumnFrequency: 200 * KitTheme.widthScale
    property real widthColumnFrequency: 200 * KitTheme.widthScale
    property real minwidthModelNameBand: 150 * KitTheme.widthScale
    property real widthModelNameBand: 150 * KitTheme.widthScale
    property real minWidthColumnStability: 150 * KitTheme.widthScale
    property real widthColumnStability: 150 * KitTheme.widthScale
    // The lists' column names.
    property var columnTitles: ({
            channelNum: qsTr("Channel Num"),
            concernedChannel: qsTr("Concerned Channel"),
            spacing: qsTr("Spacing"),
            channelName: qsTr("Channel Name"),
            frequency: qsTr("Frequency"),
            modelNameBand: qsTr("ModelName(Band)"),
            stability: qsTr("Stability")
        })
    // The history results' columns (see KitHeaderRow); a key is the sort
    // code a click on the header sorts by.
    readonly property var resultColumns: [
        { objectName: "headerColumnNo", text: "#", widthProperty: "widthColumnNo", minimumWidth: minWidthColumnNo,
          key: settingQML.historyItemNumber },
        { objectName: "headerColumnChannelNum", text: columnTitles.channelNum, widthProperty: "widthColumnChannelNum",
          minimumWidth: minWidthColumnChanneNum, key: settingQML.historyItemNumberOfChannel },
        { objectName: "headerColumnConcernedChannel", text: columnTitles.concernedChannel,
          widthProperty: "widthColumnConcernedChannel", minimumWidth: minWidthColumnConcernedChannel,
          resizable: false, key: settingQML.historyItemConcernedOfChannel }
    ]
    // The spacing list's columns.
    readonly property var spacingColumns: [
        { text: columnTitles.spacing, widthProperty: "widthColumnSpacing", minimumWidth: minWidthColumnSpacing },
        { text: columnTitles.channelName, widthProperty: "widthColumnChannelName",
          minimumWidth: minWidthColumnChannelName },
        { text: columnTitles.frequency, widthProperty: "widthColumnFrequency", minimumWidth: minWidthColumnFrequency },
        { text: columnTitles.modelNameBand, widthProperty: "widthModelNameBand", minimumWidth: minwidthModelNameBand },
        { text: columnTitles.stability, widthProperty: "widthColumnStability", minimumWidth: minWidthColumnStability,
          resizable: false }
    ]

    // The question or notice that waits for its answer (null when none).
    property var confirmDlObj: null
    property var confirmDlObjApply: null
    property var encourageDlObj: null
    property alias pendingBox: boxes.pending

    color: "transparent"
    visible: frequencyPlanWindow.visible

    onVisibleChanged: updateWindowsSize(true)
    Component.onCompleted: {
        setCalculateUsableByChannels()
        txtHistoryChoosen.text = qsTr("History#1")
    }

    // ---- Geometry and texts ----

    // The window's size, which the host window takes: at most 800 x 700 of
    // the screen it was last fitted to, only the title bar's height while
    // collapsed.
    readonly property real windowWidth: screenFit.fittedWidth(800 * KitTheme.widthScale)
    readonly property real windowHeight: isMinimized ? titleBar.height : screenFit.fittedHeight(700 * KitTheme.heightScale)

    KitScreenFit {
        id: screenFit
    }

    // Fits the window to the main window's screen again (a collapsed window
    // keeps its width) and, with needUpdatePos, centres it there.
    function updateWindowsSize(needUpdatePos) {
        var area = isMinimized ? screenFit.measure() : screenFit.read()
        if (needUpdatePos === true)
            screenFit.centre(frequencyPlanWindow, area)
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // Ends a rename of the chosen history in progress.
    function funcChangeHistoryName() {
        mainFrequencyPlan.forceActiveFocus()
    }

    // ---- Control looks ----

    function setApplyUsable(usable) {
        applyFrequencyPlan.enabled = usable
    }

    function setHistorySelectorUsable(usable) {
        history.enabled = usable
    }

    function setCalculateUsableByChannels() {
        calculate.enabled = appController.numberOfChannelInHistory(indexHis) > 0
    }

    function emptyLists() {
        lvConcernedChannelList.model = 0
        lvChannelListForSpacing.model = 0
        fcChannelListTabInstant.lvChannelList.model = 0
    }

    // Shows the history names; an empty list shows the default name.
    function loadHistoryNames(names) {
        lvHistoryPopup.model = names
        indexHis = lvHistoryPopup.count - 1
        fcChannelListTabInstant.indexHis = indexHis
        console.debug("FCFrequencyPlan: " + lvHistoryPopup.count + " histories, chosen " + indexHis)
        if (indexHis === -1) {
            lvHistoryPopup.model = [qsTr("History#1")]
            txtHistoryChoosen.text = qsTr("History#1")
            indexHis = 0
            console.debug("FCFrequencyPlan: no history, showing the default name")
        } else {
            txtHistoryChoosen.text = appController.getHistoryName(indexHis)
        }
        txtHistoryChoosen.prevNameHisChoosen = txtHistoryChoosen.text
    }

    function loadChosenResult() {
        fcChannelListTabInstant.lvChannelList.model = appController.getFrequencyList(indexHis, indexHisItem)
        lvChannelListForSpacing.model = appController.getSpacingList(indexHis, indexHisItem)
    }

    // ---- Opening ----

    function openWindow() {
        if (frequencyPlanWindow.indexUse !== 0)
            startCalculated = false
        waitingImage.visible = false
        fcChannelListTabInstant.isShowRisk = appController.getRiskShowFromPreference()
        appController.frequencyPlanRunningListInitial()
        emptyLists()
        loadHistoryNames(appController.getListHistoryName())
        setCalculateUsableByChannels()
        fcChannelListTabInstant.indexHis = indexHis
        appController.setIndexHistoryCalculateOfRunning(indexHis)
        if (frequencyPlanWindow.indexUse === 0 && startCalculated === false
                && appController.numberOfChannelInHistory(indexHis) > 0) {
            console.debug("FCFrequencyPlan: automatic run on history " + indexHis)
            startCalculated = true
            setHistorySelectorUsable(false)
            startRun()
        }
    }

    // ---- Runs ----

    // Shows the busy indicator in the row after the last result (at most the
    // sixteenth, the list then growing by one row) and starts the run.
    function startRun() {
        offersStop = true
        isCalculating = true
        var n = appController.numHistoryItemOfHistory(indexHis)
        resultCountAtRunStart = n
        if (n > rowsBeforeScroll) {
            lvConcernedChannelList.contentHeight = lvConcernedChannelList.contentHeight + baseRowHeight
            csConcernedChannelList.scrollMaxDown()
        }
        var m = n < rowsBeforeScroll ? n : rowsBeforeScroll
        waitingImage.anchors.topMargin = lvConcernedChannelList.y + baseRowHeight + m * baseRowHeight
        waitingImage.visible = true
        appController.executeCalcExecCoordinationHistory(String(imgCheckedRxState.source) === settingQML.pictureCheck, indexHis)
    }

    function stopRun() {
        isCalculating = false
        offersStop = false
        recTXTXIMCheck.border.color = colorUnusable
        applyFrequencyPlan.enabled = false
        closeFrequencyPlan.enabled = false
        history.enabled = false
        recTXTXIMCheck.enabled = false
        calculate.enabled = false
        appController.executeStopCalc()
    }

    // Start or stop, decided by the run state (not by the caption, which a
    // language change rewrites).
    function calculateClicked() {
        funcChangeHistoryName()
        if (indexHis === -1) {
            indexHis = 0
            appController.setIndexHistoryCalculateOfRunning(indexHis)
        }
        setHistorySelectorUsable(false)
        if (!isCalculating)
            startRun()
        else
            stopRun()
    }

    // The end of a run or of a stop: the controls come back. The stop of a
    // run that was followed by a new one reports late; the new run keeps
    // its state.
    function runFinished() {
        if (isCalculating) {
            console.debug("FCFrequencyPlan: end of an earlier run ignored, a run is going")
            return
        }
        offersStop = false
        closeFrequencyPlan.enabled = true
        history.enabled = true
        recTXTXIMCheck.enabled = true
        calculate.enabled = true
        recTXTXIMCheck.border.color = colorUsable
        console.debug("FCFrequencyPlan: run ended, chosen result " + indexHisItem)
        if (indexHisItem > -1)
            setApplyUsable(true)
    }

    function resultArrived() {
        console.debug("FCFrequencyPlan: a run reported its result")
        if (mainFrequencyPlan.visible !== true)
            return
        waitingImage.visible = false
        isCalculating = false
        startCalculated = false
        fcChannelListTabInstant.isShowRisk = appController.getRiskShowFromPreference()
        lvConcernedChannelList.model = appController.getlistItemOfHistory(indexHis)
        lvConcernedChannelList.contentY = lvConcernedChannelList.contentHeight
        csConcernedChannelList.scrollMaxDown()
        needApply = true
        history.enabled = true
        offersStop = false
        lvConcernedChannelList.currentIndex = lvConcernedChannelList.count - 1
        indexHisItem = lvConcernedChannelList.currentIndex
        idFPChoosen = indexHisItem
        fcChannelListTabInstant.indexHisItem = indexHisItem
        // The new result is listed in the order the frequency list's header shows.
        fcChannelListTabInstant.sortChosenResultAsShown()
        loadChosenResult()
        // With no result at all there is nothing to apply.
        setApplyUsable(indexHisItem > -1)
        var results = lvConcernedChannelList.model
        var count = results ? results.length : 0
        var noNewResult = resultCountAtRunStart >= 0 ? count <= resultCountAtRunStart : count === 0
        // Only a new result is something to keep: a run that added none
        // leaves the closing question as it was.
        if (!noNewResult)
            needSave = true
        if (resultCountAtRunStart >= 0 && noNewResult)
            tellNoResult()
        resultCountAtRunStart = -1
    }

    // A run that gave no channel a frequency leaves no result behind.
    function tellNoResult() {
        console.debug("FCFrequencyPlan: the run gave no channel a frequency")
        isLockScreen = true
        var blockers = blockersText()
        var message = qsTr("The calculation gave no channel a frequency: there is no new result to apply.")
                + (blockers === "" ? "" : "\n" + qsTr("The band has no free frequency left: it is closed by %1.").arg(blockers))
                + withoutBandText()
        boxes.open(messageDialogFP, frequencyPlanWindow, settingQML.windowName_FrequencyPlan, message, null, null)
    }

    // The channels a plan cannot place because the library has no band for
    // them, as a line of a message; empty when there are none.
    function withoutBandText() {
        var names = appController.channelsWithoutBandOfHistory(indexHis) || []
        return names.length === 0 ? ""
               : "\n" + qsTr("No device profile holds the band of %1: they get no frequency.").arg(names.join(", "))
    }

    // What closes frequencies of the chosen history's bands (TV channels, exclusions, RF scan
    // results), as a list for a message; empty when nothing does.
    function blockersText() {
        var names = { tvChannels: qsTr("TV channels"), exclusions: qsTr("exclusions"), scans: qsTr("RF scan results") }
        var kinds = appController.frequencyBlockersOfHistory(indexHis) || []
        var shown = []
        for (var i = 0; i < kinds.length; ++i) {
            if (names[kinds[i]] !== undefined)
                shown.push(names[kinds[i]])
        }
        return shown.join(qsTr(", "))
    }

    function resultsSorted() {
        fcChannelListTabInstant.isShowRisk = appController.getRiskShowFromPreference()
        var code = fcChannelListTabInstant.indexPropertiesSort
        if (code === settingQML.historyItemNumber || code === settingQML.historyItemNumberOfChannel
                || code === settingQML.historyItemConcernedOfChannel) {
            lvConcernedChannelList.model = appController.getlistItemOfHistory(indexHis)
            indexHisItem = appController.getIndexOfHistoryItemFromId(indexHis, idHisItemSelect)
        }
        lvConcernedChannelList.currentIndex = indexHisItem
        fcChannelListTabInstant.indexHisItem = indexHisItem
        idFPChoosen = indexHisItem
        loadChosenResult()
        needApply = true
    }

    function historyDeleted() {
        appController.updateModelWhenListHistoryEmpty()
        lvHistoryPopup.model = appController.getListHistoryName()
        indexHis = 0
        appController.setIndexHistoryCalculateOfRunning(indexHis)
        txtHistoryChoosen.text = appController.getFirstHistoryName()
        lvConcernedChannelList.model = appController.getlistItemOfHistory(indexHis)
        if (lvConcernedChannelList.count > 0) {
            indexHisItem = 0
            if (appController.compareCurrentChooseHistoryItemWithFinalApply(indexHis, indexHisItem))
                setApplyUsable(true)
            needApply = true
            needSave = true
        } else {
            indexHisItem = -1
            setApplyUsable(false)
        }
        lvConcernedChannelList.currentIndex = indexHisItem
        idFPChoosen = indexHisItem
        txtHistoryChoosen.prevNameHisChoosen = txtHistoryChoosen.text
        fcChannelListTabInstant.lvChannelList.model = 0
        lvChannelListForSpacing.model = 0
    }

    function projectRefreshed() {
        fcChannelListTabInstant.isShowRisk = appController.getRiskShowFromPreference()
        loadHistoryNames(appController.listHistoryName())
        appController.setIndexHistoryCalculateOfRunning(indexHis)
        emptyLists()
        setCalculateUsableByChannels()
    }

    // ---- Apply and close ----

    function applyClicked() {
        funcChangeHistoryName()
        console.debug("FCFrequencyPlan: apply " + indexHis + "/" + indexHisItem)
        if (indexHis === -1 || indexHisItem === -1)
            return
        var results = lvConcernedChannelList.model
        var chosen = results && indexHisItem < results.length ? results[indexHisItem] : null
        var notes = []
        if (chosen && chosen.unplacedChannel > 0) {
            var blockers = blockersText()
            notes.push(qsTr("%1 of the %2 channels have no frequency in this result. Applying it leaves them without a frequency.")
                       .arg(chosen.unplacedChannel).arg(chosen.placedChannel + chosen.unplacedChannel)
                       + (blockers === "" ? "" : "\n" + qsTr("Part of the band is closed by %1.").arg(blockers))
                       + withoutBandText())
        }
        // A result of an older list: the channels deleted since come back,
        // those added since go. The user is told which before it is applied.
        var changed = appController.channelsChangedByResult(indexHis, indexHisItem) || {}
        var back = changed.back || []
        var out = changed.out || []
        if (back.length > 0)
            notes.push(qsTr("Applying this result brings back channels deleted from the channel list: %1.").arg(back.join(", ")))
        if (out.length > 0)
            notes.push(qsTr("Applying this result takes channels out of the channel list: %1.").arg(out.join(", ")))
        if (notes.length > 0) {
            askQuestion(notes.join("\n"), qsTr("Apply"), applyChosenResult, function () {})
            return
        }
        applyChosenResult()
    }

    function applyChosenResult() {
        appController.updateChannelListFromFrequencyPlan(indexHis, indexHisItem)
        appController.updateCalculateConditions(indexHis)
        applyFrequencyPlan.enabled = false
    }

    function askQuestion(message, title, accepted, rejected) {
        isLockScreen = true
        return boxes.open(confirmDialog, mainFrequencyPlan, title, message, accepted, rejected)
    }

    // An answered box is hidden (which gives back its modal count) and
    // destroyed; the window takes clicks again.
    KitBoxOpener {
        id: boxes
        owner: mainFrequencyPlan
        keptIn: ["encourageDlObj"]
        onFinished: isLockScreen = false
    }

    // The closing flow of the Close button (fromFrame false) and of the
    // window's own close (fromFrame true).
    function closeRequested(fromFrame) {
        funcChangeHistoryName()
        startCalculated = false
        console.debug("FCFrequencyPlan: closing, running " + isCalculating)
        if (isCalculating) {
            isCalculating = false
            appController.executeStopCalc()
        }
        console.debug("FCFrequencyPlan: closing with " + indexHis + "/" + indexHisItem)
        if (indexHis !== -1 && indexHisItem !== -1
                && appController.compareCurrentChooseHistoryItemWithFinalApply(indexHis, indexHisItem)) {
            confirmDlObjApply = askQuestion(settingQML.mtConfirmApplyingMsg, settingQML.ttCloseScreen, function () {
                confirmDlObjApply = null
                console.debug("FCFrequencyPlan: closing without applying")
                showSave()
                needApply = false
                if (fromFrame)
                    frequencyPlanWindow.isCheckOnClosing = false
                setApplyUsable(false)
            }, function () {
                confirmDlObjApply = null
                offersStop = false
                console.debug("FCFrequencyPlan: closing cancelled")
            })
            return
        }
        console.debug("FCFrequencyPlan: nothing to apply")
        showSave()
        if (fromFrame)
            frequencyPlanWindow.isCheckOnClosing = false
    }

    function onClosing() {
        closeRequested(true)
    }

    function hideWindow() {
        offersStop = false
        indexHisItem = -1
        frequencyPlanWindow.visible = false
    }

    // The number of working histories that a save keeps (those with results).
    function numberOfHistoriesWithResults() {
        var count = 0
        for (var i = 0; i < lvHistoryPopup.count; ++i) {
            if (appController.numHistoryItemOfHistory(i) > 0)
                ++count
        }
        return count
    }

    function showSave() {
        console.debug("FCFrequencyPlan: save question, needSave " + needSave)
        if (!needSave) {
            hideWindow()
            return
        }
        confirmDlObj = askQuestion(settingQML.msSavingHistory, settingQML.ttCloseScreen, function () {
            confirmDlObj = null
            if (numberOfHistoriesWithResults() > maxSavedHistories) {
                // Nothing is saved; the next close asks again.
                isLockScreen = true
                encourageDlObj = boxes.open(messageDialogFP, frequencyPlanWindow, settingQML.msLimitOfHistory,
                                            settingQML.msMaximumHistory, null, null)
                return
            }
            appController.saveListHistory(indexHis, indexHisItem)
            needSave = false
            hideWindow()
            appController.executeResetAlgorithm()
        }, function () {
            confirmDlObj = null
            needSave = false
            hideWindow()
        })
        confirmDlObj.txtOK = Qt.binding(function () { return qsTr("Save") })
        confirmDlObj.txtCancel = Qt.binding(function () { return qsTr("Don't save") })
    }

    // ---- Histories ----

    function historyClicked(mouse) {
        if (txtHistoryChoosen.selected === true) {
            txtHistoryChoosen.deselect()
            mouse.accepted = false
            return
        }
        menuHistoryPopup.open()
    }

    function startRename() {
        txtHistoryChoosen.prevNameHisChoosen = txtHistoryChoosen.text
        txtHistoryChoosen.forceActiveFocus()
        txtHistoryChoosen.selectAll()
        txtHistoryChoosen.selected = true
    }

    function checkHistoryName() {
        console.debug("FCFrequencyPlan: rename ends, editing " + txtHistoryChoosen.selected)
        if (txtHistoryChoosen.selected === true) {
            txtHistoryChoosen.selected = false
            var trimmed = txtHistoryChoosen.text.trim()
            if (lvHistoryPopup.count === 1 && txtHistoryChoosen.text !== txtHistoryChoosen.prevNameHisChoosen) {
                appController.updateHistoryName(indexHis, txtHistoryChoosen.text)
                needApply = true
                setApplyUsable(true)
            } else if (appController.checkDuplicateHistoryName(trimmed, indexHis)) {
                var box = askQuestion(settingQML.mtValidHistoryNameRevertMsg, qsTr("Duplicate Name"), function () {
                    txtHistoryChoosen.text = txtHistoryChoosen.prevNameHisChoosen
                }, function () {
                    if (txtHistoryChoosen.text.trim() !== txtHistoryChoosen.prevNameHisChoosen) {
                        appController.updateHistoryName(indexHis, txtHistoryChoosen.text)
                        needApply = true
                    }
                })
                box.dialogWidth = 450 * KitTheme.widthScale
            } else {
                appController.updateHistoryName(indexHis, txtHistoryChoosen.text)
                needApply = true
            }
        }
        txtHistoryChoosen.focus = false
    }

    function chooseHistory(index, name) {
        funcChangeHistoryName()
        txtHistoryChoosen.text = name
        txtHistoryChoosen.prevNameHisChoosen = name
        lvConcernedChannelList.model = appController.getlistItemOfHistory(index)
        lvChannelListForSpacing.model = 0
        fcChannelListTabInstant.lvChannelList.model = 0
        idFPChoosen = -1
        menuHistoryPopup.close()
        if (indexHis !== index) {
            indexHis = index
            fcChannelListTabInstant.indexHis = indexHis
            appController.setIndexHistoryCalculateOfRunning(indexHis)
            offersStop = false
            appController.executeResetAlgorithm()
        }
        indexHisItem = -1
        applyFrequencyPlan.enabled = false
        fcChannelListTabInstant.indexHisItem = -1
        needApply = false
    }

    function deleteHistoryAsked(index) {
        funcChangeHistoryName()
        askQuestion(settingQML.mtValidDeleteItemMsg, qsTr("Delete history"), function () {
            needApply = true
            appController.deleteHistory(index)
        }, function () { })
    }

    // ---- Results ----

    function sortResults(code, sortUp) {
        funcChangeHistoryName()
        idHisItemSelect = appController.getIdOfHistoryItemSelect(indexHis, indexHisItem)
        indexPropertiesSort = code
        fcChannelListTabInstant.indexPropertiesSort = indexPropertiesSort
        appController.sortFrequencyPlanRunningList(indexPropertiesSort, sortUp, indexHis, indexHisItem)
    }

    function chooseResult(index) {
        funcChangeHistoryName()
        lvConcernedChannelList.currentIndex = index
        idFPChoosen = index
        indexHisItem = index
        setApplyUsable(appController.compareCurrentChooseHistoryItemWithFinalApply(indexHis, indexHisItem) === true)
        fcChannelListTabInstant.indexHisItem = index
        loadChosenResult()
        recTXTXIMCheck.checked = appController.getTXIMCheck(indexHis, indexHisItem) === true
    }

    function toggleTxImCheck() {
        funcChangeHistoryName()
        recTXTXIMCheck.checked = String(imgCheckedRxState.source) !== settingQML.pictureCheck
    }

    // ---- Chrome ----

    function toggleMinimized() {
        console.debug("FCFrequencyPlan: collapse icon, folded " + titleBar.folded)
        if (isMinimized === true) {
            isMinimized = false
            updateWindowsSize(true)
            calculate.visible = true
            closeFrequencyPlan.visible = true
            applyFrequencyPlan.visible = true
            titleBar.folded = false
        } else {
            isMinimized = true
            updateWindowsSize(false)
            calculate.visible = false
            closeFrequencyPlan.visible = false
            applyFrequencyPlan.visible = false
            titleBar.folded = true
        }
    }

    Connections {
        target: frequencyPlanWindow
        function onIndexUseChanged() {
            if (frequencyPlanWindow.indexUse !== 0)
                startCalculated = false
        }
    }

    Connections {
        target: appController
        function onFinishedExecuteStopCalc() { runFinished() }
        function onFrequencyPlanRunningChanged() { resultArrived() }
        function onFrequencyPlanRunningItemChanged() { resultsSorted() }
        function onUpdateHistoryNameSuccess() { lvHistoryPopup.model = appController.listHistoryName() }
        function onDeleteHistoryNameSuccess() { historyDeleted() }
        function onRefreshProjectChanged() { projectRefreshed() }
        function onPreferenceChanged() {
            fcChannelListTabInstant.isShowRisk = appController.getRiskShowFromPreference()
            fcChannelListTabInstant.lvChannelList.model = appController.getFrequencyList(indexHis, indexHisItem)
        }
    }

    Rectangle {
        id: mainFrequencyPlanDetail
        objectName: "mainFrequencyPlanDetail"
        width: parent.width
        height: isMinimized ? titleBar.height : parent.height
        visible: frequencyPlanWindow.visible
        color: KitTheme.panelColor
        clip: true

        onVisibleChanged: {
            if (visible)
                openWindow()
            else
                startCalculated = false
        }

        // ---- The band of the history selector, the IM check box and Calculate ----

        // The history selector: the kit button is the frame, the chosen
        // history's name field lies on it, and its own pointer area on top
        // opens the list (a click) or renames (a double click).
        KitTextButton {
            id: history
            objectName: "history"
            width: 135 * KitTheme.widthScale
            height: baseSmallButtonHeight
            x: 10 * KitTheme.widthScale
            y: calculate.y
            borderColor: colorUsable
            disabledBorderColor: colorUnusable
            hoverEnabled: false
            takesFocus: true
            Accessible.name: txtHistoryChoosen.text

            CustomGiveFocusOnCompleteTextInput {
                id: txtHistoryChoosen
                objectName: "txtHistoryChoosen"
                property bool selected: false
                property string prevNameHisChoosen: ""
                anchors.fill: parent
                color: history.enabled ? colorUsable : colorUnusable
                font.pixelSize: 12 * KitTheme.heightScale
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                maximumLength: 15
                onEditingFinished: checkHistoryName()

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onEntered: settingQML.setNaviWindow(settingQML.naviHistoryListEng)
                    onExited: settingQML.setNaviddefault()
                }
            }

            Image {
                objectName: "imgHistoryDrop"
                height: parent.height * 2 / 3
                width: height
                x: parent.width - width - 2 * KitTheme.widthScale
                y: parent.height / 2 - height / 2
                source: "qrc:/resource/Open_Unit.png"
                fillMode: Image.PreserveAspectFit

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onEntered: settingQML.setNaviWindow(settingQML.naviHistoryDropEng)
                    onExited: settingQML.setNaviddefault()
                }
            }

            MouseArea {
                objectName: "maHistory"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onClicked: historyClicked(mouse)
                onDoubleClicked: startRename()
            }
        }

        Menu {
            id: menuHistoryPopup
            objectName: "menuHistoryPopup"
            x: history.x
            y: history.y + history.height
            width: recHistoryPopup.width
            height: recHistoryPopup.height
            padding: 0
            background: Rectangle { color: "transparent" }
            contentItem: Rectangle {
                id: recHistoryPopup
                width: lvHistoryPopup.width
                height: lvHistoryPopup.height + 6
                color: "transparent"
                clip: true

                Rectangle {
                    anchors.fill: parent
                    color: KitTheme.entryColor
                    radius: 3 * KitTheme.widthScale
                }

                ListView {
                    id: lvHistoryPopup
                    objectName: "lvHistoryPopup"
                    width: history.width
                    y: 3 * KitTheme.heightScale
                    height: history.height * (count < 5 ? count : 5)
                    clip: true
                    model: ["History#1"]
                    boundsBehavior: Flickable.StopAtBounds

                    // A row lights up while the pointer is over it but not
                    // over its delete button.
                    delegate: KitMenuEntry {
                        id: recHistoryRow
                        objectName: "historyRow" + index
                        readonly property bool pointerOnRow: hovered && !btnDeleteHistory.hovered
                        width: history.width
                        height: history.height
                        bodyRadius: 0
                        hoverColor: btnDeleteHistory.hovered ? baseColor : KitTheme.listHoverColor
                        padding: 0
                        leftPadding: 0
                        rightPadding: 0
                        text: modelData
                        contentItem: Item {
                            Text {
                                id: txtHistoryItem
                                objectName: "txtHistoryItem"
                                anchors.centerIn: parent
                                text: recHistoryRow.text
                                color: KitTheme.menuTextColor
                                font.pixelSize: KitTheme.normalFontSize
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                        onPointerOnRowChanged: {
                            if (pointerOnRow)
                                settingQML.setNaviWindow(settingQML.naviHistoryListEng)
                            else
                                settingQML.setNaviddefault()
                        }
                        onClicked: chooseHistory(index, txtHistoryItem.text)

                        KitRoundButton {
                            id: btnDeleteHistory
                            objectName: "btnDeleteHistory"
                            height: parent.height / 2
                            width: height
                            x: parent.width - width - 15 * KitTheme.widthScale
                            y: parent.height / 2 - height / 2
                            faceColor: KitTheme.removeButtonColor
                            pictureSource: "qrc:/resource/MinusIcon.png"
                            veilShown: false
                            takesFocus: true
                            accessibleName: qsTr("Delete history")
                            onClicked: deleteHistoryAsked(index)
                        }
                    }
                }

                CustomScrollbar {
                    id: scHistory
                    flickable: lvHistoryPopup
                    handleSize: 10 * KitTheme.widthScale
                }
            }
        }

        // The TX-TX IM check box; the state is read from its picture.
        KitCheckMark {
            id: recTXTXIMCheck
            objectName: "recTXTXIMCheck"
            height: 16 * KitTheme.heightScale
            x: history.x + history.width + 10 * KitTheme.widthScale
            y: history.y + history.height / 2 - height / 2
            markSource: settingQML.pictureCheck
            markObjectName: "imgCheckedRxState"
            accessibleName: txtTXTXIMCheck.text
            onClicked: toggleTxImCheck()
        }

        KitLabel {
            id: txtTXTXIMCheck
            text: qsTr("TX-TX IM Check")
            objectName: "txtTXTXIMCheck"
            x: recTXTXIMCheck.x + recTXTXIMCheck.width + 5 * KitTheme.widthScale
            y: history.y + history.height / 2 - height / 2
        }

        KitTextButton {
            id: calculate
            objectName: "calculate"
            // The caption tells the user what the next click does.
            text: mainFrequencyPlan.offersStop ? qsTr("Stop") : qsTr("Calculate")
            width: 70 * KitTheme.widthScale
            height: baseSmallButtonHeight
            x: parent.width - width - 10 * KitTheme.widthScale
            y: titleBar.y + titleBar.height + 15 * KitTheme.heightScale
            fontSize: 12 * KitTheme.heightScale
            labelFills: true
            textObjectName: "txtBtnFrequencyPlanCalculate"
            areaObjectName: "maCalculate"
            doubleClickIsOneClick: true
            onClicked: calculateClicked()
        }

        // ---- The scrolling plan area ----

        Flickable {
            id: flkFrequencyPlanDetails
            objectName: "flkFrequencyPlanDetails"
            width: parent.width
            y: titleBar.y + titleBar.height + 65 * KitTheme.heightScale
            height: parent.height - (titleBar.height + 65 * KitTheme.heightScale + closeFrequencyPlan.height + 2 * 15 * KitTheme.heightScale)
            clip: true
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: frequencyList.height + spacingList.height + 5 * KitTheme.heightScale

            Rectangle {
                id: frequencyPlan
                y: 0
                width: 240 * KitTheme.widthScale
                height: 532 * KitTheme.heightScale
                color: "transparent"

                Rectangle {
                    id: titleFrequencyPlan
                    width: parent.width
                    height: 25 * KitTheme.heightScale
                    color: "transparent"

                    Text {
                        id: txtChannelList
                        text: qsTr("Frequency Plan")
                        objectName: "txtChannelList"
                        x: frequencyPlanContentDetailLeft.x
                        y: parent.height / 2 - height / 2
                        color: KitTheme.secondaryTextColor
                        font.pixelSize: 12 * KitTheme.heightScale
                    }

                    Text {
                        id: txtFrquencyList
                        text: qsTr("Frequency List")
                        objectName: "txtFrquencyList"
                        x: frequencyPlanContentDetailRight.x
                        y: parent.height / 2 - height / 2
                        color: KitTheme.secondaryTextColor
                        font.pixelSize: 12 * KitTheme.heightScale
                    }
                }

                Rectangle {
                    id: planDetail
                    color: "transparent"
                    width: parent.width
                    y: titleFrequencyPlan.height
                    height: parent.height - titleFrequencyPlan.height

                    Rectangle {
                        id: frequencyPlanContentDetailLeft
                        color: "transparent"
                        x: 10 * KitTheme.widthScale
                        width: 240 * KitTheme.widthScale
                        height: parent.height
                        border.width: 1 * KitTheme.widthScale
                        border.color: KitTheme.tableBorderColor

                        Rectangle {
                            id: recConcernedChannel
                            color: "transparent"
                            anchors.centerIn: parent
                            width: parent.width - 2
                            height: parent.height - 2

                            KitHeaderRow {
                                id: rowConcernedChannelListViewHeader
                                clip: true
                                width: parent.width
                                height: baseSmallRowHeight
                                separatorColor: KitTheme.tableLineColor
                                widthOwner: mainFrequencyPlan
                                columns: mainFrequencyPlan.resultColumns
                                onHeaderClicked: sortResults(column.key, header.sorted)
                            }

                            ListView {
                                id: lvConcernedChannelList
                                objectName: "lvConcernedChannelList"
                                clip: true
                                y: rowConcernedChannelListViewHeader.height
                                width: parent.width
                                height: parent.height - rowConcernedChannelListViewHeader.height
                                boundsBehavior: Flickable.StopAtBounds

                                delegate: Rectangle {
                                    id: recConcernedChannelListItem
                                    objectName: "resultRow" + index
                                    color: "transparent"
                                    width: lvConcernedChannelList.width
                                    height: baseRowHeight

                                    MouseArea {
                                        id: itemConcernedChannelListMouseArea
                                        anchors.fill: parent
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                                        onClicked: chooseResult(index)
                                    }

                                    Row {
                                        id: rowChannelDetail
                                        clip: true
                                        x: 0
                                        y: 0
                                        width: parent.width
                                        height: parent.height

                                        Rectangle {
                                            id: recChannelColumnNo
                                            color: "transparent"
                                            width: widthColumnNo
                                            height: parent.height
                                            KitLabel {
                                                objectName: "txtResultId"
                                                x: 10 * KitTheme.widthScale
                                                width: parent.width
                                                height: parent.height
                                                text: modelData.id
                                            }
                                        }
                                        Rectangle {
                                            id: recChannelColumnChannelNum
                                            color: "transparent"
                                            width: widthColumnChannelNum
                                            height: parent.height
                                            Text {
                                                objectName: "txtResultChannelNum"
                                                x: 10 * KitTheme.widthScale
                                                width: parent.width
                                                height: parent.height
                                                verticalAlignment: Text.AlignVCenter
                                                color: modelData.unplacedChannel > 0 ? colorUnplaced : baseTextColor
                                                font.pixelSize: KitTheme.normalFontSize
                                                // "placed of all" when the result leaves channels without a frequency
                                                text: modelData.unplacedChannel > 0
                                                      ? qsTr("%1 of %2").arg(modelData.placedChannel)
                                                        .arg(modelData.placedChannel + modelData.unplacedChannel)
                                                      : modelData.numberChannel
                                            }
                                        }
                                        Rectangle {
                                            id: recChannelColumnConcernedChannel
                                            color: "transparent"
                                            width: widthColumnConcernedChannel
                                            height: parent.height
                                            KitLabel {
                                                objectName: "txtResultConcernedChannel"
                                                x: 10 * KitTheme.widthScale
                                                width: parent.width
                                                height: parent.height
                                                text: modelData.concernedChannel
                                            }
                                        }
                                    }

                                    Rectangle {
                                        id: recRowItem
                                        objectName: "recRowItem"
                                        anchors.fill: parent
                                        color: KitTheme.rowSelectionColor
                                        visible: idFPChoosen !== -1 && lvConcernedChannelList.currentIndex === index
                                    }
                                }
                            }

                            CustomScrollbar {
                                id: csConcernedChannelList
                                objectName: "csConcernedChannelList"
                                flickable: lvConcernedChannelList
                                handleSize: 10 * KitTheme.widthScale
                            }
                        }
                    }
                }

                Rectangle {
                    id: waitingImage
                    objectName: "waitingImage"
                    height: baseSmallRowHeight
                    width: height
                    anchors.left: frequencyPlan.left
                    anchors.leftMargin: frequencyPlan.width / 2 - 7
                    anchors.top: frequencyPlan.top
                    color: "transparent"

                    Controls1.BusyIndicator {
                        anchors.fill: parent
                        running: true
                    }
                }
            }

            Rectangle {
                id: frequencyList
                x: 0
                y: 0
                width: 540 * KitTheme.widthScale
                height: 532 * KitTheme.heightScale
                color: "transparent"

                Rectangle {
                    id: titleFrequencyList
                    width: parent.width
                    height: 25 * KitTheme.heightScale
                    color: "transparent"

                    Text {
                        id: txtFrquencyList1
                        x: frequencyPlanContentDetailRight.x
                        y: (parent.height - height) / 2
                        color: KitTheme.secondaryTextColor
                        font.pixelSize: 12 * KitTheme.heightScale
                    }
                }

                Rectangle {
                    id: frequencyDetail
                    color: "transparent"
                    width: parent.width
                    y: titleFrequencyPlan.height
                    height: parent.height - titleFrequencyList.height

                    Rectangle {
                        id: frequencyPlanContentDetailRight
                        color: "transparent"
                        x: frequencyPlanContentDetailLeft.x + frequencyPlanContentDetailLeft.width + 10 * KitTheme.widthScale
                        width: 530 * KitTheme.widthScale
                        height: parent.height
                        border.width: 1 * KitTheme.widthScale
                        border.color: KitTheme.tableBorderColor

                        FCChannelListTab {
                            id: fcChannelListTabInstant
                            objectName: "fcChannelListTabInstant"
                            anchors.centerIn: parent
                            width: parent.width - 2
                            height: parent.height - 2
                        }
                    }
                }
            }

            Rectangle {
                id: spacingList
                objectName: "spacingList"
                color: "transparent"
                visible: false
                height: 0
                width: parent.width
                y: frequencyPlan.y + frequencyPlan.height + 5 * KitTheme.heightScale

                Rectangle {
                    id: spacingListTitle
                    color: "transparent"
                    width: parent.width
                    height: 25 * KitTheme.heightScale

                    Text {
                        id: txtSpacingList
                        text: qsTr("Spacing List")
                        x: spacingListDetail.x
                        y: (parent.height - height) / 2
                        color: KitTheme.secondaryTextColor
                        font.pixelSize: 12 * KitTheme.heightScale
                    }
                }

                Rectangle {
                    id: spacingListDetail
                    color: "transparent"
                    x: 10 * KitTheme.widthScale
                    y: spacingListTitle.height
                    width: parent.width - 20 * KitTheme.widthScale
                    height: parent.height - spacingListTitle.height
                    border.width: 1 * KitTheme.widthScale

                    KitHeaderRow {
                        id: rowChannelListHeader
                        clip: true
                        x: spacingListDetail.border.width
                        y: spacingListDetail.border.width
                        width: parent.width - 2 * spacingListDetail.border.width
                        height: baseSmallRowHeight
                        separatorColor: KitTheme.tableLineColor
                        widthOwner: mainFrequencyPlan
                        columns: mainFrequencyPlan.spacingColumns
                    }

                    Rectangle {
                        color: KitTheme.dividerColor
                        z: 1
                        x: 4 * KitTheme.widthScale
                        width: parent.width - 8 * KitTheme.widthScale
                        height: 1 * KitTheme.heightScale
                        anchors.top: rowChannelListHeader.bottom
                    }

                    ListView {
                        id: lvChannelListForSpacing
                        objectName: "lvChannelListForSpacing"
                        clip: true
                        x: spacingListDetail.border.width
                        y: rowChannelListHeader.y + rowChannelListHeader.height
                        width: parent.width - 2 * spacingListDetail.border.width
                        height: parent.height - rowChannelListHeader.height - 2 * spacingListDetail.border.width
                        boundsBehavior: Flickable.StopAtBounds

                        delegate: Rectangle {
                            id: recSpacingItem
                            color: KitTheme.panelColor
                            width: lvChannelListForSpacing.width
                            height: baseRowHeight

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                onClicked: {
                                    funcChangeHistoryName()
                                    lvChannelListForSpacing.currentIndex = index
                                }
                            }

                            Row {
                                clip: true
                                width: parent.width
                                height: parent.height

                                Repeater {
                                    model: [
                                        { width: widthColumnSpacing,
                                          text: (settingQML.formatStrFrequency(modelData.spacing) === ""
                                                 ? "-" : settingQML.formatStrFrequency(modelData.spacing)) + qsTr(" MHz") },
                                        { width: widthColumnChannelName, text: modelData.channelName },
                                        { width: widthColumnFrequency,
                                          text: settingQML.formatStrFrequency(modelData.frequency) === "" ? ""
                                                : settingQML.formatStrFrequency(modelData.frequency) + " MHz" + " - "
                                                  + settingQML.formatStrFrequency(modelData.frequency
                                                                                  + (modelData.spacing < 0 ? 0 : modelData.spacing))
                                                  + " MHz" },
                                        { width: widthModelNameBand, text: modelData.modelBandName },
                                        { width: widthColumnStability,
                                          text: modelData.stability !== settingQML.blankValueInt
                                                ? settingQML.arrStability[modelData.stability] : settingQML.defaultBlankSymbol }
                                    ]
                                    delegate: Rectangle {
                                        color: "transparent"
                                        width: modelData.width
                                        height: parent.height
                                        KitLabel {
                                            x: 10 * KitTheme.widthScale
                                            width: parent.width - x
                                            height: parent.height
                                            text: modelData.text
                                        }
                                    }
                                }
                            }

                            Rectangle {
                                anchors.fill: parent
                                color: KitTheme.rowSelectionColor
                                visible: lvChannelListForSpacing.currentIndex === index
                            }
                        }
                    }

                    CustomScrollbar {
                        id: csChannelDetailList
                        flickable: lvChannelListForSpacing
                        handleSize: 10 * KitTheme.widthScale
                    }
                }
            }
        }

        CustomScrollbar {
            flickable: flkFrequencyPlanDetails
            handleSize: 10 * KitTheme.widthScale
        }

        // ---- Apply and Close ----

        KitTextButton {
            id: closeFrequencyPlan
            text: settingQML.ttCloseScreen
            objectName: "closeFrequencyPlan"
            width: 70 * KitTheme.widthScale
            height: baseSmallButtonHeight
            x: parent.width - width - 10 * KitTheme.widthScale
            y: parent.height - height - 15 * KitTheme.heightScale
            fontSize: 12 * KitTheme.heightScale
            labelFills: true
            textObjectName: "txtBtnFrequencyPlanClose"
            areaObjectName: "maClose"
            onClicked: closeRequested(false)
        }

        KitTextButton {
            id: applyFrequencyPlan
            text: qsTr("Apply")
            objectName: "applyFrequencyPlan"
            width: 70 * KitTheme.widthScale
            height: baseSmallButtonHeight
            x: closeFrequencyPlan.x - width - 10 * KitTheme.widthScale
            y: closeFrequencyPlan.y
            enabled: needApply
            fontSize: 12 * KitTheme.heightScale
            labelFills: true
            takesFocus: true
            textObjectName: "txtBtnFrequencyPlanApply"
            areaObjectName: "maApply"
            onClicked: applyClicked()
        }

        // ---- Title bar ----

        KitTitleBar {
            id: titleBar
            objectName: "titleBar"
            anchors.top: parent.top
            width: parent.width
            color: KitTheme.windowColor
            titleObjectName: "txtFrequencyPlanTitle"
            txtHeaderTitle.text: frequencyPlanWindow.indexUse === 0 ? settingQML.windowName_StartCalculate
                                                                    : settingQML.windowName_FrequencyPlan
            txtHeaderTitle.color: KitTheme.baseTextColor
            txtHeaderTitle.font.pixelSize: 12 * KitTheme.heightScale
            squareCloseIcon: false
            closeKeepsProportions: true
            closeObjectName: "imgCloseFrequencyPlanTitle"
            foldable: true
            foldObjectName: "imgRefreshFrequencyPlanTitle"
            foldWidth: height * 0.5
            foldHeight: height * 0.5
            foldOnWholePixel: false
            hostWindow: frequencyPlanWindow
            dragAreaObjectName: "maTitleBar"
            onDragStepped: appController.recalculateScreenGeometry(mfBaseScreen.x + mfBaseScreen.width / 2,
                                                                   mfBaseScreen.y + mfBaseScreen.height / 2)
            onDragReleased: updateWindowsSize(false)
            onFoldClicked: toggleMinimized()
            onCloseClicked: onClosing()
        }
    }

    Component {
        id: confirmDialog
        DLConfirm {
            dialogWidth: 400 * KitTheme.widthScale
            dialogHeight: 200 * KitTheme.heightScale
        }
    }

    Component {
        id: messageDialogFP
        DLMessage {
            dialogWidth: 450 * KitTheme.widthScale
        }
    }

    Rectangle {
        id: recLockScreen
        objectName: "recLockScreen"
        anchors.fill: parent
        color: "transparent"
        visible: isLockScreen
        onVisibleChanged: console.debug("FCFrequencyPlan: lock overlay " + (visible ? "shown" : "hidden"))

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: recLockScreen.visible
            onClicked: console.debug("FCFrequencyPlan: click swallowed while a question waits")
            onDoubleClicked: console.debug("FCFrequencyPlan: double click swallowed while a question waits")
        }
    }
}
