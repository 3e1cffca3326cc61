import QtQuick 2.15
import QtQuick.Window 2.15
// Test stand-in for the device profile editor: every call the hosts make is noted in the
// fake controller's call log as "DLDeviceProfiles.<function>"; finish() does what
// the real closing step ends with (clears the host's check, closes it).
Rectangle {
    id: stub
    objectName: "DLDeviceProfilesStub"
    color: "#2A373E"
    property bool isOpenFromMenu: false
    signal close()

    // The closing step's end: the host's check cleared, then the host closed.
    function finish() {
        var host = stub.Window.window
        if (!host)
            return
        if (host.isCheckOnClosing !== undefined)
            host.isCheckOnClosing = false
        stub.close()
    }

    function onClosing() {
        appController._call("DLDeviceProfiles.onClosing", [], undefined)
    }

    function updateWindowsSize(needUpdatePos) {
        appController._call("DLDeviceProfiles.updateWindowsSize", [needUpdatePos], undefined)
    }

    Text {
        anchors.centerIn: parent
        text: "DLDeviceProfiles"
        color: "white"
    }
}
