import QtQuick 2.15
import QtTest 1.15

// The wandering journey's steps that let go of units: the unit of a member
// its group mutes unlinked, every unit unlinked by Edit > Device > All
// Sync. Off, and a walk test whose unit moves to another address while it
// runs. What the program lets go of plays: right after the letting go, and
// after every step, no output of an emulated receiver is muted that no
// group of the program's needs muted (a linked member that is not its
// group's strong one). Each unit is linked again on its own row afterwards.
// The walk test tells which receiver it lost and when, at Stop too, and the
// unit is unlocked where it shows again; it is linked there again.
WanderChecks {
    // The muted outputs of the emulated receivers that no group needs muted,
    // "unit channel N" each. letGo: units that decide in no group now
    // (unlinked, the walk not yet told).
    function strayMutes(letGo) {
        var stray = []
        emulator.units.forEach(function (u) {
            if (isCharger(u) || !emulator.isRunning(u))
                return
            var deciding = model.units.indexOf(u) >= 0 && (letGo || []).indexOf(u) < 0
            for (var ch = 1; ch <= channelCount(u); ++ch) {
                if (!emulator.isMuted(u, ch))
                    continue
                var code = deciding ? groupOf(u, ch) : 0
                var needed = code !== 0 && membersOf(code).length >= 2 && model.strong[code] !== memberKey(u, ch)
                if (!needed)
                    stray.push(u + " channel " + ch + (code === 0 ? "" : " (" + groupName(code) + ")"))
            }
        })
        return stray
    }

    // Within a group's switching time, every muted output is one a group
    // needs muted.
    function checkNoStrayMutes(what, letGo) {
        var slowest = 0
        model.units.forEach(function (u) { slowest = Math.max(slowest, emulator.levelInterval(u)) })
        var stray = []
        var none = function () { stray = strayMutes(letGo); return stray.length === 0 }
        verify(cameTrue(none, holdMs + 2 * slowest * 100 + switchSlackMs) || none(),
               "no output muted that no group of the program's needs muted " + what + "; muted: " + stray.join(", "))
    }

    // Links the unit again on its own row, the pick saying whose settings
    // it keeps.
    function linkAgainOnOwnRow(unit, pick) {
        // (The unit linked before was shown on the Monitor.)
        showDeviceList()
        if (find("maRefresh", null, true) === null)
            chooseMenu("Window", "Unsynced Devices")
        clickName("maRefresh")
        // On the unit's model text: Unsynced Devices stands over the row's right part.
        platformDragTo(waitForFoundRow(unit), waitForUnitRow(unit), 200, 12)
        chooseLinkMode(choices[pick % choices.length], [unit])
        waitFor(function () { return unitRow(unit) !== null && isLinked(unitRow(unit)) }, "linked again: " + unit,
                backWithin)
        waitForUnitAnswers(unit)
        model.expectWrites[unit] = true
        levelsAfterLink(unit)
    }

    function unlinkByRow(unit) {
        waitForUnitAnswers(unit)
        for (var attempt = 0; attempt < 3; ++attempt) {
            waitForStill(waitForUnitRow(unit), "the unit's row")
            rightClick(unitRowPart("imgItemMatchedStatus", unit))
            if (cameTrue(function () { return findText("Unlink") !== null }, 5000))
                break
            pressKey(Qt.Key_Escape)
        }
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
    }

    // ---- A muted member's unit unlinked ----

    // A member its group mutes whose unit plays for no group (the groups
    // keep their strong members while it is unlinked).
    function mutedMembers() {
        var found = []
        usedCodes().forEach(function (code) {
            membersOf(code).forEach(function (m) {
                var strongOfOne = Object.keys(model.strong).some(function (c) {
                    return String(model.strong[c]).indexOf(m.unit + "/") === 0
                })
                if (membersOf(code).length >= 2 && !strongOfOne && found.indexOf(m.unit) < 0)
                    found.push(m.unit)
            })
        })
        return found
    }

    function stepUnlinkMuted(step, unit) {
        var muted = mutedMembers()
        if (muted.length === 0)
            return "skipped"
        var gone = muted[step.pick % muted.length]
        showDeviceList()
        checkNoStrayMutes("before " + gone + " is unlinked")
        unlinkByRow(gone)
        // Unlinked, its outputs play; the groups go on with the others.
        checkNoStrayMutes("once " + gone + " is unlinked", [gone])
        linkAgainOnOwnRow(gone, step.pick)
        return gone + " unlinked, linked again " + choices[step.pick % choices.length]
    }

    // ---- All Sync. Off ----

    function stepAllSyncOff(step, unit) {
        showDeviceList()
        model.units.forEach(function (u) { waitForUnitAnswers(u) })
        // Unsynced Devices up first: the units come back there.
        if (find("maRefresh", null, true) === null)
            chooseMenu("Window", "Unsynced Devices")
        waitForName("maRefresh")
        chooseMenu("Edit", "Device", "All Sync. Off")
        waitFor(function () {
            return model.units.every(function (u) { return unitRow(u) !== null && !isLinked(unitRow(u)) })
        }, "every unit unlinked", backWithin)
        // No group decides any more: every output plays.
        checkNoStrayMutes("once every unit is unlinked", model.units)
        model.units.forEach(function (u, i) { linkAgainOnOwnRow(u, step.pick + i) })
        return model.units.length + " units unlinked, linked again"
    }

    // ---- A walk test's unit moved ----

    // The texts of the windows shown that hold every part.
    function shownTextsWith(parts) {
        var found = []
        program.windows().forEach(function (w) {
            if (!w.visible)
                return
            shownTexts(w.contentItem).forEach(function (t) {
                if (parts.every(function (p) { return String(t).indexOf(p) >= 0 }))
                    found.push(String(t))
            })
        })
        return found
    }

    // "mm:ss" of a text, in seconds; -1 for none.
    function runSecondsIn(text) {
        var m = /(\d+):(\d\d)/.exec(text)
        return m ? Number(m[1]) * 60 + Number(m[2]) : -1
    }

    // The record follows the unit to its new address.
    function readdress(unit, moved) {
        model.units[model.units.indexOf(unit)] = moved
        keyedByUnit.forEach(function (k) {
            if (model[k][unit] !== undefined) {
                model[k][moved] = model[k][unit]
                delete model[k][unit]
            }
        })
        Object.keys(model.strong).forEach(function (code) {
            var key = model.strong[code]
            if (key.indexOf(unit + "/") === 0)
                model.strong[code] = moved + key.slice(unit.length)
        })
    }

    function stepWalkTestMoved(step, unit) {
        var rx = pickReceiver(step)
        if (!rx)
            return "skipped"
        var channel = 1 + Math.floor(step.pick / 5) % channelCount(rx)
        showDeviceList()
        waitForUnitAnswers(rx)
        chooseMenu("Tools", "Timed Walk Test")
        waitForName("startWalkTest")
        waitForStill(walkItem("startWalkTest"), "the walk-test window")
        if (model.walkRuns === undefined)
            model.walkRuns = walkRows()
        chooseWalkChannel(rx, channel)
        click(walkItem("startWalkTest"))
        waitFor(function () { return walkCaption() === "Stop" }, "the run starts")
        waitFor(function () { return emulator.isLocked(rx, 1) }, "the unit's panel locked for the run")
        var samples = function () { return appController.getListAntennaAOfWalkTest(-1).length }
        waitFor(function () { return samples() >= 3 }, "samples of the run", 30000)
        var movedAt = samples()
        var moved = emulator.moveTo(rx)
        verify(moved !== "" && moved !== rx, "moved to a new address: " + emulator.lastError)
        readdress(rx, moved)
        // The run tells which receiver it lost, and when.
        var note = []
        waitFor(function () { note = shownTextsWith([rx, "lost"]); return note.length > 0 },
                "the walk test tells that the receiver at " + rx + " was lost", backWithin)
        var lostAt = runSecondsIn(note[0])
        verify(lostAt >= movedAt - 1 && lostAt <= movedAt + 15, "lost at about the run's second " + movedAt + ": "
               + note[0])
        click(walkItem("startWalkTest"))
        waitFor(function () { return walkCaption() === "Start" }, "the run stops")
        // Stop tells it again, while the unit has not answered since.
        var told = []
        if (cameTrue(function () {
            told = shownTextsWith([rx, "lost"]).filter(function (t) { return t !== note[0] })
            return told.length > 0
        }, 10000)) {
            compare(runSecondsIn(told[0]), lostAt, "Stop tells when the receiver was lost: " + told[0])
            answerMessage("OK", told[0])
        } else {
            // Back already: linked again at its new address during the run.
            verify(note[0].indexOf("back at") >= 0, "Stop tells the loss of a unit not back: " + note[0])
        }
        model.walkRuns += 1
        waitFor(function () { return walkRows() === model.walkRuns }, "the stopped run is listed: " + walkRows())
        // Shown again at its new address, the unit is unlocked.
        waitFor(function () { return !emulator.isLocked(moved, 1) }, "the unit unlocked at its new address: "
                + emulator.sent(moved, "ruloc").join(" | "), backWithin)
        clickName("imgCloseWalkTestTitle")
        waitFor(function () { return !isShown(walkItem("startWalkTest")) }, "the walk-test window closed")
        if (!isOnline(moved)) {
            waitFor(function () { return find("linkMenuContent", null, true) !== null || isOnline(moved) },
                    "asked how to link the unit at its new address: " + moved, backWithin)
            answerLinkQuestions(step.pick, "the move")
        }
        verify(unitRow(rx) === null, "no row left at the old address: " + rx)
        return rx + " channel " + channel + " moved to " + moved + " at " + movedAt + " s of the run, lost at "
                + lostAt + " s"
    }

    // The steps of this file: what one of them did, undefined for another kind.
    function releaseStep(step) {
        switch (step.kind) {
        case "unlinkMuted":
            return stepUnlinkMuted(step, pickUnit(step))
        case "allSyncOff":
            return stepAllSyncOff(step, pickUnit(step))
        case "walkTestMoved":
            return stepWalkTestMoved(step, pickUnit(step))
        }
        return undefined
    }
}
