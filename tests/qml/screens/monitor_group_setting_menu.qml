import QtQuick 2.15

// Screenshot state "monitor_group_setting_menu": the group settings menu of the single receiver.
MonitorScene {
    selection: "2:"
    action: "groupSetting"
}
