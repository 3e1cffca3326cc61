import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The multipoint choice of a channel row: the controller's answers, the
// group frequency, the refusals reported, opening and reloading the list.
DeviceListTestCase {
    name: "DeviceListChannelMultipoint"

    function units() {
        return [{ categoryName: "Wireless Microphone", devices: [
                      { id: 5, channels: [ { id: 1, rx: "A", frequency: 480.5, mp: 0 } ] } ] }]
    }

    function combo() { return findIn(findIn(rowOf(5), "rowItemUnitListDetailContent_1"), "cbbMultipointChannelOfDL") }
    function record() { return DeviceListRecords.unit(5).channelsList[0] }

    function test_joiningAnUnusedGroup() {
        makeTab(units())
        var group = CoordinationRecords.multiPoint({ MPCode: 1, name: "MP01", color: "#e74c3c", MPfrequence: -1 })
        appController.returns = {
            changeMultiPoint: function (d, c, code) { record().mp = code; return 0 },
            getMpInfoOfMultiPointLstByCode: function (code) { return code === 1 ? group : null }
        }
        combo().indexChanged(1, 1)
        compare(group.MPfrequence, 480.5)
        compare(appController._callsTo("changeMultiPoint"), [[5, 1, 1, "Wireless Microphone"]])
        compare(appController._callsTo("requestChangeFrequenceOfMp"), [[1, 480.5, false]])
        compare(appController._callsTo("requestSummarizeDeviceByMP"), [["Wireless Microphone"]])
        compare(combo().cbbDisplayName, "MP01")
    }

    function test_leavingEveryGroup() {
        makeTab(units())
        var noGroup = CoordinationRecords.multiPoint({ MPCode: 0, name: "Select MP", color: "#7f7f7f", MPfrequence: -1 })
        record().mp = 2
        appController.returns = {
            changeMultiPoint: function (d, c, code) { record().mp = code; return 0 },
            getMpInfoOfMultiPointLstByCode: function (code) { return noGroup }
        }
        combo().indexChanged(0, 0)
        compare(appController._callsTo("requestChangeFrequenceOfMp"), [])
        compare(appController._callsTo("requestSummarizeDeviceByMP"), [["Wireless Microphone"]])
    }

    function test_refusals_data() {
        return [
            { tag: "other model", code: 1, message: "Model/Band of the devices should be the same when setting Multipoint" },
            { tag: "group full", code: 2, message: "A Multipoint group holds at most 10 channels." },
            { tag: "AES on", code: 3, message: "You cannot set Multipoint when AES setting is ON." },
            { tag: "not found", code: 9, message: "" }
        ]
    }

    function test_refusals(data) {
        makeTab(units())
        appController.returns = { changeMultiPoint: data.code }
        combo().indexChanged(1, 1)
        compare(record().mp, 0)
        compare(appController._callsTo("requestSummarizeDeviceByMP"), [])
        if (data.message === "") {
            compare(tab.lastBox, null)
            compare(combo().cbbDisplayName, "Select MP")
            return
        }
        var box = tab.lastBox
        compare(box.title, "Error")
        compare(box.message, data.message)
        compare(tab.isDlMsgShowing, true)
        compare(harness.isShowModalWindow, 1)
        box.accepted()
        compare(tab.isDlMsgShowing, false)
        compare(tab.isShowingDlg, false)
        compare(harness.isShowModalWindow, 0)
    }

    function test_openingReloadsAndSelects() {
        makeTab(units())
        combo().openComboboxSignal()
        compare(appController._callsTo("getMultiPointDataLst").length, 1)
        compare(selection(), "5:")
        compare(tab.idFirstShift, 5)
    }

    function test_limitModeDisables() {
        makeTab(units())
        harness.isLimitMode = true
        compare(combo().enabled, false)
    }

    function test_reloadOnMultipointChange() {
        makeTab(units())
        appController.multiPointChanged()
        compare(appController._callsTo("getMultiPointDataLst").length, 1)
    }
}
