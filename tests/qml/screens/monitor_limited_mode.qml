import QtQuick 2.15

// Screenshot state "monitor_limited_mode": limited (edit-locked) mode: sort, Group, Add, settings and buttons dimmed.
MonitorScene {
    limited: true
    alert: true
}
