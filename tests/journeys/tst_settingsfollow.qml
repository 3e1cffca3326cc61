import QtQuick 2.15
import QtTest 1.15

// An open Device Settings dialog shows what its unit holds: a change made on
// the unit while the dialog is open shows in it, and an Apply writes only
// what the user changed (a multipoint question comes only for a new
// frequency of a grouped receiver). After an Apply every tab shows what the
// unit holds. An Apply to a unit that is offline is told at once, with what
// was not written; the values stay and are written when the unit is back.
LinkingJourney {
    name: "SettingsFollow"

    function initTestCase() {
        // Replies waited for 1 s, a quiet unit asked after 1 s: an offline
        // unit is seen within seconds.
        program.setUnitTiming(1000, 0, 200, 1000)
    }

    // A dialog left open by a failed step is closed without applying.
    function cleanup() {
        ["windowDLMessageUpdateFailDV", "windowDLMessageUpdateFail"].forEach(function (name) {
            var box = program.running ? find(name, null, true) : null
            if (box !== null)
                clickText("OK", box)
        })
        if (program.running && find("closeBtn", null, true) !== null) {
            clickName("closeBtn")
            if (cameTrue(function () { return findText(closeUnapplied) !== null }, 2000))
                answerMessage("OK", closeUnapplied)
        }
        journeyCleanup()
    }

    readonly property string closeUnapplied: "Do you want to close window without applying?"
    readonly property string groupQuestion: "Do you want to change frequencies of all the devices in the Multipoint group?"
    readonly property var anyWrite: ["sprcm", "sprrx", "sprch", "sprad", "sprtx", "sprgr", "snetw", "snmlb", "silog",
                                     "rrbot"]

    // The writes the unit received since its lines were cleared, as
    // "word first-parameter" ("sprch 1").
    function writesTo(unit) {
        return emulator.received(unit).map(function (line) {
            var parts = line.split(" ")
            return { word: parts[2], params: parts.slice(3).join(" ") }
        }).filter(function (w) { return anyWrite.indexOf(w.word) >= 0 }).map(function (w) {
            return w.word + " " + w.params.split(",")[0]
        })
    }

    // The units of this journey, one of each model, linked once; each
    // notifies every change of its settings, its own and the program's.
    property var linked: ({})

    function unitOf(model) {
        if (!program.running)
            startProgram()
        if (!linked[model] || !emulator.isRunning(linked[model]))
            linked[model] = addLinkedUnit(model, { echo: true, echoOnChange: true })
        clickText("Device List", mainWindow)
        waitForUnitAnswers(linked[model])
        return linked[model]
    }

    function isCharger(unit) {
        return emulator.model(unit) === "KLV-PWR6N"
    }

    // Opens Device Settings of the unit on a tab; returns the dialog's root.
    function openSettingsOn(unit, tab) {
        click(unitRowPart("recItemColumnStatusIcon", unit), 2, 2)
        chooseMenu("System", "Device Settings")
        var first = waitForName(isCharger(unit) ? "txtChargerLabelName" : "txtInChannelNameS", null, 60000)
        waitForStill(first, "Device Settings")
        if (tab) {
            clickName(tab)
            if (tab === "groupChannelTabButton") {
                waitForName("lvGroupChannel")
                waitForStill(find("lvGroupChannel", null, true), "the group/channel table")
            }
        }
        return first
    }

    function applyButton() {
        return find("recApplyBtn", null, true)
    }

    function apply() {
        var button = applyButton()
        waitFor(function () { return button.enabled }, "Apply offered")
        click(button)
    }

    // Closes the dialog; no question may come (nothing is left unapplied).
    function closeSettings() {
        clickName("closeBtn")
        if (cameTrue(function () { return findText(closeUnapplied) !== null }, 1000)) {
            answerMessage("OK", closeUnapplied)
            fail("asked to close without applying after everything was applied")
        }
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
    }

    function field(name, channel) {
        return find(name, settingsColumn(channel - 1), true)
    }

    // The Group/Channel tab's cell of a group (1-based) and row (0-based).
    function tableCell(group, row) {
        var inputs = findAll("txtCellGrCh" + (group < 10 ? "0" : "") + group)
        for (var i = 0; i < inputs.length; ++i) {
            if (inputs[i].parent.rowIndex === row && isShown(inputs[i]))
                return inputs[i]
        }
        return null
    }

    function editCell(group, row, mhz) {
        var cell = null
        waitFor(function () { cell = tableCell(group, row); return cell !== null }, "the cell " + group + "/" + row)
        doubleClick(cell, cell.width / 2, cell.height / 2)
        waitFor(function () { return cell.activeFocus }, "the cell edited")
        pressKey(Qt.Key_A, Qt.ControlModifier)
        typeInto(cell, mhz, true)
        pressKey(Qt.Key_Return)
        waitFor(function () { return String(tableCell(group, row).text) === mhz }, "the cell shows " + mhz)
    }

    function mhzOf(hz) {
        return (Number(hz) / 1e6).toFixed(3)
    }

    // A change made on the unit itself while its dialog is open, then an
    // edit of another field and Apply. changeOnUnit changes the unit and
    // returns what the dialog must then show; shown reads what it shows;
    // edit makes the user's change; writes: the only writes the Apply may
    // send; kept: the unit still holds its own change.
    function test_a_the_dialog_follows_a_change_made_on_the_unit_data() {
        return [
            { tag: "Wren: receiver 2 tuned on the unit", model: "KLV-Q7740",
              changeOnUnit: function (u) {
                  var values = emulator.answer(u, "gprrx", "2")
                  values[1] = String(Number(values[1]) + 1000000)
                  values[2] = "00"
                  values[3] = "00"
                  emulator.setAnswer(u, "gprrx", "2", values)
                  return mhzOf(values[1])
              },
              shown: function () { return String(field("txtInFrequencyS", 2).text) },
              edit: function () { typeInto(field("txtInChannelNameS", 1), "VOX1", true) },
              writes: ["sprch 1"],
              kept: function (u, expected) { return mhzOf(emulator.frequency(u, 2)) === expected } },
            { tag: "Lark: receiver 2 named on the unit", model: "KLV-QD6630",
              changeOnUnit: function (u) {
                  var values = emulator.answer(u, "gprch", "2")
                  values[1] = "\"ONUNIT2\""
                  emulator.setAnswer(u, "gprch", "2", values)
                  return "ONUNIT2"
              },
              shown: function () { return String(field("txtInChannelNameS", 2).text).trim() },
              edit: function () {
                  var level = field("txtInReceiverLevel", 1)
                  typeInto(level, String(Number(String(level.text).trim()) === 4 ? 6 : 4), true)
                  pressKey(Qt.Key_Return)
              },
              writes: ["sprad 1"],
              kept: function (u, expected) { return emulator.channelName(u, 2) === expected } },
            { tag: "Wren: display brightness set on the unit", model: "KLV-Q7740",
              changeOnUnit: function (u) {
                  var values = emulator.answer(u, "gprcm")
                  values[1] = values[1] === "1" ? "0" : "1"
                  emulator.setAnswer(u, "gprcm", "", values)
                  return values[1]
              },
              shown: function () { return String(find("cbbDisplayBrightnessS", null, true).currentIndex) },
              edit: function () { typeInto(field("txtInChannelNameS", 2), "VOX2", true) },
              writes: ["sprch 2"],
              kept: function (u, expected) { return emulator.answer(u, "gprcm")[1] === expected } },
            { tag: "Wren: a group of the table changed on the unit", model: "KLV-Q7740",
              tab: "groupChannelTabButton",
              changeOnUnit: function (u) {
                  var values = emulator.answer(u, "gprgr", "2")
                  values[4] = String(Number(values[4]) + 250000)
                  emulator.setAnswer(u, "gprgr", "2", values)
                  return mhzOf(values[4])
              },
              shown: function () { var cell = tableCell(2, 0); return cell === null ? "" : String(cell.text) },
              edit: function () { editCell(1, 2, "650.050") },
              writes: ["sprgr 1"],
              kept: function (u, expected) { return mhzOf(emulator.answer(u, "gprgr", "2")[4]) === expected } }
        ]
    }

    function test_a_the_dialog_follows_a_change_made_on_the_unit(data) {
        var unit = unitOf(data.model)
        openSettingsOn(unit, data.tab)
        var expected = data.changeOnUnit(unit)
        waitFor(function () { return data.shown() === expected },
                "the open dialog shows what the unit holds now: " + expected + " (" + data.shown() + ")")
        data.edit(unit)
        emulator.clearReceived(unit)
        apply()
        waitFor(function () { return writesTo(unit).length >= data.writes.length }, "the edit's write came", 30000)
        waitForUnitAnswers(unit)
        verify(findText(groupQuestion) === null, "no multipoint question")
        compare(writesTo(unit), data.writes, "only what the user changed is written")
        verify(data.kept(unit, expected), "the unit keeps the change made on it")
        answerLateUpdateBoxes([unit])
        closeSettings()
    }

    // Two Wrens with receiver 1 in one multipoint group: an Apply that
    // changes only a name asks nothing; one that gives the grouped receiver
    // a new frequency asks whether the group follows.
    function test_e_a_multipoint_question_only_for_a_new_frequency_of_the_group_data() {
        return [
            { tag: "a name", edit: function () { typeInto(field("txtInChannelNameS", 1), "LEAD1", true) },
              asked: false, writes: ["sprch 1"] },
            { tag: "the grouped receiver's frequency", asked: true, writes: ["sprrx 1"],
              edit: function (u) {
                  var input = field("txtInFrequencyS", 1)
                  typeInto(input, mhzOf(Number(emulator.frequency(u, 1)) + 500000), true)
                  pressKey(Qt.Key_Return)
              } }
        ]
    }

    property var groupUnits: []

    function test_e_a_multipoint_question_only_for_a_new_frequency_of_the_group(data) {
        if (groupUnits.length === 0) {
            // A project of its own, with multipoint on.
            if (program.running)
                stopProgram()
            linked = {}
            startProgram()
            switchMultipointOn()
            groupUnits = [addLinkedUnit("KLV-Q7740", { echo: true, echoOnChange: true }),
                          addLinkedUnit("KLV-Q7740", { echo: true, echoOnChange: true })]
            chooseGroup(groupUnits[0], 1, "MP01")
            chooseGroup(groupUnits[1], 1, "MP01")
            answerLateUpdateBoxes(groupUnits)
        }
        var unit = groupUnits[0]
        openSettingsOn(unit)
        data.edit(unit)
        emulator.clearReceived(unit)
        apply()
        var asked = cameTrue(function () { return findText(groupQuestion) !== null }, data.asked ? 30000 : 3000)
        compare(asked, data.asked, data.asked ? "asked whether the group follows" : "no multipoint question")
        if (asked)
            answerMessage("Cancel", groupQuestion)
        if (!data.asked) {
            waitFor(function () { return writesTo(unit).length > 0 }, "the edit's write came", 30000)
            waitForUnitAnswers(unit)
            compare(writesTo(unit), data.writes, "only what the user changed is written")
            answerLateUpdateBoxes(groupUnits)
            closeSettings()
        }
    }

    // Receiver 1 tuned to cell 01/1 of its table; the cell is given another
    // frequency on the Group/Channel tab and applied, the System tab chosen
    // at once: the System tab shows the frequency the unit tuned to.
    function test_c_every_tab_shows_what_the_unit_holds_after_an_apply() {
        if (!program.running)
            startProgram()
        clickText("Device List", mainWindow)
        var unit = startUnit("KLV-Q7740", { echo: true, echoOnChange: true, latencyMin: 200, latencyMax: 200 })
        var slot = emulator.answer(unit, "gprgr", "1")[4]
        emulator.setAnswer(unit, "gprrx", "1", ["1", slot, "01", "01"])
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 60000)
        waitForUnitAnswers(unit)
        openSettingsOn(unit)
        compare(String(field("txtInFrequencyS", 1).text), mhzOf(slot), "receiver 1 on its cell")
        clickName("groupChannelTabButton")
        waitForName("lvGroupChannel")
        waitForStill(find("lvGroupChannel", null, true), "the group/channel table")
        var mhz = mhzOf(Number(slot) + 1000000)
        editCell(1, 0, mhz)
        apply()
        clickName("systemTabButton")
        waitFor(function () { return mhzOf(emulator.frequency(unit, 1)) === mhz }, "the unit tuned receiver 1 to " + mhz, 30000)
        waitForUnitAnswers(unit)
        waitFor(function () { return String(field("txtInFrequencyS", 1).text) === mhz },
                "the System tab shows what the unit holds: " + mhz + " (" + field("txtInFrequencyS", 1).text + ")")
        clickName("groupChannelTabButton")
        waitFor(function () { return String(tableCell(1, 0).text) === mhz }, "the Group/Channel tab shows the cell")
        answerLateUpdateBoxes([unit])
        closeSettings()
    }

    // The unit goes offline while its dialog is open; the user changes a
    // field and applies: told at once which unit is offline and what was
    // not written; the value stays, and goes to the unit when it is back.
    function test_d_an_apply_to_an_offline_unit_is_told_and_kept_data() {
        return [
            { tag: "charger: name label", model: "KLV-PWR6N", caption: "Name Label",
              edit: function () { typeInto(waitForName("txtChargerLabelName"), "STAGE2", true) },
              shown: function () { return String(find("txtChargerLabelName", null, true).text) === "STAGE2" },
              written: function (u) { return emulator.chargerLabel(u) === "STAGE2" } },
            { tag: "Wren: channel name", model: "KLV-Q7740", caption: "Channel Name (RX 1)",
              edit: function () { typeInto(field("txtInChannelNameS", 1), "BACK1", true) },
              shown: function () { return String(field("txtInChannelNameS", 1).text) === "BACK1" },
              written: function (u) { return emulator.channelName(u, 1) === "BACK1" } },
            { tag: "Wren: a cell of the table", model: "KLV-Q7740", caption: "Group 3", tab: "groupChannelTabButton",
              edit: function () { editCell(3, 5, "651.125") },
              value: function () { return "651.125" },
              shown: function (v) { return String(tableCell(3, 5).text) === v },
              written: function (u, v) { return mhzOf(emulator.answer(u, "gprgr", "3")[9]) === v } }
        ]
    }

    function test_d_an_apply_to_an_offline_unit_is_told_and_kept(data) {
        var unit = unitOf(data.model)
        openSettingsOn(unit, data.tab)
        var value = data.value ? data.value(unit) : undefined
        emulator.switchOff(unit)
        waitFor(function () { return isGrey(unit) }, "the unit is offline", 30000)
        data.edit(unit)
        apply()
        var told = null
        waitFor(function () {
            told = null
            program.windows().forEach(function (w) {
                shownTexts(w.contentItem).forEach(function (t) {
                    if (t.indexOf(unit) >= 0 && t.indexOf("offline") >= 0 || t.indexOf("Offline") >= 0 && t.indexOf(unit) >= 0)
                        told = { window: w, text: t }
                })
            })
            return told !== null
        }, "told at once that " + unit + " is offline", 5000)
        verify(told.text.indexOf(data.caption) >= 0, "told what was not written (" + data.caption + "): " + told.text)
        clickText("OK", told.window.contentItem)
        waitFor(function () { return findText(told.text) === null }, "the box answered")
        verify(data.shown(value), "the value typed stays in the dialog")
        verify(applyButton().enabled, "Apply is offered again")

        // Back online: what was typed goes to the unit.
        verify(emulator.switchOn(unit), "switched on again")
        waitFor(function () { return data.written(unit, value) }, "written to the unit once it is back", 60000)
        waitForUnitAnswers(unit)
        answerLateUpdateBoxes([unit])
        closeSettings()
    }
}
