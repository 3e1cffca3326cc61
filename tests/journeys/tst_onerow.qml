import QtQuick 2.15
import QtTest 1.15

// A unit is one row of the Device List whatever way it comes back: a unit
// unlinked and dropped again from Unsynced Devices, on a row of another
// kind, on a row of another unit of its kind, on its own row or on the
// empty area, is linked on its own row and gets no second one. A project
// with a charger's tiles on a Monitor page, opened and linked again, keeps
// its tiles on the bays they showed, and closes without a question.
LinkingJourney {
    name: "OneRow"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    property string wren: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // The rows of the Device List that show the address.
    function rowsOf(unit) {
        var rows = []
        var icons = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < icons.length; ++i) {
            var row = icons[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && findText(unit, row) !== null && rows.indexOf(row) < 0)
                rows.push(row)
        }
        return rows
    }

    function unlink(unit) {
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
        clickName("maRefresh")
    }

    // A question how to link, answered "Device", when it comes.
    function answerLinkQuestion() {
        var menu = find("linkMenuContent", null, true)
        if (menu === null)
            return false
        clickName("control", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
        return true
    }

    function test_a_one_row_per_unit_data() {
        return [
            { tag: "charger onto a Wren's row", model: "KLV-PWR6N", onto: "wren" },
            { tag: "Lark onto a Wren's row", model: "KLV-QD6630", onto: "wren" },
            { tag: "charger onto its own row", model: "KLV-PWR6N", onto: "own" },
            { tag: "Lark onto its own row", model: "KLV-QD6630", onto: "own" },
            { tag: "charger onto the empty area", model: "KLV-PWR6N", onto: "blank" },
            { tag: "Lark onto the empty area", model: "KLV-QD6630", onto: "blank" }
        ]
    }

    function test_a_one_row_per_unit(data) {
        if (!program.running)
            startProgram()
        if (wren === "")
            wren = addLinkedUnit("KLV-Q7740")
        var unit = addLinkedUnit(data.model)
        var identity = emulator.identity(unit)
        unlink(unit)
        var found = waitForFoundRow(unit)
        emulator.clearReceived(wren)
        if (data.onto === "wren")
            platformDragTo(found, waitForUnitRow(wren), 200, 12)
        else if (data.onto === "own")
            platformDragTo(found, waitForUnitRow(unit), 200, 12)
        else
            platformDragTo(found, waitForName("blankDropArea"), 20, 20)
        waitFor(function () {
            answerLinkQuestion()
            return rowsOf(unit).some(isLinked)
        }, "the unit linked again", 60000)
        waitForUnitAnswers(unit)
        waitForRendering(mainWindow.contentItem, 2000)
        compare(rowsOf(unit).length, 1, "one row of " + unit + " (" + identity + ")")
        verify(isLinked(unitRow(unit)), "its row linked")
        compare(emulator.identity(unit), identity, "the same unit")
        verify(isLinked(unitRow(wren)), "the Wren keeps its link")
        ;["sprcm", "sprch", "sprrx", "sprad", "sprgr", "sprtx", "snetw"].forEach(function (word) {
            compare(emulator.count(wren, word), 0, word + " to the Wren")
        })
        // The list keeps room for the next cases.
        deleteUnitRow(unitRow(unit))
        waitFor(function () { return rowsOf(unit).length === 0 }, "deleted: " + unit)
        emulator.stop(unit)
    }

    // ---- A charger's tiles on a Monitor page past the first ----

    function makeMonitorPage(name) {
        clickName("monitorSettingArea", find("monitorWindowView"))
        var settings = waitForName("idDLMonitorSetting")
        waitForStill(settings, "Monitor Settings")
        clickName("addMoinitor", settings)
        var input = waitForName("ftInput", settings)
        focusOn(input)
        typeInto(input, name, true)
        pressKey(Qt.Key_Return)
        waitFor(function () { return findText(name, find("lvMonitorPageNameList", settings)) !== null },
                "Monitor Settings list the new page: " + name)
        clickName("imgMonitorSettingCloseButton", settings)
        waitFor(function () { return !isShown(settings) }, "Monitor Settings closed")
    }

    function chooseMonitorPage(name) {
        var view = find("monitorWindowView")
        clickName("btnMonitorArea", view)
        var list = waitForName("lvMonitorPopup")
        waitFor(function () { return isShown(list) }, "the page menu open")
        var entry = null
        waitFor(function () {
            for (var i = 0; i < list.count && entry === null; ++i) {
                var e = find("pageEntry" + i, list)
                if (e && String(e.text) === name)
                    entry = e
            }
            return entry !== null
        }, "the page menu offers " + name)
        waitForStill(entry, "the page's entry")
        click(entry)
        waitFor(function () { return !isShown(list) }, "the page menu closed")
        waitFor(function () { return String(find("txtMonitorChoosen", view).text) === name }, "the page shown: " + name)
    }

    function pageTiles(unit) {
        var found = []
        groupPanels().forEach(function (p) {
            findAll("channelLoader", p).forEach(function (t) {
                if (isShown(t) && t.ipAddressValue === unit)
                    found.push(t)
            })
        })
        return found
    }

    // What the file's Monitor pages hold for the unit's tiles: page name,
    // bay and the channel the tile points at, one text each.
    function fileTiles(path, unit) {
        var tiles = []
        var walk = function (value, page) {
            if (value === null || typeof value !== "object")
                return
            if (value.ipaddr === unit && value.channel_id !== undefined)
                tiles.push("page " + page + " bay " + value.charger_no + " channel " + value.channel_id)
            for (var key in value)
                walk(value[key], page)
        }
        var pages = JSON.parse(program.readFile(path)).monitor_window.mon_page_list
        for (var i = 0; i < pages.length; ++i)
            walk(pages[i], i)
        tiles.sort()
        return tiles
    }

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
    }

    function exitAsks() {
        chooseMenu("File", "Exit")
        waitFor(function () { return findText(closeQuestion) !== null || !mainWindow.visible },
                "the program closes or asks")
        return findText(closeQuestion) !== null
    }

    function openAndLinkKeepingTheDevices(path, units) {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        var menu = waitForName("linkMenuContent", null, startTimeout)
        units.forEach(function (u) { waitForFoundRow(u) })
        menu = waitForName("linkMenuContent", null, startTimeout)
        clickName("control", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
        units.forEach(function (u) {
            waitFor(function () { return isLinked(unitRow(u)) }, "linked: " + u, 60000)
            waitForUnitAnswers(u)
        })
        waitForRendering(mainWindow.contentItem, 2000)
    }

    function test_b_tiles_keep_their_bays_over_a_link() {
        if (program.running)
            stopProgram()
        emulator.stopAll()
        startProgram()
        wren = addLinkedUnit("KLV-Q7740")
        var charger = addLinkedUnit("KLV-PWR6N")
        // The charger unlinked and dropped on the Wren's row.
        unlink(charger)
        platformDragTo(waitForFoundRow(charger), waitForUnitRow(wren), 200, 12)
        waitFor(function () {
            answerLinkQuestion()
            return rowsOf(charger).some(isLinked)
        }, "the charger linked again", 60000)
        waitForUnitAnswers(charger)

        showMonitorPage()
        makeMonitorPage("Bays")
        chooseMonitorPage("Bays")
        var adding = addToMonitorPage(charger)
        waitFor(function () { return pageTiles(charger).length === 2 }, "a tile per bay on the page: " + pageShown())
        if (isShown(adding))
            clickName("closeBtn", program.windowOf(adding))
        var first = program.tempPath("Bays.splproj")
        saveAs(first)
        var saved = fileTiles(first, charger)
        compare(saved.length, 2, "the file holds the charger's tiles: " + JSON.stringify(saved))
        verify(!exitAsks(), "Exit right after Save asks nothing")
        stopProgram()

        // Opened again and linked keeping the devices' settings: nothing changed.
        startProgram()
        openAndLinkKeepingTheDevices(first, [wren, charger])
        var asks = exitAsks()
        if (asks)
            answerMessage("Cancel", closeQuestion)
        verify(!asks, "Exit after opening and linking asks nothing")
        stopProgram()

        // The same once more, saved under another name: the tiles point at the bays they did.
        startProgram()
        openAndLinkKeepingTheDevices(first, [wren, charger])
        var second = program.tempPath("Bays2.splproj")
        saveAs(second)
        compare(fileTiles(second, charger), saved, "the tiles point at the bays they did")
        stopProgram()
    }
}
