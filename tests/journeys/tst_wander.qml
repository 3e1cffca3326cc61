import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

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
CoordinationJourney {
    name: "Wander"

    // The program's unit timing, shortened as in the presence journey:
    // replies waited for 500 ms, a quiet unit asked after 1 s.
    readonly property int offlineWithin: 1000 + 200 + 2 * 500 + 8000
    // Bounds for a loaded machine; every wait ends once its condition holds.
    readonly property int backWithin: 60000
    readonly property string closeQuestion: "Are you sure to close current project without saving?"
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
    readonly property int maxUnits: 3

    // The state the checks compare the program with.
    property var model: ({})
    property int run: 0

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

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

    // The kinds of step and how often each comes.
    readonly property var kinds: [
        { kind: "addUnit", weight: 8 },
        { kind: "powerCycle", weight: 3 },
        { kind: "silentAndBack", weight: 2 },
        { kind: "lateAnswers", weight: 1 },
        { kind: "reboot", weight: 3 },
        { kind: "switchTab", weight: 3 },
        { kind: "relink", weight: 4 },
        { kind: "deviceSettings", weight: 1 },
        { kind: "addTag", weight: 2 },
        { kind: "deleteTag", weight: 2 },
        { kind: "probeUnanswered", weight: 1 },
        { kind: "saveThenNew", weight: 1 },
        { kind: "levelsUnanswered", weight: 1 },
        { kind: "saveThenReopen", weight: 1 },
        { kind: "reopenWhileOff", weight: 1 },
        { kind: "deleteUnit", weight: 1 },
        { kind: "filterTag", weight: 2 },
        { kind: "applySetting", weight: 3 },
        { kind: "cancelSetting", weight: 2 },
        { kind: "refusedApply", weight: 2 },
        { kind: "importSettings", weight: 1 },
        // Coordination, scan and Monitor
        { kind: "planApply", weight: 1 },
        { kind: "rfScan", weight: 1 },
        { kind: "monitorPage", weight: 2 },
        { kind: "pinEvents", weight: 2 },
        { kind: "scrollOnline", weight: 1 }
    ]

    // Each step carries its own random numbers, so a list with steps left
    // out still runs: a step on a unit picks among the units there are then.
    function makeSteps(seed, count) {
        var random = generator(seed)
        var total = 0
        kinds.forEach(function (k) { total += k.weight })
        var steps = []
        for (var i = 0; i < count; ++i) {
            var r = random() * total
            var kind = kinds[kinds.length - 1].kind
            for (var k = 0; k < kinds.length; ++k) {
                if (r < kinds[k].weight) {
                    kind = kinds[k].kind
                    break
                }
                r -= kinds[k].weight
            }
            steps.push({ number: i, kind: kind, pick: Math.floor(random() * 1000) })
        }
        return steps
    }

    function describe(step) {
        return step.number + ":" + step.kind + "(" + step.pick + ")"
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

    function showTab(title) {
        clickText(title, mainWindow)
    }

    // A step that works in the Device List leaves it shown.
    function showDeviceList() {
        model.tab = "Device List"
        showTab("Device List")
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
        levelsMove(unit, 1)
    }

    // A transmitter put into an empty bay of the charger and taken out
    // again: the bay's tile follows within 5 s, one "Charge start" alert
    // comes, and the same bay status told again brings none.
    function pinBay(charger, step) {
        // The bay status answer: 1, unit, status, error, bays, then six
        // values a bay (bay, status, error, charge status, rate, time).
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
        showOnlineTiles(charger)
        var portShown = function (state) {
            var tiles = onlineTiles(charger).filter(function (t) { return t.chargerNo === chargerNo })
            var ports = tiles.length > 0 ? tiles[0].chargerPortLst : null
            var index = (bay - 5) / 6
            return ports && ports.length > index && ports[index].portStatus === state
        }
        var alerts = logFileLines("Charge start")
        var charging = held.slice()
        charging[bay + 1] = "1"
        charging[bay + 3] = "0"
        charging[bay + 4] = "50"
        charging[bay + 5] = "60"
        emulator.setAnswer(charger, "gschg", String(chargerNo), charging)
        emulator.notify(charger, "nschg", charging)
        var what = charger + " unit " + chargerNo + " bay " + held[bay]
        waitFor(function () { return portShown(1) }, "the tile shows the transmitter in " + what, 5000)
        waitFor(function () { return logFileLines("Charge start") === alerts + 1 }, "one charging alert: " + what, 5000)
        emulator.notify(charger, "nschg", charging)
        wait(2000)
        compare(logFileLines("Charge start"), alerts + 1, "the charging alert comes once: " + what)
        emulator.setAnswer(charger, "gschg", String(chargerNo), held)
        emulator.notify(charger, "nschg", held)
        waitFor(function () { return portShown(0) }, "the tile shows the bay empty again: " + what, 5000)
        return what
    }

    // Receivers linked for a step until Online Device(s) holds rows of tiles
    // enough to reach two views below the first row, which holds the tiles
    // of the units there are; each row is folded in the Device List, which
    // keeps an empty area for the next drop. Returns their addresses.
    function fillOnlineDevices(shownUnit) {
        showOnlineTiles(shownUnit)
        var view = onlineView()
        var first = onlineTiles(shownUnit)[0]
        var perRow = Math.max(1, Math.floor((view.width - 10) / first.width))
        var rows = Math.ceil(2 * view.height / first.height) + 1
        var tiles = 0
        model.units.forEach(function (u) { tiles += isCharger(u) ? 2 : channelCount(u) })
        var fillers = []
        for (var n = Math.ceil(((rows - 1) * perRow + 1 - tiles) / 2); n > 0; --n) {
            var filler = addLinkedUnit("KLV-Q7740")
            click(unitRowPart("imgItemToggleControl", filler))
            fillers.push(filler)
        }
        return fillers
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
                return find("linkMenuContent", null, true) !== null || model.units.every(isOnline)
            }, "another link question, or every unit online again", backWithin)
        }
        model.units.forEach(function (u) {
            model.expectWrites[u] = true
            waitFor(function () { return isOnline(u) }, "online and linked again after " + after + ": " + u, backWithin)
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
        return path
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
    function projectContent(path) {
        var text = program.readFile(path)
        verify(text !== "", "the project file can be read: " + path)
        return JSON.parse(text)
    }

    // The paths at which two plain values differ (keys in liveKeys aside).
    function differencesOf(a, b, at) {
        if (a === null || b === null || typeof a !== "object" || typeof b !== "object")
            return a === b ? [] : [at + ": " + JSON.stringify(a) + " / " + JSON.stringify(b)]
        if (Array.isArray(a) !== Array.isArray(b))
            return [at + ": " + JSON.stringify(a).slice(0, 80) + " / " + JSON.stringify(b).slice(0, 80)]
        var found = []
        var keys = {}
        Object.keys(a).concat(Object.keys(b)).forEach(function (k) { keys[k] = true })
        Object.keys(keys).forEach(function (k) {
            if (liveKeys.indexOf(k) >= 0 || (at.indexOf("/mon_devices/") >= 0 && tileLiveKeys.indexOf(k) >= 0))
                return
            if (!(k in a) || !(k in b)) {
                found.push(at + "/" + k + ": only in the " + (k in a ? "first" : "second"))
                return
            }
            found = found.concat(differencesOf(a[k], b[k], at + "/" + k))
        })
        return found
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
            change.value = "WN" + step.number
            if (change.value === change.before)
                change.value = "WM" + step.number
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

    function doStep(step) {
        var unit = pickUnit(step)
        switch (step.kind) {
        case "addUnit": {
            if (model.units.length >= maxUnits)
                return "skipped"
            var m = models[step.pick % models.length]
            model.tab = "Device List"
            var added = addLinkedUnit(m.model, m.band ? { band: m.band } : {})
            model.units.push(added)
            model.expectWrites[added] = true // what a link writes is the link journeys' to check
            model.unitTags[added] = [] // an address may come again with a new unit
            levelsAfterLink(added)
            return m.model + (m.band ? " " + m.band : "")
        }
        case "powerCycle":
            if (!unit)
                return "skipped"
            emulator.switchOff(unit)
            showTab("Device List")
            waitFor(function () { return isOffline(unit) }, "offline after power off: " + unit, offlineWithin * 3)
            verify(emulator.switchOn(unit), "switched on again: " + emulator.lastError)
            return unit
        case "silentAndBack":
            if (!unit)
                return "skipped"
            emulator.setSilent(unit, true)
            showTab("Device List")
            waitFor(function () { return isOffline(unit) }, "offline while silent: " + unit, offlineWithin * 3)
            emulator.setSilent(unit, false)
            return unit
        case "lateAnswers":
            if (!unit)
                return "skipped"
            emulator.delayAnswers(unit, 3000)
            showTab("Device List")
            // Its level notifications still come, and they show it alive:
            // it goes offline only when they are off.
            if (emulator.levelInterval(unit) > 0) {
                var asked = emulator.received(unit).length
                cameTrue(function () { return emulator.received(unit).length > asked }, offlineWithin)
            } else {
                waitFor(function () { return isOffline(unit) }, "offline while answering late: " + unit, offlineWithin * 3)
            }
            emulator.delayAnswers(unit, 0)
            return unit
        case "probeUnanswered":
            // Unsynced Devices refreshed (the program does so itself after a
            // reboot) while the unit does not answer the reading of what it
            // is (as when it restarts again just then).
            if (!unit)
                return "skipped"
            var probes = emulator.count(unit, "gprmi")
            emulator.silenceWord(unit, "gprmi", 2) // the program sends it once more
            showDeviceList()
            if (find("maRefresh", null, true) === null)
                chooseMenu("Window", "Unsynced Devices")
            clickName("maRefresh")
            // A unit whose reading is under way already is not read again.
            if (!cameTrue(function () { return emulator.count(unit, "gprmi") > probes }, offlineWithin)) {
                emulator.clearFaults(unit)
                return unit + " (not read)"
            }
            // Until the program has given up waiting.
            waitForUnitAnswers(unit)
            return unit
        case "levelsUnanswered": {
            // Switched off and on, and the unit does not answer the level
            // interval the program sets again on its return (as when it
            // restarts again just then).
            if (!unit)
                return "skipped"
            emulator.switchOff(unit)
            showTab("Device List")
            waitFor(function () { return isOffline(unit) }, "offline after power off: " + unit, offlineWithin * 3)
            var intervals = emulator.count(unit, "sitlv")
            emulator.silenceWord(unit, "sitlv", 2) // the program sends it once more
            verify(emulator.switchOn(unit), "switched on again: " + emulator.lastError)
            // A unit whose levels were never on is not told an interval.
            if (!cameTrue(function () { return emulator.count(unit, "sitlv") > intervals }, offlineWithin)) {
                emulator.clearFaults(unit)
                return unit + " (no interval set)"
            }
            // Until the program has given up waiting.
            waitForUnitAnswers(unit)
            return unit
        }
        case "reboot":
            if (!unit)
                return "skipped"
            emulator.reboot(unit)
            // Whatever it hears from now on, it hears back from its reboot.
            var heard = emulator.received(unit).length
            waitFor(function () { return emulator.received(unit).length > heard }, "asked again after its reboot: " + unit, backWithin)
            waitForUnitAnswers(unit)
            return unit
        case "relink": {
            // Unlinked, then dropped on its own row, keeping the settings of
            // the software, the device, or the device but not its frequencies.
            if (!unit)
                return "skipped"
            var choice = choices[step.pick % choices.length]
            showDeviceList()
            waitForUnitAnswers(unit)
            // A row rebuilt under the pointer (a unit back from a reboot is
            // read again) loses the click: the user clicks once more.
            for (var attempt = 0; attempt < 3; ++attempt) {
                waitForStill(waitForUnitRow(unit), "the unit's row")
                rightClick(unitRowPart("imgItemMatchedStatus", unit))
                if (cameTrue(function () { return findText("Unlink") !== null }, 5000))
                    break
                pressKey(Qt.Key_Escape)
            }
            clickText("Unlink")
            waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
            // Another tab hides Unsynced Devices; the Window menu shows it.
            if (find("maRefresh", null, true) === null)
                chooseMenu("Window", "Unsynced Devices")
            clickName("maRefresh")
            // On the unit's model text: Unsynced Devices stands over the row's right part.
            platformDragTo(waitForFoundRow(unit), unitRow(unit), 200, 12)
            chooseLinkMode(choice, [unit])
            waitFor(function () { return unitRow(unit) !== null && isLinked(unitRow(unit)) }, "linked again: " + unit, backWithin)
            waitForUnitAnswers(unit)
            model.expectWrites[unit] = true
            levelsAfterLink(unit)
            return unit + " " + choice
        }
        case "deviceSettings":
            if (!unit)
                return "skipped"
            showDeviceList()
            waitForUnitAnswers(unit)
            click(unitRowPart("recItemColumnStatusIcon", unit), 2, 2)
            chooseMenu("System", "Device Settings")
            if (isCharger(unit)) {
                var chargerSettings = waitForName("dlSettingForChargerDev", null, backWithin)
                click(find("imgDeviceSettingCloseButton", chargerSettings))
                waitFor(function () { return !isShown(chargerSettings) }, "Device Settings closed")
                return unit
            }
            clickName("closeBtn", null, backWithin)
            waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
            return unit
        case "switchTab":
            model.tab = tabs[step.pick % tabs.length]
            showTab(model.tab)
            return model.tab
        case "addTag": {
            var name = "W" + run + "t" + step.number
            var tags = openTags()
            var input = find("textInput", tags)
            focusOn(input)
            waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
            typeInto(input, name)
            clickName("addTag", tags)
            waitFor(function () { return tagsListed(tags).indexOf(name) >= 0 }, "the tag is made: " + name)
            closeTags(tags)
            model.tags.push(name)
            return name
        }
        case "deleteTag": {
            if (model.tags.length === 0)
                return "skipped"
            var gone = model.tags[step.pick % model.tags.length]
            var window = openTags()
            var chip = null
            findAll("txtTagText", find("tagList", window)).forEach(function (t) {
                if (isShown(t) && String(t.text) === gone)
                    chip = t
            })
            verify(chip !== null, "the tag to delete is listed: " + gone)
            var holder = chip
            while (holder && String(holder.objectName).indexOf("tag_") !== 0)
                holder = holder.parent
            // The chips are laid out after the window opens: the click goes
            // where the user sees the chip.
            var area = null
            for (var c = 0; c < holder.children.length; ++c) {
                if (holder.children[c].objectName === "maTag")
                    area = holder.children[c]
            }
            waitForStill(area, "the tag's chip")
            click(area)
            waitFor(function () { return find("deleteTag", window).enabled }, "a tag chosen")
            compare(String(find("textInput", window).text), gone, "the chosen tag's name in the field")
            clickName("deleteTag", window)
            waitFor(function () { return tagsListed(window).indexOf(gone) < 0 }, "the tag leaves the Tags window: " + gone)
            closeTags(window)
            model.tags.splice(model.tags.indexOf(gone), 1)
            return gone
        }
        case "saveThenReopen": {
            // Saved, opened again and saved under another name: the two
            // files hold the same project.
            var saved = saveAs("wander" + run + "_" + step.number + "a", step.pick % 5 === 3)
            chooseMenu("File", "Open Project")
            // Saved just now: the file dialog comes without a question.
            waitFor(function () { return program.fileDialogShown() || findText(closeQuestion) !== null },
                    "the file dialog or a question")
            verify(findText(closeQuestion) === null, "no question right after Save")
            typeIntoFileDialog(saved)
            waitFor(function () { return mainWindow.title === "Spectrall - wander" + run + "_" + step.number + "a" },
                    "the saved project open again: " + mainWindow.title)
            showDeviceList()
            answerLinkQuestions(step.pick, "the reopen")
            var again = saveAs("wander" + run + "_" + step.number + "b")
            var before = projectContent(saved)
            var after = projectContent(again)
            var differences = differencesOf(before, after, "")
            verify(differences.length === 0, "the reopened project is the saved one; differs in:\n"
                   + differences.slice(0, 20).join("\n"))
            return saved
        }
        case "reopenWhileOff": {
            // A unit off while its project opens is offered for linking
            // once it is switched on, with nothing else done.
            if (!unit)
                return "skipped"
            emulator.switchOff(unit)
            showTab("Device List")
            waitFor(function () { return isOffline(unit) }, "offline after power off: " + unit, offlineWithin * 3)
            var kept = saveAs("wander" + run + "_" + step.number + "off")
            chooseMenu("File", "Open Project")
            waitFor(function () { return program.fileDialogShown() || findText(closeQuestion) !== null },
                    "the file dialog or a question")
            typeIntoFileDialog(kept)
            waitFor(function () { return mainWindow.title === "Spectrall - wander" + run + "_" + step.number + "off" },
                    "the saved project open again: " + mainWindow.title)
            showDeviceList()
            var all = model.units
            model.units = all.filter(function (u) { return u !== unit })
            answerLinkQuestions(step.pick, "the reopen")
            model.units = all
            verify(!isOnline(unit), "not linked while off: " + unit)
            verify(emulator.switchOn(unit), "switched on again: " + emulator.lastError)
            waitFor(function () { return find("linkMenuContent", null, true) !== null || isOnline(unit) },
                    "offered for linking once on: " + unit, backWithin)
            answerLinkQuestions(step.pick + 1, "its return")
            return unit
        }
        case "saveThenNew": {
            var path = saveAs("wander" + run + "_" + step.number)
            // The levels the units send after the Save change nothing the user made.
            var streaming = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 })
            if (streaming.length > 0) {
                showOnlineTiles(streaming[0])
                levelsMove(streaming[0], 1)
                showDeviceList()
            }
            chooseMenu("File", "New Project")
            // Saved just now: nothing would be lost, so nothing is asked.
            waitFor(function () { return mainWindow.title === "Spectrall - New Project" || findText(closeQuestion) !== null },
                    "a new project or a question")
            verify(findText(closeQuestion) === null, "no question right after Save")
            // Nothing of the last project: no unit listed.
            var left = model.units.slice()
            waitFor(function () {
                return left.every(function (u) { return unitRow(u) === null })
            }, "the new project lists none of the last project's units")
            left.forEach(function (u) { emulator.stop(u) })
            model.units = []
            model.levelsOn = {}
            model.listed = {}
            model.leftListed = 0
            // The tags were the last project's too.
            if (model.tags.length > 0) {
                var tagsWindow = openTags()
                var kept = tagsListed(tagsWindow).filter(function (t) { return model.tags.indexOf(t) >= 0 })
                verify(kept.length === 0, "the new project lists none of the last project's tags: " + kept.join(" "))
                closeTags(tagsWindow)
                model.tags = []
            }
            return path
        }
        case "deleteUnit": {
            // Chosen in the Device List and deleted; the unit is then
            // switched off, so that it is not found again.
            if (!unit)
                return "skipped"
            showDeviceList()
            waitForUnitAnswers(unit)
            waitForStill(waitForUnitRow(unit), "the unit's row")
            deleteUnitRow(waitForUnitRow(unit))
            waitFor(function () { return unitRow(unit) === null }, "deleted from the Device List: " + unit)
            emulator.stop(unit)
            model.units.splice(model.units.indexOf(unit), 1)
            // Its channels stay in the coordination list, no longer linked.
            model.leftListed += model.listed[unit] || 0
            delete model.listed[unit]
            delete model.levelsOn[unit]
            delete model.unitTags[unit]
            verify(!cameTrue(function () { return unitRow(unit) !== null }, 1000), "the deleted unit stays away: " + unit)
            return unit
        }
        case "filterTag": {
            // A tag given to a unit (when it has not got it), then the
            // Device List filtered by it: the rows shown are the units with
            // the tag and those without any; the filter cleared again shows
            // every unit.
            if (!unit || model.tags.length === 0)
                return "skipped"
            var tag = model.tags[step.pick % model.tags.length]
            showDeviceList()
            waitForUnitAnswers(unit)
            if (unitTagsOf(unit).indexOf(tag) < 0) {
                tagUnit(unit, tag)
                model.unitTags[unit] = unitTagsOf(unit).concat([tag])
            }
            // A unit without any tag passes every filter.
            var tagged = model.units.filter(function (u) {
                return unitTagsOf(u).length === 0 || unitTagsOf(u).indexOf(tag) >= 0
            })
            click(filterChip(tag))
            waitFor(function () { return shownUnits().join(" ") === tagged.join(" ") },
                    "filtered by " + tag + ": the units with it (" + tagged.join(" ") + ") shown: " + shownUnits().join(" "))
            click(filterChip(tag))
            waitFor(function () { return shownUnits().length === model.units.length },
                    "the filter cleared: every unit shown: " + shownUnits().join(" "))
            return unit + " " + tag + ": " + tagged.length
        }
        case "applySetting": {
            // One field changed and applied: the unit holds what the screen
            // shows, and only that field is written.
            unit = pickReceiver(step)
            if (!unit)
                return "skipped"
            var applied = changeSetting(unit, step)
            model.expectWrites[unit] = [applied.kind.word]
            clickName("recApplyBtn")
            waitFor(function () { return heldBy(applied) === applied.value }, "the unit holds " + describeChange(applied),
                    backWithin)
            waitForUnitAnswers(unit)
            checkChannelWrites(applied)
            compare(shownSetting(applied), heldBy(applied), "the screen shows what the unit holds")
            closeSettingsAgreeing(applied)
            return describeChange(applied)
        }
        case "cancelSetting": {
            // One field changed, then the dialog closed without Apply:
            // nothing is written; opened again it shows what the unit holds.
            unit = pickReceiver(step)
            if (!unit)
                return "skipped"
            var dropped = changeSetting(unit, step)
            model.expectWrites[unit] = []
            clickName("closeBtn")
            answerMessage("OK", closeUnapplied)
            waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
            waitForUnitAnswers(unit)
            compare(heldBy(dropped), dropped.before, "the unit holds what it held")
            reopenShowsHeld(dropped)
            return describeChange(dropped)
        }
        case "refusedApply": {
            // The unit refuses the field's write: one failure box, the unit
            // holds what it held; Apply again once the unit takes writes:
            // the unit and the screen agree.
            unit = pickReceiver(step)
            if (!unit)
                return "skipped"
            var refused = changeSetting(unit, step)
            model.expectWrites[unit] = [refused.kind.word]
            emulator.refuseWord(unit, refused.kind.word, 4, -1)
            clickName("recApplyBtn")
            var box = waitForName("windowDLMessageUpdateFailDV", null, backWithin)
            waitForUnitAnswers(unit)
            verify(box.visible, "the failure box is still up")
            clickText("OK", box)
            waitFor(function () { return !box.visible }, "the failure box closed")
            compare(heldBy(refused), refused.before, "after a refused Apply the unit holds what it held")
            emulator.clearFaults(unit)
            var apply = find("recApplyBtn", null, true)
            var offered = apply.enabled
            if (offered)
                click(apply)
            waitForUnitAnswers(unit)
            waitFor(function () { return shownSetting(refused) === heldBy(refused) },
                    "the screen shows what the unit holds after " + (offered ? "Apply again" : "no Apply offered") + ": "
                    + shownSetting(refused) + " / " + heldBy(refused), backWithin)
            verify(!box.visible, "no second failure box")
            checkChannelWrites(refused)
            closeSettingsAgreeing(refused)
            reopenShowsHeld(refused)
            return describeChange(refused) + (offered ? ", applied again: " : ", not offered again: ") + heldBy(refused)
        }
        case "importSettings": {
            // The Device List exported and imported again: the same units,
            // found again and linked, with their tags.
            if (!unit)
                return "skipped"
            var exported = program.tempPath("wander" + run + "_" + step.number + ".json")
            showDeviceList()
            chooseFileSubmenuEntry("Export", "fileExportDLTL")
            typeIntoFileDialog(exported)
            waitFor(function () { return program.fileExists(exported) }, "exported: " + exported)
            clickText("OK", waitForName("doneBox"))
            waitFor(function () { return find("doneBox", null, true) === null }, "the export's box closed")
            var tagsBefore = model.units.map(function (u) { return unitTagsOf(u).join(",") }).join(" ")
            chooseFileSubmenuEntry("Import", "fileImportDLTL")
            typeIntoFileDialog(exported)
            answerLinkQuestions(step.pick, "the import")
            compare(shownUnits().join(" "), model.units.join(" "), "the imported list's units")
            return exported + " " + tagsBefore
        }
        // Coordination, scan and Monitor
        case "planApply": {
            // The linked receivers' channels brought into the channel list,
            // a plan calculated with TX-TX IM checking, applied, and
            // deployed: the units hold the listed frequencies and get only
            // frequency writes. The channels of units deleted since they
            // were listed stay there, shown unlinked: they are planned too,
            // and nothing is sent for them.
            var planned = receivers()
            if (planned.length === 0)
                return "skipped"
            var wanted = 0
            planned.forEach(function (u) { wanted += channelCount(u) })
            model.tab = "Frequency Coordination"
            importAllChannels(wanted + model.leftListed)
            planned.forEach(function (u) { model.listed[u] = channelCount(u) })
            var unlinkedRows = function () {
                var rowsNow = channelRows()
                var n = 0
                for (var i = 0; i < rowsNow.length; ++i) {
                    if (rowsNow[i].matchedStatus !== true)
                        ++n
                }
                return n
            }
            compare(unlinkedRows(), model.leftListed, "the channels of deleted units are the unlinked ones")
            var planWindow = openPlan()
            setTxIm(planWindow, true)
            var results = 0
            while (find("resultRow" + results, planWindow, true) !== null)
                ++results
            var result = calculate(planWindow, results)
            compare(find("txtResultChannelNum", result).text, String(wanted + model.leftListed), "every channel placed")
            clickName("maApply", planWindow)
            closePlan(planWindow, true)
            var rows = channelRows()
            compare(unlinkedRows(), model.leftListed, "the applied plan's unlinked channels")
            var carriers = []
            var listed = []
            var deployed = []
            for (var r = 0; r < rows.length; ++r) {
                verify(rows[r].frequency > 0, "channel " + (r + 1) + " has a frequency")
                listed.push(Checker.khz(rows[r].frequency))
                if (rows[r].matchedStatus === true)
                    deployed.push(listed[r])
                carriers.push({ f: listed[r], rule: Checker.ruleOf(profileOf(rows[r].modelName, rows[r].bandName),
                                                                   rows[r].stability),
                                name: "channel " + (r + 1) })
            }
            // Units of bands far apart: their receivers filter out each other.
            compare(Checker.conflicts(carriers, [], true, [], true).slice(0, 10), [], "the applied plan's conflicts")
            var heardBefore = {}
            planned.forEach(function (u) { heardBefore[u] = emulator.receivedWords(u).length })
            clickName("send")
            compare(answerSendResult().split("\n")[0], "Send success")
            var held = function () {
                var all = []
                planned.forEach(function (u) {
                    for (var ch = 1; ch <= channelCount(u); ++ch)
                        all.push(Math.round(Number(emulator.frequency(u, ch)) / 1000))
                })
                return all.sort().join(" ")
            }
            var shown = deployed.sort().join(" ")
            waitFor(function () { return held() === shown }, "the units hold the listed frequencies " + shown
                    + " (held: " + held() + ")", backWithin)
            planned.forEach(function (u) {
                var other = writesSince(u, heardBefore[u]).filter(function (w) { return w !== "sprrx" })
                compare(other, [], "only frequency writes to " + u)
                model.expectWrites[u] = true
            })
            return planned.length + " units, " + wanted + " channels"
                    + (model.leftListed > 0 ? ", " + model.leftListed + " of deleted units" : "")
        }
        case "rfScan": {
            // An RF scan of one receiver, stopped at once or let run to its
            // end (a short band ends within seconds, a long one is stopped).
            var scanned = receivers()
            if (scanned.length === 0)
                return "skipped"
            var rx = scanned[step.pick % scanned.length]
            model.tab = "Frequency Coordination"
            openScanWindow()
            var ticks = {}
            scanned.forEach(function (u) { ticks[u] = u === rx })
            chooseReceivers(ticks)
            startScan()
            var ended = step.pick % 2 === 1 && cameTrue(function () { return findText("Complete") !== null }, 8000)
            if (ended) {
                answerMessage("OK", "Complete")
            } else {
                stopScan()
                answerMessage("OK", "Completed")
            }
            compare(caption(), "Start", "the scan has ended")
            closeScanWindow()
            waitForUnitAnswers(rx)
            return rx + (ended ? " to its end" : " stopped")
        }
        case "monitorPage": {
            // A receiver's channels brought onto the first Monitor page, then
            // two single tiles grouped or one panel deleted; the page's tiles
            // of a unit sending its levels show them moving.
            var onPage = receivers()
            if (onPage.length === 0)
                return "skipped"
            var paged = onPage[step.pick % onPage.length]
            model.tab = "Monitor"
            showMonitorPage()
            var tilesOf = function (u) {
                var found = []
                groupPanels().forEach(function (p) {
                    findAll("channelLoader", p).forEach(function (t) {
                        if (isShown(t) && t.ipAddressValue === u)
                            found.push(t)
                    })
                })
                return found
            }
            if (tilesOf(paged).length === 0) {
                var adding = addToMonitorPage(paged)
                waitFor(function () { return tilesOf(paged).length === channelCount(paged) },
                        "a tile per channel of " + paged + " on the page: " + pageShown())
                if (isShown(adding))
                    clickName("closeBtn", program.windowOf(adding))
            }
            if (emulator.levelInterval(paged) > 0) {
                var level = tilesOf(paged)[0].audioValue
                waitFor(function () {
                    var now = tilesOf(paged)
                    return now.length > 0 && now[0].audioValue !== level
                }, "moving levels on the page's tile of " + paged, 5000)
            }
            var panels = groupPanels()
            var singles = panels.filter(function (p) {
                return findAll("channelLoader", p).filter(function (t) { return isShown(t) }).length === 1
            })
            if (step.pick % 2 === 0 && singles.length >= 2) {
                var groupName = "G" + run + "s" + step.number
                click(find("groupMouse", singles[0]))
                click(find("groupMouse", singles[1]), undefined, undefined, Qt.LeftButton, Qt.ControlModifier)
                rightClick(find("groupMouse", singles[1]))
                clickName("btnGroupPopup", singles[1])
                typeInto(waitForName("ftInputG"), groupName, true)
                clickName("btnOKG")
                waitFor(function () { return pageShown().indexOf(groupName + ": ") >= 0 },
                        "the group is made: " + pageShown())
                return paged + " grouped " + groupName
            }
            if (step.pick % 4 === 3 && panels.length >= 3) {
                // The first panel dropped on the last takes its place; the others move up.
                var shownBefore = pageShown().split("; ")
                dragPanelOnto(panels[0], panels[panels.length - 1])
                var movedTo = shownBefore.slice(1).concat([shownBefore[0]])
                waitFor(function () { return JSON.stringify(pageShown().split("; ")) === JSON.stringify(movedTo) },
                        "the moved panel takes the place it was dropped on: " + pageShown())
                return paged + " panel moved"
            }
            var doomed = panels[step.pick % panels.length]
            click(find("groupMouse", doomed))
            clickName("deleteChannelArea")
            answerBox(true)
            waitFor(function () { return groupPanels().length === panels.length - 1 }, "a panel deleted: " + pageShown())
            return paged + ", a panel deleted"
        }
        case "scrollOnline": {
            // Online Device(s) filled with more receivers than its view
            // holds (linked for this step and deleted after it), scrolled by
            // the wheel to its end, far below the tiles of the receivers
            // sending levels, whose batteries change meanwhile, and back by
            // the scroll bar: their tiles show moving levels again within
            // 5 s and the batteries their units send now.
            var far = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 })
            if (far.length === 0)
                return "skipped"
            var fillers = fillOnlineDevices(far[0])
            showOnlineTiles(far[0])
            // Their groups stay while the page gives up their tiles far away.
            var farGroups = {}
            far.forEach(function (u) {
                waitFor(function () { return onlineTiles(u).length === channelCount(u) },
                        "a tile per channel of " + u, backWithin)
                farGroups[u] = onlineTiles(u).map(onlineGroupOf)
                verify(farGroups[u].length > 0 && farGroups[u].indexOf(null) < 0, "the groups of " + u)
            })
            scrollOnlineToTheEnd()
            var view = onlineView()
            far.forEach(function (u) {
                farGroups[u].forEach(function (g, i) {
                    verify(aViewAboveOnline(g),
                           "a whole view above: " + u + " tile " + (i + 1) + " at " + g.mapToItem(view, 0, 0).y)
                })
                var battery = emulator.levels(u, 1).battery
                emulator.setBattery(u, 1, battery === 1 ? 3 : 1)
            })
            scrollOnlineToTheTop()
            far.forEach(function (u) {
                for (var ch = 1; ch <= channelCount(u); ++ch) {
                    var what = u + " channel " + ch
                    var before = null
                    waitFor(function () {
                        before = onlinePanelShows(u, ch)
                        return before !== null && before.battery === emulator.levels(u, ch).battery
                    }, "the tile of " + what + " shows the battery its unit sends", 5000)
                    waitFor(function () {
                        var s = onlinePanelShows(u, ch)
                        return s !== null && s.level !== before.level
                    }, "moving levels on the tile of " + what + " back in view", 5000)
                }
                emulator.setLevels(u, 1, { battery: null })
            })
            model.tab = "Device List"
            showTab("Device List")
            fillers.forEach(function (f) {
                deleteUnitRow(waitForUnitRow(f))
                waitFor(function () { return unitRow(f) === null }, "deleted from the Device List: " + f)
                emulator.stop(f)
            })
            return far.join(" ") + " (" + fillers.length + " receivers below)"
        }
        case "pinEvents": {
            // A receiver's level pinned to an overload or its battery to
            // none left, or a transmitter put into a charger's empty bay:
            // the Monitor tile follows within 5 s and the alert comes once,
            // never again while it stays; then it is freed.
            var sending = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 })
                    .concat(model.units.filter(isCharger))
            if (sending.length === 0)
                return "skipped"
            var pinned = sending[step.pick % sending.length]
            if (isCharger(pinned))
                return pinBay(pinned, step)
            var channel = 1 + Math.floor(step.pick / 7) % channelCount(pinned)
            showOnlineTiles(pinned)
            levelsMove(pinned, channel)
            var overload = step.pick % 2 === 0
            var alert = overload ? "AF overload" : "Remaining battery is"
            var alerts = logFileLines(alert)
            if (overload)
                emulator.setLevels(pinned, channel, { txLevel: 16, rxLevel: 16 })
            else
                emulator.setBattery(pinned, channel, 0)
            var shows = function () {
                var t = onlineTiles(pinned)[channel - 1]
                return t !== undefined && (overload ? t.audioValue === 16 : t.battRemain === 0)
            }
            waitFor(shows, "the tile shows the pinned " + (overload ? "level" : "battery") + " of " + pinned, 5000)
            waitFor(function () { return logFileLines(alert) === alerts + 1 }, "one alert: " + alert, 5000)
            // The notifications that follow tell the same: no alert again.
            wait(2000)
            compare(logFileLines(alert), alerts + 1, "the alert comes once: " + alert)
            emulator.setLevels(pinned, channel, overload ? { txLevel: null, rxLevel: null } : { battery: null })
            waitFor(function () { return !shows() }, "the tile follows the freed value of " + pinned, 5000)
            return pinned + " channel " + channel + (overload ? " overload" : " battery")
        }
        }
        fail("unknown step " + step.kind)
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
