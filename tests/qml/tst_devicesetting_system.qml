import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "harness"

// The System tab of the receiver settings dialog: layout by series, the
// receiver columns' record writes, frequency, group and channel selectors,
// channel name, output level, squelch, Tab order and the refresh after a
// group/channel index change.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingSystem"

    // The fake controller corrects a typed frequency with the program's own
    // model-band table: KLV-Q7740 / RA1 has the ranges 470.125-607.875 and
    // 657.100-662.900 MHz and a 25 kHz step; an unlisted model-band such as
    // QX5 has 150-2000 MHz and a 1 kHz step.

    // Group/channel table: Wren groups 01, 03, 10; Lark group indices 0 (BA) and 12 (B2).
    function tableReturns(lark) {
        var channels = lark ? { 0: ["01", "02"], 12: ["03", "07", "09"] }
                            : { 0: ["01", "02"], 2: ["04", "05", "06"], 9: ["01"] }
        return {
            getListGroupOfDeviceSetting: lark ? ["--", "BA", "B2"] : ["--", "01", "03", "10"],
            getListChannelOfGroup: function (g) { return channels.hasOwnProperty(g) ? channels[g] : [] },
            getMinChannelOfGroup: function (g) { return channels.hasOwnProperty(g) ? channels[g][0] : "-1" },
            getValueFrequencyOfGroupChannel: function (g, c) {
                return channels.hasOwnProperty(g) ? Number((470 + g * 10 + c * 0.125).toFixed(3)) : -1
            }
        }
    }

    function openSystem(device, extra) {
        var lark = device.modelName === "KLV-QD6630"
        var returns = tableReturns(lark)
        for (var key in extra)
            returns[key] = extra[key]
        openScene([device], "5:", returns)
        findAllIn(dlg, "rowSystemColumns").forEach(function (row) { waitForItemPolished(row) })
        return device
    }

    function channel(n) {
        return records[0].channelsList[n]
    }

    // ---- Layout ----

    function test_layout_data() {
        return [
            { tag: "Wren", model: "KLV-Q7740", squelch: true, lark: false,
              ys: { txtSquelchS: 172, txtBackupFrequencyS: 228, txtResetFactoryS: 449 } },
            { tag: "Lark", model: "KLV-QD6630", squelch: false, lark: true,
              ys: { txtBackupFrequencyS: 177, txtMixOut: 373, txtResetFactoryS: 538 } },
            { tag: "other", model: "X", squelch: false, lark: false,
              ys: { txtBackupFrequencyS: 177, txtUserAccessS: 345, txtResetFactoryS: 398 } }
        ]
    }

    function test_layout(data) {
        openSystem(makeDevice(data.model, "QX5", [{ frequency: 606.1 }, { frequency: 612.5 }]))
        compare(find("txtSquelchS").visible, data.squelch)
        compare(find("txtMixOut").visible, data.lark)
        compare(find("txtAES256").visible, data.lark)
        for (var name in data.ys)
            compare(find(name).y, data.ys[name], name)
        compare(findNth("txtRXS", 0).text + findNth("txtRXNumber", 0).text, "RX1")
        compare(findNth("txtRXS", 1).text + findNth("txtRXNumber", 1).text, "RX2")
        compare(findNth("recManualThresholdS", 1).visible, data.squelch)
        // Device-wide options only in the first column.
        compare(findNth("cbbAntennaS", 0).visible, true)
        compare(findNth("cbbAntennaS", 1).visible, false)
        compare(findNth("cbbMixOut", 0).visible, data.lark)
        compare(findNth("cbbMixOut", 1).visible, false)
        // The group button stands after its label's text.
        var label = findNth("txtgroupS", 0)
        compare(findNth("btnGroupS", 0).x, label.x + label.width + 5)
    }

    // ---- Record writes ----

    function test_pendingValuesReachRecord() {
        openSystem(wren([{ frequency: 520.125, group: "01", channel: "02" }, { frequency: 530 }]))
        var column = findNth("txtInFrequencyS", 0).parent.parent
        column.newGroup = "00"
        compare(channel(0).group, "-1")
        column.newChannel = " "
        compare(channel(0).channel, "-1")
        column.newFreqVal = 0
        compare(channel(0).frequency, -1)
        var rep = find("rpDeviceSettingSystemSub")
        rep.indexAntena = 1
        compare(records[0].antenaPower, 1)
        rep.indexMixOut = 1
        compare(records[0].mixOut, 1)
    }

    // ---- Frequency entry ----

    function test_frequencyEntry_data() {
        return [
            { tag: "unlisted, snapped", band: "QX5", typed: "500.99", shown: "500.975" },
            { tag: "unlisted, below", band: "QX5", typed: "75", shown: "150.000" },
            { tag: "unlisted, above", band: "QX5", typed: "2500", shown: "150.000" },
            { tag: "lone point", band: "QX5", typed: ".", shown: "150.000" },
            { tag: "listed, above the top range", band: "RA1", typed: "700", shown: "657.100" },
            { tag: "listed, in the gap", band: "RA1", typed: "625", shown: "657.100" },
            { tag: "listed, below the band", band: "RA1", typed: "470.012", shown: "470.125" },
            { tag: "listed, onto the step", band: "RA1", typed: "660.01", shown: "660.000" }
        ]
    }

    function test_frequencyEntry(data) {
        openSystem(makeDevice("KLV-Q7740", data.band, [{ frequency: 606.125, group: "03", channel: "04" },
                                                       { frequency: 612.5 }]))
        var field = findNth("txtInFrequencyS", 0)
        typeInto(field, data.typed)
        keyClick(Qt.Key_Return)
        compare(field.text, data.shown)
        compare(channel(0).frequency, Number(data.shown))
        // A new frequency drops group and channel.
        compare(findNth("txtGroupSChoosen", 0).text, "--")
        compare(findNth("txtChannelSChoosen", 0).text, "--")
        compare(findNth("btnChannelS", 0).enabled, false)
        compare([channel(0).group, channel(0).channel], ["-1", "-1"])
        verify(dlg.needApplySystem)
    }

    function test_frequencyTyping() {
        openSystem(wren([{ frequency: -1 }, { frequency: 612.5 }]))
        var field = findNth("txtInFrequencyS", 0)
        compare(field.text, "--")
        field.forceActiveFocus()
        compare(field.text, "")
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_0)
        compare(field.text, "0")
        keyClick(Qt.Key_Backspace)
        // Left empty: the text at focus gain comes back, nothing is written.
        find("closeBtn").forceActiveFocus()
        compare(field.text, "")
        compare(channel(0).frequency, -1)
        compare(dlg.needApplySystem, false)
    }

    function test_unchangedFrequencyKeepsLarkGroup() {
        openSystem(lark([{ frequency: 606.125, group: "3", channel: "04" }, { frequency: 612.5 }]))
        compare(findNth("txtGroupSChoosen", 0).text, "BC")
        var field = findNth("txtInFrequencyS", 0)
        typeInto(field, "606.125")
        keyClick(Qt.Key_Return)
        compare([channel(0).group, channel(0).channel], ["3", "04"])
        compare(findNth("txtGroupSChoosen", 0).text, "BC")
        verify(dlg.needApplySystem)
    }

    function test_frequencyNotCommittedWhileBoxUp() {
        openSystem(wren())
        var field = findNth("txtInFrequencyS", 0)
        typeInto(field, "75")
        dlg.isDlgMsgShowing = true
        keyClick(Qt.Key_Return)
        compare(field.text, "75")
        compare(channel(0).frequency, 520.125)
        compare(appController._callsTo("correctFreqByStep").length, 0)
        compare(appController._callsTo("normalizedFrequency").length, 0)
    }

    // ---- Group selector ----

    function test_groupMenuRows_data() {
        return [
            { tag: "Wren", lark: false, rows: ["--", "01", "03", "10"] },
            { tag: "Lark", lark: true, rows: ["--", "BA", "B2"] }
        ]
    }

    function test_groupMenuRows(data) {
        openSystem(data.lark ? lark() : wren())
        var button = findNth("btnGroupS", 0)
        mouseClick(button)
        var menu = findNth("menuGroupSPopup", 0)
        tryVerify(function () { return menu.opened })
        var list = findNth("lvGroupSPopup", 0)
        compare(list.model, data.rows)
        menu.close()
    }

    function test_groupByMouse_data() {
        return [
            { tag: "Lark B2", lark: true, row: 2, group: "13", listAsked: 12, face: "B2", channelEnabled: true },
            { tag: "Wren 10", lark: false, row: 3, group: "10", listAsked: 9, face: "10", channelEnabled: true },
            { tag: "blank", lark: false, row: 0, group: "-1", listAsked: -1, face: "--", channelEnabled: false }
        ]
    }

    function test_groupByMouse(data) {
        openSystem(data.lark ? lark([{ frequency: 606.125, group: "1", channel: "02" }, { frequency: 612.5 }])
                             : wren([{ frequency: 520.125, group: "01", channel: "02" }, { frequency: 530 }]))
        var before = channel(0).frequency
        mouseClick(findNth("btnGroupS", 0))
        var menu = findNth("menuGroupSPopup", 0)
        tryVerify(function () { return menu.opened })
        var list = findNth("lvGroupSPopup", 0)
        tryVerify(function () { return list.itemAtIndex(data.row) !== null })
        appController._clearCalls()
        mouseClick(list.itemAtIndex(data.row))
        tryVerify(function () { return !menu.visible })
        compare(findNth("txtGroupSChoosen", 0).text, data.face)
        compare(channel(0).group, data.group)
        compare(channel(0).channel, "-1")
        compare(findNth("txtChannelSChoosen", 0).text, "--")
        compare(findNth("btnChannelS", 0).enabled, data.channelEnabled)
        compare(channel(0).frequency, before)
        if (data.listAsked >= 0)
            compare(appController._callsTo("getListChannelOfGroup")[0], [data.listAsked])
        else
            compare(findNth("lvChannelSPopup", 0).model, ["--"])
        verify(dlg.needApplySystem)
    }

    function test_groupKeys() {
        openSystem(wren([{ frequency: 490.25, group: "03", channel: "05" }, { frequency: 530 }]))
        var button = findNth("btnGroupS", 0)
        var channelFace = findNth("txtChannelSChoosen", 0)
        button.forceActiveFocus()
        // Stepping starts from the group the face shows.
        compare(findNth("lvGroupSPopup", 0).currentIndex, 2)
        appController._clearCalls()
        keyClick(Qt.Key_Down)
        compare(findNth("txtGroupSChoosen", 0).text, "10")
        compare(channelFace.text, "01")
        compare(appController._callsTo("getValueFrequencyOfGroupChannel")[0], [9, 0])
        compare(findNth("txtInFrequencyS", 0).text, "560.000")
        compare([channel(0).group, channel(0).channel, channel(0).frequency], ["10", "01", 560])
        // At the end of the list nothing is chosen.
        dlg.needApplySystem = false
        keyClick(Qt.Key_Down)
        compare(dlg.needApplySystem, false)
        compare(findNth("txtGroupSChoosen", 0).text, "10")
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(findNth("txtGroupSChoosen", 0).text, "--")
        dlg.needApplySystem = false
        keyClick(Qt.Key_Up)
        compare(dlg.needApplySystem, false)
        // Return hides the focus frame, Up shows it again.
        keyClick(Qt.Key_Return)
        compare(String(button.border.color), "#ffffff")
        keyClick(Qt.Key_Down)
        compare(String(button.border.color), "#3399ff")
    }

    // ---- Channel selector ----

    function test_channelSelector() {
        openSystem(wren([{ frequency: 490.25, group: "03", channel: "05" }, { frequency: 530 }]))
        var button = findNth("btnChannelS", 0)
        mouseClick(button)
        var menu = findNth("menuChannelSPopup", 0)
        tryVerify(function () { return menu.opened })
        var list = findNth("lvChannelSPopup", 0)
        compare(list.model, ["04", "05", "06"])
        compare(list.currentIndex, 0)
        tryVerify(function () { return list.itemAtIndex(2) !== null })
        mouseClick(list.itemAtIndex(2))
        tryVerify(function () { return !menu.visible })
        compare(findNth("txtChannelSChoosen", 0).text, "06")
        compare(findNth("txtInFrequencyS", 0).text, "490.625")
        compare(channel(0).frequency, 490.625)
        // The keys go on from the list's position, not from the mouse choice.
        button.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(findNth("txtChannelSChoosen", 0).text, "05")
        compare(channel(0).channel, "05")
        // Down on the last entry takes it again.
        keyClick(Qt.Key_Down)
        dlg.needApplySystem = false
        keyClick(Qt.Key_Down)
        compare(findNth("txtChannelSChoosen", 0).text, "06")
        verify(dlg.needApplySystem)
    }

    function test_channelWithoutFrequency() {
        openSystem(wren([{ frequency: 490.25, group: "03", channel: "05" }, { frequency: 530 }]),
                   { getValueFrequencyOfGroupChannel: -1 })
        findNth("btnChannelS", 0).forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(findNth("txtInFrequencyS", 0).text, "")
        compare(channel(0).frequency, -1)
    }

    function test_emptyGroupGivesEmptyMenu() {
        openSystem(wren([{ frequency: 490.25, group: "05", channel: "05" }, { frequency: 530 }]))
        var button = findNth("btnChannelS", 0)
        button.forceActiveFocus()
        compare(findNth("lvChannelSPopup", 0).model, [])
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Down)
        compare(button.needToHideFocus, false)
        compare(channel(0).channel, "05")
        compare(dlg.needApplySystem, false)
    }

    // ---- Channel name ----

    function test_channelName_data() {
        return [
            { tag: "lower case", typed: "mic 1", shown: "MIC 1", stored: "MIC 1" },
            { tag: "refused character", typed: "a!b", shown: "AB", stored: "AB" },
            { tag: "ninth character", typed: "abcdefghi", shown: "ABCDEFGH", stored: "ABCDEFGH" },
            { tag: "cleared", typed: "", shown: "", stored: "-1" }
        ]
    }

    function test_channelName(data) {
        openSystem(wren())
        var field = findNth("txtInChannelNameS", 0)
        compare(field.text, "MC1")
        typeInto(field, data.typed)
        compare(field.text, data.shown)
        compare(channel(0).channelName, data.stored)
        verify(dlg.needApplySystem)
    }

    function test_channelNameReturnAndEnter() {
        openSystem(wren([{ frequency: 520.125, channelName: "-1" }, { frequency: 530, channelName: "lead" }]))
        compare(findNth("txtInChannelNameS", 0).text, "")
        // Stored lower case turns upper case when the column is built.
        compare(channel(1).channelName, "LEAD")
        var field = findNth("txtInChannelNameS", 1)
        field.forceActiveFocus()
        keyClick(Qt.Key_Enter)
        verify(field.activeFocus, "keypad Enter with fewer than 8 characters does nothing")
        compare(dlg.needApplySystem, false)
        keyClick(Qt.Key_Return)
        verify(dlg.needApplySystem)
        verify(findNth("recTxtInChannelNameS", 1).activeFocus)
    }

    // ---- Output level ----

    function test_levelSteps_data() {
        return [
            { tag: "Wren down to the floor", lark: false, level: -58, up: false, clicks: 2, shown: "-60", stored: -60 },
            { tag: "Wren up at 0", lark: false, level: 0, up: true, clicks: 1, shown: "0", stored: 0 },
            { tag: "Wren odd value", lark: false, level: -5, up: false, clicks: 1, shown: "0", stored: -5 },
            { tag: "Lark up to 20", lark: true, level: 19, up: true, clicks: 3, shown: "20", stored: 20 },
            { tag: "Lark down", lark: true, level: 3, up: false, clicks: 2, shown: "1", stored: 1 }
        ]
    }

    function test_levelSteps(data) {
        var channels = [{ frequency: 606.1, receiverLevel: data.level }, { frequency: 612.5 }]
        openSystem(data.lark ? lark(channels) : wren(channels))
        var box = findNth("recReceiverLevel", 0)
        var button = findIn(box, data.up ? "btnLevelUp" : "btnLevelDown")
        for (var i = 0; i < data.clicks; ++i)
            mouseClick(button)
        compare(findNth("txtInReceiverLevel", 0).text, data.shown)
        compare(channel(0).receiverLevel, data.stored)
    }

    function test_levelTyping_data() {
        return [
            { tag: "Wren -5 then leave", lark: false, typed: "-5", shown: "0", stored: 0 },
            { tag: "Wren 5 at once", lark: false, typed: "5", shown: "0", stored: 0 },
            { tag: "Lark 25 held at the top", lark: true, typed: "25", shown: "20", stored: 20 },
            { tag: "Lark -13 refused", lark: true, typed: "-13", shown: "-1", stored: -1 },
            { tag: "Lark emptied", lark: true, typed: "", shown: "0", stored: 0 }
        ]
    }

    function test_levelTyping(data) {
        var channels = [{ frequency: 606.1, receiverLevel: data.lark ? 4 : -4 }, { frequency: 612.5 }]
        openSystem(data.lark ? lark(channels) : wren(channels))
        var field = findNth("txtInReceiverLevel", 0)
        typeInto(field, data.typed)
        find("closeBtn").forceActiveFocus()
        compare(field.text, data.shown)
        compare(channel(0).receiverLevel, data.stored)
    }

    function test_levelFocusPassWritesNothing() {
        openSystem(lark([{ frequency: 606.1, receiverLevel: -1 }, { frequency: 612.5 }]))
        var field = findNth("txtInReceiverLevel", 0)
        compare(field.text, "")
        field.forceActiveFocus()
        find("closeBtn").forceActiveFocus()
        compare(channel(0).receiverLevel, -1)
        compare(dlg.needApplySystem, false)
        field.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(field.text, "1")
        compare(channel(0).receiverLevel, 1)
        verify(field.activeFocus)
    }

    // A held step button steps once every interval (never faster) until it
    // is let go; letting go on it is a click and steps once more. A timer
    // fires late on a busy machine: the count is taken when the button is
    // let go, and only the pace is bounded.
    function test_levelHoldRepeats() {
        openSystem(lark([{ frequency: 606.1, receiverLevel: 0 }, { frequency: 612.5 }]))
        var button = findIn(findNth("recReceiverLevel", 0), "btnLevelUp")
        var area = findWhere(button, function (o) {
            return o !== button && o.hoverEnabled !== undefined && o.pressed !== undefined
        })
        verify(area !== null, "the button's mouse area")
        var interval = 200 // one step each 200 ms while held
        var stepsAt = []
        var follow = function () { stepsAt.push(Date.now()) }
        var atRelease = -1
        var letGo = function () { atRelease = channel(0).receiverLevel }
        button.step.connect(follow)
        area.released.connect(letGo)
        var pressedAt = Date.now()
        mousePress(button)
        tryVerify(function () { return stepsAt.length >= 5 }, 30000, "the held button repeats")
        mouseRelease(button)
        area.released.disconnect(letGo)
        button.step.disconnect(follow)
        verify(atRelease >= 5, "steps while held: " + atRelease)
        verify(stepsAt[4] - pressedAt >= 5 * interval * 0.9,
               "five steps after " + (stepsAt[4] - pressedAt) + " ms: faster than one each " + interval + " ms")
        compare(channel(0).receiverLevel, atRelease + 1, "one more step for the click")
        wait(2 * interval + 50)
        compare(channel(0).receiverLevel, atRelease + 1, "the repetition stopped on release")
    }

    // ---- Squelch ----

    function test_squelchShown_data() {
        return [
            { tag: "OFF", level: 0, text: "OFF", length: 3, readout: "OFF", slot: 1 },
            { tag: "7", level: 7, text: "07", length: 2, readout: "-84dBm", slot: 8 },
            { tag: "16", level: 16, text: "16", length: 2, readout: "-66dBm", slot: 17 },
            { tag: "not set", level: -1, text: "", length: 2, readout: "dBm", slot: 1 }
        ]
    }

    function test_squelchShown(data) {
        openSystem(wren([{ frequency: 520.125, manualThresholdLevel: data.level, squelchAuto: true }, { frequency: 530 }]))
        var field = findNth("txtInManualThresholdS", 0)
        compare(field.text, data.text)
        compare(field.maximumLength, data.length)
        compare(findNth("txtGainThresholdManual", 0).text, data.readout)
        compare(findNth("recThresholdMarker", 0).slot, data.slot)
        // Manual shown whatever the record says; automatic unusable.
        verify(findNth("rbManualThreshold", 0).checked)
        compare(findNth("rbAutoThreshold", 0).enabled, false)
        compare(findNth("recComboboxAutoThresholdS", 0).enabled, false)
    }

    // In both receiver columns the squelch texts stand whole in their place:
    // the manual radio's label ends before its field, the dBm reading before
    // the page's scroll bar.
    function test_squelchTextsInside_data() {
        return [
            { tag: "RX1", column: 0 },
            { tag: "RX2", column: 1 }
        ]
    }

    function test_squelchTextsInside(data) {
        openSystem(wren([{ frequency: 520.125, manualThresholdLevel: 1 }, { frequency: 530, manualThresholdLevel: 1 }]))
        var page = findNth("flkSystemTab", 0)
        var bar = null
        for (var i = 0; i < page.parent.children.length; ++i) {
            if (page.parent.children[i].flickable === page)
                bar = page.parent.children[i]
        }
        verify(bar !== null && bar.visible, "the page scrolls")
        var radio = findNth("rbManualThreshold", data.column)
        var label = radio.contentItem
        var field = findNth("recManualThresholdS", data.column)
        var labelEnd = label.mapToItem(page, label.leftPadding + label.paintedWidth, 0).x
        verify(labelEnd <= field.mapToItem(page, 0, 0).x, "label ends at " + labelEnd + ", field at " + field.mapToItem(page, 0, 0).x)
        compare(label.truncated, false)
        var reading = findNth("txtGainThresholdManual", data.column)
        compare(reading.text, "-96dBm")
        var readingEnd = reading.mapToItem(page, reading.paintedWidth, 0).x
        verify(readingEnd <= bar.mapToItem(page, 0, 0).x, "reading ends at " + readingEnd + ", scroll bar at " + bar.mapToItem(page, 0, 0).x)
        compare(reading.truncated, false)
    }

    function test_squelchSteps_data() {
        return [
            { tag: "up from OFF", level: 0, up: true, text: "01", stored: 1, value: 1, auto: false },
            { tag: "up from 09", level: 9, up: true, text: "10", stored: 10, value: 19, auto: false },
            { tag: "up at 16", level: 16, up: true, text: "16", stored: 16, value: 31, auto: true },
            { tag: "down from 02", level: 2, up: false, text: "01", stored: 1, value: 1, auto: false },
            { tag: "down from 01", level: 1, up: false, text: "OFF", stored: 0, value: 0, auto: false },
            { tag: "down at OFF", level: 0, up: false, text: "OFF", stored: 0, value: 0, auto: false },
            { tag: "up on empty", level: -1, up: true, text: "01", stored: 1, value: 1, auto: false }
        ]
    }

    function test_squelchSteps(data) {
        openSystem(wren([{ frequency: 520.125, manualThresholdLevel: data.level, manualThresholdValue: 2 * data.level - 1,
                           squelchAuto: true }, { frequency: 530 }]))
        var box = findNth("recManualThresholdS", 0)
        mouseClick(findIn(box, data.up ? "btnThresholdUp" : "btnThresholdDown"))
        compare(findNth("txtInManualThresholdS", 0).text, data.text)
        compare([channel(0).manualThresholdLevel, channel(0).manualThresholdValue], [data.stored, data.value])
        // A level edited is a manual one; a step that changes nothing leaves the mode.
        compare(channel(0).squelchAuto, data.auto)
        verify(dlg.needApplySystem)
    }

    // The step buttons' arrows stand out from what is behind them, as the
    // output level's do: the arrow's middle differs clearly from the
    // button's edge.
    function test_stepArrowsVisible_data() {
        return [
            { tag: "squelch up", box: "recManualThresholdS", button: "btnThresholdUp" },
            { tag: "squelch down", box: "recManualThresholdS", button: "btnThresholdDown" },
            { tag: "output level up", box: "recReceiverLevel", button: "btnLevelUp" }
        ]
    }

    function test_stepArrowsVisible(data) {
        openSystem(wren([{ frequency: 520.125, manualThresholdLevel: 3 }, { frequency: 530 }]))
        var button = findIn(findNth(data.box, 0), data.button)
        // The window's picture, read at the button's place (a grab of the
        // button alone takes its place in its parent for one in the window).
        var top = button.Window.contentItem
        waitForRendering(top)
        var image = grabImage(top)
        var at = button.mapToItem(top, 0, 0)
        function lightness(x, y) {
            var c = image.pixel(Math.floor(at.x + x), Math.floor(at.y + y))
            return (c.r + c.g + c.b) / 3
        }
        if (image.width === 0) {
            // No picture of the window on this platform (offscreen): the
            // light arrow picture needs the dark field behind the button.
            compare(button.color.a, 0, "the button hides the dark field behind the arrow")
            return
        }
        var arrow = lightness(button.width / 2, button.height / 2)
        var edge = lightness(3, button.height / 2)
        verify(Math.abs(arrow - edge) > 0.3, "arrow " + arrow + ", beside it " + edge)
    }

    function test_squelchKeys() {
        openSystem(wren([{ frequency: 520.125, manualThresholdLevel: 0 }, { frequency: 530 }]))
        var field = findNth("txtInManualThresholdS", 0)
        field.forceActiveFocus()
        field.cursorPosition = field.text.length
        keyClick(Qt.Key_Backspace)
        compare(field.text, "")
        keyClick(Qt.Key_O)
        compare(field.text, "OFF")
        keyClick(Qt.Key_5)
        compare(field.text, "5")
        keyClick(Qt.Key_Return)
        compare(field.text, "05")
        compare([channel(0).manualThresholdLevel, channel(0).manualThresholdValue], [5, 9])
        verify(!field.activeFocus)
        keyClick(Qt.Key_F)
        field.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(field.text, "06")
    }

    function test_squelchCommit_data() {
        return [
            { tag: "0 and leave", level: 7, typed: "0", text: "07", stored: 7 },
            { tag: "empty field left untouched", level: -1, typed: null, text: "", stored: -1 },
            { tag: "12 and leave", level: 3, typed: "12", text: "12", stored: 12 }
        ]
    }

    function test_squelchCommit(data) {
        openSystem(wren([{ frequency: 520.125, manualThresholdLevel: data.level }, { frequency: 530 }]))
        var field = findNth("txtInManualThresholdS", 0)
        if (data.typed === null) {
            field.forceActiveFocus()
        } else {
            typeInto(field, data.typed)
        }
        find("closeBtn").forceActiveFocus()
        compare(field.text, data.text)
        compare(channel(0).manualThresholdLevel, data.stored)
        compare(dlg.needApplySystem, data.typed !== null)
    }

    // ---- Tab order ----

    function focusedName() {
        var item = dlg.Window.activeFocusItem
        if (!item)
            return "none"
        var all = findAllIn(dlg, item.objectName)
        return item.objectName + (all.length > 1 ? "@" + all.indexOf(item) : "")
    }

    function test_tabOrder_data() {
        var two = ["txtInFrequencyS@0", "btnGroupS@0", "btnChannelS@0", "txtInFrequencyS@1", "btnGroupS@1",
                   "txtInChannelNameS@0", "txtInChannelNameS@1", "txtInReceiverLevel@0", "txtInReceiverLevel@1",
                   "txtInManualThresholdS@0", "txtInManualThresholdS@1",
                   "cbbAFMeterS@0", "cbbAFMeterS@1", "cbbReceiverLockS@0", "cbbAntennaS@0",
                   "cbbDisplayBrightnessS@0", "cbbUserAccessS@0", "rxResetBtn@0", "rxResetBtn@1", "recApplyBtn"]
        var one = ["txtInFrequencyS", "btnGroupS", "btnChannelS", "txtInChannelNameS", "txtInReceiverLevel",
                   "txtInManualThresholdS", "cbbAFMeterS", "cbbReceiverLockS", "cbbAntennaS",
                   "cbbDisplayBrightnessS", "cbbUserAccessS", "rxResetBtn", "recApplyBtn"]
        return [
            { tag: "two columns", channels: 2, chain: two },
            { tag: "one column", channels: 1, chain: one }
        ]
    }

    // Leaving the frequency field commits it, which enables Apply.
    function test_tabOrder(data) {
        // RX1 has group and channel; RX2 has none (its channel button is disabled).
        var channels = [{ frequency: 490.25, group: "03", channel: "05" }, { frequency: 530 }]
        openSystem(wren(channels.slice(0, data.channels)))
        find("closeBtn").forceActiveFocus()
        var seen = []
        for (var i = 0; i < data.chain.length; ++i) {
            keyClick(Qt.Key_Tab)
            seen.push(focusedName().replace(/@0$/, data.channels === 1 ? "" : "@0"))
        }
        compare(seen, data.chain)
    }

    function test_tabOrderBackAfterTx() {
        openSystem(wren())
        clickTab(3)
        clickTab(0)
        find("closeBtn").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(focusedName(), "txtInFrequencyS@0")
    }

    // ---- Refresh after a group/channel index change ----

    function test_refreshAfterIndexChange_data() {
        return [
            { tag: "Lark 3", device: "lark", group: "3", face: "BC" },
            { tag: "Lark 00", device: "lark", group: "00", face: "--" },
            { tag: "Wren 03", device: "wren", group: "03", face: "03" }
        ]
    }

    function test_refreshAfterIndexChange(data) {
        var channels = [{ frequency: 606.1, group: data.group, channel: "01" }, { frequency: 612.5 }]
        openSystem(data.device === "lark" ? lark(channels) : wren(channels))
        compare(dlg.countEncrease, 2)
        appController.indexGroupChannelChange()
        // The repeaters rebuild their columns twice, then the counter settles at 0.
        compare(dlg.countEncrease, 0)
        compare(findNth("txtGroupSChoosen", 0).text, data.face)
        compare(dlg.needApplySystem, false)
    }
}
