import QtQuick 2.15
import QtTest 1.15

// Nothing of a project is lost by opening and saving: a damaged file leaves
// the open project as it was, a save ends in the project it wrote (not in a
// new one made meanwhile), a file that cannot be written says why and leaves
// the project's name and file, every file the program writes opens again
// (a unit's group/channel table outside its band included), and a project
// opened from the command line shows the question about a unit's settings
// whole, not under Unsynced Devices.
LinkingJourney {
    name: "ProjectSafety"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string keptPath: program.tempPath("Kept.splproj")
    property string keptUnit: ""

    function title() {
        return String(mainWindow.title)
    }

    // The text of the "File Error" box shown, "" when none is.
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

    function busyShown() {
        var busy = find("waitingReportPDF")
        return busy !== null && isShown(busy)
    }

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
    }

    // The frequencies (kHz) of a saved unit's group/channel table, group by group.
    function tableOf(path, unit) {
        var root = JSON.parse(program.readFile(path))
        var devices = root.device_list_info.device_list
        for (var i = 0; i < devices.length; ++i) {
            if (JSON.stringify(devices[i]).indexOf("\"" + unit + "\"") < 0)
                continue
            return devices[i].device_settings.group_channel.group_list.map(function (g) {
                return g.ch_list.map(function (slot) { return slot.freq })
            })
        }
        return null
    }

    // An opened project's unit is online: the program asks whose settings
    // to keep, and the user keeps the project's.
    function keepProjectSettings() {
        clickName("control01", waitForName("linkMenuContent", null, 20000))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
    }

    // ---- A damaged file ----

    function test_a_damaged_file_keeps_the_open_project() {
        startProgram()
        saveAs(keptPath)
        waitFor(function () { return program.fileExists(keptPath) }, "saved")
        waitFor(function () { return title() === "Spectrall - Kept" }, "named after the file: " + title())
        keptUnit = addLinkedUnit("KLV-Q7740")

        var damaged = program.tempPath("Damaged.splproj")
        program.writeFile(damaged, "{\"system_info\": {\"tag_search_devicelist\": 1, ")
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(damaged)
        answerMessage("OK", closeQuestion)
        waitFor(function () { return fileErrorShown() !== "" }, "the file is refused")
        compare(fileErrorShown(), "Data maybe wrong!")
        closeFileError()
        verify(unitRow(keptUnit) !== null, "the unit is still listed")
        compare(title(), "Spectrall - Kept", "the project keeps its name")

        // Its own file is still the project's: Save writes it there.
        chooseMenu("File", "Save")
        waitFor(function () { return program.readFile(keptPath).indexOf(keptUnit) >= 0 },
                "the kept project is saved to its own file")
        verify(!program.fileDialogShown(), "no file dialog for a project with a file")
    }

    // ---- A file that cannot be written ----

    function test_b_a_file_not_written_says_why_and_keeps_the_name() {
        // A folder nobody may write in (the system's own, read-only for every user).
        var path = "/sys/Elsewhere.splproj"
        saveAs(path)
        waitFor(function () { return fileErrorShown() !== "" }, "the save is refused")
        var text = fileErrorShown()
        verify(text.indexOf("could not be saved") >= 0 && text.indexOf(path) >= 0,
               "the message names the file that was not written: " + text)
        verify(text.indexOf("There is no permission to write there.") >= 0, "and why: " + text)
        closeFileError()
        verify(!program.fileExists(path), "no file")
        compare(title(), "Spectrall - Kept", "the project keeps its name")
        // Save still goes to the project's own file.
        var before = program.readFile(keptPath)
        program.removeFile(keptPath)
        chooseMenu("File", "Save")
        waitFor(function () { return program.fileExists(keptPath) }, "saved to its own file")
        verify(!program.fileDialogShown(), "no file dialog")
        verify(program.readFile(keptPath).indexOf(keptUnit) >= 0, "with its unit")
    }

    // ---- A save and a new project made at once ----

    // A large project: the kept unit's entry copied count times, each a hand-added unit of its own.
    function writeLargeProject(path, count) {
        if (keptUnit === "") {
            // Run on its own: a saved project with one linked unit first.
            if (!program.running)
                startProgram()
            keptUnit = addLinkedUnit("KLV-Q7740")
            saveAs(keptPath)
            waitFor(function () { return title() === "Spectrall - Kept" }, "saved: " + title(), 20000)
        }
        var root = JSON.parse(program.readFile(keptPath))
        var list = root.device_list_info.device_list
        var template = JSON.stringify(list[0])
        var devices = []
        for (var i = 0; i < count; ++i) {
            var device = JSON.parse(template)
            device.device_id = i + 1
            device.device_settings.network.ip.ipaddr = "127.254." + Math.floor(i / 250) + "." + (i % 250 + 1)
            // The last two bytes of the address made the unit's own, in the file's notation.
            var mac = String(device.mac)
            var hex = function (n) { return ("0" + n.toString(16)).slice(-2).toUpperCase() }
            device.mac = mac.slice(0, mac.length - 5) + hex(Math.floor(i / 256)) + mac.charAt(mac.length - 3) + hex(i % 256)
            devices.push(device)
        }
        root.device_list_info.device_list = devices
        root.project_properties.notes = "the user's show"
        root.project_properties.project_information.project_name = "Large"
        program.writeFile(path, JSON.stringify(root, null, 4))
    }

    function test_c_a_save_ends_in_the_project_it_saved() {
        var large = program.tempPath("Large.splproj")
        writeLargeProject(large, 600)
        // The project was saved: it is replaced without a question.
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(large)
        waitFor(function () { return title() === "Spectrall - Large" }, "the large project is open: " + title(), 60000)
        waitFor(function () { return !busyShown() }, "opened", 60000)

        var saved = program.tempPath("Saved.splproj")
        // A slow disk: the save is still being written while the user goes on.
        program.holdProjectWrites(60000)
        saveAs(saved)
        waitFor(function () { return busyShown() }, "the busy box of the save")
        // The busy box keeps the window's commands back: the File menu does not open.
        clickText("File", mainWindow)
        wait(300)
        verify(findText("New Project") === null, "no File menu while the save runs")
        verify(busyShown(), "the save still runs")
        // A new project made while the file is still being written, the way
        // the New Project question's OK makes one.
        var newQuestion = find("windowConfirmSaveProject")
        newQuestion.functionCall = 0
        newQuestion.accepted()
        waitFor(function () { return title() === "Spectrall - New Project" }, "a new project: " + title())
        verify(!program.fileExists(saved), "the save is still being written")
        program.releaseProjectWrites()
        waitFor(function () { return program.fileExists(saved) }, "the save is on disk", 60000)
        waitFor(function () { return !busyShown() }, "the save has ended", 60000)
        compare(title(), "Spectrall - New Project", "the new project keeps its name")

        // The new project has no file: Save asks for one, the show stays as saved.
        chooseMenu("File", "Save")
        waitForFileDialog()
        verify(program.cancelFileDialog(), "file dialog cancelled")
        var root = JSON.parse(program.readFile(saved))
        compare(root.project_properties.notes, "the user's show")
        compare(root.device_list_info.device_list.length, 600)
    }

    // ---- A unit whose group/channel table lies outside its band ----

    function test_d_a_table_outside_the_band_opens_again() {
        if (!program.running)
            startProgram()
        chooseMenu("File", "New Project")
        waitFor(function () { return title() === "Spectrall - New Project" }, "a new project")
        var unit = startUnit("KLV-Q7740", { band: "VA1" })
        // Group 1 holds one cell outside the band (472 MHz), every other one inside it.
        for (var g = 1; g <= 10; ++g) {
            var values = emulator.answer(unit, "gprgr", String(g))
            for (var c = 0; c < 60; ++c)
                values[4 + c] = String(700125000 + (g - 1) * 2000000 + c * 25000)
            if (g === 1)
                values[4] = "472000000"
            emulator.setAnswer(unit, "gprgr", String(g), values)
        }
        clickText("Device List")
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 20000)
        // The program has read the unit's whole table.
        waitFor(function () { return emulator.count(unit, "gprgr") >= 10 }, "the table is read", 20000)

        var path = program.tempPath("Band.splproj")
        saveAs(path)
        waitFor(function () { return title() === "Spectrall - Band" }, "saved: " + title(), 20000)
        var table = tableOf(path, unit)
        verify(table !== null, "the file holds the unit's table")
        compare(table[0][0], -1, "the cell outside the band is not written")
        compare(table[0][1], 700150, "the cells inside it are")
        compare(table[1][0], 702125)

        // Opened again at start: the whole project.
        restartProgram([path])
        waitFor(function () { return unitRow(unit) !== null }, "the unit is listed", 20000)
        keepProjectSettings()
        verify(fileErrorShown() === "", "no file error: " + fileErrorShown())
        compare(title(), "Spectrall - Band")

        // A file written elsewhere with such a cell: the rest is opened, the cell named.
        var text = program.readFile(path)
        var edited = JSON.parse(text)
        var devices = edited.device_list_info.device_list
        devices[0].device_settings.group_channel.group_list[0].ch_list[0] = { freq: 472000 }
        edited.project_properties.project_information.project_name = "Other"
        var other = program.tempPath("Other.splproj")
        program.writeFile(other, JSON.stringify(edited, null, 4))
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(other)
        waitFor(function () { return fileErrorShown() !== "" }, "the user is told", 20000)
        var told = fileErrorShown()
        verify(told.indexOf("left out") >= 0 && told.indexOf(unit) >= 0
               && told.indexOf("group 1, channel 1: 472.000 MHz") >= 0, "what was left out: " + told)
        closeFileError()
        waitFor(function () { return title() === "Spectrall - Other" }, "opened: " + title(), 20000)
        waitFor(function () { return unitRow(unit) !== null }, "the unit is listed", 20000)
        keepProjectSettings()
    }

    // A project name the screens would not let the user type (written
    // elsewhere): the project opens with the name on one line and cut, and
    // the user is told so.
    function test_d2_a_name_over_two_lines_opens_on_one_line() {
        if (!program.running)
            startProgram()
        chooseMenu("File", "New Project")
        waitFor(function () { return title() === "Spectrall - New Project" }, "a new project")
        var path = program.tempPath("Named.splproj")
        saveAs(path)
        waitFor(function () { return program.fileExists(path) }, "saved", 20000)
        var edited = JSON.parse(program.readFile(path))
        edited.project_properties.project_information.project_name = "Tour\nNord\tStage West Wing Hall B"
        var other = program.tempPath("Elsewhere.splproj")
        program.writeFile(other, JSON.stringify(edited, null, 4))
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(other)
        waitFor(function () { return fileErrorShown() !== "" }, "the user is told", 20000)
        var told = fileErrorShown()
        verify(told.indexOf("project name") >= 0 && told.indexOf("Tour Nord Stage West Wing Hall") >= 0,
               "what was taken: " + told)
        closeFileError()
        waitFor(function () { return title() === "Spectrall - Tour Nord Stage West Wing Hall" },
                "opened under the name taken: " + title(), 20000)
    }

    // ---- Start-up with a project ----

    function rectOf(item) {
        var p = item.mapToGlobal(0, 0)
        return { x: p.x, y: p.y, width: item.width, height: item.height }
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    function inside(a, b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height
    }

    function test_e_start_with_a_project_shows_the_link_question_whole() {
        restartProgram()
        var unit = addLinkedUnit("KLV-Q7740")
        var path = program.tempPath("Start.splproj")
        saveAs(path)
        waitFor(function () { return title() === "Spectrall - Start" }, "saved: " + title(), 20000)
        // The project's unit and another one are on the network.
        var other = startUnit("KLV-QD6630")
        restartProgram([path])
        var menu = waitForName("linkMenuContent", null, 30000)
        // Unsynced Devices shows the other unit beside the question, not over it.
        var unsynced = find("windowUnmatchedDetectedDevice")
        waitFor(function () { return unsynced.visible && foundRow(other) !== null },
                "Unsynced Devices shows the other unit", 20000)
        var w = { x: unsynced.x, y: unsynced.y, width: unsynced.width, height: unsynced.height }
        verify(isShown(menu), "the question is still open")
        verify(!overlaps(w, rectOf(menu)), "Unsynced Devices does not cover the question: window "
               + JSON.stringify(w) + ", question " + JSON.stringify(rectOf(menu)))
        // The "Retain Settings Of" menu is whole on screen: inside the main
        // window (a popup of it is cut off at its edges) and the screen, its
        // title and every choice inside it.
        var question = rectOf(menu)
        var screen = mainWindow.screen
        var screenRect = { x: screen.virtualX, y: screen.virtualY, width: screen.width, height: screen.height }
        var windowRect = { x: mainWindow.x, y: mainWindow.y, width: mainWindow.width, height: mainWindow.height }
        verify(inside(question, screenRect), "the question " + JSON.stringify(question) + " on the screen "
               + JSON.stringify(screenRect))
        verify(inside(question, windowRect), "the question " + JSON.stringify(question) + " in the window "
               + JSON.stringify(windowRect))
        var parts = [findText("Retain Settings Of :", menu), find("control", menu), find("control01", menu),
                     find("control02", menu)]
        parts.forEach(function (part, i) {
            verify(part !== null && isShown(part), "part " + i + " of the question shown")
            verify(part.width > 0 && part.height > 0 && inside(rectOf(part), question),
                   "part " + i + " " + JSON.stringify(rectOf(part)) + " inside the question " + JSON.stringify(question))
        })
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
        waitFor(function () { return foundRow(other) !== null }, "Unsynced Devices shows the other unit", 20000)
    }

    // ---- Closing the window while a save runs ----

    // The window's close (its title bar, the system) during a long save: the
    // window does not freeze, the busy box turns until the save ends, and
    // then, the project being saved, the window closes without a question.
    function test_f_closing_during_a_save_waits_without_freezing() {
        restartProgram()
        var path = program.tempPath("Closing.splproj")
        program.holdProjectWrites(15000)
        saveAs(path)
        waitFor(function () { return busyShown() }, "the busy box of the save")
        var frames = Qt.createQmlObject("import QtTest 1.15; SignalSpy { signalName: \"frameSwapped\" }", this)
        frames.target = mainWindow
        var started = Date.now()
        mainWindow.close()
        var took = Date.now() - started
        verify(took < 3000, "the close request returned after " + took + " ms")
        verify(mainWindow.visible, "the window waits for the save")
        verify(busyShown(), "the busy box stays")
        var seen = frames.count
        waitFor(function () { return frames.count > seen + 5 }, "the busy box turns")
        verify(!program.fileExists(path), "the save is still being written")
        program.releaseProjectWrites()
        waitFor(function () { return program.fileExists(path) }, "the save is on disk", 30000)
        waitFor(function () { return !mainWindow.visible }, "the saved project's window closes without a question", 30000)
        verify(findText(closeQuestion) === null, "no question")
        frames.destroy()
    }
}
