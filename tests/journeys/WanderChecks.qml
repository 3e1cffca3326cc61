import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker
import "WanderFileReader.js" as FileReader

// What the wandering journey checks after every step: the walk's own
// record against the units, the screens and the last file saved; no window
// left up; no freeze; levels on the tiles; outputs that play.
WanderTruth {
    // The steps that open or read files: the freeze bound is not theirs.
    readonly property var loadingKinds: ["saveThenReopen", "reopenWhileOff", "importSettings", "saveThenExit",
                                         "multipointOn", "importFiles", "optionalKeyGone"]
    // The steps whose own looks at the windows take the main thread longer
    // than the bound: after an RF scan the walk's searches through the scan
    // window's many objects alone take 250-350 ms of it (a profile of the
    // step shows the search and object names, not the program's code).
    readonly property var searchHeavyKinds: ["rfScan"]
    // The longest the main thread may stay away from its events.
    readonly property int stallBound: 250

    function checkInvariants(step, writesBefore, stall) {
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
        // The units and tags are looked at in the Device List; the tab the
        // steps left is shown again afterwards.
        var looked = model.units.length > 0 || model.tags.length > 0
        notePageShown(step)
        if (looked)
            showTab("Device List")
        model.units.forEach(function (unit) {
            // A unit that answers is shown online and, once its levels were
            // on, is asked for them again whatever happened to it since.
            bringRowOut(unit)
            waitFor(function () { return isOnline(unit) }, function () {
                return "online and linked: " + unit + " (" + onlineShown(unit) + ")"
            }, backWithin)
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
        checkOnlyMainWindow()
        checkStall(step, stall)
        if (step.kind === "saveThenExit" && model.saved)
            checkSavedAgain(step)
        checkRecord(step)
        checkReceiverCells()
        checkMoreRecord(step)
        checkOutputsPlay()
        checkNoStrayMutes("after the step")
        checkPlayedAsTold(step)
        checkLevelsOnTiles()
        if (looked && model.tab !== "Device List")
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


    // No window is up but the main window and Unsynced Devices (a tool
    // window of it): a box left open fails the step with its texts.
    function checkOnlyMainWindow() {
        var left = []
        waitFor(function () {
            left = program.windows().filter(function (w) {
                return w.visible && w !== mainWindow && w.objectName !== "windowUnmatchedDetectedDevice"
            })
            return left.length === 0
        }, "no window left up but the main window: " + left.map(function (w) {
            return w.objectName + " \"" + w.title + "\" [" + shownTexts(w.contentItem).slice(0, 8).join(" | ") + "]"
        }).join(", "), 5000)
    }

    // The main thread answered its events within the bound all through
    // the step (the steps that load files aside), counted in its user time:
    // the program's own work, which neither a machine busy with other work
    // nor the kernel's memory reclaim charged to the thread stretches (the
    // walk's own looks at the windows run there too). A turn whose processor
    // time passed the bound only by its system time is the machine's: it is
    // told, with how late a probe thread beside it woke, and fails nothing.
    function checkStall(step, stall) {
        if (!stall || program.sanitized() || loadingKinds.indexOf(step.kind) >= 0
                || searchHeavyKinds.indexOf(step.kind) >= 0)
            return
        var user = stall.userMs !== undefined ? stall.userMs : stall.cpuMs
        var machine = " (the thread's system time then " + Math.round(stall.userSysMs || 0) + " ms, "
                + Math.round(stall.userWallMs || stall.wallMs) + " ms on the clock; a probe thread beside it woke at most "
                + Math.round(stall.userProbeMs || 0) + " ms late)"
        verify(user < stallBound, "the main thread stalled " + Math.round(user) + " ms of the program's own work"
               + " (user time)" + machine + " during " + describe(step) + ", ending in the wait: "
               + waitAt(stall.userAtMs || stall.cpuAtMs))
        if (stall.cpuMs >= stallBound)
            warn("the main thread went " + Math.round(stall.cpuMs) + " ms of its processor time without a turn during "
                 + describe(step) + ", the machine's: only " + Math.round(user) + " ms of the longest turn's user time was"
                 + " the program's own work" + machine)
    }

    // What the Device List shows of a unit: its channels and its tags.
    function rowRecord(unit) {
        var row = unitRow(unit)
        if (row === null)
            return null
        var byY = function (a, b) { return a.mapToItem(row, 0, 0).y - b.mapToItem(row, 0, 0).y }
        var names = findAll("itemColumnChannelName", row).filter(isShown).sort(byY)
        var freqs = findAll("itemColumnFrequency", row).filter(isShown).sort(byY)
        var channels = []
        if (!isCharger(unit)) {
            for (var i = 0; i < Math.max(names.length, freqs.length); ++i) {
                channels.push(String(names[i] ? names[i].text : "?").trim() + " "
                              + String(freqs[i] ? freqs[i].text : "?").trim())
            }
        }
        var tags = findAll("txtTagTextUnit", row).filter(isShown).map(function (t) { return String(t.text) })
        return { channels: channels.join(", "), tags: sortedText(tags) }
    }

    // The record against the units (what they hold), the Device List (rows
    // and tag chips, the filter bar) and the last file saved, read from disk.
    function checkRecord(step) {
        model.units.forEach(function (unit) {
            var wanted = recordText(model.held[unit] || [])
            compare(recordText(heldByUnit(unit)), wanted, "the unit holds what the user made it hold: " + unit)
            var shown = null
            bringRowOut(unit)
            waitFor(function () {
                shown = rowRecord(unit)
                return shown !== null && shown.channels === wanted && shown.tags === sortedText(unitTagsOf(unit))
            }, function () {
                return "the Device List row of " + unit + " shows " + wanted + " / tags "
                        + sortedText(unitTagsOf(unit)) + "; it shows: " + JSON.stringify(shown)
            }, 5000)
        })
        var bar = []
        waitFor(function () {
            bar = findAll("txtTagText", find("tagList", mainWindow)).filter(isShown).map(function (t) { return String(t.text) })
            return sortedText(bar) === sortedText(model.tags)
        }, "the filter bar lists the tags made: " + sortedText(model.tags) + "; it lists: " + sortedText(bar), 5000)
        checkGroupsShown()
        if (model.saved) {
            checkSavedFile(model.saved)
            checkSavedGroups(model.saved)
        }
    }

    // Started again on its file, the project saved under another name
    // holds what the file held (its Monitor pages and groups too): what
    // the start read of it is what it had. A page a start shows has never
    // been laid out in that run, so its groups are laid out anew (a gap a
    // deleted panel left is closed): the groups' places alone may differ.
    function checkSavedAgain(step) {
        var first = model.saved.path
        var again = saveAs("wander" + run + "_" + step.number + "y")
        var laidOut = /^\/monitor_window\/mon_page_list\/\d+\/mon_device_list\/\d+\/mon_pos\//
        var differences = differencesOf(projectContent(first), projectContent(again), "").filter(function (d) {
            return !laidOut.test(d)
        })
        verify(differences.length === 0, "the project started on its file is the saved one; differs in:\n"
               + differences.slice(0, 20).join("\n"))
    }

    // The file saved last holds what the record held then.
    function checkSavedFile(saved) {
        var project = projectContent(saved.path)
        var info = project.device_list_info || {}
        var inFile = {}
        ;(info.device_list || []).forEach(function (d) {
            var ip = d.device_settings && d.device_settings.network && d.device_settings.network.ip
                    ? d.device_settings.network.ip.ipaddr : ""
            var channels = d.model === "KLV-PWR6N" ? [] : (d.channel_list || []).map(function (c) {
                return { name: String(c.ch_name).trim(), hz: Number(c.frequency) * 1000 }
            })
            inFile[ip] = { channels: recordText(channels),
                           tags: sortedText((d.dev_tag_list || []).map(function (t) { return String(t.name) })) }
        })
        compare(sortedText(Object.keys(inFile)), sortedText(Object.keys(saved.units)), "the units in " + saved.path)
        Object.keys(saved.units).forEach(function (u) {
            compare(JSON.stringify(inFile[u]), JSON.stringify(saved.units[u]), "what " + saved.path + " holds of " + u)
        })
        compare(sortedText((info.tag_list || []).map(function (t) { return String(t.name) })), saved.tags,
                "the tags in " + saved.path)
        checkSavedLimits(project, saved)
        checkSavedWhole(project, saved)
    }

    // The rest of the file by the walk's own reader against the record at
    // the save: the TV city's channels kept clear and its guard band, every
    // exclusion of the user's with its flags (added in the Exclusions window
    // or imported from the walk's files: in force, a range, no IM source),
    // the Project Properties texts applied.
    function checkSavedWhole(project, saved) {
        var tv = FileReader.tvOf(project)
        if (saved.tv) {
            compare(tv.guard, saved.tv.guard, "the TV guard band (kHz) in " + saved.path)
            compare(tv.keptClear.join(" "), saved.tv.ranges.map(FileReader.rangeText).sort().join(" "),
                    "the TV channels kept clear in " + saved.path)
        }
        compare(JSON.stringify(FileReader.exclusionsOf(project)), JSON.stringify(saved.limits.exclusions.map(function (r) {
            return FileReader.rangeText(r) + " enabled 1 type 1 imd 0"
        })), "the exclusions and their flags in " + saved.path)
        checkSavedPages(project, saved)
        Object.keys(saved.properties || {}).forEach(function (field) {
            compare(FileReader.propertyOf(project, field), saved.properties[field],
                    "the Project Properties text of " + field + " in " + saved.path)
        })
    }

    // ---- Monitor pages ----

    // After a Monitor step, the record takes the page it left as the step's
    // own checks saw it: each panel (a group's name when it holds several
    // tiles) and its tiles in order, each as its unit and receiver (the one
    // whose frequency the unit holds is the tile's). A new project has none.
    function notePageShown(step) {
        if (step.kind === "saveThenNew")
            model.pageRecord = {}
        if (step.kind !== "monitorPage" || !isShown(find("monitorWindowView")))
            return
        var name = String(find("txtMonitorChoosen", find("monitorWindowView")).text)
        if (!model.pageRecord)
            model.pageRecord = {}
        model.pageRecord[name] = groupPanels().map(function (p) {
            var tiles = findAll("channelLoader", p).filter(function (t) { return isShown(t) })
            return { name: tiles.length > 1 ? String(find("txtGroupName", p).text) : "", tiles: tiles.map(tileKey) }
        })
    }

    function tileKey(tile) {
        var u = String(tile.ipAddressValue)
        var found = []
        for (var ch = 1; ch <= channelCount(u); ++ch) {
            if (Math.abs(Number(emulator.frequency(u, ch)) / 1e6 - Number(tile.frequencyChannel)) < 0.0005)
                found.push(ch)
        }
        return u + "/" + (found.length === 1 ? found[0] : "?")
    }

    // Each page the record holds, in the file: its panels with their names
    // and their tiles in order (the tiles of units the record held at the
    // save and the page then; the panels' places aside).
    function checkSavedPages(project, saved) {
        var pages = ((project.monitor_window || {}).mon_page_list) || []
        Object.keys(saved.pages || {}).forEach(function (name) {
            var recorded = saved.pages[name]
            var ips = {}
            recorded.forEach(function (p) { p.tiles.forEach(function (t) { ips[t.split("/")[0]] = true }) })
            var kept = function (key) {
                var ip = key.split("/")[0]
                return ips[ip] === true && saved.units[ip] !== undefined && key.indexOf("/?") < 0
            }
            var text = function (panels) {
                return panels.map(function (p) {
                    var tiles = p.tiles.filter(kept)
                    return tiles.length === 0 ? "" : p.name + ": " + tiles.join(", ")
                }).filter(function (t) { return t !== "" }).sort().join("; ")
            }
            var page = pages.filter(function (pg) { return String(pg.name) === name })[0]
            verify(page !== undefined, "the Monitor page " + name + " in " + saved.path + " (it holds: "
                   + pages.map(function (pg) { return pg.name }).join(", ") + ")")
            var inFile = (page.mon_device_list || []).map(function (g) {
                var tiles = (g.mon_devices || []).map(function (t) { return String(t.ipaddr) + "/" + t.rx })
                return { name: tiles.length > 1 ? String((g.mon_group || {}).group_name) : "", tiles: tiles }
            })
            compare(text(inFile), text(recorded), "the groups and tiles of the Monitor page " + name + " in " + saved.path)
        })
    }

    // After an open, once the record keeps TV channels or exclusions clear:
    // a plan made again over the channel list as it was opened, by the
    // walk's checker free of conflicts against them. Closed again with
    // nothing applied and no history saved.
    function checkPlanAgain() {
        // (Without limits recorded the plan steps' own checks say it all.)
        if (planForbidden().length === 0)
            return
        var tab = model.tab
        showCoordinationTab()
        var rows = channelRows() || []
        if (rows.length === 0) {
            if (tab !== "Frequency Coordination")
                showTab(tab)
            return
        }
        var plan = openPlan()
        setTxIm(plan, true)
        var results = 0
        while (find("resultRow" + results, plan, true) !== null)
            ++results
        var result = calculate(plan, results)
        click(result)
        var items = find("fcChannelListTabInstant", plan).lvChannelList
        var carriers = []
        var seen = {}
        waitFor(function () { return items.model && items.model.length === rows.length },
                "the new result lists the " + rows.length + " channels")
        for (var i = 0; i < items.model.length; ++i) {
            var c = items.model[i]
            var khz = Checker.khz(c.frequency)
            // (A multipoint group's members, on one frequency, count once.)
            var code = c.channel ? Number(c.channel.mp) || 0 : 0
            if (!(khz > 0) || (code > 0 && seen[code] === khz))
                continue
            seen[code] = khz
            carriers.push({ f: khz, rule: Checker.ruleOf(profileOf(c.modelName, c.bandName), c.stability),
                            name: String(c.channelName).trim() + " " + khz })
        }
        compare(Checker.conflicts(carriers, planForbidden(), true, [], true).slice(0, 10), [],
                "a plan made again after the open is clean (kept clear: " + JSON.stringify(planForbidden()) + ")")
        clickName("maClose", plan)
        var asked = function (text) {
            return findAll("txtMessage").some(function (m) { return isShown(m) && String(m.text) === text })
        }
        waitFor(function () {
            if (asked(saveHistoryQuestion))
                answerBox(false)
            else if (asked("Do you want to close window without applying?"))
                answerBox(true)
            return !isShown(plan)
        }, "the Frequency Plan window closes, nothing applied or saved")
        if (tab !== "Frequency Coordination")
            showTab(tab)
    }

    // ---- The limits of the plans in the saved file ----

    // The exclusions the user made and the TV city kept clear, as the record
    // held them at the save.
    function checkSavedLimits(project, saved) {
        compare(JSON.stringify(limitsInFile(project)), JSON.stringify(saved.limits),
                "the exclusions and the TV city kept clear in " + saved.path)
        checkSavedPlans(project, saved)
    }

    // The plan histories the record held at the save: their names and each
    // result's channels and frequencies; each result, read back from the
    // file, still clean by the walk's checker against the limits in force
    // when its plan was made (once per file saved).
    function checkSavedPlans(project, saved) {
        compare(plansText(plansInFile(project)), plansText(saved.plans),
                "the plan histories in " + saved.path)
        if (saved.plansClean)
            return
        compare(plansConflictsInFile(project, saved.plans), [], "the conflicts of the histories' plans in " + saved.path)
        saved.plansClean = true
    }

    // The Tags window lists the tags made and not deleted.
    function checkTagsWindow() {
        var tags = openTags()
        compare(sortedText(tagsListed(tags)), sortedText(model.tags), "the Tags window lists the tags made")
        closeTags(tags)
    }

    // ---- Multipoint groups and group tables ----

    // No output is muted outside a multipoint group, and within the hold
    // time every group plays its strong member and mutes the others (a
    // group of one plays it).
    function checkOutputsPlay() {
        receivers().forEach(function (u) {
            for (var ch = 1; ch <= channelCount(u); ++ch) {
                if (groupOf(u, ch) === 0)
                    verify(!emulator.isMuted(u, ch), "no output muted outside a group: " + u + " channel " + ch)
            }
        })
        var codes = usedCodes()
        if (codes.length === 0)
            return
        var slowest = 0
        codes.forEach(function (code) {
            membersOf(code).forEach(function (m) { slowest = Math.max(slowest, emulator.levelInterval(m.unit)) })
        })
        var wrong = []
        var mutesNow = function () {
            wrong = []
            codes.forEach(function (code) {
                var members = membersOf(code)
                members.forEach(function (m) {
                    var key = memberKey(m.unit, m.channel)
                    var plays = members.length === 1 || model.strong[code] === key
                    if (emulator.isMuted(m.unit, m.channel) === plays)
                        wrong.push(groupName(code) + " " + key + (plays ? " muted" : " plays"))
                })
            })
            return wrong.length === 0
        }
        var held = cameTrue(mutesNow, holdMs + 2 * slowest * 100 + switchSlackMs)
        verify(held || mutesNow(), "each group plays its strong member only (" + codes.map(function (code) {
                   return groupName(code) + ": " + model.strong[code] }).join(", ") + "); wrong: " + wrong.join(", "))
    }

    // Once the program decides for no group (its project gone, or the
    // program ended), no output of the walk's receivers is left muted.
    function checkNothingLeftMuted(what) {
        var muted = []
        var none = function () {
            muted = []
            receivers().forEach(function (u) {
                for (var ch = 1; ch <= channelCount(u); ++ch) {
                    if (emulator.isMuted(u, ch))
                        muted.push(u + " channel " + ch)
                }
            })
            return muted.length === 0
        }
        verify(cameTrue(none, 10000) || none(), "no output left muted " + what + "; muted: " + muted.join(", "))
    }

    // The record's groups in the Device List's Multi Point cells, and its
    // table cells in the units' tables.
    function checkGroupsShown() {
        if (multipointOn()) {
            receivers().forEach(function (u) {
                var wanted = []
                var shown = []
                for (var ch = 1; ch <= channelCount(u); ++ch)
                    wanted.push(groupName(groupOf(u, ch)))
                var cells = function () {
                    shown = []
                    for (var c = 1; c <= wanted.length; ++c)
                        shown.push(groupShown(u, c))
                    return shown.join(", ") === wanted.join(", ")
                }
                var agree = cameTrue(cells, 5000)
                verify(agree || cells(), "the Multi Point cells of " + u + " show " + wanted.join(", ") + "; they show: "
                       + shown.join(", "))
            })
        } else {
            compare(usedCodes().length, 0, "no group recorded while multipoint is off")
        }
        Object.keys(model.cells).forEach(function (u) {
            Object.keys(model.cells[u]).forEach(function (at) {
                var parts = at.split("/")
                compare(unitTableCell(u, Number(parts[0]), Number(parts[1])), model.cells[u][at],
                        "the group/channel table of " + u + " holds in " + at)
            })
        })
    }

    // The file saved last holds the groups and table cells the record held then.
    function checkSavedGroups(saved) {
        var info = projectContent(saved.path).device_list_info || {}
        var groups = {}
        var tables = {}
        ;(info.device_list || []).forEach(function (d) {
            var ip = d.device_settings && d.device_settings.network && d.device_settings.network.ip
                    ? d.device_settings.network.ip.ipaddr : ""
            if (d.model === "KLV-PWR6N")
                return
            groups[ip] = (d.channel_list || []).map(function (c) { return Number(c.multi_point_name) || 0 }).join(",")
            var list = d.device_settings && d.device_settings.group_channel
                    ? d.device_settings.group_channel.group_list || [] : []
            tables[ip] = function (group, row) {
                var slots = list[group - 1] ? list[group - 1].ch_list || [] : []
                var khz = slots[row] ? Number(slots[row].freq) : -1
                return khz > 0 ? String(khz) : JSON.stringify(list[group - 1] || null).slice(0, 160)
            }
        })
        Object.keys(saved.groups || {}).forEach(function (u) {
            compare(groups[u], saved.groups[u], "the groups " + saved.path + " holds of " + u)
        })
        Object.keys(saved.cells || {}).forEach(function (u) {
            if (tables[u] === undefined)
                return
            Object.keys(saved.cells[u]).forEach(function (at) {
                var parts = at.split("/")
                compare(tables[u](Number(parts[0]), Number(parts[1])), saved.cells[u][at],
                        "the group/channel table " + saved.path + " holds of " + u + " in " + at)
            })
        })
    }

    // Every receiver sending its levels shows them moving on its tiles in
    // Online Device(s) within 5 s (those whose tiles are made: far out of
    // the view a group gives its tiles up).
    function checkLevelsOnTiles() {
        // A channel a multipoint group mutes shows no audio level: a unit
        // whose channels are all muted so is left out.
        var playing = function (u) {
            for (var ch = 1; ch <= channelCount(u); ++ch) {
                if (!emulator.isMuted(u, ch))
                    return true
            }
            return false
        }
        var sending = receivers().filter(function (u) { return emulator.levelInterval(u) > 0 && playing(u) })
        if (sending.length === 0)
            return
        showTab("Monitor")
        clickText("Online Device(s)")
        var first = {}
        cameTrue(function () { return sending.every(function (u) { return onlineTiles(u).length > 0 }) }, 10000)
        sending.forEach(function (u) {
            var tiles = onlineTiles(u)
            if (tiles.length > 0)
                first[u] = tiles.map(function (t) { return t.audioValue })
        })
        var still = []
        waitFor(function () {
            still = Object.keys(first).filter(function (u) {
                var tiles = onlineTiles(u)
                return !tiles.some(function (t, i) {
                    return !emulator.isMuted(u, i + 1) && t.audioValue !== first[u][i]
                })
            })
            return still.length === 0
        }, "moving levels on the tiles of " + still.join(" "), 5000)
        showTab("Device List")
    }
}
