import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's unit events and locked channels: a receiver tells
// by itself of its temperature, interference, an antenna's overload and a
// channel gone over to its backup frequency; a charger's bay starts, ends
// and fails a charge. Each is told once in the alert log, never again while
// it stays; the Monitor tiles show each channel's own pinned level. A
// channel locked in the channel list keeps its frequency through a plan and
// its deploy.
WanderTakeAwaySteps {
    // The receiver events: what the unit does, the alert it gives, and
    // how it is taken back.
    readonly property var unitEvents: [
        { what: "temperature", text: "Temperature alert 2",
          act: function (u, ch) { emulator.setTemperature(u, 2) },
          undo: function (u, ch) { emulator.setTemperature(u, 0) } },
        { what: "interference", text: "Interference (High)",
          act: function (u, ch) { return emulator.setInterference(u, ch, false, true) },
          undo: function (u, ch) { emulator.setInterference(u, ch, false, false) } },
        { what: "antenna overload", text: "Antenna power overload",
          act: function (u, ch) { emulator.setAntennaOverload(u, 1 + ch % 2, true) },
          undo: function (u, ch) { emulator.setAntennaOverload(u, 1 + ch % 2, false) } },
        // The backup frequency is the one the channel holds: the record
        // stays as it is. Told again on a channel whose backup is that
        // frequency already, nothing changed: no alert.
        { what: "backup frequency", text: "Backup frequency actuated",
          act: function (u, ch) { return emulator.actuateBackup(u, ch, Number(emulator.frequency(u, ch))) },
          unchanged: function (u, ch) {
              var told = emulator.answer(u, "gprch", String(ch))
              return told.length > 7 && Number(told[7]) === Number(emulator.frequency(u, ch))
          },
          undo: function (u, ch) {} }
    ]

    // Waits for the alert once more than before, then a moment: still once.
    function alertOnce(text, before, what) {
        waitFor(function () { return logFileLines(text) === before + 1 }, function () {
            return what + ": \"" + text + "\" in the alert log once (" + logFileLines(text) + " lines, " + before
                    + " before)"
        }, 8000)
        wait(1500)
        compare(logFileLines(text), before + 1, what + ": \"" + text + "\" told once")
    }

    // Each channel's tile shows the level pinned on that channel (each a
    // level of its own), not another channel's.
    function tilesShowPinned(unit) {
        var channels = []
        for (var ch = 1; ch <= channelCount(unit); ++ch) {
            if (!emulator.isMuted(unit, ch))
                channels.push(ch)
        }
        if (channels.length === 0)
            return ""
        showOnlineTiles(unit)
        var pinned = {}
        channels.forEach(function (ch, i) {
            pinned[ch] = 4 + 5 * i
            emulator.setLevels(unit, ch, { txLevel: pinned[ch], rxLevel: pinned[ch] })
        })
        var shown = function () {
            var tiles = onlineTiles(unit)
            return channels.map(function (ch) {
                var t = tiles[ch - 1]
                return "ch" + ch + " " + (t === undefined ? "no tile" : t.audioValue)
            }).join(", ")
        }
        var wanted = channels.map(function (ch) { return "ch" + ch + " " + pinned[ch] }).join(", ")
        waitFor(function () { return shown() === wanted }, function () {
            return "each tile of " + unit + " shows its channel's pinned level: " + wanted + "; shown: " + shown()
        }, 5000)
        channels.forEach(function (ch) { emulator.setLevels(unit, ch, { txLevel: null, rxLevel: null }) })
        return ", tiles " + wanted
    }

    function stepUnitEvents(step, unit) {
        var sending = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 })
        if (sending.length === 0)
            return "skipped"
        var u = sending[step.pick % sending.length]
        var ch = 1 + Math.floor(step.pick / 7) % channelCount(u)
        // The unit's notifications are not lost for the step.
        emulator.setUdpFaults(u, 0, 0)
        waitForUnitAnswers(u)
        model.tab = "Monitor"
        showTab("Monitor")
        var done = []
        var first = step.pick % unitEvents.length
        for (var i = 0; i < 2; ++i) {
            var event = unitEvents[(first + i) % unitEvents.length]
            var before = logFileLines(event.text)
            var unchanged = event.unchanged !== undefined && event.unchanged(u, ch)
            var acted = event.act(u, ch)
            if (acted === false)
                continue
            if (unchanged) {
                wait(1500)
                compare(logFileLines(event.text), before, u + " ch" + ch + " " + event.what + " told again unchanged: \""
                        + event.text + "\" not in the alert log again")
                event.undo(u, ch)
                done.push(event.what + " again, unchanged")
                continue
            }
            alertOnce(event.text, before, u + " ch" + ch + " " + event.what)
            event.undo(u, ch)
            done.push(event.what)
        }
        var tiles = tilesShowPinned(u)
        emulator.setUdpFaults(u, 10, 10)
        return u + " ch" + ch + " " + done.join(", ") + tiles
    }

    // A charger's bay: a transmitter put in and charging, charged, then in
    // error, then taken out; each change told once.
    function stepChargerEvents(step, unit) {
        var chargers = model.units.filter(isCharger)
        if (chargers.length === 0)
            return "skipped"
        var charger = chargers[step.pick % chargers.length]
        var chargerNo = 0
        var bay = -1
        var held = null
        for (var n = 1; n <= 2 && bay < 0; ++n) {
            var status = emulator.answer(charger, "gschg", String(n))
            for (var b = 5; b + 5 < status.length; b += 6) {
                if (status[b + 1] === "0") {
                    chargerNo = n
                    bay = b
                    held = status
                    break
                }
            }
        }
        if (bay < 0)
            return charger + " (no empty bay)"
        emulator.setUdpFaults(charger, 0, 0)
        model.tab = "Monitor"
        showTab("Monitor")
        var what = charger + " unit " + chargerNo + " bay " + held[bay]
        var tell = function (values) {
            emulator.setAnswer(charger, "gschg", String(chargerNo), values)
            emulator.notify(charger, "nschg", values)
        }
        // Bay fields: bay, status, error, charge status, rate, time.
        var charging = held.slice()
        charging[bay + 1] = "1"
        charging[bay + 2] = "0"
        charging[bay + 3] = "0"
        charging[bay + 4] = "50"
        charging[bay + 5] = "60"
        var charged = charging.slice()
        charged[bay + 3] = "1"
        charged[bay + 4] = "100"
        charged[bay + 5] = "0"
        var failed = charged.slice()
        failed[bay + 2] = "1"
        var stages = [{ values: charging, text: "Charge start" }, { values: charged, text: "Charge complete" },
                      { values: failed, text: "Charge error" }]
        stages.forEach(function (stage) {
            var before = logFileLines(stage.text)
            tell(stage.values)
            alertOnce(stage.text, before, what)
            // Told again unchanged: no alert again.
            tell(stage.values)
            wait(1000)
            compare(logFileLines(stage.text), before + 1, what + ": \"" + stage.text + "\" not told again unchanged")
        })
        tell(held)
        emulator.setUdpFaults(charger, 10, 10)
        return what + " charging, charged, in error, taken out"
    }

    // ---- A locked channel ----

    // The channel list row of a linked unit's channel outside any group or
    // inclusion whose name and frequency one channel of the record alone holds.
    function lockable(step) {
        var rows = channelRows()
        var forbidden = planForbidden()
        var found = []
        for (var r = 0; r < rows.length; ++r) {
            if (rows[r].matchedStatus !== true || Number(rows[r].mp) > 0 || Number(rows[r].inclusionGroupID) > 0)
                continue
            var khz = Checker.khz(rows[r].frequency)
            if (forbidden.some(function (f) { return khz >= f[0] && khz <= f[1] }))
                continue
            var owners = []
            model.units.forEach(function (u) {
                (model.held[u] || []).forEach(function (c, i) {
                    if (Math.round(c.hz / 1000) === khz && c.name === String(rows[r].channelName).trim())
                        owners.push({ unit: u, channel: i + 1 })
                })
            })
            if (owners.length === 1)
                found.push({ index: r, khz: khz, unit: owners[0].unit, channel: owners[0].channel })
        }
        return found.length === 0 ? null : found[step.pick % found.length]
    }

    // A frequency (kHz, on 125 kHz) in the upper half of the band of the
    // channel's row (a plan places channels low first), clear of what the
    // plans keep free and of the other rows' frequencies: where a plan left
    // to itself would hardly put it.
    function lockedFrequency(step, index) {
        var rows = channelRows()
        var ranges = Checker.ruleOf(profileOf(rows[index].modelName, rows[index].bandName), rows[index].stability).ranges
        var forbidden = planForbidden()
        var taken = []
        for (var r = 0; r < rows.length; ++r)
            taken.push(Checker.khz(rows[r].frequency))
        for (var tries = 0; tries < 50; ++tries) {
            var range = ranges[(step.pick + tries) % ranges.length]
            var low = Math.ceil((Math.max(range[0] + 500, (range[0] + range[1]) / 2)) / 125) * 125
            var places = Math.floor((range[1] - 500 - low) / 125)
            if (places <= 0)
                continue
            var khz = low + 125 * ((step.pick * 7 + tries * 13) % places)
            if (forbidden.some(function (f) { return khz >= f[0] - 500 && khz <= f[1] + 500 }))
                continue
            if (taken.some(function (t) { return Math.abs(t - khz) < 1000 }))
                continue
            return khz
        }
        return 0
    }

    function toggleLock(index) {
        var before = channelRows()[index].lockCalc === true
        click(find("maLockIcon", channelRow(index)))
        waitFor(function () { return (channelRows()[index].lockCalc === true) !== before },
                "channel " + (index + 1) + (before ? " unlocked" : " locked"))
    }

    // A channel locked before the plan: the plan, its Apply and its deploy
    // leave it where it was (the unit holds it still); then it is unlocked.
    function stepLockedPlan(step, unit) {
        var locked = { chosen: null }
        // No new limit on this plan: a locked channel would have to stay in it.
        var planned = stepPlanApply({ number: step.number, pick: step.pick - step.pick % 6 + (step.pick % 2 === 0 ? 0 : 4),
                                      beforePlan: function () {
            locked.chosen = lockable(step)
            if (locked.chosen === null)
                return
            // Typed into its Frequency cell first, away from where the plan goes.
            var typed = lockedFrequency(step, locked.chosen.index)
            if (typed > 0) {
                typeChannelFrequency(locked.chosen.index, (typed / 1000).toFixed(3))
                locked.chosen.khz = typed
            }
            toggleLock(locked.chosen.index)
        } }, unit)
        var c = locked.chosen
        if (c === null)
            return "no channel to lock; " + planned
        var at = channelRows().map(function (r) { return r.lockCalc === true }).indexOf(true)
        verify(at >= 0, "the locked channel is still listed, locked")
        compare(Checker.khz(channelRows()[at].frequency), c.khz, "the plan keeps the locked channel's frequency in the list")
        compare(Math.round(Number(emulator.frequency(c.unit, c.channel)) / 1000), c.khz,
                "the locked channel's unit holds its frequency after the deploy: " + c.unit + " ch" + c.channel)
        // Saved and opened again, the channel is locked still, at its frequency.
        var saved = saveAs("wander" + run + "_" + step.number + "lock")
        chooseMenu("File", "Open Project")
        waitFor(function () { return program.fileDialogShown() || findText(closeQuestion) !== null },
                "the file dialog or a question")
        verify(findText(closeQuestion) === null, "no question right after Save")
        typeIntoFileDialog(saved)
        waitFor(function () { return mainWindow.title === "Spectrall - wander" + run + "_" + step.number + "lock" },
                "the saved project open again: " + mainWindow.title)
        deviceListStillShown()
        answerLinkQuestions(step.pick, "the reopen")
        model.tab = "Frequency Coordination"
        showCoordinationTab()
        at = channelRows().map(function (r) { return r.lockCalc === true }).indexOf(true)
        verify(at >= 0, "the locked channel is locked after a save and an open of " + saved)
        compare(Checker.khz(channelRows()[at].frequency), c.khz, "the locked channel's frequency after the open")
        toggleLock(at)
        return c.unit + " ch" + c.channel + " locked at " + c.khz + " kHz; " + planned
    }

    // ---- The steps of this file, and their checks ----

    function eventStep(step, unit) {
        switch (step.kind) {
        case "unitEvents":
            return stepUnitEvents(step, unit)
        case "chargerEvents":
            return stepChargerEvents(step, unit)
        case "lockedPlan":
            return stepLockedPlan(step, unit)
        }
        return crowdStep(step, unit)
    }

    function eventStepPossible(needs) {
        if (needs === "charger")
            return model.units.some(isCharger)
        return crowdStepPossible(needs)
    }

    function checkEventRecord(step) {
    }
}
