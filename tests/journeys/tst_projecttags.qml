import QtQuick 2.15
import QtTest 1.15

// Tags across the two lists and the project file: a unit's channels tagged
// and imported into the Frequency Coordination list keep their tags there
// when the project is saved and opened again; a tag deleted in the Tags
// window leaves the window, both filter bars, every channel and the file.
CoordinationJourney {
    name: "ProjectTags"

    property string unit: ""
    property string path: ""

    // The unit's channel rows in the Device List, top to bottom.
    function unitChannelRows() {
        var names = findAll("itemColumnFrequency", unitRow(unit)).filter(function (t) { return isShown(t) })
        names.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        return names.map(function (t) {
            var row = t
            while (row && String(row.objectName).indexOf("rowItemUnitListDetailContent_") !== 0)
                row = row.parent
            return row
        })
    }

    // The tags the Frequency Coordination list shows, row by row.
    function coordinationTags() {
        var rows = findAll("itemChannelListItem", mainWindow).filter(function (r) { return isShown(r) })
        rows.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        return rows.map(function (r) {
            return "[" + findAll("recChannelTagItem", r).filter(function (c) { return isShown(c) })
                    .map(function (c) { return c.tagName }).join(", ") + "]"
        }).join(" ")
    }

    function tagsWindow() {
        clickText("Device List", mainWindow)
        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        waitForName("textInput", tags)
        return tags
    }

    function closeTagsWindow(tags) {
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }

    function saveAs(file) {
        var target = program.tempPath(file)
        chooseMenu("File", "Save As")
        typeIntoFileDialog(target)
        waitFor(function () { return program.fileExists(target) }, "saved: " + file)
        // The project takes the file's name once the save has ended.
        var title = "Spectrall - " + file.replace(".splproj", "")
        waitFor(function () { return mainWindow.title === title }, "named after the file: " + mainWindow.title)
        return target
    }

    function test_a_coordination_tags_come_back_with_the_project() {
        startProgram()
        unit = addLinkedUnit("KLV-Q7740")

        var tags = tagsWindow()
        var input = find("textInput", tags)
        focusOn(input)
        waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
        typeInto(input, "Stage")
        clickName("addTag", tags)
        waitFor(function () { return findText("Stage", find("tagList", tags)) !== null }, "the tag is made")
        closeTagsWindow(tags)
        for (var c = 0; c < 2; ++c) {
            click(find("maIconAddChannelTag", unitChannelRows()[c]))
            clickName("maAddChannelTagLine")
            var row = unitChannelRows()[c]
            waitFor(function () { return findText("Stage", row) !== null }, "tag shown on channel " + (c + 1))
        }

        importAllChannels(2)
        waitFor(function () { return coordinationTags() === "[Stage] [Stage]" },
                "both coordination rows tagged: " + coordinationTags())

        path = saveAs("Tagged.splproj")
        var root = JSON.parse(program.readFile(path))
        compare(root.channel_list_info.channel_list.length, 2, "the file's channel list")

        // Opened again: the coordination list shows the tags as it did.
        chooseMenu("File", "New Project")
        if (cameTrue(function () { return findText("Are you sure to close current project without saving?") !== null }, 3000))
            answerMessage("OK", "Are you sure to close current project without saving?")
        clickText("Device List", mainWindow)
        waitFor(function () { return unitRow(unit) === null }, "a new project")
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        clickName("control01", waitForName("linkMenuContent", null, 60000))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again: " + unit, 60000)
        waitForUnitAnswers(unit)
        clickText("Frequency Coordination", mainWindow)
        waitFor(function () { return channelRows().length === 2 }, "the channel list is back")
        waitFor(function () { return coordinationTags() === "[Stage] [Stage]" },
                "the coordination rows keep their tags: " + coordinationTags())
    }

    function test_b_deleted_tag_leaves_lists_filters_and_file() {
        verify(coordinationTags() === "[Stage] [Stage]", "tagged channels from the first step")
        var tags = tagsWindow()
        var chip = findText("Stage", find("tagList", tags))
        verify(chip !== null, "the Tags window lists the tag")
        while (chip && String(chip.objectName).indexOf("tag_") !== 0)
            chip = chip.parent
        click(find("maTag", chip))
        clickName("deleteTag", tags)
        waitFor(function () { return findText("Stage", find("tagList", tags)) === null }, "the Tags window no longer lists it")
        closeTagsWindow(tags)

        // Neither filter bar nor any channel shows it, on either tab.
        waitFor(function () { return findAllText("Stage").length === 0 }, "Device List: no \"Stage\" shown")
        clickText("Frequency Coordination", mainWindow)
        waitFor(function () { return coordinationTags() === "[] []" }, "coordination rows untagged: " + coordinationTags())
        waitFor(function () { return findAllText("Stage").length === 0 }, "Frequency Coordination: no \"Stage\" shown")

        var saved = saveAs("Untagged.splproj")
        var text = program.readFile(saved)
        var root = JSON.parse(text)
        compare(root.device_list_info.tag_list.map(function (t) { return t.name }).join(","), "", "the file's tag list")
        compare(text.indexOf("\"Stage\""), -1, "no tag named Stage anywhere in the file")
    }
}
