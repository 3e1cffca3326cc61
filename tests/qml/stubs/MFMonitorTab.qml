import QtQuick 2.15

// Test stand-in for the Monitor tab's content.
Rectangle {
    objectName: "MFMonitorTab"
    color: "#31404c"

    property bool isOnlyMonitor: false

    Text {
        anchors.centerIn: parent
        text: "Monitor tab" + (parent.isOnlyMonitor ? " (monitor only)" : "")
        color: "white"
    }
}
