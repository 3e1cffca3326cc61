import QtQuick 2.15
import "../harness"

// Screenshot state "limitpwd-wrong": the edit-lock prompt after a wrong
// password, locked under its message box (the box is a window of its own:
// the screen is grabbed).
MainWindowScene {
    property var host: null
    property bool shotLayers: true
    shotItem: host ? host.contentItem : null
    // The box (300 x 200, centred over the prompt) covers the prompt whole;
    // the host's transparent rest is left out.
    property rect shotRect: Qt.rect(50, 40, 300, 200)

    function ready() { return screenshotStage.shownWindows().length >= 3 }

    function show() {
        showMain()
        host = find(main, "windowLimitFunctionPassword")
        host.visible = true
        find(host.contentItem, "txtInputPassword").text = "wrong"
        find(host.contentItem, "dlLimitFunctionPwd").submit()
    }
}
