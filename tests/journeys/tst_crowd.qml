import QtQuick 2.15
import QtTest 1.15

// A crowded network: ten thousand receivers answer the discovery search, with
// the number of open files a usual session allows. The program keeps running,
// lists the units it takes in Unsynced Devices, says once that it takes no
// more (and how many it takes), and its window keeps answering.
JourneyCase {
    name: "Crowd"

    readonly property int crowdUnits: 10000
    // What discovery keeps; the message names it.
    readonly property int takenUnits: 1000
    readonly property string limitText: "More units answer on the network than the program takes: the first "
                                        + takenUnits + " found are listed in Unsynced Devices, further ones are left out."

    // The units in the categories Unsynced Devices last took.
    function listedFoundUnits() {
        var list = find("lvUDDCategory")
        if (!list || !list.categories)
            return 0
        var count = 0
        for (var i = 0; i < list.categories.length; ++i)
            count += list.categories[i].subDevice.length
        return count
    }

    function stats(when) {
        var s = crowd.processStats()
        crowd.report(when + ": RSS " + Math.round(s.rssKb / 1024) + " MB, " + s.threads + " threads, "
                     + s.openFiles + " open files of " + s.fileLimit)
        return s
    }

    // How long the window takes to answer a click: the File menu opening.
    function menuAnswerMs() {
        var header = waitForText("File", mainWindow)
        var since = Date.now()
        click(header)
        waitForText("Open Project")
        var ms = Date.now() - since
        // Escape in the main window (the message box that had the keys is gone).
        program.activate(header)
        waitFor(function () { return program.hasKeyFocus(header) }, "the main window is active")
        if (findText("Open Project") !== null)
            pressKey(Qt.Key_Escape)
        waitForNoText("Open Project")
        return ms
    }

    function cleanupTestCase() {
        crowd.stop()
        stopProgram()
        emulator.stopAll()
    }

    function test_a_ten_thousand_units_answer() {
        verify(crowd.limitOpenFiles(1024), "the usual limit of 1024 open files")
        startProgram()
        var before = stats("before the crowd")
        program.watchStalls()
        verify(crowd.start(crowdUnits), "the crowd of " + crowdUnits + " units runs")

        // Told once, with the limit: as soon as more answer the search than
        // are taken, long before their descriptions are all read.
        answerMessage("OK", limitText)
        // While the units arrive the window answers a click: the File menu opens.
        waitFor(function () { return listedFoundUnits() >= 20 }, "the first units listed", 300000)
        var arriving = listedFoundUnits()
        var arrivingAnswer = menuAnswerMs()
        crowd.report("with " + arriving + " units listed the File menu opened in " + arrivingAnswer + " ms")
        if (arriving >= takenUnits)
            warn("every unit was listed before the File menu was clicked")
        var lastLook = Date.now()
        waitFor(function () {
            if (Date.now() - lastLook > 5000) {
                lastLook = Date.now()
                stats(listedFoundUnits() + " units listed")
            }
            return listedFoundUnits() >= takenUnits
        }, "Unsynced Devices lists the " + takenUnits + " units taken", 300000)
        var during = stats("the units listed")
        crowd.report("Unsynced Devices lists " + listedFoundUnits() + " units")

        // The window answers while the crowd keeps answering searches.
        var answer = menuAnswerMs()
        var stall = program.longestStall()
        crowd.report("the File menu opened in " + answer + " ms; longest turn of the main thread "
                     + stall.wallMs + " ms (" + stall.cpuMs + " ms of its own processor time)")
        if (!program.sanitized()) {
            verify(answer < 3000, "the File menu opens within 3 s, took " + answer + " ms")
            verify(stall.cpuMs < 3000, "no turn of the main thread takes 3 s of its time, took " + stall.cpuMs)
        }
        // A found unit costs no thread and no connection of its own.
        verify(during.threads < before.threads + 40, "threads: " + before.threads + " before, " + during.threads)
        verify(during.openFiles < before.openFiles + 200, "open files: " + before.openFiles + " before, "
               + during.openFiles)

        // A search again (Refresh) brings the same answers: no second message.
        clickName("imgRefresh")
        waitFor(function () { return listedFoundUnits() >= takenUnits }, "listed again after Refresh", 300000)
        wait(3000)
        compare(findText(limitText), null, "the limit is told once")
        stats("after Refresh")
    }
}
