import QtQuick 2.15
import QtTest 1.15

// Every way the program lets go of a unit leaves it playing and free. A
// multipoint group of three Wren receivers (their first channel in MP01,
// multipoint on, levels pinned: one strong, two weak) plays its strongest
// member and mutes the others. A muted member unlinked or deleted plays; a group left
// with one linked member plays it, whatever became of the others (unlinked,
// switched off, taken out of the group); the playing member moved to
// another address is muted there as soon as it shows again, so that never
// two outputs play, and it is muted by the group when linked again; Edit >
// Device > All Sync. Off unmutes every output. A walk test whose unit moves
// away, or is switched off, says which receiver was lost and when, and the
// unit, back at its new address or at its own, is unlocked. The mutes and
// locks are read from the units.
LinkingJourney {
    name: "LetGo"

    property string unitA: ""
    property string unitB: ""
    property string unitC: ""

    readonly property int strongDbm: -60
    readonly property int weakDbm: -90

    function initTestCase() {
        // A unit that goes quiet is taken as offline within about a second.
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // ---- What the units hold ----

    // The mutes of the first channel of the units, "plays" or "muted" each.
    function mutesOf(units) {
        return units.map(function (u) { return emulator.isMuted(u, 1) ? "muted" : "plays" }).join(" ")
    }

    function waitForMutesOf(units, expected, what, timeout) {
        waitFor(function () { return mutesOf(units) === expected },
                what + ": " + expected + " (now " + mutesOf(units) + ")", timeout === undefined ? 15000 : timeout)
    }

    // ---- What the user does ----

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

    function unlink(unit) {
        waitForUnitAnswers(unit)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
    }

    // Links the unit again on its own row, keeping the program's settings.
    function relinkOnOwnRow(unit) {
        if (find("maRefresh", null, true) === null)
            chooseMenu("Window", "Unsynced Devices")
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        answerLinkQuestion()
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again: " + unit, 60000)
        waitForUnitAnswers(unit)
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "sending levels again: " + unit, 60000)
    }

    // The three linked, in MP01, A strong: A plays, B and C muted.
    function groupOfThree() {
        ;[unitA, unitB, unitC].forEach(function (u) {
            if (!isLinked(unitRow(u)))
                relinkOnOwnRow(u)
        })
        pin(unitA, strongDbm)
        pin(unitB, weakDbm)
        pin(unitC, weakDbm)
        ;[unitA, unitB, unitC].forEach(function (u) {
            if (groupShown(u, 1) !== "MP01")
                chooseGroup(u, 1, "MP01")
        })
        answerLateUpdateBoxes([unitA, unitB, unitC])
        waitForMutesOf([unitA, unitB, unitC], "plays muted muted", "the strongest of three plays")
    }

    function test_a_three_receivers_in_a_group() {
        startProgram()
        switchMultipointOn()
        unitA = addUnitSendingLevels("KLV-Q7740")
        unitB = addUnitSendingLevels("KLV-Q7740")
        unitC = addUnitSendingLevels("KLV-Q7740")
        groupOfThree()
    }

    // ---- Let go of, a muted member plays ----

    function test_b_a_muted_member_let_go_plays_data() {
        return [ { tag: "unlinked", how: "unlink" }, { tag: "deleted", how: "delete" } ]
    }

    function test_b_a_muted_member_let_go_plays(data) {
        groupOfThree()
        if (data.how === "unlink") {
            unlink(unitB)
        } else {
            waitForUnitAnswers(unitB)
            deleteUnitRow(unitRow(unitB))
            waitFor(function () { return unitRow(unitB) === null }, "the row deleted: " + unitB)
        }
        waitForMutesOf([unitA, unitB, unitC], "plays plays muted", "the muted member " + data.tag + " plays")
        if (data.how === "delete") {
            // Listed again: dropped on the empty area, then linked again on
            // its own row (which asks it for its levels).
            if (find("maRefresh", null, true) === null)
                chooseMenu("Window", "Unsynced Devices")
            clickName("maRefresh")
            platformDragTo(waitForFoundRow(unitB), waitForName("blankDropArea"), 20, 20)
            waitFor(function () { return isLinked(unitRow(unitB)) }, "listed and linked again: " + unitB, 60000)
            unlink(unitB)
        }
        // Back in the group, weak, it is muted again.
        relinkOnOwnRow(unitB)
        if (groupShown(unitB, 1) !== "MP01")
            chooseGroup(unitB, 1, "MP01")
        answerLateUpdateBoxes([unitA, unitB, unitC])
        waitForMutesOf([unitA, unitB, unitC], "plays muted muted", "linked again, the weak member is muted")
    }

    // ---- A group left with one linked member plays it ----

    function test_c_the_last_linked_member_plays_data() {
        return [
            { tag: "one unlinked, another taken out of the group", off: false },
            { tag: "one unlinked and switched off, another taken out of the group", off: true }
        ]
    }

    function test_c_the_last_linked_member_plays(data) {
        groupOfThree()
        unlink(unitA)
        // B strong now: B plays, C stays muted.
        pin(unitB, strongDbm)
        waitForMutesOf([unitB, unitC], "plays muted", "the strongest linked member plays")
        if (data.off) {
            emulator.switchOff(unitA)
            waitFor(function () { return !emulator.isRunning(unitA) }, "switched off: " + unitA)
        }
        chooseGroup(unitB, 1, "Select MP")
        answerLateUpdateBoxes([unitB, unitC])
        // C is all the group has linked: it plays, within the hold time and
        // two level intervals.
        waitForMutesOf([unitB, unitC], "plays plays", "the last linked member plays", 5000)
        if (data.off)
            verify(emulator.switchOn(unitA), "switched on again: " + unitA)
    }

    // ---- The playing member moved: never two players ----

    function test_d_the_moved_player_is_muted_where_it_shows_again() {
        groupOfThree()
        waitForUnitAnswers(unitA)
        var moved = emulator.moveTo(unitA)
        verify(moved !== "" && moved !== unitA, "moved to a new address")
        // Another member becomes strong: it takes over; the one moved, shown
        // again at its new address, is muted there before the user links it.
        pin(unitB, strongDbm)
        waitFor(function () { return linkQuestion() !== null }, "asked how to link the unit at its new address", 60000)
        waitForMutesOf([moved, unitB, unitC], "muted plays muted",
                       "the moved member muted at its new address while another plays", 10000)
        // While the question stands, one output plays.
        for (var i = 0; i < 10; ++i) {
            wait(300)
            compare(mutesOf([moved, unitB, unitC]), "muted plays muted", "one output plays while the question stands")
        }
        answerLinkQuestion()
        unitA = moved
        waitFor(function () { return isLinked(unitRow(unitA)) && isNotGrey(unitA) }, "linked at " + unitA, 60000)
        waitFor(function () { return emulator.levelInterval(unitA) > 0 }, "sending levels again: " + unitA, 60000)
        waitForMutesOf([unitA, unitB, unitC], "muted plays muted", "linked again, the moved member is muted")
    }

    // ---- A walk test whose unit moves away ----

    function item(name) {
        return find(name, null, true)
    }

    // The texts of every window shown that hold all of the parts.
    function textsWith(parts) {
        var found = []
        program.windows().forEach(function (w) {
            shownTexts(w.contentItem).forEach(function (t) {
                if (parts.every(function (p) { return t.indexOf(p) >= 0 }))
                    found.push(t)
            })
        })
        return found
    }

    // "mm:ss" of a text, in seconds; -1 for none.
    function secondsIn(text) {
        var m = /(\d+):(\d\d)/.exec(text)
        return m ? Number(m[1]) * 60 + Number(m[2]) : -1
    }

    function chooseWalkTestReceiver(unit) {
        chooseMenu("Tools", "Timed Walk Test")
        waitForName("startWalkTest")
        waitForStill(item("startWalkTest"), "the walk-test window")
        clickText("Sel RX")
        var shownIn = function (name, root) {
            return findAll(name, root).filter(function (b) { return isShown(b) })
        }
        // The chooser's rows (the Device List's rows have the same name).
        var row = null
        waitFor(function () {
            row = shownIn("device").filter(function (r) {
                return program.windowOf(r) !== program.windowOf(mainWindow) && findText(unit, r) !== null
            })[0] || null
            return row !== null
        }, "the receiver offered: " + unit)
        waitForStill(row, "the receiver list")
        if (shownIn("maCheckedChannel", row).length === 0)
            click(shownIn("imgItemDropdownStatus", row)[0])
        waitFor(function () { return shownIn("maCheckedChannel", row).length === 1 }, "its channel listed")
        click(shownIn("maCheckedChannel", row)[0])
        clickName("selectSelectRx")
        waitFor(function () { return item("startWalkTest").enabled }, "Start enabled")
    }

    // Moved to another address, or switched off and Stopped before it is
    // back at its own.
    function test_e_a_walk_test_unit_lost_is_told_and_unlocked_data() {
        return [ { tag: "moved", how: "move" }, { tag: "switched off", how: "off" } ]
    }

    function test_e_a_walk_test_unit_lost_is_told_and_unlocked(data) {
        var lark = addLinkedUnit("KLV-QD6630", { channels: 1, bodyWalkTest: true, walkTestInterval: 1000 })
        chooseWalkTestReceiver(lark)
        click(item("startWalkTest"))
        waitFor(function () { return item("txtStart").text === "Stop" }, "the run starts")
        waitFor(function () { return emulator.isLocked(lark, 1) }, "the unit's panel locked for the run")
        var samples = function () { return appController.getListAntennaAOfWalkTest(-1).length }
        waitFor(function () { return samples() >= 5 }, "samples of the run", 30000)
        var movedAt = samples()
        var moved = lark
        if (data.how === "move") {
            moved = emulator.moveTo(lark)
            verify(moved !== "" && moved !== lark, "moved to a new address")
        } else {
            emulator.switchOff(lark)
            waitFor(function () { return !emulator.isRunning(lark) }, "switched off: " + lark)
        }
        // The run says which receiver it lost, and when.
        var note = []
        waitFor(function () { note = textsWith([lark, "lost"]); return note.length > 0 },
                "the walk test tells that the receiver at " + lark + " was lost", 30000)
        var lostAt = secondsIn(note[0])
        verify(lostAt >= movedAt - 1 && lostAt <= movedAt + 10, "lost at the run's second it moved ("
               + movedAt + "): " + note[0])
        verify(note[0].indexOf("KLV-QD6630") >= 0, "the note names the receiver's model: " + note[0])
        waitFor(function () { return samples() >= lostAt + 3 }, "the run goes on", 30000)
        click(item("startWalkTest"))
        waitFor(function () { return item("txtStart").text === "Start" }, "the run stops")
        // Stop tells the loss, not that an update failed.
        var told = []
        waitFor(function () { told = textsWith([lark, "lost"]).filter(function (t) { return t !== note[0] })
                              return told.length > 0 }, "Stop tells that the receiver was lost", 10000)
        verify(secondsIn(told[0]) === lostAt, "Stop tells when it was lost: " + told[0])
        verify(findText("Update failed") === null, "no \"Update failed\" at Stop")
        answerMessage("OK", told[0])
        if (data.how === "off")
            verify(emulator.switchOn(lark), "switched on again: " + lark)
        // Shown again (at its new address, or at its own once switched on),
        // the unit is let go: unlocked.
        waitFor(function () { return !emulator.isLocked(moved, 1) }, "the unit at its new address unlocked: "
                + emulator.sent(moved, "ruloc").join(" | "), 60000)
        clickName("imgCloseWalkTestTitle")
        waitFor(function () { return item("startWalkTest") === null }, "the walk-test window closed")
        if (data.how === "off") {
            // Back at its own address, it is linked again by itself.
            waitFor(function () { return isLinked(unitRow(lark)) && isNotGrey(lark) }, "linked again: " + lark, 60000)
            verify(!emulator.isLocked(lark, 1), "still unlocked once linked again")
            return
        }
        waitFor(function () { return linkQuestion() !== null }, "asked how to link the unit at its new address", 60000)
        answerLinkQuestion()
        waitFor(function () { return isLinked(unitRow(moved)) }, "linked at " + moved, 60000)
        verify(!emulator.isLocked(moved, 1), "still unlocked once linked again")
    }

    // ---- All Sync. Off ----

    function test_z_all_sync_off_unmutes_every_output() {
        groupOfThree()
        chooseMenu("Edit", "Device", "All Sync. Off")
        waitFor(function () {
            return [unitA, unitB, unitC].every(function (u) { return unitRow(u) !== null && !isLinked(unitRow(u)) })
        }, "every unit unlinked")
        waitForMutesOf([unitA, unitB, unitC], "plays plays plays", "every output plays once all are unlinked")
    }
}
