import QtQuick 2.15

// Screenshot state "monitor_page_menu_open": the page menu open.
MonitorScene {
    action: "pageMenu"
}
