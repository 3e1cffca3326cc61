import QtQuick 2.15
import QtTest 1.15

// "Close Project" asks only about what the user changed: linked units keep
// sending live readings (levels, battery, a charger's bays with their rate
// and time), and none of them makes a saved project look changed, neither
// right after Save nor after the project is opened again and relinked; a
// channel renamed by the user still asks.
LinkingJourney {
    name: "Unsaved"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    property var units: []
    property string path: ""

    function initTestCase() {
        // Level notifications every few tenths of a second.
        program.setUnitTiming(500, 0, 200, 1000)
    }

    function questionShown() {
        return findText(closeQuestion) !== null
    }

    // The bays of the charger as the Device List holds them: [rate, time] each.
    function listedBays(charger) {
        var categories = find("lvDeviceListCategory", mainWindow).model
        var bays = []
        for (var c = 0; c < categories.length; ++c) {
            var devices = categories[c].subDevice
            for (var d = 0; d < devices.length; ++d) {
                if (devices[d].ipAddress !== charger)
                    continue
                var channels = devices[d].channelsList
                for (var k = 0; k < channels.length; ++k) {
                    var ports = channels[k].chargerPortLst
                    for (var p = 0; p < ports.length; ++p)
                        bays.push([ports[p].chargerRate, ports[p].chargerTime])
                }
            }
        }
        return bays
    }

    // Every unit reports readings other than those saved: levels, RF and
    // battery of the receivers, and a charging bay whose rate and time moved
    // on (told at once, or found by the program's own queries).
    function pinLiveReadings(step, tell) {
        for (var i = 0; i < units.length; ++i) {
            var unit = units[i]
            if (emulator.model(unit) === "KLV-PWR6N") {
                // The first charger unit's answer: 1, unit, status, error,
                // bays, then six values a bay; bay 1 is charging.
                var status = emulator.answer(unit, "gschg", "1")
                status[9] = String(40 + step)
                status[10] = String(90 - step)
                emulator.setAnswer(unit, "gschg", "1", status)
                if (tell)
                    emulator.notify(unit, "nschg", status)
            } else {
                emulator.setLevels(unit, 1, { rxLevel: 5 + step, antennaA: 6 + step, antennaB: 4 + step,
                                              battery: 2 + step % 2, mute: false })
            }
        }
    }

    // Waits until the program holds the charger's bay pinned for the step.
    function waitForLiveReadings(step) {
        units.forEach(function (unit) {
            if (emulator.model(unit) === "KLV-PWR6N") {
                waitFor(function () {
                    return listedBays(unit).some(function (b) { return b[0] === 40 + step && b[1] === 90 - step })
                }, "the charging bay's rate and time taken: " + unit + " " + JSON.stringify(listedBays(unit)))
            }
        })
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

    // Opens the saved project; each of its units is online, and for each
    // the user keeps the project's settings.
    function openKeepingProjectSettings() {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        waitFor(function () {
            var menu = find("linkMenuContent", null, true)
            if (menu !== null) {
                clickName("control01", menu)
                answerMessage("OK", "Are you Sure?")
            }
            return units.every(function (u) { return isLinked(unitRow(u)) })
        }, "every unit linked again", startTimeout)
        units.forEach(function (u) { waitForUnitAnswers(u) })
    }

    // File > Exit: the program closes without a question, or the question
    // comes; returns whether it came.
    function exitAsks() {
        chooseMenu("File", "Exit")
        waitFor(function () { return questionShown() || !mainWindow.visible }, "the program closes or asks")
        return questionShown()
    }

    function test_a_saved_project_closes_without_a_question() {
        startProgram()
        units = [addLinkedUnit("KLV-QD6630"), addLinkedUnit("KLV-Q7740"), addLinkedUnit("KLV-PWR6N")]
        path = saveAs("Live.splproj")
        pinLiveReadings(1, true)
        waitForLiveReadings(1)
        verify(!exitAsks(), "Exit right after Save asks nothing")
        stopProgram()
    }

    function test_b_opened_and_relinked_closes_without_a_question() {
        if (program.running)
            stopProgram()
        startProgram()
        // The units report other readings than the file holds when they are linked again.
        pinLiveReadings(2, false)
        openKeepingProjectSettings()
        waitForLiveReadings(2)
        verify(!exitAsks(), "Exit after opening and relinking asks nothing")
        stopProgram()
    }

    // The channel row of a unit row, by its place on screen (0: top).
    function channelRowAt(row, index) {
        var names = findAll("itemColumnChannelName", row).filter(function (t) { return isShown(t) })
        names.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        var channel = names[index]
        while (channel && String(channel.objectName).indexOf("rowItemUnitListDetailContent_") !== 0)
            channel = channel.parent
        return channel
    }

    function test_c_a_renamed_channel_still_asks() {
        if (program.running)
            stopProgram()
        startProgram()
        openKeepingProjectSettings()
        var wren = units[1]
        var row = unitRow(wren)
        typeInto(find("itemColumnChannelName", channelRowAt(row, 0), true), "VOX", true)
        pressKey(Qt.Key_Return)
        answerMessage("OK", "Do you want to update this?")
        waitFor(function () { return emulator.channelName(wren, 1) === "VOX" }, "the unit got the name")
        verify(exitAsks(), "a renamed channel asks")
        answerMessage("Cancel", closeQuestion)
        waitForNoText(closeQuestion)
        verify(mainWindow.visible, "the program goes on")
        // Saved, it closes without asking again.
        chooseMenu("File", "Save")
        waitFor(function () { return program.readFile(path).indexOf("\"VOX\"") >= 0 }, "the name is saved")
        verify(!exitAsks(), "Exit after Save asks nothing")
        stopProgram()
    }
}
