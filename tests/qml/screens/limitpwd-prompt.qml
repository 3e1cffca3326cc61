import QtQuick 2.15
import "../harness"

// Screenshot state "limitpwd-prompt": the edit-lock password prompt with a
// few characters typed.
MainWindowScene {
    property var host: null
    shotItem: host ? host.contentItem : null

    function show() {
        showMain()
        host = find(main, "windowLimitFunctionPassword")
        host.visible = true
        find(host.contentItem, "txtInputPassword").text = "abc"
    }
}
