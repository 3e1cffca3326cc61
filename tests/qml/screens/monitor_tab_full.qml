import QtQuick 2.15

// Screenshot state "monitor_tab_full": the Monitor tab in full mode: inner tab view, a page with a three-tile receiver group, a single receiver and a charger group, log lines of each level.
MonitorScene {

}
