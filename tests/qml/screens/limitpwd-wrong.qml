import QtQuick 2.15
import "../harness"

// Screenshot state "limitpwd-wrong": the edit-lock prompt after a wrong
// password, locked under its message box (the box is a window of its own).
MainWindowScene {
    property var host: null
    shotItem: host ? host.contentItem : null

    function show() {
        showMain()
        host = find(main, "windowLimitFunctionPassword")
        host.visible = true
        find(host.contentItem, "txtInputPassword").text = "wrong"
        find(host.contentItem, "dlLimitFunctionPwd").submit()
    }
}
