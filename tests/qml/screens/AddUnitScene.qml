import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"
import "qrc:/"

// Shared piece of the Add Unit scenes: the real main window with a small
// profile library and two inclusions behind the fake controller, and the
// Add Unit dialog opened in the given mode; the picture is the dialog.
MainWindowScene {
    property var host: null
    property var dialog: null
    shotItem: host ? host.contentItem : null

    function openAddUnit(mode, devices) {
        appController.returns = {
            getManufacture: [ ProfilesRecords.manufacture(10, "Brennick"), ProfilesRecords.manufacture(20, "Generic") ],
            getModel: function (m) {
                return m === 10 ? [ ProfilesRecords.model(1, "KLV-QD6630"), ProfilesRecords.model(2, "KLV-Q7740") ]
                                : [ ProfilesRecords.model(5, "Generic Profile") ]
            },
            getBand: function (m, mo) {
                return [ ProfilesRecords.band(100, "B1 (470-608)", "", 0.025, 10, "", 0, 0),
                         ProfilesRecords.band(101, "C (606-714)", "", 0.025, 10, "", 0, 0) ]
            },
            inclusionList: [ CoordinationRecords.inclusion({ id: 7, name: "Stage" }),
                             CoordinationRecords.inclusion({ id: 8, name: "Foyer" }) ],
            numberDeviceOnDeviceList: devices === undefined ? 0 : devices
        }
        showMain()
        SharedContext.setting.currentTabSelect = mode === 1 ? 0 : 1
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
