import QtQuick 2.15
import QtQuick.Window 2.15
// Test stand-in for the receiver settings dialog: every call the hosts make is noted in the
// fake controller's call log as "DLDeviceSetting.<function>"; finish() does what
// the real closing step ends with (clears the host's check, closes it).
Rectangle {
    id: stub
    objectName: "DLDeviceSettingStub"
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

    function onCloing() {
        appController._call("DLDeviceSetting.onCloing", [], undefined)
    }

    function loadPage() {
        appController._call("DLDeviceSetting.loadPage", [], undefined)
    }

    Text {
        anchors.centerIn: parent
        text: "DLDeviceSetting"
        color: "white"
    }
}
