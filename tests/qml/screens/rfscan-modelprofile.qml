import QtQuick 2.15

// Screenshot state "rfscan-modelprofile": the model-profile chooser with a
// manufacturer, its model and a band chosen.
RfScanShot {
    // The whole stage: popups lie in the window's overlay.
    shotItem: null

    function show() {
        loadScan()
        var menu = find(window, "menuSelectModelProfile")
        menu.open()
        menu.chooseManufacturer(0, appController.getManufacture()[0])
        menu.selectingIndexBand = 1
    }
}
