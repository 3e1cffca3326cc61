import QtQml 2.15

// Fake controller slots called by the receiver choosers, RF scan and walk test windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
//
// The receiver choosers work on real Device/Channel records: a test puts them
// into projectDevices (device-list order); the two chooser lists, the saved
// selections and the answers follow the controller's rules.
FakePartCoordinationDialogs {
    id: scanWalk

    // Held in one object changed in place: a binding that calls a slot
    // (and so rebuilds a list) never depends on what the slot writes.
    readonly property var rx: ({ project: [], walk: [], userScan: [], walkSaved: [], userScanSaved: [] })
    property var projectDevices: []
    onProjectDevicesChanged: rx.project = projectDevices
    
    

    function _resetScanWalk() {
        projectDevices = []
        rx.walk = []
        rx.userScan = []
        rx.walkSaved = []
        rx.userScanSaved = []
    }

    // A test on the RF scan's Sel RX window (its situation names it) stands
    // on the recorded state its choices there leave: no receiver chosen, or
    // one chosen. (The walk test's chooser sets the records' flags itself.)
    function _rxFollow(window, list, flag) {
        if (_standing.situation.indexOf(window) !== 0)
            return
        _situation = window + (_anyChannel(list, flag) ? ", a receiver chosen" : ", no receiver chosen")
    }
    readonly property string _rxUserScanWindow: "Sel RX window of the RF scan"

    function _matchedReceivers() {
        return rx.project.filter(function (d) { return d.matchedStatus && d.deviceType !== "Battery Charger" })
    }
    function _key(d) { return d.modelName + "(" + d.bandName + ")" }
    function _channels(d) { return d.channelsList || [] }
    function _anyChannel(list, flag) {
        return list.some(function (d) { return _channels(d).some(function (c) { return c[flag] }) })
    }
    function _sortList(list, column, up) {
        var key = column === 1 ? function (d) { return _key(d) }
                : column === 2 ? function (d) { var n = parseInt(String(d.ipAddress).replace(/\./g, ""), 10); return isNaN(n) ? 0 : n }
                : function (d) { return d.deviceID }
        var sorted = list.slice()
        sorted.sort(function (a, b) {
            var ka = key(a), kb = key(b)
            var r = ka < kb ? -1 : (ka > kb ? 1 : 0)
            return up ? r : -r
        })
        return sorted
    }
    function _store(list, deviceFlag, channelFlag) {
        return list.map(function (d) {
            return { device: d, value: d[deviceFlag],
                     channels: _channels(d).map(function (c) { return { channel: c, value: c[channelFlag] } }) }
        })
    }
    function _revert(list, saved, deviceFlag, channelFlag) {
        saved.forEach(function (s) {
            if (list.indexOf(s.device) < 0)
                return
            s.device[deviceFlag] = s.value
            s.channels.forEach(function (c) { c.channel[channelFlag] = c.value })
        })
    }

    // Walk test's receiver list.
    function selectRxDevice() { rx.walk = _matchedReceivers(); return _call("selectRxDevice", arguments, rx.walk) }
    function getDeviceSelectRxForWalkTest() { return _call("getDeviceSelectRxForWalkTest", arguments, rx.walk.length ? rx.walk : "") }
    function sortDeviceOfSelectRx(nColumnIndex, sortUp) {
        _call("sortDeviceOfSelectRx", arguments, undefined)
        if (rx.walk.length === 0)
            return
        rx.walk = _sortList(rx.walk, nColumnIndex, sortUp)
        deviceOfSelectRxWalkTestChanged()
    }
    function storeTempRxDeviceForWalkTest() { rx.walkSaved = _store(rx.walk, "selectedRx", "selectRx"); return _call("storeTempRxDeviceForWalkTest", arguments, undefined) }
    function revertTempRxDeviceForWalkTest() { _revert(rx.walk, rx.walkSaved, "selectedRx", "selectRx"); return _call("revertTempRxDeviceForWalkTest", arguments, undefined) }
    function isSelectedRx() { return _call("isSelectedRx", arguments, _anyChannel(rx.walk, "selectRx")) }
    function clearAllSelectedRx() {
        rx.walk.forEach(function (d) { _channels(d).forEach(function (c) { c.selectRx = false }) })
        _call("clearAllSelectedRx", arguments, undefined)
        walkTestFlagOFFcheckedChanel()
    }
    function addWalkTestReceiver() { return _call("addWalkTestReceiver", arguments, undefined) }

    // RF scan's receiver list.
    function selectRxDeviceForUserScan() { rx.userScan = _matchedReceivers(); return _call("selectRxDeviceForUserScan", arguments, rx.userScan) }
    function getDeviceSelectRxForUserScan() { return _call("getDeviceSelectRxForUserScan", arguments, rx.userScan.length ? rx.userScan : "") }
    function sortDeviceOfSelectRxForUserScan(nColumnIndex, sortUp) {
        _call("sortDeviceOfSelectRxForUserScan", arguments, undefined)
        if (rx.userScan.length === 0)
            return
        rx.userScan = _sortList(rx.userScan, nColumnIndex, sortUp)
        deviceOfSelectRxForUserScanChanged()
    }
    function storeTempRxDeviceForUserScan() { rx.userScanSaved = _store(rx.userScan, "selectedRxUserScan", "selectRxUserScan"); return _call("storeTempRxDeviceForUserScan", arguments, undefined) }
    function revertTempRxDeviceForUserScan() {
        _revert(rx.userScan, rx.userScanSaved, "selectedRxUserScan", "selectRxUserScan")
        _rxFollow(_rxUserScanWindow, rx.userScan, "selectRxUserScan")
        return _call("revertTempRxDeviceForUserScan", arguments, undefined)
    }
    function isSelectedRxForUserScan() { return _call("isSelectedRxForUserScan", arguments, _anyChannel(rx.userScan, "selectRxUserScan")) }
    function getSelectedBandNameForUserScan() {
        var first = rx.userScan.filter(function (d) {
            return d.selectedRxUserScan || _channels(d).some(function (c) { return c.selectRxUserScan })
        })[0]
        return _call("getSelectedBandNameForUserScan", arguments, first ? _key(first) : "")
    }
    function selectDeviceForUserScan(nDeviceIndex, bIsSelected, selectedBands) {
        var d = rx.userScan[nDeviceIndex]
        d.selectedRxUserScan = bIsSelected
        var j = _channels(d).filter(function (c) { return c.selectRxUserScan }).length
        _channels(d).forEach(function (c) { c.selectRxUserScan = bIsSelected })
        var count = bIsSelected ? selectedBands + (j === 0 ? 2 : (j === 1 ? 1 : 0))
                                : selectedBands - (j === 1 ? 1 : (j === 2 ? 2 : 0))
        _rxFollow(_rxUserScanWindow, rx.userScan, "selectRxUserScan")
        return _call("selectDeviceForUserScan", arguments, count)
    }
    function selectChannelForUserScan(nDeviceIndex, nChannelIndex, bIsSelected, selectedBands) {
        var d = rx.userScan[nDeviceIndex]
        _channels(d)[nChannelIndex].selectRxUserScan = bIsSelected
        d.selectedRxUserScan = _channels(d).filter(function (c) { return c.selectRxUserScan }).length >= 2
        _rxFollow(_rxUserScanWindow, rx.userScan, "selectRxUserScan")
        return _call("selectChannelForUserScan", arguments, bIsSelected ? selectedBands + 1 : selectedBands - 1)
    }
    function addUserScanReceiver() {
        var chosen = []
        rx.userScan.forEach(function (d) {
            _channels(d).forEach(function (c) { if (c.selectRxUserScan) chosen.push(_key(d)) })
        })
        var ok = chosen.length <= 40 && chosen.every(function (k) { return k === chosen[0] })
        return _call("addUserScanReceiver", arguments, ok)
    }

    // ---- RF scan ----
    // Points (Hz, dBm), receivers and band entries ({ freqStart, freqEnd } in
    // Hz, as ReceiverScan records read), the threshold and the working list;
    // held in place like the receiver lists. The fake never emits a scan
    // signal by itself: tests emit userScanStarted, userScanItemChanged and
    // userScanItemFinish in the order they want.
    readonly property var scan: ({ frequencies: [], levels: [], receivers: [], bands: [], threshold: -85,
                                   step: 0.1, start: 470.0, working: [] })

    function _resetUserScan() {
        scan.frequencies = []
        scan.levels = []
        scan.receivers = []
        scan.bands = []
        scan.threshold = -85
        scan.step = 0.1
        scan.start = 470.0
        scan.working = []
        scan.importError = 0
        scan.importTooLarge = 0
        scan.importHeld = false
    }
    function _setScanPoints(points) {
        scan.frequencies = points.map(function (p) { return p[0] })
        scan.levels = points.map(function (p) { return p[1] })
    }

    // Given columns, the controller gives the points a strip of that many
    // pixel columns draws: for the few points of a test all of them, with a
    // point of NaN frequency (level -120) where neighbours lie more than a
    // step apart.
    function _overview(values, isFrequency) {
        var out = []
        var f = scan.frequencies
        for (var i = 0; i < f.length; ++i) {
            if (i > 0 && Math.round((f[i] - f[i - 1]) / 1000) / 1000 > scan.step)
                out.push(isFrequency ? NaN : -120)
            out.push(values[i])
        }
        return out
    }
    function getListFrequencyUserScan(columns) {
        return _call("getListFrequencyUserScan", arguments,
                     columns > 0 ? _overview(scan.frequencies, true) : scan.frequencies.slice())
    }
    function getListANTUserScan(columns) {
        return _call("getListANTUserScan", arguments, columns > 0 ? _overview(scan.levels, false) : scan.levels.slice())
    }
    function getUserScanStep() { return _call("getUserScanStep", arguments, scan.step) }
    function getUserScanFrequencyStart() { return _call("getUserScanFrequencyStart", arguments, scan.start) }
    function getUserScanReceiversListObj() { return _call("getUserScanReceiversListObj", arguments, scan.receivers.slice()) }
    function getRxChannelsOfSelectedDevice() { return _call("getRxChannelsOfSelectedDevice", arguments, scan.bands.slice()) }
    function getNumberOfReceiverScanOnUserScan() { return _call("getNumberOfReceiverScanOnUserScan", arguments, scan.receivers.length) }
    function isCheckToExportUserScanList() { return _call("isCheckToExportUserScanList", arguments, scan.frequencies.length > 0) }
    function userScanListRunningReceiverInitial() { return _call("userScanListRunningReceiverInitial", arguments, undefined) }
    function userScanListRunningResult() { return _call("userScanListRunningResult", arguments, scan.working.slice()) }
    function startScanUserScan(isRepeatScan) { return _command("startScanUserScan", arguments, undefined) }
    function stopScanUserScan() { return _command("stopScanUserScan", arguments, undefined) }
    function acceptUserScanRepeat() { return _call("acceptUserScanRepeat", arguments, undefined) }
    function updateUserScanFollowRSSI() { return _command("updateUserScanFollowRSSI", arguments, undefined) }
    function saveToUserScan(isFinal) { return _call("saveToUserScan", arguments, undefined) }
    function beginUserScanChanges() { return _call("beginUserScanChanges", arguments, undefined) }
    function endUserScanChanges(discard) { return _call("endUserScanChanges", arguments, undefined) }
    function setCheckBoxAllUserScan(flag) {
        scan.working.forEach(function (r) { r.checked = flag })
        return _call("setCheckBoxAllUserScan", arguments, undefined)
    }
    function getUserScanThreshold() { return _call("getUserScanThreshold", arguments, scan.threshold) }
    function updateUserScanThreshold(value) { scan.threshold = value; return _call("updateUserScanThreshold", arguments, undefined) }
    // Replaces the series' points: drops to -120 dBm across a gap of more
    // than one step, plots only levels from -120 to -21 dBm.
    function updateUserScanChart(series) {
        _call("updateUserScanChart", arguments, undefined)
        // Scripted returns (as the Frequency Coordination tests give them) win over scan.*.
        var f = returns.getListFrequencyUserScan || scan.frequencies
        var l = returns.getListANTUserScan || scan.levels
        if (!series || f.length !== l.length)
            return
        var stepHz = Math.round((returns.getUserScanStep !== undefined ? returns.getUserScanStep : scan.step) * 1000000)
        series.clear()
        var n = f.length
        for (var i = 0; i < n; ++i) {
            if (l[i] < -120 || l[i] > -21)
                continue
            var x = f[i] / 1000000
            if (i === n - 1) {
                series.append(x, l[i])
            } else if (Math.round(f[i + 1]) - Math.round(f[i]) > stepHz) {
                series.append(x, l[i])
                series.append(x, -120)
                series.append(f[i + 1] / 1000000, -120)
            } else if (i > 0 && Math.round(f[i]) - Math.round(f[i - 1]) > stepHz) {
                series.append(f[i - 1] / 1000000, -120)
                series.append(x, -120)
                series.append(x, l[i])
            } else {
                series.append(x, l[i])
            }
        }
    }

    // Working-list entries as notifying records (the UserScan properties the window uses).
    property Component userScanRecord: Component {
        QtObject {
            property int id: 0
            property string bandName: ""
            property int type: 0
            property real freqStart: -1
            property real freqEnd: -1
            property bool im: false
            property string modelProfile: ""
            property bool checked: true
        }
    }
    function _makeUserScan(properties) { return userScanRecord.createObject(scanWalk, properties) }

    function sortUserScanRuningList(nColumnIndex, sortUp) {
        _call("sortUserScanRuningList", arguments, undefined)
        userScanItemSortChanged()
    }
    // The profile library is FakePartCoordinationDialogs' mpLibrary.
    function exportUserScanRunning(fileName) { return _command("exportUserScanRunning", arguments, undefined) }
    // The controller reads the file on another thread: the end comes after
    // the call, as the list change (or the scripted error code,
    // scan.importError, for file id 6, or the scripted point count of a file
    // too large, scan.importTooLarge), then userScanImportFinished. With
    // scan.importHeld the test ends it by _endUserScanImport().
    function importUserScanRunning(fileName) {
        _call("importUserScanRunning", arguments, undefined)
        if (_actedAsRecordedStep("importUserScanRunning", arguments))
            return
        if (!scan.importHeld)
            Qt.callLater(_endUserScanImport)
    }
    function _endUserScanImport() {
        if (scan.importTooLarge) {
            userScanImportTooLarge(scan.importTooLarge, 1850001)
            userScanImportFinished(false)
        } else if (scan.importError) {
            errorFromFileManager(6, scan.importError)
            userScanImportFinished(false)
        } else {
            userScanItemChanged()
            userScanImportFinished(true)
        }
    }
    // Read on another thread as well: the error (or nothing) and then
    // spectrumImportFinished come after the call.
    function importGraphOnUserScan(fileName) {
        _call("importGraphOnUserScan", arguments, undefined)
        if (_actedAsRecordedStep("importGraphOnUserScan", arguments))
            return
        Qt.callLater(function () {
            if (scan.importError)
                errorFromFileManager(6, scan.importError)
            spectrumImportFinished(!scan.importError)
        })
    }

    // ---- Walk test ----
    // Samples per index (-1: the current recording): walk.samples[index] =
    // { a: [...], b: [...], d: [...] }.
    readonly property var walk: ({ samples: {}, results: [] })
    function _resetWalkTest() {
        walk.samples = {}
        walk.results = []
        walk.importError = 0
    }
    function _samples(index, key) { var s = walk.samples[index]; return s ? s[key].slice() : [] }
    function getListAntennaAOfWalkTest(index) { return _call("getListAntennaAOfWalkTest", arguments, _samples(index, "a")) }
    function getListAntennaBOfWalkTest(index) { return _call("getListAntennaBOfWalkTest", arguments, _samples(index, "b")) }
    function getListDiversityOfWalkTest(index) { return _call("getListDiversityOfWalkTest", arguments, _samples(index, "d")) }
    function clearAllSelectedItemInList(index) { return _call("clearAllSelectedItemInList", arguments, undefined) }
    function walkTestListResult() { return _call("walkTestListResult", arguments, walk.results.slice()) }
    function isCheckToExportWalkTestList() { return _call("isCheckToExportWalkTestList", arguments, walk.results.length > 0) }
    function addWalkTestReceiverToList(seconds) { _call("addWalkTestReceiverToList", arguments, undefined); walkTestListChanged() }
    function getRemoteNotification() { return _call("getRemoteNotification", arguments, _recorded("getRemoteNotification", arguments, true)) }
    function startBodyWalkTesk() { return _command("startBodyWalkTesk", arguments, undefined) }
    function addDataWalkTest() { return _call("addDataWalkTest", arguments, undefined) }
    function executeStopBodyWalkTesk() { _call("executeStopBodyWalkTesk", arguments, undefined); signalStopBodyWalkTesk() }
    function checkDelete() {
        _call("checkDelete", arguments, undefined)
        if (walk.results.some(function (r) { return r.select }))
            walkTestEnableDelete()
        else
            walkTestDisableDelete()
    }
    function coutWalkTestResult() { return _call("coutWalkTestResult", arguments, walk.results.length) }
    // Removes the ticked results; the list change and the deletion are announced inside the call.
    function clearWalkTestResult() {
        _call("clearWalkTestResult", arguments, undefined)
        walk.results = walk.results.filter(function (r) { return !r.select })
        walkTestListChanged()
        signalDeleteWalkTestResult()
    }
    function exportOfWalkTest(fileName) { return _call("exportOfWalkTest", arguments, undefined) }
    // Appends nothing; announces the reload, or the scripted error (walk.importError) for file id 7.
    function importWalkTest(fileName) {
        _call("importWalkTest", arguments, undefined)
        if (_actedAsRecordedStep("importWalkTest", arguments))
            return
        if (walk.importError)
            errorFromFileManager(7, walk.importError)
        else
            walkTestListChangedImport()
    }
    function sortWalkTestListResult(nColumnIndex, sortUp) {
        _call("sortWalkTestListResult", arguments, undefined)
        walkTestListChangedImport()
    }
    function clearAllWalkTestResult() { _call("clearAllWalkTestResult", arguments, undefined); walkTestListChanged() }
    function stopBodyWalkTesk() { return _command("stopBodyWalkTesk", arguments, undefined) }
    // No loss unless a test scripts one (returns.walkTestLoss).
    function walkTestLoss() {
        return _call("walkTestLoss", arguments, _recorded("walkTestLoss", arguments, {
            lost: false, back: false, lostAt: -1, backAt: -1, model: "KLV-QD6630", rx: 1, address: "127.0.0.5" }))
    }
    function refreshModelComment() { _call("refreshModelComment", arguments, undefined); walktestCommentChanged() }
}
