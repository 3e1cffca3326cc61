import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Device List tab's reactions to the controller's signals: reloads,
// selection kept or reset, the dropped unit, proposals, pop-ups and boxes.
DeviceListTestCase {
    name: "DeviceListReactions"

    // A selection of two units with unit 12 as anchor.
    function select() {
        clickRow(12)
        clickRow(21, Qt.ShiftModifier)
        compare(selection(), "12:13:21:")
    }

    function reloads() {
        var out = []
        appController.callLog.forEach(function (c) {
            if (c.name === "deviceListCategory" || c.name === "deviceListCategorySpecial")
                out.push(c.name + "(" + c.args[0] + ")")
        })
        return out
    }

    function test_signal_data() {
        return [
            { tag: "deviceOfDeviceListChanged", emit: "deviceOfDeviceListChanged", reload: ["deviceListCategory(false)"], reset: false },
            { tag: "unitChanged", emit: "unitChanged", reload: ["deviceListCategory(false)"], reset: true },
            { tag: "deleteUnitSuccess", emit: "deleteUnitSuccess", reload: [], reset: true },
            { tag: "refreshProjectChanged", emit: "refreshProjectChanged", reload: ["deviceListCategorySpecial(false)"], reset: true },
            { tag: "summarizeDeviceByMPChanged", emit: "summarizeDeviceByMPChanged", reload: ["deviceListCategory(true)"], reset: false },
            { tag: "infoDeviceChanged", emit: "infoDeviceChanged", reload: ["deviceListCategorySpecial(false)"], reset: false },
            { tag: "tagListImportChanged", emit: "tagListImportChanged", reload: ["deviceListCategorySpecial(false)"], reset: false },
            { tag: "tagListChanged", emit: "tagListChanged", reload: [], reset: false },
            { tag: "reloadDataWhenFilterTagsFalse", emit: "reloadDataWhenFilterTagsFalse", reload: ["deviceListCategory(false)"], reset: false },
            { tag: "reloadDataWhenFilterTagsTrue", emit: "reloadDataWhenFilterTagsTrue", reload: ["deviceListCategory(false)"], reset: false },
            { tag: "addTagForDeviceSuccess", emit: "addTagForDeviceSuccess", reload: ["deviceListCategory(false)"], reset: false },
            { tag: "addTagForChannelSuccess", emit: "addTagForChannelSuccess", reload: ["deviceListCategory(false)"], reset: false },
            { tag: "removeTagForChannelSuccess", emit: "removeTagForChannelSuccess", reload: ["deviceListCategory(false)"], reset: false },
            { tag: "sortDeviceOfCategorySuccess", emit: "sortDeviceOfCategorySuccess", reload: [], reset: false },
            { tag: "refreshOpenProjectChanged", emit: "refreshOpenProjectChanged", reload: [], reset: false }
        ]
    }

    function test_signal(data) {
        makeTab()
        select()
        appController._clearCalls()
        appController[data.emit]()
        compare(reloads(), data.reload)
        compare(selection(), data.reset ? "" : "12:13:21:")
        compare(published(), data.reset ? "" : "12:13:21:")
        compare(tab.idFirstShift, data.reset ? -1 : 12)
        compare(tab.idLastUpOrDown, data.reset ? -1 : 21)
        compare(tab.typeDeviceFirstShift, data.reset ? "" : "Battery Charger")
    }

    function test_unitChangedOnAnotherTabDoesNothing() {
        makeTab()
        select()
        harness.settingQML.currentTabSelect = 1
        appController._clearCalls()
        appController.unitChanged()
        compare(appController._calls(), [])
        compare(selection(), "12:13:21:")
    }

    function test_unitChangedEndsTheAddDialogsWait() {
        makeTab()
        appController.unitChanged()
        compare(appController._callsTo("windowAddUnit.stopAddUnit").length, 1)
    }

    function test_deviceListChangedOnAnotherTabUsesTheSpecialGetter() {
        makeTab()
        harness.settingQML.currentTabSelect = 2
        appController.deviceOfDeviceListChanged()
        compare(reloads(), ["deviceListCategorySpecial(false)"])
    }

    function test_reloadWaitsForTheLinkMenu() {
        makeTab()
        harness.lockUnmatchedDetected = false
        appController.deviceOfDeviceListChanged()
        appController.deviceOfDeviceListChanged()
        compare(reloads(), [])
        harness.lockUnmatchedDetected = true
        compare(reloads(), ["deviceListCategory(false)"])
        harness.lockUnmatchedDetected = false
        harness.lockUnmatchedDetected = true
        compare(reloads(), ["deviceListCategory(false)"])
    }

    function test_filterReloadsSkippedWhileABoxIsShown() {
        makeTab()
        tab.isDlMsgShowing = true
        appController.reloadDataWhenFilterTagsTrue()
        appController.reloadDataWhenFilterTagsFalse()
        compare(reloads(), [])
    }

    function test_droppedUnitBecomesTheSelection_data() {
        return [
            { tag: "unit listed", next: 7, listed: true, sel: "7:", anchor: 7, type: "Wireless Microphone" },
            { tag: "refused unit", next: 7, listed: false, sel: "", anchor: 12, type: "Battery Charger" }
        ]
    }

    function test_droppedUnitBecomesTheSelection(data) {
        var description = threeCategories()
        if (data.listed)
            description[2].devices.push({ id: 7, isSimple: true })
        makeTab(description)
        clickRow(12)
        appController.maxIdCounter = data.next - 1
        tab.isAddNewDevice = true
        appController.deviceOfDeviceListChanged()
        compare(tab.isAddNewDevice, false)
        compare(selection(), data.sel)
        compare(published(), data.sel)
        compare(tab.idFirstShift, data.anchor)
        compare(tab.typeDeviceFirstShift, data.type)
    }

    function test_anchorOfAVanishedUnit() {
        makeTab()
        clickRow(13)
        setCategories([{ categoryName: "Battery Charger", devices: [ { id: 11 }, { id: 12 } ] }])
        appController.deviceOfDeviceListChanged()
        compare(tab.idFirstShift, 13)
        compare(tab.typeDeviceFirstShift, "")
        compare(tab.indexFirstShift, -1)
    }

    function test_sortMovesTheAnchorsIndex() {
        makeTab()
        clickRow(11)
        compare(tab.indexFirstShift, 0)
        // The controller reorders the records of the category.
        setCategories([{ categoryName: "Battery Charger", devices: [ { id: 13 }, { id: 12 }, { id: 11 } ] },
                       { categoryName: "In-Ear Monitor", devices: [ { id: 21 }, { id: 22 } ] },
                       { categoryName: "Wireless Microphone", devices: [ { id: 31 } ] }])
        tab.loadCategoryModel(false, false)
        appController.sortDeviceOfCategorySuccess()
        compare(tab.idFirstShift, 11)
        compare(tab.indexFirstShift, 2)
    }

    function test_autoMatchProposal_data() {
        return [
            { tag: "proposed", busy: false, onlyMonitor: false, emitted: 1, tab: 0, shown: [] },
            { tag: "opened on the Frequency Coordination tab", opened: "refreshOpenProjectChanged", busy: false,
              onlyMonitor: false, emitted: 1, tab: 1, shown: ["mfBaseScreen.showDeviceListTab"] },
            { tag: "opened on the Monitor tab", opened: "refreshOpenProjectChanged", busy: false, onlyMonitor: false,
              emitted: 1, tab: 2, shown: ["mfBaseScreen.showDeviceListTab"] },
            { tag: "device list imported on the Monitor tab", opened: "tagListImportChanged", busy: false,
              onlyMonitor: false, emitted: 1, tab: 2, shown: ["mfBaseScreen.showDeviceListTab"] },
            { tag: "offered again later on the Frequency Coordination tab", busy: false, onlyMonitor: false, emitted: 1,
              tab: 1, shown: [] },
            { tag: "one at a time", opened: "refreshOpenProjectChanged", busy: true, onlyMonitor: false, emitted: 0,
              tab: 1, shown: [] },
            { tag: "monitor only", opened: "refreshOpenProjectChanged", busy: false, onlyMonitor: true, emitted: 0,
              tab: 2, shown: [] }
        ]
    }

    // After an open, a proposal brings the Device List forward, where its
    // question stands; a unit offered again later does not take the user
    // away from the tab they work on.
    function test_autoMatchProposal(data) {
        makeTab()
        var seen = []
        tab.needMovePosAutoMatchingPopup.connect(function (a, b, c) { seen.push([a, b, c]) })
        if (data.opened)
            appController[data.opened]()
        tab.isAutoMatching = data.busy
        harness.settingQML.currentTabSelect = data.tab
        appController.returns = { checkOnlyMonitor: data.onlyMonitor }
        appController._clearCalls()
        appController.autoMatchDeviceSignal(9, 22, "In-Ear Monitor")
        compare(seen.length, data.emitted)
        compare(appController._calls().filter(function (c) { return c.indexOf("mfBaseScreen.") === 0 }), data.shown)
        if (data.emitted) {
            compare(seen[0], [9, 22, "In-Ear Monitor"])
            compare(tab.idSelecting, 22)
            compare(tab.isAutoMatching, true)
        } else {
            compare(tab.idSelecting, -1)
        }
    }

    function test_discoveryShowsTheFoundDevices_data() {
        return [
            { tag: "device list, hidden", tab: 0, shown: false, calls: ["windowUnmatchedDetectedDevice.visible",
                                                                          "windowUnmatchedDetectedDevice.raise",
                                                                          "windowUnmatchedDetectedDevice.requestActivate"] },
            { tag: "monitor tab", tab: 2, shown: false, calls: [] },
            { tag: "already shown", tab: 0, shown: true, calls: [] }
        ]
    }

    function test_discoveryShowsTheFoundDevices(data) {
        makeTab()
        harness.settingQML.currentTabSelect = data.tab
        harness.windowUnmatchedDetectedDevice.visible = data.shown
        appController._clearCalls()
        appController.deviceOfUnmatchedDeviceDetectedFromLibraryChanged()
        compare(appController._calls(), data.calls)
    }

    function test_updateSuccessfulShownOnce() {
        makeTab()
        appController.changedChannelFrequencyEmitted(false)
        compare(tab.lastBox, null)
        appController.changedChannelFrequencyEmitted(true)
        var box = tab.lastBox
        verify(box !== null)
        compare(box.title, "Success")
        compare(box.message, "Update successful")
        compare(box.btnCancelVisible, false)
        compare(box.warningIconVisible, false)
        compare(harness.isShowModalWindow, 1)
        compare(tab.isDlMsgShowing, true)
        appController.changedChannelFrequencyEmitted(true)
        compare(tab.lastBox, box)
        box.accepted()
        compare(harness.isShowModalWindow, 0)
        compare(tab.isDlMsgShowing, false)
        compare(tab.isShowingDlg, false)
        // Hidden boxes go away by themselves.
        tryVerify(function () { return tab.lastBox === null })
        appController.changedChannelFrequencyEmitted(true)
        verify(tab.lastBox !== null)
        tab.lastBox.accepted()
    }

    function test_deviceLimitMessage() {
        makeTab()
        appController.addFailedBecauseOfMaxDeviceReached()
        var box = tab.lastBox
        compare(box.title, "Error")
        compare(box.message, "It passed over the max number of devices.")
        compare(tab.isDlMsgShowing, false)
        compare(harness.isShowModalWindow, 1)
        box.accepted()
        compare(harness.isShowModalWindow, 0)
        compare(reloads(), [])
    }

    function test_projectRefreshRestoresTheFilterMode_data() {
        return [ { tag: "and", and: true }, { tag: "or", and: false } ]
    }

    function test_projectRefreshRestoresTheFilterMode(data) {
        makeTab()
        findIn(tab, "rbTagsAnd").checked = !data.and
        appController.andFilter = data.and
        appController.refreshProjectChanged()
        compare(findIn(tab, "rbTagsAnd").checked, data.and)
        compare(findIn(tab, "rbTagsOr").checked, !data.and)
    }

    // The modes the list reads belong to the tab view and the main window.
    function test_modeSignalsLeaveTheModesToTheirOwners() {
        makeTab()
        appController.returns = { checkLimitMode: true, checkOnlyMonitor: true }
        appController.refreshSwitchToFullMode()
        compare(harness.isLimitMode, false)
        compare(harness.isOnlyMonitor, false)
    }

    function test_toggles() {
        makeTab()
        var mp = tab.needUpdateMultiPointData, preview = tab.devicePreviewUpdate, inclusion = tab.needUpdateInclusionGroup
        appController.multiPointChanged()
        appController.previewDeviceChanged()
        appController.inclusionItemChanged()
        compare(tab.needUpdateMultiPointData, !mp)
        compare(tab.devicePreviewUpdate, !preview)
        compare(tab.needUpdateInclusionGroup, !inclusion)
        compare(appController._callsTo("updateInclusionOfDeviceChannel").length, 1)
    }
}
