import QtQml 2.15
import Spectrall.Test 1.0

// Fake controller slots called by the Device List tab and its windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
//
// deviceCategories holds the category records the device-list getters answer
// with (build them with DeviceListRecords.categories(...)).
FakePartController {
    property var deviceCategories: []
    // The project's tags (Tag records, see _setTags()), the AND/OR filter
    // flag and the id counter behind getMaxIDOfDeviceList().
    property var tagRecords: []
    property bool andFilter: true
    property int maxIdCounter: 1

    function deviceListCategory(haveSort) { return _call("deviceListCategory", arguments, deviceCategories) }
    function changeChannelFrequencyFollowGroupChannel(deviceID, channelID, group, channel, frequency) { return _call("changeChannelFrequencyFollowGroupChannel", arguments, undefined) }
    function changeChannelFrequency(deviceID, channelID, frequency) { return _call("changeChannelFrequency", arguments, undefined) }
    function deviceListCategorySpecial(haveSort) { return _call("deviceListCategorySpecial", arguments, deviceCategories) }
    function getTypeOfDeviceFromID(idDevice) { return _call("getTypeOfDeviceFromID", arguments, _categoryOfUnit(idDevice)) }
    function getAllIDOfDeviceList() { return _call("getAllIDOfDeviceList", arguments, _allUnitIds()) }
    function requestSortDeviceOfCategory(nColumnIndex, sortUp, category) { return _command("requestSortDeviceOfCategory", arguments, undefined) }
    function sortChannelOfDeviceList(idDevice, nColumn, bSortUp) { return _command("sortChannelOfDeviceList", arguments, undefined) }
    function sortChannelOfUnmatchedDeviceDetected(idDevice, nColumn, bSortUp) { return _command("sortChannelOfUnmatchedDeviceDetected", arguments, undefined) }
    function requesetchangeChannelName(idDevice, rx, name) { return _call("requesetchangeChannelName", arguments, undefined) }
    function requestChangeChannelFrequencyFromDeviceList(idDevice, idChannel, frequency) { return _call("requestChangeChannelFrequencyFromDeviceList", arguments, undefined) }
    function chkNeedApplyFreqToAllMultiPoint(idDevice, rx) { return _call("chkNeedApplyFreqToAllMultiPoint", arguments, false) }
    function getMpInfoOfMultiPointLstByCode(mpCode) { return _call("getMpInfoOfMultiPointLstByCode", arguments, _mpByCode(mpCode)) }
    function _mpByCode(code) {
        for (var i = 0; i < multiPointData.length; ++i) {
            if (multiPointData[i].MPCode === code)
                return multiPointData[i]
        }
        return null
    }
    function requestChangeFrequenceOfMp(mpCode, frequency, byCombox) { return _call("requestChangeFrequenceOfMp", arguments, undefined) }
    function requesetchangeChargeName(idDevice, name) { return _call("requesetchangeChargeName", arguments, undefined) }
    property var _inclusions: [CoordinationRecords.inclusion({ id: 1, name: "Stage A" }),
                               CoordinationRecords.inclusion({ id: 2, name: "Stage B" })]
    function inclusionList() { return _call("inclusionList", arguments, _inclusions) }
    // The found device being dragged (a record made by a test), null while none.
    property var draggingUnit: null
    // Nothing dragged: the controller answers "", not null.
    function getDraggingUnit() { return _call("getDraggingUnit", arguments, draggingUnit !== null ? draggingUnit : _recorded("getDraggingUnit", arguments, null)) }
    function isDraggingDevicePowerON() { return _call("isDraggingDevicePowerON", arguments, draggingUnit ? draggingUnit.devicePowerStatus : false) }
    function isChargerType(modelName) { return _call("isChargerType", arguments, String(modelName).toUpperCase() === "KLV-PWR6N") }
    function changeDragCursorToHand(isHand) { return _call("changeDragCursorToHand", arguments, undefined) }
    // Found devices that are units of the project (set by a test): found id -> unit id.
    property var unitsOfFoundDevices: ({})
    function unitIdOfFoundDevice(idUDD) {
        return _call("unitIdOfFoundDevice", arguments, unitsOfFoundDevices[idUDD] !== undefined
                     ? unitsOfFoundDevices[idUDD] : _recorded("unitIdOfFoundDevice", arguments, -1))
    }
    function dragAddNewDeviceToDeviceList(idUDD, idDroppedDevice) { return _command("dragAddNewDeviceToDeviceList", arguments, undefined) }
    function updateAutoMatchedDevice(idReceive, idDrag, status, typeStatus, autoMatch, deviceType) { return _call("updateAutoMatchedDevice", arguments, undefined) }
    // The unit goes back among the found devices: the lists that show them
    // and the online view (code 1: a unit's tiles removed) reload.
    function unmatchDevice(id) { return _command("unmatchDevice", arguments, undefined) }
    function addTagForChannel(id, channelId, tagID) { _call("addTagForChannel", arguments, undefined); DeviceListRecords.addTagToChannel(id, channelId, _tagById(tagID)); addTagForChannelSuccess() }
    function removeTagForChannel(id, channelId, tagID) { _call("removeTagForChannel", arguments, undefined); DeviceListRecords.removeTagFromChannel(id, channelId, tagID); removeTagForChannelSuccess() }
    // Multipoint entries (code 0 "Select MP" and groups 1 and 2), the
    // controller's records (a group is used while it has a frequency).
    property var multiPointData: [CoordinationRecords.multiPoint({ MPCode: 0, name: "Select MP", color: "#7f7f7f", MPfrequence: -1 }),
                                  CoordinationRecords.multiPoint({ MPCode: 1, name: "MP01", color: "#e74c3c", MPfrequence: -1 }),
                                  CoordinationRecords.multiPoint({ MPCode: 2, name: "MP02", color: "#3498db", MPfrequence: 500.5 })]
    function getMultiPointDataLst() { return _call("getMultiPointDataLst", arguments, multiPointData) }
    function changeMultiPoint(idDevice, idChannel, mpCode, category) { return _call("changeMultiPoint", arguments, 0) }
    function requestSummarizeDeviceByMP(category) { return _call("requestSummarizeDeviceByMP", arguments, undefined) }
    function clearAutoMatchList() { return _call("clearAutoMatchList", arguments, undefined) }
    // The units waiting for an automatic match's choice ({id, modelName, bandName, ipAddress, deviceType}).
    function autoMatchUnits() { return _call("autoMatchUnits", arguments, []) }
    function requestIdentityDeviceOfDeviceList(id) { return _call("requestIdentityDeviceOfDeviceList", arguments, undefined) }
    // The unsynced devices window: unmatchedCategories holds the category
    // records of found devices (DeviceListRecords.categories(...)). As the
    // controller, a call without the sort answers new category records of
    // the same devices; a call with it, those of the call before (the ones
    // the sort arranged), until unmatchedCategories changes.
    property var unmatchedCategories: []
    property var _unmatchedAnswer: null
    onUnmatchedCategoriesChanged: _unmatchedAnswer = null
    function unmatchedDeviceCategory(haveSort) { return _call("unmatchedDeviceCategory", arguments, _unmatchedCategoryAnswer(haveSort)) }
    function _unmatchedCategoryAnswer(haveSort) {
        if (!haveSort || _unmatchedAnswer === null)
            _unmatchedAnswer = DeviceListRecords.copyCategories(unmatchedCategories)
        return _unmatchedAnswer
    }
    function selectDeviceOnUnmatchedDeviceDetected(id) { return _call("selectDeviceOnUnmatchedDeviceDetected", arguments, undefined) }
    function changeDragCursor(isNew, id, modelBand, ipInput, category, macAddress, deviceID) { return _call("changeDragCursor", arguments, undefined) }
    function sortDeviceOfCategoryUnmatchedDeviceDetected(nColumnIndex, sortUp, category) { return _command("sortDeviceOfCategoryUnmatchedDeviceDetected", arguments, undefined) }
    function requestIdentityDeviceOfUnmatchedDevice(id) { return _call("requestIdentityDeviceOfUnmatchedDevice", arguments, undefined) }
    function startWaitGetDataOnUDDScreen(reqStatus) { _call("startWaitGetDataOnUDDScreen", arguments, undefined); waitGetDataOnUDDScreenChanged(reqStatus) }

    function getTagList() { return _call("getTagList", arguments, tagRecords) }
    function getTagListWithoutBackup() { return _call("getTagListWithoutBackup", arguments, tagRecords.filter(function (t) { return !t.tagBackup })) }
    function setAndFilterTags(value) { _call("setAndFilterTags", arguments, undefined); andFilter = value; if (value) reloadDataWhenFilterTagsTrue(); else reloadDataWhenFilterTagsFalse() }
    function getFilterTagDeviceListSpecial() { return _call("getFilterTagDeviceListSpecial", arguments, andFilter) }
    function getMaxIDOfDeviceList() { return _call("getMaxIDOfDeviceList", arguments, ++maxIdCounter) }
    function updateInclusionOfDeviceChannel() { return _call("updateInclusionOfDeviceChannel", arguments, undefined) }
    function getTextLengthInBytes(strText) { return _call("getTextLengthInBytes", arguments, _utf8Length(strText)) }
    function addTagForDevice(id, tagID) { _call("addTagForDevice", arguments, undefined); DeviceListRecords.addTagToUnit(id, _tagById(tagID)); addTagForDeviceSuccess() }
    function removeTagForDevice(id, tagID) { _call("removeTagForDevice", arguments, undefined); DeviceListRecords.removeTagFromUnit(id, tagID); deviceOfDeviceListChanged() }
    function addTagToTagList(strTagname, strTagColor) { return _command("addTagToTagList", arguments, _addTag(strTagname, strTagColor)) }
    function editTagOnTagList(tagID, strTagName, strTagColor) { return _command("editTagOnTagList", arguments, _editTag(tagID, strTagName, strTagColor)) }
    function deleteTagOnTagList(tagID) { tagRecords = tagRecords.filter(function (t) { return t.tagID !== tagID }); return _command("deleteTagOnTagList", arguments, undefined) }

    // Tag records from [{ tagID, tagName, tagColor, tagBackup }].
    function _setTags(list) {
        tagRecords = DeviceListRecords.holdTags(list.map(function (t) {
            return DeviceListRecords.makeTag(t.tagID, t.tagName, t.tagColor === undefined ? "#fab44b" : t.tagColor, t.tagBackup === true)
        }))
    }
    function _tagById(tagID) {
        for (var i = 0; i < tagRecords.length; ++i) {
            if (tagRecords[i].tagID === tagID)
                return tagRecords[i]
        }
        return null
    }
    // Added and renamed by the program's own tag list (its rules: names
    // compared without their end blanks, a full list ...).
    function _addTag(name, color) {
        var added = DeviceListRecords.addTagToTagList(tagRecords, name, color)
        tagRecords = DeviceListRecords.tagListTags()
        return added
    }
    function _editTag(tagID, name, color) {
        var renamed = DeviceListRecords.renameTagOnTagList(tagRecords, tagID, name, color)
        tagRecords = DeviceListRecords.tagListTags()
        return renamed
    }
    function _utf8Length(text) {
        return unescape(encodeURIComponent(String(text))).length
    }

    // The category of the unit with that id in deviceCategories, "" for none.
    function _categoryOfUnit(idDevice) {
        for (var c = 0; c < deviceCategories.length; ++c) {
            var devices = deviceCategories[c].subDevice
            for (var d = 0; d < devices.length; ++d) {
                if (devices[d].id == idDevice && idDevice >= 0)
                    return deviceCategories[c].categoryName
            }
        }
        return ""
    }
    function _allUnitIds() {
        var out = ""
        for (var c = 0; c < deviceCategories.length; ++c) {
            var devices = deviceCategories[c].subDevice
            for (var d = 0; d < devices.length; ++d)
                out += devices[d].id + ":"
        }
        return out
    }
}
