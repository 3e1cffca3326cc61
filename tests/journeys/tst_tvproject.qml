import QtQuick 2.15
import QtTest 1.15

// A city's TV channels as a project holds them: a new project starts without
// them, a saved project names the region that was chosen, a city chosen after
// a restart shows its own preset, and a save from the TV Channel Setting
// window that fails leaves the window's changes waiting for the next save.
CoordinationJourney {
    name: "TvProject"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string state: "California"
    readonly property string city: "BAKERSFIELD"

    function tvList() {
        return find("lvTVChannelSettingList", null, true)
    }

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

    // Close with the window's own button; answers a question with OK when
    // one comes (answer: true) or checks that none comes (answer: false).
    function closeTv(answer) {
        var list = tvList()
        clickName("closeTVChannelSetting")
        if (answer)
            clickName("btnOK")
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")
    }

    // The channel numbers the list shows ticked, in list order.
    function tickedNumbers(list) {
        var ticked = []
        for (var i = 0; i < list.model.length; ++i) {
            if (list.model[i].select)
                ticked.push(list.model[i].tvChNo)
        }
        return ticked.sort(function (a, b) { return a - b })
    }

    // The channel numbers of the city in the built-in city list.
    function cityNumbers() {
        var numbers = []
        var lines = program.readFile(":/data/CityData.txt").split(/\r?\n/)
        for (var i = 0; i < lines.length; ++i) {
            var field = lines[i].split(";")
            if (field[0] === state && field[1] === city && numbers.indexOf(Number(field[2])) < 0)
                numbers.push(Number(field[2]))
        }
        verify(numbers.length > 0, city + " has TV channels")
        return numbers.sort(function (a, b) { return a - b })
    }

    function tickAll(list) {
        var header = find("recCheckAllFrequencyList", null, true)
        if (header.isAllCheck)
            click(header)
        click(header)
        waitFor(function () { return tickedNumbers(list).length === list.model.length }, "every channel ticked")
    }

    function saveProjectAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
    }

    function tvOfFile(path) {
        var root = JSON.parse(program.readFile(path))
        verify(root.tv_channel_setting.length === 1, "the file holds one TV channel setting")
        return root.tv_channel_setting[0]
    }

    // The text of the main window's "File Error" box, "" when none is shown.
    function fileErrorShown() {
        var boxes = findAll("fileErrorBox").filter(function (b) { return b.visible })
        return boxes.length > 0 ? String(boxes[0].message) : ""
    }

    function closeFileError() {
        var boxes = findAll("fileErrorBox").filter(function (b) { return b.visible })
        verify(boxes.length > 0, "a File Error box is shown")
        clickText("OK", boxes[0])
        waitFor(function () { return fileErrorShown() === "" }, "File Error box closed")
    }

    // ---- A new project ----

    function test_a_new_project_starts_without_tv_channels() {
        startProgram()
        showCoordinationTab()
        // The project's own exclusion, inclusion and RF scan (threshold -90 dBm).
        addExclusion(500, 510)
        addInclusion(520, 530)
        var carriers = [{ f: 470500, level: -60 }, { f: 471000, level: -70 }]
        importScan(writeScanFile("scan.json", 470000, 472000, -90, carriers), 2)
        var list = chooseCity()
        tickAll(list)
        clickName("applyTVChannelSetting")
        closeTv(false)
        showTvChannels(true)
        showScanResults(true)
        var chartTv = find("repeaterTVChannelFrequencyRangeSub", mainWindow)
        verify(chartTv.count > 0, "the chart holds the city's TV channels")

        chooseMenu("File", "New Project")
        if (cameTrue(function () { return findText(closeQuestion) !== null }, 5000))
            answerMessage("OK", closeQuestion)
        waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "a new project")

        waitFor(function () { return chartTv.count === 0 }, "the chart holds no TV channel")
        // The window shows no city and no channel; the switch is off.
        list = openTv()
        compare(find("txtAreaCombobox", null, true).text, "", "no area chosen")
        compare(find("txtCityCombobox", null, true).text, "", "no city chosen")
        compare(list.count, 0, "no TV channel listed")
        closeTv(false)
        var exclusions = openExclusions()
        compare(String(find("imgShowTVChannelSetting", null, true).source), "", "the TV switch is off")
        clickName("closeExclusion")
        waitFor(function () { return !isShown(exclusions) }, "the Exclusions window closes")

        // The new project's file holds no TV channel.
        var path = program.tempPath("AfterNew.splproj")
        saveProjectAs(path)
        var tv = tvOfFile(path)
        compare([tv.area, tv.region, tv.state, tv.city], ["", "", "", ""], "no location in the file")
        compare(tv.tv_ch_list.length, 0, "no TV channel in the file")
        var root = JSON.parse(program.readFile(path))
        compare(root.exclusions.ex_band_list.length, 0, "no exclusion in the file")
        compare(root.inclusions.in_band_list.length, 0, "no inclusion in the file")
        compare(root.user_scan.ex_band_list.length, 0, "no RF scan result in the file")
        compare(root.user_scan.data_sets.freq_list.length, 0, "no RF scan point in the file")
        compare(root.user_scan.threshold, -85, "the RF scan threshold a new project starts with")

        // With the switch on, nothing of the earlier project closes the band:
        // a plan places every channel.
        showTvChannels(true)
        addUnits("Generic", "Digital UHF", "470 608", 4, 4)
        var plan = openPlan()
        var row = calculate(plan, 0)
        compare(find("txtResultChannelNum", row).text, "4", "every channel placed")
        clickName("maApply", plan)
        closePlan(plan, true)
        var rows = channelRows()
        for (var i = 0; i < rows.length; ++i)
            verify(rows[i].frequency >= 470 && rows[i].frequency <= 608, "channel " + (i + 1) + " in its band")

        // Chosen again in the new project, the city has its own channels ticked.
        list = chooseCity()
        compare(tickedNumbers(list), cityNumbers(), "the city's own channels ticked in the new project")
        closeTv(true)
    }

    // ---- The region saved ----

    function test_b_a_us_city_is_saved_with_its_region() {
        newProject()
        chooseCity()
        clickName("applyTVChannelSetting")
        closeTv(false)
        var path = program.tempPath("Bakersfield.splproj")
        saveProjectAs(path)
        var tv = tvOfFile(path)
        compare([tv.area, tv.region, tv.state, tv.city], ["North America", "U.S.", state, city])
        verify(tv.tv_ch_list.length > 0, "the file holds the city's channels")
        var regions = []
        tv.tv_ch_list.forEach(function (c) {
            if (regions.indexOf(c.region) < 0)
                regions.push(c.region)
        })
        compare(regions, ["U.S."], "every channel of the city carries its region")

        // Opened again, the city and its ticks are back.
        var ticked = tv.tv_ch_list.filter(function (c) { return c.exclude === 1 })
                .map(function (c) { return c.tvch_no }).sort(function (a, b) { return a - b })
        restartProgram([path])
        showCoordinationTab()
        var list = openTv()
        compare(find("txtCityCombobox", null, true).text, city)
        waitFor(function () { return list.count === tv.tv_ch_list.length }, "the city's channels are listed")
        compare(tickedNumbers(list), ticked, "the ticks of the file")
        closeTv(false)
    }

    // ---- A city after a restart ----

    // The ticks applied are the project's: the project keeps them, a restart
    // or a new project shows the city's own channels ticked again.
    function test_c_a_city_shows_its_preset_after_a_restart() {
        newProject()
        var list = chooseCity()
        compare(tickedNumbers(list), cityNumbers(), "the city's own channels are ticked")
        tickAll(list)
        clickName("applyTVChannelSetting")
        closeTv(false)
        // In this project the city keeps what was applied.
        list = chooseCity()
        compare(tickedNumbers(list).length, list.model.length, "the applied ticks within the project")
        closeTv(false)
        var path = program.tempPath("Ticked.splproj")
        saveProjectAs(path)

        restartProgram()
        showCoordinationTab()
        list = chooseCity()
        compare(tickedNumbers(list), cityNumbers(), "after a restart the city's own channels are ticked")
        closeTv(true)

        // The project opened at the start shows its own ticks; a new project
        // made then does not carry them.
        restartProgram([path])
        showCoordinationTab()
        list = openTv()
        compare(find("txtCityCombobox", null, true).text, city)
        waitFor(function () { return list.count > 0 && tickedNumbers(list).length === list.count },
                "the project's ticks")
        closeTv(false)
        chooseMenu("File", "New Project")
        if (cameTrue(function () { return findText(closeQuestion) !== null }, 5000))
            answerMessage("OK", closeQuestion)
        waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "a new project")
        list = chooseCity()
        compare(tickedNumbers(list), cityNumbers(), "in the new project the city's own channels are ticked")
        closeTv(true)
    }

    // ---- A save that fails ----

    // A channel ticked and its start edited, then applied: the edits wait for Save.
    function editAndApply(list) {
        list.positionViewAtIndex(0, ListView.Beginning)
        var row = waitForName("channelRow0", list)
        click(find("channelCheckBox", row))
        var label = find("txtFrquencyRangeStart", row)
        // The editor takes the keys only in the active window.
        // A box that closes meanwhile can give the activation back to the
        // main window: ask again, as a user clicks the window again.
        waitFor(function () {
            if (!program.hasKeyFocus(label))
                program.activate(label)
            return program.hasKeyFocus(label)
        }, "the TV Channel Setting window is active")
        doubleClick(label)
        var editor = find("txtInputFrquencyRangeStart", row)
        waitFor(function () { return editor.visible && editor.activeFocus }, "the start editor is open")
        var start = Math.floor(list.model[0].freStart) + 1
        typeInto(editor, String(start), true)
        pressKey(Qt.Key_Return)
        waitFor(function () { return Math.round(list.model[0].freStart) === start }, "the start is edited")
        clickName("applyTVChannelSetting")
        var save = find("saveTVChannelSetting", null, true)
        verify(save.enabled, "Save waits for the edits")
        return save
    }

    // Saving where no file can be written: the edits still wait for Save and
    // Close still asks.
    function checkNotSaved(save) {
        waitFor(function () { return fileErrorShown() !== "" }, "the save is refused")
        verify(fileErrorShown().indexOf("could not be saved") >= 0, fileErrorShown())
        closeFileError()
        verify(save.enabled, "Save is still offered after the failed save")
        var list = tvList()
        clickName("closeTVChannelSetting")
        waitForText("Are you sure to close this window without saving?")
        clickName("btnCancel")
        waitForNoText("Are you sure to close this window without saving?")
        waitForRendering(list)
        verify(isShown(list), "Cancel keeps the window")
    }

    function test_d_a_save_that_fails_keeps_the_changes_data() {
        return [
            { tag: "a project never saved (Save As)", saved: false },
            { tag: "the project's own file", saved: true }
        ]
    }

    function test_d_a_save_that_fails_keeps_the_changes(data) {
        newProject()
        // A restart inside this process keeps the file of the project opened
        // before; a new project has none.
        chooseMenu("File", "New Project")
        if (cameTrue(function () { return findText(closeQuestion) !== null }, 3000))
            answerMessage("OK", closeQuestion)
        waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "a new project")
        var blocked = program.tempPath("Blocked-" + data.saved + ".splproj")
        if (data.saved) {
            saveProjectAs(blocked)
            waitFor(function () { return mainWindow.title === "Spectrall - Blocked-true" }, "named after the file")
            // The file's place becomes a folder: the next write there fails.
            verify(program.removeFile(blocked))
            verify(program.makeFolder(blocked))
        }
        var list = chooseCity()
        var save = editAndApply(list)
        click(save)
        if (!data.saved) {
            typeIntoFileDialog("/sys/TvNotSaved.splproj")
        } else {
            // A folder in the file's place is a change on disk: Save asks
            // before it writes over it, and the write it is told to make fails.
            var box = null
            waitFor(function () {
                var boxes = findAll("fileChangedOnDiskBox").filter(function (b) { return b.visible })
                box = boxes.length > 0 ? boxes[0] : null
                return box !== null
            }, "Save asks about the file changed on disk")
            clickName("btnOK", box)
            waitFor(function () { return !box.visible }, "the question answered")
        }
        checkNotSaved(save)

        if (data.saved) {
            // Closing without saving gives the edits up.
            closeTv(true)
            return
        }
        // A save that is written ends the wait.
        var path = program.tempPath("TvSaved.splproj")
        click(save)
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved")
        waitFor(function () { return !save.enabled }, "Save is done once the file is written")
        closeTv(false)
        var tv = tvOfFile(path)
        compare(tv.city, city)
        verify(tv.tv_ch_list.some(function (c) { return c.exclude === 1 }), "the ticks are in the file")
    }
}
