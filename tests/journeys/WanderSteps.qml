import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// The wandering journey's steps on projects, Frequency Coordination, RF
// scans and the Monitor, and `doStep`, which runs a step of any kind.
WanderCoordinationSteps {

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

    // Whether the unit's row in the Device List is folded to its first line.
    function rowFolded(unit) {
        return find("recItemColumnToggle", waitForUnitRow(unit)).isCloseToggle === true
    }

    // Folds (open: false) or opens the rows of the units, each once it is
    // the other way; returns the units whose rows it turned. Folded from the
    // top and opened from the bottom, so that the rows still to be clicked
    // stay where they are.
    function turnRows(units, open) {
        var turned = []
        var tops = {}
        units.forEach(function (u) { tops[u] = waitForUnitRow(u).mapToItem(null, 0, 0).y })
        units.slice().sort(function (a, b) { return open ? tops[b] - tops[a] : tops[a] - tops[b] }).forEach(function (u) {
            if (rowFolded(u) === !open)
                return
            // The rows move as the one above folds: a click on a row still
            // moving may miss it, and the user clicks once more.
            var done = function () { return rowFolded(u) === !open }
            for (var attempt = 0; attempt < 3 && !done(); ++attempt) {
                waitForStill(waitForUnitRow(u), "the row of " + u)
                click(unitRowPart("imgItemToggleControl", u))
                cameTrue(done, 3000)
            }
            verify(done(), (open ? "opened: " : "folded: ") + u)
            turned.push(u)
        })
        return turned
    }

    // Receivers linked for a step until Online Device(s) holds rows of tiles
    // enough to reach two views below the last row that holds tiles of the
    // units there are (a small site's fill more than one row). A drop links
    // each on the empty area under the Device List's rows, which a list
    // filling its frame has not: as a user makes room, the units' rows are
    // folded first (returned in `folded`, to be opened again once the
    // fillers are gone) and each filler's row once linked. Returns
    // { fillers, folded }.
    function fillOnlineDevices(shownUnit) {
        showOnlineTiles(shownUnit)
        var view = onlineView()
        var first = onlineTiles(shownUnit)[0]
        var perRow = Math.max(1, Math.floor((view.width - 10) / first.width))
        var rows = Math.ceil(2 * view.height / first.height) + 1
        var tiles = 0
        model.units.forEach(function (u) { tiles += isCharger(u) ? 2 : channelCount(u) })
        model.tab = "Device List"
        showTab("Device List")
        var folded = turnRows(model.units, false)
        var fillers = []
        var ownRows = Math.ceil(tiles / perRow)
        for (var n = Math.ceil(((ownRows + rows - 1) * perRow + 1 - tiles) / 2); n > 0; --n) {
            var blank = waitForName("blankDropArea")
            verify(blank.height > 20, "an empty area under the Device List's rows for the next drop ("
                   + Math.round(blank.height) + " px high, " + fillers.length + " receivers added)")
            var filler = addLinkedUnit("KLV-Q7740")
            turnRows([filler], false)
            fillers.push(filler)
        }
        return { fillers: fillers, folded: folded }
    }

    function stepSaveThenReopen(step, unit) {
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
        deviceListStillShown()
        answerLinkQuestions(step.pick, "the reopen")
        checkNothingToSave("the reopen and link")
        checkHistoriesShown(step)
        var again = saveAs("wander" + run + "_" + step.number + "b")
        var before = projectContent(saved)
        var after = projectContent(again)
        var differences = differencesOf(before, after, "")
        verify(differences.length === 0, "the reopened project is the saved one; differs in:\n"
               + differences.slice(0, 20).join("\n"))
        return saved
    }

    function stepReopenWhileOff(step, unit) {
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
        verify(findText(closeQuestion) === null, "no question right after Save")
        typeIntoFileDialog(kept)
        waitFor(function () { return mainWindow.title === "Spectrall - wander" + run + "_" + step.number + "off" },
                "the saved project open again: " + mainWindow.title)
        deviceListStillShown()
        var all = model.units
        model.units = all.filter(function (u) { return u !== unit })
        answerLinkQuestions(step.pick, "the reopen")
        model.units = all
        verify(!isOnline(unit), "not linked while off: " + unit)
        verify(emulator.switchOn(unit), "switched on again: " + emulator.lastError)
        waitFor(function () { return find("linkMenuContent", null, true) !== null || isOnline(unit) },
                "offered for linking once on: " + unit, backWithin)
        answerLinkQuestions(step.pick + 1, "its return")
        checkHistoriesShown(step)
        return unit
    }

    // Saves the project: File > Save when it has a file and the pick says
    // so (no file dialog: the file is written again), else Save As under
    // the name. Returns the path.
    function saveProject(step, name) {
        if (!model.projectPath || step.pick % 2 === 0)
            return saveAs(name)
        var path = model.projectPath
        var stamp = projectContent(path).time
        // A second later: the save's time stamp differs from the last one's.
        wait(1100)
        showDeviceList()
        chooseMenu("File", "Save")
        verify(!cameTrue(function () { return program.fileDialogShown() }, 1000), "Save asks for no file name")
        waitFor(function () {
            var text = program.readFile(path)
            return !appController.projectFileBusy && text !== "" && JSON.parse(text).time !== stamp
        }, "saved again: " + path)
        noteSaved(path)
        return path
    }

    function stepSaveThenNew(step, unit) {
        var path = saveProject(step, "wander" + run + "_" + step.number)
        // The levels the units send after the Save change nothing the user made.
        var streaming = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 })
        streaming = streaming.filter(function (u) { return playingChannel(u, 1) > 0 })
        if (streaming.length > 0) {
            showOnlineTiles(streaming[0])
            levelsMove(streaming[0], playingChannel(streaming[0], 1))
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
        checkNothingLeftMuted("by the project left for a new one")
        left.forEach(function (u) { emulator.stop(u) })
        model.units = []
        model.held = {}
        left.forEach(function (u) { groupsAfterUnitGone(u, 0) })
        model.projectPath = ""
        model.properties = {}
        model.exclusions = []
        model.inclusions = []
        model.tv = null
        model.plans = []
        noteApplied("", false)
        model.pages = []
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

    // Closes the Frequency Plan window, saving the new history. A project
    // keeps ten histories: with ten kept, Save is refused with a notice and
    // the window stays open; the walk then lets the new history go (the
    // plan it applied stays applied), answering "Don't save" when the
    // close asks again. Returns whether the history was kept.
    function closePlanKeeping(plan) {
        clickName("maClose", plan)
        answerBox(true)
        var notice = function () {
            return findAll("txtMessage").some(function (m) { return isShown(m) && String(m.text) === historyLimitText })
        }
        waitFor(function () { return !isShown(plan) || notice() },
                "the Frequency Plan window closes, or tells that the histories are at their limit")
        if (!isShown(plan))
            return true
        answerBox(true)
        waitFor(function () { return !notice() }, "the notice of the histories' limit answered")
        clickName("maClose", plan)
        var asked = function () {
            return findAll("txtMessage").some(function (m) { return isShown(m) && String(m.text) === saveHistoryQuestion })
        }
        cameTrue(function () { return !isShown(plan) || asked() }, 5000)
        if (isShown(plan) && asked())
            answerBox(false)
        waitFor(function () { return !isShown(plan) }, "the Frequency Plan window closes, its new history let go")
        return false
    }

    // The planned units by the id their Device List rows carry (the
    // channel list names each channel's unit by it).
    function unitsByRowId(units) {
        showDeviceList()
        var byId = {}
        units.forEach(function (u) {
            bringRowOut(u)
            var row = waitForUnitRow(u)
            byId[String(row.objectName).slice("deviceMain_".length)] = u
        })
        return byId
    }

    // Each linked channel-list row as its unit and receiver and the kHz it
    // lists: "unit/rx" -> { unit, channel, khz }. Every receiver of the
    // planned units is listed once.
    function deployedByChannel(rows, unitOfRow, planned) {
        var planOf = {}
        for (var r = 0; r < rows.length; ++r) {
            if (rows[r].matchedStatus !== true)
                continue
            var u = unitOfRow[String(rows[r].deviceID)]
            verify(u !== undefined, "channel " + (r + 1) + " is of a planned unit (id " + rows[r].deviceID + ")")
            var channel = Number(String(rows[r].rx).replace(/[^0-9]/g, ""))
            var key = u + "/" + channel
            verify(planOf[key] === undefined, "one channel-list row per unit and receiver: " + key)
            planOf[key] = { unit: u, channel: channel, khz: Checker.khz(rows[r].frequency) }
        }
        planned.forEach(function (u) {
            for (var ch = 1; ch <= channelCount(u); ++ch)
                verify(planOf[u + "/" + ch] !== undefined, "the channel list lists " + u + " receiver " + ch)
        })
        return planOf
    }

    function stepPlanApply(step, unit) {
        // The linked receivers' channels brought into the channel list,
        // a plan calculated with TX-TX IM checking, applied, and
        // deployed: the units hold the listed frequencies and get only
        // frequency writes. The channels of units deleted since they
        // were listed stay there, shown unlinked: they are planned too,
        // and nothing is sent for them.
        var planned = receivers()
        if (planned.length === 0)
            return "skipped"
        var unitOfRow = unitsByRowId(planned)
        var wanted = 0
        planned.forEach(function (u) { wanted += channelCount(u) })
        model.tab = "Frequency Coordination"
        importAllChannels(wanted + model.leftListed)
        planned.forEach(function (u) { model.listed[u] = channelCount(u) })
        // Listed again from their units, their channels left their
        // inclusions: whatever the plan step, the record follows.
        inclusionsAfterListing()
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
        // What a step that plans does first, once the channels are listed.
        if (step.beforePlan)
            step.beforePlan()
        // A band closed from end to end first gives no plan (one plan in
        // three); then once a project, an exclusion of part of a listed
        // channel's band (an eighth of it, at most 1 MHz, or a third of a
        // wide band) or a TV city kept clear: no plan places a channel there.
        var excluded = ""
        var limit = step.pick % 6
        if (limit === 5 || limit === 2)
            excluded = ", " + planOnAClosedBand(step)
        if (limit === 3 && !model.tv)
            excluded += keepTvCityClear()
        if (model.exclusions.length === 0 && limit === 1) {
            var banded = channelRows()[Math.floor(step.pick / 3) % channelRows().length]
            var low = Number(banded.defaultFreqStart)
            var high = Number(banded.defaultFreqEnd)
            // In a wide band, one exclusion in two is its lowest third: a
            // plan that left it out of account would place a channel there.
            var third = high - low >= 20 && Math.floor(step.pick / 21) % 2 === 0
            var width = third ? (high - low) / 3 : Math.min(1, (high - low) / 8)
            var from = third ? low : low + (high - low - width) * ((step.pick % 7) / 6)
            from = Math.round(from * 40) / 40
            var range = addExclusion(from.toFixed(3), (from + width).toFixed(3))
            model.exclusions.push(range)
            excluded = ", excluded " + range.join("-") + " kHz"
        }
        var planWindow = openPlan()
        checkHistoryNames(planWindow)
        setTxIm(planWindow, true)
        var results = 0
        while (find("resultRow" + results, planWindow, true) !== null)
            ++results
        var result = calculate(planWindow, results)
        compare(find("txtResultChannelNum", result).text, String(wanted + model.leftListed), "every channel placed")
        // The result's list sorted by a column first: Apply takes the result
        // as planned, whatever its order on the screen.
        if (step.sortResult)
            sortPlanResult(planWindow, result, step)
        clickName("maApply", planWindow)
        var historyName = shownHistoryName(planWindow)
        var historyKept = closePlanKeeping(planWindow)
        var rows = channelRows()
        compare(unlinkedRows(), model.leftListed, "the applied plan's unlinked channels")
        var carriers = []
        var listed = []
        var groupCarriers = {}
        for (var r = 0; r < rows.length; ++r) {
            verify(rows[r].frequency > 0, "channel " + (r + 1) + " has a frequency")
            listed.push(Checker.khz(rows[r].frequency))
            if (!groupCarrier(groupCarriers, rows[r].mp, listed[r], r))
                continue
            carriers.push({ f: listed[r], rule: Checker.ruleOf(profileOf(rows[r].modelName, rows[r].bandName),
                                                               rows[r].stability),
                            name: "channel " + (r + 1) })
        }
        // Units of bands far apart: their receivers filter out each other.
        compare(Checker.conflicts(carriers, planForbidden(), true, [], true).slice(0, 10), [],
                "the applied plan's conflicts (kept clear: " + JSON.stringify(planForbidden()) + ")")
        recordPlan(historyName, historyKept, rows)
        noteApplied(historyName, historyKept)
        var heardBefore = {}
        planned.forEach(function (u) { heardBefore[u] = emulator.receivedWords(u).length })
        // One step in four, a unit answers its frequency writes late (within
        // the program's wait): one result box still comes, once all answered.
        var late = step.pick % 4 === 2 ? planned[Math.floor(step.pick / 4) % planned.length] : ""
        if (late)
            emulator.delayWord(late, "sprrx", 300, "", channelCount(late))
        // The channel list sorted by a column before the deploy: each unit
        // still gets the frequency of its own row.
        if (step.sortList) {
            sortChannelListBy(step)
            rows = channelRows()
        }
        var held = {}
        planned.forEach(function (u) { held[u] = heldByUnit(u).map(function (c) { return c.hz }) })
        // One receiver of a unit refuses its write (one outside any group).
        var refused = step.refuseOne ? refuseOneWrite(planned, step) : null
        clickName("send")
        var told = answerSendResult()
        compare(told.split("\n")[0], refused ? "Update failed" : "Send success", "the Deploy's result: " + told)
        if (late)
            emulator.clearFaults(late)
        if (refused)
            emulator.clearFaults(refused.unit)
        var planOf = deployedByChannel(rows, unitOfRow, planned)
        if (refused) {
            // The refusing receiver keeps its frequency; the record too.
            var key = refused.unit + "/" + refused.channel
            planOf[key].khz = Math.round(held[refused.unit][refused.channel - 1] / 1000)
            planOf[key].refused = true
        }
        var wrong = []
        waitFor(function () {
            wrong = Object.keys(planOf).filter(function (key) {
                var at = planOf[key]
                return Math.round(Number(emulator.frequency(at.unit, at.channel)) / 1000) !== at.khz
            })
            return wrong.length === 0
        }, function () {
            return "each unit's receiver holds the frequency its channel-list row shows; wrong: "
                    + wrong.map(function (key) {
                        var at = planOf[key]
                        return key + " listed " + at.khz + " held "
                                + Math.round(Number(emulator.frequency(at.unit, at.channel)) / 1000)
                    }).join(", ")
        }, backWithin)
        planned.forEach(function (u) {
            var other = writesSince(u, heardBefore[u]).filter(function (w) { return w !== "sprrx" })
            compare(other, [], "only frequency writes to " + u)
            model.expectWrites[u] = true
        })
        checkDeployWords(told, planned, planOf)
        // The record takes the plan, never what the units report after it.
        Object.keys(planOf).forEach(function (key) {
            var at = planOf[key]
            model.held[at.unit][at.channel - 1].hz = at.khz * 1000
        })
        groupsAfterPlan()
        return planned.length + " units, " + wanted + " channels" + excluded + (late ? ", " + late + " answers late" : "")
                + (refused ? ", " + refused.unit + " RX " + refused.channel + " refused" : "")
                + (step.sortResult ? ", result sorted" : "") + (step.sortList ? ", list sorted" : "")
                + (historyKept ? "" : ", ten histories kept: the new one let go")
                + (model.leftListed > 0 ? ", " + model.leftListed + " of deleted units" : "")
    }

    function stepRfScan(step, unit) {
        // An RF scan of one receiver, or one step in three of every
        // receiver of its model and band (the scan takes one kind at a
        // time), stopped at once or let run to its end (a short band ends
        // within seconds, a long one is stopped).
        var scanned = receivers()
        if (scanned.length === 0)
            return "skipped"
        var rx = scanned[step.pick % scanned.length]
        showDeviceList()
        var kindOf = function (u) { return String(find("textItemColumnModelBand", waitForUnitRow(u)).text) }
        var alike = step.pick % 3 === 2 ? scanned.filter(function (u) { return kindOf(u) === kindOf(rx) }) : [rx]
        model.tab = "Frequency Coordination"
        openScanWindow()
        var ticks = {}
        scanned.forEach(function (u) { ticks[u] = alike.indexOf(u) >= 0 })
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
        scanned.forEach(function (u) {
            if (ticks[u])
                waitForUnitAnswers(u)
        })
        return alike.join(" ") + (ended ? " to its end" : " stopped")
    }

    // A Monitor page made in Monitor Settings (its + button, a name,
    // Return), the window closed again.
    function makeMonitorPage(name) {
        clickName("monitorSettingArea", find("monitorWindowView"))
        var settings = waitForName("idDLMonitorSetting")
        waitForStill(settings, "Monitor Settings")
        clickName("addMoinitor", settings)
        var input = waitForName("ftInput", settings)
        focusOn(input)
        typeInto(input, name, true)
        pressKey(Qt.Key_Return)
        waitFor(function () { return findText(name, find("lvMonitorPageNameList", settings)) !== null },
                "Monitor Settings list the new page: " + name)
        clickName("imgMonitorSettingCloseButton", settings)
        waitFor(function () { return !isShown(settings) }, "Monitor Settings closed")
    }

    // The page chosen in the page menu of the page view.
    function chooseMonitorPage(name) {
        var view = find("monitorWindowView")
        clickName("btnMonitorArea", view)
        var list = waitForName("lvMonitorPopup")
        waitFor(function () { return isShown(list) }, "the page menu open")
        var entry = null
        waitFor(function () {
            for (var i = 0; i < list.count && entry === null; ++i) {
                var e = find("pageEntry" + i, list)
                if (e && String(e.text) === name)
                    entry = e
            }
            return entry !== null
        }, "the page menu offers " + name)
        waitForStill(entry, "the page's entry")
        click(entry)
        waitFor(function () { return !isShown(list) }, "the page menu closed")
        waitFor(function () { return String(find("txtMonitorChoosen", view).text) === name },
                "the page shown: " + find("txtMonitorChoosen", view).text)
    }

    function stepMonitorPage(step, unit) {
        // A receiver's channels brought onto the first Monitor page, then
        // two single tiles grouped, a panel moved, one deleted or the page
        // kept as it is; the page's tiles of a unit sending its levels show
        // them moving.
        var onPage = receivers()
        if (onPage.length === 0)
            return "skipped"
        var paged = onPage[step.pick % onPage.length]
        model.tab = "Monitor"
        showMonitorPage()
        // One step in five on a page past the first, made once a project.
        var pageName = ""
        if (step.pick % 5 === 4) {
            pageName = "W" + run + "pg"
            if (model.pages.indexOf(pageName) < 0) {
                makeMonitorPage(pageName)
                model.pages.push(pageName)
            }
            chooseMonitorPage(pageName)
        }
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
        // (A channel a multipoint group mutes shows no audio level: the
        // tiles of the unit's other channels move.)
        if (emulator.levelInterval(paged) > 0 && playingChannel(paged, 1) > 0) {
            var levels = tilesOf(paged).map(function (t) { return t.audioValue })
            waitFor(function () {
                return tilesOf(paged).some(function (t, i) { return i < levels.length && t.audioValue !== levels[i] })
            }, "moving levels on the page's tiles of " + paged, 5000)
        }
        var panels = groupPanels()
        // (A single panel whose middle lies below the page's shown part,
        // in a second row, is not grouped: the clicks would land outside
        // the page.)
        var singles = panels.filter(function (p) {
            return findAll("channelLoader", p).filter(function (t) { return isShown(t) }).length === 1
                    && panelMiddleShown(p)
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
            return paged + (pageName ? " on " + pageName : "") + " grouped " + groupName
        }
        // (A panel whose middle a second row puts below the page's shown
        // part is not dragged: the pointer would press outside the page.)
        if (step.pick % 4 === 3 && panels.length >= 3 && panelMiddleShown(panels[0])
                && panelMiddleShown(panels[panels.length - 1])) {
            // The first panel dropped on the last takes its place; the others move up.
            var shownBefore = pageShown().split("; ")
            dragPanelOnto(panels[0], panels[panels.length - 1])
            var movedTo = shownBefore.slice(1).concat([shownBefore[0]])
            waitFor(function () { return JSON.stringify(pageShown().split("; ")) === JSON.stringify(movedTo) },
                    "the moved panel takes the place it was dropped on: " + pageShown())
            return paged + (pageName ? " on " + pageName : "") + " panel moved"
        }
        // A page of one or two panels keeps them two steps in three: the
        // saves and opens that follow find pages of several panels.
        if (panels.length <= 2 && step.pick % 3 !== 2)
            return paged + (pageName ? " on " + pageName : "") + ", " + panels.length + " panels kept"
        var doomed = panels[step.pick % panels.length]
        click(find("groupMouse", doomed))
        clickName("deleteChannelArea")
        answerBox(true)
        waitFor(function () { return groupPanels().length === panels.length - 1 }, "a panel deleted: " + pageShown())
        return paged + (pageName ? " on " + pageName : "") + ", a panel deleted"
    }

    function stepScrollOnline(step, unit) {
        // Online Device(s) filled with more receivers than its view
        // holds (linked for this step and deleted after it), scrolled by
        // the wheel to its end, far below the tiles of the receivers
        // sending levels, whose batteries change meanwhile, and back by
        // the scroll bar: their tiles show moving levels again within
        // 5 s and the batteries their units send now.
        var far = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 })
        if (far.length === 0)
            return "skipped"
        var filled = fillOnlineDevices(far[0])
        var fillers = filled.fillers
        // The freeze bound is the scrolling's: linking and deleting the
        // receivers that fill the view is the walk's setting up.
        program.watchStalls()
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
                if (emulator.isMuted(u, ch))
                    continue // muted by its multipoint group: no audio level
                waitFor(function () {
                    var s = onlinePanelShows(u, ch)
                    return s !== null && s.level !== before.level
                }, "moving levels on the tile of " + what + " back in view", 5000)
            }
            emulator.setLevels(u, 1, { battery: null })
        })
        model.stepStall = program.longestStall()
        model.tab = "Device List"
        showTab("Device List")
        fillers.forEach(function (f) {
            deleteUnitRow(waitForUnitRow(f))
            waitFor(function () { return unitRow(f) === null }, "deleted from the Device List: " + f)
            emulator.stop(f)
        })
        turnRows(filled.folded, true)
        return far.join(" ") + " (" + fillers.length + " receivers below)"
    }

    function stepPinEvents(step, unit) {
        // A receiver's level pinned to an overload or its battery to
        // none left, or a transmitter put into a charger's empty bay:
        // the Monitor tile follows within 5 s and the alert comes once,
        // never again while it stays; then it is freed.
        var sending = receivers().filter(function (u) {
            return emulator.levelInterval(u) > 0 && playingChannel(u, 1) > 0
        }).concat(model.units.filter(isCharger))
        if (sending.length === 0)
            return "skipped"
        var pinned = sending[step.pick % sending.length]
        if (isCharger(pinned))
            return pinBay(pinned, step)
        var channel = playingChannel(pinned, 1 + Math.floor(step.pick / 7) % channelCount(pinned))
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

    // Saved, then File > Exit: nothing is asked and the program closes;
    // started again with the file, the project is as it was, its units
    // linked again.
    function stepSaveThenExit(step, unit) {
        var path = saveProject(step, "wander" + run + "_" + step.number + "x")
        var title = mainWindow.title
        chooseMenu("File", "Exit")
        waitFor(function () { return findText(closeQuestion) !== null || !mainWindow.visible }, "the program closes or asks")
        verify(findText(closeQuestion) === null, "no question on Exit right after Save")
        stopProgram()
        checkNothingLeftMuted("by the program that ended")
        startProgram([path])
        waitFor(function () { return mainWindow.title === title }, "the saved project open again: " + mainWindow.title)
        // The program starts on the Device List.
        deviceListStillShown()
        answerLinkQuestions(step.pick, "the restart")
        checkHistoriesShown(step)
        return path
    }

    // Project Properties, Show tab: a text typed into a field and, at
    // once (no Return, no Tab), Apply, which stores it, or Close, which
    // asks whether to close without applying (OK: nothing stored). Opened
    // again, the window shows what was applied.
    // (Not the project's name: a Save As names the project after its file.)
    readonly property var propertyFields: ["txtInCustomerName", "txtInPOCName", "txtInPOCPhone1", "txtInNotes",
        "txtInVenueName", "txtInVenueCity", "txtInVenuePhone", "txtInVenueEmail"]

    function openProperties() {
        showDeviceList()
        chooseMenu("File", "Project Properties")
        var dialog = waitForName("idDLProjectProperties")
        waitFor(function () { return isShown(dialog) }, "Project Properties shown")
        clickName("showProjectInfoTabButton", dialog)
        waitForStill(dialog, "Project Properties")
        return dialog
    }

    function closeProperties(dialog) {
        clickName("closeBtn", dialog)
        if (cameTrue(function () { return findText(closeUnapplied) !== null }, 1000)) {
            answerMessage("OK", closeUnapplied)
            fail("Project Properties ask to close without applying, with nothing typed")
        }
        waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
    }

    function stepProperties(step, unit) {
        var field = propertyFields[step.pick % propertyFields.length]
        var applying = Math.floor(step.pick / propertyFields.length) % 2 === 1
        var text = "W" + run + "p" + step.number
        var dialog = openProperties()
        var before = String(find(field, dialog).text)
        if (model.properties[field] !== undefined)
            compare(before, model.properties[field], "Project Properties show what was applied: " + field)
        typeInto(find(field, dialog), text, true)
        if (applying) {
            clickName("applyBtn", dialog)
            waitFor(function () { return !dialog.isChanged }, "applied: " + field)
            model.properties[field] = text
            closeProperties(dialog)
        } else {
            clickName("closeBtn", dialog)
            answerMessage("OK", closeUnapplied)
            waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
            model.properties[field] = before
        }
        dialog = openProperties()
        Object.keys(model.properties).forEach(function (f) {
            compare(String(find(f, dialog).text), model.properties[f], "Project Properties opened again show " + f)
        })
        closeProperties(dialog)
        return field + (applying ? " applied " : " typed, closed: ") + text
    }

    function doStep(step) {
        var unit = pickUnit(step)
        var entry = kindEntry(step.kind)
        if (entry && entry.run)
            return runKind(entry, step, unit)
        switch (step.kind) {
        case "addUnit":
            return stepAddUnit(step, unit)
        case "powerCycle":
            return stepPowerCycle(step, unit)
        case "silentAndBack":
            return stepSilentAndBack(step, unit)
        case "lateAnswers":
            return stepLateAnswers(step, unit)
        case "probeUnanswered":
            return stepProbeUnanswered(step, unit)
        case "levelsUnanswered":
            return stepLevelsUnanswered(step, unit)
        case "reboot":
            return stepReboot(step, unit)
        case "relink":
            return stepRelink(step, unit)
        case "deviceSettings":
            return stepDeviceSettings(step, unit)
        case "switchTab":
            return stepSwitchTab(step, unit)
        case "addTag":
            return stepAddTag(step, unit)
        case "deleteTag":
            return stepDeleteTag(step, unit)
        case "saveThenReopen":
            return stepSaveThenReopen(step, unit)
        case "reopenWhileOff":
            return stepReopenWhileOff(step, unit)
        case "saveThenNew":
            return stepSaveThenNew(step, unit)
        case "deleteUnit":
            return stepDeleteUnit(step, unit)
        case "filterTag":
            return stepFilterTag(step, unit)
        case "applySetting":
            return stepApplySetting(step, unit)
        case "cancelSetting":
            return stepCancelSetting(step, unit)
        case "refusedApply":
            return stepRefusedApply(step, unit)
        case "importSettings":
            return stepImportSettings(step, unit)
        case "planApply":
            return stepPlanApply(step, unit)
        case "rfScan":
            return stepRfScan(step, unit)
        case "monitorPage":
            return stepMonitorPage(step, unit)
        case "scrollOnline":
            return stepScrollOnline(step, unit)
        case "pinEvents":
            return stepPinEvents(step, unit)
        case "properties":
            return stepProperties(step, unit)
        case "saveThenExit":
            return stepSaveThenExit(step, unit)
        case "multipointOn":
            return stepMultipointOn(step, unit)
        case "groupJoin":
            return stepGroupJoin(step, unit)
        case "groupLeave":
            return stepGroupLeave(step, unit)
        case "groupSwitch":
            return stepGroupSwitch(step, unit)
        case "groupTable":
            return stepGroupTable(step, unit)
        case "moveUnit":
            return stepMoveUnit(step, unit)
        }
        var more = moreStep(step, unit)
        if (more !== undefined)
            return more
        fail("unknown step " + step.kind)
    }
}
