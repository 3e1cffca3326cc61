import QtQuick 2.15
import QtTest 1.15

// What the wandering journey (tst_wander.qml) knows of the program and the
// units: its settings, the random steps it draws, and the helpers that
// look at the screens and act on them. Its steps are in WanderGroupSteps.qml,
// WanderListSteps.qml and WanderSteps.qml, the checks after every step in
// WanderChecks.qml.
CoordinationJourney {
    id: walk
    // The program's unit timing, shortened as in the presence journey:
    // replies waited for 500 ms, a quiet unit asked after 1 s.
    readonly property int offlineWithin: 1000 + 200 + 2 * 500 + 8000
    // Bounds for a loaded machine; every wait ends once its condition holds.
    readonly property int backWithin: 60000
    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property string historyLimitText: "It exceeds the max number of histories.\nPlease delete several histories"
    readonly property string saveHistoryQuestion: "Do you want to save the result as history?"
    // Settings writes, and the restart and factory reset a unit is told.
    readonly property var writeWords: ["sprcm", "sprrx", "sprch", "sprad", "sprtx", "sprgr", "snetw", "snmlb", "silog",
                                       "rrbot", "rdflp"]
    readonly property var models: [
        { model: "KLV-QD6630", band: "VE1" },
        { model: "KLV-Q7740", band: "ZA1" },
        { model: "KLV-Q7740", band: "VA1" },
        { model: "KLV-Q7740", band: "RA1" },
        { model: "KLV-Q7740", band: "VO1V" },
        { model: "KLV-PWR6N" }
    ]
    readonly property var tabs: ["Device List", "Frequency Coordination", "Monitor"]
    readonly property int maxUnits: 8

    // The state the checks compare the program with.
    property var model: ({})
    property int run: 0

    // ---- Random steps ----

    // A small seeded generator (mulberry32): the same seed, the same steps.
    function generator(seed) {
        var a = seed >>> 0
        return function () {
            a = (a + 0x6D2B79F5) >>> 0
            var t = a
            t = Math.imul(t ^ (t >>> 15), t | 1)
            t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
            return ((t ^ (t >>> 14)) >>> 0) / 4294967296
        }
    }

    // The kinds of step, how often each comes and what it needs: "unit"
    // (a linked unit), "receiver", "levels" (a receiver sending its levels),
    // "pinnable" (that, or a charger), "tag", "unitAndTag", "room" (fewer
    // units than the cap); none: always possible.
    readonly property var kinds: [
        { kind: "addUnit", weight: 8, needs: "room" },
        { kind: "powerCycle", weight: 3, needs: "unit" },
        { kind: "silentAndBack", weight: 2, needs: "unit" },
        { kind: "lateAnswers", weight: 1, needs: "unit" },
        { kind: "reboot", weight: 3, needs: "unit" },
        { kind: "switchTab", weight: 3 },
        { kind: "relink", weight: 4, needs: "unit" },
        { kind: "deviceSettings", weight: 1, needs: "unit" },
        { kind: "addTag", weight: 2 },
        { kind: "deleteTag", weight: 2, needs: "tag" },
        { kind: "probeUnanswered", weight: 1, needs: "unit" },
        { kind: "saveThenNew", weight: 1 },
        { kind: "levelsUnanswered", weight: 1, needs: "unit" },
        { kind: "saveThenReopen", weight: 1 },
        { kind: "reopenWhileOff", weight: 1, needs: "unit" },
        { kind: "deleteUnit", weight: 1, needs: "unit" },
        { kind: "filterTag", weight: 4, needs: "unitAndTag" },
        { kind: "applySetting", weight: 3, needs: "receiver" },
        { kind: "cancelSetting", weight: 2, needs: "receiver" },
        { kind: "refusedApply", weight: 2, needs: "receiver" },
        { kind: "importSettings", weight: 1, needs: "unit" },
        // Coordination, scan and Monitor
        { kind: "planApply", weight: 4, needs: "receiver" },
        { kind: "rfScan", weight: 1, needs: "receiver" },
        { kind: "monitorPage", weight: 4, needs: "receiver" },
        { kind: "pinEvents", weight: 2, needs: "pinnable" },
        { kind: "scrollOnline", weight: 1, needs: "levels" },
        // Project
        { kind: "properties", weight: 2 },
        { kind: "saveThenExit", weight: 1 },
        // Multipoint groups, group tables, moved units (WanderGroupSteps.qml)
        { kind: "multipointOn", weight: 3, needs: "wrenPair" },
        { kind: "groupJoin", weight: 4, needs: "joinable" },
        { kind: "groupLeave", weight: 2, needs: "grouped" },
        { kind: "groupSwitch", weight: 2, needs: "switchable" },
        { kind: "groupTable", weight: 2, needs: "wren" },
        { kind: "moveUnit", weight: 1, needs: "unit" },
        // A unit replaced by another model (WanderReplaceSteps.qml)
        { kind: "replaceUnit", weight: 1, needs: "unit" },
        // Inclusions, imported files, walk tests, a charger dropped on a row
        // (WanderInclusionSteps.qml ... WanderDropSteps.qml)
        { kind: "inclusionPlan", weight: 2, needs: "receiver" },
        { kind: "importFiles", weight: 2, needs: "receiver" },
        { kind: "walkTest", weight: 2, needs: "receiver" },
        { kind: "chargerOnWren", weight: 1, needs: "wrenAndRoom" },
        // What others refer to taken away, unit events, a locked channel
        // (WanderTakeAwaySteps.qml, WanderEventSteps.qml)
        { kind: "deleteHistory", weight: 2, needs: "history" },
        { kind: "profileDeleted", weight: 1, needs: "receiver" },
        { kind: "profileEdited", weight: 1, needs: "receiver" },
        { kind: "profileDeletionSaved", weight: 1, needs: "receiver" },
        { kind: "playingMemberGone", weight: 2, needs: "switchable" },
        { kind: "optionalKeyGone", weight: 1, needs: "receiver" },
        { kind: "unitEvents", weight: 2, needs: "levels" },
        { kind: "chargerEvents", weight: 1, needs: "charger" },
        { kind: "lockedPlan", weight: 2, needs: "receiver" },
        // Every alert kind a unit can cause, once per change (WanderAlertSteps.qml)
        { kind: "alertKinds", weight: 3, needs: "levels" },
        { kind: "narrowInclusion", weight: 1, needs: "receiver" },
        { kind: "priorityPlan", weight: 1, needs: "receiver" },
        // Units let go of: a muted member's unit unlinked, All Sync. Off, a
        // walk test's unit moved (WanderReleaseSteps.qml)
        { kind: "unlinkMuted", weight: 2, needs: "switchable" },
        { kind: "allSyncOff", weight: 1, needs: "unit" },
        { kind: "walkTestMoved", weight: 1, needs: "receiver" },
        // Rare and blind shapes (WanderRareSteps.qml): each entry names the
        // function that takes it (run) and, for a need of its own, the
        // function that says whether it can be taken now (can).
        { kind: "scanThreshold", weight: 2, needs: "receiver", run: "stepScanThreshold" },
        { kind: "everyReceiverApply", weight: 2, needs: "receiver", run: "stepEveryReceiverApply" },
        { kind: "sortedPlan", weight: 2, needs: "receiver", run: "stepSortedPlan" },
        { kind: "refusedDeploy", weight: 2, needs: "receiver", run: "stepRefusedDeploy" },
        { kind: "edgeInclusion", weight: 2, needs: "receiver", run: "stepEdgeInclusion" },
        { kind: "edgeLock", weight: 1, needs: "receiver", run: "stepEdgeLock" },
        // A fixture: given by a found list only, never drawn.
        { kind: "renamedUnnoticed", weight: 0, needs: "receiver", run: "stepRenamedUnnoticed" },
        // A crowded site's project opened and linked: the first step of a
        // run with a crowd (WanderCrowdSteps.qml), never drawn.
        { kind: "crowdSite", weight: 0, needs: "empty" }
    ]

    function kindEntry(kind) {
        return kinds.filter(function (k) { return k.kind === kind })[0]
    }

    // The step of a kind whose entry names its function (run).
    function runKind(entry, step, unit) {
        return walk[entry.run](step, unit)
    }

    // Whether a step of the kind can be taken now.
    function possibleNow(kind) {
        var entry = kindEntry(kind)
        if (!entry)
            return false
        if (entry.can)
            return walk[entry.can]()
        var sending = function () {
            return receivers().some(function (u) { return emulator.levelInterval(u) > 0 })
        }
        switch (entry.needs) {
        case "room":
            return model.units.length < maxUnits
        case "unit":
            return model.units.length > 0
        case "receiver":
            return receivers().length > 0
        case "levels":
            return sending()
        case "pinnable":
            return sending() || model.units.some(isCharger)
        case "tag":
            return model.tags.length > 0
        case "unitAndTag":
            return model.units.length > 0 && model.tags.length > 0
        }
        return groupStepPossible(entry.needs)
    }

    // How often a unit is added falls as the site fills up: most steps act
    // on the units there are. Any other kind grows more likely with every
    // draw it was possible and not drawn (a tenth of its weight each), so
    // that the rare ones come within a walk.
    readonly property int dueAfter: 40
    function weightNow(entry) {
        if (entry.kind !== "addUnit")
            return entry.weight * (1 + ((model.undrawn || {})[entry.kind] || 0) / 10)
        var n = model.units.length
        return n < 3 ? entry.weight : n < 6 ? 3 : 1
    }

    // What a kind's step sets going is followed at once by the step that
    // looks at it (a charger added: its bays' events), when that can be taken.
    function chargerAdded() {
        var last = model.units[model.units.length - 1]
        return last !== undefined && isCharger(last) ? "chargerEvents" : ""
    }
    // Multipoint groups need two Wrens of a band with multipoint on, a state
    // a new project takes away again within a few steps: once a unit added
    // makes the pair, multipoint is switched on; once it is on, a group is
    // formed; once a group has two members, the group step taken fewest
    // times in the walk comes.
    readonly property var groupKinds: ["groupSwitch", "playingMemberGone", "unlinkMuted", "groupLeave", "groupJoin"]
    function unitAdded() {
        var charger = chargerAdded()
        if (charger !== "")
            return charger
        return possibleNow("multipointOn") ? "multipointOn" : ""
    }
    function groupFormed() {
        var open = groupKinds.filter(possibleNow)
        if (open.length === 0)
            return ""
        var taken = function (k) { return (model.kindCounts || {})[k] || 0 }
        return open.reduce(function (a, b) { return taken(b) < taken(a) ? b : a })
    }
    readonly property var followers: ({
        addUnit: unitAdded,
        chargerOnWren: chargerAdded,
        multipointOn: function () { return possibleNow("groupJoin") ? "groupJoin" : "" },
        groupJoin: groupFormed
    })

    // Draws the step's kind among the kinds possible now, from its own roll;
    // a follower set by the last step comes first.
    function drawKind(step) {
        var follow = model.follow || ""
        model.follow = ""
        if (follow !== "" && possibleNow(follow))
            return follow
        var open = kinds.filter(function (k) { return k.weight > 0 && possibleNow(k.kind) })
        if (!model.undrawn)
            model.undrawn = {}
        // A kind possible for this many draws and never drawn is due: the
        // longest waiting of them comes now (from the step's roll among
        // equals), so that every kind comes within a walk.
        var waited = function (k) { return model.undrawn[k.kind] || 0 }
        var due = open.filter(function (k) { return k.kind !== "addUnit" && waited(k) >= dueAfter })
        var longest = due.reduce(function (m, k) { return Math.max(m, waited(k)) }, 0)
        due = due.filter(function (k) { return waited(k) === longest })
        var drawn = due.length > 0 ? due[Math.min(due.length - 1, Math.floor(step.roll * due.length))].kind
                                   : pickKind(open, step.roll)
        open.forEach(function (k) { model.undrawn[k.kind] = k.kind === drawn ? 0 : (model.undrawn[k.kind] || 0) + 1 })
        return drawn
    }

    // The step after one of this kind, if it sets one.
    function noteFollower(step) {
        var follower = followers[step.kind]
        model.follow = follower ? follower() : ""
    }

    function pickKind(open, roll) {
        var total = 0
        open.forEach(function (k) { total += weightNow(k) })
        var r = roll * total
        for (var k = 0; k < open.length; ++k) {
            if (r < weightNow(open[k]))
                return open[k].kind
            r -= weightNow(open[k])
        }
        return open[open.length - 1].kind
    }

    // Each step carries its own random numbers (its roll draws its kind
    // when it comes, among those possible then; its pick chooses the unit,
    // model, field, link mode and tab), so a list with steps left out
    // still runs. A step given its kind keeps it.
    function makeSteps(seed, count) {
        var random = generator(seed)
        var steps = []
        for (var i = 0; i < count; ++i)
            steps.push({ number: i, roll: random(), pick: Math.floor(random() * 1000) })
        if (wander.crowd > 0 && steps.length > 0)
            steps[0].kind = "crowdSite"
        return steps
    }

    function describe(step) {
        return step.number + ":" + (step.kind || "?") + "(" + step.pick + ")"
    }

    // A list of steps as the replay takes it: kind:pick, comma separated.
    function replayText(steps) {
        return steps.map(function (s) { return s.kind + ":" + s.pick }).join(",")
    }

    // ---- Failures held for the walk ----

    // While true (a step and its checks run), a failed check is not told to
    // the test at once: it is thrown to the walk, which goes on past a fault
    // already named (knownFaults) and tells the test of any other.
    property bool holdFailures: false

    // Where the check that failed was called from (file and line).
    function callerPlace() {
        var frames = String(new Error().stack || "").split("\n")
        var frame = frames.length > 2 ? frames[2] : ""
        var at = frame.lastIndexOf("@")
        var place = at >= 0 ? frame.slice(at + 1) : frame
        var colon = place.lastIndexOf(":")
        return colon > 0 ? { file: place.slice(0, colon), line: parseInt(place.slice(colon + 1), 10) || 0 }
                         : { file: place, line: 0 }
    }

    function heldFailure(failure) {
        var e = new Error("QtQuickTest::fail")
        e.held = failure
        return e
    }

    // Tells the test a failure the walk held.
    function tellFailure(failure) {
        if (failure.compared)
            qtest_results.compare(false, failure.message, failure.actual, failure.expected, failure.file, failure.line)
        else
            qtest_results.fail(failure.message, failure.file, failure.line)
    }

    function fail(msg) {
        var failure = { message: msg === undefined ? "" : String(msg) }
        var place = callerPlace()
        failure.file = place.file
        failure.line = place.line
        if (holdFailures)
            throw heldFailure(failure)
        tellFailure(failure)
        throw new Error("QtQuickTest::fail")
    }

    function verify(cond, msg) {
        if (cond)
            return
        var place = callerPlace()
        var failure = { message: msg === undefined ? "" : String(msg), file: place.file, line: place.line }
        if (holdFailures)
            throw heldFailure(failure)
        tellFailure(failure)
        throw new Error("QtQuickTest::fail")
    }

    function compare(actual, expected, msg) {
        if (qtest_compareInternal(actual, expected))
            return
        var place = callerPlace()
        var failure = { compared: true, message: msg === undefined ? "Compared values are not the same" : String(msg),
                        actual: qtest_results.stringify(actual), expected: qtest_results.stringify(expected),
                        file: place.file, line: place.line }
        if (holdFailures)
            throw heldFailure(failure)
        tellFailure(failure)
        throw new Error("QtQuickTest::fail")
    }

    // The text a failure is known by: its message, and for a comparison
    // the values compared.
    function failureText(failure) {
        return failure.message + (failure.compared ? " (actual " + failure.actual + ", expected " + failure.expected + ")" : "")
    }

    // ---- A bound on every step ----

    // When the running step must have ended (ms since the epoch; 0: no
    // bound) and what it is.
    property real stepDeadline: 0
    property string stepBoundText: ""
    // The waits begun lately, { at, what }: what the walk was doing at a
    // moment (a freeze is told with the wait it came in).
    property var waitsSeen: []

    // The wait that had begun last at the moment (ms since the epoch).
    function waitAt(ms) {
        var found = "(before any wait)"
        waitsSeen.forEach(function (w) {
            if (w.at <= ms)
                found = w.what + " (begun " + (ms - w.at) + " ms before)"
        })
        return found
    }

    // Every wait of the harness ends by the step's bound, so a step stuck
    // on what never comes (a drag that never drops, a window that never
    // opens) fails with what it waited for instead of hanging the run.
    // The message may be a function, called when the wait fails, so that it
    // tells what was seen last rather than what was there before the wait.
    function tryVerify(expression, timeout, message) {
        if (!timeout)
            timeout = 5000
        if (message === undefined)
            message = ""
        var text = typeof message === "function" ? message : function () { return message }
        var waited = 0
        waitsSeen.push({ at: Date.now(), what: text() })
        if (waitsSeen.length > 400)
            waitsSeen.splice(0, 200)
        while (waited < timeout && !expression()) {
            if (stepDeadline > 0 && Date.now() > stepDeadline)
                fail(text() + " (the step ran past its bound: " + stepBoundText + ")")
            wait(50)
            waited += 50
        }
        verify(expression(), text())
    }

    // ---- What the user sees ----

    function isOffline(unit) {
        var row = unitRow(unit)
        return row !== null && String(find("textItemColumnModelBand", row).color) === "#969696"
    }

    function isOnline(unit) {
        var row = unitRow(unit)
        return row !== null && isLinked(row) && String(find("textItemColumnModelBand", row).color) !== "#969696"
    }

    // A Device List filled past its end may make the row of a unit below its
    // shown part only once the list is scrolled to it: a row not made is
    // looked for with the wheel, once. Whether the row is made.
    function bringRowOut(unit) {
        return unitRow(unit) !== null || seekRow(unit) !== null
    }

    // isOnline, a row not made looked for as bringRowOut does.
    function isOnlineSought(unit) {
        return isOnline(unit) || (unitRow(unit) === null && seekRow(unit) !== null && isOnline(unit))
    }

    // How the Device List shows a unit, for the message of a failed wait.
    function onlineShown(unit) {
        var row = unitRow(unit)
        if (row === null) {
            var hidden = findAll("recItemColumnStatusIcon").some(function (icon) {
                var r = icon.parent
                while (r && String(r.objectName).indexOf("deviceMain_") !== 0)
                    r = r.parent
                return r && program.findAllByText(unit, r, false).length > 0
            })
            return hidden ? "its row is made but not shown" : "no row of it in the Device List"
        }
        if (!isLinked(row))
            return "its row shows it unlinked"
        return isOnline(unit) ? "its row shows it online" : "its row shows it offline"
    }

    function showTab(title) {
        clickText(title, mainWindow)
    }

    // A step that works in the Device List leaves it shown.
    function showDeviceList() {
        model.tab = "Device List"
        showTab("Device List")
    }

    // After an open or a start on a file, with the Device List shown: the
    // link question may already be open there, and a click on the tab would
    // be a press outside it, which leaves it unanswered and links nothing.
    function deviceListStillShown() {
        model.tab = "Device List"
        verify(isShown(find("flkdeviceList", mainWindow)), "the Device List shown")
    }

    function openTags() {
        showDeviceList()
        clickName("maSelectTag")
        // The Tags window's content (named so by the window that holds it).
        var tags = find("idSWAddTag")
        verify(tags !== null, "the Tags window's content")
        waitForName("textInput", tags)
        waitForStill(find("tagList", tags), "Tags window")
        return tags
    }

    function closeTags(tags) {
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }

    // The names the Tags window lists.
    function tagsListed(tags) {
        return findAll("txtTagText", find("tagList", tags)).filter(function (t) { return isShown(t) })
                .map(function (t) { return String(t.text) })
    }

    // How many writes of each word the unit got.
    function writeCounts(unit) {
        var counts = {}
        writeWords.forEach(function (w) { counts[w] = emulator.count(unit, w) })
        return counts
    }

    function isCharger(unit) {
        return emulator.model(unit) === "KLV-PWR6N"
    }

    // The linked receivers (a charger has no channel to plan, scan or
    // level).
    function receivers() {
        return model.units.filter(function (u) { return !isCharger(u) })
    }

    // The receiver channels a unit has (the channels it answers for).
    function channelCount(unit) {
        var n = 0
        while (n < 8 && emulator.answer(unit, "gprrx", String(n + 1)).length > 0)
            ++n
        return n
    }

    // The words of the settings writes a unit received after the first
    // `from` lines it heard.
    function writesSince(unit, from) {
        return emulator.receivedWords(unit).slice(from).filter(function (w) { return writeWords.indexOf(w) >= 0 })
    }

    // The Monitor's online view, with a tile per channel of the unit (per
    // charger unit of a charger: it has two).
    function showOnlineTiles(unit) {
        model.tab = "Monitor"
        showTab("Monitor")
        clickText("Online Device(s)")
        var count = isCharger(unit) ? 2 : channelCount(unit)
        waitFor(function () { return onlineTiles(unit).length === count }, "a tile per channel of " + unit, backWithin)
    }

    // A receiver's tile shows moving levels within 5 s.
    function levelsMove(unit, channel) {
        var first = onlineTiles(unit)[channel - 1].audioValue
        waitFor(function () {
            var tiles = onlineTiles(unit)
            return tiles.length >= channel && tiles[channel - 1].audioValue !== first
        }, "moving levels on the tile of " + unit + " channel " + channel, 5000)
    }

    // Whichever way a receiver was linked, it is told to send its levels
    // and they move on its first tile.
    function levelsAfterLink(unit) {
        if (isCharger(unit))
            return
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send its levels: " + unit, backWithin)
        model.levelsOn[unit] = true
        showOnlineTiles(unit)
        // (A channel a multipoint group mutes shows no audio level.)
        var playing = playingChannel(unit, 1)
        if (playing > 0)
            levelsMove(unit, playing)
    }
    // ---- The steps ----

    // "Retain Settings Of": the software's, the device's, the device's but
    // not its frequencies.
    readonly property var choices: ["control01", "control", "control02"]

    // Answers the question a link asks: whose settings the unit keeps. The
    // units: those the answer may link (their frequency writes are told).
    function chooseLinkMode(choice, units) {
        var menu = waitForName("linkMenuContent", null, backWithin)
        waitForText("Retain Settings Of :", menu)
        // A charger has no frequencies to leave out: its menu offers the
        // other two.
        if (choice === "control02" && find(choice, menu, true) === null)
            choice = "control"
        clickName(choice, menu)
        answerMessage("OK", "Are you Sure?")
        if (choice === "control02")
            answerMessage("OK", updateSuccessful)
        // Gone, or the question about another unit (a menu of its own row).
        waitFor(function () { return find("linkMenuContent", null, true) !== menu }, "the link question answered")
        if (choice === "control02")
            answerLateUpdateBoxes(units)
    }

    // Each unit of a project opened or a list imported is found again and
    // linked: the user says whose settings it keeps. One answer may serve
    // every unit found by then: the questions come until every unit is online.
    function answerLinkQuestions(pick, after) {
        var questions = 0
        while (model.units.length > 0 && (questions === 0 || find("linkMenuContent", null, true) !== null)) {
            if (questions >= model.units.length)
                fail("more link questions than units: " + (questions + 1))
            chooseLinkMode(choices[(pick + questions) % choices.length], model.units)
            ++questions
            waitFor(function () {
                return find("linkMenuContent", null, true) !== null || model.units.every(isOnlineSought)
            }, "another link question, or every unit online again", backWithin)
        }
        model.units.forEach(function (u) {
            model.expectWrites[u] = true
            bringRowOut(u)
            waitFor(function () { return isOnline(u) }, function () {
                return "online and linked again after " + after + ": " + u + " (" + onlineShown(u) + ")"
            }, backWithin)
            waitForUnitAnswers(u)
        })
        model.units.forEach(levelsAfterLink)
        showDeviceList()
    }

    // Saves the project under the temporary folder's name.splproj (File >
    // Save As) and returns the path once the title names it.
    // typedBare: the name is typed without its extension, which the save adds.
    function saveAs(name, typedBare) {
        var path = program.tempPath(name + ".splproj")
        showDeviceList()
        chooseMenu("File", "Save As")
        typeIntoFileDialog(typedBare ? program.tempPath(name) : path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + name }, "named after the file: " + mainWindow.title)
        noteSaved(path)
        return path
    }

    // ---- The walk's own record ----

    // model.held[unit]: what the user made each channel of a linked unit
    // hold, [{ name, hz }] (a charger: none), from what the unit held when
    // it was first linked and what the steps changed since; model.tags and
    // model.unitTags: the tags made and given. model.saved: the last file
    // saved and the record as it was then. The checks compare the record
    // with the units, the screens and that file.

    // What the unit holds now, as the record keeps it.
    function heldByUnit(unit) {
        var channels = []
        if (isCharger(unit))
            return channels
        for (var ch = 1; ch <= channelCount(unit); ++ch)
            channels.push({ name: emulator.channelName(unit, ch), hz: Number(emulator.frequency(unit, ch)) })
        return channels
    }

    function recordHeld(unit) {
        model.held[unit] = heldByUnit(unit)
    }

    function recordChannel(unit, channel, what, value) {
        var entry = model.held[unit][channel - 1]
        if (what === "name") {
            entry.name = String(value).trim()
            return
        }
        entry.hz = Math.round(Number(value) * 1e6)
        // A group's only member takes its group along to its new frequency.
        var code = groupOf(unit, channel)
        if (code > 0 && membersOf(code).length === 1)
            model.groupHz[code] = entry.hz
    }

    // The record's channels as text: "CH1 513.100, CH2 514.100".
    function recordText(channels) {
        return channels.map(function (c) { return c.name + " " + (c.hz / 1e6).toFixed(3) }).join(", ")
    }

    function sortedText(list) {
        return list.slice().sort().join(" | ")
    }

    function noteSaved(path) {
        var units = {}
        model.units.forEach(function (u) {
            units[u] = { channels: recordText(model.held[u] || []), tags: sortedText(unitTagsOf(u)) }
        })
        model.saved = { path: path, units: units, tags: sortedText(model.tags), groups: groupsRecorded(),
                        cells: cellsRecorded(), inclusions: inclusionsRecorded(), plans: plansRecorded(),
                        limits: { exclusions: model.exclusions.slice(), city: model.tv ? model.tv.city : "" },
                        tv: model.tv ? JSON.parse(JSON.stringify(model.tv)) : null,
                        properties: JSON.parse(JSON.stringify(model.properties || {})),
                        pages: JSON.parse(JSON.stringify(model.pageRecord || {})) }
        model.projectPath = path
    }

    // What two saves of one project may differ in: what a save stamps on it
    // (its date and time, the name after the file) and what a unit reports
    // when it is read at a link (its mode: a unit linked by a drop on the
    // list's blank area is saved without it, one linked at an open with it),
    // and the live readings a Monitor page's tile saves.
    readonly property var liveKeys: ["date", "time", "project_name", "mod", "rx_value_a", "rx_value_b",
                                     "audio_value", "mute_sts", "batt_remain", "ant_selected"]
    // What a Monitor tile saves of the transmitter's live state (cleared
    // while its unit is offline or sends no levels).
    readonly property var tileLiveKeys: ["gain", "rf_power", "hpf", "lock", "batt_type", "mic_status", "tone_enable",
                                         "tone_data_enable"]
    // What a charger's bay saves of its live state: a save right after the
    // charger came back may come before it told its bays again.
    readonly property var portLiveKeys: ["port_status", "err_status", "charger_status", "charger_rate",
                                         "charger_time"]
    function projectContent(path) {
        var text = program.readFile(path)
        verify(text !== "", "the project file can be read: " + path)
        return JSON.parse(text)
    }

    // The paths at which two plain values differ (the live keys aside).
    function differencesOf(a, b, at) {
        if (a === null || b === null || typeof a !== "object" || typeof b !== "object")
            return a === b ? [] : [at + ": " + JSON.stringify(a) + " / " + JSON.stringify(b)]
        if (Array.isArray(a) !== Array.isArray(b))
            return [at + ": " + JSON.stringify(a).slice(0, 80) + " / " + JSON.stringify(b).slice(0, 80)]
        var found = []
        var keys = {}
        Object.keys(a).concat(Object.keys(b)).forEach(function (k) { keys[k] = true })
        Object.keys(keys).forEach(function (k) {
            if (liveKeys.indexOf(k) >= 0 || (at.indexOf("/mon_devices/") >= 0 && tileLiveKeys.indexOf(k) >= 0)
                    || (at.indexOf("/port_list/") >= 0 && portLiveKeys.indexOf(k) >= 0))
                return
            if (!(k in a) || !(k in b)) {
                found.push(at + "/" + k + ": only in the " + (k in a ? "first" : "second"))
                return
            }
            found = found.concat(differencesOf(a[k], b[k], at + "/" + k))
        })
        return found
    }

    // A channel name of exactly 8 characters, the most a unit takes, in the
    // capitals and digits units hold: what is cut or padded shows (kind: a
    // capital of the step's own).
    function eightCharacterName(kind, number, channel) {
        return (kind + "X" + ("0000" + (run % 100 * 1000 + number % 1000)).slice(-5) + channel).slice(0, 8)
    }

    function pickUnit(step) {
        return model.units.length === 0 ? null : model.units[step.pick % model.units.length]
    }

    // ---- Device List and Device Settings ----

    // The receiver fields a step changes in Device Settings and the word
    // that writes each. An Apply of the System tab writes only the commands
    // whose values changed: the changed field's.
    readonly property var settingFields: [
        { field: "txtInChannelNameS", what: "name", word: "sprch" },
        { field: "txtInFrequencyS", what: "frequency", word: "sprrx" }
    ]
    readonly property string closeUnapplied: "Do you want to close window without applying?"

    // What the unit holds of a field (as Device Settings shows it).
    function heldBy(change) {
        if (change.kind.what === "name")
            return emulator.channelName(change.unit, change.channel)
        return (Number(emulator.frequency(change.unit, change.channel)) / 1e6).toFixed(3)
    }

    function shownSetting(change) {
        var field = find(change.kind.field, settingsColumn(change.channel - 1), true)
        verify(field !== null, "the field is shown: " + change.kind.field)
        return String(field.text).trim()
    }

    // A frequency on 125 kHz inside the unit's band, other than the one it holds.
    function otherFrequency(unit, channel, pick) {
        var current = Number(emulator.frequency(unit, channel)) / 1e6
        var range = emulator.model(unit) === "KLV-QD6630" ? [806.25, 809.625] : current >= 700 ? [720, 800] : [500, 600]
        var places = Math.round((range[1] - range[0]) / 0.125)
        var mhz = range[0] + 0.125 * (pick % places)
        if (Math.abs(mhz - current) < 0.0005)
            mhz = range[0] + 0.125 * ((pick + 1) % places)
        return mhz.toFixed(3)
    }

    // Opens Device Settings of the unit and changes one field of one of its
    // channels (the pick chooses which); returns what was changed.
    // A receiver among the units (a charger has no channel to set), or null.
    function pickReceiver(step) {
        var rx = receivers()
        return rx.length === 0 ? null : rx[step.pick % rx.length]
    }

    function changeSetting(unit, step) {
        showDeviceList()
        waitForUnitAnswers(unit)
        openDeviceSettings(unit)
        var channel = settingsColumn(step.pick % 2) !== null ? step.pick % 2 + 1 : 1
        var change = { unit: unit, channel: channel, kind: settingFields[Math.floor(step.pick / 2) % settingFields.length] }
        change.before = heldBy(change)
        compare(shownSetting(change), change.before, "Device Settings show what the unit holds")
        if (change.kind.what === "name") {
            change.value = eightCharacterName("N", step.number, channel)
            if (change.value === change.before)
                change.value = eightCharacterName("M", step.number, channel)
        } else {
            change.value = otherFrequency(unit, channel, step.pick)
        }
        var field = find(change.kind.field, settingsColumn(channel - 1), true)
        typeInto(field, change.value, true)
        if (change.kind.what === "frequency")
            pressKey(Qt.Key_Return)
        compare(shownSetting(change), change.value, "the field shows what was typed")
        change.writesBefore = emulator.count(unit, change.kind.word)
        change.othersBefore = otherSettings(change)
        return change
    }

    // What the unit holds of every field and channel but the changed one.
    function otherSettings(change) {
        var held = []
        for (var c = 1; settingsColumn(c - 1) !== null; ++c) {
            settingFields.forEach(function (k) {
                if (c !== change.channel || k !== change.kind)
                    held.push("ch" + c + " " + k.what + " " + heldBy({ unit: change.unit, channel: c, kind: k }))
            })
        }
        return held.join("; ")
    }

    // The field's write came, and the rest of what the unit holds is as it was.
    function checkChannelWrites(change) {
        verify(emulator.count(change.unit, change.kind.word) > change.writesBefore, "the field's write came")
        compare(otherSettings(change), change.othersBefore, "the unit's other settings as they were")
    }

    function describeChange(change) {
        return change.unit + " ch" + change.channel + " " + change.kind.what + " " + change.before + " > " + change.value
    }

    // Closes Device Settings; a question whether to close without applying
    // is a fault when the screen shows what the unit holds.
    function closeSettingsAgreeing(change) {
        clickName("closeBtn")
        if (cameTrue(function () { return findText(closeUnapplied) !== null }, 1000)) {
            answerMessage("OK", closeUnapplied)
            fail("asked to close without applying, although the unit holds what the screen shows: "
                 + describeChange(change))
        }
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
    }

    // Device Settings opened again show what the unit holds.
    function reopenShowsHeld(change) {
        openDeviceSettings(change.unit)
        compare(shownSetting(change), heldBy(change), "Device Settings opened again show what the unit holds")
        closeSettingsAgreeing(change)
    }

    // The tags the model gave the unit and that still exist.
    function unitTagsOf(unit) {
        return (model.unitTags[unit] || []).filter(function (t) { return model.tags.indexOf(t) >= 0 })
    }

    // Gives the unit a tag through its row's add-tag menu, scrolling the
    // menu until the tag's line is in view.
    function tagUnit(unit, tag) {
        click(unitRowPart("maIconAdd", unit))
        var list = waitForName("lvTagListPopup")
        waitForStill(list, "the tag menu")
        var line = null
        waitFor(function () {
            line = null
            var text = findText(tag, list)
            var holder = text
            while (holder && String(holder.objectName).indexOf("lineAddTag_") !== 0)
                holder = holder.parent
            if (holder) {
                var top = holder.mapToItem(list, 0, 0).y
                if (top >= 0 && top + holder.height <= list.height + 1)
                    line = holder
            }
            if (line === null && !list.moving && !list.flicking)
                mouseWheel(list, list.width / 2, list.height / 2, 0, -60)
            return line !== null
        }, "the tag in the menu: " + tag)
        waitFor(function () { return !list.moving && !list.flicking }, "the tag menu scrolled")
        click(find("maAddTagLine", line))
        waitFor(function () { return find("lvTagListPopup", null, true) === null }, "the tag menu closed")
    }

    // The chip of a tag in the Device List's filter bar.
    function filterChip(tag) {
        var texts = findAll("txtTagText", find("tagList", mainWindow)).filter(function (t) {
            return isShown(t) && String(t.text) === tag
        })
        verify(texts.length === 1, "the filter bar lists the tag once: " + tag + " (" + texts.length + ")")
        var chip = texts[0]
        while (chip && String(chip.objectName).indexOf("chipTag_") !== 0)
            chip = chip.parent
        return find("maChip", chip)
    }

    // File > Export or Import > an entry, by its name: its text ("Device
    // List") is also the tab's.
    function chooseFileSubmenuEntry(submenu, entryName) {
        chooseMenu("File", submenu)
        var entry = waitForName(entryName)
        waitForStill(entry, entryName)
        click(entry)
    }

    function shownUnits() {
        return model.units.filter(function (u) { return unitRow(u) !== null })
    }

}
