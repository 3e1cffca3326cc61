import QtQuick 2.15
import "../harness"

// Shared piece of the Add Unit scenes: the real main window with a small
// profile library and two inclusions behind the fake controller, and the
// Add Unit dialog opened in the given mode; the picture is the dialog.
MainWindowScene {
    property var host: null
    property var dialog: null
    shotItem: host ? host.contentItem : null

    function openAddUnit(mode, devices) {
        appController.returns = {
            getManufacture: [ { manufactureID: 10, manufactureName: "Brennick", isInFrequencyRange: true },
                              { manufactureID: 20, manufactureName: "Generic", isInFrequencyRange: true } ],
            getModel: function (m) {
                return m === 10 ? [ { modelID: 1, modelName: "KLV-QD6630", isInFrequencyRange: true },
                                    { modelID: 2, modelName: "KLV-Q7740", isInFrequencyRange: true } ]
                                : [ { modelID: 5, modelName: "Generic Profile", isInFrequencyRange: true } ]
            },
            getBand: function (m, mo) {
                return [ { bandID: 100, bandName: "B1 (470-608)", isInFrequencyRange: true },
                         { bandID: 101, bandName: "C (606-714)", isInFrequencyRange: true } ]
            },
            inclusionList: [ { id: 7, name: "Stage" }, { id: 8, name: "Foyer" } ],
            numberDeviceOnDeviceList: devices === undefined ? 0 : devices
        }
        showMain()
        find(main, "settingQML").currentTabSelect = mode === 1 ? 0 : 1
        host = find(main, "windowAddUnit")
        host.unitOrChannel = mode
        host.visible = true
        dialog = find(main, "recAddUnit")
        find(dialog, "txtInputFromFrequency").text = "470.000"
        find(dialog, "txtInputToFrequency").text = "608.000"
        dialog.chooseManufacturer(0)
        dialog.chooseModel(0)
        dialog.chooseBand(0)
    }
}
