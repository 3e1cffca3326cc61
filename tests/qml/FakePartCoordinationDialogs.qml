import QtQml 2.15
import Spectrall.Test 1.0

// Fake controller slots called by the frequency plan, exclusion, inclusion and TV channel windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartMonitorPanels {
    id: fakeCoordinationDialogs

    // ---- Frequency plan: the working list of histories ----
    // A history is { name, channels, items: [HistoryItem records] }. fpSaved
    // are the project's histories; frequencyPlanRunningListInitial() copies
    // them into fpWorking, appends a new history of fpNewChannels channels
    // and tells the chart (frequencyPlanMapChanged), as the controller does.
    // A run ends after the call as the controller's recorded run did
    // (frequencyPlanRunningChanged, finishedExecuteStopCalc), without a
    // result. A test that holds the run scripts executeCalcExecCoordinationHistory;
    // _fpFinishRun() then plays its result, and the test emits
    // finishedExecuteStopCalc() when it wants it (executeStopCalc() emits it
    // inside the call, as the controller does).
    property var fpSaved: []
    property var fpWorking: []
    property int fpNewChannels: 3
    property int fpRunning: -1
    property var fpApplied: ({ his: -1, item: -1 })
    property int fpRiskShow: 1
    // What frequencyBlockersOfHistory answers for every history.
    property var fpBlockers: []

    function _fpReset() {
        CoordinationDialogsRecords.clear()
        fpSaved = []
        fpWorking = []
        fpNewChannels = 3
        fpRunning = -1
        fpApplied = { his: -1, item: -1 }
        fpRiskShow = 1
        fpBlockers = []
        fpChangedByResult = { back: [], out: [] }
    }
    // A result record: frequencies is a list of [frequency, risk, lock, model, band, stability].
    function _fpResult(id, concerned, txIm, frequencies) {
        var items = (frequencies || [[470.125, 0, false, "KLV-Q7740", "ZA1", 1]]).map(function (f) {
            return CoordinationDialogsRecords.frequencyItem(f[0], f[1], f[2], f[3], f[4], f[5])
        })
        return CoordinationDialogsRecords.historyItem(id, concerned, txIm, items)
    }
    // A history with results numbered 1 … count.
    function _fpHistory(name, channels, count) {
        var items = []
        for (var i = 0; i < count; ++i)
            items.push(_fpResult(i + 1, i % 3, i % 2, null))
        return { name: name, channels: channels, items: items }
    }
    function _fpValid(h) { return h >= 0 && h < fpWorking.length }
    function _fpValidItem(h, i) { return _fpValid(h) && i >= 0 && i < fpWorking[h].items.length }
    function _fpNextName() {
        var n = fpSaved.length + 1
        var names = fpWorking.map(function (h) { return h.name })
        while (names.indexOf("History#" + n) >= 0)
            ++n
        return "History#" + n
    }
    // The end of the running history's run: adds a result unless empty, then
    // reports the result (queued in the controller; here when the test says).
    function _fpFinishRun(withResult) {
        var h = fpRunning
        if (withResult && _fpValid(h)) {
            var maxId = 0
            fpWorking[h].items.forEach(function (item) { maxId = Math.max(maxId, item.id) })
            fpWorking[h].items.push(_fpResult(maxId + 1, 1, 1, null))
        }
        frequencyPlanRunningChanged()
    }

    function getRiskShowFromPreference() { return _call("getRiskShowFromPreference", arguments, fpRiskShow) }
    function frequencyPlanRunningListInitial() {
        _call("frequencyPlanRunningListInitial", arguments, undefined)
        fpWorking = fpSaved.map(function (h) { return { name: h.name, channels: h.channels, items: h.items.slice() } })
        fpWorking.push({ name: _fpNextName(), channels: fpNewChannels, items: [] })
        // The chart takes the new working plan's copy of the applied result.
        frequencyPlanMapChanged()
    }
    function getListHistoryName() { return _call("getListHistoryName", arguments, fpWorking.map(function (h) { return h.name })) }
    function listHistoryName() { return _call("listHistoryName", arguments, fpWorking.map(function (h) { return h.name })) }
    function getHistoryName(indexHis) { return _call("getHistoryName", arguments, _fpValid(indexHis) ? fpWorking[indexHis].name : "") }
    function getFirstHistoryName() { return _call("getFirstHistoryName", arguments, _fpValid(0) ? fpWorking[0].name : "") }
    function numberOfChannelInHistory(indexHis) { return _call("numberOfChannelInHistory", arguments, _fpValid(indexHis) ? fpWorking[indexHis].channels : 0) }
    // What channelsWithoutBandOfHistory answers for every history.
    property var fpWithoutBand: []
    function channelsWithoutBandOfHistory(indexHis) { return _call("channelsWithoutBandOfHistory", arguments, _fpValid(indexHis) ? fpWithoutBand : []) }
    // What channelsChangedByResult answers for every result: the channels it
    // brings back ("back") and takes out ("out").
    property var fpChangedByResult: ({ back: [], out: [] })
    function channelsChangedByResult(indexHis, indexHisItem) { return _call("channelsChangedByResult", arguments, _fpValid(indexHis) ? fpChangedByResult : { back: [], out: [] }) }
    function frequencyBlockersOfHistory(indexHis) { return _call("frequencyBlockersOfHistory", arguments, _fpValid(indexHis) ? fpBlockers : []) }
    function numHistoryItemOfHistory(indexHis) { return _call("numHistoryItemOfHistory", arguments, _fpValid(indexHis) ? fpWorking[indexHis].items.length : 0) }
    function setIndexHistoryCalculateOfRunning(indexHis) { fpRunning = indexHis; return _call("setIndexHistoryCalculateOfRunning", arguments, undefined) }
    function executeCalcExecCoordinationHistory(isTxsImCalc, indexHistory) { return _command("executeCalcExecCoordinationHistory", arguments, undefined) }
    // The calculation thread ends its round first: the end comes after the call.
    function executeStopCalc() {
        _call("executeStopCalc", arguments, undefined)
        if (_isAnsweredLater("executeStopCalc"))
            _later(function () { finishedExecuteStopCalc() })
        else
            finishedExecuteStopCalc()
    }
    function executeResetAlgorithm() { return _call("executeResetAlgorithm", arguments, undefined) }
    function compareCurrentChooseHistoryItemWithFinalApply(indexHis, indexHisItem) {
        return _call("compareCurrentChooseHistoryItemWithFinalApply", arguments,
                     _fpValidItem(indexHis, indexHisItem) && !(fpApplied.his === indexHis && fpApplied.item === indexHisItem))
    }
    function saveListHistory(indexHis, indexHisItem) { return _call("saveListHistory", arguments, undefined) }
    function getlistItemOfHistory(indexHis) { return _call("getlistItemOfHistory", arguments, _fpValid(indexHis) ? fpWorking[indexHis].items.slice() : []) }
    function checkDuplicateHistoryName(newNameHis, indexHis) {
        return _call("checkDuplicateHistoryName", arguments,
                     fpWorking.some(function (h, i) { return i !== indexHis && h.name === newNameHis }))
    }
    function updateHistoryName(indexHis, newNameHis) {
        _call("updateHistoryName", arguments, undefined)
        if (_fpValid(indexHis)) {
            fpWorking[indexHis].name = newNameHis
            updateHistoryNameSuccess()
        }
    }
    function deleteHistory(indexHis) {
        _call("deleteHistory", arguments, undefined)
        if (_fpValid(indexHis)) {
            if (fpApplied.his === indexHis)
                fpApplied = { his: -1, item: -1 }
            fpWorking.splice(indexHis, 1)
            deleteHistoryNameSuccess()
            // The chart and its legend let go of a deleted applied result.
            frequencyPlanMapChanged()
        }
    }
    function updateModelWhenListHistoryEmpty() {
        _call("updateModelWhenListHistoryEmpty", arguments, undefined)
        if (fpWorking.length === 0) {
            fpWorking.push({ name: "History#1", channels: fpNewChannels, items: [] })
            fpApplied = { his: -1, item: -1 }
        }
    }
    function getIdOfHistoryItemSelect(indexHis, indexHisItem) { return _call("getIdOfHistoryItemSelect", arguments, _fpValidItem(indexHis, indexHisItem) ? fpWorking[indexHis].items[indexHisItem].id : -1) }
    function getIndexOfHistoryItemFromId(indexHis, idHisItem) {
        return _call("getIndexOfHistoryItemFromId", arguments,
                     _fpValid(indexHis) ? fpWorking[indexHis].items.map(function (item) { return item.id }).indexOf(idHisItem) : -1)
    }
    function sortFrequencyPlanRunningList(nColumnIndex, sortUp, indexHis, indexHisItem) {
        _call("sortFrequencyPlanRunningList", arguments, undefined)
        if (nColumnIndex <= 2 && _fpValid(indexHis)) {
            var key = ["id", "numberChannel", "concernedChannel"][nColumnIndex]
            fpWorking[indexHis].items.sort(function (a, b) { return sortUp ? a[key] - b[key] : b[key] - a[key] })
        } else if (nColumnIndex > 2 && _fpValidItem(indexHis, indexHisItem)) {
            CoordinationDialogsRecords.sortFrequencyItems(fpWorking[indexHis].items[indexHisItem], nColumnIndex, sortUp)
        }
        frequencyPlanRunningItemChanged()
    }
    function getFrequencyList(indexHis, indexHisItem) { return _call("getFrequencyList", arguments, _fpValidItem(indexHis, indexHisItem) ? CoordinationDialogsRecords.frequencyItemsOf(fpWorking[indexHis].items[indexHisItem]) : []) }
    function getSpacingList(indexHis, indexHisItem) { return _call("getSpacingList", arguments, _fpValidItem(indexHis, indexHisItem) ? CoordinationDialogsRecords.spacingItemsOf(fpWorking[indexHis].items[indexHisItem]) : []) }
    function getTXIMCheck(indexHis, indexHisItem) { return _call("getTXIMCheck", arguments, _fpValidItem(indexHis, indexHisItem) ? fpWorking[indexHis].items[indexHisItem].txImCheck === 1 : false) }
    function updateChannelListFromFrequencyPlan(indexHis, indexHisItem) {
        if (_fpValidItem(indexHis, indexHisItem))
            fpApplied = { his: indexHis, item: indexHisItem }
        return _command("updateChannelListFromFrequencyPlan", arguments, undefined)
    }
    function updateCalculateConditions(indexHis) { return _call("updateCalculateConditions", arguments, undefined) }

    // ---- Exclusions: the working list and the project list ----
    // Records of CoordinationDialogsRecords.exclusion(); exProject holds the
    // project's own rows ("E"), exDerived the TV channel ("T") and RF scan
    // ("S") rows a rebuild appends. The list operations emit their signals
    // inside the call, as the controller does. exImportResult scripts an
    // import: a list of [name, type, start, end] rows, or an error code.
    property var exProject: []
    property var exDerived: []
    property var exWorking: []
    property var exFlags: ({ us: false, tv: false })
    property var exImportResult: []

    function _exReset() {
        mpLibrary = []
        exProject = []
        exDerived = []
        exWorking = []
        exFlags = { us: false, tv: false }
        exImportResult = []
    }
    function _exRow(id, symbolType, name, start, end) {
        return CoordinationDialogsRecords.exclusion(id, symbolType, name, 1, start, end, true, false, "")
    }
    function _exCopy(r) {
        return CoordinationDialogsRecords.exclusion(r.id, r.symbolType, r.exclusionName, r.frequencyType, r.freqStart,
                                                    r.freqEnd, r.checked, r.im, r.note)
    }
    function _exIds(rows) { return rows.map(function (r) { return r.id + ":" }).join("") }
    function _exManual() { return exWorking.filter(function (r) { return r.symbolType === "E" }) }
    function _exSplit(ids) { return String(ids).split(":").filter(function (t) { return t !== "" }).map(Number) }

    function getMaxValidFreq() { return _call("getMaxValidFreq", arguments, _recorded("getMaxValidFreq", arguments, 2000.0)) }
    function exclusionListRunningInitial() {
        _call("exclusionListRunningInitial", arguments, undefined)
        exWorking = exProject.map(_exCopy).concat(exDerived.map(_exCopy))
    }
    function exclusionListRunning(includeTV, includeUS) {
        return _call("exclusionListRunning", arguments, exWorking.filter(function (r) {
            return r.symbolType === "E" || (r.symbolType === "T" && includeTV) || (r.symbolType === "S" && includeUS)
        }))
    }
    function saveToExclusion(isFinal) {
        _call("saveToExclusion", arguments, undefined)
        exProject = _exManual().map(_exCopy)
        exclusionMapChanged()
        userScanMapChanged()
        tvChannelSettingMapChanged()
        exclusionItemChanged()
    }
    function getAllIDOfExclusionList() { return _call("getAllIDOfExclusionList", arguments, _exIds(_exManual())) }
    function getIndexExclusionFromExclusionID(exclusionID) {
        return _call("getIndexExclusionFromExclusionID", arguments, exclusionID < 0 ? -1 : exWorking.findIndex(function (r) {
            return r.id === exclusionID && r.symbolType === "E"
        }))
    }
    function getArrayIdExclusionHighlight(exclusionIDArray) {
        var project = exProject.map(function (r) { return r.id })
        return _call("getArrayIdExclusionHighlight", arguments,
                     _exSplit(exclusionIDArray).filter(function (id) { return project.indexOf(id) >= 0 }).map(function (id) { return id + ":" }).join(""))
    }
    function getFirstShiftExclusion(exclusionIDArray, indexFirstShift) {
        var project = exProject.map(function (r) { return r.id })
        var indexes = _exSplit(exclusionIDArray).map(function (id) { return project.indexOf(id) })
        return _call("getFirstShiftExclusion", arguments, indexes.indexOf(indexFirstShift) >= 0 ? indexFirstShift
                     : indexes.length > 0 ? indexes[0] : -1)
    }
    function getIdFromIndexOfExclusion(indexFirstShift) {
        return _call("getIdFromIndexOfExclusion", arguments, indexFirstShift >= 0 && indexFirstShift < exProject.length ? exProject[indexFirstShift].id : -1)
    }
    function sortExclusionRunningList(nColumnIndex, sortUp) {
        _call("sortExclusionRunningList", arguments, undefined)
        var key = function (r) {
            return [r.symbolType + String(1000 + r.id), r.exclusionName, r.frequencyType, r.freqStart, r.freqEnd, r.im ? 1 : 0][nColumnIndex]
        }
        exWorking.sort(function (a, b) {
            var ka = key(a), kb = key(b)
            var order = ka < kb ? -1 : (ka > kb ? 1 : 0)
            return sortUp ? order : -order
        })
        exclusionRunningItemChanged()
    }
    function selectAllExclusions(bSelected, bShowTVCH, bShowUserScan) {
        _call("selectAllExclusions", arguments, undefined)
        exWorking.forEach(function (r) {
            if (r.symbolType === "E" || (r.symbolType === "T" && bShowTVCH) || (r.symbolType === "S" && bShowUserScan))
                r.checked = bSelected
        })
    }
    function getListShiftExclusionId(firstIndex, secondIndex) {
        var low = Math.min(firstIndex, secondIndex), high = Math.max(firstIndex, secondIndex)
        return _call("getListShiftExclusionId", arguments, low < 0 || high >= exWorking.length ? ""
                     : _exIds(exWorking.slice(low, high + 1).filter(function (r) { return r.symbolType === "E" })))
    }
    function updateCheckUserScan_TVChannel_Global(checkUserScan, checkTVChannel) {
        exFlags = { us: checkUserScan, tv: checkTVChannel }
        return _call("updateCheckUserScan_TVChannel_Global", arguments, undefined)
    }
    function isCheckTVChannelGlobal() { return _call("isCheckTVChannelGlobal", arguments, exFlags.tv) }
    function addExclusionRunning() {
        _call("addExclusionRunning", arguments, undefined)
        var id = 1 + _exManual().reduce(function (m, r) { return Math.max(m, r.id) }, 0)
        exWorking.push(_exRow(id, "E", "Exclusion" + (id < 10 ? "0" : "") + id, 150.0, 2000.0))
        exclusionRunningItemChanged()
    }
    function deleteMultiExclusions(ids) {
        _call("deleteMultiExclusions", arguments, undefined)
        var gone = _exSplit(ids)
        exWorking = exWorking.filter(function (r) { return !(r.symbolType === "E" && gone.indexOf(r.id) >= 0) })
        exclusionRunningItemChanged()
    }
    function importOfExclusion(fileName) {
        _call("importOfExclusion", arguments, undefined)
        if (_actedAsRecordedStep("importOfExclusion", arguments))
            return
        if (typeof exImportResult === "number") {
            errorFromFileManager(4, exImportResult)
            return
        }
        exWorking = exImportResult.map(function (row, i) { return _exRow(i + 1, "E", row[0], row[2], row[3]) })
        exclusionRunningItemChanged()
    }
    function exportOfExclusion(fileName) { return _command("exportOfExclusion", arguments, undefined) }
    function isChecktoExportExclusionList() {
        return _call("isChecktoExportExclusionList", arguments, exWorking.length === 0 ? -1 : (exWorking.some(function (r) { return r.checked }) ? 1 : 0))
    }

    // ---- Inclusions: the working list and the project list ----
    // Records of CoordinationDialogsRecords.inclusion(); inTVChannels are
    // the current TV channel setting's channels (tvChannel() records).
    property var inProject: []
    property var inWorking: []
    property var inTVChannels: []
    property var inImportResult: []

    function _inReset() {
        inProject = []
        inWorking = []
        inTVChannels = []
        inImportResult = []
    }
    function _inRow(id, name, start, end) {
        return CoordinationDialogsRecords.inclusion(id, id, name, 1, 0, start, end, true, "")
    }
    function _inTVChannel(tvChNo, start, end, avoided) {
        return CoordinationDialogsRecords.tvChannel(tvChNo, "Canada_" + (tvChNo - 14), start, end, avoided)
    }
    function _inCopy(r) {
        return CoordinationDialogsRecords.inclusion(r.id, r.inclusionNumber, r.name, r.freqType, r.tvCh, r.freqStart,
                                                    r.freqEnd, r.checked, r.note)
    }
    function inclusionListRunning() { return _call("inclusionListRunning", arguments, inWorking.slice()) }
    function inclusionListRunningInitial() {
        _call("inclusionListRunningInitial", arguments, undefined)
        inWorking = inProject.map(_inCopy)
    }
    function saveToInclusion(isFinal) {
        _call("saveToInclusion", arguments, undefined)
        inProject = inWorking.slice()
        inclusionMapChanged()
        inclusionItemChanged()
        inclusionRunningItemChanged()
    }
    function getAllIDOfInclusionList() { return _call("getAllIDOfInclusionList", arguments, _exIds(inWorking)) }
    function getIndexInclusionFromInclusionID(inclusionID) {
        return _call("getIndexInclusionFromInclusionID", arguments, inclusionID < 0 ? -1 : inWorking.findIndex(function (r) { return r.id === inclusionID }))
    }
    function getArrayIdInclusionHighlight(inclusionIDArray) {
        var project = inProject.map(function (r) { return r.id })
        return _call("getArrayIdInclusionHighlight", arguments,
                     _exSplit(inclusionIDArray).filter(function (id) { return project.indexOf(id) >= 0 }).map(function (id) { return id + ":" }).join(""))
    }
    function getFirstShiftInclusion(inclusionIDArray, indexFirstShift) {
        var project = inProject.map(function (r) { return r.id })
        var indexes = _exSplit(inclusionIDArray).map(function (id) { return project.indexOf(id) })
        return _call("getFirstShiftInclusion", arguments, indexes.indexOf(indexFirstShift) >= 0 ? indexFirstShift
                     : indexes.length > 0 ? indexes[0] : -1)
    }
    function getIdFromIndexOfInclusion(indexFirstShift) {
        return _call("getIdFromIndexOfInclusion", arguments, indexFirstShift < inProject.length ? inProject[indexFirstShift].id : -1)
    }
    function sortInclusionList(nColumnIndex, sortUp) {
        _call("sortInclusionList", arguments, undefined)
        var key = ["inclusionNumber", "name", "freqType", "tvCh", "freqStart", "freqEnd"][nColumnIndex] || "inclusionNumber"
        inWorking.sort(function (a, b) {
            var order = a[key] < b[key] ? -1 : (a[key] > b[key] ? 1 : 0)
            return sortUp ? order : -order
        })
        inclusionRunningItemChanged()
    }
    function getListShiftInclusionId(firstIndex, secondIndex) {
        var low = Math.min(firstIndex, secondIndex), high = Math.max(firstIndex, secondIndex)
        return _call("getListShiftInclusionId", arguments, high >= inWorking.length ? "" : _exIds(inWorking.slice(low, high + 1)))
    }
    function showedFrequencyListTVChannel() {
        return _call("showedFrequencyListTVChannel", arguments, inTVChannels.filter(function (c) { return !c.select }))
    }
    function addInclusionRunning() {
        _call("addInclusionRunning", arguments, undefined)
        var id = 1 + inWorking.reduce(function (m, r) { return Math.max(m, r.id) }, 0)
        var number = inWorking.length + 1
        var row = CoordinationDialogsRecords.inclusion(id, number, "Inclusion" + (number < 10 ? "0" : "") + number, 1, 0,
                                                       150.0, 2000.0, true, "")
        inWorking.push(row)
        inclusionRunningItemChanged()
    }
    function deleteMultiInclusions(ids) {
        _call("deleteMultiInclusions", arguments, undefined)
        var gone = _exSplit(ids)
        inWorking = inWorking.filter(function (r) { return gone.indexOf(r.id) < 0 })
        inclusionRunningItemChanged()
    }
    function importOfInclusion(fileName) {
        _call("importOfInclusion", arguments, undefined)
        if (_actedAsRecordedStep("importOfInclusion", arguments))
            return
        if (typeof inImportResult === "number") {
            errorFromFileManager(5, inImportResult)
            return
        }
        inWorking = inImportResult.map(function (row, i) { return _inRow(i + 1, row[0], row[2], row[3]) })
        inclusionRunningItemChanged()
    }
    function exportOfInclusion(fileName) { return _command("exportOfInclusion", arguments, undefined) }
    function isChecktoExportInclusionList() {
        return _call("isChecktoExportInclusionList", arguments, inWorking.length === 0 ? -1 : (inWorking.some(function (r) { return r.checked }) ? 1 : 0))
    }

    // ---- Device profile library for the model profile chooser ----
    // [{ manufactureID, manufactureName, models: [{ modelID, modelName, bands: [names] }] }],
    // answered as the controller's records (a band's id: its place from 1).
    property var mpLibrary: []

    function _mpMaker(id) { return mpLibrary.filter(function (m) { return m.manufactureID === id })[0] }
    function _mpBands(model) {
        return model ? model.bands.map(function (b, i) { return ProfilesRecords.band(i + 1, b, "", 0.025, 10, "", 0, 0) }) : []
    }
    function getManufacture() {
        return _call("getManufacture", arguments, mpLibrary.map(function (m) {
            return ProfilesRecords.manufacture(m.manufactureID, m.manufactureName)
        }))
    }
    function getModel(manufactureID) {
        var maker = _mpMaker(manufactureID)
        return _call("getModel", arguments, maker ? maker.models.map(function (m) { return ProfilesRecords.model(m.modelID, m.modelName) }) : [])
    }
    // With one argument, the bands of the manufacturer's first model.
    function getBand(manufactureID, modelID) {
        var maker = _mpMaker(manufactureID)
        var model = !maker ? null : (modelID === undefined ? maker.models[0]
                                                           : maker.models.filter(function (m) { return m.modelID === modelID })[0])
        return _call("getBand", arguments, _mpBands(model))
    }

    // ---- TV channel settings ----
    // tvCurrent is the current setting (a real TVChannelSetting record);
    // tvPresets maps "area|country|state|city" to a stored preset
    // { name, comment, guard, channels: [[number, start, end, select]] }.
    // Choosing a non-U.S. country loads that country's preset, choosing a
    // city its city's preset; resetCurrentTVChannelSetting reloads the preset
    // of the current choice.
    property var tvCurrent: null
    property var tvPresets: ({})
    property var tvAreas: ({})
    property var tvStates: ({})

    function _tvReset() {
        tvCurrent = CoordinationDialogsRecords.tvChannelSetting()
        tvPresets = {}
        tvAreas = {}
        tvStates = {}
    }
    function _tvKey() {
        return [tvCurrent.areaNameTVChannel, tvCurrent.countryNameTVChannel, tvCurrent.stateNameTVChannel,
                tvCurrent.cityNameTVChannel].join("|")
    }
    function _tvLoadKey(key) {
        var preset = tvPresets[key]
        if (!preset)
            return
        tvCurrent.nameTVChannel = preset.name
        tvCurrent.commentTVChannel = preset.comment
        tvCurrent.guardBandDoubleValue = preset.guard
        // Each channel's key is the preset's own ("Germany_0", "Germany_1", ...),
        // as the stored presets name them; only tvChNo is the channel number.
        CoordinationDialogsRecords.setTVChannels(tvCurrent, preset.channels.map(function (c, i) {
            return CoordinationDialogsRecords.tvChannel(c[0], preset.name + "_" + i, c[1], c[2], c[3])
        }))
    }
    function _tvLoad(area, country, state, city) {
        tvCurrent.areaNameTVChannel = area
        tvCurrent.countryNameTVChannel = country
        tvCurrent.stateNameTVChannel = state
        tvCurrent.cityNameTVChannel = city
        _tvLoadKey(_tvKey())
    }
    function getCurrentTVChannelSetting() { return _call("getCurrentTVChannelSetting", arguments, tvCurrent) }
    function getAreas() { return _call("getAreas", arguments, Object.keys(tvAreas).sort()) }
    function getCountries(area) { return _call("getCountries", arguments, (tvAreas[area] || []).slice().sort()) }
    function getStates(country) { return _call("getStates", arguments, country === "U.S." ? Object.keys(tvStates).sort() : []) }
    function getCities(country, state) { return _call("getCities", arguments, country === "U.S." ? (tvStates[state] || []).slice().sort() : []) }
    function selectArea(area) { tvCurrent.areaNameTVChannel = area; return _call("selectArea", arguments, undefined) }
    function selectCountry(country) {
        tvCurrent.countryNameTVChannel = country
        _call("selectCountry", arguments, undefined)
        if (country !== "" && country !== "U.S.") {
            var area = tvCurrent.areaNameTVChannel
            _tvLoadKey(area + "|" + country + "||")
        }
    }
    function selectState(state) { tvCurrent.stateNameTVChannel = state; return _call("selectState", arguments, undefined) }
    function selectCity(city) {
        tvCurrent.cityNameTVChannel = city
        _call("selectCity", arguments, undefined)
        _tvLoadKey(_tvKey())
    }
    function resetCurrentTVChannelSetting() { _call("resetCurrentTVChannelSetting", arguments, undefined); if (tvCurrent) _tvLoadKey(_tvKey()) }
    function isCheckAllFrequencyTVCH() {
        var channels = tvCurrent ? tvCurrent.frequencyListTVChannel : []
        return _call("isCheckAllFrequencyTVCH", arguments, channels.length > 0 && channels.every(function (c) { return c.select }))
    }
    function selectAllChannel(select) {
        _call("selectAllChannel", arguments, undefined)
        tvCurrent.frequencyListTVChannel.forEach(function (c) { c.select = select })
    }
    function sortTVChannelSettingList(column, sortUp, idCountry) { return _call("sortTVChannelSettingList", arguments, undefined) }
    function updateDataForListTVCH() { return _call("updateDataForListTVCH", arguments, undefined) }
    function tvChannelSettingRunningInitial() { return _call("tvChannelSettingRunningInitial", arguments, undefined) }
    function updateTVChannelData() { return _call("updateTVChannelData", arguments, undefined) }
    function importTVChannelSettingList(fileName) { return _call("importTVChannelSettingList", arguments, undefined) }
    function exportTVChannelSettingList(fileName, index) { return _call("exportTVChannelSettingList", arguments, undefined) }
}
