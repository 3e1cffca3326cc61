import QtQuick 2.15
import "../harness"

// Screenshot state "main_monitoronly_dark": monitor-only mode with the dark
// monitor background (bgColor 0).
MainWindowScene {
    function show() {
        appController.onlyMonitor = true
        showMain()
        find(main, "windowMonitorSetting").bgColor = 0
    }
}
