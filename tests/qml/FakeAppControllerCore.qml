import QtQml 2.15
import Spectrall.Test 1.0

// Core of the fake application controller (FakeAppController.qml, published
// by the runner as "appController").
//
// - Every controller signal is declared below, so documents can connect to
//   them and tests emit them by calling them: appController.preferenceChanged().
//   Overloads that differ only in a trailing argument are one signal with the
//   longer argument list (QML has no signal overloads and a signal must be
//   called with all its arguments: emit the short form with the default,
//   e.g. deviceError(0), groupRefreshMonitorWindow(0));
//   openingWindowsChanged is the change signal of the openingWindows property.
// - Every method records its call in callLog ({name, args}); read it back with
//   _calls(), _callsTo(name), clear it with _clearCalls(); _reset() also drops the
//   scripted returns and restores the default state.
// - A method returns returns[name] when set (a function is called with the
//   method's arguments), else its default:
//       appController.returns = { getMultiPointChecked: false,
//                                 correctFreqByStep: function (f) { return f + 1 } }
// - A later test adds a method, in the FakePart*.qml of its area, with one
//   line that names its default result:
//       function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakeAppControllerBase {
    id: fake

    // Held by a read-only property and changed in place: a binding that
    // calls a method (and so writes the log) never depends on a change of it.
    readonly property var callLog: []
    property var returns: ({})

    // State behind a few defaults.
    property bool usingEnglish: true
    // Multi-point mode as the controller answers it in the test's situation
    // (off in every recorded one, a new project's included) unless a test
    // sets it.
    property var multiPointChecked: undefined
    property var openingWindows: []
    // The controller's busy flag of a project opening or saving
    // (projectFileBusyChanged is its change signal).
    property bool projectFileBusy: false
    // The controller's text while the start-up waits for a data.db in use.
    property string startupWait: ""
    property int screenIndex: 0
    property var selectedScreen: ({ x: 0, y: 0, width: 1920, height: 1080 })
    property bool finishedInitialization: false
    // Modes of the project (limit mode, monitor-only mode), set through
    // limitMode/onlyMonitor or _setModes(). checkLimitMode()/checkOnlyMonitor()
    // read a copy kept in place in one object, so that a binding that calls
    // them is not re-evaluated when a test changes a mode: the controller's
    // answers notify nobody either.
    property bool limitMode: false
    property bool onlyMonitor: false
    property var modeState: ({ limit: false, onlyMonitor: false })
    onLimitModeChanged: modeState.limit = limitMode
    onOnlyMonitorChanged: modeState.onlyMonitor = onlyMonitor

    // ---- Signals of the controller, in declared order ----
    signal deviceBusy()
    signal deviceError(int a)
    signal multipointApplied()
    signal deviceSettingFollowing()
    signal deviceSettingFollowed(bool changed, bool tableChanged)
    signal initializationFinished()
    signal printPDFReportFinished(bool bResult)
    signal languageChanged()
    signal unitChanged()
    signal deleteUnitSuccess()
    signal channelChanged()
    signal channelOfDeviceListChanged()
    signal channelOfUnmatchedDeviceDetectedChanged()
    signal deviceOfDeviceListChanged()
    signal tvChannelSettingChanged()
    signal deviceOfImportChannelChanged()
    signal deviceOfUnmatchedDeviceDetectedChanged()
    signal foundDeviceLeftOut(string strIpAddress, string strModelBand, int nChannels, int nReceivers)
    signal devicesShareMacAddress(string macAddress, string unitAddress, string unitName, string otherAddress)
    signal foundDevicesLimitReached(int limit)
    signal deviceOfUnmatchedDeviceDetectedFromLibraryChanged()
    signal dataOfUnmatchedDeviceDetectedChanged()
    signal deviceOfSelectRxChanged()
    signal deviceOfSelectRxWalkTestChanged()
    signal deviceOfSelectRxForUserScanChanged()
    signal sortDeviceOfUnmatchedDeviceDetectedChanged()
    signal tagListChanged()
    signal previewDeviceChanged()
    signal channelOfChannelListChanged()
    signal pageChanged()
    signal groupChanged()
    signal groupOnlineChanged()
    signal groupRefreshMonitorWindow(int code)
    signal groupRefreshMonitorOnlineWindow(int code)
    signal groupChannelChanged()
    signal infoDeviceChanged()
    signal reloadGroupChannel()
    signal historiesChanged()
    signal updateHistoryNameSuccess()
    signal deleteHistoryNameSuccess()
    signal frequencyPlanRunningChanged()
    signal frequencyPlanRunningItemChanged()
    signal autoMatchDeviceSignal(int idSrc, int idDes, string desType)
    signal autoMatchListChanged()
    signal tvChannelSettingMapChanged()
    signal exclusionItemChanged()
    signal exclusionRunningItemChanged()
    signal exclusionImportLeftOut(int rowsInFile, int rowsTaken, int derivedLeftOut)
    signal exclusionMapChanged()
    signal inclusionItemChanged()
    signal inclusionRunningItemChanged()
    signal inclusionImportLeftOut(int rowsInFile, int rowsTaken)
    signal inclusionMapChanged()
    signal unmatchDeviceForUserScan()
    signal userScanItemSortChanged()
    signal userScanItemChanged()
    signal userScanItemFinish(int reason)
    signal userScanImportFinished(bool imported)
    signal spectrumImportFinished(bool imported)
    signal userScanImportTooLarge(int pointsInFile, int pointsUsable)
    signal userScanRangesLeftOut(int found, int listed)
    signal userScanStarted()
    signal userScanMapChanged()
    signal userScanNeedConfirmRepeat()
    signal frequencyPlanMapChanged()
    signal tagListImportChanged()
    signal txPowerChanged()
    signal bandListChanged()
    signal modelListChanged()
    signal manufactureListChanged()
    signal specificFrequencyListChanged()
    signal updateModelProfileIntoDatabase()
    signal modelProfileChanged()
    signal projectPropertiesChanged()
    signal walkTestListChanged()
    signal walkTestPlotChanged()
    signal walkTestEnableDelete()
    signal walkTestDisableDelete()
    signal walkTestSeriesChangToLark()
    signal walkTestSeriesChangToWren()
    signal walkTestFlagOFFcheckedChanel()
    signal walkTestFlagONcheckedChanel()
    signal refreshProjectWhenNewProject()
    signal walkTestChangeRemoteNotificationOFF()
    signal walkTestChangeRemoteNotificationON()
    signal walkTestListChangedImport()
    signal walktestCommentChanged()
    signal signalStopBodyWalkTesk()
    signal signalDeleteWalkTestResult()
    signal bootUpCheckedChanged()
    signal bootUpMonitorPageIDChanged()
    signal preferenceChanged()
    signal signalPowerBattery()
    signal batteryChanged(int value)
    signal reloadDataWhenFilterTagsTrue()
    signal reloadDataWhenFilterTagsFalse()
    signal summarizeDeviceByMPChanged()
    signal multiPointChanged()
    signal infoChannelChanged()
    // UpdateDetectedDevice: QML signal names cannot begin with a capital;
    // the controller never emits it.
    signal errorFromFileManager(int idScreenCapt, int codeError)
    signal processSuccess(int idScreenCapt, int codeSuccess)
    signal logInfoChanged(int type, string loginfo)
    signal indexGroupChannelChange()
    signal infoNetworkChange()
    signal finishedExecuteStopCalc()
    signal finishedExecuteStopCalcForQuickcheck()
    signal changedChannelFrequencyEmitted(bool bSuccess)
    signal requestNewProjectSignal()
    signal requestAddUnit(int arg0, int arg1, int arg2, string arg3, string arg4, string arg5, int arg6, string arg7, bool arg8, int arg9)
    signal sortDeviceOfCategorySuccess()
    signal requestSortDeviceOfCategorySignal(int arg0, bool arg1, string arg2)
    signal requestCheckResetMultipointSignal(int arg0)
    signal requestSummarizeDeviceByMPSignal(string arg0)
    signal requestChangeChannelNameSignal(int arg0, string arg1, string arg2)
    signal requestChangeChannelNameUnmatchedSignal(int arg0, string arg1, string arg2)
    signal requestGetLevelSignal(int arg0, string arg1)
    signal requestIdentityDeviceOfDeviceListSignal(int arg0)
    signal requestIdentifyDeviceOfUnmatchedDeviceSignal(int arg0)
    signal requestChangeChannelFrequencySignal(int arg0, int arg1, real arg2, bool changeByMatching)
    signal requestChangeLevelNotifySignal(int arg0, int arg1)
    signal requestChangeFrequenceOfMpSignal(int mpCode, real frequence, bool byCombox)
    signal requestRefreshUnmatchedDeviceSignal()
    signal requestStopCalcSignal()
    signal requestResetAlgorithmSignal()
    signal requestCalcMaximumNumberOfChannelSignal(int arg0, int arg1, int arg2, real arg3, real arg4)
    signal requestCalcExecCoordinationSignal(bool arg0)
    signal requestCalcCheckFrequenciesSignal(bool arg0)
    signal maxChannelResultSignal(int maxChannel)
    signal applyDeviceSettingRequestSignal(string arg0, int arg1, int arg2, bool arg3, bool arg4, bool arg5, bool arg6)
    signal infoChannelOfChanged()
    signal refreshProjectChanged()
    signal refreshOpenProjectChanged()
    signal refreshBgColorOfOnlyMonitor()
    signal refreshSwitchModeChange()
    signal refreshSwitchToFullMode()
    signal requestSendFrequencyToRealDeviceSignal()
    signal sendFrequencyToRealDeviceResultSignal(bool bResult)
    signal needExcecuteCoordinationSignal()
    signal frequencyCheckFoundNothing()
    signal requestChgIdentityDeviceOfMonitorWindowSignal(var monitoChannel, bool ledStatus)
    signal requestChgChannelNameOfMonitorWindowSignal(var monitoChannel, string channelName)
    signal requestChgFrequencyOfMonitorWindowSignal(var monitoChannel, real frequncy)
    signal requestChgTxParamSettingOfMonitorWindowSignal(var monitoChannel, int lock, int micStatus, int rfPower, int hpf)
    signal updateBgImgOfMonitorChanged()
    signal updateTypeDisplayBgImgOfMonitorChanged()
    signal updateBgColorOfMonitorChanged()
    signal updateColorOfGroupChanged()
    signal updateOrientationOfMonitorChanged()
    signal tabChanged(int tabIndex)
    signal executeSelectAllMonitorOffline()
    signal executeSelectAllMonitorOnline()
    signal executeDeleteOnMonitorWindow()
    signal resetMultipoint(int mpID)
    signal squelchWalkTestChanged(int squelchValue, string ipAddress)
    signal alertWarningChanged(string loginfo)
    signal applyLevelChangedWithRssiAndMultiPointSignal(int arg0, int arg1)
    signal signalNoticeNotificationOff(string idDeviceArray)
    signal displayMainWindowChanged()
    signal checkVersionStart()
    signal isLatestVersionSignal(string isLatestVersion)
    signal isNotLatestVersionSignal()
    signal isLatestVersionAuto()
    signal finishHandleToken(var token)
    signal cancelDownloadSignal()
    signal cancelCheckVersionSignal()
    signal finishDeleteUpdateFolder()
    signal finishUnzipSignal(string filename)
    signal cancelUnzipSignal()
    signal finishDownload(string filename, int resultReponse)
    signal startExtract(string strDownloadFile)
    signal refreshWalkTest()
    signal refreshDataWalkTest()
    signal refreshNotificationWalkTest()
    signal changeIdOfMonitorPage()
    signal addTagForDeviceSuccess()
    signal addTagForChannelSuccess()
    signal removeTagForChannelSuccess()
    signal changeIsFocusOnMonitor()
    signal updateFail()
    signal addFailedBecauseOfMaxDeviceReached()
    signal devicesLeftOut(int count)
    signal projectOpenedCut(int count)
    signal tagsNotAdded(string tagNames)
    signal projectFileNotSaved(string fileName, int failure, string systemText)
    signal projectFileSaved(string fileName)
    signal projectFileChangedOnDisk(string fileName)
    signal projectHandedOver(string fileUrl)
    signal mainWindowAsked()
    signal projectHoldsTooManyUnits(int units)
    signal alertLogNotWritten(string folder)
    signal projectValuesDropped(string details)
    signal waitGetDataOnUDDScreenChanged(bool reqStatus)
    signal writeStrToLogFileExecuted(string content)

    // ---- Call log ----
    function _call(name, args, defaultValue) {
        var argList = Array.prototype.slice.call(args)
        // In place, without a change signal: bindings that call a method
        // must not depend on the log they write.
        callLog.push({ name: name, args: argList })
        if (returns !== undefined && returns !== null && returns.hasOwnProperty(name)) {
            var scripted = returns[name]
            if (typeof scripted === "function" && _isAnsweredLater(name)) {
                _later(function () { scripted.apply(null, argList) })
                return undefined
            }
            var answer = typeof scripted === "function" ? scripted.apply(null, argList) : scripted
            // Nothing scripted is a shape too: where the controller answers
            // a list, undefined is no answer of it.
            _checkShape(name, answer, "scripted answer", argList, true)
            return answer
        }
        // The fake's own answer, made from what the test set up (its lists,
        // pages, records), is held to the same shapes.
        _checkShape(name, defaultValue, "fake's answer", argList, false)
        return defaultValue
    }

    // Commands the controller answers after the call has returned. For a
    // command of the recording (controller_commands.json) the recording
    // tells; the list names those not recorded yet: a calculation on its own
    // thread, the question whether the
    // project changed (answered once a save in progress has ended). A
    // scripted function of one of them runs on a later turn of the event
    // loop, as the controller's signals come; a test that needs it inside the
    // call says so with _answerInsideCall(name) (after _reset()).
    readonly property var _answeredLater: ["askProjectChanged",
        "requestCalcExecCoordination", "requestCalcCheckFrequencies", "requestCalcMaximumNumberOfChannel",
        "executeCalcCheckFrequencies", "executeCalcMaximumNumberOfChannel", "executeStopCalc"]
    property var _insideCall: ({})
    function _answerInsideCall(name) {
        _insideCall[name] = true
    }
    function _isAnsweredLater(name) {
        var later = ControllerRecording.isCommandRecorded(name) ? ControllerRecording.answersLater(name)
                                                                : _answeredLater.indexOf(name) >= 0
        return later && !_insideCall.hasOwnProperty(name)
    }
    // Runs fn on a later turn of the event loop.
    function _later(fn) {
        Qt.callLater(fn)
    }

    // A command of the recording (controller_commands.json): answered as
    // _call answers; unless a test scripted it, the fake then emits what the
    // controller emitted for it: the signals that came inside the call before
    // it returns, those that came after on a later turn of the event loop.
    // The recorded step given the same arguments, else the command's first
    // one (the good outcome: a file written, imported or opened). The steps
    // of the scenario a test names in _scenario come first (an RF scan
    // stopped while its pass runs: "scan stopped mid-pass").
    property string _scenario: ""
    function _command(name, args, defaultValue) {
        var scripted = returns !== undefined && returns !== null && returns.hasOwnProperty(name)
        var answer = _call(name, args, defaultValue)
        if (!scripted)
            _actAsRecorded(ControllerRecording.commandStep(name, Array.prototype.slice.call(args), _scenario),
                           Array.prototype.slice.call(args))
        return answer
    }
    // For a command whose outcome a test scripts in the fake's own state (an
    // import's rows or error code): given the arguments of a recorded step,
    // the fake acts as recorded and answers true; otherwise false.
    function _actedAsRecordedStep(name, args) {
        var argList = Array.prototype.slice.call(args)
        var step = ControllerRecording.commandStep(name, argList, _scenario)
        if (step.matched !== true)
            return false
        _actAsRecorded(step, argList)
        return true
    }
    function _actAsRecorded(step, argList) {
        if (step.inside === undefined)
            return
        _emitRecorded(step.inside, step.arguments, argList)
        if (step.after.length > 0)
            _later(function () { _emitRecorded(step.after, step.arguments, argList) })
    }
    // Change signals of the fake's own properties: the property changes.
    readonly property var _recordedPropertyChanges: ({ projectFileBusyChanged: "projectFileBusy" })
    // A recorded value that was an argument of the call is the argument given.
    function _emitRecorded(emissions, recordedArgs, given) {
        emissions.forEach(function (e) {
            var values = e.values.map(function (v) {
                var i = typeof v === "string" ? recordedArgs.indexOf(v) : -1
                return i >= 0 ? given[i] : v
            })
            for (var n = 0; n < e.count; ++n) {
                if (_recordedPropertyChanges.hasOwnProperty(e.name))
                    fake[_recordedPropertyChanges[e.name]] = !fake[_recordedPropertyChanges[e.name]]
                else
                    fake[e.name].apply(fake, values)
            }
        })
    }

    // The situation of the recording a screen's test stands in (a phase of
    // controller_answers.json: "device settings of the Wren" say); "" for
    // none. Its answers are the fake's defaults, and a scripted answer to
    // arguments it holds is held to that answer's shape.
    property string _situation: ""
    // The slots read it from here, without a change signal: a binding that
    // calls a getter must not depend on the situation (a test moving to the
    // next state of its window would call the getter again, which the
    // controller never makes a binding do).
    readonly property var _standing: ({ situation: "" })
    // A situation the recording does not hold would answer nothing of it.
    on_SituationChanged: {
        _standing.situation = _situation
        if (_situation !== "" && !ControllerRecording.hasPhase(_situation))
            throw new TypeError("the recording holds no situation \"" + _situation + "\"")
    }
    // The real controller's recorded answer to these arguments
    // (controller_answers.json) in the test's situation, else its first
    // recorded answer to them, else the fallback.
    function _recorded(name, args, fallback) {
        var argList = Array.prototype.slice.call(args)
        if (_standing.situation !== "" && ControllerRecording.hasValueIn(_standing.situation, name, argList))
            return ControllerRecording.valueIn(_standing.situation, name, argList)
        return ControllerRecording.hasValue(name, argList) ? ControllerRecording.value(name, argList) : fallback
    }
    // Only the answer recorded in the test's situation, else the fallback:
    // for what the fake otherwise makes from the test's own records (a page
    // the test did not set up is the situation's page).
    function _recordedHere(name, args, fallback) {
        var argList = Array.prototype.slice.call(args)
        if (_standing.situation !== "" && ControllerRecording.hasValueIn(_standing.situation, name, argList))
            return ControllerRecording.valueIn(_standing.situation, name, argList)
        return fallback
    }

    // A scripted answer must have the shape of the real controller's answer
    // (kinds, element types, keys, a leading "--", number formats): one of
    // another shape tests the document against an answer the program never
    // gives. A test that needs such an answer says so by name with
    // _allowAnswerUnlikeController(name) (after _reset()).
    property var _unchecked: ({})
    function _allowAnswerUnlikeController(name) {
        _unchecked[name] = true
    }
    function _checkShape(name, answer, what, argList, evenNothing) {
        if ((answer === undefined && !evenNothing) || _unchecked.hasOwnProperty(name))
            return
        var why = ControllerRecording.mismatch(name, answer, argList, _standing.situation)
        if (why !== "")
            throw new TypeError("the " + what + " of " + name + " is not one the controller gives: " + why)
    }

    function _calls() {
        return callLog.map(function (c) { return c.name })
    }

    function _callsTo(name) {
        return callLog.filter(function (c) { return c.name === name }).map(function (c) { return c.args })
    }

    function _clearCalls() {
        callLog.length = 0
    }

    function _reset() {
        callLog.length = 0
        returns = ({})
        _unchecked = ({})
        _insideCall = ({})
        _situation = ""
        _scenario = ""
        usingEnglish = true
        startupWait = ""
        finishedInitialization = false
        multiPointChecked = undefined
        fake.ProjectPropertiesRunning = ({ projectname: "New Project" })
        openingWindows = []
        screenIndex = 0
        selectedScreen = ({ x: 0, y: 0, width: 1920, height: 1080 })
        _setModes(false, false)
    }

    function _setModes(limit, onlyMonitorMode) {
        limitMode = limit
        onlyMonitor = onlyMonitorMode
    }

    // ---- Methods ----
    // Start-up: initAppcontroller announces its end as the real one does.
    function initAppcontroller() {
        _call("initAppcontroller", arguments, undefined)
        finishedInitialization = true
        initializationFinished()
    }
    function getFinishedInitialization() { return _call("getFinishedInitialization", arguments, finishedInitialization) }
    function startDisplayMainwindow() {
        _call("startDisplayMainwindow", arguments, undefined)
        displayMainWindowChanged()
    }

    function isUsingEnglish() { return _call("isUsingEnglish", arguments, usingEnglish) }
    function getAppVer() { return _call("getAppVer", arguments, "1.0.0") }
    function getAppCopyrights() { return _call("getAppCopyrights", arguments, "© Brennick. All rights reserved; not to be passed on.") }
    function getValidFreqRangeMsg() { return _call("getValidFreqRangeMsg", arguments, _recorded("getValidFreqRangeMsg", arguments, "Frequency have to from 150 to 2000")) }
    function getMultiPointChecked() {
        return _call("getMultiPointChecked", arguments, multiPointChecked !== undefined ? multiPointChecked
                                                        : _recorded("getMultiPointChecked", arguments, false))
    }
    function resetAllMultiPointOfChannels() { return _call("resetAllMultiPointOfChannels", arguments, undefined) }
    function getCorrectFreqByNormalStep(inFreq) { return _call("getCorrectFreqByNormalStep", arguments, _recorded("getCorrectFreqByNormalStep", arguments, _snap25kHz(inFreq))) }
    function correctFreqByStep(inFreq) { return _call("correctFreqByStep", arguments, inFreq) }
    function snapFrequencyTo25kHzGrid(mhz) { return _call("snapFrequencyTo25kHzGrid", arguments, FrequencyEntryRules.snapTo25kHzGrid(mhz)) }
    function clampedFrequencyTo25kHzGrid(typed) {
        return _call("clampedFrequencyTo25kHzGrid", arguments, FrequencyEntryRules.clampedTo25kHzGrid(typed))
    }
    function normalizedFrequency(typed, isRangeType, isFreqStart, modelBand, correctAgain, low, high) {
        return _call("normalizedFrequency", arguments, FrequencyEntryRules.normalized(
                         typed, isRangeType, isFreqStart, modelBand === undefined ? "" : modelBand,
                         correctAgain === undefined ? true : correctAgain,
                         low === undefined ? NaN : low, high === undefined ? NaN : high))
    }
    function frequencyInReach(typed, modelBand, low, high) {
        return _call("frequencyInReach", arguments, FrequencyEntryRules.inReach(typed, modelBand, low, high))
    }
    function frequencyRangeInOrder(start, end) {
        return _call("frequencyRangeInOrder", arguments, FrequencyEntryRules.rangeInOrder(start, end))
    }
    function frequencyRangeFree(ranges, start, end, skipIndex) {
        return _call("frequencyRangeFree", arguments, FrequencyEntryRules.rangeFree(ranges, start, end, skipIndex))
    }
    function frequencyRefusal(typed, modelBand, low, high) {
        return _call("frequencyRefusal", arguments, FrequencyEntryRules.refusal(typed, modelBand, low, high))
    }
    function frequencyReach(modelBand, low, high) {
        return _call("frequencyReach", arguments, FrequencyEntryRules.reach(modelBand, low, high))
    }
    function sameFrequency(a, b) { return _call("sameFrequency", arguments, FrequencyEntryRules.sameFrequency(a, b)) }
    function modelBandKey(modelName, bandName) { return _call("modelBandKey", arguments, FrequencyEntryRules.modelBandKey(modelName, bandName)) }

    // Screen geometry and the open-window list.
    function getCurrentScreenIndex(nPosX, nBaseScreenWidth) { return _call("getCurrentScreenIndex", arguments, screenIndex) }
    function recalculateScreenGeometry(x, y) { return _call("recalculateScreenGeometry", arguments, undefined) }
    function getPosXOfSelectedScreen() { return _call("getPosXOfSelectedScreen", arguments, selectedScreen.x) }
    function getPosYOfSelectedScreen() { return _call("getPosYOfSelectedScreen", arguments, selectedScreen.y) }
    function getWidthOfSelectedScreen() { return _call("getWidthOfSelectedScreen", arguments, selectedScreen.width) }
    function getHeightOfSelectedScreen() { return _call("getHeightOfSelectedScreen", arguments, selectedScreen.height) }
    function openNewWindows(strWindowsName) {
        if (strWindowsName !== "" && openingWindows.indexOf(strWindowsName) < 0)
            openingWindows = openingWindows.concat([strWindowsName])
        return _call("openNewWindows", arguments, undefined)
    }
    function removeWindows(strWindowsName) {
        if (strWindowsName !== "")
            openingWindows = openingWindows.filter(function (n) { return n !== strWindowsName })
        return _call("removeWindows", arguments, undefined)
    }

    // Modes, tabs and the menus' commands. The slots that emit a signal in
    // the controller log their call first and then emit it, so the log shows
    // what ran inside them.
    function checkLimitMode() { return _call("checkLimitMode", arguments, modeState.limit || modeState.onlyMonitor) }
    function startupNotice() { return _call("startupNotice", arguments, "") }
    function checkOnlyMonitor() { return _call("checkOnlyMonitor", arguments, modeState.onlyMonitor) }
    function updateOnlyMonitorMode() { _call("updateOnlyMonitorMode", arguments, undefined); preferenceChanged() }
    function setCurrentTab(tab) { _call("setCurrentTab", arguments, undefined); tabChanged(tab) }
    function getLimitFunctionPassChecked() { return _call("getLimitFunctionPassChecked", arguments, _recorded("getLimitFunctionPassChecked", arguments, false)) }
    function switchToFullMode() { _call("switchToFullMode", arguments, undefined); refreshSwitchToFullMode() }
    function updateStatusNewProject(value) { return _call("updateStatusNewProject", arguments, undefined) }
    function requestNewProject() { return _call("requestNewProject", arguments, undefined) }
    function setBgColorOnlyMonitor() { return _call("setBgColorOnlyMonitor", arguments, undefined) }
    function numberDeviceOnDeviceList() { return _call("numberDeviceOnDeviceList", arguments, _recorded("numberDeviceOnDeviceList", arguments, 0)) }
    function getPathOfFileOpenOrSave() { return _call("getPathOfFileOpenOrSave", arguments, "file:///tmp") }
    function savePathOfFiles(path) { return _call("savePathOfFiles", arguments, undefined) }
    function convertUrlToLocalFile(url) {
        var text = String(url)
        return _call("convertUrlToLocalFile", arguments, text.indexOf("file://") === 0 ? text.substring(7) : text)
    }
    function getPathOfProjectFile() { return _call("getPathOfProjectFile", arguments, "") }
    // Unchanged, as the controller answers for a new or just saved project;
    // a test of a changed project scripts it.
    function isProjectChanged() { return _call("isProjectChanged", arguments, false) }
    // The controller answers later, once a save being written has ended: the
    // fake on the next turn of the event loop, with isProjectChanged's answer.
    function askProjectChanged(answer) {
        _call("askProjectChanged", arguments, undefined)
        if (_isAnsweredLater("askProjectChanged"))
            _later(function () { answer(isProjectChanged()) })
        else
            answer(isProjectChanged())
    }
    // Opened and written in the background: the busy flag is set inside the
    // call, the end comes later (a scripted function answers later).
    function importProject(fileName) { return _command("importProject", arguments, undefined) }
    function exportProject(fileName, bSaveAs) { return _command("exportProject", arguments, undefined) }
    function saveProject() { return _command("saveProject", arguments, undefined) }
    function overwriteProject() { return _call("overwriteProject", arguments, undefined) }
    function saveTagList() { return _call("saveTagList", arguments, undefined) }
    function importDeviceListInfo(fileName) { return _command("importDeviceListInfo", arguments, undefined) }
    function importModelProfile(fileName, isFromMenu) { return _call("importModelProfile", arguments, undefined) }
    function exportDeviceList(fileName, flag) { return _command("exportDeviceList", arguments, undefined) }
    function exportModelProfile(fileName, isNewModel, isFromMenu) { return _call("exportModelProfile", arguments, undefined) }
    // Ends the report inside the call, as the controller does; scripting
    // the call false makes it a report that could not be written.
    // A report written tells its progress's end (9: the report, 7: done) first.
    function exportChannelListReport(fileName) {
        var written = _call("exportChannelListReport", arguments, true) !== false
        if (written)
            processSuccess(9, 7)
        printPDFReportFinished(written)
    }
    function channelListForReport() { return _call("channelListForReport", arguments, []) }
    function printPdf(aImageList, pathOutput, flagWT, numberOfPage) { return _call("printPdf", arguments, undefined) }
    function collectionInfoDeviceSetting(idDeviceArray) { return _command("collectionInfoDeviceSetting", arguments, undefined) }
    // Without a unit identifier in the selection both answer false, as the
    // controller does; otherwise true unless scripted.
    function isSimilarModelBand(idDeviceArray) { return _call("isSimilarModelBand", arguments, _hasIds(idDeviceArray)) }
    function isDevicesEnable(idDeviceArray) { return _call("isDevicesEnable", arguments, _hasIds(idDeviceArray)) }
    function _hasIds(idDeviceArray) {
        return String(idDeviceArray).split(":").some(function (piece) { return /^\s*-?\d+\s*$/.test(piece) })
    }
    function unmatchAllDeviceMatching() { return _call("unmatchAllDeviceMatching", arguments, undefined) }
    function requestRefreshUnmatchedDevice() { return _call("requestRefreshUnmatchedDevice", arguments, undefined) }
    function deleteMultiChannels(channelIDArray) { return _call("deleteMultiChannels", arguments, undefined) }
    function getCurrentPageIdOfMonitor() { return _call("getCurrentPageIdOfMonitor", arguments, _recorded("getCurrentPageIdOfMonitor", arguments, 1)) }
    function deleteGroupArr(idPage, arr) { return _call("deleteGroupArr", arguments, undefined) }
    function changleLangure(language) { return _call("changleLangure", arguments, undefined) }
    // Installs the translation as the controller does ("japanese" or
    // "english") and retranslates the engine before the signal.
    function changeTransLator(trans) {
        _call("changeTransLator", arguments, undefined)
        _installTranslation(trans)
        languageChanged()
    }
    // As the controller, no second retranslation while a change of language
    // is announced (the engine has just had it): this handler is connected
    // before any document's, so it marks the announcement first.
    property bool _announcingLanguage: false
    onLanguageChanged: {
        _announcingLanguage = true
        Qt.callLater(function () { _announcingLanguage = false })
    }
    function retranslate() {
        _call("retranslate", arguments, undefined)
        if (!_announcingLanguage)
            _retranslateEngine()
    }

    // ---- Main window and start-up ----
    // Available size under a point of the desktop and the width of all
    // screens together, settable.
    property int maxWidthOfAllScreens: 1920
    property int availableHeightAt: 1040
    property int availableWidthAt: 1920
    // The running project's properties as the main window reads them
    // (appController.ProjectPropertiesRunning.projectname); the property
    // itself comes from the C++ base, as a QML name cannot begin with a capital.
    Component.onCompleted: fake.ProjectPropertiesRunning = ({ projectname: "New Project" })
    function getCurrentScreenAvailableHeigth(x, y, screenHeight) { return _call("getCurrentScreenAvailableHeigth", arguments, availableHeightAt) }
    function getCurrentScreenAvailableWidth(x, y, screenHeight) { return _call("getCurrentScreenAvailableWidth", arguments, availableWidthAt) }
    function getMaxWidthOfAllScreens() { return _call("getMaxWidthOfAllScreens", arguments, maxWidthOfAllScreens) }
    function handleAutoUpdateAppVersion() { return _call("handleAutoUpdateAppVersion", arguments, undefined) }
    function refreshNewProjectChanged() { return _call("refreshNewProjectChanged", arguments, undefined) }
    function deleteMultiUnit(idDeviceArray) { return _call("deleteMultiUnit", arguments, undefined) }

    // The controller's 25 kHz snap of a fraction of a MHz (nearest grid
    // point, ties upwards, at most 0.975).
    function _snap25kHz(inFreq) {
        for (var i = 0; i < 39; ++i) {
            var low = i * 25 / 1000, high = (i + 1) * 25 / 1000
            if (inFreq === low)
                return low
            if (inFreq > low && inFreq < high)
                return (inFreq - low < high - inFreq) ? low : high
        }
        return inFreq >= 0.975 ? 0.975 : 0.0
    }
}
