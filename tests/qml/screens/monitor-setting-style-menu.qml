import QtQuick 2.15

// Screenshot state "monitor-setting-style-menu": the Monitor setting window with the background style list open.
MonitorSettingScene {
    mode: "style"
}
