import QtQuick 2.15
import "../harness"

// Screenshot state "main_values-dropped": the File Error box of an opening
// that left a group/channel cell outside the unit's band out.
MainWindowScene {
    shotItem: box ? box.contentItem : (main ? main.contentItem : null)
    property var box: null

    function show() {
        showMain()
        appController.projectValuesDropped("KLV-Q7740 127.0.0.9, group/channel table: group 1, channel 1: 472.000 MHz")
        box = find(main, "recBaseScreen").fileErrorBox
    }
}
