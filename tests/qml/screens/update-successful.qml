import QtQuick 2.15

// Screenshot state "update-successful": the notice after a device took a
// new channel frequency (the box is a window of its own).
DeviceListScene {
    shotItem: tab && tab.lastBox ? tab.lastBox.contentItem : null
    function show() {
        load(sampleCategories())
        appController.changedChannelFrequencyEmitted(true)
    }
}
