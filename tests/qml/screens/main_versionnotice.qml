import QtQuick 2.15
import "../harness"

// Screenshot state "main_versionnotice": the new-version notice at the
// right of the footer.
MainWindowScene {
    function show() {
        showMain()
        appController.isLatestVersionAuto()
    }
}
