import QtQuick 2.15
import QtTest 1.15

// A wandering journey: from a seed, a random sequence of steps, each a user
// action through the window or an event of a unit (power, silence, slow
// answers, a reboot), and after every step the checks of what must always
// hold: linked units that answer are online and asked for their levels, no
// unit gets a settings write nobody asked for (a Device Settings step asks
// for the writes of its Apply only), no failure box is up, the main
// window takes clicks again (no hold of it outlasts its cause), the tags
// listed are the tags made and not deleted, a saved project asks nothing, a
// new one holds nothing of the last and one opened again saves as it was, a
// deployed plan is what the units hold, a receiver's Monitor tiles follow it
// and its alerts come once per change, no QML warning. On a failure it
// prints the seed, the
// steps, and the shortest failing list of steps it finds by dropping steps,
// with the command that runs it again.
//
// `wander` (set by the runner): seed, steps, replay (step numbers to run,
// comma separated; empty: all), shrinkSeconds (the time spent finding the
// shortest failing list), seeds (the seeds CI runs).
WanderSteps {
    name: "Wander"

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // ---- What must hold after every step ----

    function checkInvariants(step, writesBefore) {
        // No QML warning, no error.
        var warnings = program.takeWarnings()
        if (warnings.length > 0)
            fail("QML warnings:\n" + warnings.join("\n"))
        // No step asks for anything that can fail: no failure box.
        var failure = find("windowDLMessageUpdateFail")
        verify(!failure || !failure.visible, "no failure box: " + (failure ? failure.message : ""))
        // A hold of the main window ends with what raised it: a refresh of
        // Unsynced Devices holds it for a second, whatever the units answer,
        // and a click meanwhile does nothing. The next step's clicks come
        // once it takes clicks again, as a user's do; a hold left up fails here.
        waitFor(function () { return find("modalLockLayer", mainWindow, true) === null },
                "the main window takes clicks again (holds up as the step ended: " + mainWindow.isShowModalWindow + ")")
        var settingsFailure = find("windowDLMessageUpdateFailDV")
        verify(!settingsFailure || !settingsFailure.visible,
               "no Device Settings failure box: " + (settingsFailure ? settingsFailure.message : ""))
        // The units are looked at in the Device List; the tab the steps
        // left is shown again afterwards.
        if (model.units.length > 0)
            showTab("Device List")
        model.units.forEach(function (unit) {
            // A unit that answers is shown online and, once its levels were
            // on, is asked for them again whatever happened to it since.
            waitFor(function () { return isOnline(unit) }, "online and linked: " + unit, backWithin)
            if (model.levelsOn[unit])
                waitFor(function () { return emulator.levelInterval(unit) > 0 },
                        "told again to send its levels: " + unit, backWithin)
            // No settings write that no step asked for: none, or only of
            // the words the step expected.
            var expected = model.expectWrites[unit]
            if (expected !== true) {
                var counted = writeCounts(unit)
                var before = writesBefore[unit] || {}
                var unasked = writeWords.filter(function (w) {
                    return (!expected || expected.indexOf(w) < 0) && counted[w] !== (before[w] || 0)
                })
                compare(unasked.join(" "), "", "no settings write to " + unit
                        + (expected ? " but " + expected.join(" ") : "") + "; it got: "
                        + emulator.receivedWords(unit).filter(function (w) {
                            return writeWords.indexOf(w) >= 0 }).join(" "))
            }
        })
        model.expectWrites = {}
        // Levels once on stay on, over every fault and link that follows.
        model.units.forEach(function (unit) {
            if (emulator.levelInterval(unit) > 0)
                model.levelsOn[unit] = true
        })
        if (model.units.length > 0 && model.tab !== "Device List")
            showTab(model.tab)
    }

    // Once the steps are done, the Device List (where no level shows) goes
    // still: nothing the steps left keeps the window drawing a frame after
    // another while the units only send their levels.
    function checkWindowGoesStill() {
        showTab("Device List")
        mouseMove(mainWindow.contentItem, mainWindow.width / 2, mainWindow.height / 2)
        waitForStillWindow("on the Device List after the steps", 15000)
        if (model.tab !== "Device List")
            showTab(model.tab)
    }

    // Runs the steps on a fresh program; returns "" or what failed.
    function runSteps(steps, log) {
        run += 1
        model = { units: [], tags: [], expectWrites: {}, levelsOn: {}, tab: "Device List", unitTags: {}, listed: {},
                  leftListed: 0 }
        if (program.running)
            stopProgram()
        emulator.stopAll()
        program.takeWarnings()
        startProgram()
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i]
            try {
                var before = {}
                model.units.forEach(function (u) { before[u] = writeCounts(u) })
                var what = doStep(step)
                if (log) {
                    step.did = what
                    warn("step " + describe(step) + ": " + what)
                }
                checkInvariants(step, before)
                if (i === steps.length - 1)
                    checkWindowGoesStill()
            } catch (e) {
                // What was on the screen, for the one who reads the failure.
                if (program.running)
                    warn("windows shown at the failure: " + program.windows().filter(function (w) { return w.visible })
                         .map(function (w) {
                             var texts = w === mainWindow ? [] : shownTexts(w.contentItem).slice(0, 8)
                             return w.objectName + " \"" + w.title + "\"" + (texts.length > 0 ? " [" + texts.join(" | ") + "]" : "")
                         }).join(", "))
                return { failedAt: i, message: String(e.message || e) }
            }
        }
        return null
    }

    function stepsText(steps) {
        return steps.map(describe).join(" ")
    }

    // Drops steps while the list still fails, for at most the time given.
    function shrink(steps, failure) {
        var started = Date.now()
        var bound = wander.shrinkSeconds * 1000
        var current = steps.slice(0, failure.failedAt + 1)
        for (var i = current.length - 2; i >= 0 && Date.now() - started < bound; --i) {
            var candidate = current.slice(0, i).concat(current.slice(i + 1))
            var result = runSteps(candidate, false)
            if (result !== null)
                current = candidate.slice(0, result.failedAt + 1)
            i = Math.min(i, current.length - 1)
        }
        return current
    }

    function wanderOver(seed, count) {
        var steps = makeSteps(seed, count)
        if (wander.replay !== "") {
            var wanted = wander.replay.split(",").map(function (n) { return parseInt(n, 10) })
            steps = steps.filter(function (s) { return wanted.indexOf(s.number) >= 0 })
        }
        warn("wander seed " + seed + ", " + steps.length + " steps: " + stepsText(steps))
        var failure = runSteps(steps, true)
        if (failure === null) {
            warn("wander seed " + seed + " did: " + steps.map(function (s) { return s.number + ":" + s.did }).join(" "))
            return
        }
        var failedSteps = steps.slice(0, failure.failedAt + 1)
        var text = "seed " + seed + " failed at step " + describe(steps[failure.failedAt])
                + " (the FAIL line above says what)"
        warn("wander seed " + seed + " failed; steps run: " + stepsText(failedSteps))
        if (wander.shrinkSeconds > 0) {
            var shortest = shrink(steps, failure)
            var again = "SPECTRALL_WANDER_SEED=" + seed + " SPECTRALL_WANDER_STEPS=" + count
                    + " SPECTRALL_WANDER_REPLAY=" + shortest.map(function (s) { return s.number }).join(",")
                    + " build/tests/journeys/spectrall_journeys -input tests/journeys/tst_wander.qml"
            warn("wander seed " + seed + " shortest failing steps found: " + stepsText(shortest))
            warn("wander seed " + seed + " again: " + again)
            text += "; shortest failing steps: " + stepsText(shortest) + "; again: " + again
        }
        fail("WANDER " + text)
    }

    // Step lists the wandering found faults with, run as they were found
    // (the steps' picks choose the unit, model, link mode and tab).
    function test_found_data() {
        return [
            // The second of two tags made, chosen in the Tags window.
            { tag: "a tag chosen among two is deleted", steps: ["addTag", "relink", "addTag", "deleteTag:1"] },
            // The reading after its announcement goes unanswered.
            { tag: "a unit found again does not answer", steps: ["addUnit", "probeUnanswered", "relink"] },
            { tag: "two reboots, then a relink", steps: ["addUnit", "switchTab", "reboot", "reboot", "relink"] },
            { tag: "Device Settings seen, then a new project", steps: ["addUnit:1", "deviceSettings", "saveThenNew"] },
            { tag: "saved, opened again and saved", steps: ["addUnit:1", "addTag", "saveThenReopen:1"] },
            // A group of one unit's tiles dropped on the other unit's last tile.
            { tag: "a Monitor panel moved, saved and opened again",
              steps: ["addUnit", "addUnit:1", "monitorPage:2", "monitorPage:3", "saveThenReopen"] },
            // Typed without its extension, which the save adds.
            { tag: "saved under a bare name, opened again", steps: ["addUnit:1", "saveThenReopen:3"] },
            // Neither linked nor offered once on, until a refresh.
            { tag: "a unit off while its project opens", steps: ["addUnit", "addUnit:5", "reopenWhileOff"] },
            { tag: "the project's one charger off while it opens", steps: ["addUnit:5", "reopenWhileOff"] },
            // One answer may link both units (seed 11 with the reopen step).
            { tag: "two units saved, opened again and saved", steps: ["addUnit", "addUnit:1", "saveThenReopen"] },
            // Back from a power cycle, it does not answer the level interval
            // the program sets again on its own (seed 104).
            { tag: "the level interval set again goes unanswered", steps: ["addUnit", "relink", "levelsUnanswered"] },
            // The Tags window asked for right after a refresh of Unsynced
            // Devices, which holds the main window for a second (seeds 7, 18, 44).
            { tag: "the Tags window right after a refresh", steps: ["addUnit", "probeUnanswered", "addTag"] },
            // A change closed without Apply marks the channels' groups as
            // missing; the next Apply sent the mark as a group, which the
            // unit refused.
            { tag: "a change closed without Apply, then one applied", steps: ["addUnit", "cancelSetting", "applySetting"] },
            // A transmitter put into a charger's empty bay: its Monitor tile
            // shows it.
            { tag: "a charger's bay changes", steps: ["addUnit:5", "pinEvents"] },
            // The bays a charger holds are shown again once it is back.
            { tag: "a charger switched off and on", steps: ["addUnit:5", "powerCycle", "saveThenReopen"] },
            // Offline while it restarts, it tells of its return before it is
            // asked: its bays are read then too (seed 104).
            { tag: "a charger back from a restart", steps: ["addUnit:5", "reboot", "saveThenReopen"] },
            // The Device List read again puts new records in place of the
            // units; a Monitor page's tile kept showing the old ones (seed 12).
            { tag: "a Monitor page's tile after the Device List is read again",
              steps: ["addUnit:928", "monitorPage:533", "importSettings:260", "saveThenReopen:419"] },
            // A charger's Device Settings seen, then a receiver's: the
            // charger's hidden columns still read the records the receiver's
            // gathering retired (seed 2).
            { tag: "a charger's settings seen, then a receiver's change closed",
              steps: ["addUnit:940", "addUnit:521", "deviceSettings:349", "cancelSetting:867"] },
            // Units read from a Device List file or a project took a
            // transmitter power of 1 mW, no source of intermodulation: the
            // plan left their channels on each other's products (seeds 10, 11, 19).
            { tag: "a plan after a Device List import", steps: ["addUnit:1", "addUnit:3", "importSettings", "planApply"] },
            { tag: "a plan after a reopen", steps: ["addUnit:1", "addUnit:3", "saveThenReopen", "planApply"] },
            // The channels of a unit deleted after they were listed stay in
            // the coordination list, unlinked, through a Device List import
            // and a reopen; the next plan counted without them (seeds 106, 111, 127).
            { tag: "a plan after a listed unit is deleted",
              steps: ["addUnit:1", "addUnit:3", "planApply", "deleteUnit", "importSettings", "saveThenReopen",
                      "planApply"] },
            // The receiver's dialog, hidden while the charger's was seen
            // twice, kept columns over records let go (seeds 14, 19).
            { tag: "a receiver's Device Settings after the charger's twice",
              steps: ["addUnit:1", "addUnit:5", "deviceSettings", "deviceSettings:1", "deviceSettings:1", "deviceSettings"] },
            // Unsynced Devices still listed the rebooted charger's freed record (seed 124).
            { tag: "a charger rebooted after a reopen, then a receiver dragged",
              steps: ["addUnit:359", "powerCycle:642", "saveThenReopen:432", "reboot", "addUnit:493"] },
            // Online Device(s) scrolled far from a receiver sending levels and
            // back: its tiles are made again.
            { tag: "Online Device(s) scrolled far and back", steps: ["addUnit:1", "relink", "scrollOnline"] },
        ]
    }

    function test_found(data) {
        if (wander.seed >= 0)
            skip("a run by hand wanders over its seed only")
        var steps = data.steps.map(function (kind, i) {
            var parts = kind.split(":")
            return { number: i, kind: parts[0], pick: parts.length > 1 ? parseInt(parts[1], 10) : 0 }
        })
        var failure = runSteps(steps, true)
        if (failure !== null)
            fail("failed at step " + describe(steps[failure.failedAt]) + " of " + stepsText(steps) + ": "
                 + failure.message)
        stopProgram()
        emulator.stopAll()
    }

    function test_wander_data() {
        var seeds = wander.seed >= 0 ? [wander.seed] : wander.seeds
        return seeds.map(function (s) { return { tag: "seed " + s, seed: s } })
    }

    function test_wander(data) {
        wanderOver(data.seed, wander.steps)
        stopProgram()
        emulator.stopAll()
    }
}
