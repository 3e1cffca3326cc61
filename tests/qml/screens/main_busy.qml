import QtQuick 2.15
import "../harness"

// Screenshot state "main_busy": the "Processing..." box of a channel list
// report over the main window.
MainWindowScene {
    function show() {
        showMain()
        find(main, "waitingReportPDF").visible = true
    }
}
