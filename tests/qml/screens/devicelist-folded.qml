import QtQuick 2.15

// Screenshot state "devicelist-folded": the charger category folded.
DeviceListScene {
    function show() {
        load(sampleCategories())
        tab.toggleCategory("Battery Charger")
    }
}
