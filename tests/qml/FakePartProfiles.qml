import QtQml 2.15
import Spectrall.Test 1.0

// Fake controller slots called by the device profiles editor.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
//
// _pfUse(library) builds a library of real Manufacture/Model/Band records from
//   [[manuID, manuName, [[modelID, modelName, [[bandID, bandName, rx, step, tx, type, modulation, rf]]]]]]
// and routes getManufacture/getModel/getBand to it through `returns` (call it
// after _reset()). The edited profile pfState.edited is { manufacture, tx: [], spec: [] }
// or null; the slots that change it or the library emit their signals inside
// the call, as the controller does.
// The frequency checks look the model-band key (trimmed model + "_" + trimmed
// band, upper-cased) up in pfModelBands; an unlisted key has one range
// 150-2000 MHz. A frequency is corrected with the program's own model-band
// table, as the controller does. getRfModeInfo answers the channel
// spacing a library band stores for an RF mode (pfRfOf), else 375 or 250.
FakePartScanWalk {
    id: pf

    property var pfLib: []
    // Changed in place, without a change signal: a binding that calls a
    // getter does not depend on it (the controller notifies nobody either).
    readonly property var pfState: ({ edited: null })
    // TX-power rows a band loads: { "m/mo/b": [[id, value, intermod]] }
    property var pfTxOf: ({})
    // Specific-frequency rows a band loads: { "m/mo/b": [[id, type, start, end]] }
    property var pfSpecOf: ({})
    // Model-bands: { "KEY": { ranges: [[start, end]], step } } (MHz).
    property var pfModelBands: ({ "BX-100_B3": { ranges: [[470, 608], [614, 698]], step: 0.025 } })
    // Channel spacing the library stores: { "m/mo/b": { rfMode: [moreRobust, standard, moreFrequency] } }
    property var pfRfOf: ({})

    function _pfUse(library) {
        ProfilesRecords.clear()
        pfState.edited = null
        pfTxOf = {}
        pfSpecOf = {}
        pfRfOf = {}
        pfLib = library.map(function (m) {
            return { rec: ProfilesRecords.manufacture(m[0], m[1]), models: m[2].map(function (mo) {
                return { rec: ProfilesRecords.model(mo[0], mo[1]), bands: mo[2].map(function (b) {
                    return ProfilesRecords.band(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7])
                }) }
            }) }
        })
        var r = returns
        r.getManufacture = function () { return pfLib.map(function (m) { return m.rec }) }
        r.getModel = function (id) { var m = _pfManu(id); return m ? m.models.map(function (mo) { return mo.rec }) : [] }
        r.getBand = function (id, modelId) { var mo = _pfModel(id, modelId); return mo ? mo.bands.slice() : [] }
        r.correctFreqByStep = _pfCorrectFreqByStep
        returns = r
    }
    function _pfManu(id) { return pfLib.filter(function (m) { return m.rec.manufactureID === id })[0] }
    function _pfModel(id, modelId) { var m = _pfManu(id); return m ? m.models.filter(function (mo) { return mo.rec.modelID === modelId })[0] : undefined }
    function _pfBand(id, modelId, bandId) { var mo = _pfModel(id, modelId); return mo ? mo.bands.filter(function (b) { return b.bandID === bandId })[0] : undefined }
    function _pfIndex(list, match) { for (var i = 0; i < list.length; ++i) if (match(list[i])) return i; return -1 }

    function getIDOfManufactureFromIndexInModelProfile(index) { return _call("getIDOfManufactureFromIndexInModelProfile", arguments, index >= 0 && index < pfLib.length ? pfLib[index].rec.manufactureID : -1) }
    function getManuNameFromIdManuInModelProfile(id) { var m = _pfManu(id); return _call("getManuNameFromIdManuInModelProfile", arguments, m ? m.rec.manufactureName : "") }
    function getIdOfModelFromIndexInModelProfile(id, index) { var m = _pfManu(id); return _call("getIdOfModelFromIndexInModelProfile", arguments, m && index >= 0 && index < m.models.length ? m.models[index].rec.modelID : -1) }
    function getModelNameFromIdModelInModelProfile(id, modelId) { var mo = _pfModel(id, modelId); return _call("getModelNameFromIdModelInModelProfile", arguments, mo ? mo.rec.modelName : "") }
    function getIdOfBandFromIndexInModelProfile(id, modelId, index) { var mo = _pfModel(id, modelId); return _call("getIdOfBandFromIndexInModelProfile", arguments, mo && index >= 0 && index < mo.bands.length ? mo.bands[index].bandID : -1) }
    function getBandNameFromIdBandInModelProfile(id, modelId, bandId) { var b = _pfBand(id, modelId, bandId); return _call("getBandNameFromIdBandInModelProfile", arguments, b ? b.bandName : "") }
    function getIndexManufactureFromIDInModelProfile(id) { return _call("getIndexManufactureFromIDInModelProfile", arguments, id < 0 ? -1 : _pfIndex(pfLib, function (m) { return m.rec.manufactureID === id })) }
    function getIndexModelFromIDInModelProfile(id, modelId) { var m = _pfManu(id); return _call("getIndexModelFromIDInModelProfile", arguments, !m || modelId < 0 ? -1 : _pfIndex(m.models, function (mo) { return mo.rec.modelID === modelId })) }
    function getIndexBandFromIDInModelProfile(id, modelId, bandId) { var mo = _pfModel(id, modelId); return _call("getIndexBandFromIDInModelProfile", arguments, !mo || bandId < 0 ? -1 : _pfIndex(mo.bands, function (b) { return b.bandID === bandId })) }
    function getRfModeLst() { return _call("getRfModeLst", arguments, _recorded("getRfModeLst", arguments, ["Standard", "High Density"])) }

    // A test on the Device Profiles window (its situation names it) stands
    // on the window's state its commands leave the controller in: nothing
    // loaded, a library profile loaded for editing, a new model.
    readonly property string _pfWindow: "a new project, Device Profiles window"
    function _pfFollow(state) {
        if (_standing.situation.indexOf(_pfWindow) === 0)
            _situation = _pfWindow + state
    }

    function cancelModelProfile() { pfState.edited = null; _pfFollow(""); return _call("cancelModelProfile", arguments, undefined) }
    function collectionInfoOfModelProfile(id, modelId, bandId) {
        var m = _pfManu(id)
        if (m && _pfBand(id, modelId, bandId)) {
            var rows = pfTxOf[id + "/" + modelId + "/" + bandId] || []
            var specs = pfSpecOf[id + "/" + modelId + "/" + bandId] || []
            var mo = _pfModel(id, modelId)
            pfState.edited = { manufacture: ProfilesRecords.workingCopy(m.rec, mo.rec, [_pfBand(id, modelId, bandId)]), tx: rows.map(function (t) { return ProfilesRecords.txPower(t[0], t[1], t[2]) }),
                               spec: specs.map(function (r) { return ProfilesRecords.specificFrequency(r[0], r[1], r[2], r[3], false) }) }
            _pfFollow(", a library profile edited")
        }
        return _call("collectionInfoOfModelProfile", arguments, undefined)
    }
    function newModel() {
        pfState.edited = { manufacture: ProfilesRecords.newModelProfile(-1, "New Manufacturer"), tx: [], spec: [] }
        _pfFollow(", a new model")
        return _call("newModel", arguments, undefined)
    }
    function getModelProfile() { return _call("getModelProfile", arguments, pfState.edited ? [pfState.edited.manufacture] : []) }
    function getSpecificFrequencyModelProfiles() { return _call("getSpecificFrequencyModelProfiles", arguments, pfState.edited ? pfState.edited.spec.slice() : "") }
    function getTXPowerList() { return _call("getTXPowerList", arguments, pfState.edited ? pfState.edited.tx.slice() : "") }
    function _pfMaxId(rows) { return rows.reduce(function (m, r) { return Math.max(m, r.id) }, 0) }
    function getMaxIDInTXPowerList() { return _call("getMaxIDInTXPowerList", arguments, pfState.edited ? _pfMaxId(pfState.edited.tx) : -1) }
    function getMaxIDInSpecificFrequencyList() { return _call("getMaxIDInSpecificFrequencyList", arguments, pfState.edited ? _pfMaxId(pfState.edited.spec) : -1) }
    function checkValidSpecificFrequencyModelProfiles(idManu, idModel, idBand) {
        var valid = pfState.edited ? pfState.edited.spec.every(function (s) { return s.type !== -1 && s.freqStart !== -1 && (s.type === 0 || s.freqEnd !== -1) })
                             : _pfManu(idManu) !== undefined
        return _call("checkValidSpecificFrequencyModelProfiles", arguments, valid)
    }
    function addTxPower(value, intermod) {
        _call("addTxPower", arguments, undefined)
        var number = Number(value)
        if (pfState.edited && !pfState.edited.tx.some(function (t) { return t.txPower === number }))
            pfState.edited.tx.push(ProfilesRecords.txPower(_pfMaxId(pfState.edited.tx) + 1, number, intermod))
        txPowerChanged()
    }
    function deleteTxPower(id) {
        _call("deleteTxPower", arguments, undefined)
        if (pfState.edited)
            pfState.edited.tx = pfState.edited.tx.filter(function (t) { return t.id !== id })
        txPowerChanged()
    }
    function deleteAllTxPower() {
        _call("deleteAllTxPower", arguments, undefined)
        if (pfState.edited)
            pfState.edited.tx = []
        txPowerChanged()
    }
    function addSpecificFrequency(typeSpec, freqStart, freqEnd, usage) {
        _call("addSpecificFrequency", arguments, undefined)
        if (pfState.edited)
            pfState.edited.spec.push(ProfilesRecords.specificFrequency(_pfMaxId(pfState.edited.spec) + 1, typeSpec, freqStart, freqEnd, true))
        specificFrequencyListChanged()
    }
    function deleteSpecificFrequency(id) {
        _call("deleteSpecificFrequency", arguments, undefined)
        if (pfState.edited)
            pfState.edited.spec = pfState.edited.spec.filter(function (r) { return r.id !== id })
        specificFrequencyListChanged()
    }
    function _pfModelBand(key) { return pfModelBands[String(key || "").toUpperCase()] }
    function _pfCorrectFreqByStep(inFreq, isRangeType, isFreqStart, key) {
        return GroupChannelPlans.correctFreqByStep(inFreq, isRangeType === undefined ? true : isRangeType,
                                                   isFreqStart === undefined ? true : isFreqStart,
                                                   key === undefined ? "" : String(key))
    }
    function checkValidValueOfFrequency(idSpecFreq, freqValue, modelBandName) {
        var table = _pfModelBand(modelBandName)
        var valid = String(modelBandName) !== "" && pfState.edited !== null
        if (valid && table)
            valid = table.ranges.some(function (r) { return freqValue >= r[0] && freqValue <= r[1] })
        if (valid)
            valid = pfState.edited.spec.every(function (s) {
                if (s.id === idSpecFreq)
                    return true
                if (s.freqStart === -1)
                    return s.freqEnd !== freqValue
                if (s.freqEnd === -1)
                    return s.freqStart !== freqValue
                return !(s.freqStart <= freqValue && freqValue <= s.freqEnd)
            })
        return _call("checkValidValueOfFrequency", arguments, valid)
    }
    function checkCorrectInputRange(inStartFreq, inEndFreq, strModelBand) {
        var table = _pfModelBand(strModelBand)
        var valid = !table || table.ranges.length < 2
                || table.ranges.some(function (r) { return r[0] <= inStartFreq && r[1] >= inEndFreq })
        return _call("checkCorrectInputRange", arguments, valid)
    }
    function getRfModeInfo(idManu, idModel, idBand, rfMode) {
        var value = rfMode === 0 ? 375 : 250
        var stored = (pfRfOf[idManu + "/" + idModel + "/" + idBand] || {})[rfMode]
        var values = stored || [value, value, value]
        return _call("getRfModeInfo", arguments, ProfilesRecords.spacing(values[0], values[1], values[2]))
    }
    function deleteAllSpecificFrequency() {
        _call("deleteAllSpecificFrequency", arguments, undefined)
        if (pfState.edited)
            pfState.edited.spec = []
        specificFrequencyListChanged()
    }
    function saveDetailProfilesInfo(manuName, modelName, stepSize, txPower, bandName, rx, deviceType) { return _call("saveDetailProfilesInfo", arguments, undefined) }
    // Device-type rows: [name, robustStart, robustEnd, standardStart, standardEnd, moreFrequencyStart, moreFrequencyEnd]
    property var pfMasters: []
    function getDeviceMaster() {
        return _call("getDeviceMaster", arguments, pfMasters.map(function (m, i) {
            return { id: i + 1, deviceName: m[0], robustStart: m[1], robustEnd: m[2], standardStart: m[3], standardEnd: m[4],
                     moreFrequencyStart: m[5], moreFrequencyEnd: m[6] }
        }))
    }
    function getProfileSavedOver(nameManufacture, nameModel, nameBand) { return _call("getProfileSavedOver", arguments, ({})) }
    function saveModelProfile(isNewModel, isNewTemp, nameManufacture, nameModel, nameBand) {
        _call("saveModelProfile", arguments, undefined)
        updateModelProfileIntoDatabase()
        modelProfileChanged()
    }
    // The channels and units using a band; a test sets pfUsers["manu/model/band"].
    property var pfUsers: ({})
    function usersOfModelProfile(id, modelId, bandId) {
        return _call("usersOfModelProfile", arguments, pfUsers[id + "/" + modelId + "/" + bandId] || [])
    }
    // The listed channels outside a band; a test sets pfOutside["manu/model/band"].
    property var pfOutside: ({})
    function channelsOutsideModelProfile(manu, modelName, band) {
        return _call("channelsOutsideModelProfile", arguments, pfOutside[manu + "/" + modelName + "/" + band] || [])
    }
    function reloadModelProfilesFromDatabase() { return _call("reloadModelProfilesFromDatabase", arguments, undefined) }
    function deleteDeviceInModelProfile(id, modelId, bandId) {
        _call("deleteDeviceInModelProfile", arguments, undefined)
        var m = _pfManu(id), mo = _pfModel(id, modelId)
        if (!mo || !_pfBand(id, modelId, bandId))
            return
        mo.bands = mo.bands.filter(function (b) { return b.bandID !== bandId })
        if (mo.bands.length > 0)
            return bandListChanged()
        m.models = m.models.filter(function (x) { return x !== mo })
        if (m.models.length > 0)
            return modelListChanged()
        pfLib = pfLib.filter(function (x) { return x !== m })
        manufactureListChanged()
    }
}
