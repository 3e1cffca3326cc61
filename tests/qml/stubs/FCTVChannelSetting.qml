import QtQuick 2.15
import QtQuick.Window 2.15
// Test stand-in for the TV Channel Setting dialog: every call the hosts make is noted in the
// fake controller's call log as "FCTVChannelSetting.<function>"; finish() does what
// the real closing step ends with (clears the host's check, closes it).
Rectangle {
    id: stub
    objectName: "FCTVChannelSettingStub"
    color: "#2A373E"

    // The closing step's end: the host's check cleared, then the host closed.
    function finish() {
        var host = stub.Window.window
        if (!host)
            return
        if (host.isCheckOnClosing !== undefined)
            host.isCheckOnClosing = false
        host.close()
    }

    function onClosing() {
        appController._call("FCTVChannelSetting.onClosing", [], undefined)
    }

    function updateWindowsSize(needUpdatePos) {
        appController._call("FCTVChannelSetting.updateWindowsSize", [needUpdatePos], undefined)
    }

    Text {
        anchors.centerIn: parent
        text: "FCTVChannelSetting"
        color: "white"
    }
}
