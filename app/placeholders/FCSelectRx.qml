import QtQuick 2.15
import QtQuick.Window 2.15
// Stand-in for the receiver choice until its own document is built; compiled into the
// program only while qml/FCSelectRx.qml does not exist. Its closing step lets
// the window close at once.
Rectangle {
    id: stub
    objectName: "FCSelectRxStub"
    color: "#2A373E"
    signal close()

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
        text: "FCSelectRx"
        color: "white"
    }
}
