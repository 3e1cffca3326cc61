import QtQuick 2.15

// Screenshot state "monitor_toolstrip": tool strip with two tags selected, Group enabled (two groups selected) and the alert lit.
MonitorScene {
    selection: "1:3:"
    alert: true
}
