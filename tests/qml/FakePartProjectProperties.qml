import QtQml 2.15

// Fake controller slots called by the Project Properties dialog and the edit-lock prompt.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartProfiles {
    // The choices of the three event-log limits: "1" ... "n".
    function _numberTexts(n) { var list = []; for (var i = 1; i <= n; ++i) list.push(String(i)); return list }
    function getPrefernecePageList() { return _call("getPrefernecePageList", arguments, _recorded("getPrefernecePageList", arguments, [])) }
    function getPreferenceMaxFileSize() { return _call("getPreferenceMaxFileSize", arguments, _numberTexts(100)) }
    function getPreferenceMaxFileDuration() { return _call("getPreferenceMaxFileDuration", arguments, _numberTexts(24)) }
    function getPreferenceMaxDaysKeepFiles() { return _call("getPreferenceMaxDaysKeepFiles", arguments, _numberTexts(90)) }
    function getBootUpChecked() { return _call("getBootUpChecked", arguments, _recorded("getBootUpChecked", arguments, 0)) }
    function setBgColorOfMonitor(isWhite) { return _call("setBgColorOfMonitor", arguments, undefined) }
    function refreshUILimitMode() { _call("refreshUILimitMode", arguments, undefined); refreshSwitchModeChange() }
    function saveProjectProperties(isFinal) { return _call("saveProjectProperties", arguments, undefined) }
    function projectpropertiesRunningInitial() { return _call("projectpropertiesRunningInitial", arguments, undefined) }
    function setEditLockPassword(text) { return _call("setEditLockPassword", arguments, undefined) }
    function hasEditLockPassword() { return _call("hasEditLockPassword", arguments, _recorded("hasEditLockPassword", arguments, false)) }
}
