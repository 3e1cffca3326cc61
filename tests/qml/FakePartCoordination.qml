import QtQml 2.15
import Spectrall.Test 1.0

// Fake controller slots called by the Frequency Coordination tab and its channel list.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartDeviceSettings {
    function isCheckChanelList() { return _call("isCheckChanelList", arguments, _recorded("isCheckChanelList", arguments, false)) }
    function modelBandList() { return _call("modelBandList", arguments, _recorded("modelBandList", arguments, [])) }
    function exclusionList() { return _call("exclusionList", arguments, _recorded("exclusionList", arguments, [])) }
    function getListInclusionChecked() { return _call("getListInclusionChecked", arguments, _recorded("getListInclusionChecked", arguments, [])) }
    function getListFreqRangeOfTVChannel() { return _call("getListFreqRangeOfTVChannel", arguments, _recorded("getListFreqRangeOfTVChannel", arguments, "")) }
    function userScanList() { return _call("userScanList", arguments, _recorded("userScanList", arguments, [])) }
    function getListFreqItemChoosenOfFreqPlan() { return _call("getListFreqItemChoosenOfFreqPlan", arguments, _recorded("getListFreqItemChoosenOfFreqPlan", arguments, "")) }
    function updateStopCalFromQuickCheckVariable(value) { return _call("updateStopCalFromQuickCheckVariable", arguments, undefined) }
    function requestCalcCheckFrequencies(isTXIM) { return _call("requestCalcCheckFrequencies", arguments, undefined) }
    function requestSendFrequencyToRealDevice() { return _command("requestSendFrequencyToRealDevice", arguments, undefined) }
    function getFrequencySendOutcomes() { return _call("getFrequencySendOutcomes", arguments, _recorded("getFrequencySendOutcomes", arguments, [])) }
    function channelList() { return _call("channelList", arguments, _recorded("channelList", arguments, [])) }
    function getFilterTagChannelListSpecial() { return _call("getFilterTagChannelListSpecial", arguments, _recorded("getFilterTagChannelListSpecial", arguments, true)) }
    function getIndexChannelFromChannelID(id) { return _call("getIndexChannelFromChannelID", arguments, -1) }
    function updateInclusionOfChannelList() { return _call("updateInclusionOfChannelList", arguments, undefined) }
    function sortChannelList(nColumnIndex, sortUp) { return _call("sortChannelList", arguments, undefined) }
    function setAndFilterTagsChannelList(value) { return _call("setAndFilterTagsChannelList", arguments, undefined) }
    function changeStabilityForSelectedItems(arrayChannelID, value) { return _call("changeStabilityForSelectedItems", arguments, undefined) }
    function changePriorityForSelectedItems(arrayChannelID, value) { return _call("changePriorityForSelectedItems", arguments, undefined) }
    function changeInclusionForSelectedItems(arrayChannelID, id, name) { return _call("changeInclusionForSelectedItems", arguments, undefined) }
}
