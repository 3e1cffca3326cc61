import QtQml 2.15

// Fake controller slots called by the Monitor tab and its page view.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
//
// Monitor pages: monitorPages maps a page id to { name, groups (GroupList
// records), realW, realH }; getGroup, the real sizes and the page names read
// it, calTemporaryPos and updatePageRealSize set the real size to the area
// they are given, as the controller does for a page that fits. A page the
// test did not set up answers as in the test's situation (a new project's
// first page: "Monitor 01", no tiles).
FakePartCoordination {
    property var monitorPages: ({})
    property var monitorPagesChecked: []

    function _monitorPage(id) { return monitorPages.hasOwnProperty(id) ? monitorPages[id] : null }
    function _monitorLayout(w, h, id) {
        var page = _monitorPage(id)
        if (page) {
            page.realW = w
            page.realH = h
        }
    }

    function getAndFilterTagsMonitorWindow() { return _call("getAndFilterTagsMonitorWindow", arguments, _recorded("getAndFilterTagsMonitorWindow", arguments, true)) }
    function setAndFilterTagsMonitorWindow(value) { return _call("setAndFilterTagsMonitorWindow", arguments, undefined) }
    function getFirstTagSelected(tab) { return _call("getFirstTagSelected", arguments, "") }
    function getBgImgOfMonitor() { return _call("getBgImgOfMonitor", arguments, _recorded("getBgImgOfMonitor", arguments, "")) }
    function getTypeDisplayBgImgOfMonitor() { return _call("getTypeDisplayBgImgOfMonitor", arguments, _recorded("getTypeDisplayBgImgOfMonitor", arguments, 0)) }
    function getOrientationOfMonitor() { return _call("getOrientationOfMonitor", arguments, _recorded("getOrientationOfMonitor", arguments, true)) }
    function getBgColorOfMonitor() { return _call("getBgColorOfMonitor", arguments, _recorded("getBgColorOfMonitor", arguments, false)) }
    function getAlertList() { return _call("getAlertList", arguments, _recorded("getAlertList", arguments, [])) }
    function clearAllAlertList() { return _call("clearAllAlertList", arguments, undefined) }
    function sortMonitorChannel(idPage, idSort, ascending) { return _call("sortMonitorChannel", arguments, undefined) }
    function chgFilterTagsMonitorWindow(idPage) { return _call("chgFilterTagsMonitorWindow", arguments, undefined) }
    function calTemporaryPos(w, h, idPage, orientation) { _monitorLayout(w, h, idPage); return _call("calTemporaryPos", arguments, undefined) }
    function updatePageRealSize(w, h, idPage, orientation) { _monitorLayout(w, h, idPage); return _call("updatePageRealSize", arguments, undefined) }
    function getPageAreaRealW(idPage) { return _call("getPageAreaRealW", arguments, _monitorPage(idPage) ? _monitorPage(idPage).realW || 0 : 0) }
    function getPageAreaRealH(idPage) { return _call("getPageAreaRealH", arguments, _monitorPage(idPage) ? _monitorPage(idPage).realH || 0 : 0) }
    function getGroup(idPage) { return _call("getGroup", arguments, _monitorPage(idPage) ? _monitorPage(idPage).groups : _recordedHere("getGroup", arguments, "")) }
    function setMonitorPagesShown(userPage, onlinePage) { return _call("setMonitorPagesShown", arguments, undefined) }
    function savePositionGroup(idPage) { return _call("savePositionGroup", arguments, undefined) }
    function revertPositionGroup(idPage) { return _call("revertPositionGroup", arguments, undefined) }
    function getPageListChecked() { return _call("getPageListChecked", arguments, monitorPagesChecked) }
    function getCurrentPageNameOfMonitor(idPage) { return _call("getCurrentPageNameOfMonitor", arguments, _monitorPage(idPage) ? _monitorPage(idPage).name : _recordedHere("getCurrentPageNameOfMonitor", arguments, "---")) }
    function getBootUpMonitorPageID() { return _call("getBootUpMonitorPageID", arguments, _recorded("getBootUpMonitorPageID", arguments, -1)) }
    function setCurrentPageIdOfMonitor(idPage) { return _call("setCurrentPageIdOfMonitor", arguments, undefined) }
    function getAllIDOfMonitorListOffline(idPage) { return _call("getAllIDOfMonitorListOffline", arguments, _monitorPage(idPage) ? _monitorPage(idPage).groups.map(function (g) { return g.id + ":" }).join("") : _recordedHere("getAllIDOfMonitorListOffline", arguments, "")) }
    function requestChgIdentityDeviceOfMonitorWindow(monitorChannel, ledStatus) { return _call("requestChgIdentityDeviceOfMonitorWindow", arguments, undefined) }
    function signalSelectAllMonitorOffline() { _call("signalSelectAllMonitorOffline", arguments, undefined); executeSelectAllMonitorOffline() }
    function signalDeleteItemOnMonitorWindow() { _call("signalDeleteItemOnMonitorWindow", arguments, undefined); executeDeleteOnMonitorWindow() }
    function signalChangeIsFocusOnMonitor() { _call("signalChangeIsFocusOnMonitor", arguments, undefined); changeIsFocusOnMonitor() }
    function writeStrToLogFile(content) { return _call("writeStrToLogFile", arguments, undefined) }
    function isLocalPictureFile(url) { return _call("isLocalPictureFile", arguments, /^file:\/\/.+\.(png|jpe?g)$/i.test(String(url))) }
    function editGroup(idPage, idGroup, groupName, groupColor) { return _call("editGroup", arguments, undefined) }
    function groupChannelArr(idPage, arr, groupName, groupColor) { return _call("groupChannelArr", arguments, undefined) }
    function moveGroupOnto(idPage, idGroup, idTargetGroup) { return _call("moveGroupOnto", arguments, false) }
    function unGroup(idPage, idGroup) { return _call("unGroup", arguments, undefined) }
    function needCalPosMonitorChannels(code, idPage, isMonitorOnline) { return _call("needCalPosMonitorChannels", arguments, false) }

    function _resetMonitor() {
        monitorPages = ({})
        monitorPagesChecked = []
        tagRecords = []
    }
}
