import QtQuick 2.15
import "../harness"

// Screenshot state "message-found-left-out": a found receiver announces more
// channels than its band holds and is left out of Unsynced Devices (the box
// is a window of its own, over the main window: the screen is grabbed).
MainWindowScene {
    shotItem: main ? main.contentItem : null
    property bool shotLayers: true

    function show() {
        showMain()
        appController.foundDeviceLeftOut("127.0.1.5", "KLV-QD6630(VE1)", 3, 2)
    }
}
