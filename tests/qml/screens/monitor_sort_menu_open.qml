import QtQuick 2.15

// Screenshot state "monitor_sort_menu_open": the sort menu open.
MonitorScene {
    action: "sortMenu"
}
