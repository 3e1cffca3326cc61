import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"
import Spectrall.Model 1.0

// The frequency editor of a channel row: correction to the grid and the
// range, what needs no confirmation, the answers for linked and unlinked
// units, the multipoint question, blank channels and the charger's ports.
DeviceListTestCase {
    name: "DeviceListChannelFrequency"

    // Unit 7 is a KLV-Q7740 / ZA1 receiver: the fake controller corrects a
    // typed frequency with the program's own model-band table (470.125 to
    // 699.875 MHz, a 25 kHz step). Its channel's range is 470-608 MHz
    // unless `range` ({ start, end }) says otherwise.
    function units(linked, frequency, mp, range) {
        var r = range || {}
        return [
            { categoryName: "Battery Charger", devices: [ { id: 1, modelName: "KLV-PWR6N", bandName: "", channels: 1 } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 7, modelName: "KLV-Q7740", bandName: "ZA1", matchedStatus: linked === true, channels: [
                        { id: 1, rx: "A", frequency: frequency === undefined ? 480.0 : frequency,
                          defaultFreqStart: r.start === undefined ? 470.0 : r.start,
                          defaultFreqEnd: r.end === undefined ? 608.0 : r.end, mp: mp === undefined ? 0 : mp } ] } ] }
        ]
    }

    function field(unit) {
        return findIn(findIn(rowOf(unit === undefined ? 7 : unit), "rowItemUnitListDetailContent_1"), "itemColumnFrequency")
    }

    function record() { return DeviceListRecords.unit(7).channelsList[0] }

    function typeFrequency(text) {
        var f = field()
        f.forceActiveFocus()
        f.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        keyClick(Qt.Key_Return)
    }

    function test_correction_data() {
        return [
            { tag: "on the grid, unchanged", text: "480", shown: "480.000", box: false },
            { tag: "onto the grid", text: "480.12", shown: "480.125", box: true },
            { tag: "above the range", text: "900", shown: "608.000", box: true },
            { tag: "below the model-band", text: "100", shown: "470.125", box: true },
            { tag: "below the range", text: "470.5", shown: "475.000", box: true, start: 475 },
            // The 25 kHz snap must not take the value out of a range whose edge is off that grid.
            { tag: "range end off the grid", text: "480.05", shown: "480.020", box: true, end: 480.02 },
            { tag: "range start off the grid", text: "479.9", shown: "479.980", box: true, start: 479.98 },
            { tag: "empty", text: "", shown: "480.000", box: false },
            { tag: "a lone point", text: ".", shown: "480.000", box: false }
        ]
    }

    function test_correction(data) {
        makeTab(units(false, 480.0, 0, { start: data.start, end: data.end }))
        typeFrequency(data.text)
        compare(field().text, data.shown)
        compare(tab.lastBox !== null, data.box)
        if (data.box) {
            compare(tab.lastBox.title, "Change Frequency")
            compare(tab.lastBox.message, "Do you want to update this?")
            tab.lastBox.rejected()
            compare(field().text, "480.000")
        }
        compare(appController._callsTo("requestChangeChannelFrequencyFromDeviceList"), [])
        compare(record().frequency, 480.0)
        compare(tab.isFocusChannelNameOrFreq, false)
        compare(harness.isShowModalWindow, 0)
        compare(tab.isDlMsgShowing, false)
    }

    function test_blankChannelIsNotSetHere() {
        makeTab(units(false, -1))
        compare(field().text, "")
        compare(findIn(rowOf(7), "itemColumnFrequencyHz").text, "")
        typeFrequency("480")
        compare(field().text, "")
        compare(tab.lastBox, null)
        compare(record().frequency, -1)
    }

    function test_yes_data() {
        return [ { tag: "linked", linked: true }, { tag: "unlinked", linked: false } ]
    }

    function test_yes(data) {
        makeTab(units(data.linked))
        typeFrequency("480.12")
        tab.lastBox.accepted()
        if (data.linked) {
            compare(appController._callsTo("requestChangeChannelFrequencyFromDeviceList"), [[7, 1, 480.125]])
            compare(record().frequency, 480.0)
        } else {
            compare(appController._callsTo("requestChangeChannelFrequencyFromDeviceList"), [])
            compare(record().frequency, 480.125)
            compare(record().group, "-1")
            compare(record().channel, "-1")
            compare(record().colorBGFreq, Channel.FrequencyEdited)
        }
        compare(harness.isShowModalWindow, 0)
        compare(tab.isDlMsgShowing, false)
        compare(tab.isShowingDlg, false)
    }

    function test_multipointMember_data() {
        return [
            { tag: "no to the group", group: false, calls: [], frequency: 480.0 },
            { tag: "yes to the group", group: true, calls: [[3, 480.125]], frequency: 480.125 }
        ]
    }

    function test_multipointMember(data) {
        makeTab(units(false, 480.0, 3))
        var group = CoordinationRecords.multiPoint({ MPCode: 3, MPfrequence: 0 })
        appController.returns = { chkNeedApplyFreqToAllMultiPoint: true,
                                  getMpInfoOfMultiPointLstByCode: group }
        typeFrequency("480.12")
        var question = tab.lastBox
        compare(question.message, "Do you want to change frequencies of all the devices in the Multipoint group?")
        compare(question.dialogWidth, 550)
        if (!data.group) {
            question.rejected()
            compare(tab.lastBox, question)
        } else {
            question.accepted()
            verify(tab.lastBox !== question)
            compare(tab.lastBox.message, "Do you want to update this?")
            tab.lastBox.accepted()
        }
        compare(appController._callsTo("requestChangeFrequenceOfMp"), data.calls)
        compare(record().frequency, data.frequency)
        compare(harness.isShowModalWindow, 0)
        compare(tab.isDlMsgShowing, false)
    }

    // Another window taking the activation is not the end of an edit: the
    // typed text stays and nothing is asked; typing goes on when the window
    // is active again.
    function test_windowDeactivatedWhileTyping() {
        makeTab(units(true))
        var f = field()
        f.forceActiveFocus()
        f.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("5")
        keyClick("2")
        verify(f.activeFocus, "typing into the field")
        setWindowActive(f, false)
        verify(!f.activeFocus, "the window is no longer active")
        compare(f.text, "52", "the typed text stays")
        compare(tab.lastBox, null, "nothing is asked")
        setWindowActive(f, true)
        verify(f.activeFocus, "the field has the focus again")
        keyClick("0")
        keyClick(Qt.Key_Return)
        compare(f.text, "520.000")
        verify(tab.lastBox !== null, "the typed value is confirmed")
        tab.lastBox.accepted()
        compare(appController._callsTo("requestChangeChannelFrequencyFromDeviceList"), [[7, 1, 520]])
    }

    // A reload of the rows while a frequency or a name is typed (a unit's
    // notification, an added unit) keeps the edit: the cell of the same
    // channel shows the typed text and has the keys, nothing is asked, and
    // the finished value is the one asked about. rebuilt: the controller
    // hands back new records, so that every row is built anew.
    function test_reloadWhileTyping_data() {
        return [
            { tag: "frequency", cell: "itemColumnFrequency", rebuilt: false },
            { tag: "frequency, another window in front", cell: "itemColumnFrequency", rebuilt: false, away: true },
            { tag: "frequency, rebuilt", cell: "itemColumnFrequency", rebuilt: true },
            { tag: "frequency, rebuilt, another window in front", cell: "itemColumnFrequency", rebuilt: true, away: true },
            { tag: "name", cell: "itemColumnChannelName", rebuilt: false },
            { tag: "name, another window in front", cell: "itemColumnChannelName", rebuilt: false, away: true },
            { tag: "name, rebuilt", cell: "itemColumnChannelName", rebuilt: true },
            { tag: "name, rebuilt, another window in front", cell: "itemColumnChannelName", rebuilt: true, away: true }
        ]
    }

    function test_reloadWhileTyping(data) {
        makeTab(units(true))
        // A row built anew may come a turn after the reload (rows are made
        // a few per turn): until then there is no cell.
        var cell = function () {
            var row = rowOf(7)
            var content = row === null ? null : find(row, "rowItemUnitListDetailContent_1")
            return content === null ? null : find(content, data.cell)
        }
        var f = cell()
        verify(f !== null)
        f.forceActiveFocus()
        f.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("5")
        keyClick("2")
        if (data.away)
            setWindowActive(f, false)
        if (data.rebuilt)
            setCategories(units(true))
        appController.deviceOfDeviceListChanged()
        tryVerify(function () {
            var now = cell()
            return now !== null && (now !== f) === data.rebuilt && now.text === "52"
        }, waitTimeout, "the typed text stays")
        var g = cell()
        compare(tab.lastBox, null, "nothing is asked")
        if (data.away)
            setWindowActive(g, true)
        verify(g.activeFocus, "the cell has the keys")
        keyClick("0")
        keyClick(Qt.Key_Return)
        verify(tab.lastBox !== null, "the typed value is confirmed")
        tab.lastBox.accepted()
        if (data.cell === "itemColumnFrequency")
            compare(appController._callsTo("requestChangeChannelFrequencyFromDeviceList"), [[7, 1, 520]])
        else
            compare(appController._callsTo("requesetchangeChannelName"), [[7, "A", "520"]])
    }

    function test_chargerPortsAreReadOnly() {
        makeTab(units())
        var row = findIn(rowOf(1), "rowItemUnitListDetailContent_1")
        compare(findIn(row, "itemColumnNumOfPort").visible, true)
        compare(findIn(row, "itemColumnNumOfPort").readOnly, true)
        compare(findIn(row, "itemColumnFrequency").visible, false)
    }

    function test_limitModeIsReadOnly() {
        makeTab(units())
        harness.isLimitMode = true
        compare(field().readOnly, true)
        compare(String(field().color), "#808080")
        field().forceActiveFocus()
        compare(selection(), "7:")
    }
}
