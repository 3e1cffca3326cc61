import QtQuick 2.15

// Screenshot state "monitor_edit_group_create": the group edit pop-up in create mode with the first tag's proposal.
MonitorScene {
    selection: "1:3:"
    action: "editCreate"
}
