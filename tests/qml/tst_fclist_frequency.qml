import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "qrc:/"
import "harness"
import Spectrall.Model 1.0

// The frequency cell of the channel list: the correction chain, the
// multipoint question and the confirmation, what ends an edit, the lock icon.
FcListTestCase {
    name: "FcListFrequency"

    // The fake controller corrects a typed frequency with the program's own
    // model-band table: M / B is no listed model-band (150-2000 MHz, 1 kHz
    // step); KLV-Q7740 / RA1 has the ranges 470.125-607.875 and
    // 657.100-662.900 MHz and a 25 kHz step.
    function makeCell(props, returns) {
        makeHost(0, returns || {})
        var p = { id: 5, modelName: "M", bandName: "B", frequency: 500, defaultFreqStart: 470, defaultFreqEnd: 608,
                  matchedStatus: false, mp: 0 }
        for (var k in (props || {}))
            p[k] = props[k]
        channels = [CoordinationRecords.channel(p)]
        appController.returns.channelList = channels
        appController.infoChannelOfChanged()
        waitForRendering(list)
        appController._clearCalls()
        return find(row(0), "txtInFrequencyChannel")
    }

    function typeFrequency(field, text) {
        mouseClick(field, 5, field.height / 2)
        field.selectAll()
        if (text === "") {
            keyClick(Qt.Key_Delete)
        } else {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }
        keyClick(Qt.Key_Return)
    }

    function test_correction_data() {
        return [
            { tag: "520.99 unlisted", model: "M", typed: "520.99", shown: "520.975" },
            { tag: "520", model: "M", typed: "520", shown: "520.000" },
            { tag: "520.99 on a 25 kHz step", model: "KLV-Q7740", band: "RA1", typed: "520.99", shown: "521.000" },
            { tag: "gap between ranges", model: "KLV-Q7740", band: "RA1", typed: "630", shown: "657.100", end: 700 },
            // The 25 kHz snap would leave a band whose edge is off the grid: clamped again.
            { tag: "band start off the grid", model: "M", typed: "470.01", shown: "470.010", start: 470.01 },
            { tag: "band end off the grid", model: "M", typed: "600.015", shown: "600.015", end: 600.015 },
            { tag: "the band's edges", model: "KLV-Q7740", band: "RA1", typed: "608", shown: "608.000" },
            // Outside the channel's reach: refused, the range named, the old value kept.
            { tag: "700 above the band", model: "M", typed: "700", refused: "470.000 to 608.000" },
            { tag: "100 below every range", model: "M", typed: "100", refused: "470.000 to 608.000" },
            { tag: "9999", model: "M", typed: "9999", refused: "470.000 to 608.000" },
            { tag: "below the model-band", model: "KLV-Q7740", band: "RA1", typed: "470.01",
              refused: "470.125 to 608.000" },
            { tag: "in the gap, past the band", model: "KLV-Q7740", band: "RA1", typed: "610",
              refused: "470.125 to 608.000" },
            { tag: "below a channel in the upper range", model: "KLV-Q7740", band: "RA1", typed: "610",
              refused: "657.100 to 662.900", start: 657.1, end: 662.9 }
        ]
    }

    function test_correction(data) {
        var props = { modelName: data.model }
        if (data.band !== undefined)
            props.bandName = data.band
        if (data.start !== undefined)
            props.defaultFreqStart = data.start
        if (data.end !== undefined)
            props.defaultFreqEnd = data.end
        if (data.start !== undefined && data.start > 500)
            props.frequency = data.start
        var old = props.frequency === undefined ? 500 : props.frequency
        var field = makeCell(props)
        typeFrequency(field, data.typed)
        var box = list.frequencyQuestion
        verify(box !== null, "a changed value is confirmed or refused")
        if (data.refused !== undefined) {
            compare([box.title, box.message], ["Frequency Range", "The frequency must be from " + data.refused + " MHz"])
            compare(field.text, host.settingQML.formatStrFrequency(old), "refused: the old value at once")
            compare([list.flagEdittingFreq, field.startEdit, list.isDlgMsgShowing], [false, false, true])
            box.accepted()
            compare(list.isDlgMsgShowing, false)
            compare(channels[0].frequency, old)
            compare(field.text, host.settingQML.formatStrFrequency(old))
            return
        }
        compare(field.text, data.shown)
        compare([box.title, box.message], ["Change Frequency", "Do you want to update this?"])
        box.rejected()
        compare(channels[0].frequency, 500)
        compare(field.text, "500.000", "declined: the old value again")
    }

    // Each frequency state by the palette's colour behind the value and the
    // text over that colour.
    function test_stateColours_data() {
        return [
            { tag: "at rest", state: Channel.FrequencyAtRest, bar: "#00000000", text: String(KitTheme.baseTextColor) },
            { tag: "changed here", state: Channel.FrequencyEdited, bar: "#ffff00", text: "#000000" },
            { tag: "written", state: Channel.FrequencyWritten, bar: "#008000", text: "#000000" },
            { tag: "not written", state: Channel.FrequencyNotWritten, bar: "#ff0000", text: "#000000" }
        ]
    }

    function test_stateColours(data) {
        var field = makeCell({ colorBGFreq: data.state })
        compare(channels[0].colorBGFreq, data.state)
        compare(String(find(row(0), "bgItemColumnFrequency").color), data.bar)
        compare(String(field.color), data.text)
    }

    function test_acceptWrites() {
        var field = makeCell()
        host.isShowModalWindow = 1
        typeFrequency(field, "520")
        compare(list.isDlgMsgShowing, true)
        list.frequencyQuestion.accepted()
        compare(channels[0].frequency, 520)
        compare(channels[0].colorBGFreq, Channel.FrequencyEdited)
        compare(String(field.color), "#000000", "black on yellow")
        compare([list.flagEdittingFreq, field.startEdit, list.isDlgMsgShowing], [false, false, false])
        compare(host.isShowModalWindow, 1, "the modal count is back where it was")
        compare(list.previousFreq, 500)
        tryVerify(function () { return list.frequencyQuestion === null }, 10000, "the answered box is destroyed")
        host.isShowModalWindow = 0
    }

    function test_unchangedAndEmpty() {
        var field = makeCell()
        typeFrequency(field, "500")
        compare(list.frequencyQuestion, null)
        verify(find(row(0), "recChannelDetailColumnModelName").activeFocus, "the model cell takes the focus")
        compare([list.flagEdittingFreq, field.startEdit, list.editFrequency], [false, false, false])
        typeFrequency(field, "")
        compare(list.frequencyQuestion, null)
        compare(channels[0].frequency, 500)
        compare(field.text, "500.000")
    }

    function test_channelWithoutFrequency() {
        var field = makeCell({ frequency: -1 })
        typeFrequency(field, "520")
        compare(list.frequencyQuestion, null)
        compare(channels[0].frequency, -1)
        compare(field.text, "", "the field shows the channel's empty frequency again")
        compare(list.flagEdittingFreq, false)
    }

    function test_multipoint_data() {
        return [
            { tag: "OK, OK", answers: ["accepted", "accepted"], written: true },
            { tag: "reject the group question", answers: ["rejected"], written: false },
            { tag: "OK, then reject", answers: ["accepted", "rejected"], written: false }
        ]
    }

    function test_multipoint(data) {
        var group = CoordinationRecords.multiPoint({ MPCode: 3, MPfrequence: 500 })
        var field = makeCell({ mp: 3 }, {
            chkNeedApplyFreqToAllMultiPoint: true,
            getMpInfoOfMultiPointLstByCode: function (code) { return code === 3 ? group : 0 }
        })
        host.tab.isShowingDlg = true
        typeFrequency(field, "520")
        compare(appController._callsTo("chkNeedApplyFreqToAllMultiPoint"), [[-1, 5]])
        var messages = []
        data.answers.forEach(function (answer) {
            var box = list.frequencyQuestion
            messages.push(box.message)
            box[answer]()
        })
        compare(messages[0], "Do you want to change frequencies of all the devices in the Multipoint group?")
        if (messages.length > 1)
            compare(messages[1], "Do you want to update this?")
        compare(appController._callsTo("requestChangeFrequenceOfMp"), data.written ? [[3, "520.000"]] : [])
        compare(group.MPfrequence, data.written ? 520 : 500)
        compare(channels[0].frequency, data.written ? 520 : 500)
        compare(field.text, data.written ? "520.000" : "500.000")
        // Whatever the answers, the edit is over: tool bar, lock icons and buttons work again.
        compare([list.flagEdittingFreq, field.startEdit, list.isDlgMsgShowing], [false, false, false])
        verify(host.tab.toolBarClickable())
        verify(find(row(0), "maLockIcon").enabled)
        verify(list.actionsEnabled)
    }

    function test_editEndedOnAnotherTab() {
        var field = makeCell()
        mouseClick(field, 5, field.height / 2)
        field.selectAll()
        keyClick("6")
        compare(field.startEdit, true)
        host.settingQML.currentTabSelect = 0
        field.editingFinished()
        compare(field.text, "500.000")
        compare([list.flagEdittingFreq, field.startEdit], [false, false])
        compare(channels[0].frequency, 500)
    }

    // A refresh of the list that arrives while the user types (the delayed
    // refresh after the previous channel's change, a sort, an import, a plan
    // applied in another window) leaves the typed text, and the edit goes on
    // where it was, in the row of the same channel also when the rows are
    // built anew or moved; a field that is not being edited follows the
    // refresh. moved: two channels come before the edited one in the new
    // list; planned: the channel's frequency changes before the refresh, as
    // a plan applied does.
    function test_refreshWhileTyping_data() {
        return [
            { tag: "typing", typing: true, shown: "52" },
            { tag: "typing, another window in front", typing: true, away: true, shown: "52" },
            { tag: "not typing", typing: false, shown: "500.000" },
            { tag: "rebuilt", signal: "channelOfChannelListChanged", typing: true, shown: "52" },
            { tag: "rebuilt, another window in front", signal: "channelOfChannelListChanged", typing: true, away: true,
              shown: "52" },
            { tag: "rebuilt, not typing", signal: "channelOfChannelListChanged", typing: false, shown: "500.000" },
            { tag: "sorted", signal: "channelOfChannelListChanged", moved: true, typing: true, shown: "52" },
            { tag: "plan applied in another window", signal: "channelOfChannelListChanged", moved: true, planned: 530,
              typing: true, away: true, shown: "52" },
            { tag: "plan applied, not typing", signal: "channelOfChannelListChanged", planned: 530, typing: false,
              shown: "530.000" },
            { tag: "channels changed", signal: "infoChannelOfChanged", moved: true, typing: true, shown: "52" },
            { tag: "inclusions changed", signal: "inclusionItemChanged", moved: true, typing: true, shown: "52" },
            { tag: "found units changed", signal: "deviceOfUnmatchedDeviceDetectedChanged", moved: true, typing: true,
              away: true, shown: "52" },
            { tag: "units changed", signal: "unitChanged", moved: true, typing: true, shown: "52" }
        ]
    }

    function test_refreshWhileTyping(data) {
        var field = makeCell()
        appController.returns.getIndexChannelFromChannelID = function (id) {
            return appController.returns.channelList.map(function (c) { return c.id }).indexOf(id)
        }
        var edited = channels[0]
        mouseClick(field, 5, field.height / 2)
        field.selectAll()
        keyClick("5")
        keyClick("2")
        if (!data.typing)
            field.focus = false
        field.text = data.typing ? field.text : "7"
        if (data.away)
            setWindowActive(field, false)
        if (data.moved)
            appController.returns.channelList = makeChannels(2, { frequency: 600 }).concat([edited])
        if (data.planned)
            edited.frequency = data.planned
        appController[data.signal || "unitChanged"]()
        var at = data.moved ? 2 : 0
        waitForRendering(list)
        field = find(row(at), "txtInFrequencyChannel")
        compare(field.text, data.shown)
        if (data.away)
            setWindowActive(field, true)
        if (!data.typing)
            return
        // The edit goes on: the row in edit is the selected one, its field has
        // the keys, and the finished value is the one asked about and taken.
        compare([host.settingQML.channelArrayId, list.idFirstShift, list.indexFirstShift], ["5:", 5, at])
        verify(field.activeFocus, "the field has the keys")
        compare([list.flagEdittingFreq, field.startEdit], [true, true])
        compare(field.cursorPosition, 2)
        keyClick("1")
        keyClick(Qt.Key_Return)
        compare(field.text, "521.000")
        verify(list.frequencyQuestion !== null, "the typed value is confirmed")
        list.frequencyQuestion.accepted()
        compare(edited.frequency, 521)
        compare(list.flagEdittingFreq, false)
    }

    // A refresh whose list no longer holds the channel in edit ends the edit
    // without a change: nothing is asked, the panel is no longer editing.
    function test_refreshDropsEditOfRemovedChannel() {
        var field = makeCell()
        mouseClick(field, 5, field.height / 2)
        field.selectAll()
        keyClick("5")
        keyClick("2")
        appController.returns.channelList = makeChannels(1, { frequency: 600 })
        appController.channelOfChannelListChanged()
        waitForRendering(list)
        compare([list.flagEdittingFreq, list.editFrequency], [false, false])
        compare(list.frequencyQuestion, null)
        compare(find(row(0), "txtInFrequencyChannel").text, "600.000")
        compare(channels[0].frequency, 500)
    }

    // Leaving a frequency field without typing (a row picked with Shift,
    // Ctrl or a plain click, or Shift+Down from the field) starts no edit: an
    // edit then typed into another row and ended on another tab shows that
    // row's own frequency again, and every row shows its own record.
    function test_rowsShowOwnFrequencyAfterSelection_data() {
        return [
            { tag: "Shift+click", modifiers: Qt.ShiftModifier },
            { tag: "Ctrl+click", modifiers: Qt.ControlModifier },
            { tag: "click", modifiers: Qt.NoModifier },
            { tag: "Shift+Down", keys: true }
        ]
    }

    function test_rowsShowOwnFrequencyAfterSelection(data) {
        makeHost(5)
        for (var i = 0; i < channels.length; ++i)
            channels[i].frequency = 500 + i
        var first = find(row(1), "txtInFrequencyChannel")
        mouseClick(first, 5, first.height / 2)
        if (data.keys) {
            keyPress(Qt.Key_Shift)
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            keyRelease(Qt.Key_Shift)
        } else {
            clickRow(3, data.modifiers)
        }
        var field = find(row(2), "txtInFrequencyChannel")
        mouseClick(field, 5, field.height / 2)
        keyClick("7")
        host.settingQML.currentTabSelect = 0
        field.focus = false
        compare(field.text, "502.000", "the edited row shows its own frequency")
        var rows = findAll(find(list, "lvChannelList"), "recChannelListItem")
        verify(rows.length >= 5)
        for (i = 0; i < rows.length; ++i)
            compare(find(rows[i], "txtInFrequencyChannel").text,
                    host.settingQML.formatStrFrequency(rows[i].channelRecord.frequency), "row " + rows[i].itemIndex)
        compare(channels.map(function (c) { return c.frequency }), [500, 501, 502, 503, 504])
    }

    // Another window taking the activation (a box of the program, another
    // program) is not the end of an edit: the typed text stays, nothing is
    // asked, and typing goes on when the window is active again.
    function test_windowDeactivatedWhileTyping() {
        var field = makeCell()
        mouseClick(field, 5, field.height / 2)
        field.selectAll()
        keyClick("5")
        keyClick("2")
        verify(field.activeFocus, "typing into the field")
        setWindowActive(field, false)
        verify(!field.activeFocus, "the window is no longer active")
        compare(field.text, "52", "the typed text stays")
        compare(list.frequencyQuestion, null, "nothing is asked")
        compare([list.flagEdittingFreq, field.startEdit], [true, true])
        compare(channels[0].frequency, 500)
        setWindowActive(field, true)
        verify(field.activeFocus, "the field has the focus again")
        compare(list.flagEdittingFreq, true, "still editing")
        keyClick("1")
        keyClick(Qt.Key_Return)
        compare(field.text, "521.000")
        verify(list.frequencyQuestion !== null, "the typed value is confirmed")
        list.frequencyQuestion.accepted()
        compare(channels[0].frequency, 521)
    }

    function test_lockIcon() {
        var field = makeCell({ lockCalc: false })
        var icon = find(row(0), "imgChannelDetailColumnFrequency")
        compare(String(icon.source), "qrc:/resource/UnlockIcon.png")
        mouseClick(icon)
        compare(channels[0].lockCalc, true)
        compare(String(icon.source), "qrc:/resource/LockIcon.png")
        compare(host.settingQML.channelArrayId, "5:")
        mouseClick(field, 5, field.height / 2)
        keyClick("1")
        compare(list.flagEdittingFreq, true)
        mouseClick(icon)
        compare(channels[0].lockCalc, true, "inert while typing")
    }

    // After an edit the next click on "Frequency" sorts again.
    function test_sortAfterEdit() {
        var field = makeCell()
        typeFrequency(field, "500")
        var header = find(list, "headerColumnFrequency")
        mouseClick(header, 20, header.height / 2)
        compare(appController._callsTo("sortChannelList").length, 1)
    }
}
