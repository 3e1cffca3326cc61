import QtQuick 2.15
import "../harness"

// Screenshot state "confirm-close-project": the question before the
// program ends without saving.
MainWindowScene {
    property var host: null
    shotItem: host ? host.contentItem : null

    function show() {
        showMain()
        main.onMainClosing()
        host = find(main, "windowConfirmSaveWhenNewProject")
    }
}
