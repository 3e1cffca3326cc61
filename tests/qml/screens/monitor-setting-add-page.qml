import QtQuick 2.15

// Screenshot state "monitor-setting-add-page": the Monitor setting window.
MonitorSettingScene {
    mode: "add"
}
