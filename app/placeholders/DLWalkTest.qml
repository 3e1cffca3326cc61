import QtQuick 2.15
import QtQuick.Window 2.15
// Stand-in for the Timed Walk Test window until its own document is built; compiled into the
// program only while qml/DLWalkTest.qml does not exist. Its closing step lets
// the window close at once.
Rectangle {
    id: stub
    objectName: "DLWalkTestStub"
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
        finish()
    }

    function updateWindowsSize(needUpdatePos) {
        console.log("DLWalkTest.updateWindowsSize")
    }

    Text {
        anchors.centerIn: parent
        text: "DLWalkTest"
        color: "white"
    }
}
