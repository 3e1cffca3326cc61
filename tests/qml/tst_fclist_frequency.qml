import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The frequency cell of the channel list: the correction chain, the
// multipoint question and the confirmation, what ends an edit, the lock icon.
FcListTestCase {
    name: "FcListFrequency"

    // The controller's step correction over a small model-band table: the
    // key STEP_B has two ranges and a 25 kHz step; any other key 150-2000
    // MHz with a 1 kHz step. Without a key the value is kept.
    function correctFreqByStep(inFreq, isRangeType, isFreqStart, modelBand) {
        if (modelBand === undefined)
            return inFreq
        var table = String(modelBand).toUpperCase() === "STEP_B"
                ? { ranges: [[470, 608], [614, 698]], step: 0.025 } : { ranges: [[150, 2000]], step: 0.001 }
        for (var i = 0; i < table.ranges.length; ++i) {
            var r = table.ranges[i]
            if (inFreq >= r[0] && inFreq <= r[1])
                return Math.round(Math.round((inFreq - r[0]) / table.step) * table.step * 1000) / 1000 + r[0]
            if (inFreq < r[0])
                return r[0]
        }
        return table.ranges[table.ranges.length - 1][0]
    }

    function makeCell(props, returns) {
        var r = returns || {}
        r.correctFreqByStep = correctFreqByStep
        makeHost(0, r)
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
            { tag: "700 above the band", model: "M", typed: "700", shown: "608.000" },
            { tag: "100 below every range", model: "M", typed: "100", shown: "470.000" },
            { tag: "9999", model: "M", typed: "9999", shown: "470.000" },
            { tag: "520.99 on a 25 kHz step", model: "STEP", typed: "520.99", shown: "521.000" },
            { tag: "gap between ranges", model: "STEP", typed: "610", shown: "608.000" },
            // The 25 kHz snap would leave a band whose edge is off the grid: clamped again.
            { tag: "band start off the grid", model: "M", typed: "470.01", shown: "470.010", start: 470.01 },
            { tag: "band end off the grid", model: "M", typed: "600.015", shown: "600.015", end: 600.015 }
        ]
    }

    function test_correction(data) {
        var props = { modelName: data.model }
        if (data.start !== undefined)
            props.defaultFreqStart = data.start
        if (data.end !== undefined)
            props.defaultFreqEnd = data.end
        var field = makeCell(props)
        typeFrequency(field, data.typed)
        compare(field.text, data.shown)
        var box = list.frequencyQuestion
        verify(box !== null, "a changed value is confirmed")
        compare([box.title, box.message], ["Change Frequency", "Do you want to update this?"])
        box.rejected()
        compare(channels[0].frequency, 500)
        compare(field.text, "500.000", "declined: the old value again")
    }

    function test_acceptWrites() {
        var field = makeCell()
        host.isShowModalWindow = 1
        typeFrequency(field, "520")
        compare(list.isDlgMsgShowing, true)
        list.frequencyQuestion.accepted()
        compare(channels[0].frequency, 520)
        compare(channels[0].colorBGFreq, "yellow")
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
    // refresh after the previous channel's change) leaves the typed text;
    // a field that is not being edited follows the refresh.
    function test_refreshWhileTyping_data() {
        return [
            { tag: "typing", typing: true, shown: "52" },
            { tag: "typing, another window in front", typing: true, away: true, shown: "52" },
            { tag: "not typing", typing: false, shown: "500.000" }
        ]
    }

    function test_refreshWhileTyping(data) {
        var field = makeCell()
        mouseClick(field, 5, field.height / 2)
        field.selectAll()
        keyClick("5")
        keyClick("2")
        if (!data.typing)
            field.focus = false
        field.text = data.typing ? field.text : "7"
        if (data.away)
            setWindowActive(field, false)
        appController.unitChanged()
        compare(field.text, data.shown)
        if (data.away)
            setWindowActive(field, true)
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
