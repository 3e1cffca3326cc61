import QtQuick 2.15
import QtQuick.Window 2.15
// Stand-in for the Frequency Plan dialog until its own document is built; compiled into the
// program only while qml/FCFrequencyPlan.qml does not exist. Its closing step lets
// the window close at once.
Rectangle {
    id: stub
    objectName: "FCFrequencyPlanStub"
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
        console.log("FCFrequencyPlan.updateWindowsSize")
    }

    Text {
        anchors.centerIn: parent
        text: "FCFrequencyPlan"
        color: "white"
    }
}
