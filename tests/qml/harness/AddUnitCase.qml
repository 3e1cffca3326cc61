import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0

// The Add Unit dialog in the real main window, with a small profile
// library behind the fake controller: "Brennick" (a receiver model with a
// named band and an unnamed one, and the charger model), "Generic" (one
// model, one band) and an out-of-range maker. The controller's unitChanged
// ends the wait through the host, as the tabs do.
DialogsMain {
    id: addUnitCase

    property var dialog: null
    property var lib: null

    Component { id: makerRecord; DialogsManufacture {} }
    Component { id: modelRecord; DialogsModel {} }
    Component { id: bandRecord; DialogsBand {} }

    function maker(id, name, inRange) {
        return makerRecord.createObject(addUnitCase, { manufactureID: id, manufactureName: name,
                                                       isInFrequencyRange: inRange !== false })
    }
    function model(id, name) { return modelRecord.createObject(addUnitCase, { modelID: id, modelName: name }) }
    function band(id, name) {
        return bandRecord.createObject(addUnitCase, { bandID: id, bandName: name, freqStart: 470, freqEnd: 608 })
    }

    function freshLibrary() {
        return {
            makers: [ maker(10, "Brennick"), maker(20, "Generic"),
                      maker(30, "Far Away", false) ],
            models: { 10: [ model(1, "KLV-QD6630"), model(2, "KLV-PWR6N") ],
                      20: [ model(5, "Generic Profile") ] },
            bands: { "10/1": [ band(100, "B1"), band(101, "") ], "10/2": [ band(200, "Charge") ],
                     "20/5": [ band(500, "G") ] },
            inclusions: [ CoordinationRecords.inclusion({ id: 7, name: "Stage" }),
                          CoordinationRecords.inclusion({ id: 8, name: "Foyer" }) ],
            devices: 0,
            channels: 0
        }
    }

    // The correction of the library range, as the controller makes it.
    function correct(value, isRangeType, isFreqStart) {
        if (value < 150 || value > 2000)
            return isFreqStart ? 150 : 2000
        return Math.floor((value + 0.0005) / 0.001) * 0.001
    }

    function scriptController(extra) {
        var r = {
            getManufacture: function () { return lib.makers },
            getModel: function (m) { return lib.models[m] ? lib.models[m] : [] },
            getBand: function (m, mo) { var b = lib.bands[m + "/" + mo]; return b ? b : [] },
            inclusionList: function () { return lib.inclusions },
            numberDeviceOnDeviceList: function () { return lib.devices },
            numberChannelOnChannelList: function () { return lib.channels },
            numElementOfChannelList: function () { return 0 },
            correctFreqByStep: correct
        }
        for (var k in extra)
            r[k] = extra[k]
        appController.returns = r
    }

    function openAddUnit(mode) {
        createMain()
        lib = freshLibrary()
        scriptController({})
        setting().currentTabSelect = mode === 1 ? 0 : 1
        var host = obj("windowAddUnit")
        host.unitOrChannel = mode
        showHost(host)
        dialog = obj("recAddUnit")
        return dialog
    }

    function item(name) { return obj(name, dialog) }

    function row(kind, index) { return obj(kind + "Row" + index, dialog) }

    function choose(maker, model, bandIndex) {
        mouseClick(row("manufacturer", maker))
        if (model !== undefined)
            mouseClick(row("model", model))
        if (bandIndex !== undefined)
            mouseClick(row("band", bandIndex))
    }

    function addRequests() { return appController._callsTo("addUnitRequest") }

    Connections {
        target: appController
        function onUnitChanged() {
            if (addUnitCase.main)
                addUnitCase.obj("windowAddUnit").stopAddUnit()
        }
    }
}
