import QtQuick 2.15

// Screenshot state "monitor_tab_onlymonitor_light": monitor-only mode with the light scheme.
MonitorScene {
    onlyMonitor: true
    bgColor: 1
}
