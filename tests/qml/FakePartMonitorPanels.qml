import QtQml 2.15

// Fake controller slots called by the monitor tiles, charger panels and monitor windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartMonitor {
    // Series code of a model: 0 the larger series, 1 the smaller one, -1 any other name.
    // The online page: groups and real size scripted by the tests (returns), layout calls only logged.
    function getAllIDOfMonitorListOnline() { return _call("getAllIDOfMonitorListOnline", arguments, _recorded("getAllIDOfMonitorListOnline", arguments, "")) }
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
        // The other fields the Project Properties dialog edits.
        property int bgColor: 0
        property int monitorPageChk: 0
        property int monitorPageID: -1
        property int multiPoint: 0
        property int lowBatteryThreshold: 1
        property int lowRFSignalThreshold: -90
        property int lowBatteryAlert: 0
        property int lowBatteryLogging: 0
        property int lowRFSignalAlert: 0
        property int lowRFSignalLogging: 0
        property int txMuteAlert: 0
        property int txMuteLogging: 0
        property int rxMuteAlert: 0
        property int rxMuteLogging: 0
        property int antennaAlert: 0
        property int antennaLogging: 0
        property int afOverloadAlert: 0
        property int afOverloadLogging: 0
        property int interfenceAlertAlert: 0
        property int interfenceAlertLogging: 0
        property int switchBackupFrequencyAlert: 0
        property int switchBackupFrequencyLogging: 0
        property int rebootAlert: 0
        property int rebootLogging: 0
        property int powerAlert: 0
        property int powerLogging: 0
        property int deviceDetectionAlert: 0
        property int deviceDetectionLogging: 0
        property int changeFrequencyAlert: 0
        property int changeFrequencyLogging: 0
        property int chargingStatusAlert: 0
        property int chargingStatusLogging: 0
        property int tempAlertAlert: 0
        property int tempAlertLogging: 0
        property int maxFileSize: 10
        property int maxFileDuration: 1
        property int maxFileDaysToKeepFiles: 1
    }
    function getPreferenceInfor() { return _call("getPreferenceInfor", arguments, preferenceCopy) }
    function savePreferenceInfo() { return _call("savePreferenceInfo", arguments, true) }
    function checkPathDir(path) { return _call("checkPathDir", arguments, String(path).charAt(0) === "/") }
    // The update client: checks, downloads and the updater only log; the
    // results are the controller's signals, emitted by the tests.
    function startCheckLatestVersion() { return _call("startCheckLatestVersion", arguments, undefined) }
    function cancelCheckVersion() { return _call("cancelCheckVersion", arguments, undefined) }
    function startDownloadUpdater() { return _call("startDownloadUpdater", arguments, undefined) }
    function cancelDownload() { return _call("cancelDownload", arguments, undefined) }
    function cancelUnzip() { return _call("cancelUnzip", arguments, undefined) }
    function runUpdateApplication() { return _call("runUpdateApplication", arguments, 0) }
    function lastVersionCheckFailed() { return _call("lastVersionCheckFailed", arguments, false) }
    function canRunUpdater() { return _call("canRunUpdater", arguments, false) }
    function readOnlyInstallationFolder() { return _call("readOnlyInstallationFolder", arguments, "") }
    // The monitor pages of the Monitor setting window: real PageList records
    // in settingPages (made by the tests), the page slots acting on them as the
    // controller does on the Monitor tab.
    property var settingPages: []
    function _maxPageId() { var m = 0; for (var i = 0; i < settingPages.length; ++i) m = Math.max(m, settingPages[i].id); return m }
    function getPageList() { return _call("getPageList", arguments, settingPages.slice()) }
    function getNumberOfPagelist() { return _call("getNumberOfPagelist", arguments, settingPages.length) }
    function getNumChecked() { return _call("getNumChecked", arguments, settingPages.filter(function (p) { return p.checked }).length) }
    function getMaxIDOfPageList() { return _call("getMaxIDOfPageList", arguments, _maxPageId()) }
    function checkDuplicatePageList(name) { return _call("checkDuplicatePageList", arguments, settingPages.some(function (p) { return p.pageName === name })) }
    function checkChange(value, idPage) { _call("checkChange", arguments, undefined); pageChanged() }
    function editPage(idPage, newName) { _call("editPage", arguments, undefined); settingPages.forEach(function (p) { if (p.id === idPage) p.pageName = newName }); pageChanged() }
    function addPage(pageName) { _call("addPage", arguments, undefined); if (typeof pageRecordFactory === "function") settingPages.push(pageRecordFactory(_maxPageId() + 1, String(pageName).trim(), true)); pageChanged() }
    function deleteMonitorPages(ids) { _call("deleteMonitorPages", arguments, undefined); var gone = String(ids).split(":"); settingPages = settingPages.filter(function (p) { return gone.indexOf(String(p.id)) < 0 }); pageChanged(); groupChanged() }
    function getRevertStatus(idPage) { return _call("getRevertStatus", arguments, false) }
    function setBgImgOfMonitor(url) { return _call("setBgImgOfMonitor", arguments, undefined) }
    function setTypeDisplayBgImgOfMonitor(type) { return _call("setTypeDisplayBgImgOfMonitor", arguments, undefined) }
    function setOrientationOfMonitor(type) { return _call("setOrientationOfMonitor", arguments, undefined) }
    // Set by a test: makes a real page record (id, name, checked).
    property var pageRecordFactory: null
}
