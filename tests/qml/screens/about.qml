import QtQuick 2.15
import "../harness"

// Screenshot state "about": the About window.
MainWindowScene {
    property var host: null
    shotItem: host ? host.contentItem : null

    function show() {
        appController.returns = { getAppVer: "0.96.0" }
        showMain()
        appController.languageChanged()
        host = find(main, "windowAbout")
        host.visible = true
    }
}
