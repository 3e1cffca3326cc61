import QtQuick 2.15
import QtQuick.Window 2.15
// Stand-in for the alert list until its own document is built; compiled into the
// program only while qml/DLWarningIndicator.qml does not exist. Its closing step lets
// the window close at once.
Rectangle {
    id: stub
    objectName: "DLWarningIndicatorStub"
    color: "#2A373E"
    property bool isWrite: true
    property int popupWarningIndex: 0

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

    Text {
        anchors.centerIn: parent
        text: "DLWarningIndicator"
        color: "white"
    }
}
