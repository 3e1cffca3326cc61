import QtQuick 2.15
import "../harness"

// Screenshot state "main_monitoronly_light": monitor-only mode with the light
// monitor background (bgColor 1), as the controller reports it at start.
MainWindowScene {
    function show() {
        appController.onlyMonitor = true
        appController.returns = { getBgColorOfMonitor: true }
        showMain()
        find(main, "windowMonitorSetting").bgColor = 1
    }

    function ready() { return main !== null && main.bgColor === 1 }
}
