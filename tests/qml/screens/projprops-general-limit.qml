import QtQuick 2.15

// Screenshot state "projprops-general-limit": the General tab with Edit
// Function cleared and Device List off (monitor only, White background,
// a start-up page chosen).
ProjPropsScene {
    prepare: function (s) {
        s.runningPrefs.editFunction = 0
        s.runningPrefs.deviceList = 0
        s.runningPrefs.monitor = 1
        s.runningPrefs.bgColor = 1
        s.runningPrefs.monitorPageChk = 1
        s.runningPrefs.monitorPageID = 1
        s.script({ getCurrentPageNameOfMonitor: function () { return "Monitor 01" } })
    }
}
