import QtQml 2.15

// Fake controller slots called by the Max Channel Calculation, Import Channel and Channel List Report windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartProjectProperties {
    // Max Channel Calculation: the profile lists, the band's operating range and the run.
    function getManufactureQuickcheck() { return _call("getManufactureQuickcheck", arguments, _recorded("getManufactureQuickcheck", arguments, "")) }
    function getModelQuickcheck(manufactureID) { return _call("getModelQuickcheck", arguments, "") }
    function getBandQuickcheck(manufactureID, modelID) { return _call("getBandQuickcheck", arguments, "") }
    function getStartFreqValidFromModelProfile(idManu, idModel, idBand) { return _call("getStartFreqValidFromModelProfile", arguments, -1) }
    function getEndFreqValidFromModelProfile(idManu, idModel, idBand) { return _call("getEndFreqValidFromModelProfile", arguments, -1) }
    function requestCalcMaximumNumberOfChannel(idManu, idModel, idBand, freqStart, freqEnd) { return _call("requestCalcMaximumNumberOfChannel", arguments, undefined) }
    function requestStopCalc() { return _call("requestStopCalc", arguments, undefined) }

    // Import Channel: the offered devices, the ticks, the sort and the imports.
    // The controller sorts inside the call and then reports it.
    function deviceListImportChannel(valueMulti) { return _call("deviceListImportChannel", arguments, []) }
    function sortDeviceOfImportChannel(nColumnIndex, sortUp) {
        _call("sortDeviceOfImportChannel", arguments, undefined)
        deviceOfImportChannelChanged()
    }
    function selectAllDevices(value) { return _call("selectAllDevices", arguments, undefined) }
    function selectAllChannelOfDevice(idDevice, value) { return _call("selectAllChannelOfDevice", arguments, undefined) }
    function importChannelToChannelList() { return _call("importChannelToChannelList", arguments, undefined) }
    function importChannelToMonitorList(idPage) { return _call("importChannelToMonitorList", arguments, undefined) }

    // Channel List Report: the saved project properties become the running ones.
}
