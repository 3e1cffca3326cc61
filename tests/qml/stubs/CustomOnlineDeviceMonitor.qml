import QtQuick 2.15

// Stand-in for the online-device monitor until its own document is built.
Rectangle {
    objectName: "CustomOnlineDeviceMonitor"
    color: "#212c33"

    Text {
        anchors.centerIn: parent
        text: qsTr("Online Device(s)")
        color: "#717173"
        font.pixelSize: 20
    }
}
