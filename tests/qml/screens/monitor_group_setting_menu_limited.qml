import QtQuick 2.15

// Screenshot state "monitor_group_setting_menu_limited": the group settings menu in limited mode (its preferences entry dimmed).
MonitorScene {
    selection: "2:"
    action: "groupSetting"
    limited: true
}
