import QtQuick 2.15

// Screenshot state "devicelist-columns-resized": the ID column widened by
// 200 px, so the list scrolls sideways.
DeviceListScene {
    function show() {
        load(sampleCategories())
        find(tab, "headerColumnId").seperatorMoved(200)
    }
}
