import QtQuick 2.15
import QtQuick.Window 2.15
// Stand-in for the channel import dialog until its own document is built; compiled into the
// program only while qml/SWImportChannel.qml does not exist. Its closing step lets
// the window close at once.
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
        console.log("SWImportChannel.updateWindowsSize")
    }

    function changeTranslator() {
        console.log("SWImportChannel.changeTranslator")
    }

    Text {
        anchors.centerIn: parent
        text: "SWImportChannel"
        color: "white"
    }
}
