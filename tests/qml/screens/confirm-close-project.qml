import QtQuick 2.15
import "../harness"

// Screenshot state "confirm-close-project": the question before the
// program ends without saving a changed project.
MainWindowScene {
    property var host: null
    shotItem: host ? host.contentItem : null

    function show() {
        // A project with changes: only then is the question asked.
        appController.returns = { isProjectChanged: true }
        showMain()
        main.onMainClosing()
        host = find(main, "windowConfirmSaveWhenNewProject")
    }
}
