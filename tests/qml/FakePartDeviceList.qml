import QtQml 2.15

// Fake controller slots called by the Device List tab and its windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
//
// deviceCategories holds the category records the device-list getters answer
// with (build them with DeviceListRecords.categories(...)).
FakePartController {
    property var deviceCategories: []

    function deviceListCategory(haveSort) { return _call("deviceListCategory", arguments, deviceCategories) }
    function deviceListCategorySpecial(haveSort) { return _call("deviceListCategorySpecial", arguments, deviceCategories) }
    function getTypeOfDeviceFromID(idDevice) { return _call("getTypeOfDeviceFromID", arguments, _categoryOfUnit(idDevice)) }
    function getAllIDOfDeviceList() { return _call("getAllIDOfDeviceList", arguments, _allUnitIds()) }
    function requestSortDeviceOfCategory(nColumnIndex, sortUp, category) { _call("requestSortDeviceOfCategory", arguments, undefined); sortDeviceOfCategorySuccess() }
    function clearAutoMatchList() { return _call("clearAutoMatchList", arguments, undefined) }
    function requestIdentityDeviceOfDeviceList(id) { return _call("requestIdentityDeviceOfDeviceList", arguments, undefined) }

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
