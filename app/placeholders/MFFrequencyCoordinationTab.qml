import QtQuick 2.15

// Stand-in for the Frequency Coordination tab's content until its own document is built;
// compiled into the program only while qml/MFFrequencyCoordinationTab.qml does not exist.
Rectangle {
    objectName: "MFFrequencyCoordinationTab"
    color: "#212c33"

    function refreshProject() {}

    Text {
        anchors.centerIn: parent
        text: qsTr("Frequency Coordination")
        color: "#717173"
        font.pixelSize: 20
    }
}
