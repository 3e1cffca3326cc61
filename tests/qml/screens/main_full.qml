import QtQuick 2.15
import "../harness"

// Screenshot state "main_full": the main window in full mode right after
// start-up: "Spectrall - New Project", the tab headers, the menu bar, an
// empty footer.
MainWindowScene {
    function show() { showMain() }
}
