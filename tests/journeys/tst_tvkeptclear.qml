import QtQuick 2.15
import QtTest 1.15

// TV channels kept clear as the project holds them: a project saved with the
// Exclusions window's TV switch on opens with it on, and a plan made then
// keeps off every ticked channel; a city chosen and thrown away takes no
// part in the chart, the plan or the saved file. The checks read the ticked
// channels and the guard band from the saved file itself.
CoordinationJourney {
    name: "TvKeptClear"

    readonly property string state: "California"
    readonly property string city: "BAKERSFIELD"
    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string applyQuestion: "Do you want to close window without applying?"

    function openTv() {
        clickName("btnTVChannelSetting")
        var list = waitForName("lvTVChannelSettingList")
        waitForRendering(program.windowOf(list).contentItem)
        return list
    }

    function chooseCity() {
        var list = openTv()
        chooseTv("Area", "North America")
        chooseTv("Country", "U.S.")
        chooseTv("State", state)
        chooseTv("City", city)
        waitFor(function () { return list.count > 0 }, "channels are listed")
        return list
    }

    function indexOfChannel(list, number) {
        for (var i = 0; i < list.model.length; ++i) {
            if (list.model[i].tvChNo === number)
                return i
        }
        return -1
    }

    // Ticks a TV channel in the list (by its number) unless it is ticked.
    function tick(list, number) {
        var index = indexOfChannel(list, number)
        verify(index >= 0, "channel " + number + " is listed")
        if (list.model[index].select)
            return
        list.positionViewAtIndex(index, ListView.Center)
        waitForRendering(list)
        var row = waitForName("channelRow" + index, list)
        click(find("channelCheckBox", row))
        waitFor(function () { return list.model[index].select }, "channel " + number + " ticked")
    }

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        return JSON.parse(program.readFile(path))
    }

    function openProject(path, title) {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        if (cameTrue(function () { return findText(closeQuestion) !== null }, 3000))
            answerMessage("OK", closeQuestion)
        waitFor(function () { return mainWindow.title === "Spectrall - " + title }, "opened: " + title)
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
    }

    // The ticked TV channels of a saved project, widened by its guard band
    // (kHz ranges).
    function keptClear(project) {
        var settings = project.tv_channel_setting
        verify(settings.length === 1, "the file holds one TV channel setting")
        var guard = Math.round(settings[0].guard_band * 1000)
        return settings[0].tv_ch_list.filter(function (c) { return c.exclude === 1 }).map(function (c) {
            return { number: c.tvch_no, range: [c.freq_range.start - guard, c.freq_range.end + guard] }
        })
    }

    // Calculates, applies and closes the Frequency Plan window; returns the
    // channel list's frequencies (kHz).
    function plan(count) {
        var win = openPlan()
        var row = calculate(win, 0)
        compare(find("txtResultChannelNum", row).text, String(count), "every channel placed")
        clickName("maApply", win)
        closePlan(win, true)
        var rows = channelRows()
        var placed = []
        for (var i = 0; i < rows.length; ++i)
            placed.push(Math.round(rows[i].frequency * 1000))
        return placed.sort(function (a, b) { return a - b })
    }

    function inside(placed, channels) {
        var found = []
        placed.forEach(function (f) {
            channels.forEach(function (c) {
                if (f >= c.range[0] && f <= c.range[1])
                    found.push(f + " kHz in TV channel " + c.number)
            })
        })
        return found
    }

    function tvSwitchShown() {
        var win = openExclusions()
        var on = String(find("imgShowTVChannelSetting", null, true).source) !== ""
        clickName("closeExclusion")
        waitFor(function () { return !isShown(win) }, "the Exclusions window closes")
        return on
    }

    function test_a_reopened_project_keeps_its_tv_channels_clear() {
        newProject()
        addUnits("Generic", "Digital UHF", "470 608", 7, 7)
        var list = chooseCity()
        // The lowest channel of the band, where a plan without TV channels starts.
        tick(list, 14)
        clickName("applyTVChannelSetting")
        clickName("closeTVChannelSetting")
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")
        showTvChannels(true)

        var path = program.tempPath("KeptClear.splproj")
        var saved = saveAs(path)
        var channels = keptClear(saved)
        verify(channels.some(function (c) { return c.number === 14 }), "channel 14 is ticked in the file")
        compare(inside(plan(7), channels), [], "before the reopening")

        openProject(path, "KeptClear")
        clickText("Frequency Coordination")
        compare(inside(plan(7), channels), [], "no channel on a ticked TV channel after the reopening")
        verify(tvSwitchShown(), "the TV switch comes back on")

        // Saved again, the file keeps them clear as before.
        var again = saveAs(program.tempPath("KeptClearAgain.splproj"))
        compare(keptClear(again), channels, "the same channels kept clear")
        compare(again.exclusions, saved.exclusions, "the same exclusions")
    }

    // With the switch off the project opens with it off, and the plan may
    // use the channels.
    function test_b_a_project_saved_with_the_switch_off_opens_with_it_off() {
        newProject()
        addUnits("Generic", "Digital UHF", "470 608", 7, 7)
        var list = chooseCity()
        tick(list, 14)
        clickName("applyTVChannelSetting")
        clickName("closeTVChannelSetting")
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")
        var path = program.tempPath("NotKeptClear.splproj")
        var saved = saveAs(path)
        compare(saved.exclusions.ex_band_list.length, 0, "no exclusion in the file")
        openProject(path, "NotKeptClear")
        clickText("Frequency Coordination")
        verify(!tvSwitchShown(), "the TV switch stays off")
    }

    // A city chosen and closed without applying is gone: the chart, the plan
    // and Save As know nothing of it.
    function test_c_a_city_thrown_away_is_gone() {
        newProject()
        addUnits("Generic", "Digital UHF", "470 608", 7, 7)
        showTvChannels(true)
        var list = chooseCity()
        tick(list, 14)
        clickName("closeTVChannelSetting")
        answerMessage("OK", applyQuestion)
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")

        var chartTv = find("repeaterTVChannelFrequencyRangeSub", mainWindow)
        compare(chartTv.count, 0, "the chart holds no TV channel")
        var placed = plan(7)
        compare(chartTv.count, 0, "after the plan the chart holds no TV channel")
        var saved = saveAs(program.tempPath("ThrownAway.splproj"))
        var tv = saved.tv_channel_setting[0]
        compare([tv.area, tv.region, tv.state, tv.city], ["", "", "", ""], "no location in the file")
        compare(tv.tv_ch_list.length, 0, "no TV channel in the file")
        verify(placed.length === 7, "the plan placed every channel")

        // Opened again, the window shows no city.
        list = openTv()
        compare(find("txtCityCombobox", null, true).text, "", "no city chosen")
        compare(list.count, 0, "no TV channel listed")
        clickName("closeTVChannelSetting")
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")
    }
}
