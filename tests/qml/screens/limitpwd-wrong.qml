import QtQuick 2.15
import "../harness"

// Screenshot state "limitpwd-wrong": the edit-lock prompt after a wrong
// password, its message box open.
MainWindowScene {
    property var host: null
    shotItem: box ? box.contentItem : null
    property var box: null

    function show() {
        showMain()
        host = find(main, "windowLimitFunctionPassword")
        host.visible = true
        find(host.contentItem, "txtInputPassword").text = "wrong"
        find(host.contentItem, "dlLimitFunctionPwd").submit()
        box = find(host.contentItem, "wrongPasswordBox")
    }
}
