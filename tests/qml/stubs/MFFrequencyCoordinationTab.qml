import QtQuick 2.15

// Test stand-in for the Frequency Coordination tab's content: counts the
// reloads the tab view asks for and notes them in the controller's call log.
Rectangle {
    objectName: "MFFrequencyCoordinationTab"
    color: "#31404c"

    property int refreshCount: 0

    function refreshProject() {
        refreshCount = refreshCount + 1
        appController._call("MFFrequencyCoordinationTab.refreshProject", [], undefined)
    }

    Text {
        anchors.centerIn: parent
        text: "Frequency Coordination tab"
        color: "white"
    }
}
