import QtQuick 2.15
import QtTest 1.15

// The round Add and Delete buttons of the Exclusions and Inclusions lists
// and of the Device Profiles frequency list cover no row: with more rows than
// a list shows, scrolled by the wheel from its top to its end, every row
// shown is clear of them, and the last row's cells take clicks (its IM box
// ticks, a click on it adds no row, selects it).
CoordinationJourney {
    name: "ListButtons"

    function rect(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, r: p.x + item.width, b: p.y + item.height }
    }

    function meet(a, b) {
        return { x: Math.max(a.x, b.x), y: Math.max(a.y, b.y), r: Math.min(a.r, b.r), b: Math.min(a.b, b.b) }
    }

    function empty(a) {
        return a.r - a.x < 0.5 || a.b - a.y < 0.5
    }

    // The rows of the list shown in its view, by index: [{index, row, part}].
    function shownRows(list, prefix, count) {
        var view = rect(list)
        var rows = []
        for (var i = 0; i < count; ++i) {
            var row = find(prefix + i, list)
            if (!row || !row.visible)
                continue
            var part = meet(rect(row), view)
            if (!empty(part))
                rows.push({ index: i, row: row, part: part })
        }
        return rows
    }

    // What the buttons cover of the shown rows.
    function covered(list, prefix, count, buttons) {
        var found = []
        shownRows(list, prefix, count).forEach(function (shown) {
            buttons.forEach(function (button) {
                if (isShown(button) && !empty(meet(shown.part, rect(button))))
                    found.push(button.objectName + " covers row " + (shown.index + 1))
            })
        })
        return found
    }

    // Adds rows with the list's Add button until it holds count of them.
    function fill(list, addButton, count) {
        while (list.count < count) {
            var before = list.count
            click(addButton)
            waitFor(function () { return list.count === before + 1 }, "a row is added: " + (before + 1))
        }
    }

    // Scrolls the list by the wheel from its top to its end; what the buttons
    // cover at each turn.
    function coveredWhileScrolling(list, prefix, buttons, count) {
        var found = []
        list.contentY = list.originY
        waitForRendering(list)
        for (var turns = 0; turns < 200; ++turns) {
            waitForRendering(list)
            covered(list, prefix, count, buttons).forEach(function (fault) {
                if (found.indexOf(fault) < 0)
                    found.push(fault)
            })
            if (list.atYEnd)
                break
            var before = list.contentY
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            cameTrue(function () { return list.contentY !== before || list.atYEnd }, 2000)
        }
        verify(list.atYEnd, "the wheel brings the list to its end")
        return found
    }

    // Closes the window by its Close button, its rows thrown away.
    function closeWindow(closeName, list) {
        var question = "Do you want to close window without applying?"
        clickName(closeName)
        if (cameTrue(function () { return findText(question) !== null }, 3000))
            answerMessage("OK", question)
        waitFor(function () { return !isShown(list) }, "the window closes")
    }

    function test_a_exclusions() {
        startProgram()
        clickText("Frequency Coordination")
        openExclusions()
        var list = find("lvFrequencyList", null, true)
        var buttons = [find("addExclusionRunning", null, true), find("deleteExclusionRunning", null, true)]
        fill(list, find("btnAddExclusion", null, true), 12)
        verify(list.contentHeight > list.height + 1, "the list holds more rows than it shows")
        var faults = coveredWhileScrolling(list, "exclusionRow", buttons, list.count)
        if (faults.length > 0)
            closeWindow("closeExclusion", list)
        compare(faults, [], "no button covers a row")

        // At the end, the last row shows whole and its IM box takes the click.
        var shown = shownRows(list, "exclusionRow", list.count)
        var last = shown[shown.length - 1]
        compare(last.index, list.count - 1, "the last row is shown")
        compare(last.part.b - last.part.y, last.row.height, "the last row shows whole")
        var box = find("imBox", last.row)
        verify(!box.checked, "the IM box starts clear")
        click(box)
        waitFor(function () { return box.checked }, "the last row's IM box ticks")
        compare(list.count, 12, "the click added no row")

        closeWindow("closeExclusion", list)
    }

    function test_b_inclusions() {
        if (!program.running)
            startProgram()
        clickText("Frequency Coordination")
        clickName("inclusion")
        var list = waitForName("lvInclusionList")
        waitForRendering(program.windowOf(list).contentItem)
        var buttons = [find("addInclusion", null, true), find("deleteInclusion", null, true)]
        fill(list, find("btnAddInclusion", null, true), 12)
        verify(list.contentHeight > list.height + 1, "the list holds more rows than it shows")
        var faults = coveredWhileScrolling(list, "inclusionRow", buttons, list.count)
        if (faults.length > 0)
            closeWindow("closeInclusion", list)
        compare(faults, [], "no button covers a row")

        var shown = shownRows(list, "inclusionRow", list.count)
        var last = shown[shown.length - 1]
        compare(last.index, list.count - 1, "the last row is shown")
        compare(last.part.b - last.part.y, last.row.height, "the last row shows whole")
        // A click at the right end of the last row, where the buttons stood,
        // lands on the row.
        click(last.row, last.row.width - 30, last.row.height / 2)
        wait(300)
        compare(list.count, 12, "the click added no row")

        closeWindow("closeInclusion", list)
    }

    // A band of the library with a hundred single frequencies, imported from
    // a file made of an exported band.
    function test_c_profile_frequencies() {
        if (!program.running)
            startProgram()
        chooseMenu("Edit", "Device", "Profiles")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")

        var exported = program.tempPath("library.json")
        clickName("exportBtn", editor)
        typeIntoFileDialog(exported)
        waitFor(function () { return program.fileExists(exported) }, "the library is exported")
        var library = JSON.parse(program.readFile(exported))
        var element = library.model_profile[0]
        var detail = element.detail_profiles
        detail.manufacturer = "Journey Audio"
        detail.model = "JA-100"
        detail.band = "J1"
        var start = detail.freq_range.start
        detail.specific_freq_list = []
        for (var i = 0; i < 100; ++i)
            detail.specific_freq_list.push({ turning_type: 0, start: start + 25 * i })
        library.model_profile = [element]
        var made = program.tempPath("hundred.json")
        program.writeFile(made, JSON.stringify(library))
        if (cameTrue(function () { return findText("Export success!") !== null }, 2000))
            answerMessage("OK", "Export success!")

        clickName("importBtn", editor)
        typeIntoFileDialog(made)
        var manufacturer = null
        waitFor(function () {
            manufacturer = findText("Journey Audio", editor)
            return manufacturer !== null
        }, "the imported manufacturer is listed")
        click(manufacturer)
        clickText("JA-100", editor)
        clickText("J1", editor)
        var list = find("lvSpecFreq", editor, true)
        var rows = find("specFreqItem", editor)
        waitFor(function () { return rows.count === 100 }, "the band's hundred frequencies are listed")
        var buttons = [find("addSpecFreq", editor, true), find("deleteSpecFreq", editor, true)]
        var faults = coveredWhileScrolling(list, "specRow", buttons, 100)
        compare(faults, [], "no button covers a row")
        var shown = shownRows(list, "specRow", 100)
        var last = shown[shown.length - 1]
        compare(last.index, 99, "the last row is shown")
        compare(last.part.b - last.part.y, last.row.height, "the last row shows whole")
        click(last.row, last.row.width - 20, last.row.height / 2)
        waitFor(function () { return buttons[1].enabled }, "the last row is selected, Delete offered")
        compare(rows.count, 100, "the click added no row")
    }
}
