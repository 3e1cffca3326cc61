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
// and its alerts come once per change, each multipoint group plays its
// strongest receiver only, the channels of an inclusion are the ones put
// into it and a plan keeps them inside its range, a damaged file imported
// changes nothing, a walk test keeps and exports the samples its unit
// reported, a charger dropped on a Wren's row leaves the Wren as it was,
// no QML warning. On a failure it
// prints the seed, the
// steps, and the shortest failing list of steps it finds by dropping steps,
// with the command that runs it again.
//
// `wander` (set by the runner): seed, steps, replay (step numbers to run,
// comma separated; empty: all), shrinkSeconds (the time spent finding the
// shortest failing list), seeds (the seeds CI runs), slice and slices (the
// found lists a run takes: every slices-th from the slice-th).
WanderReleaseSteps {
    name: "Wander"

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // The steps whose bound is longer: files saved and opened, units
    // linked again one by one, plans, scans, many receivers added.
    readonly property var longKinds: ["saveThenReopen", "reopenWhileOff", "importSettings", "planApply", "rfScan",
                                      "scrollOnline", "saveThenNew", "saveThenExit", "multipointOn", "moveUnit",
                                      "inclusionPlan", "importFiles", "walkTest", "chargerOnWren", "deleteHistory",
                                      "profileDeleted", "lockedPlan", "crowdSite", "profileEdited",
                                      "profileDeletionSaved", "optionalKeyGone", "narrowInclusion", "priorityPlan",
                                      "allSyncOff", "walkTestMoved"]
    // The steps after which the Tags window is looked at too.
    readonly property var tagKinds: ["saveThenNew", "saveThenReopen", "reopenWhileOff", "importSettings", "saveThenExit",
                                     "multipointOn"]

    // Set for a quiet machine; as many times longer as the machine is
    // slower now (another process busy on every core).
    function boundOf(kind) {
        return (longKinds.indexOf(kind) >= 0 ? 420 : 180) * 1000 * program.slowness()
    }

    function startBound(what, ms) {
        stepDeadline = Date.now() + ms
        stepBoundText = what + ", " + Math.round(ms / 1000) + " s"
    }

    // Runs the steps on a fresh program; returns null or what failed. Each
    // step's kind is drawn when it comes (a step given its kind that is not
    // possible then is not taken); taken: the steps taken.
    function runSteps(steps, log) {
        run += 1
        model = { units: [], tags: [], expectWrites: {}, levelsOn: {}, tab: "Device List", unitTags: {}, listed: {},
                  leftListed: 0, held: {}, saved: null, taken: 0,
                  projectPath: "", properties: {}, exclusions: [], tv: null, pages: [],
                  mp: {}, strong: {}, groupHz: {}, bandOf: {}, cells: {}, plans: [], undrawn: {}, follow: "",
                  knownSeen: [], ownWalkTest: {}, touched: {} }
        stepDeadline = 0
        if (program.running)
            stopProgram()
        emulator.stopAll()
        program.takeWarnings()
        startProgram()
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i]
            // A shrinker's try stops where its time runs out: it did not fail.
            if (runDeadline > 0 && Date.now() > runDeadline)
                return null
            try {
                if (!step.kind)
                    step.kind = drawKind(step)
                if (!possibleNow(step.kind)) {
                    step.did = "not possible now"
                    if (log)
                        warn("step " + describe(step) + ": not possible now, not taken")
                    continue
                }
                var before = {}
                model.units.forEach(function (u) { before[u] = writeCounts(u) })
                startBound(describe(step), boundOf(step.kind))
                model.stepStall = null
                program.watchStalls()
                noteStepStart(step)
                holdFailures = true
                var what = step.kind === "replaceUnit" ? stepReplaceUnit(step, pickUnit(step)) : releaseStep(step)
                if (what === undefined)
                    what = doStep(step)
                noteFollower(step)
                var stall = program.longestStall()
                if (model.stepStall)
                    stall = model.stepStall
                step.did = what
                if (what !== "skipped")
                    model.taken += 1
                if (log)
                    warn("step " + describe(step) + ": " + what + " (longest stall " + Math.round(stall.wallMs) + " ms)")
                startBound("the checks after " + describe(step), 180000)
                checkInvariants(step, before, stall)
                if (tagKinds.indexOf(step.kind) >= 0)
                    checkTagsWindow()
                if (i === steps.length - 1)
                    checkWindowGoesStill()
                holdFailures = false
                stepDeadline = 0
            } catch (e) {
                holdFailures = false
                stepDeadline = 0
                // A fault already named is told, the record taken again from
                // the units and the screens, and the walk goes on.
                var known = e.held ? knownFaultOf(failureText(e.held)) : null
                if (known !== null && goOnAfter(step, known, e.held))
                    continue
                if (e.held)
                    tellFailure(e.held)
                // What was on the screen, for the one who reads the failure.
                if (program.running)
                    warn("windows shown at the failure: " + program.windows().filter(function (w) { return w.visible })
                         .map(function (w) {
                             var texts = w === mainWindow ? [] : shownTexts(w.contentItem).slice(0, 8)
                             return w.objectName + " \"" + w.title + "\"" + (texts.length > 0 ? " [" + texts.join(" | ") + "]" : "")
                         }).join(", "))
                return { failedAt: i, message: e.held ? failureText(e.held) : String(e.message || e), taken: model.taken }
            }
        }
        return null
    }

    function stepsText(steps) {
        return steps.map(describe).join(" ")
    }

    // The steps with the kinds they were given (a failing list is shrunk
    // and replayed with them).
    function fixedSteps(steps) {
        return steps.filter(function (s) { return s.kind && s.did !== "not possible now" }).map(function (s) {
            return { number: s.number, kind: s.kind, pick: s.pick }
        })
    }

    // Drops chunks of steps while the list still fails: halves, quarters ...
    // down to single steps, from the front and the middle, each try a run
    // of the program; at most `runs` tries, within the time given. Returns
    // the shortest failing list found.
    // When the shrinker's try must end (ms since the epoch; 0: no bound).
    property real runDeadline: 0

    function shrink(steps, failure, runs) {
        var started = Date.now()
        var bound = wander.shrinkSeconds * 1000
        runDeadline = started + bound
        var current = fixedSteps(steps.slice(0, failure.failedAt + 1))
        var tries = 0
        var last = current.pop()
        for (var chunk = Math.max(1, Math.floor(current.length / 2)); chunk >= 1; chunk = Math.floor(chunk / 2)) {
            for (var from = 0; from < current.length && tries < runs && Date.now() - started < bound;) {
                var candidate = current.slice(0, from).concat(current.slice(from + chunk)).concat([last])
                ++tries
                var result = runSteps(fixedSteps(candidate), false)
                if (result !== null && result.failedAt === candidate.length - 1)
                    current = candidate.slice(0, candidate.length - 1)
                else
                    from += chunk
            }
            if (chunk === 1)
                break
        }
        runDeadline = 0
        var shortest = current.concat([last])
        return { steps: shortest, tries: tries, timeUp: Date.now() - started >= bound }
    }

    // Whether the list fails again as it failed, on a fresh program.
    function replays(steps) {
        var result = runSteps(fixedSteps(steps), false)
        return result !== null && result.failedAt === steps.length - 1
    }

    // The steps of a replay: step numbers of the seed's list, or kind:pick
    // entries (what a failure prints).
    function replaySteps(seed, count) {
        var entries = wander.replay.split(",").filter(function (e) { return e !== "" })
        if (entries.some(function (e) { return e.indexOf(":") >= 0 })) {
            return entries.map(function (e, i) {
                var parts = e.split(":")
                return { number: i, kind: parts[0], pick: parseInt(parts[1], 10) || 0 }
            })
        }
        var wanted = entries.map(function (n) { return parseInt(n, 10) })
        return makeSteps(seed, count).filter(function (s) { return wanted.indexOf(s.number) >= 0 })
    }

    function wanderOver(seed, count) {
        var steps = wander.replay !== "" ? replaySteps(seed, count) : makeSteps(seed, count)
        warn("wander seed " + seed + ", " + steps.length + " steps")
        var failure = runSteps(steps, true)
        reportKnownSeen(seed)
        if (failure === null) {
            warn("wander seed " + seed + ": " + model.taken + " steps taken of " + steps.length + "; did: "
                 + steps.map(function (s) { return s.number + ":" + s.kind + " " + s.did }).join("; "))
            return
        }
        var failedSteps = steps.slice(0, failure.failedAt + 1)
        var text = "seed " + seed + " failed at step " + describe(steps[failure.failedAt]) + " after " + failure.taken
                + " steps taken (the FAIL line above says what)"
        warn("wander seed " + seed + " failed; steps run: " + stepsText(failedSteps) + "; what failed: " + failure.message)
        var again = function (list) {
            return "SPECTRALL_WANDER_REPLAY=" + replayText(list)
                    + " build/tests/journeys/spectrall_journeys -input tests/journeys/tst_wander.qml"
        }
        if (wander.shrinkSeconds > 0) {
            var shrunk = shrink(steps, failure, 40)
            var shortest = shrunk.steps
            var replayed = replays(shortest)
            warn("wander seed " + seed + " shortest failing steps found in " + shrunk.tries + " runs"
                 + (shrunk.timeUp ? " (its " + wander.shrinkSeconds + " s were up: the shortest found so far)" : "") + ": "
                 + stepsText(shortest) + (replayed ? " (fails again when replayed)" : " (does NOT fail again when replayed)"))
            warn("wander seed " + seed + " again: " + again(shortest))
            text += "; shortest failing steps: " + stepsText(shortest)
                    + (replayed ? " (replays)" : " (does not replay)") + "; again: " + again(shortest)
        } else {
            text += "; again: " + again(fixedSteps(failedSteps))
        }
        fail("WANDER " + text)
    }

    // Step lists the wandering found faults with, run as they were found
    // (the steps' picks choose the unit, model, link mode and tab).
    function test_found_data() {
        return inSlice([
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
            // The name of a tag there is, typed with blanks around it, made
            // a second tag that looked the same (seed 1 with padded names).
            { tag: "a tag's name typed again with blanks around it", steps: ["addTag", "addTag:4", "addUnit:1", "filterTag"] },
            // Started on the saved file, the program may ask how to link the
            // units before the walk looks: a click on the Device List tab
            // then dismissed the question, and nothing asked again.
            { tag: "saved, Exit and a start on the file", steps: ["addUnit:1", "addUnit:1", "multipointOn", "saveThenExit"] },
            // The rows of seven units fill the Device List's frame: the
            // receivers that fill Online Device(s) are dropped on the empty
            // area their folded rows leave (seed 1).
            { tag: "Online Device(s) filled beside a full Device List",
              steps: ["addUnit:1", "addUnit:2", "addUnit:3", "addUnit:4", "addUnit:1", "addUnit:5", "addUnit:1",
                      "scrollOnline"] },
            // The plan's frequency written to the members of a group, and
            // each member's report of it, took the members out of the group.
            { tag: "a group's members deployed, then a unit relinked",
              steps: ["addUnit:1", "addUnit:1", "multipointOn:311", "groupJoin:452", "planApply:531", "relink:243"] },
            // Six receivers open with their channels fill more than the walk
            // test's receiver list shows: the last one's lines are scrolled
            // to before their boxes are clicked (seed 107).
            { tag: "a walk test of the sixth receiver",
              steps: ["addUnit:1", "addUnit:1", "addUnit:1", "addUnit:1", "addUnit:1", "addUnit:1", "walkTest:5"] },
            // A project keeps ten plan histories: the eleventh plan's Save is
            // refused with a notice, and the walk lets that history go (seed 101).
            { tag: "plans past the ten histories a project keeps",
              steps: ["addUnit:1", "planApply", "planApply", "planApply", "planApply", "planApply", "planApply",
                      "planApply", "planApply", "planApply", "planApply", "planApply", "planApply"] },
            // The group's playing member linked again at a new address: the
            // group kept its old address's last level as the one playing, and
            // muted the member at its new one with the rest (seed 115).
            { tag: "a group's playing member moved to a new address",
              steps: ["addUnit:1", "addUnit:1", "multipointOn:311", "groupJoin:452", "moveUnit:225"] },
            // With multipoint on, the Multi Point column pushes the Inclusion
            // Group cells past the channel list's right edge: the list is
            // scrolled sideways to reach them (seed 5).
            { tag: "an inclusion planned with multipoint on, after a start on the file",
              steps: ["addUnit:623", "addUnit:592", "addUnit:19", "addUnit:79", "multipointOn:643", "saveThenExit:931",
                      "importSettings:111", "inclusionPlan:311"] },
            // The charger's reboots make the program read the units again; the
            // Wren's merge of that reading asked for its levels behind a
            // reading it did not answer, and the ask dropped with it was told
            // as the user's failed request (seed 23).
            // A group emptied by a new project kept its members' levels: formed
            // again by other receivers, it chose the strong member of before,
            // gone with the project, and muted the new ones (seeds 403, 405).
            { tag: "a group formed again after a new project",
              steps: ["addUnit:1", "addUnit:1", "multipointOn:311", "groupJoin:452", "saveThenNew:97", "addUnit:1",
                      "addUnit:1", "multipointOn:311", "groupJoin:452"] },
            { tag: "a charger dropped on a Wren's row, then the Wren's reading unanswered",
              steps: ["addUnit:985", "saveThenExit:472", "monitorPage:55", "levelsUnanswered:655", "chargerOnWren:212",
                      "reboot:783", "reboot:715", "probeUnanswered:508"] },
            // Started on a file with a plan applied, the Frequency Plan window
            // made its working plan anew: the chart's legend went on reading
            // the applied result's items of the old one, deleted (at times a
            // crash).
            { tag: "a plan saved, a start on the file, then the Frequency Plan window",
              steps: ["addUnit:1", "planApply:4", "saveThenExit:0"] },
            // The eighth unit, a charger dropped on a Wren's row, fills the
            // Device List past its end: the last receiver's row is made only
            // once the list is scrolled to it (seeds 3 and 5).
            { tag: "a charger dropped on a Wren's row as the eighth unit",
              steps: ["addUnit:552", "addUnit:478", "addUnit:372", "chargerOnWren:990", "addUnit:670",
                      "chargerOnWren:523", "addUnit:463", "chargerOnWren:78"] },
            // A project opened with multipoint on while a unit's link
            // question stood over a Device List made anew: closed as its
            // row's list went, the question wrote to names gone with it
            // (seeds 2 and 3; shrunk from 25 steps).
            { tag: "a project opened under a link question",
              steps: ["addUnit:940", "chargerOnWren:232", "addUnit:982", "multipointOn:445"] },
            // The same channel's backup frequency told twice: the second
            // tells the backup the channel has already, no alert (seed 3).
            { tag: "a backup frequency told again unchanged",
              steps: ["addUnit:403", "unitEvents:94", "unitEvents:194"] },
            // A listed channel's band narrowed in Device Profiles and saved:
            // the save named none of the channels it no longer held.
            { tag: "a band of a listed channel narrowed and saved", steps: ["addUnit:1", "profileEdited:0"] },
            // A built-in band narrowed by the user: the plan took the whole
            // tuning table of its hardware, outside the band's own rows.
            { tag: "a plan after a built-in band is narrowed", steps: ["addUnit:1", "addUnit:3", "profileEdited:7"] },
            // A group's playing receiver told it was switched off: kept in
            // its group's decision, it left the group silent.
            { tag: "a group's playing member switched off",
              steps: ["addUnit:1", "addUnit:1", "multipointOn:311", "groupJoin:452", "playingMemberGone:0"] },
            // A Wren switched off and a Lark put at its address: the Lark was
            // shown as the Wren, answered for it and got its level interval.
            { tag: "a unit replaced by another model", steps: ["addUnit:1", "addUnit:5", "replaceUnit:0", "relink:1"] },
            // The Lark put at a Wren's address, linked again with the
            // program's settings: its frequencies were held to the Wren's
            // band (the first record heard at the address) and refused.
            { tag: "a unit replaced by another model, linked again with the program's settings",
              steps: ["addUnit:739", "replaceUnit:496", "relink:744"] },
            // A unit put at a unit's address, switched off, then every found
            // device read again (All Sync. Off, a project opened, Import
            // Settings): the address was read as the unit switched off, its
            // record the first heard there, and the device there now, read as
            // what it is not, was not offered for linking.
            { tag: "a charger replaced by a Lark, then All Sync. Off",
              steps: ["addUnit:563", "replaceUnit:929", "allSyncOff:829"] },
            { tag: "a Wren replaced by a Lark, then its project opened with it off",
              steps: ["addUnit:1", "replaceUnit:0", "reopenWhileOff:0"] },
            { tag: "a Wren replaced by a Lark, then Import Settings",
              steps: ["addUnit:1", "replaceUnit:0", "importSettings:0"] },
            // A Wren's channel switched to its backup, then renamed: the write
            // named the backup by its table's slot, and the unit kept it so;
            // read again for the link, that backup was read as none and the
            // project saved again lost it (seed 101).
            { tag: "a backup frequency kept as a slot, then a reopen",
              steps: ["addUnit:195", "unitEvents:271", "applySetting:604", "saveThenReopen:833"] },
            // A unit without walk-test reports of its own replaced by one
            // that sends them: the walk held the new one's samples to the
            // levels it pinned, as for the unit replaced (seeds 202, 206).
            { tag: "a walk test of a unit put in the place of one without walk-test reports",
              steps: ["addUnit:987", "replaceUnit:0", "walkTest:23"] },
            // A fault already named (here one the list makes: a name changed on
            // the unit itself) is told, the record taken again, and the walk
            // goes on: the steps after it run and hold.
            { tag: "a walk goes on past a known fault",
              known: [{ name: "a name changed on the unit itself", signature: /the unit holds what the user made it hold|Device Settings show what the unit holds/ }],
              steps: ["addUnit:1", "renamedUnnoticed:0", "applySetting:0", "saveThenReopen:1", "applySetting:3"] },
            // A threshold typed in the RF scan window rebuilt the coordination's
            // scan entries behind the tab's chart and legend, which read the
            // deleted ones (a crash).
            { tag: "an RF scan's threshold typed", steps: ["addUnit:6", "scanThreshold:0", "planApply:0"] },
            // MP03's other member deleted, its only member given another
            // frequency in Device Settings: the member took itself out of
            // the group (its cells showed "Select MP").
            { tag: "a group's only member given a frequency",
              steps: ["addUnit:1", "addUnit:1", "multipointOn:311", "groupJoin:452", "deleteUnit:1", "applySetting:2"] },
        ])
    }

    // The rows of this run's slice (SPECTRALL_WANDER_SLICE): every
    // wander.slices-th from the wander.slice-th.
    function inSlice(rows) {
        return rows.filter(function (row, i) { return i % wander.slices === wander.slice })
    }

    function test_found(data) {
        if (wander.seed >= 0)
            skip("a run by hand wanders over its seed only")
        var steps = data.steps.map(function (kind, i) {
            var parts = kind.split(":")
            return { number: i, kind: parts[0], pick: parts.length > 1 ? parseInt(parts[1], 10) : 0 }
        })
        extraKnownFaults = data.known || []
        var failure = runSteps(steps, true)
        extraKnownFaults = []
        if (failure !== null)
            fail("failed at step " + describe(steps[failure.failedAt]) + " of " + stepsText(steps) + ": "
                 + failure.message)
        if (data.known) {
            compare(model.knownSeen.map(function (k) { return k.name }), data.known.map(function (k) { return k.name }),
                    "the walk told the known fault and went on")
            verify(steps.every(function (s) { return s.did && s.did !== "not possible now" }), "every step ran: "
                   + steps.map(function (s) { return s.number + ":" + s.kind + " " + s.did }).join("; "))
        }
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
