import QtQuick 2.15

// Screenshot state "monitor-setting-window": the Monitor setting window.
MonitorSettingScene {
    mode: ""
}
