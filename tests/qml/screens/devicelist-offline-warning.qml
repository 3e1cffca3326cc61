import QtQuick 2.15

// Screenshot state "devicelist-offline-warning": the warning when a found
// device that is switched off is dropped (the box is a window of its own).
DeviceListScene {
    shotItem: tab && tab.lastBox ? tab.lastBox.contentItem : null
    function show() {
        load(linkCategories())
        dragging("R1", "A", false)
        tab.blankDrop(linkText, Qt.CopyAction)
    }
}
