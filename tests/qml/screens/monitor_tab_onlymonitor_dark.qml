import QtQuick 2.15

// Screenshot state "monitor_tab_onlymonitor_dark": monitor-only mode with the dark scheme.
MonitorScene {
    onlyMonitor: true
}
