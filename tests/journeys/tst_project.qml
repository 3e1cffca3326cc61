import QtQuick 2.15
import QtTest 1.15

// Projects from the File menu: Open on an empty device list, a linked unit
// saved (a new project asks first only while changes are unsaved) and the
// file opened again, with its channels' frequencies, the tag on one of its
// channels and its Monitor page (its name, its channels in a group) as the
// user left them and as the file holds them.
LinkingJourney {
    name: "Project"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"

    // Whether the Device List shows the unit (its address in a unit row).
    function listed(unit) {
        var rows = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && findText(unit, row) !== null)
                return true
        }
        return false
    }

    function questionShown() {
        return findText(closeQuestion) !== null
    }

    // The channel frequencies the unit starts with, in kHz, channel by channel.
    readonly property var frequenciesKhz: [514100, 513100]

    // The unit's channel rows in the Device List, top to bottom.
    function channelRows(unit) {
        var names = findAll("itemColumnFrequency", unitRow(unit)).filter(function (t) { return isShown(t) })
        names.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        return names.map(function (t) {
            var row = t
            while (row && String(row.objectName).indexOf("rowItemUnitListDetailContent_") !== 0)
                row = row.parent
            return row
        })
    }

    // What the user sees of the unit's channels: each row's frequency and
    // the tags on it with their colours.
    function channelsShown(unit) {
        return channelRows(unit).map(function (row) {
            var tags = findAll("txtTagText01", row).filter(function (t) { return isShown(t) })
            return String(find("itemColumnFrequency", row).text).trim() + " ["
                    + tags.map(function (t) { return t.text + " " + String(t.parent.color) }).join(", ") + "]"
        }).join("; ")
    }

    // The first object under value that has the key.
    function holderOf(value, key) {
        if (value === null || typeof value !== "object")
            return null
        if (!Array.isArray(value) && value.hasOwnProperty(key))
            return value
        for (var k in value) {
            var found = holderOf(value[k], key)
            if (found)
                return found
        }
        return null
    }

    // The file's view of the unit's channels, in the form channelsShown uses
    // (frequencies from kHz, tags with their colours).
    function channelsInFile(path, unit) {
        var root = JSON.parse(program.readFile(path))
        var devices = holderOf(root, "device_list").device_list
        var device = null
        for (var i = 0; i < devices.length; ++i) {
            if (JSON.stringify(devices[i]).indexOf("\"" + unit + "\"") >= 0)
                device = devices[i]
        }
        verify(device !== null, "the file holds the unit")
        return device.channel_list.map(function (ch) {
            return (ch.frequency / 1000).toFixed(3) + " ["
                    + ch.ch_tag_list.map(function (t) { return t.name + " " + String(t.rgb).toLowerCase() }).join(", ") + "]"
        }).join("; ")
    }


    // ---- The Monitor tab ----

    // The page names the page menu offers.
    function pagesOffered() {
        clickName("btnMonitorArea", find("monitorWindowView"))
        var list = waitForName("lvMonitorPopup")
        waitFor(function () { return isShown(list) }, "page menu open")
        var names = []
        for (var i = 0; i < list.count; ++i) {
            var entry = find("pageEntry" + i, list)
            names.push(entry ? String(entry.text) : "?")
        }
        pressKey(Qt.Key_Escape)
        waitFor(function () { return !isShown(list) }, "page menu closed")
        return names.join(", ")
    }

    // The file's pages: "page name [group name: unit rx, unit rx | ...]".
    function pagesInFile(path) {
        var pages = holderOf(JSON.parse(program.readFile(path)), "mon_page_list").mon_page_list
        return pages.map(function (page) {
            return page.name + " [" + page.mon_device_list.map(function (g) {
                return (g.mon_devices.length > 1 ? g.mon_group.group_name : "") + ": " + g.mon_devices.map(function (t) {
                    return t.ipaddr + " " + t.rx
                }).join(", ")
            }).join(" | ") + "]"
        }).join("; ")
    }

    function test_a_open_on_an_empty_list_opens_the_file_dialog_at_once() {
        startProgram()
        chooseMenu("File", "Open Project")
        waitForFileDialog()
        verify(!questionShown(), "no question before the file dialog")
        verify(program.cancelFileDialog(), "file dialog cancelled")
        wait(300)
        verify(!questionShown(), "no question after a cancelled dialog")
        compare(mainWindow.title, "Spectrall - New Project")
    }

    function test_b_save_new_open_round_trip() {
        var unit = startUnit("KLV-Q7740")
        for (var c = 0; c < frequenciesKhz.length; ++c) {
            var rx = emulator.answer(unit, "gprrx", String(c + 1))
            rx[1] = String(frequenciesKhz[c] * 1000)
            emulator.setAnswer(unit, "gprrx", String(c + 1), rx)
        }
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return listed(unit) }, "listed: " + unit, 60000)
        waitForUnitAnswers(unit)

        // The second channel carries a tag.
        makeTag("Stage")
        click(find("maIconAddChannelTag", channelRows(unit)[1]))
        clickName("maAddChannelTagLine")
        waitFor(function () { return findText("Stage", channelRows(unit)[1]) !== null }, "tag shown on the channel")
        var shown = channelsShown(unit)
        verify(/^514\.10*\s*\[\]; 513\.10*\s*\[Stage #[0-9a-f]{6}\]$/.test(shown),
               "frequencies and the tag on the second channel shown: " + shown)

        // Unsaved changes: New Project asks, and Cancel keeps the project.
        chooseMenu("File", "New Project")
        answerMessage("Cancel", closeQuestion)
        wait(300)
        verify(listed(unit), "Cancel keeps the unit")

        // The Monitor page is named after the stage and holds the unit's
        // channels, grouped.
        showMonitorPage()
        clickName("monitorSettingArea", find("monitorWindowView"))
        var settings = waitForName("idDLMonitorSetting")
        typeInto(waitForName("txtInputColumnName", settings), "Stage Left", true)
        pressKey(Qt.Key_Return)
        click(find("imgMonitorSettingCloseButton", settings))
        waitFor(function () { return !isShown(settings) }, "Monitor settings closed")
        var adding = addToMonitorPage(unit)
        var tiles = "^: " + unit + " 514\\.1; : " + unit + " 513\\.1$"
        waitFor(function () { return new RegExp(tiles).test(pageShown()) },
                "a tile per channel on the page: " + pageShown())
        if (isShown(adding))
            clickName("closeBtn")
        var panels = groupPanels()
        click(find("groupMouse", panels[0]))
        click(find("groupMouse", panels[1]), undefined, undefined, Qt.LeftButton, Qt.ControlModifier)
        rightClick(find("groupMouse", panels[1]))
        clickName("btnGroupPopup", panels[1])
        var nameField = waitForName("ftInputG")
        typeInto(nameField, "Vocals", true)
        clickName("btnOKG")
        var grouped = "Vocals: " + unit + " 514.1, " + unit + " 513.1"
        waitFor(function () { return pageShown() === grouped }, "one group of both channels: " + pageShown())
        compare(find("txtMonitorChoosen", find("monitorWindowView")).text, "Stage Left", "the page's name shown")
        clickText("Device List", mainWindow)

        var path = program.tempPath("Show.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved")
        verify(program.readFile(path).indexOf(unit) >= 0, "the file holds the unit's address")
        var inFile = channelsInFile(path, unit)
        compare(inFile.replace(/\.?0+ \[/g, " ["), shown.replace(/\.?0+ \[/g, " ["), "the file holds what was shown")
        waitFor(function () { return mainWindow.title === "Spectrall - Show" }, "named after the file")
        compare(pagesInFile(path), "Stage Left [Vocals: " + unit + " 1, " + unit + " 2]", "the file holds the page and its group")

        // Saved: nothing would be lost, so New Project asks nothing.
        chooseMenu("File", "New Project")
        waitFor(function () { return !listed(unit) }, "the new project has no unit")
        verify(!questionShown(), "no question for a saved project")
        waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "a new project")

        // The list is empty again: the file dialog at once, no question.
        chooseMenu("File", "Open Project")
        waitForFileDialog()
        verify(!questionShown(), "no question with an empty list")
        typeIntoFileDialog(path)
        wait(300)
        verify(!questionShown(), "no question with an empty list")
        waitFor(function () { return listed(unit) }, "the unit is back", 60000)
        waitFor(function () { return mainWindow.title === "Spectrall - Show" }, "the project's name")
        waitFor(function () { return channelsShown(unit) === shown },
                "channels as before: " + shown + " (shown: " + channelsShown(unit) + ")")

        // The unit is online: the program asks whose settings to keep, and
        // the user keeps the project's.
        clickName("control01", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")

        // The Monitor page as it was left.
        showMonitorPage()
        waitFor(function () { return pageShown() === grouped }, "the group as before: " + grouped + " (shown: " + pageShown() + ")")
        compare(find("txtMonitorChoosen", find("monitorWindowView")).text, "Stage Left", "the page's name shown")
        compare(pagesOffered(), "Stage Left", "the pages offered")
    }
}
