import QtQml 2.15

// Fake controller slots called by the device settings dialogs. The group
// and channel getters answer as the controller did for the receiver of the
// test's situation (_situation: "device settings of the Wren" for a Wren).
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartDialogs {
    function getIDOfLastDevice(idDeviceArray) { return _call("getIDOfLastDevice", arguments, (function (ids) { var last = String(ids).split(":").filter(function (p) { return p !== "" }).pop(); return /^\d+$/.test(last) ? Number(last) : -1 })(idDeviceArray)) }
    function getModelNameOfDevice(idDevice) { return _call("getModelNameOfDevice", arguments, _recorded("getModelNameOfDevice", arguments, "")) }
    function getBandNameOfDevice(idDevice) { return _call("getBandNameOfDevice", arguments, _recorded("getBandNameOfDevice", arguments, "")) }
    function getDeviceSeries(name) { return _call("getDeviceSeries", arguments, name === "KLV-Q7740" ? 0 : (name === "KLV-QD6630" ? 1 : -1)) }
    function getValueGroupChannelCell(indexGroup, indexChannel) { return _call("getValueGroupChannelCell", arguments, _recorded("getValueGroupChannelCell", arguments, "")) }
    function getEnableValueChannel(indexGroup) { return _call("getEnableValueChannel", arguments, _recorded("getEnableValueChannel", arguments, false)) }
    function applyGroupChannelFromScreen(arrFreq, arrGroup, arrChannel) { return _call("applyGroupChannelFromScreen", arguments, undefined) }
    function collectGroupChannelTableOfDeviceSetting(ids, g1, c1, f1, g2, c2, f2, gb1, cb1, fb1, gb2, cb2, fb2) { return _call("collectGroupChannelTableOfDeviceSetting", arguments, undefined) }
    function updateIndexGroupChannelUsing() { return _call("updateIndexGroupChannelUsing", arguments, undefined) }
    function checkInfoGroupChannelOfDevices(arrDeviceIDs) { return _call("checkInfoGroupChannelOfDevices", arguments, undefined) }
    function applyDeviceSettingRequest(ids, indexTab, indexRXReset, isImport, isReset, isReboot, needChgFreOfMp) { return _command("applyDeviceSettingRequest", arguments, undefined) }
    function checkExistsMatchingItemInDeviceSetting(idDeviceArray) { return _call("checkExistsMatchingItemInDeviceSetting", arguments, false) }
    function unappliedSettingChanges(indexTab) { return _call("unappliedSettingChanges", arguments, []) }
    function offlineUnitsOfSettings(idDeviceArray) { return _call("offlineUnitsOfSettings", arguments, "") }
    function checkFreqBeforeApplyDeviceSetting(ids, indexTab, indexRXReset, isImport, isReboot) { return _call("checkFreqBeforeApplyDeviceSetting", arguments, false) }
    function resetGroupChannel() { return _call("resetGroupChannel", arguments, undefined) }
    function getPreDataBeforeImportGroupChannel(g1, c1, f1, g2, c2, f2, gb1, cb1, fb1, gb2, cb2, fb2) { return _call("getPreDataBeforeImportGroupChannel", arguments, undefined) }
    function importGroupChannelFromCSV(fileName, isLarkserial) { return _command("importGroupChannelFromCSV", arguments, undefined) }
    function exportGroupChannelToCSV(fileName) { return _command("exportGroupChannelToCSV", arguments, undefined) }
    function getListGroupOfDeviceSetting() { return _call("getListGroupOfDeviceSetting", arguments, _recorded("getListGroupOfDeviceSetting", arguments, ["--"])) }
    function getListChannelOfGroup(indexGroup) { return _call("getListChannelOfGroup", arguments, _recorded("getListChannelOfGroup", arguments, [])) }
    function getMinChannelOfGroup(indexGroup) { return _call("getMinChannelOfGroup", arguments, _recorded("getMinChannelOfGroup", arguments, "-1")) }
    function getValueFrequencyOfGroupChannel(indexGroup, indexChannel) { return _call("getValueFrequencyOfGroupChannel", arguments, _recorded("getValueFrequencyOfGroupChannel", arguments, -1)) }
    function getMinValidFreq(strModelBand) { return _call("getMinValidFreq", arguments, _recorded("getMinValidFreq", arguments, 150)) }
    // group/channel tab
    function setFrequencyValueForGroupChannel(indexGroup, indexChannel, newFreq) { return _call("setFrequencyValueForGroupChannel", arguments, undefined) }
    function setEnableValueChannel(indexGroup, value) { return _call("setEnableValueChannel", arguments, undefined) }
}
