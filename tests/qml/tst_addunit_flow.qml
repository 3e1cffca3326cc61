import QtQuick 2.15
import QtTest 1.2
import "harness"

// The Add Unit dialog: opening and modes, and the Add flow with its wait,
// its limit message and the checks that keep it from adding the wrong thing.
AddUnitCase {
    name: "AddUnitFlow"

    function cleanup() { destroyMain() }

    function test_openingClearsTheChoice() {
        openAddUnit(1)
        choose(0, 0, 0)
        item("tfieldActiveDevices").text = "7"
        var host = obj("windowAddUnit")
        host.visible = false
        setting().nameBandSelected = "old"
        setting().idModelSelected = 9
        appController._clearCalls()
        host.visible = true
        compare([dialog.selectingIndexManufacture, dialog.selectingIndexModel, dialog.selectingIndexBand,
                 dialog.idManufacture, dialog.idModel, dialog.idBand], [-1, -1, -1, -1, -1, -1])
        compare([dialog.manufactureName, dialog.modelName, dialog.bandName], ["", "", ""])
        var s = setting()
        compare([s.indexManufactureSelected, s.indexModelSelected, s.indexBandSelected,
                 s.idManufactureSelected, s.idModelSelected, s.idBandSelected], [-1, -1, -1, -1, -1, -1])
        compare([s.nameManufactureSelected, s.nameModelSelected, s.nameBandSelected], ["", "", ""])
        verify(appController._calls().indexOf("getManufacture") >= 0)
        compare(item("lvModelList").count, 0)
        compare(item("lvBandList").count, 0)
        compare(item("recInclusionCombobox").inclusionGroupID, -1)
        compare(item("txtInclusionCombobox").text, "")
        verify(!item("addUnit").enabled)
        compare(item("tfieldActiveDevices").text, "7")
        compare(host.x, 610)
        compare(host.y, 288)
    }

    function test_modes_data() {
        return [
            { tag: "devices", mode: 1, title: "Add Device", label: "Active Devices", inclusion: true },
            { tag: "channels", mode: 2, title: "Add Channel", label: "Active Channels", inclusion: false },
        ]
    }

    function test_modes(data) {
        openAddUnit(data.mode)
        compare(item("txtHeaderTitle").text, data.title)
        compare(item("activeLabel").text, data.label)
        compare(item("recInclusionMain").visible, data.inclusion)
        compare(item("recBackup").visible, !data.inclusion)
        compare(appController.openingWindows, [data.title])
    }

    // The spare tick survives closing and is sent only in channel mode.
    function test_spareTick_data() {
        return [ { tag: "channel mode", mode: 2, backup: true }, { tag: "device mode", mode: 1, backup: false } ]
    }

    function test_spareTick(data) {
        openAddUnit(2)
        mouseClick(item("checkBoxBackup"))
        var host = obj("windowAddUnit")
        host.visible = false
        setting().currentTabSelect = data.mode === 1 ? 0 : 1
        host.unitOrChannel = data.mode
        showHost(host)
        compare(String(item("imgcheckBoxBackup").source), "qrc:/resource/CheckIcon.png")
        choose(0, 0, 0)
        mouseClick(item("addUnit"))
        tryVerify(function () { return addRequests().length === 1 }, 10000)
        compare(addRequests()[0][8], data.backup)
    }

    function test_addSendsTheRequest() {
        openAddUnit(1)
        choose(0, 0, 0)
        item("tfieldActiveDevices").text = "2"
        verify(item("addUnit").enabled)
        appController._clearCalls()
        mouseClick(item("addUnit"))
        verify(item("waitingAddUnit").visible)
        verify(item("waitingAddUnitLockedScreen").visible)
        verify(!item("addUnit").enabled)
        compare(addRequests().length, 0, "the request waits for the overlay to show")
        tryVerify(function () { return addRequests().length === 1 }, 10000)
        compare(addRequests()[0], [10, 1, 100, "Brennick", "KLV-QD6630", "B1", -1, "", false, 2])
        verify(!item("waitingAddUnit").visible, "unitChanged ends the wait")
        tryVerify(function () { return item("addUnit").enabled }, 10000)
    }

    function test_overLimit_data() {
        return [
            { tag: "997 + 50", devices: 997, count: "50", message: true, after: "3", enabled: true },
            { tag: "990 + 10", devices: 990, count: "10", message: false, added: 10 },
            { tag: "full", devices: 1000, count: "5", message: true, after: "0", enabled: false },
        ]
    }

    function test_overLimit(data) {
        openAddUnit(1)
        choose(0, 0, 0)
        lib.devices = data.devices
        item("tfieldActiveDevices").text = data.count
        dialog.pressAdd()
        if (!data.message) {
            tryVerify(function () { return addRequests().length === 1 }, 10000)
            compare(addRequests()[0][9], data.added)
            return
        }
        var box = null
        tryVerify(function () { box = findChild(dialog, "overLimitBox"); return box !== null }, 10000)
        compare(box.message, "It exceeds the max number of devices")
        compare(box.title, "Error")
        verify(dialog.isShowingDlg)
        verify(item("modalLayer").visible, "the box locks the dialog")
        mouseClick(obj("btnOK", box))
        compare(item("tfieldActiveDevices").text, data.after)
        compare(item("addUnit").enabled, data.enabled)
        verify(!dialog.isShowingDlg)
        compare(addRequests().length, 0)
        tryVerify(function () { return main.isShowModalWindow === 1 }, 10000)
    }

    function test_channelLimitUsesChannelCount() {
        openAddUnit(2)
        choose(1, 0, 0)
        lib.channels = 999
        item("tfieldActiveDevices").text = "4"
        dialog.pressAdd()
        var box = null
        tryVerify(function () { box = findChild(dialog, "overLimitBox"); return box !== null }, 10000)
        compare(box.message, "It exceeds the max number of channels")
        mouseClick(obj("btnOK", box))
        compare(item("tfieldActiveDevices").text, "1")
    }

    // The charger adds no channel: Add is never offered for it.
    // The charger has no channels: Add Channel does not offer it, Add Device does.
    function test_chargerOfferedForDevicesOnly_data() {
        return [ { tag: "channel mode", mode: 2, offered: false },
                 { tag: "device mode", mode: 1, offered: true } ]
    }

    function test_chargerOfferedForDevicesOnly(data) {
        openAddUnit(data.mode)
        choose(0)
        var names = dialog.modelList.map(function (m) { return m.modelName })
        verify(names.length > 0, "the maker's models are listed")
        compare(names.indexOf("KLV-PWR6N") >= 0, data.offered, "models: " + names)
    }

    // An Add whose mode does not match the current tab adds nothing.
    function test_modeAndTabDisagree_data() {
        return [ { tag: "devices on the coordination tab", mode: 1, tab: 1 },
                 { tag: "channels on the device list", mode: 2, tab: 0 },
                 { tag: "devices on the monitor", mode: 1, tab: 2 } ]
    }

    function test_modeAndTabDisagree(data) {
        openAddUnit(data.mode)
        choose(1, 0, 0)
        setting().currentTabSelect = data.tab
        dialog.pressAdd()
        tryVerify(function () { return !item("waitingAddUnit").visible }, 10000)
        wait(150)
        compare(addRequests().length, 0)
    }

    function test_emptyCountAddsNothing() {
        openAddUnit(1)
        choose(0, 0, 0)
        item("tfieldActiveDevices").text = ""
        dialog.pressAdd()
        tryVerify(function () { return !item("waitingAddUnit").visible }, 10000)
        wait(150)
        compare(addRequests().length, 0)
        verify(!item("addUnit").enabled)
    }

    function test_modalLayer_data() {
        return [ { tag: "alone", count: 1, shown: false }, { tag: "one above", count: 2, shown: true },
                 { tag: "two above", count: 3, shown: true } ]
    }

    function test_modalLayer(data) {
        openAddUnit(1)
        main.isShowModalWindow = data.count
        compare(item("modalLayer").visible, data.shown)
        main.isShowModalWindow = 1
    }

    function test_collapse() {
        openAddUnit(1)
        var host = obj("windowAddUnit")
        mouseClick(item("imgAddDeviceMinimizeButton"))
        compare(host.height, item("titleBar").height)
        verify(!item("deviceLibrary").visible && !item("addUnit").visible && !item("recInclusionMain").visible)
        host.visible = false
        host.visible = true
        compare(host.height, 464)
        verify(item("deviceLibrary").visible && item("recInclusionMain").visible)
    }

    function test_closeButtons_data() {
        return [ { tag: "title bar", button: "imgMonitorSettingCloseButton" }, { tag: "Close", button: "btnCancel" } ]
    }

    function test_closeButtons(data) {
        openAddUnit(1)
        mouseClick(item(data.button))
        verify(!obj("windowAddUnit").visible)
        compare(main.isShowModalWindow, 0)
    }
}
