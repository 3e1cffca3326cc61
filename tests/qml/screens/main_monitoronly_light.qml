import QtQuick 2.15
import "../harness"

// Screenshot state "main_monitoronly_light": monitor-only mode with the light
// monitor background (bgColor 1).
MainWindowScene {
    function show() {
        appController.onlyMonitor = true
        showMain()
        find(main, "windowMonitorSetting").bgColor = 1
    }
}
