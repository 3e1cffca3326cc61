import QtQuick 2.15

// Screenshot state "delete-unit-confirm": the delete confirmation.
DeviceListScene {
    shotItem: harness.side
    function show() {
        load(sampleCategories())
        showSide("qrc:/SWDeleteUnit.qml", 350, 220)
        harness.windowMessage.arrayIDDeviceDelete = "2:3:"
        harness.windowMessage.visible = true
    }
}
