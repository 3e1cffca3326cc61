import QtQuick 2.15

// Stand-in for the Device List tab's content until its own document is built;
// compiled into the program only while qml/MFDeviceListTab.qml does not exist.
Rectangle {
    objectName: "MFDeviceListTab"
    color: "#212c33"

    Text {
        anchors.centerIn: parent
        text: qsTr("Device List")
        color: "#717173"
        font.pixelSize: 20
    }
}
