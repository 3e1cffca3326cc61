import QtQuick 2.15
import QtQuick.Window 2.15
// Test stand-in for the unsynced devices list: every call the hosts make is noted in the
// fake controller's call log as "DLUnmatchedDetectedDevice.<function>"; finish() does what
// the real closing step ends with (clears the host's check, closes it).
Rectangle {
    id: stub
    objectName: "DLUnmatchedDetectedDeviceStub"
    color: "#2A373E"

    // The closing step's end: the host's check cleared, then the host closed.
    function finish() {
        var host = stub.Window.window
        if (!host)
            return
        if (host.isCheckOnClosing !== undefined)
            host.isCheckOnClosing = false
        host.close()
    }

    Text {
        anchors.centerIn: parent
        text: "DLUnmatchedDetectedDevice"
        color: "white"
    }
}
