import QtQuick 2.15
import "../harness"

// Screenshot state "titlebar_longname": the title bar with a long project
// name.
MainWindowScene {
    shotItem: main ? find(main, "titleBar") : null
    function show() {
        showMain()
        appController.ProjectPropertiesRunning = {
            projectname: "Main Stage Festival 2027 - Saturday Evening Headliner Wireless Plan (revision 14, final)" }
        appController.projectPropertiesChanged()
    }
}
