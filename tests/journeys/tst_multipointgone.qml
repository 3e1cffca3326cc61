import QtQuick 2.15
import QtTest 1.15

// A multipoint group of three Wren receivers (their first channel in MP01,
// multipoint on) whose playing member goes away: switched off, unlinked,
// moved to another address or deleted. The others must not wait for it: the
// strongest of those left plays within the hold time, and the one that went
// away is muted by the group when it comes back. Then the program stops
// deciding for the group (another project opened with multipoint off, New
// Project, File > Exit): every output the group muted plays again on the
// units. The mutes are read from the units.
LinkingJourney {
    name: "MultipointGone"

    property string player: ""
    property string unitB: ""
    property string unitC: ""
    property string groupsPath: ""

    readonly property int playingDbm: -60
    readonly property int strongDbm: -50
    readonly property int weakDbm: -90
    readonly property string closeQuestion: "Are you sure to close current project without saving?"

    function initTestCase() {
        // A unit that goes quiet is taken as offline within about a second.
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // The mutes of the first channel of the units, "plays" or "muted" each.
    function mutesOf(units) {
        return units.map(function (u) { return emulator.isMuted(u, 1) ? "muted" : "plays" }).join(" ")
    }

    function waitForMutesOf(units, expected, what, timeout) {
        waitFor(function () { return mutesOf(units) === expected },
                what + ": " + expected + " (now " + mutesOf(units) + ")", timeout === undefined ? 15000 : timeout)
    }

    function linkQuestion() {
        return find("linkMenuContent", null, true)
    }

    // Answers the link question keeping the program's settings.
    function answerLinkQuestion() {
        var menu = linkQuestion()
        waitForStill(menu, "the link question")
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return linkQuestion() !== menu }, "the link question answered")
    }

    function relinkOnOwnRow(unit) {
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        answerLinkQuestion()
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again: " + unit, 60000)
        waitForUnitAnswers(unit)
    }

    function test_a_three_receivers_in_a_group() {
        startProgram()
        switchMultipointOn()
        player = addUnitSendingLevels("KLV-Q7740")
        unitB = addUnitSendingLevels("KLV-Q7740")
        unitC = addUnitSendingLevels("KLV-Q7740")
        pin(player, playingDbm)
        pin(unitB, weakDbm)
        pin(unitC, weakDbm)
        ;[player, unitB, unitC].forEach(function (u) { chooseGroup(u, 1, "MP01") })
        answerLateUpdateBoxes([player, unitB, unitC])
        waitForMutesOf([player, unitB, unitC], "plays muted muted", "the strongest of three plays")
    }

    function test_b_the_others_play_when_the_player_goes_data() {
        return [
            { tag: "switched off", how: "off" },
            { tag: "unlinked", how: "unlink" },
            { tag: "moved to another address", how: "move" },
            { tag: "deleted", how: "delete" }
        ]
    }

    function test_b_the_others_play_when_the_player_goes(data) {
        verify(player !== "", "the group of three")
        var units = [player, unitB, unitC]
        // The player plays again (a weak receiver playing is left for a
        // better one after the hold time).
        pin(player, playingDbm)
        pin(unitB, weakDbm)
        pin(unitC, weakDbm)
        waitForMutesOf(units, "plays muted muted", "the player plays before it goes")
        waitForUnitAnswers(player)

        var moved = ""
        if (data.how === "off") {
            emulator.switchOff(player)
            waitFor(function () { return isGrey(player) }, "shown offline: " + player)
        } else if (data.how === "unlink") {
            rightClick(unitRowPart("imgItemMatchedStatus", player))
            clickText("Unlink")
            waitFor(function () { return unitRow(player) !== null && !isLinked(unitRow(player)) }, "unlinked")
        } else if (data.how === "move") {
            moved = emulator.moveTo(player)
            verify(moved !== "" && moved !== player, "moved to a new address")
            waitFor(function () { return isGrey(player) || linkQuestion() !== null }, "gone from " + player, 60000)
        } else {
            deleteUnitRow(unitRow(player))
            waitFor(function () { return unitRow(player) === null }, "the row deleted")
        }
        // Another member becomes strong: it plays, the third stays muted.
        pin(unitB, strongDbm)
        waitForMutesOf([unitB, unitC], "plays muted", "the strong one left plays (" + data.tag + ")", 10000)

        // Back again, the one that went is muted by the group.
        if (data.how === "off") {
            emulator.switchOn(player)
            waitFor(function () { return isLinked(unitRow(player)) && isNotGrey(player) }, "back: " + player, 60000)
        } else if (data.how === "unlink") {
            relinkOnOwnRow(player)
        } else if (data.how === "move") {
            waitFor(function () { return linkQuestion() !== null }, "asked how to link the unit at its new address",
                    60000)
            answerLinkQuestion()
            player = moved
            waitFor(function () { return isLinked(unitRow(player)) && isNotGrey(player) }, "linked at " + player)
        } else {
            emulator.stop(player)
            player = ""
            return
        }
        waitFor(function () { return emulator.levelInterval(player) > 0 }, "sending levels again: " + player, 60000)
        waitForMutesOf([player, unitB, unitC], "muted plays muted", "the one back is muted (" + data.tag + ")")
    }

    // ---- The program stops deciding for the group ----

    function makeGroupOfThree() {
        var units = [unitB, unitC, player]
        pin(unitB, playingDbm)
        pin(unitC, weakDbm)
        pin(player, weakDbm)
        waitForMutesOf(units, "plays muted muted", "two of three muted")
    }

    function saveAs(name) {
        var path = program.tempPath(name + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, "saved as " + name)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        return path
    }

    function openAndLink(path, name, units) {
        chooseMenu("File", "Open Project")
        if (cameTrue(function () { return findText(closeQuestion) !== null }, 2000))
            answerMessage("OK", closeQuestion)
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, "the project open again")
        waitFor(function () { return units.every(function (u) { return unitRow(u) !== null }) }, "the units listed",
                60000)
        var questions = 0
        while (cameTrue(function () { return linkQuestion() !== null }, questions === 0 ? 60000 : 15000)) {
            verify(questions < units.length, "no more link questions than units")
            answerLinkQuestion()
            ++questions
        }
        units.forEach(function (u) {
            waitFor(function () { return isLinked(unitRow(u)) }, "linked again: " + u, 60000)
            waitFor(function () { return emulator.levelInterval(u) > 0 }, "told to send levels: " + u, 60000)
        })
        answerLateUpdateBoxes(units)
    }

    function test_c_nothing_stays_muted_when_the_program_lets_go_data() {
        return [
            { tag: "a project with multipoint off opened", how: "open" },
            { tag: "New Project", how: "new" },
            { tag: "File > Exit", how: "exit" }
        ]
    }

    function test_c_nothing_stays_muted_when_the_program_lets_go(data) {
        if (player === "") {
            player = addUnitSendingLevels("KLV-Q7740")
            pin(player, weakDbm)
            chooseGroup(player, 1, "MP01")
            answerLateUpdateBoxes([unitB, unitC, player])
        }
        var units = [unitB, unitC, player]
        if (groupsPath === "") {
            makeGroupOfThree()
            groupsPath = saveAs("Groups")
        } else {
            openAndLink(groupsPath, "Groups", units)
            makeGroupOfThree()
        }
        waitForUnitAnswers(unitB)

        if (data.how === "open") {
            chooseMenu("File", "Open Project")
            if (cameTrue(function () { return findText(closeQuestion) !== null }, 2000))
                answerMessage("OK", closeQuestion)
            typeIntoFileDialog(program.tempPath("Plain.splproj"))
            waitFor(function () { return mainWindow.title === "Spectrall - Plain" }, "the project without groups open")
            waitFor(function () { return !appController.getMultiPointChecked() }, "multipoint off")
            waitForMutesOf(units, "plays plays plays", "every output plays with multipoint off")
        } else if (data.how === "new") {
            chooseMenu("File", "New Project")
            if (cameTrue(function () { return findText(closeQuestion) !== null }, 2000))
                answerMessage("OK", closeQuestion)
            waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "a new project")
            waitForMutesOf(units, "plays plays plays", "every output plays in the new project")
        } else {
            chooseMenu("File", "Exit")
            waitFor(function () { return findText(closeQuestion) !== null || !mainWindow.visible },
                    "the program closes or asks")
            if (findText(closeQuestion) !== null)
                answerMessage("OK", closeQuestion)
            waitFor(function () { return !mainWindow.visible }, "the window closed")
            stopProgram()
            // The program is gone: what the units hold now is what it left.
            waitForMutesOf(units, "plays plays plays", "every output plays once the program has ended", 5000)
        }
    }
}
