import QtQuick 2.15
import QtTest 1.15
import "WanderFileReader.js" as FileReader

// The wandering journey's steps on multipoint groups, the units' group
// tables and units that move to another address: multipoint switched on by
// opening a project that has it on; one channel of two or three Wren
// receivers of one band put into a group (MP01 ... MP05) through the Device
// List's Multi Point cells, with their RF levels pinned (one strong, the
// others weak); a member taken out again ("Select MP"); the strong level
// given to another member; a cell of a Wren's group/channel table edited in
// Device Settings and applied; a unit moved to a new address and linked
// there again. The record keeps each group's members, which one is strong,
// the group's frequency and the table cells edited.
WanderJourney {
    // The pinned RF levels: the strong member above the groups' switching
    // threshold (-86 dBm), the others below it and weaker by more than the
    // hysteresis (6 dB), so the group always switches to the strong one.
    readonly property int strongDbm: -60
    readonly property int weakDbm: -90
    // A group's hold time before a switch (the multipoint settings file's
    // default) and the slack a loaded machine needs on top of it.
    readonly property int holdMs: 1000
    readonly property int switchSlackMs: 4000
    readonly property int groupCount: 5
    readonly property int groupLimit: 10
    readonly property string wrenModel: "KLV-Q7740"

    // ---- The record of groups ----
    // model.mp[unit]: each channel's group code (0: none); model.strong[code]:
    // the member pinned strong, "unit/channel"; model.groupHz[code]: the
    // frequency the group's members share; model.bandOf[unit]: the band the
    // unit was started with; model.cells[unit]: "group/row" to kHz, the
    // group/channel table cells edited.

    function groupName(code) {
        return code === 0 ? "Select MP" : "MP0" + code
    }

    function memberKey(unit, channel) {
        return unit + "/" + channel
    }

    function groupOf(unit, channel) {
        var codes = model.mp[unit]
        return codes && codes[channel - 1] ? codes[channel - 1] : 0
    }

    // The group's members { unit, channel }, in the order of the units.
    function membersOf(code) {
        var found = []
        model.units.forEach(function (u) {
            (model.mp[u] || []).forEach(function (c, i) {
                if (c === code)
                    found.push({ unit: u, channel: i + 1 })
            })
        })
        return found
    }

    function usedCodes() {
        var codes = []
        for (var code = 1; code <= groupCount; ++code) {
            if (membersOf(code).length > 0)
                codes.push(code)
        }
        return codes
    }

    function multipointOn() {
        return appController.getMultiPointChecked()
    }

    function isWren(unit) {
        return emulator.model(unit) === wrenModel
    }

    // The Wren receivers of each band: { band: [units] }.
    function wrensByBand() {
        var bands = {}
        model.units.filter(isWren).forEach(function (u) {
            var band = model.bandOf[u] || "?"
            if (!bands[band])
                bands[band] = []
            bands[band].push(u)
        })
        return bands
    }

    // Whether the units hold two Wrens of one band (what a group needs).
    function pairOfWrens() {
        var bands = wrensByBand()
        return Object.keys(bands).some(function (b) { return bands[b].length >= 2 })
    }

    // The band of a group's members.
    function bandOfGroup(code) {
        var members = membersOf(code)
        return members.length > 0 ? model.bandOf[members[0].unit] : ""
    }

    // A channel of the unit in no group, or 0; the pick chooses among two.
    function freeChannel(unit, pick) {
        var count = channelCount(unit)
        for (var i = 0; i < count; ++i) {
            var ch = 1 + (pick + i) % count
            if (groupOf(unit, ch) === 0)
                return ch
        }
        return 0
    }

    // What a join can do now: { code, joining: [{ unit, channel }] } or null.
    // A group of the band there is takes one more receiver (of a unit not in
    // it), else a free code takes two or three receivers of one band.
    function joinPlan(pick) {
        if (!multipointOn())
            return null
        var bands = wrensByBand()
        var used = usedCodes()
        var grow = used.filter(function (code) {
            var members = membersOf(code)
            if (members.length >= groupLimit)
                return false
            var inGroup = members.map(function (m) { return m.unit })
            return (bands[bandOfGroup(code)] || []).some(function (u) {
                return inGroup.indexOf(u) < 0 && freeChannel(u, pick) > 0
            })
        })
        var free = []
        for (var code = 1; code <= groupCount; ++code) {
            if (used.indexOf(code) < 0)
                free.push(code)
        }
        var fresh = Object.keys(bands).filter(function (b) {
            return bands[b].filter(function (u) { return freeChannel(u, pick) > 0 }).length >= 2
        })
        var growing = grow.length > 0 && (pick % 2 === 0 || free.length === 0 || fresh.length === 0)
        if (growing) {
            var target = grow[Math.floor(pick / 2) % grow.length]
            var inIt = membersOf(target).map(function (m) { return m.unit })
            var candidates = bands[bandOfGroup(target)].filter(function (u) {
                return inIt.indexOf(u) < 0 && freeChannel(u, pick) > 0
            })
            var unit = candidates[Math.floor(pick / 7) % candidates.length]
            return { code: target, joining: [{ unit: unit, channel: freeChannel(unit, pick) }] }
        }
        if (free.length === 0 || fresh.length === 0)
            return null
        var band = fresh[Math.floor(pick / 3) % fresh.length]
        var units = bands[band].filter(function (u) { return freeChannel(u, pick) > 0 })
        var count = units.length >= 3 && pick % 3 === 0 ? 3 : 2
        var joining = []
        for (var i = 0; i < count; ++i) {
            var u = units[(Math.floor(pick / 5) + i) % units.length]
            joining.push({ unit: u, channel: freeChannel(u, pick + i) })
        }
        return { code: free[pick % free.length], joining: joining }
    }

    // The group steps' needs (see `kinds`).
    function groupStepPossible(needs) {
        switch (needs) {
        case "wrenPair":
            return !multipointOn() && pairOfWrens()
        case "joinable":
            return joinPlan(0) !== null || joinPlan(1) !== null
        case "grouped":
            return usedCodes().length > 0
        case "switchable":
            return usedCodes().some(function (code) { return membersOf(code).length >= 2 })
        case "wren":
            return model.units.some(isWren)
        }
        return moreStepPossible(needs)
    }

    // The model a unit step adds: while no two Wrens of one band are there
    // to make a group of, every other unit added is a Wren of the band of
    // one there is; else as the pick says.
    function modelToAdd(step) {
        var wrens = model.units.filter(isWren)
        if (wrens.length > 0 && !pairOfWrens() && step.pick % 2 === 0) {
            var band = model.bandOf[wrens[Math.floor(step.pick / 2) % wrens.length]]
            var same = models.filter(function (m) { return m.model === wrenModel && m.band === band })
            if (same.length > 0)
                return same[0]
        }
        return models[step.pick % models.length]
    }

    // What the record holds of groups and table cells, as a save keeps it.
    function groupsRecorded() {
        var groups = {}
        receivers().forEach(function (u) {
            var codes = []
            for (var ch = 1; ch <= channelCount(u); ++ch)
                codes.push(groupOf(u, ch))
            groups[u] = codes.join(",")
        })
        return groups
    }

    function cellsRecorded() {
        return JSON.parse(JSON.stringify(model.cells))
    }

    // A channel of the unit that a multipoint group does not mute (one
    // muted shows no audio level), from the given one on; 0: none.
    function playingChannel(unit, from) {
        var count = channelCount(unit)
        for (var i = 0; i < count; ++i) {
            var ch = 1 + (from - 1 + i) % count
            if (!emulator.isMuted(unit, ch))
                return ch
        }
        return 0
    }

    // ---- Levels pinned on the units ----

    function pinLevel(unit, channel, dbm) {
        var meter = dbm >= -65 ? 10 : 3
        emulator.setLevels(unit, channel, { antennaAdBm: dbm, antennaBdBm: dbm, antennaA: meter, antennaB: meter })
    }

    function freeLevel(unit, channel) {
        emulator.setLevels(unit, channel, { antennaAdBm: null, antennaBdBm: null, antennaA: null, antennaB: null })
    }

    // Every member weak but the one the record says is strong.
    function pinGroup(code) {
        if (model.pinsChanged)
            model.pinsChanged[code] = true
        membersOf(code).forEach(function (m) {
            var key = memberKey(m.unit, m.channel)
            pinLevel(m.unit, m.channel, model.strong[code] === key ? strongDbm : weakDbm)
        })
    }

    // The group without its strong member: another member is made strong
    // (the pick chooses), or the group's record is dropped once empty.
    function strongLeft(code, pick) {
        var members = membersOf(code)
        if (members.length === 0) {
            delete model.strong[code]
            delete model.groupHz[code]
            return
        }
        var strong = members.filter(function (m) { return memberKey(m.unit, m.channel) === model.strong[code] })
        if (strong.length === 0) {
            var next = members[pick % members.length]
            model.strong[code] = memberKey(next.unit, next.channel)
        }
        pinGroup(code)
    }

    // A unit gone from the project (deleted, or a new project): its channels
    // leave their groups.
    function groupsAfterUnitGone(unit, pick) {
        var codes = model.mp[unit] || []
        delete model.mp[unit]
        delete model.bandOf[unit]
        delete model.cells[unit]
        codes.forEach(function (code) {
            if (code > 0)
                strongLeft(code, pick)
        })
    }

    // ---- The steps ----

    // Multipoint is switched on by a project that has it on (Project
    // Properties only shows the setting): the project is saved, the
    // setting turned on in the file, which is opened; the units are linked
    // again, keeping what each link question is answered.
    function stepMultipointOn(step, unit) {
        if (multipointOn() || !pairOfWrens())
            return "skipped"
        var name = "wander" + run + "_" + step.number
        var plain = saveAs(name + "mp")
        var text = program.readFile(plain)
        var on = text.replace(/("mp_receiver_info"\s*:\s*\{\s*"enabled"\s*:\s*)0/, "$11")
        verify(on !== text, "the project file has the multipoint setting")
        // Every Project Properties text of its own in the file: each must
        // come back as it was written.
        var project = JSON.parse(on)
        var fields = Object.keys(FileReader.propertyPaths)
        fields.forEach(function (field, i) {
            var text = field === "txtInVenueEmail" ? "w" + run + "q" + step.number + "@venue.example" : "W" + run + "q" + step.number + "f" + i
            var at = project.project_properties
            var path = FileReader.propertyPaths[field]
            for (var k = 0; k < path.length - 1; ++k) {
                if (at[path[k]] === undefined)
                    at[path[k]] = {}
                at = at[path[k]]
            }
            at[path[path.length - 1]] = text
            model.properties[field] = text
        })
        var path = program.tempPath(name + "mpon.splproj")
        verify(program.writeFile(path, JSON.stringify(project, null, 4)), "written: " + path)
        chooseMenu("File", "Open Project")
        waitFor(function () { return program.fileDialogShown() || findText(closeQuestion) !== null },
                "the file dialog or a question")
        verify(findText(closeQuestion) === null, "no question right after Save")
        typeIntoFileDialog(path)
        deviceListStillShown()
        answerLinkQuestions(step.pick, "the open")
        // The project keeps the name it was saved under.
        waitFor(function () { return multipointOn() }, "the project with multipoint on open")
        compare(mainWindow.title, "Spectrall - " + name + "mp", "the project's name")
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
        checkHistoriesShown(step)
        // The file opened holds what the record held at the save.
        noteSaved(path)
        // Saved again, the project is the file the walk wrote: every key of
        // it, its Monitor pages, groups and panels and every text of its
        // Project Properties included (what a save stamps aside).
        var again = saveAs(name + "mpagain")
        var differences = differencesOf(projectContent(path), projectContent(again), "")
        verify(differences.length === 0, "the project opened is the file the walk wrote; saved again, it differs in:\n"
               + differences.slice(0, 20).join("\n"))
        return path
    }

    // One channel of two or three Wrens of a band put into a free group,
    // or one more into a group there is, through their Multi Point cells:
    // each takes the group's frequency (the first member's); one member is
    // pinned strong, the others weak.
    function stepGroupJoin(step, unit) {
        var plan = joinPlan(step.pick)
        if (plan === null)
            return "skipped"
        var code = plan.code
        var name = groupName(code)
        showDeviceList()
        var everyone = membersOf(code).concat(plan.joining)
        everyone.forEach(function (m) { waitForUnitAnswers(m.unit) })
        // A new group's strong member is its first to join, or one time in
        // three its last; a group that grows takes the newcomer as its strong
        // member one time in three.
        var newcomer = plan.joining[plan.joining.length - 1]
        if (model.strong[code] === undefined)
            newcomer = plan.joining[step.pick % 3 === 1 ? plan.joining.length - 1 : 0]
        if (model.strong[code] === undefined || step.pick % 3 === 0)
            model.strong[code] = memberKey(newcomer.unit, newcomer.channel)
        // The levels pinned before the joins and reported since, so that the
        // group decides on them. A member joins with no level yet: once the
        // strong member is in and has a level, whoever joins after it stays
        // muted, and no weak member is unmuted from then on.
        model.pinsChanged[code] = true
        everyone.forEach(function (m) {
            pinLevel(m.unit, m.channel, model.strong[code] === memberKey(m.unit, m.channel) ? strongDbm : weakDbm)
        })
        var slowest = everyone.reduce(function (t, m) { return Math.max(t, emulator.levelInterval(m.unit)) }, 1)
        var isStrong = function (m) { return memberKey(m.unit, m.channel) === model.strong[code] }
        var strongIn = membersOf(code).some(isStrong) ? Date.now() : 0
        wait(300 * slowest)
        plan.joining.forEach(function (m, k) {
            if (k > 0 && isStrong(plan.joining[k - 1])) {
                wait(300 * slowest)
                strongIn = Date.now()
            }
            chooseGroup(m.unit, m.channel, name)
            if (model.groupHz[code] === undefined)
                model.groupHz[code] = model.held[m.unit][m.channel - 1].hz
            if (!model.mp[m.unit])
                model.mp[m.unit] = []
            while (model.mp[m.unit].length < channelCount(m.unit))
                model.mp[m.unit].push(0)
            model.mp[m.unit][m.channel - 1] = code
            answerLateUpdateBoxes(everyone.map(function (e) { return e.unit }))
        })
        // The members tuned to the group's frequency: its write, no other.
        everyone.forEach(function (m) {
            model.held[m.unit][m.channel - 1].hz = model.groupHz[code]
            model.expectWrites[m.unit] = ["sprrx"]
        })
        pinGroup(code)
        checkNoWeakUnmuted(code, strongIn, describe(step))
        return name + " (" + (model.groupHz[code] / 1e6).toFixed(3) + " MHz): "
                + membersOf(code).map(function (m) {
                    return memberKey(m.unit, m.channel) + (model.strong[code] === memberKey(m.unit, m.channel) ? " strong" : "")
                }).join(", ")
    }

    // The mute lines a member's unit received for its channel from the ms
    // time from on: [{ at, mute }], in the order they came.
    function muteLinesOf(member, from) {
        var lines = []
        emulator.sentAt(member.unit, "rmute").forEach(function (l) {
            var p = String(l.params).split(",")
            if (l.at >= from && Number(p[0]) === member.channel)
                lines.push({ at: l.at, mute: p[2] === "1" })
        })
        return lines
    }

    // Once the group's strong member plays, no mute line a unit received
    // since the strong member was in the group (from the ms time since)
    // unmuted a weak member.
    function checkNoWeakUnmuted(code, since, what) {
        var members = membersOf(code)
        var strong = members.filter(function (m) { return memberKey(m.unit, m.channel) === model.strong[code] })[0]
        if (since === 0 || members.length < 2 || strong === undefined)
            return
        var slowest = members.reduce(function (t, m) { return Math.max(t, emulator.levelInterval(m.unit)) }, 1)
        cameTrue(function () { return !emulator.isMuted(strong.unit, strong.channel) },
                 holdMs + 2 * slowest * 100 + switchSlackMs)
        var wrong = []
        members.forEach(function (m) {
            var key = memberKey(m.unit, m.channel)
            if (key === model.strong[code])
                return
            muteLinesOf(m, since).forEach(function (l) {
                if (!l.mute)
                    wrong.push(key + " " + Math.round(l.at - since) + " ms after")
            })
        })
        compare(wrong.join("; "), "", "no weak member of " + groupName(code) + " unmuted while its strong member "
                + model.strong[code] + " is in it (" + what + ")")
    }

    // A member taken out of its group ("Select MP"): it plays; when it was
    // the strong one, another member is made strong.
    function stepGroupLeave(step, unit) {
        var all = []
        usedCodes().forEach(function (code) { all = all.concat(membersOf(code)) })
        if (all.length === 0)
            return "skipped"
        var leaving = all[step.pick % all.length]
        var code = groupOf(leaving.unit, leaving.channel)
        showDeviceList()
        waitForUnitAnswers(leaving.unit)
        chooseGroup(leaving.unit, leaving.channel, groupName(0))
        answerLateUpdateBoxes([leaving.unit])
        model.mp[leaving.unit][leaving.channel - 1] = 0
        model.expectWrites[leaving.unit] = []
        freeLevel(leaving.unit, leaving.channel)
        strongLeft(code, step.pick)
        return memberKey(leaving.unit, leaving.channel) + " out of " + groupName(code)
    }

    // The strong level given to another member of a group: the group
    // switches to it within its hold time.
    function stepGroupSwitch(step, unit) {
        var codes = usedCodes().filter(function (code) { return membersOf(code).length >= 2 })
        if (codes.length === 0)
            return "skipped"
        var code = codes[step.pick % codes.length]
        var others = membersOf(code).filter(function (m) { return memberKey(m.unit, m.channel) !== model.strong[code] })
        var next = others[Math.floor(step.pick / 5) % others.length]
        model.strong[code] = memberKey(next.unit, next.channel)
        pinGroup(code)
        return groupName(code) + " strong: " + model.strong[code]
    }

    // ---- Device Settings of a member ----

    readonly property string groupFrequencyQuestion:
        "Do you want to change frequencies of all the devices in the Multipoint group?"

    // Whether the change is of the frequency of a channel in a group with
    // other members.
    function changesGroupFrequency(change) {
        var code = groupOf(change.unit, change.channel)
        return change.kind.what === "frequency" && code > 0 && membersOf(code).length >= 2
    }

    // Whether an Apply of the System tab asks about the groups' frequencies:
    // it does when it gives a channel in a group of two or more a new
    // frequency, not for the unit's other fields.
    function groupQuestionComes(change) {
        return changesGroupFrequency(change)
    }

    // After an Apply of the System tab: the question about the groups'
    // frequencies, when it comes, answered OK. A frequency applied to a
    // member of a group of two or more then goes to every member (its write
    // only). Returns whether it went to the group.
    function answerGroupFrequency(change) {
        if (!groupQuestionComes(change))
            return false
        answerMessage("OK", groupFrequencyQuestion)
        if (!changesGroupFrequency(change))
            return false
        var code = groupOf(change.unit, change.channel)
        var hz = Math.round(Number(change.value) * 1e6)
        model.groupHz[code] = hz
        var members = membersOf(code)
        members.forEach(function (m) {
            model.held[m.unit][m.channel - 1].hz = hz
            if (m.unit !== change.unit)
                model.expectWrites[m.unit] = ["sprrx"]
        })
        members.forEach(function (m) {
            waitFor(function () { return Number(emulator.frequency(m.unit, m.channel)) === hz },
                    "the group's member " + memberKey(m.unit, m.channel) + " holds " + change.value, backWithin)
        })
        answerLateUpdateBoxes(members.map(function (m) { return m.unit }))
        return true
    }

    // ---- Plans ----

    // A plan's channel of a multipoint group: the group's receivers serve
    // one transmitter, so they share one frequency, one carrier of the plan.
    // Returns whether the channel is a carrier of its own (the first of its
    // group); the others must be on their group's frequency.
    function groupCarrier(seen, code, khz, row) {
        if (!(code > 0))
            return true
        if (seen[code] === undefined) {
            seen[code] = khz
            return true
        }
        compare(khz, seen[code], "channel " + (row + 1) + " planned on the frequency of its group " + groupName(code))
        return false
    }

    // After a deploy (the record holds what the units hold): each group's
    // members share the planned frequency, the group's frequency from now on.
    function groupsAfterPlan() {
        usedCodes().forEach(function (code) {
            var members = membersOf(code)
            var hz = model.held[members[0].unit][members[0].channel - 1].hz
            members.forEach(function (m) {
                compare(model.held[m.unit][m.channel - 1].hz, hz,
                        "the members of " + groupName(code) + " share the planned frequency: " + memberKey(m.unit, m.channel))
            })
            model.groupHz[code] = hz
        })
    }

    // ---- The group/channel table ----

    // The Group/Channel tab's cell of a group (1-based) and row (0-based).
    function tableCell(group, row) {
        var name = "txtCellGrCh" + (group < 10 ? "0" : "") + group
        var inputs = findAll(name)
        for (var i = 0; i < inputs.length; ++i) {
            if (inputs[i].parent.rowIndex === row && isShown(inputs[i]))
                return inputs[i]
        }
        return null
    }

    // What the unit's table holds in a group's row, in kHz ("" for none):
    // its answer is the group twice, its state, the count, then the
    // frequencies in Hz.
    function unitTableCell(unit, group, row) {
        var answer = emulator.answer(unit, "gprgr", String(group))
        var hz = answer.length > 4 + row ? Number(answer[4 + row]) : 0
        return hz > 0 ? String(Math.round(hz / 1000)) : ""
    }

    // A cell of a Wren's group/channel table (among the first rows of its
    // groups) edited in Device Settings to a frequency of its band, and
    // applied: the unit's table holds it, and only its table is written.
    function stepGroupTable(step, unit) {
        var wrens = model.units.filter(isWren)
        if (wrens.length === 0)
            return "skipped"
        var target = wrens[step.pick % wrens.length]
        var group = 1 + Math.floor(step.pick / 3) % 10
        var row = Math.floor(step.pick / 7) % 4
        // A cell no channel is tuned to (a channel tuned to a cell would
        // follow it): the unit tells a channel's group and cell with its
        // frequency.
        var tunedTo = function (r) {
            for (var ch = 1; ch <= channelCount(target); ++ch) {
                var tuned = emulator.answer(target, "gprrx", String(ch))
                if (Number(tuned[2]) === group && Number(tuned[3]) === r + 1)
                    return true
            }
            return false
        }
        while (tunedTo(row))
            row += 1
        showDeviceList()
        waitForUnitAnswers(target)
        openDeviceSettings(target)
        clickName("groupChannelTabButton")
        waitForName("lvGroupChannel")
        waitForStill(find("lvGroupChannel", null, true), "the group/channel table")
        var cell = null
        waitFor(function () { cell = tableCell(group, row); return cell !== null }, "the table's cell " + group + "/" + row)
        compare(String(cell.text) === "" ? "" : String(Math.round(Number(cell.text) * 1000)),
                unitTableCell(target, group, row), "the table shows what the unit holds in " + group + "/" + row)
        var before = String(cell.text)
        var mhz = otherFrequency(target, 1, step.pick)
        if (before !== "" && Number(before).toFixed(3) === mhz)
            mhz = otherFrequency(target, 1, step.pick + 1)
        doubleClick(cell, cell.width / 2, cell.height / 2)
        waitFor(function () { return cell.activeFocus }, "the cell edited")
        pressKey(Qt.Key_A, Qt.ControlModifier)
        typeInto(cell, mhz, true)
        pressKey(Qt.Key_Return)
        waitFor(function () { return String(tableCell(group, row).text) === mhz },
                "the cell shows what was typed: " + mhz + " (" + tableCell(group, row).text + ")")
        var writes = emulator.count(target, "sprgr")
        model.expectWrites[target] = ["sprgr"]
        var apply = find("recApplyBtn", null, true)
        waitFor(function () { return apply.enabled }, "Apply offered")
        click(apply)
        var khz = String(Math.round(Number(mhz) * 1000))
        waitFor(function () { return unitTableCell(target, group, row) === khz },
                "the unit's table holds " + mhz + " in " + group + "/" + row + ": " + unitTableCell(target, group, row),
                backWithin)
        waitForUnitAnswers(target)
        verify(emulator.count(target, "sprgr") > writes, "the table's write came")
        answerLateUpdateBoxes([target])
        if (!model.cells[target])
            model.cells[target] = {}
        model.cells[target][group + "/" + row] = khz
        clickName("closeBtn")
        if (cameTrue(function () { return findText(closeUnapplied) !== null }, 1000)) {
            answerMessage("OK", closeUnapplied)
            fail("asked to close without applying after the table was applied")
        }
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        return target + " group " + group + " row " + (row + 1) + ": " + (before || "none") + " > " + mhz
    }

    // ---- A unit moved to another address ----

    // The record's maps keyed by the unit's address.
    readonly property var keyedByUnit: ["expectWrites", "levelsOn", "unitTags", "listed", "held", "mp", "bandOf",
                                        "cells", "ownWalkTest"]

    // The unit leaves its address for a new one (a new lease) and comes
    // back there as the same unit: asked how to link it, the row, its
    // channels, tags and groups follow it.
    function stepMoveUnit(step, unit) {
        if (!unit)
            return "skipped"
        showDeviceList()
        waitForUnitAnswers(unit)
        var moved = emulator.moveTo(unit)
        verify(moved !== "" && moved !== unit, "moved to a new address: " + emulator.lastError)
        var at = model.units.indexOf(unit)
        model.units[at] = moved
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
        waitFor(function () { return find("linkMenuContent", null, true) !== null || isOnline(moved) },
                "asked how to link the unit at its new address: " + moved, backWithin)
        answerLinkQuestions(step.pick, "the move")
        verify(unitRow(unit) === null, "no row left at the old address: " + unit)
        return unit + " > " + moved
    }
}
