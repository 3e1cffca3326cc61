import QtQuick 2.15
import QtQuick.Window 2.15
// Test stand-in for the channel import dialog: every call the hosts make is noted in the
// fake controller's call log as "SWImportChannel.<function>"; finish() does what
// the real closing step ends with (clears the host's check, closes it).
Rectangle {
    id: stub
    objectName: "SWImportChannelStub"
    color: "#2A373E"
    property int pageIDFather: 0
    property int currentTab_index: 0

    // The closing step's end: the host's check cleared, then the host closed.
    function finish() {
        var host = stub.Window.window
        if (!host)
            return
        if (host.isCheckOnClosing !== undefined)
            host.isCheckOnClosing = false
        host.close()
    }

    function updateWindowsSize(needUpdatePos) {
        appController._call("SWImportChannel.updateWindowsSize", [needUpdatePos], undefined)
    }

    function changeTranslator() {
        appController._call("SWImportChannel.changeTranslator", [], undefined)
    }

    Text {
        anchors.centerIn: parent
        text: "SWImportChannel"
        color: "white"
    }
}
