import QtQuick 2.15
import QtTest 1.15

// A project with more linked receivers than the Device List and Online
// Device(s) show at once, saved and opened again (File menu, the file
// dialog): the user answers each link question the program asks, then finds
// every unit linked and online in the Device List (scrolled to its row) and
// a tile for each of its channels on Online Device(s) (scrolled to them).
LinkingJourney {
    name: "Reopen"

    readonly property int unitCount: 13
    property var units: []

    // ---- What the user sees ----

    function scrollDeviceListTo(unit) {
        var row = seekRow(unit)
        verify(row !== null, "the row of " + unit + " is found by scrolling the Device List")
        return row
    }

    // Online as the user sees it: linked, its model and band not grey.
    function shownOnline(row) {
        return isLinked(row) && String(find("textItemColumnModelBand", row).color) !== "#969696"
    }

    // The units with a tile for each of their two channels inside the shown
    // part of Online Device(s).
    function unitsWithTilesInView() {
        var view = onlineView()
        return units.filter(function (u) {
            return onlineTiles(u).filter(function (t) { return insideView(t, view) }).length === 2
        })
    }

    // The units whose tiles the user meets going down Online Device(s) from its top.
    function unitsMetOnline() {
        var view = onlineView()
        var met = []
        function look() {
            unitsWithTilesInView().forEach(function (u) {
                if (met.indexOf(u) < 0)
                    met.push(u)
            })
        }
        if (!view.atYBeginning)
            scrollOnlineToTheTop()
        look()
        for (var turns = 0; turns < 100 && !view.atYEnd; ++turns) {
            mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
            waitForOnlineStill()
            look()
        }
        return met
    }

    function linkQuestionShown() {
        return find("linkMenuContent", null, true) !== null
    }

    // ---- The journey ----

    function test_a_linked_units_saved() {
        startProgram()
        // Each unit is folded once linked, so that the next one can be
        // dropped on the list's empty area below the rows. Folding is not
        // saved: the project opens with every row unfolded, more than the
        // list shows at once.
        for (var i = 0; i < unitCount; ++i) {
            var unit = addLinkedUnit("KLV-Q7740")
            click(unitRowPart("imgItemToggleControl", unit))
            units.push(unit)
        }
        units.forEach(function (u) {
            verify(shownOnline(scrollDeviceListTo(u)), "online before the save: " + u)
        })
        showTab("Monitor")
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(units[0]).length === 2 }, "the first unit's tiles")
        waitForOnlineStill()
        compare(unitsMetOnline().sort().join(" "), units.slice().sort().join(" "),
                "every unit's tiles on Online Device(s) before the save")
        showTab("Device List")
    }

    // The project is opened again in the program that saved it, and after
    // the program was closed and started again.
    function test_b_opened_again_every_unit_is_back_data() {
        return [
            { tag: "in the same run", name: "Thirteen", restart: false },
            { tag: "after a restart", name: "Thirteen2", restart: true }
        ]
    }

    function test_b_opened_again_every_unit_is_back(data) {
        var path = program.tempPath(data.name + ".splproj")
        showTab("Device List")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved")
        waitFor(function () { return mainWindow.title === "Spectrall - " + data.name }, "named after the file")
        if (data.restart)
            restartProgram()

        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + data.name }, "the project open again")
        // (The first link question scrolls the list to its unit's row.)
        waitFor(function () { return units.some(function (u) { return unitRow(u) !== null }) }, "the units listed again", 60000)

        // Each question the program asks is answered keeping the project's
        // settings; one answer may serve every unit found by then.
        var questions = 0
        while (cameTrue(linkQuestionShown, questions === 0 ? 60000 : 15000)) {
            verify(questions < units.length, "no more link questions than units")
            var menu = waitForName("linkMenuContent")
            clickName("control01", menu)
            answerMessage("OK", "Are you Sure?")
            waitFor(function () { return find("linkMenuContent", null, true) !== menu }, "the link question answered")
            ++questions
        }

        // (A row is rebuilt as its unit's details come in: it is looked for again.)
        var notBack = []
        units.forEach(function (u) {
            scrollDeviceListTo(u)
            if (!cameTrue(function () {
                var row = rowInView(u)
                return row !== null && shownOnline(row)
            }, 10000))
                notBack.push(u)
        })
        compare(notBack.join(" "), "", "every unit online and linked again in the Device List")

        showTab("Monitor")
        clickText("Online Device(s)")
        waitFor(function () { return unitsWithTilesInView().length > 0 }, "tiles on Online Device(s)")
        waitForOnlineStill()
        var met = unitsMetOnline()
        compare(units.filter(function (u) { return met.indexOf(u) < 0 }).join(" "), "",
                "every unit's tiles on Online Device(s) after the open")
        showTab("Device List")
    }
}
