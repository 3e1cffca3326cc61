import QtQuick 2.15

// Test stand-in for the Device List tab's content.
Rectangle {
    objectName: "MFDeviceListTab"
    color: "#31404c"

    Text {
        anchors.centerIn: parent
        text: "Device List tab"
        color: "white"
    }
}
