import QtQuick 2.15

// Screenshot state "devicelist-tagbar": twelve tags in the filter bar, two of
// them selected (dimmed), AND chosen.
DeviceListScene {
    function show() {
        load(sampleCategories())
        appController._setTags(sampleTags())
        appController.tagRecords[1].tagSelected = true
        appController.tagRecords[4].tagSelected = true
        appController.tagListChanged()
    }
}
