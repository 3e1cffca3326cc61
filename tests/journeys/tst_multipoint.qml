import QtQuick 2.15
import QtTest 1.15

// Multipoint switching as the user sets it up: multipoint switched on in
// Project Properties, the first channel of two Wren receivers put into
// group MP01 in the Device List's Multi Point cells. Within the group the
// program keeps the receiver with the better RF playing and mutes the
// other; the units' levels are pinned, the mutes read from the units.
// The groups hold across a save, a restart and an open (the units linked
// again keeping the program's settings), and across linking and relinking
// another unit.
LinkingJourney {
    name: "Multipoint"

    property string unitA: ""
    property string unitB: ""
    property string charger: ""
    property string unitC: ""

    readonly property int strongDbm: -60
    readonly property int weakDbm: -90

    // ---- What the user sees and the units hold ----

    // The mutes of both units' first channel: "A B", each "muted" or "plays".
    function mutes() {
        return [unitA, unitB].map(function (u) { return emulator.isMuted(u, 1) ? "muted" : "plays" }).join(" ")
    }

    function waitForMutes(expected, what) {
        waitFor(function () { return mutes() === expected }, what + ": " + expected + " (now " + mutes() + ")", 15000)
    }

    // The group codes the project file gives the units' channels,
    // "unit chN: code" each, in the units' order.
    function groupsInFile(path, units) {
        var project = JSON.parse(program.readFile(path))
        var found = []
        function walk(value) {
            if (Array.isArray(value)) {
                value.forEach(walk)
                return
            }
            if (value === null || typeof value !== "object")
                return
            if (Array.isArray(value.channel_list)) {
                var text = JSON.stringify(value)
                var unit = units.filter(function (u) { return text.indexOf("\"ipaddr\":\"" + u + "\"") >= 0 })[0]
                if (unit !== undefined) {
                    value.channel_list.forEach(function (c) {
                        found.push({ unit: unit, rx: c.ch_rx, mp: String(c.multi_point_name) })
                    })
                }
                return
            }
            Object.keys(value).forEach(function (k) { walk(value[k]) })
        }
        walk(project)
        found.sort(function (a, b) {
            return units.indexOf(a.unit) - units.indexOf(b.unit) || Number(a.rx) - Number(b.rx)
        })
        return found.map(function (f) { return f.unit + " ch" + f.rx + ": " + f.mp }).join(", ")
    }

    function saveAs(name) {
        var path = program.tempPath(name + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, "saved as " + name)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        return path
    }

    function linkQuestionShown() {
        return find("linkMenuContent", null, true) !== null
    }

    // Opens the project and answers every link question keeping the
    // program's settings ("Software").
    function openAndLink(path, name, units) {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, "the project open again")
        waitFor(function () { return units.every(function (u) { return unitRow(u) !== null }) }, "the units listed", 60000)
        var questions = 0
        while (cameTrue(linkQuestionShown, questions === 0 ? 60000 : 15000)) {
            verify(questions < units.length, "no more link questions than units")
            var menu = waitForName("linkMenuContent")
            clickName("control01", menu)
            answerMessage("OK", "Are you Sure?")
            waitFor(function () { return find("linkMenuContent", null, true) !== menu }, "the link question answered")
            ++questions
        }
        units.forEach(function (u) {
            waitFor(function () { return isLinked(unitRow(u)) }, "linked again: " + u, 60000)
            waitFor(function () { return emulator.levelInterval(u) > 0 }, "told to send levels: " + u, 60000)
        })
    }

    // ---- The journey ----

    function test_a_groups_made_by_hand_switch() {
        startProgram()
        switchMultipointOn()
        unitA = addUnitSendingLevels("KLV-Q7740")
        unitB = addUnitSendingLevels("KLV-Q7740")
        pin(unitA, strongDbm)
        pin(unitB, weakDbm)
        chooseGroup(unitA, 1, "MP01")
        chooseGroup(unitB, 1, "MP01")
        answerLateUpdateBoxes([unitA, unitB])
        waitForMutes("plays muted", "the weaker receiver muted")
        pin(unitA, weakDbm)
        pin(unitB, strongDbm)
        waitForMutes("muted plays", "switched to the stronger receiver")
    }

    function test_b_groups_read_from_a_project_switch_data() {
        return [ { tag: "1" }, { tag: "2" }, { tag: "3" }, { tag: "4" } ]
    }

    // The group is kept across a save, a restart and an open, and switches
    // once its units are linked again. (Run several times: the loss of the
    // groups came and went.)
    function test_b_groups_read_from_a_project_switch(data) {
        verify(unitA !== "" && groupShown(unitA, 1) === "MP01", "the groups made by hand")
        var name = "Multi" + data.tag
        // Before the save the first unit plays, the second is muted.
        pin(unitA, strongDbm)
        pin(unitB, weakDbm)
        waitForMutes("plays muted", "the weaker receiver muted before the save")
        var path = saveAs(name)
        compare(groupsInFile(path, [unitA, unitB]), unitA + " ch1: 1, " + unitA + " ch2: 0, " + unitB + " ch1: 1, " +
                unitB + " ch2: 0", "the groups in the saved file")

        restartProgram()
        openAndLink(path, name, [unitA, unitB])
        compare(groupsShown([unitA, unitB]), unitA + " ch1: MP01, " + unitA + " ch2: Select MP, " + unitB +
                " ch1: MP01, " + unitB + " ch2: Select MP", "the groups shown after the open")

        // The muted receiver becomes the strong one: the group switches.
        pin(unitA, weakDbm)
        pin(unitB, strongDbm)
        waitForMutes("muted plays", "switched to the stronger receiver after the open")
        compare(groupsShown([unitA, unitB]), unitA + " ch1: MP01, " + unitA + " ch2: Select MP, " + unitB +
                " ch1: MP01, " + unitB + " ch2: Select MP", "the groups shown after the switch")
        var again = saveAs(name + "b")
        compare(groupsInFile(again, [unitA, unitB]), unitA + " ch1: 1, " + unitA + " ch2: 0, " + unitB + " ch1: 1, " +
                unitB + " ch2: 0", "the groups saved again")
    }

    // ---- Other units linked, units relinked, channels leaving ----

    function groupsAsMade() {
        return unitA + " ch1: MP01, " + unitA + " ch2: Select MP, " + unitB + " ch1: MP01, " + unitB + " ch2: Select MP"
    }

    // The group still switches both ways between its two receivers.
    function checkGroupSwitches(what) {
        pin(unitA, strongDbm)
        pin(unitB, weakDbm)
        waitForMutes("plays muted", what + ": the weaker receiver muted")
        pin(unitA, weakDbm)
        pin(unitB, strongDbm)
        waitForMutes("muted plays", what + ": switched to the stronger receiver")
    }

    function relinkOnOwnRow(unit, choice) {
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        clickName(choice, waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again: " + unit, 60000)
        if (choice === "control02")
            answerFrequencyWrites(unit)
        waitForUnitAnswers(unit)
    }

    function test_c_linking_keeps_the_groups_data() {
        return [
            { tag: "a charger dropped on the empty area", kind: "charger" },
            { tag: "the charger unlinked and dropped on a receiver's row", kind: "charger again" },
            { tag: "the muted receiver relinked keeping the program's settings", kind: "relink", choice: "control01" },
            { tag: "the muted receiver relinked keeping the device's settings", kind: "relink", choice: "control" },
            { tag: "the muted receiver relinked keeping the device's but not its frequencies", kind: "relink",
              choice: "control02" }
        ]
    }

    // Linking another unit, or a member of the group again, leaves every
    // group as it was: shown, switching, and no output muted outside it.
    function test_c_linking_keeps_the_groups(data) {
        verify(groupShown(unitA, 1) === "MP01" && groupShown(unitB, 1) === "MP01", "the groups of the open project")
        pin(unitA, weakDbm)
        pin(unitB, strongDbm)
        waitForMutes("muted plays", "before the link")
        if (data.kind === "charger") {
            clickText("Device List")
            charger = startUnit("KLV-PWR6N")
            platformDragTo(waitForFoundRow(charger), waitForName("blankDropArea"), 20, 20)
            waitFor(function () { return isLinked(unitRow(charger)) }, "linked: " + charger, 60000)
            waitForUnitAnswers(charger)
        } else if (data.kind === "charger again") {
            verify(charger !== "", "the charger of the case before")
            rightClick(unitRowPart("imgItemMatchedStatus", charger))
            clickText("Unlink")
            waitFor(function () { return unitRow(charger) !== null && !isLinked(unitRow(charger)) }, "unlinked")
            clickName("maRefresh")
            platformDragTo(waitForFoundRow(charger), unitRow(unitA))
            waitForUnitRow(charger)
            waitForUnitAnswers(charger)
        } else {
            relinkOnOwnRow(unitA, data.choice)
        }
        answerLateUpdateBoxes([unitA, unitB])
        compare(groupsShown([unitA, unitB]), groupsAsMade(), "the groups shown after the link")
        waitForMutes("muted plays", "after the link")
        checkGroupSwitches("after the link")
        compare(groupsShown([unitA, unitB]), groupsAsMade(), "the groups shown after the switch")
    }

    // A channel the group had muted plays again once it leaves the group,
    // by the user's choice or by a frequency of its own the unit reports;
    // its cell shows it out of the group.
    function test_d_a_channel_leaving_its_group_plays_data() {
        return [ { tag: "\"Select MP\" chosen", how: "choice" }, { tag: "a frequency of its own", how: "frequency" } ]
    }

    function test_d_a_channel_leaving_its_group_plays(data) {
        if (groupShown(unitA, 1) !== "MP01")
            chooseGroup(unitA, 1, "MP01")
        answerLateUpdateBoxes([unitA, unitB])
        // The group switches both ways first, so that the muting seen next
        // is a switch of the group (a channel that has just rejoined is not
        // muted until the group switches).
        pin(unitA, strongDbm)
        pin(unitB, weakDbm)
        waitForMutes("plays muted", "the stronger receiver plays")
        pin(unitA, weakDbm)
        pin(unitB, strongDbm)
        waitForMutes("muted plays", "the weaker receiver muted")
        if (data.how === "choice") {
            chooseGroup(unitA, 1, "Select MP")
        } else {
            var hz = Number(emulator.frequency(unitA, 1)) + 2000000
            emulator.notify(unitA, "nprrx", ["1", String(hz), "", ""])
            waitFor(function () { return groupShown(unitA, 1) === "Select MP" }, "shown out of the group")
        }
        waitForMutes("plays plays", "the channel out of the group plays")
        // The rows are made again when a channel leaves: read the other's
        // cell once it is there.
        waitFor(function () { return multipointCells(unitB).length >= 1 }, "the Multi Point cells of " + unitB)
        compare(groupShown(unitB, 1), "MP01", "the other stays in the group")
    }

    // ---- A channel that leaves a group of three and joins it again ----

    // The mutes of the first channel of the given units, as mutes() gives.
    function mutesOf(units) {
        return units.map(function (u) { return emulator.isMuted(u, 1) ? "muted" : "plays" }).join(" ")
    }

    function waitForMutesOf(units, expected, what) {
        waitFor(function () { return mutesOf(units) === expected },
                what + ": " + expected + " (now " + mutesOf(units) + ")", 15000)
    }

    // The two that remain keep the one that plays while it is away, so its
    // return is muted by the group, not by a choice made again.
    function test_e_a_channel_rejoining_a_group_of_three_is_muted() {
        unitC = addUnitSendingLevels("KLV-Q7740")
        var units = [unitA, unitB, unitC]
        pin(unitA, strongDbm)
        pin(unitB, weakDbm)
        pin(unitC, weakDbm)
        units.forEach(function (u) {
            if (groupShown(u, 1) !== "MP01")
                chooseGroup(u, 1, "MP01")
        })
        answerLateUpdateBoxes(units)
        waitForMutesOf(units, "plays muted muted", "the strongest of three plays")
        chooseGroup(unitB, 1, "Select MP")
        answerLateUpdateBoxes(units)
        waitForMutesOf(units, "plays plays muted", "the channel out of the group plays")
        chooseGroup(unitB, 1, "MP01")
        answerLateUpdateBoxes(units)
        waitForMutesOf(units, "plays muted muted", "the weaker channel back in the group muted")
        compare(groupsShown(units), unitA + " ch1: MP01, " + unitA + " ch2: Select MP, " + unitB + " ch1: MP01, " +
                unitB + " ch2: Select MP, " + unitC + " ch1: MP01, " + unitC + " ch2: Select MP", "the groups shown")
        // The group still switches to the stronger receiver that came back.
        pin(unitA, weakDbm)
        pin(unitB, strongDbm)
        waitForMutesOf(units, "muted plays muted", "switched to the receiver that came back")
    }
}
