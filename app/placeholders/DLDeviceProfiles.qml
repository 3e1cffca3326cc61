import QtQuick 2.15
import QtQuick.Window 2.15
// Stand-in for the device profile editor until its own document is built; compiled into the
// program only while qml/DLDeviceProfiles.qml does not exist. Its closing step lets
// the window close at once.
Rectangle {
    id: stub
    objectName: "DLDeviceProfilesStub"
    color: "#2A373E"
    property bool isOpenFromMenu: false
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
        console.log("DLDeviceProfiles.updateWindowsSize")
    }

    Text {
        anchors.centerIn: parent
        text: "DLDeviceProfiles"
        color: "white"
    }
}
