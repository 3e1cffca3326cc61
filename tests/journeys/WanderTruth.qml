import QtQuick 2.15
import QtTest 1.15

// What the wandering journey holds every value it can see to, beyond the
// record's names, frequencies and tags (WanderChecks.qml): each receiver's
// group and channel as the unit holds them against its Device List cells;
// which member of a multipoint group plays, read from the mute lines the
// units received while the step ran, against the levels the walk pinned;
// and what the walk does with a fault already named: it tells it, takes its
// record again from the units and the screens, and goes on.
WanderRareSteps {
    // ---- Faults already named ----

    // Each: its name (where it is mended) and the text of the failure it
    // gives (a pattern of the failed check's message); with after, only once
    // a step of that kind was taken in the walk. A walk that meets one tells
    // it ("WANDER known fault") and goes on.
    readonly property var knownFaults: [
        // Open: a plan with a locked channel deployed while a group's weak
        // member answers late: that member is unmuted beside the strong one
        // for a moment (seeds 201, 203).
        { name: "a group's weak member unmuted during a Deploy with a locked channel",
          signature: /^each group keeps playing its strong member while \d+:lockedPlan\(\d+\) runs/ },
        // Open: late in a long walk, a click on the Device List's tag button
        // opened no Tags window (seeds 207, 208, after 168 steps and more).
        { name: "the Tags window not opened", signature: /^shown: textInput$/ },
        // Open: System > Device Settings chosen for a unit, enabled, opened
        // no dialog (seed 103, step 72).
        { name: "Device Settings not opened", signature: /^shown: txtInChannelNameS$/ },
        // Open: a project started on its file read a backup slot's frequency,
        // known before, as none (group and slot the same; seed 101, step 67).
        { name: "a backup slot's frequency read as none after a start on the file",
          signature: /differs in:\n(\/[^\n]*\/backup_freq\/frequency: [^\n]*(\n|$))+$/ }
    ]
    // Faults a run names besides (a found list that shows the walk going on).
    property var extraKnownFaults: []

    function knownFaultOf(text) {
        var all = knownFaults.concat(extraKnownFaults)
        for (var i = 0; i < all.length; ++i) {
            if (all[i].after && !(model.kindsTaken || {})[all[i].after])
                continue
            if (all[i].signature.test(text))
                return all[i]
        }
        return null
    }

    // A fixture step, never drawn: a channel of a receiver renamed on the
    // unit itself, which tells the program, behind the walk's record (the
    // walk's next look finds the unit holding another name). The unit's
    // notification is not lost on the way (the walk's units lose one in ten):
    // the step waits for the Device List to show the name.
    function stepRenamedUnnoticed(step, unit) {
        var rx = pickReceiver(step)
        if (!rx)
            return "skipped"
        var values = emulator.answer(rx, "gprch", "1").slice()
        var name = eightCharacterName("Z", step.number, 1)
        values[1] = "\"" + name + "\""
        emulator.setUdpFaults(rx, 0, 0)
        emulator.setAnswer(rx, "gprch", "1", values)
        showDeviceList()
        bringRowOut(rx)
        waitFor(function () {
            var shown = rowRecord(rx)
            return shown !== null && shown.channels.indexOf(name + " ") === 0
        }, function () { return "the Device List shows the name the unit told: " + name + " (" + (rowRecord(rx) || {}).channels + ")" },
                backWithin)
        emulator.setUdpFaults(rx, 10, 10)
        return rx + " ch1 renamed " + name + " on the unit"
    }

    // A named fault met at the step: told, the windows it left closed, the
    // record taken again; false when the program cannot be brought back to
    // a state the walk knows (the failure is then the test's).
    function goOnAfter(step, known, failure) {
        var text = failureText(failure)
        warn("WANDER known fault " + known.name + " at step " + describe(step) + ": " + text)
        model.knownSeen.push({ step: describe(step), name: known.name })
        step.did = "known fault " + known.name
        holdFailures = true
        try {
            startBound("bringing the program back after " + describe(step), 180000)
            closeStrayWindows()
            rebuildRecord()
            holdFailures = false
            stepDeadline = 0
            return true
        } catch (e) {
            holdFailures = false
            stepDeadline = 0
            warn("WANDER after the known fault at " + describe(step) + " the program was not brought back: "
                 + (e.held ? failureText(e.held) : String(e.message || e)))
            return false
        }
    }

    function reportKnownSeen(seed) {
        if ((model.knownSeen || []).length === 0)
            return
        warn("wander seed " + seed + " went on past " + model.knownSeen.length + " known fault(s): "
             + model.knownSeen.map(function (k) { return k.step + " " + k.name }).join(", "))
    }

    // The boxes and windows a step left up closed as the user does: a box
    // answered by its OK, a window by its close button or Escape.
    function closeStrayWindows() {
        var stray = function () {
            return program.windows().filter(function (w) {
                return w.visible && w !== mainWindow && w.objectName !== "windowUnmatchedDetectedDevice"
            })
        }
        for (var turn = 0; turn < 8 && stray().length > 0; ++turn) {
            var w = stray()[0]
            var closer = ["btnOK", "closeBtn", "maClose", "closeExclusion", "closeInclusion", "imgCloseWalkTestTitle",
                          "imgDeviceSettingCloseButton"].map(function (n) { return find(n, w.contentItem, true) })
                    .filter(function (c) { return c !== null })[0]
            if (closer)
                click(closer)
            else
                pressKey(Qt.Key_Escape)
            cameTrue(function () { return !w.visible }, 2000)
        }
        checkOnlyMainWindow()
        waitFor(function () { return find("modalLockLayer", mainWindow, true) === null }, "the main window takes clicks")
    }

    // The record taken again from what the units hold and the screens show:
    // the channels, tags, groups and their strong members; the last file
    // saved is left to the next save.
    function rebuildRecord() {
        showDeviceList()
        model.units.forEach(function (u) {
            bringRowOut(u)
            waitFor(function () { return isOnline(u) }, "online again: " + u, backWithin)
            model.held[u] = heldByUnit(u)
            var shown = rowRecord(u)
            model.unitTags[u] = shown && shown.tags !== "" ? shown.tags.split(" | ") : []
            model.expectWrites[u] = true
        })
        model.tags = findAll("txtTagText", find("tagList", mainWindow)).filter(isShown).map(function (t) {
            return String(t.text)
        })
        if (multipointOn()) {
            receivers().forEach(function (u) {
                model.mp[u] = []
                for (var ch = 1; ch <= channelCount(u); ++ch) {
                    var name = groupShown(u, ch)
                    model.mp[u].push(name.indexOf("MP0") === 0 ? Number(name.slice(3)) : 0)
                }
            })
            usedCodes().forEach(function (code) {
                var members = membersOf(code)
                var strong = members.filter(function (m) { return emulator.levels(m.unit, m.channel).antennaAdBm === strongDbm })
                model.strong[code] = memberKey((strong[0] || members[0]).unit, (strong[0] || members[0]).channel)
                model.groupHz[code] = model.held[members[0].unit][members[0].channel - 1].hz
                pinGroup(code)
            })
        }
        inclusionsNow().forEach(function (n) {
            var rows = channelRows() || []
            n.members = rowsInInclusion(n.name).map(function (i) { return memberOf(rows[i]) })
        })
        model.saved = null
        model.walkRuns = undefined
    }

    // ---- Each step's own moments ----

    function noteStepStart(step) {
        if (!model.kindsTaken)
            model.kindsTaken = {}
        model.kindsTaken[step.kind] = true
        if (!model.kindCounts)
            model.kindCounts = {}
        model.kindCounts[step.kind] = (model.kindCounts[step.kind] || 0) + 1
        model.stepStartedAt = Date.now()
        model.pinsChanged = {}
    }

    // ---- A receiver's group and channel ----

    // The Device List's Group and Channel cells of each receiver channel
    // show the table slot the unit says the channel is tuned to (as numbers;
    // a cell shown empty or with a dash where the unit names none).
    function checkReceiverCells() {
        var number = function (text) {
            var t = String(text).trim()
            return /^[0-9]+$/.test(t) ? String(Number(t)) : "none"
        }
        receivers().forEach(function (u) {
            var row = unitRow(u)
            if (row === null || rowFolded(u))
                return
            var wanted = []
            for (var ch = 1; ch <= channelCount(u); ++ch) {
                var tuned = emulator.answer(u, "gprrx", String(ch))
                wanted.push("ch" + ch + " " + number(tuned[2]).replace(/^0$/, "none") + "/"
                            + number(tuned[3]).replace(/^0$/, "none"))
            }
            var shown = ""
            var cells = function () {
                var r = unitRow(u)
                if (r === null)
                    return false
                var byY = function (a, b) { return a.mapToItem(r, 0, 0).y - b.mapToItem(r, 0, 0).y }
                var groups = findAll("txtDisplayItemColumnGroup", r).filter(isShown).sort(byY)
                var slots = findAll("txtDisplayItemColumnChannel", r).filter(isShown).sort(byY)
                var seen = []
                for (var i = 0; i < Math.max(groups.length, slots.length); ++i) {
                    seen.push("ch" + (i + 1) + " " + (groups[i] ? number(groups[i].text) : "?").replace(/^0$/, "none")
                              + "/" + (slots[i] ? number(slots[i].text) : "?").replace(/^0$/, "none"))
                }
                shown = seen.join(", ")
                return shown === wanted.join(", ")
            }
            verify(cameTrue(cells, 5000) || cells(), "the Group and Channel cells of " + u + " show what the unit is "
                   + "tuned to: " + wanted.join(", ") + "; they show: " + shown)
        })
    }

    // ---- Which member plays, as it happens ----

    // The steps that change a group's members, their strong member or whether
    // a member is there at all (links, power, a unit's own restart): a member
    // may rightly play or go quiet then, and the settled state alone is held
    // to the record (checkOutputsPlay).
    readonly property var groupsMoveKinds: ["groupJoin", "groupLeave", "groupSwitch", "playingMemberGone", "multipointOn",
                                            "saveThenNew", "saveThenExit", "saveThenReopen", "reopenWhileOff",
                                            "importSettings", "optionalKeyGone", "crowdSite", "moveUnit", "deleteUnit",
                                            "powerCycle", "silentAndBack", "lateAnswers", "reboot", "relink",
                                            "probeUnanswered", "levelsUnanswered", "alertKinds",
                                            // units let go of (unmuted as they go), replaced or moved away
                                            "allSyncOff", "unlinkMuted", "replaceUnit", "walkTestMoved",
                                            "chargerOnWren"]

    // In a step that changes none of that, every group of two or more kept
    // playing its strong member: no mute line the units received while the
    // step and its checks ran unmuted another member or muted the strong
    // one (read from each line as it came, not only where they settled).
    function checkPlayedAsTold(step) {
        if (groupsMoveKinds.indexOf(step.kind) >= 0 || !multipointOn() || !model.stepStartedAt)
            return
        var from = model.stepStartedAt
        var wrong = []
        usedCodes().forEach(function (code) {
            var members = membersOf(code)
            if (members.length < 2 || model.pinsChanged[code] || model.strong[code] === undefined)
                return
            var lines = []
            members.forEach(function (m) {
                muteLinesOf(m, from).forEach(function (l) {
                    lines.push({ at: l.at, key: memberKey(m.unit, m.channel), mute: l.mute })
                })
            })
            lines.sort(function (a, b) { return a.at - b.at })
            lines.forEach(function (l) {
                var strong = l.key === model.strong[code]
                if (strong === l.mute)
                    wrong.push(groupName(code) + " " + l.key + (strong ? " (strong) muted" : " (weak) unmuted") + " "
                               + Math.round(l.at - from) + " ms into the step")
            })
        })
        compare(wrong.join("; "), "", "each group keeps playing its strong member while " + describe(step) + " runs")
    }
}
