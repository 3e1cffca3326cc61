import QtQuick 2.15

// Screenshot state "monitor_tab_log_collapsed": the log panel collapsed to its strip.
MonitorScene {
    logCollapsed: true
}
