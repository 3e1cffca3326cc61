import QtQuick 2.15
import QtQuick.Window 2.15
// Test stand-in for the inclusion list editor: every call the hosts make is noted in the
// fake controller's call log as "FCInclusion.<function>"; finish() does what
// the real closing step ends with (clears the host's check, closes it).
Rectangle {
    id: stub
    objectName: "FCInclusionStub"
    color: "#2A373E"
    property bool isFromOpenAddDevice: false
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
        appController._call("FCInclusion.onClosing", [], undefined)
    }

    function updateWindowsSize(needUpdatePos) {
        appController._call("FCInclusion.updateWindowsSize", [needUpdatePos], undefined)
    }

    Text {
        anchors.centerIn: parent
        text: "FCInclusion"
        color: "white"
    }
}
