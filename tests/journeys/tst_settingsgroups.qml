import QtQuick 2.15
import QtTest 1.15

// Device Settings and the units' group tables: every entry of the group
// menus (channel and backup) chooses the group it shows; a group/channel
// table that could not be written stays in the dialog and goes with the
// next Apply, each group it changes; a file that cannot be read changes
// nothing; an Apply to a unit that is off tells the user what was not
// written and writes it once the unit is back.
LinkingJourney {
    name: "SettingsGroups"

    property var wrenUnit: ""
    property var larkUnit: ""

    function initTestCase() {
        // A command waits 5 s for its answer; a quiet unit is asked after 3 s
        // whether it is still there (the defaults: 10 s and longer).
        program.setUnitTiming(5000, 0, 1000, 3000)
    }

    // ---- What the user sees ----

    // The receiver column of channel 1 in the System tab.
    function firstColumn() {
        return settingsColumn(0)
    }

    // The texts the Group/Channel table shows in group `group` (1-based)
    // for the first `count` channels.
    function shownGroupCells(group, count) {
        var name = "txtCellGrCh" + (group < 10 ? "0" : "") + group
        var inputs = findAll(name)
        var texts = []
        for (var c = 0; c < count; ++c)
            texts.push(null)
        for (var i = 0; i < inputs.length; ++i) {
            var row = inputs[i].parent.rowIndex
            if (row >= 0 && row < count && isShown(inputs[i]))
                texts[row] = String(inputs[i].text)
        }
        return texts.join(" ")
    }

    function applyButton() {
        return find("recApplyBtn", null, true)
    }

    // ---- Acting ----

    // A step that failed may leave a box, a menu or the dialog open.
    function cleanup() {
        if (program.running) {
            var box = find("windowDLMessageUpdateFailDV", null, true)
            if (box)
                clickText("OK", box)
            if (find("closeBtn", null, true) !== null) {
                keyClick(Qt.Key_Escape)
                clickName("closeBtn")
                if (cameTrue(function () {
                    return findText("Do you want to close window without applying?") !== null }, 2000))
                    answerMessage("OK", "Do you want to close window without applying?")
                waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
            }
        }
        journeyCleanup()
    }

    function showGroupChannelTab() {
        clickName("groupChannelTabButton")
        waitForName("lvGroupChannel")
        waitForStill(find("lvGroupChannel", null, true), "group/channel table")
    }

    function importTable(path) {
        clickName("importBtn")
        typeIntoFileDialog(path)
    }

    // Opens the menu of the selector `name` of receiver column 1 and clicks
    // the entry that shows `text`; once more when the menu went without a
    // choice (the dialog rebuilds its columns when the unit reports).
    function choose(name, text) {
        for (var attempt = 0; attempt < 3; ++attempt) {
            var button = find(name, firstColumn(), true)
            pick(button, text)
            button = find(name, firstColumn(), true)
            if (String(button.face.text) === text)
                return button
        }
        fail("could not choose " + text + " in " + name)
    }

    // Opens a selector's menu and clicks the entry that shows `text`,
    // scrolling the list with the wheel until the entry is in view.
    function pick(button, text) {
        click(button)
        var list = button.list
        waitFor(function () { return button.menu.opened }, "menu open: " + button.objectName)
        waitForStill(list, "menu list")
        var entry = null
        waitFor(function () {
            entry = null
            var entries = findAll(button.entryObjectName, list)
            for (var i = 0; i < entries.length; ++i) {
                if (String(entries[i].text) !== text)
                    continue
                var top = entries[i].parent.mapToItem(list, 0, 0).y
                if (top >= 0 && top + entries[i].parent.height <= list.height + 1)
                    entry = entries[i]
            }
            if (entry === null && !list.moving && !list.flicking)
                mouseWheel(list, list.width / 2, list.height / 2, 0, -60)
            return entry !== null
        }, "menu entry in view: " + text)
        waitFor(function () { return !list.moving && !list.flicking }, "menu list scrolled")
        var top = entry.parent.mapToItem(list, 0, 0).y
        if (top < 0 || top + entry.parent.height > list.height + 1) {
            keyClick(Qt.Key_Escape) // scrolled on: no choice this time
            return
        }
        click(entry.parent)
        waitFor(function () { return !button.menu.visible }, "menu closed")
    }

    // The entries a selector's menu lists (read from its list, as shown).
    function menuEntries(button) {
        click(button)
        waitFor(function () { return button.menu.opened }, "menu open: " + button.objectName)
        var model = button.list.model
        var entries = []
        for (var i = 0; i < model.length; ++i)
            entries.push(String(model[i]))
        keyClick(Qt.Key_Escape)
        waitFor(function () { return !button.menu.visible }, "menu closed")
        return entries
    }

    function csvOfTable(groupOne) {
        var text = "group,enable\n"
        for (var g = 1; g <= 10; ++g)
            text += "en" + g + "," + (g === 1 ? "1" : "0") + "\n"
        text += "\ngroup,freq\n"
        for (var c = 0; c < 60; ++c) {
            for (g = 1; g <= 10; ++g)
                text += "gr" + g + "," + (g === 1 && c < groupOne.length ? groupOne[c] : "") + "\n"
        }
        return text
    }

    // ---- Group menus ----

    function test_a_group_menu_entry_chooses_its_group_data() {
        var rows = []
        var cases = [
            { model: "KLV-Q7740", menu: "channel" },
            { model: "KLV-Q7740", menu: "backup" },
            { model: "KLV-QD6630", menu: "channel" }
        ]
        cases.forEach(function (c) {
            ["first", "middle", "last"].forEach(function (which) {
                rows.push({ tag: (c.model === "KLV-Q7740" ? "Wren " : "Lark ") + c.menu + " menu, " + which + " group",
                            model: c.model, menu: c.menu, which: which })
            })
        })
        return rows
    }

    function test_a_group_menu_entry_chooses_its_group(data) {
        if (!program.running)
            startProgram()
        var wren = data.model === "KLV-Q7740"
        if (wren && wrenUnit === "")
            wrenUnit = addLinkedUnit("KLV-Q7740")
        if (!wren && larkUnit === "")
            larkUnit = addLinkedUnit("KLV-QD6630")
        var unit = wren ? wrenUnit : larkUnit
        waitForUnitAnswers(unit)
        openDeviceSettings(unit)
        var column = firstColumn()
        verify(column !== null, "receiver column 1")
        var backup = data.menu === "backup"
        if (backup)
            click(find("rbBKFrequencyON", column, true))
        var groupName = backup ? "btnGroupBackupS" : "btnGroupS"
        var channelName = backup ? "btnChannelBackupS" : "btnChannelS"
        var entries = menuEntries(find(groupName, column, true))
        var groups = entries.filter(function (e) { return e !== "--" })
        verify(groups.length >= 3, "groups listed: " + entries.join(" "))
        var position = data.which === "first" ? 0 : (data.which === "last" ? groups.length - 1
                                                                            : Math.floor(groups.length / 2))
        var group = groups[position]
        choose(groupName, group)
        var channelButton = find(channelName, firstColumn(), true)
        verify(channelButton.enabled, "a channel can be chosen in group " + group)
        compare(entries[0], "--", "the menu offers no group first")
        var channel = null
        var channels = channelButton.list.model
        verify(channels.length > 0 && String(channels[0]) !== "--", "channels of group " + group)
        channel = String(channels[0])
        choose(channelName, channel)
        var frequencyField = find(backup ? "txtInFrequencyBackupS" : "txtInFrequencyS", firstColumn(), true)
        var mhz = String(frequencyField.text)
        verify(mhz !== "" && Number(mhz) > 0, "the table's frequency of " + group + "/" + channel + ": " + mhz)

        emulator.clearReceived(unit)
        click(applyButton())
        if (backup) {
            waitFor(function () { return emulator.sent(unit, "sprch").length > 0 }, "channel settings sent")
            var fields = emulator.sent(unit, "sprch")[0].split(",")
            // rx, name, AES, squelch, RF mode, PIN, backup on, backup frequency, group, channel, AF meter
            compare(fields[6], "1", "backup switched on")
            compare([fields[8], fields[9]], [group, channel], "the backup group and channel sent")
        } else {
            var hz = String(Math.round(Number(mhz) * 1000) * 1000)
            waitFor(function () { return emulator.frequency(unit, 1) === hz }, "the unit tuned to " + mhz + " MHz")
        }
        waitForUnitAnswers(unit)
        closeDeviceSettings()
        openDeviceSettings(unit)
        column = firstColumn()
        compare(find(backup ? "txtGroupBackupSChoosen" : "txtGroupSChoosen", column, true).text, group,
                "the group is kept")
        compare(find(backup ? "txtChannelBackupSChoosen" : "txtChannelSChoosen", column, true).text, channel,
                "the channel is kept")
        closeDeviceSettings()
    }

    // ---- A group/channel table applied again ----

    function test_b_table_applied_again_after_a_failure_data() {
        return [
            { tag: "unit silent", silent: true },
            { tag: "unit refuses the write", silent: false }
        ]
    }

    function test_b_table_applied_again_after_a_failure(data) {
        if (!program.running)
            startProgram()
        if (wrenUnit === "")
            wrenUnit = addLinkedUnit("KLV-Q7740")
        var unit = wrenUnit
        waitForUnitAnswers(unit)
        var before = emulator.answer(unit, "gprgr", "1")
        var khz = data.silent ? ["500000", "501000", "502000"] : ["503000", "504000", "505000"]
        var shown = data.silent ? "500.000 501.000 502.000" : "503.000 504.000 505.000"
        var hz = data.silent ? "500000000,501000000,502000000" : "503000000,504000000,505000000"
        var good = program.tempPath("group-one-" + (data.silent ? "a" : "b") + ".csv")
        var bad = program.tempPath("group-one-broken.csv")
        verify(program.writeFile(good, csvOfTable(khz)))
        verify(program.writeFile(bad, "group,enable\nen1,1\n\ngroup,freq\ngr1,500000\n"))

        openDeviceSettings(unit)
        showGroupChannelTab()
        var apply = applyButton()
        verify(!apply.enabled, "nothing to apply yet")

        // A file that cannot be read is reported and changes nothing.
        importTable(bad)
        answerMessage("OK", "Data maybe wrong!")
        waitForNoText("Data maybe wrong!")
        verify(!apply.enabled, "a refused file leaves Apply as it was")

        importTable(good)
        waitFor(function () { return shownGroupCells(1, 3) === shown }, "the table read: " + shown)
        // The groups the file changes: group 1 takes its cells, every other
        // group is off and empty in it.
        var changed = []
        for (var g = 1; g <= 10; ++g) {
            var held = emulator.answer(unit, "gprgr", String(g))
            var cells = held.slice(4).filter(function (f) { return Number(f) > 0 })
            var target = g === 1 ? hz.split(",") : []
            if (held[2] !== (g === 1 ? "1" : "0") || cells.join(",") !== target.join(","))
                changed.push(String(g))
        }
        verify(apply.enabled, "the table read can be applied")

        // The first Apply does not reach the unit.
        if (data.silent)
            emulator.setSilent(unit, true)
        else
            emulator.refuseWrites(unit, true, 4)
        emulator.clearReceived(unit)
        click(apply)
        var failBox = waitForName("windowDLMessageUpdateFailDV", null, 60000)
        compare(failBox.title, "Update failed")
        clickText("OK", failBox)
        if (data.silent)
            emulator.setSilent(unit, false)
        else
            emulator.refuseWrites(unit, false)
        compare(emulator.answer(unit, "gprgr", "1"), before, "the unit's table as it was")
        compare(shownGroupCells(1, 3), shown, "the dialog keeps the table read")
        if (data.silent)
            waitFor(function () { return isNotGrey(unit) }, "the unit answers again", 60000)
        waitForUnitAnswers(unit)
        waitFor(function () { return apply.enabled }, "Apply offered again")

        // The repeated Apply sends the table the dialog shows: each group it
        // changes, and no other.
        emulator.clearReceived(unit)
        click(apply)
        waitFor(function () { return emulator.count(unit, "sprgr") === changed.length },
                "the groups the table changes sent: " + changed.join(" "))
        waitForUnitAnswers(unit)
        compare(emulator.sent(unit, "sprgr").map(function (line) { return line.split(",")[0] }).join(" "),
                changed.join(" "), "only the groups the table changes")
        var groupOne = emulator.sent(unit, "sprgr").filter(function (line) { return line.indexOf("1,") === 0 })
        compare(groupOne.length, 1)
        verify(groupOne[0].indexOf("1,1,60," + hz + ",0,") === 0, "group 1 as shown: " + groupOne[0])
        waitFor(function () { return String(emulator.answer(unit, "gprgr", "1")).indexOf(hz) >= 0 },
                "the unit holds the table: " + emulator.answer(unit, "gprgr", "1"))
        waitForUnitAnswers(unit)
        verify(findText("Update failed") === null, "no failure this time")
        closeDeviceSettings()

        openDeviceSettings(unit)
        showGroupChannelTab()
        compare(shownGroupCells(1, 3), shown, "the unit's table shown again")
        closeDeviceSettings()
    }

    // ---- A unit that is off ----

    function test_c_apply_to_a_unit_that_is_off() {
        if (!program.running)
            startProgram()
        if (wrenUnit === "")
            wrenUnit = addLinkedUnit("KLV-Q7740")
        var unit = wrenUnit
        waitForUnitAnswers(unit)
        emulator.switchOff(unit)
        waitFor(function () { return isGrey(unit) }, "shown offline", 60000)
        openDeviceSettings(unit)
        var field = find("txtInChannelNameS", firstColumn(), true)
        typeInto(field, "DRUMS1", true)
        emulator.clearReceived(unit)
        click(applyButton())
        // Told which unit is offline and what was not written.
        var box = waitForName("windowDLMessageUpdateFailDV", null, 30000)
        compare(box.title, "Not Written")
        verify(box.message.indexOf(unit) >= 0 && box.message.indexOf("Channel Name (RX 1)") >= 0,
               "the box names the unit and the field: " + box.message)
        clickText("OK", box)
        waitFor(function () { return !isShown(box) }, "the box answered")
        compare(emulator.received(unit).length, 0, "nothing sent")
        compare(String(find("txtInChannelNameS", firstColumn(), true).text), "DRUMS1", "the name typed is kept")
        verify(applyButton().enabled, "Apply still offered")

        // Back online, the name goes to the unit by itself.
        emulator.switchOn(unit)
        waitFor(function () { return isNotGrey(unit) }, "shown online", 60000)
        waitFor(function () { return emulator.channelName(unit, 1) === "DRUMS1" }, "the unit holds the name", 60000)
        waitForUnitAnswers(unit)
        closeDeviceSettings()
    }
}
