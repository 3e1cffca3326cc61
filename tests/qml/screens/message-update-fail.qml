import QtQuick 2.15
import "../harness"

// Screenshot state "message-update-fail": a device refused a command with
// invalid parameters.
MainWindowScene {
    property var host: null
    shotItem: host ? host.contentItem : null

    function show() {
        showMain()
        appController.deviceError(4)
        host = find(main, "windowDLMessageUpdateFail")
    }
}
