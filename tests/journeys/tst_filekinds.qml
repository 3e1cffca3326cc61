import QtQuick 2.15
import QtTest 1.15

// File names and kinds: Save As of a name typed without extension writes
// "<name>.splproj"; a file of another extension given to Open Project is
// refused before any question, with a message that says which kind is
// expected, and the open project stays; the Exclusions window's import says
// the same of a file that is not JSON; every file an export writes opens
// again in the dialog it came from, its extension in capitals or not, and a
// name typed with another extension is written with the kind's own and told.
CoordinationJourney {
    name: "FileKinds"

    property string savedPath: ""

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
    }

    // The box that says which kind of file was expected, answered.
    function answerKindMessage(kind) {
        var box = null
        waitFor(function () {
            box = null
            var wins = program.windows()
            for (var i = 0; i < wins.length && box === null; ++i)
                box = textContaining(wins[i], kind)
            return box !== null
        }, "a message says that a " + kind + " file is expected")
        clickText("OK", program.windowOf(box))
        waitFor(function () { return !isShown(box) }, "the message is answered")
        return box.text
    }

    function textContaining(root, part) {
        var stack = [root.contentItem ? root.contentItem : root]
        while (stack.length > 0) {
            var item = stack.pop()
            if (!item.visible)
                continue
            if (typeof item.text === "string" && item.text.indexOf(part) !== -1 && item.text.indexOf("expected") !== -1)
                return item
            var children = item.children
            for (var i = 0; children && i < children.length; ++i)
                stack.push(children[i])
        }
        return null
    }

    function test_a_save_as_adds_the_extension() {
        startProgram()
        var typed = program.tempPath("noext name")
        saveAs(typed)
        savedPath = typed + ".splproj"
        waitFor(function () { return program.fileExists(savedPath) }, "saved as " + savedPath)
        verify(!program.fileExists(typed), "no file without the extension")
        waitFor(function () { return mainWindow.title === "Spectrall - noext name" }, "the title names the project")
        // A dot in the name is no extension either.
        var dotted = program.tempPath("show v1.2")
        saveAs(dotted)
        waitFor(function () { return program.fileExists(dotted + ".splproj") }, "saved as " + dotted + ".splproj")
        verify(!program.fileExists(dotted), "no file without the extension")
    }

    function test_b_open_refuses_another_extension_before_asking() {
        verify(savedPath !== "", "a project was saved")
        var unit = addLinkedUnit("KLV-Q7740")
        var titleBefore = mainWindow.title
        var other = program.tempPath("other project")
        verify(program.writeFile(other, program.readFile(savedPath)), "a project copied under a name without extension")

        chooseMenu("File", "Open Project")
        typeIntoFileDialog(other)
        var message = answerKindMessage("splproj")
        verify(findText("Are you sure to close current project without saving?") === null, "no question before the refusal")
        compare(mainWindow.title, titleBefore, "the open project stays")
        verify(unitRow(unit) !== null, "its units stay")
    }

    // A project saved under an extension in capitals opens again every way a
    // user opens one: File > Open Project and the command line (which is what
    // a double click in the file manager gives).
    function test_d_an_extension_in_capitals_opens_every_way() {
        if (!program.running)
            startProgram()
        var path = program.tempPath("show.SPLPROJ")
        saveAs(path)
        waitFor(function () { return program.fileExists(path) }, "saved as " + path)
        verify(!program.fileExists(path + ".splproj"), "no second extension added")
        // The project takes the name as typed (only ".splproj" itself is taken off).
        waitFor(function () { return mainWindow.title === "Spectrall - show.SPLPROJ" }, "the title names the project")

        // Copies that tell by their project name which one is shown.
        var copies = [program.tempPath("dialog copy.SPLPROJ"), program.tempPath("line copy.Splproj")]
        copies.forEach(function (copy, i) {
            var project = JSON.parse(program.readFile(path))
            project.project_properties.project_information.project_name = i === 0 ? "Opened by the dialog" : "Opened by its name"
            verify(program.writeFile(copy, JSON.stringify(project)), "a copy written: " + copy)
        })

        chooseMenu("File", "Open Project")
        typeIntoFileDialog(copies[0])
        waitFor(function () { return mainWindow.title === "Spectrall - Opened by the dialog" },
                "File > Open Project opened " + copies[0] + " (the title is \"" + mainWindow.title + "\")")

        restartProgram([copies[1]])
        waitFor(function () { return mainWindow.title === "Spectrall - Opened by its name" },
                "the command line opened " + copies[1] + " (the title is \"" + mainWindow.title + "\")")
    }

    // Each import that checks the kind of the chosen file says which kind
    // it expects of a file of another extension; the menu's imports too.
    function test_c_imports_refuse_another_extension_data() {
        return [
            { tag: "Exclusions", section: "exclusions", expected: "json" },
            { tag: "Device List", section: "device_list_info", expected: "json" },
            { tag: "Model Profiles", section: "model_profile", expected: "json" },
        ]
    }

    function test_c_imports_refuse_another_extension(data) {
        var path = program.tempPath(data.tag + ".txt")
        var content = { app_ver: "0.96.0", date: "2026-01-01", time: "10:00:00.000" }
        content[data.section] = data.section === "exclusions" ? { ex_band_list: [] } : []
        program.writeFile(path, JSON.stringify(content))
        if (data.tag === "Exclusions") {
            clickText("Frequency Coordination")
            var flk = openExclusions()
            var win = program.windowOf(flk)
            click(find("btnImport", win))
        } else {
            clickText("Device List", mainWindow)
            chooseMenu("File", "Import")
            clickName(data.tag === "Device List" ? "fileImportDLTL" : "fileImportDP")
        }
        typeIntoFileDialog(path)
        var message = answerKindMessage(data.expected)
        verify(message.indexOf("Can't open file!") === -1, message)
        if (data.tag !== "Exclusions")
            return
        clickName("closeExclusion", win)
        if (closesOrAsks(function () { return !isShown(find("flkExclusionList", win)) },
                         "the Exclusions window closes or asks"))
            answerBox(true)
        waitFor(function () { return !isShown(find("flkExclusionList", win)) }, "the Exclusions window closes")
    }

    // ---- Every export opens again ----

    // The texts a refused import shows.
    readonly property var refusals: ["Can't open file!", "Data is empty!", "Data maybe wrong!"]

    function refusalShown() {
        var wins = program.windows()
        for (var i = 0; i < wins.length; ++i) {
            if (!wins[i].visible)
                continue
            for (var r = 0; r < refusals.length; ++r) {
                if (findText(refusals[r], wins[i]) !== null)
                    return refusals[r]
            }
            var kind = textContaining(wins[i], "is expected")
            if (kind !== null)
                return kind.text
        }
        return ""
    }

    // Device List rows shown.
    function unitRowCount() {
        var rows = []
        findAll("recItemColumnStatusIcon", mainWindow).forEach(function (icon) {
            var row = icon.parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && rows.indexOf(row) < 0)
                rows.push(row)
        })
        return rows.length
    }

    // A Wren added by hand in the Device List.
    function addUnitByHand() {
        clickName("maAddUnit", mainWindow)
        var win = waitForName("windowAddUnit")
        waitForRendering(win.contentItem)
        clickText("Brennick", find("lvDeviceList", win))
        clickText("KLV-Q7740", find("lvModelList", win))
        clickText("ZA1", find("lvBandList", win))
        clickName("maAddUnit", win)
        var waiting = find("waitingAddUnit", win)
        waitFor(function () { return !waiting.visible }, "the unit is added", 60000)
        clickName("btnCancel", win)
        waitFor(function () { return !isShown(win) }, "the Add Unit window closes")
    }

    function addRowIn(list, addButton, count) {
        while (list.count < count) {
            var before = list.count
            click(addButton)
            waitFor(function () { return list.count === before + 1 }, "a row is added: " + (before + 1))
        }
    }

    // ---- Device Profiles ----

    // A band no unit of the journey uses: maker, model, band.
    readonly property var spareBand: ["Generic", "Analog VHF", "174 216"]

    function openProfiles() {
        chooseMenu("Edit", "Device", "Profiles")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")
        return editor
    }

    function closeProfiles(editor) {
        clickName("closeBtn", editor)
        var question = "Are you sure to close this window without saving?"
        if (cameTrue(function () { return findText(question) !== null }, 2000))
            answerMessage("OK", question)
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return !win.visible }, "the Device Profiles window closes")
    }

    function profileRow(editor, prefix, text) {
        for (var i = 0; find(prefix + i, editor) !== null; ++i) {
            var row = find(prefix + i, editor)
            if (isShown(row) && findText(text, row) !== null)
                return row
        }
        return null
    }

    function clickProfileRow(editor, prefix, text) {
        var row = null
        if (!cameTrue(function () { row = profileRow(editor, prefix, text); return row !== null }, waitTimeout)) {
            var texts = []
            for (var i = 0; find(prefix + i, editor) !== null; ++i)
                texts.push(String(find(prefix + i, editor).text).trim())
            fail("no row " + prefix + " " + text + " among: " + texts.join(", "))
        }
        clickStill(row, "the row " + text + " stands still")
    }

    function spareBandStored() {
        return program.readDataFile("SELECT b.id FROM Band b JOIN Model m ON b.model_id = m.id JOIN Manufacture f "
                                    + "ON m.manufacture_id = f.id WHERE f.name = ? AND m.name = ? AND b.name = ?",
                                    spareBand).length > 0
    }

    // The spare band deleted in the editor, and the deletion saved.
    function deleteSpareBand(editor) {
        clickProfileRow(editor, "manufactureRow", spareBand[0])
        clickProfileRow(editor, "modelRow", spareBand[1])
        clickProfileRow(editor, "bandRow", spareBand[2])
        clickName("deleteBtn", editor)
        answerMessage("OK", "Are you sure to delete this item?")
        clickName("saveBtn", editor)
        answerBox(true)
        if (cameTrue(function () { return find("btnOK", null, true) !== null }, 2000))
            answerBox(true)
        waitFor(function () { return !spareBandStored() }, "data.db holds the band no more")
    }

    // A walk-test file of count results of one Wren channel.
    function writeWalkFile(name, count) {
        var results = []
        for (var r = 0; r < count; ++r)
            results.push({ model: "KLV-Q7740", band: "ZA1", time_scan: 10, rx: 1, frequency: 512050, tx_power: 10,
                           ch_name: "Vox", comment: "", plot_ampl_list: [{ antenna_a: -60, antenna_b: -61, time: 0 },
                                                                         { antenna_a: -62, antenna_b: -63, time: 1 }] })
        var path = program.tempPath(name)
        program.writeFile(path, JSON.stringify({ walk_test_result: { test_result_list: results }, app_ver: "1.0",
                                                 date: "2026-01-01", time: "10:00:00.000" }))
        return path
    }

    // The export/import pairs, each by what a user does: open(), its state
    // made to tell the file apart (mark(n)), the export and the import by
    // their buttons, what the import brought back (holds(n)) and close().
    // Between the export and the import the state is changed: change(n),
    // or mark(n + 1).
    function pair(kind) {
        var win = null
        var within = function (name) { return find(name, win, true) }
        switch (kind) {
        case "TV Channel Setting": return {
            open: function () {
                showCoordinationTab()
                clickName("btnTVChannelSetting")
                var list = waitForName("lvTVChannelSettingList")
                win = program.windowOf(list)
                waitForStill(list, "the TV Channel Setting window")
                var preset = JSON.parse(program.readFile(":/data/Preset_TVChannelSetting.json")).tv_channel_setting[0]
                chooseTv("Area", preset.area)
                chooseTv("Country", preset.region)
                waitFor(function () { return list.count > 0 }, "its channels listed")
            },
            mark: function (n) {
                var field = within("txtDeviceName")
                focusOn(field)
                typeInto(field, "File " + n, true)
                waitFor(function () { return field.text === "File " + n }, "the name typed")
            },
            exportTo: function (path) { click(within("exportTVChannelSetting")); return path },
            importFrom: function () { click(within("importTVChannelSetting")) },
            holds: function (n) {
                waitFor(function () { return within("txtDeviceName").text === "File " + n },
                        "the imported setting shown: " + within("txtDeviceName").text)
            },
            close: function () {
                clickName("closeTVChannelSetting", win)
                if (cameTrue(function () { return find("btnOK", null, true) !== null }, 3000))
                    answerBox(true)
                waitFor(function () { return !win.visible }, "the TV Channel Setting window closes")
            } }
        case "Exclusions":
        case "Inclusions": {
            var exclusions = kind === "Exclusions"
            return {
            open: function () {
                showCoordinationTab()
                if (exclusions) {
                    win = program.windowOf(openExclusions())
                } else {
                    clickName("inclusion")
                    win = program.windowOf(waitForName("lvInclusionList"))
                    waitForRendering(win.contentItem)
                }
            },
            list: function () { return within(exclusions ? "lvFrequencyList" : "lvInclusionList") },
            mark: function (n) {
                var list = this.list()
                addRowIn(list, within(exclusions ? "btnAddExclusion" : "btnAddInclusion"), n)
            },
            exportTo: function (path) { click(within("btnExport")); return path },
            importFrom: function () { click(within("btnImport")) },
            holds: function (n) {
                var list = this.list()
                waitFor(function () { return list.count === n }, "the file's " + n + " rows listed: " + list.count)
            },
            close: function () {
                clickName(exclusions ? "closeExclusion" : "closeInclusion", win)
                if (cameTrue(function () { return find("btnOK", null, true) !== null }, 3000))
                    answerBox(true)
                waitFor(function () { return !isShown(this.list()) }.bind(this), "the " + kind + " window closes")
            } } }
        case "Device List": return {
            open: function () { },
            mark: function (n) {
                clickText("Device List", mainWindow)
                while (unitRowCount() < n) {
                    var before = unitRowCount()
                    addUnitByHand()
                    waitFor(function () { return unitRowCount() === before + 1 }, "the unit listed: " + unitRowCount())
                }
            },
            exportTo: function (path) {
                chooseMenu("File", "Export")
                clickName("fileExportDLTL")
                return path
            },
            importFrom: function () {
                chooseMenu("File", "Import")
                clickName("fileImportDLTL")
            },
            holds: function (n) {
                waitFor(function () { return unitRowCount() === n }, "the file's " + n + " units listed: " + unitRowCount())
            },
            close: function () { } }
        // The profile files hold the whole library: a band deleted after the
        // export comes back with the import.
        case "Model Profiles": return {
            open: function () { clickText("Device List", mainWindow) },
            mark: function (n) { },
            change: function (n) {
                var editor = openProfiles()
                deleteSpareBand(editor)
                closeProfiles(editor)
            },
            exportTo: function (path) {
                chooseMenu("File", "Export")
                clickName("fileExportDP")
                return path
            },
            importFrom: function () {
                chooseMenu("File", "Import")
                clickName("fileImportDP")
            },
            holds: function (n) {
                waitFor(function () { return spareBandStored() }, "data.db holds the band again")
            },
            close: function () { } }
        case "Device Profiles window": return {
            open: function () { this.editor = openProfiles() },
            mark: function (n) { },
            change: function (n) { deleteSpareBand(this.editor) },
            exportTo: function (path) { clickName("exportBtn", this.editor); return path },
            importFrom: function () { clickName("importBtn", this.editor) },
            holds: function (n) {
                var editor = this.editor
                waitFor(function () { return spareBandStored() }, "data.db holds the band again")
                waitFor(function () { return profileRow(editor, "manufactureRow", spareBand[0]) !== null },
                        "the editor lists its maker again")
            },
            close: function () { closeProfiles(this.editor) } }
        case "Group/channel table": return {
            unit: "",
            open: function () {
                this.unit = addLinkedUnit("KLV-Q7740")
                this.openSettings()
            },
            openSettings: function () {
                openDeviceSettings(this.unit)
                clickName("groupChannelTabButton")
                waitForStill(waitForName("lvGroupChannel"), "the group/channel table")
                verify(!find("recApplyBtn", null, true).enabled, "nothing to apply")
            },
            // Each round in a Device Settings dialog of its own: an import
            // offers to apply its table.
            mark: function (n) {
                if (!find("recApplyBtn", null, true).enabled)
                    return
                this.close()
                this.openSettings()
            },
            exportTo: function (path) { clickName("exportBtn"); return path },
            importFrom: function () { clickName("importBtn") },
            holds: function (n) {
                waitFor(function () { return find("recApplyBtn", null, true).enabled }, "the file's table offered to apply")
            },
            close: function () {
                clickName("closeBtn")
                if (cameTrue(function () { return find("btnOK", null, true) !== null }, 3000))
                    clickName("btnOK")
                waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
            } }
        case "Walk test": return {
            open: function () {
                chooseMenu("Tools", "Timed Walk Test")
                waitForStill(waitForName("startWalkTest"), "the walk-test window")
                this.list = find("walkTestChannelContentLV", null, true)
                click(find("importWalkTest", null, true))
                typeIntoFileDialog(writeWalkFile("walk results.json", 1))
                var list = this.list
                waitFor(function () { return list.count === 1 }, "a result to export")
            },
            mark: function (n) { this.before = this.list.count },
            exportTo: function (path) { click(find("exportWalkTest", null, true)); return path },
            importFrom: function () { click(find("importWalkTest", null, true)) },
            holds: function (n) {
                var list = this.list
                var wanted = this.before + 1
                waitFor(function () { return list.count === wanted }, "the file's result listed: " + list.count)
            },
            close: function () {
                clickName("imgCloseWalkTestTitle")
                waitFor(function () { return !isShown(find("startWalkTest")) }, "the walk-test window closed")
            } }
        case "RF scan": return {
            open: function () {
                showCoordinationTab()
                clickName("userScan")
                waitForStill(waitForName("startUserScan"), "the RF scan window")
                this.list = find("userChannelContentLV", null, true)
            },
            // A scan of n carriers above its threshold listed.
            mark: function (n) {
                var carriers = []
                for (var i = 0; i < n; ++i)
                    carriers.push({ f: 470125 + 1000 * i, level: -50 })
                click(find("importUserScan", null, true))
                typeIntoFileDialog(writeScanFile("scan of " + n + ".json", 470000, 480000, -85, carriers))
                var list = this.list
                waitFor(function () { return list.model && list.model.length === n }, n + " carriers listed")
            },
            exportTo: function (path) { click(find("exportUserScan", null, true)); return path },
            importFrom: function () { click(find("importUserScan", null, true)) },
            holds: function (n) {
                var list = this.list
                waitFor(function () { return list.model && list.model.length === n },
                        "the file's " + n + " carriers listed: " + (list.model ? list.model.length : 0))
            },
            close: function () {
                click(find("closeUserScan", null, true))
                if (cameTrue(function () { return find("btnOK", null, true) !== null }, 3000))
                    answerBox(true)
                waitFor(function () { return !isShown(find("startUserScan")) }, "the RF Scan window closes")
            } }
        }
        return null
    }

    // The name a user types, for a kind of the extension ext: its own in
    // lower case or in capitals, or another one.
    function typedNames(ext) {
        return ["a." + ext, "b." + ext.toUpperCase(), "c." + (ext === "json" ? "csv" : "json")]
    }

    function test_e_every_export_opens_again_data() {
        return [
            { tag: "TV Channel Setting", kind: "TV Channel Setting", ext: "json" },
            { tag: "Exclusions", kind: "Exclusions", ext: "json" },
            { tag: "Inclusions", kind: "Inclusions", ext: "json" },
            { tag: "Device List", kind: "Device List", ext: "json" },
            { tag: "Model Profiles", kind: "Model Profiles", ext: "json" },
            { tag: "Device Profiles window", kind: "Device Profiles window", ext: "json" },
            { tag: "Group/channel table", kind: "Group/channel table", ext: "csv" },
            { tag: "Walk test", kind: "Walk test", ext: "json" },
            { tag: "RF scan", kind: "RF scan", ext: "json" },
        ]
    }

    property bool exportsStarted: false

    function test_e_every_export_opens_again(data) {
        // From a new start: the project opened before asks how to link its unit.
        if (!exportsStarted)
            restartProgram()
        exportsStarted = true
        var files = pair(data.kind)
        files.open()
        var n = 1
        typedNames(data.ext).forEach(function (typed) {
            var path = program.tempPath(data.kind.replace("/", " ") + " " + typed)
            var renamed = typed.toLowerCase().slice(-data.ext.length - 1) !== "." + data.ext
            var written = renamed ? path + "." + data.ext : path
            files.mark(n)
            files.exportTo(path)
            typeIntoFileDialog(path)
            var told = renamed ? "Export success!\nSaved as \"" + path.substring(path.lastIndexOf("/") + 1) + "." + data.ext
                                 + "\": a file of this kind ends in \"." + data.ext + "\"." : "Export success!"
            answerMessage("OK", told)
            verify(program.fileExists(written), "written: " + written)
            if (renamed)
                verify(!program.fileExists(path), "no file of the typed name: " + path)
            if (files.change)
                files.change(n)
            else
                files.mark(n + 1)
            files.importFrom()
            waitForFileDialog()
            var name = written.substring(written.lastIndexOf("/") + 1)
            waitFor(function () {
                return program.fileDialogDates().some(function (entry) { return entry.split("\t")[0] === name })
            }, "the import dialog lists " + name + ": " + program.fileDialogDates().join(", "))
            typeIntoFileDialog(written)
            files.holds(n)
            compare(refusalShown(), "", "the import of " + written + " refused")
            ++n
        })
        files.close()
    }
}
