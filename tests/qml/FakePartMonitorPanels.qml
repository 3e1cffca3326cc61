import QtQml 2.15

// Fake controller slots called by the monitor tiles, charger panels and monitor windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartMonitor {
    // Series code of a model: 0 the larger series, 1 the smaller one, -1 any other name.
    // The online page: groups and real size scripted by the tests (returns), layout calls only logged.
    function getAllIDOfMonitorListOnline() { return _call("getAllIDOfMonitorListOnline", arguments, "") }
    function groupChannel(idPage, idGroup01, idGroup02, groupName, groupColor, isMonitorOnline) { return _call("groupChannel", arguments, undefined) }
    // Preferences: the edit copy (a stand-in record that has the stored
    // password hash and the lock flags too, so that a test sees any write to
    // them), saving and the folder check.
    property QtObject preferenceCopy: QtObject {
        property int isAutoCheckVersion: 1
        property string directorSaveKLVSPL: "C:/"
        property string passString: "hash"
        property int editFunction: 1
        property int deviceList: 1
        property int monitor: 1
        property int password: 0
    }
    function getPreferenceInfor() { return _call("getPreferenceInfor", arguments, preferenceCopy) }
    function savePreferenceInfo() { return _call("savePreferenceInfo", arguments, true) }
    function checkPathDir(path) { return _call("checkPathDir", arguments, String(path).charAt(0) === "/") }
}
