import QtQuick 2.15
import QtQuick.Window 2.15
// Stand-in for the inclusion list editor until its own document is built; compiled into the
// program only while qml/FCInclusion.qml does not exist. Its closing step lets
// the window close at once.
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
        finish()
    }

    function updateWindowsSize(needUpdatePos) {
        console.log("FCInclusion.updateWindowsSize")
    }

    Text {
        anchors.centerIn: parent
        text: "FCInclusion"
        color: "white"
    }
}
