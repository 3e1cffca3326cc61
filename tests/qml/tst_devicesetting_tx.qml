import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "harness"

// The TX tab of the receiver settings dialog: rows by series, the receiver
// columns' drop-downs and what they write, and the keyboard order.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingTx"

    function openTx(device) {
        openScene([device], "5:", {})
        clickTab(3)
        appController._clearCalls()
    }

    function channel(n) {
        return records[0].channelsList[n]
    }

    function test_rowsBySeries_data() {
        return [
            { tag: "Lark", device: "lark", input: true, rfGapRows: 2, hpf: 5 },
            { tag: "Wren", device: "wren", input: false, rfGapRows: 1, hpf: 3 }
        ]
    }

    function test_rowsBySeries(data) {
        openTx(data.device === "lark" ? lark() : wren())
        compare(find("txtMicInstT").visible, data.input)
        compare(findNth("recComboboxMicInstTX", 0).visible, data.input)
        compare(findNth("recComboboxMicInstTX", 1).visible, data.input)
        var name = find("txtChannelNameT")
        compare(find("txtRFPowerT").y, name.y + data.rfGapRows * (dlg.heightItem + 5))
        compare(findNth("recComboboxRFPowerT", 1).y, find("txtRFPowerT").y)
        compare(findNth("cbbHPFTX", 0).count, data.hpf)
        compare(findNth("txtTXT", 0).text + findNth("txtTXNumber", 0).text, "RX1")
        compare(findNth("txtTXT", 1).text + findNth("txtTXNumber", 1).text, "RX2")
        compare(find("txtBatteryT").text, "Battery")
    }

    // A pick in one column writes that channel's record only and enables Apply.
    function test_pick_data() {
        return [
            { tag: "RF power High on RX2", combo: "cbbRFPowerTX", column: 1, index: 3, field: "rfPower",
              face: "txtComboboxRFPowerT", shown: "High:50mW" },
            { tag: "Gain +20 on RX1", combo: "cbbGainTX", column: 0, index: 16, field: "gain",
              face: "txtComboboxGainT", shown: "+20dB" },
            { tag: "Gain 0 on RX2", combo: "cbbGainTX", column: 1, index: 6, field: "gain",
              face: "txtComboboxGainT", shown: "0dB" },
            { tag: "Sens +10dB on RX1", combo: "cbbSensTX", column: 0, index: 2, field: "sens",
              face: "txtComboboxSensT", shown: "+10dB" },
            { tag: "HPF 160Hz on RX2", combo: "cbbHPFTX", column: 1, index: 4, field: "hpf",
              face: "txtComboboxHPFT", shown: "160Hz" },
            { tag: "Input Inst on RX1", combo: "cbbMicInstTX", column: 0, index: 2, field: "micInstTx",
              face: "txtComboboxMicInstTX", shown: "Inst" },
            { tag: "Battery Ni-MH on RX2", combo: "cbbBatteryTX", column: 1, index: 2, field: "battery",
              face: "txtComboboxBatteryT", shown: "Ni-MH" },
            { tag: "Frequency own value on RX2", combo: "cbbFrequencyTX", column: 1, index: 1, field: "frequencyTX",
              face: "txtComboboxFrequencyT", shown: "612.500" },
            { tag: "Channel name own value on RX1", combo: "cbbChannelNameTX", column: 0, index: 1,
              field: "channelNameTX", face: "txtComboboxChannelNameT", shown: "VOX" }
        ]
    }

    function test_pick(data) {
        openTx(lark())
        compare(dlg.needApplyTx, false)
        compare(find("recApplyBtn").enabled, false)
        var other = 1 - data.column
        var otherBefore = channel(other)[data.field]
        pick(findNth(data.combo, data.column), data.index)
        compare(channel(data.column)[data.field], data.index)
        compare(channel(other)[data.field], otherBefore)
        compare(findNth(data.face, data.column).text, data.shown)
        verify(dlg.needApplyTx)
        verify(find("recApplyBtn").enabled)
    }

    function test_pickNoChangeOnGain() {
        openTx(lark([{ frequency: 606.1, gain: 16 }, { frequency: 612.5 }]))
        compare(findNth("txtComboboxGainT", 0).text, "+20dB")
        pick(findNth("cbbGainTX", 0), 0)
        compare(channel(0).gain, 0)
        compare(findNth("txtComboboxGainT", 0).text, "NoChange")
        verify(dlg.needApplyTx)
    }

    function test_recordWithoutValue_data() {
        return [
            { tag: "RF power", combo: "cbbRFPowerTX", face: "txtComboboxRFPowerT", field: "rfPower" },
            { tag: "Lock", combo: "cbbLockTX", face: "txtComboboxLockT", field: "lock" },
            { tag: "Frequency", combo: "cbbFrequencyTX", face: "txtComboboxFrequencyT", field: "frequencyTX" }
        ]
    }

    function test_recordWithoutValue(data) {
        var values = { frequency: 606.1 }
        values[data.field] = -1
        openTx(lark([values, { frequency: 612.5 }]))
        compare(findNth(data.combo, 0).currentIndex, -1)
        compare(findNth(data.face, 0).text, "")
        compare(channel(0)[data.field], -1)
    }

    function test_rfPowerBeyondList() {
        openTx(makeDevice("KLV-QD6630", "QX3", [{ frequency: 606.1, rfPower: 3 }, { frequency: 612.5 }]))
        compare(findNth("cbbRFPowerTX", 0).count, 3)
        compare(findNth("txtComboboxRFPowerT", 0).text, "3")
        compare(channel(0).rfPower, 3)
    }

    // Without a frequency (a name) there is no second entry to hand over.
    function test_secondEntryNeedsValue_data() {
        return [
            { tag: "no frequency", values: { frequency: -1, channelName: "VOX" }, combo: "cbbFrequencyTX", count: 1 },
            { tag: "frequency 0", values: { frequency: 0, channelName: "VOX" }, combo: "cbbFrequencyTX", count: 1 },
            { tag: "frequency", values: { frequency: 470, channelName: "VOX" }, combo: "cbbFrequencyTX", count: 2,
              second: "470.000" },
            { tag: "no name", values: { frequency: 606.1, channelName: "" }, combo: "cbbChannelNameTX", count: 1 },
            { tag: "name -1", values: { frequency: 606.1, channelName: "-1" }, combo: "cbbChannelNameTX", count: 1 },
            { tag: "name", values: { frequency: 606.1, channelName: "LEAD" }, combo: "cbbChannelNameTX", count: 2,
              second: "LEAD" }
        ]
    }

    function test_secondEntryNeedsValue(data) {
        openTx(lark([data.values, { frequency: 612.5 }]))
        var combo = findNth(data.combo, 0)
        compare(combo.count, data.count)
        compare(combo.textAt(0), "NoChange")
        if (data.count === 2)
            compare(combo.textAt(1), data.second)
    }

    function test_secondEntryFollowsRecord() {
        openTx(lark())
        channel(0).channelName = "SAX"
        compare(findNth("cbbChannelNameTX", 0).textAt(1), "SAX")
        channel(0).frequency = 512.125
        compare(findNth("cbbFrequencyTX", 0).textAt(1), "512.125")
    }

    function test_indexChangeWhileHiddenWritesNothing() {
        openScene([lark([{ frequency: 606.1, frequencyTX: 0 }, { frequency: 612.5 }])], "5:", {})
        compare(find("bar").currentIndex, 0)
        findNth("cbbFrequencyTX", 0).currentIndex = 1
        compare(channel(0).frequencyTX, 0)
        verify(dlg.needApplyTx)
    }

    function test_reloadKeepsRecordsAndFlag() {
        openTx(lark([{ frequency: 606.1, rfPower: 2, gain: 5 }, { frequency: 612.5, rfPower: 1 }]))
        appController.infoDeviceChanged()
        compare([channel(0).rfPower, channel(0).gain, channel(1).rfPower], [2, 5, 1])
        compare(dlg.needApplyTx, false)
        compare(find("recApplyBtn").enabled, false)
    }

    function focusedName() {
        var item = dlg.Window.activeFocusItem
        if (!item)
            return "none"
        var columns = findAllIn(dlg, item.objectName)
        var column = columns.indexOf(item)
        return item.objectName + (columns.length > 1 ? "@" + column : "")
    }

    function tabChain(steps, key) {
        var seen = []
        for (var i = 0; i < steps; ++i) {
            keyClick(key || Qt.Key_Tab)
            seen.push(focusedName())
        }
        return seen
    }

    function test_tabRing_data() {
        var rows = ["cbbFrequencyTX", "cbbChannelNameTX", "cbbMicInstTX", "cbbRFPowerTX", "cbbGainTX", "cbbSensTX",
                    "cbbHPFTX", "cbbLockTX", "cbbBatteryTX"]
        function twoColumns(withInput) {
            var list = []
            rows.forEach(function (r) {
                if (r === "cbbMicInstTX" && !withInput)
                    return
                list.push(r + "@0", r + "@1")
            })
            return list.concat(["recApplyBtn", "closeBtn"])
        }
        function oneColumn(withInput) {
            return rows.filter(function (r) { return withInput || r !== "cbbMicInstTX" })
                    .concat(["recApplyBtn", "closeBtn"])
        }
        return [
            { tag: "Lark, two columns", device: "lark", channels: 2, chain: twoColumns(true) },
            { tag: "Wren, two columns", device: "wren", channels: 2, chain: twoColumns(false) },
            { tag: "Lark, one column", device: "lark", channels: 1, chain: oneColumn(true) },
            { tag: "Wren, one column", device: "wren", channels: 1, chain: oneColumn(false) }
        ]
    }

    function test_tabRing(data) {
        var channels = data.channels === 2 ? undefined : [{ frequency: 606.1, channelName: "VOX" }]
        openTx(data.device === "lark" ? lark(channels) : wren(channels))
        dlg.needApplyTx = true
        find("closeBtn").forceActiveFocus()
        var chain = tabChain(data.chain.length)
        function plain(n) { return n.replace(/@0$/, "") }
        compare(chain.map(plain), data.chain.map(plain))
        // Shift+Tab on Apply goes back to the last Battery list.
        find("recApplyBtn").forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        compare(focusedName().replace(/@\d$/, ""), "cbbBatteryTX")
    }

    function test_chainRebuiltWhenColumnsAreRecreated() {
        openTx(lark())
        appController.infoDeviceChanged()
        find("closeBtn").forceActiveFocus()
        compare(tabChain(2), ["cbbFrequencyTX@0", "cbbFrequencyTX@1"])
    }

    function test_focusBorder() {
        openTx(lark())
        find("closeBtn").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        var combo = findNth("cbbFrequencyTX", 0)
        verify(combo.activeFocus)
        var overlay = combo.parent.children[1]
        compare(String(overlay.border.color), "#3399ff")
        keyClick(Qt.Key_Return)
        compare(String(overlay.border.color), "#ffffff")
        // Losing the focus ends the Enter state: the next field shows the frame.
        keyClick(Qt.Key_Tab)
        compare(combo.needToHideFocus, false)
        compare(String(findNth("cbbFrequencyTX", 1).parent.children[1].border.color), "#3399ff")
    }

    function test_versionsTakenFromLastDevice() {
        var first = lark()
        var second = makeDevice("KLV-Q7740", "QX9", [{ frequency: 530 }], {
            deviceMCUVer: "1.2", deviceFWVer: "3.4", deviceDSPVer: "5.6", deviceFPGAVer: "7.8", mode: "HD"
        })
        openScene([first, second], "4:5:", {})
        compare([dlg.modelName, dlg.bandName, dlg.version, dlg.fwversion, dlg.dspversion, dlg.fpgaversion, dlg.mode],
                ["KLV-Q7740", "QX9", "1.2", "3.4", "5.6", "7.8", "HD"])
        compare(dlg.freqRX, 530)
    }
}
