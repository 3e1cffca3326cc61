import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// An inclusion's TV channel chosen from its row's list with the keyboard, as
// with the pointer: Tab and Shift+Tab go along the list, Space chooses; the
// row then spans the channel, and a save writes the channel and its edges.
CoordinationJourney {
    name: "InclusionTv"

    function initTestCase() {
        startProgram()
        clickText("Frequency Coordination")
    }

    function init() {
        newProject()
        chooseTvCity("California", "BAKERSFIELD")
    }

    function openInclusions() {
        clickName("inclusion")
        var list = waitForName("lvInclusionList")
        waitForRendering(program.windowOf(list).contentItem)
        return list
    }

    // The TV channel list of the row, open and with the keyboard.
    function openTvList(row) {
        var cell = find("maTVCh", row)
        if (!program.hasKeyFocus(cell))
            program.activate(cell)
        waitFor(function () { return program.hasKeyFocus(cell) }, "the Inclusions window is active")
        click(cell)
        var menu = find("menuSpecificTVCh", row)
        waitFor(function () { return menu.opened }, "the TV channel list is open")
        var popup = waitForName("lvTVChPopup")
        waitFor(function () {
            var e = find("tvChEntry1", popup)
            return e !== null && isShown(e)
        }, "the list shows its channels")
        return { menu: menu, popup: popup }
    }

    // A channel's edges (kHz) in the 6 MHz plan the U.S. cities' channels
    // are numbered in (the built-in presets).
    function planEdges(number) {
        var presets = JSON.parse(program.readFile(":/data/Preset_TVChannelSetting.json")).tv_channel_setting
        for (var p = 0; p < presets.length; ++p) {
            if (presets[p].region !== "Canada")
                continue
            for (var c = 0; c < presets[p].tv_ch_list.length; ++c) {
                var channel = presets[p].tv_ch_list[c]
                if (channel.tvch_no === number)
                    return [channel.freq_range.start, channel.freq_range.end]
            }
        }
        fail("channel " + number + " is in the plan")
    }

    function inclusionsInFile(path) {
        var root = JSON.parse(program.readFile(path))
        return root.inclusions.in_band_list
    }

    function test_tv_channel_chosen_by_keys_data() {
        return [
            { tag: "Tab, Space", keys: [Qt.Key_Tab, Qt.Key_Space], entry: 0 },
            { tag: "Tab twice, Space", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Space], entry: 1 },
            { tag: "Tab past the channels in view", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab,
                                                           Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab,
                                                           Qt.Key_Tab, Qt.Key_Space], entry: 8 },
            { tag: "Shift+Tab, Space", keys: [Qt.Key_Backtab, Qt.Key_Space], entry: -1 }
        ]
    }

    function test_tv_channel_chosen_by_keys(data) {
        var list = openInclusions()
        var before = list.count
        clickName("btnAddInclusion")
        waitFor(function () { return list.count === before + 1 }, "an inclusion row is added")
        var row = waitForName("inclusionRow" + before, list)
        var opened = openTvList(row)
        var channels = opened.popup.model
        verify(channels.length > 2, "the list offers TV channels: " + channels.length)
        var wanted = channels[data.entry < 0 ? channels.length + data.entry : data.entry]
        for (var i = 0; i < data.keys.length; ++i)
            pressKey(data.keys[i])
        waitFor(function () { return !opened.menu.opened }, "the list closes on Space")
        compare(find("txtTVCh", row).text, String(wanted.tvChNo), "the row shows the chosen channel")
        var start = find("tfInclusionStartFreq", row).text
        var end = find("tfInclustionEndFreq", row).text
        var edges = planEdges(wanted.tvChNo)
        compare([Checker.khz(start), Checker.khz(end)], edges, "the row spans the channel")

        clickName("applyInclusion")
        clickName("closeInclusion")
        waitFor(function () { return !isShown(list) }, "the Inclusions window closes")
        var path = program.tempPath("InclusionTv" + data.entry + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        var saved = inclusionsInFile(path)
        compare(saved.length, 1, "one inclusion in the file")
        compare(saved[0].tvch_no, wanted.tvChNo, "the file holds the channel")
        compare([saved[0].freq_range.start, saved[0].freq_range.end], edges, "the file holds its edges")
    }
}
