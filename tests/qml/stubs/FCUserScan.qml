import QtQuick 2.15
import QtQuick.Window 2.15
// Test stand-in for the RF Scan dialog: every call the hosts make is noted in the
// fake controller's call log as "FCUserScan.<function>"; finish() does what
// the real closing step ends with (clears the host's check, closes it).
Rectangle {
    id: stub
    objectName: "FCUserScanStub"
    color: "#2A373E"

    // The closing step's end: the host's check cleared, then the host closed.
    function finish() {
        var host = stub.Window.window
        if (!host)
            return
        if (host.isCheckOnClosing !== undefined)
            host.isCheckOnClosing = false
        host.visible = false
    }

    function onClosing() {
        appController._call("FCUserScan.onClosing", [], undefined)
    }

    function updateWindowsSize(needUpdatePos) {
        appController._call("FCUserScan.updateWindowsSize", [needUpdatePos], undefined)
    }

    Text {
        anchors.centerIn: parent
        text: "FCUserScan"
        color: "white"
    }
}
