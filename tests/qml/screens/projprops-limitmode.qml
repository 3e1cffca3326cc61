import QtQuick 2.15

// Screenshot state "projprops-limitmode": the project in limit mode: the
// Show tab, General and Monitor dimmed.
ProjPropsScene {
    tab: 2
    prepare: function (s) {
        s.runningPrefs.editFunction = 0
        s.runningPrefs.deviceList = 1
        s.runningPrefs.monitor = 1
        appController._setModes(true, false)
    }
    afterOpen: function (s) { s.dialog.isLimitMode = true }
}
