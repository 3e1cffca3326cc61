import QtQml 2.15
import Spectrall.Test 1.0

// Fake controller slots called by the Frequency Coordination tab and its channel list.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartDeviceSettings {
    function isCheckChanelList() { return _call("isCheckChanelList", arguments, false) }
    function modelBandList() { return _call("modelBandList", arguments, []) }
    function exclusionList() { return _call("exclusionList", arguments, []) }
    function inclusionList() { return _call("inclusionList", arguments, []) }
    function getListInclusionChecked() { return _call("getListInclusionChecked", arguments, []) }
    function getListFreqRangeOfTVChannel() { return _call("getListFreqRangeOfTVChannel", arguments, "") }
    function userScanList() { return _call("userScanList", arguments, []) }
    function getListFreqItemChoosenOfFreqPlan() { return _call("getListFreqItemChoosenOfFreqPlan", arguments, "") }
    function getListFrequencyUserScan() { return _call("getListFrequencyUserScan", arguments, []) }
    function getListANTUserScan() { return _call("getListANTUserScan", arguments, []) }
    function getUserScanStep() { return _call("getUserScanStep", arguments, 0.1) }
    function updateStopCalFromQuickCheckVariable(value) { return _call("updateStopCalFromQuickCheckVariable", arguments, undefined) }
    function requestCalcCheckFrequencies(isTXIM) { return _call("requestCalcCheckFrequencies", arguments, undefined) }
    function requestSendFrequencyToRealDevice() { return _call("requestSendFrequencyToRealDevice", arguments, undefined) }
    function channelList() { return _call("channelList", arguments, []) }
    function getTagList() { return _call("getTagList", arguments, []) }
    function getFilterTagChannelListSpecial() { return _call("getFilterTagChannelListSpecial", arguments, true) }
    function getIndexChannelFromChannelID(id) { return _call("getIndexChannelFromChannelID", arguments, -1) }
    function updateInclusionOfChannelList() { return _call("updateInclusionOfChannelList", arguments, undefined) }
    function sortChannelList(nColumnIndex, sortUp) { return _call("sortChannelList", arguments, undefined) }
    function setAndFilterTagsChannelList(value) { return _call("setAndFilterTagsChannelList", arguments, undefined) }
    function chkNeedApplyFreqToAllMultiPoint(idDevice, rx) { return _call("chkNeedApplyFreqToAllMultiPoint", arguments, false) }
    function getMpInfoOfMultiPointLstByCode(mpCode) { return _call("getMpInfoOfMultiPointLstByCode", arguments, 0) }
    function requestChangeFrequenceOfMp(mpCode, frequence) { return _call("requestChangeFrequenceOfMp", arguments, undefined) }
    function getMultiPointDataLst() { return _call("getMultiPointDataLst", arguments, []) }
    function getDeviceSeries(name) { return _call("getDeviceSeries", arguments, 2) }
    function changeStabilityForSelectedItems(arrayChannelID, value) { return _call("changeStabilityForSelectedItems", arguments, undefined) }
    function changePriorityForSelectedItems(arrayChannelID, value) { return _call("changePriorityForSelectedItems", arguments, undefined) }
    function changeInclusionForSelectedItems(arrayChannelID, id, name) { return _call("changeInclusionForSelectedItems", arguments, undefined) }
    // Fills the series with the scan trace as the controller does (levels
    // -120 to -21, drops to -120 across gaps wider than one scan step).
    function updateUserScanChart(series) { return _call("updateUserScanChart", arguments, _fillScanSeries(series)) }

    function _fillScanSeries(series) {
        var freqs = returns.getListFrequencyUserScan || [], levels = returns.getListANTUserScan || []
        if (freqs.length !== levels.length)
            return undefined
        var stepHz = Math.round((returns.getUserScanStep !== undefined ? returns.getUserScanStep : 0.1) * 1000000)
        var points = []
        for (var i = 0; i < freqs.length; ++i) {
            var level = levels[i]
            if (level !== Math.floor(level) || level < -120 || level > -21)
                continue
            if (i > 0 && freqs[i] - freqs[i - 1] > stepHz)
                points.push(freqs[i - 1] / 1000000, -120, freqs[i] / 1000000, -120)
            points.push(freqs[i] / 1000000, level)
        }
        CoordinationRecords.replaceSeries(series, points)
        return undefined
    }
}
