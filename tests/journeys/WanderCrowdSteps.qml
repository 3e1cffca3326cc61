import QtQuick 2.15
import QtTest 1.15
import "WanderFileReader.js" as FileReader

// The wandering journey's crowded site (a run with SPECTRALL_WANDER_CROWD
// units, on a small laptop's screen): its first step opens a project of
// that many Wrens, all on the network. The link question stands whole on the
// screen; the answer that keeps the devices' settings links every unit and
// writes none a setting; the Device List lists each unit once; saved, the
// file lists each once. Then the site goes and the walk goes on with a fresh
// program.
WanderEventSteps {
    // An item lies whole on the screen and inside the main window.
    function wholeOnScreen(item, what) {
        verify(item !== null && isShown(item), what + " shown")
        var area = screenArea()
        var p = item.mapToGlobal(0, 0)
        var w = mainWindow
        var text = what + " at " + Math.round(p.x) + "," + Math.round(p.y) + " " + Math.round(item.width) + "x"
                + Math.round(item.height) + " on a screen of " + area.width + "x" + area.height
        verify(p.x >= 0 && p.y >= 0 && p.x + item.width <= area.width + 0.5 && p.y + item.height <= area.height + 0.5,
               text)
        verify(p.x >= w.x - 0.5 && p.y >= w.y - 0.5 && p.x + item.width <= w.x + w.width + 0.5
               && p.y + item.height <= w.y + w.height + 0.5, text + ", inside the main window")
    }

    // On the small screen Unsynced Devices, which comes up again as the
    // units of an open are found before they are linked, lies over the menu
    // bar: it is closed before the menu is used, as a user does.
    function closeUnsynced() {
        waitFor(function () { return find("modalLockLayer", mainWindow, true) === null && !appController.projectFileBusy },
                function () {
                    return "the main window takes clicks (held by " + mainWindow.isShowModalWindow + " window(s), file busy: "
                            + appController.projectFileBusy + ")"
                })
        var unsynced = find("windowUnmatchedDetectedDevice")
        if (unsynced === null || !unsynced.visible)
            return false
        clickName("maCloseUDDBtn")
        waitFor(function () { return !unsynced.visible }, "Unsynced Devices closed")
        return true
    }

    // A menu-bar entry chosen; the menu of the small screen's crowded site
    // at times does not drop at the first click on its header right after a
    // file dialog closed: the header is clicked again, as a user does, at
    // most three times. The clicks taken are kept in model.menuClicks.
    function chooseFromMenu(title, entry) {
        for (var tries = 1; tries <= 3; ++tries) {
            waitFor(function () { return program.findAllByName("waitingReportPDF", mainWindow, true).length === 0 },
                    "the busy box has gone", 60000)
            clickText(title, mainWindow)
            if (cameTrue(function () { return findText(entry) !== null }, 5000)) {
                model.menuClicks = (model.menuClicks || []).concat([entry + " " + tries])
                var label = findText(entry)
                waitForDrawn(label, "the menu entry " + entry)
                click(label)
                return
            }
        }
        fail("the " + title + " menu drops with " + entry + " after three clicks on its header")
    }

    function saveCrowdAs(name) {
        var path = program.tempPath(name + ".splproj")
        showDeviceList()
        closeUnsynced()
        chooseFromMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, "named after the file: " + mainWindow.title)
        noteSaved(path)
        return path
    }

    // The link question shown, once the same one has stood still a frame
    // apart (one made anew as more units answer counts as moved).
    function stillQuestion() {
        var last = ""
        var shown = null
        var seen = []
        waitFor(function () {
            shown = find("linkMenuContent", null, true)
            if (shown === null) {
                last = ""
                return false
            }
            if (seen.indexOf(shown) < 0)
                seen.push(shown)
            var p = shown.mapToItem(null, 0, 0)
            var now = seen.indexOf(shown) + ":" + p.x + "," + p.y + "," + shown.width + "," + shown.height
            var still = now === last
            last = now
            if (!still)
                waitForRendering(program.windowOf(shown).contentItem, 2000)
            return still
        }, function () {
            return "a link question stands still (" + seen.length + " questions seen, " + (shown === null ? "none"
                    : "the last at " + last) + ")"
        }, 180000)
        return shown
    }

    // The crowded project opened; every link question answered keeping the
    // devices' settings, each standing whole on the screen; no settings
    // write to any unit; the Device List lists each unit once. Returns how
    // many questions were answered.
    // A unit is linked by this open once it is asked for its levels again:
    // one linked before (in the project open until now) still sends them, and
    // its device, read again after the open, may come in a later question.
    function openCrowded(path, name, all, crowd, writes) {
        var asked = {}
        all.forEach(function (u) { asked[u] = emulator.count(u, "sitlv") })
        var linkedAgain = function (u) { return emulator.count(u, "sitlv") > asked[u] }
        showDeviceList()
        closeUnsynced()
        chooseFromMenu("File", "Open Project")
        waitFor(function () { return program.fileDialogShown() || findText(closeQuestion) !== null },
                "the file dialog or a question")
        verify(findText(closeQuestion) === null, "no question right after Save")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, "the crowded project open: "
                + mainWindow.title, backWithin)
        deviceListStillShown()
        var questions = 0
        while (questions === 0 || find("linkMenuContent", null, true) !== null) {
            verify(questions < all.length, "more link questions than units")
            var question = stillQuestion()
            ;["control", "control01", "control02", "linkCancel", "linkMenuUnitList"].forEach(function (part) {
                wholeOnScreen(find(part, question), "the link question's " + part)
            })
            clickName("control", question)
            answerMessage("OK", "Are you Sure?")
            waitFor(function () { return find("linkMenuContent", null, true) !== question }, "the link question answered")
            ++questions
            waitFor(function () {
                return find("linkMenuContent", null, true) !== null
                        || all.every(function (u) { return linkedAgain(u) && emulator.levelInterval(u) > 0 })
            }, function () {
                return "another link question, or every unit linked and sending levels ("
                        + all.filter(function (u) { return !linkedAgain(u) || emulator.levelInterval(u) === 0 })
                          .join(" ") + " not)"
            }, 180000)
        }
        // Opening the file is the loading the freeze bound leaves aside: the
        // bound holds from here.
        program.watchStalls()
        crowd.forEach(function (u) {
            var counted = writeCounts(u)
            var unasked = writeWords.filter(function (w) { return counted[w] !== writes[u][w] })
            compare(unasked.join(" "), "", "the devices' settings kept: no settings write to " + u)
        })
        // Every unit listed once in the Device List's records.
        var categories = find("lvDeviceListCategory", mainWindow).model || []
        var listed = {}
        for (var c = 0; c < categories.length; ++c) {
            var rows = categories[c].subDevice
            for (var d = 0; d < rows.length; ++d)
                listed[rows[d].ipAddress] = (listed[rows[d].ipAddress] || 0) + 1
        }
        all.forEach(function (u) { compare(listed[u] || 0, 1, "the Device List lists " + u + " once") })
        return questions
    }

    // The saved site opened again from its file through File > Open
    // Project, as a user does: every link question stands whole on the
    // screen, answered keeping the devices' settings it writes no unit a
    // setting, and the Device List lists each unit once (openCrowded). The
    // walk's record takes the crowd in (what each unit holds since its
    // link); the file opened holds it by the walk's own reader, the units
    // hold it still after the open, and the file saved from what opened
    // holds each unit once, the record, and what the file opened held.
    // Returns how many link questions the open asked.
    function reopenCrowdSaved(saved, name, own, crowd, expected, stalls) {
        var all = [own].concat(crowd)
        model.units = all.slice()
        crowd.forEach(recordHeld)
        noteSaved(saved)
        var record = model.saved
        checkSavedFile(record)
        var writes = {}
        crowd.forEach(function (u) { writes[u] = writeCounts(u) })
        var questions = openCrowded(saved, name, all, crowd, writes)
        all.forEach(function (u) {
            compare(recordText(heldByUnit(u)), record.units[u].channels, "what " + u + " holds after the open")
        })
        var again = saveCrowdAs(name + "r")
        stalls.push(program.longestStall())
        checkSavedFile(model.saved)
        compare(FileReader.unitsOf(projectContent(again)).sort(), expected.slice().sort(),
                "the file saved after the open lists every unit once")
        var differences = differencesOf(projectContent(saved), projectContent(again), "")
        verify(differences.length === 0, "the site opened from its file is the saved one; differs in:\n"
               + differences.slice(0, 20).join("\n"))
        return questions
    }

    function stepCrowdSite(step, unit) {
        var count = wander.crowd
        if (count <= 0 || model.units.length > 0)
            return "skipped"
        // The template: the walk's own Wren, linked and saved.
        var added = stepAddUnit({ number: step.number, pick: 1 }, null)
        if (added === "skipped")
            return "skipped"
        var own = model.units[0]
        waitForUnitAnswers(own)
        showDeviceList()
        waitForStill(find("flkdeviceList", mainWindow), "the Device List with the walk's own unit")
        // The link's hold of the main window ends first (a click meanwhile
        // does nothing).
        waitFor(function () { return find("modalLockLayer", mainWindow, true) === null }, "the main window takes clicks")
        closeUnsynced()
        var template = projectContent(saveAs("wander" + run + "_" + step.number + "t"))
        var entry = JSON.stringify(template.device_list_info.device_list[0])
        var crowd = []
        for (var i = 0; i < count; ++i) {
            var u = startUnit("KLV-Q7740", { band: "ZA1", echoOnChange: true, seed: step.pick * 1000 + i })
            verify(u !== "", "crowd unit " + (i + 1) + " started: " + emulator.lastError)
            crowd.push(u)
        }
        var devices = [template.device_list_info.device_list[0]]
        var firstId = Number(devices[0].device_id)
        crowd.forEach(function (u, i) {
            var device = JSON.parse(entry)
            device.device_id = firstId + i + 1
            device.device_settings.network.ip.ipaddr = u
            device.mac = emulator.identity(u).split(" ")[0]
            devices.push(device)
        })
        template.device_list_info.device_list = devices
        var name = "wander" + run + "_" + step.number + "crowd"
        template.project_properties.project_information.project_name = name
        var path = program.tempPath(name + ".splproj")
        program.writeFile(path, JSON.stringify(template, null, 4))
        var writes = {}
        crowd.forEach(function (u) { writes[u] = writeCounts(u) })

        var all = [own].concat(crowd)
        var questions = openCrowded(path, name, all, crowd, writes)
        // Saved again under a name of its own: the file lists every unit
        // once, as the walk's own reader reads it.
        var saved = saveCrowdAs(name + "s")
        // The walk's own reading of the files it saved (several megabytes,
        // parsed in one turn of the main thread) is no wait of the program's:
        // the watch ends before each, and opening the saved file again is
        // the loading it leaves aside.
        var stalls = [program.longestStall()]
        var units = FileReader.unitsOf(projectContent(saved))
        var expected = all.map(function (u) { return u + " " + emulator.identity(u).split(" ")[0] })
        compare(units.slice().sort(), expected.slice().sort(), "the saved file lists every unit once")
        var reopenQuestions = reopenCrowdSaved(saved, name + "s", own, crowd, expected, stalls)
        // The site goes; the walk goes on with a fresh program.
        model.stepStall = stalls.reduce(function (worst, stall) {
            var work = function (st) { return st.userMs !== undefined ? st.userMs : st.cpuMs }
            return work(stall) > work(worst) ? stall : worst
        })
        stopProgram()
        all.forEach(function (u) { emulator.stop(u) })
        model.units = []
        model.held = {}
        model.levelsOn = {}
        model.expectWrites = {}
        model.unitTags = {}
        model.saved = null
        model.projectPath = ""
        model.plans = []
        noteApplied("", false)
        startProgram()
        model.tab = "Device List"
        return (count + 1) + " units linked in " + questions + " question(s), saved, opened again in " + reopenQuestions
                + " question(s) (menu clicks: "
                + (model.menuClicks || []).join(", ") + "); the program started afresh"
    }

    function crowdStep(step, unit) {
        if (step.kind === "crowdSite")
            return stepCrowdSite(step, unit)
        return alertStep(step, unit)
    }

    function crowdStepPossible(needs) {
        if (needs === "empty")
            return model.units.length === 0 && wander.crowd > 0
        return alertStepPossible(needs)
    }
}
