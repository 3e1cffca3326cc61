import QtQuick 2.15
import "../harness"

// Screenshot state "main_busy": the "Processing..." box of a channel list
// report over the main window.
MainWindowScene {
    function show() {
        showMain()
        // The main window's own box; the wait boxes inside the import windows
        // carry a rectangle of the same name.
        childNamed(main.contentItem, "waitingReportPDF").visible = true
    }
}
