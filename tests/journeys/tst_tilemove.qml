import QtQuick 2.15
import QtTest 1.15

// Monitor, User Defined page: a tile dragged onto another tile of the page
// takes its place, the others move aside (no tile drawn over another), and
// the order is the one the saved project opens with.
LinkingJourney {
    name: "TileMove"

    property string savedPath: ""
    property var movedOrder: []

    function tilesOf(unit) {
        var found = []
        groupPanels().forEach(function (p) {
            findAll("channelLoader", p).forEach(function (t) {
                if (isShown(t) && t.ipAddressValue === unit)
                    found.push(t)
            })
        })
        return found
    }

    function bringOntoPage(unit, count) {
        var adding = addToMonitorPage(unit)
        waitFor(function () { return tilesOf(unit).length === count }, "a tile per channel of " + unit + ": " + pageShown())
        if (isShown(adding))
            clickName("closeBtn", program.windowOf(adding))
    }

    // The panels, left to right, by what they show.
    function order() {
        return pageShown().split("; ")
    }

    function overlapping() {
        var panels = groupPanels()
        for (var i = 0; i < panels.length; ++i) {
            var a = panels[i].mapToItem(null, 0, 0)
            for (var k = i + 1; k < panels.length; ++k) {
                var b = panels[k].mapToItem(null, 0, 0)
                // Neighbours laid out edge to edge may share a border: a tile
                // drawn over another covers a good part of it.
                var across = Math.min(a.x + panels[i].width, b.x + panels[k].width) - Math.max(a.x, b.x)
                var down = Math.min(a.y + panels[i].height, b.y + panels[k].height) - Math.max(a.y, b.y)
                var smaller = Math.min(panels[i].width * panels[i].height, panels[k].width * panels[k].height)
                if (across > 0 && down > 0 && across * down > 0.1 * smaller)
                    return panels[i].objectName + " over " + panels[k].objectName
            }
        }
        return ""
    }

    function test_a_a_dropped_tile_takes_the_place() {
        startProgram()
        var wren = addLinkedUnit("KLV-Q7740")
        var lark = addLinkedUnit("KLV-QD6630")
        showMonitorPage()
        bringOntoPage(wren, 2)
        bringOntoPage(lark, 2)
        var before = []
        waitFor(function () { before = order(); return before.length === 4 }, "four tiles on the page: " + pageShown())
        compare(overlapping(), "", "no tile over another before the move")

        var panels = groupPanels()
        waitForStill(panels[2], "the page stands still")
        dragPanelOnto(panels[0], panels[2])
        var expected = [before[1], before[2], before[0], before[3]]
        waitFor(function () { return JSON.stringify(order()) === JSON.stringify(expected) },
                "the moved tile takes the place it was dropped on: " + pageShown())
        waitForStill(groupPanels()[0], "the page laid out again")
        compare(overlapping(), "", "no tile drawn over another")
        movedOrder = expected

        savedPath = program.tempPath("moved tiles.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(savedPath)
        waitFor(function () { return program.fileExists(savedPath) }, "saved")
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
    }

    function test_b_the_order_survives_a_reopen() {
        verify(savedPath !== "", "a project was saved")
        emulator.stopAll()
        restartProgram()
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(savedPath)
        waitFor(function () { return mainWindow.title === "Spectrall - moved tiles" }, "opened again")
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
        showMonitorPage()
        waitFor(function () { return order().length === 4 }, "four tiles on the page: " + pageShown())
        compare(JSON.stringify(order()), JSON.stringify(movedOrder), "the order the tiles were left in")
        compare(overlapping(), "", "no tile over another")
    }
}
