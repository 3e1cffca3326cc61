import QtQuick 2.15

// Screenshot state "monitor-online-groups": the online view with a three-receiver group (selected), a single receiver (pinned) and a single charger.
MonitorOnlineScene {

}
