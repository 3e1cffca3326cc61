import QtQuick 2.15

// Screenshot state "monitor-online-editpopup": the online view with the edit-group pop-up open for the three-receiver group.
MonitorOnlineScene {
    mode: "editpopup"
}
