import QtQml 2.15

// Fake controller slots called by the dialog hosts, About, Help, Add Unit, Project Properties and tool windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartDeviceList {
    // Monitor display settings the monitor-setting host reads once.
    function getDeviceSetting() { return _call("getDeviceSetting", arguments, _recorded("getDeviceSetting", arguments, [])) }

    // Add Unit: the profile library, the inclusions and the capacities.
    function maxNUMBEROFDEVICE() { return _call("maxNUMBEROFDEVICE", arguments, _recorded("maxNUMBEROFDEVICE", arguments, 1000)) }
    function maxNUMBEROFCHANNEL() { return _call("maxNUMBEROFCHANNEL", arguments, _recorded("maxNUMBEROFCHANNEL", arguments, 1000)) }
    function numberChannelOnChannelList() { return _call("numberChannelOnChannelList", arguments, _recorded("numberChannelOnChannelList", arguments, 0)) }
    function numElementOfChannelList() { return _call("numElementOfChannelList", arguments, 0) }
    function getFreqStartValid(idManu, idModel, idBand) { return _call("getFreqStartValid", arguments, 150) }
    function getFreqEndValid(idManu, idModel, idBand) { return _call("getFreqEndValid", arguments, 2000) }
    function filterDataBaseExclusion(beginFreq, endFreq, isExclusion) { return _call("filterDataBaseExclusion", arguments, undefined) }
    // The controller runs the add inside the call and then reports it.
    function addUnitRequest(manufactureID, modelID, bandID, manuName, modelName, bandName, idInclusion, nameInclusion, backup, numberActive) {
        _command("addUnitRequest", arguments, undefined)
    }
    // Edit lock: the controller checks the typed text and leaves the limit mode on a match.
    function verifyEditLockPassword(text) { return _call("verifyEditLockPassword", arguments, false) }
}
