import QtQuick 2.15

// Stand-in for the Monitor tab's content until its own document is built;
// compiled into the program only while qml/MFMonitorTab.qml does not exist.
Rectangle {
    objectName: "MFMonitorTab"
    color: "#212c33"

    property bool isOnlyMonitor: false

    Text {
        anchors.centerIn: parent
        text: qsTr("Monitor")
        color: "#717173"
        font.pixelSize: 20
    }
}
