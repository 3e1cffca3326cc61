import QtQuick 2.15

// Screenshot state "monitor-online-menu-group": the online view with two groups selected and the "Group" menu open.
MonitorOnlineScene {
    mode: "menu"
}
