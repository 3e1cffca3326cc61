import QtQuick 2.15
import QtTest 1.15
import Spectrall.Journey 1.0
import "PlanChecker.js" as Checker

// The steps a user takes on the Frequency Coordination tab, shared by the
// coordination journeys: a new project, units added, the Frequency Plan window
// with its run, Apply and Close, the question boxes; linked units (see
// LinkingJourney).
LinkingJourney {
    property string profileText: ""

    function initTestCase() {
        readProfiles()
    }

    function readProfiles() {
        profileText = program.readFile(":/data/Model Profile.json")
        verify(profileText.length > 0, "the built-in profile file is read")
    }

    // The profile element of a model and band in the built-in profile file.
    function profileOf(model, band) {
        if (profileText === "")
            readProfiles()
        var element = Checker.profileOf(profileText, model, band)
        verify(element !== null, "the profile file holds " + model + " " + band)
        return element
    }

    // ---- Steps a user takes ----

    function newProject() {
        if (!program.running) {
            startProgram()
        } else {
            restartProgram()
        }
        showCoordinationTab()
    }

    function addUnits(manufacturer, model, band, count, expectedChannels) {
        clickName("maAddChannel")
        var win = waitForName("windowAddUnit")
        waitForRendering(win.contentItem)
        clickText(manufacturer, win)
        clickText(model, win)
        clickText(band, win)
        typeInto(find("tfieldActiveDevices", win), String(count), true)
        clickName("maAddUnit", win)
        waitFor(function () { return channelRows().length === expectedChannels }, "the channels are listed", 60000)
        if (isShown(win))
            clickName("btnCancel", win)
    }

    // Imports the channels of every unit of the Device List into the channel
    // list.
    function importAllChannels(expectedChannels) {
        showCoordinationTab()
        clickName("maImportChannel")
        var list = waitForName("deviceList")
        waitForRendering(program.windowOf(list).contentItem)
        clickName("btnSelectAllDevice")
        clickName("addBtn")
        // A count that never comes is told as the count listed.
        if (!cameTrue(function () { return channelRows().length === expectedChannels }, waitTimeout))
            compare(channelRows().length, expectedChannels, "every unit's channels are listed")
        if (isShown(list))
            clickName("closeBtn", program.windowOf(list))
    }

    function channelRows() {
        return find("lvChannelList", mainWindow).model
    }

    function openPlan() {
        clickName("freqPlan")
        var plan = waitForName("mainFrequencyPlanDetail")
        waitForRendering(plan)
        return plan
    }

    function setTxIm(plan, on) {
        var box = find("imgCheckedRxState", plan)
        if ((String(box.source) !== "") !== on)
            click(find("recTXTXIMCheck", plan))
    }

    // Calculate and wait for its end; returns the new result's row.
    function calculate(plan, resultIndex) {
        clickName("maCalculate", plan)
        var row = waitForName("resultRow" + resultIndex, plan, 60000)
        waitFor(function () { return find("txtBtnFrequencyPlanCalculate", plan).text === "Calculate" }, "the run ends")
        return row
    }

    // Answers the question box on screen with OK or Cancel once the box has
    // come up in front with the keyboard, as a user sees it before pressing
    // a button. A box answered before its window took the activation takes
    // it afterwards, hidden, and holds the keys typed next.
    function answerBox(accept) {
        var button = waitForName(accept ? "btnOK" : "btnCancel")
        tryVerify(function () { return program.hasKeyFocus(button) }, waitTimeout, "the box is in front")
        click(button)
    }

    function closePlan(plan, keep) {
        clickName("maClose", plan)
        answerBox(keep)
        waitFor(function () { return !isShown(plan) }, "the Frequency Plan window closes")
    }

    // The frequencies (kHz) of the plan's marks on the chart: one mark per
    // item of the plan the chart draws.
    function chartPlan() {
        var repeater = find("repeaterFrequencyPlanSub", mainWindow)
        var marks = []
        for (var i = 0; i < repeater.count; ++i) {
            var f = repeater.model[i].frequency
            if (f > 0) {
                verify(repeater.itemAt(i).visible, "the mark of " + f + " MHz is shown")
                marks.push(Math.round(f * 1000))
            }
        }
        return marks.sort(function (a, b) { return a - b })
    }


    // The message of the question or notice box on screen.
    function boxMessage() {
        return waitForName("txtMessage").text
    }

    // The boxes on screen that tell a Deploy's result (their first line is
    // "Send success" or "Update failed", the units' outcomes follow).
    function sendResultBoxes() {
        return findAll("txtMessage").filter(function (m) {
            var first = String(m.text).split("\n")[0]
            return isShown(m) && (first === "Send success" || first === "Update failed")
        })
    }

    // Waits for the Deploy's result box, answers OK and returns its message.
    function answerSendResult() {
        var box = null
        waitFor(function () { box = sendResultBoxes()[0] || null; return box !== null }, "the Deploy's result is shown", 60000)
        var text = box.text
        var button = waitForText("OK", program.windowOf(box))
        click(button)
        waitFor(function () {
            if (isShown(box) && box.text === text && isShown(button))
                click(button)
            return !isShown(box) || box.text !== text
        }, "answered: \"" + text + "\"")
        return text
    }

    // ---- Channel List Report ----

    // Reads the Frequency column of a Channel List Report back from the page
    // images the PDF holds and compares it with the texts the rows must show,
    // in order. Each cell's glyphs are cut apart; every glyph must look more
    // like the other glyphs that stand for the same character (anywhere in
    // the column) than like those of any other character.
    function checkReportColumn(pdf, expected) {
        var pages = JourneyPdf.images(pdf)
        verify(pages.length >= 1, "the report holds page images")
        var cells = []
        for (var p = 0; p < pages.length; ++p) {
            var size = JourneyPdf.imageSize(pages[p])
            var x0 = Math.floor(0.435 * size.width)
            var x1 = Math.floor(0.555 * size.width)
            var bands = JourneyPdf.inkBands(pages[p], 0.435, 0.555)
            // The rows follow the last grey bar of the page (the column's
            // header); the grey bars fill the column from its edge, frame
            // lines are thin.
            var onPage = []
            for (var b = 0; b < bands.length; ++b) {
                var band = bands[b]
                if (band.bottom - band.top < 4)
                    continue
                if (band.left <= x0 + 1)
                    onPage = []
                else
                    onPage.push(band)
            }
            onPage.forEach(function (row) {
                cells.push({ height: row.bottom - row.top + 1,
                             glyphs: JourneyPdf.glyphs(pages[p], x0, x1, row.top, row.bottom) })
            })
        }
        compare(cells.length, expected.length, "one Frequency cell per channel")
        var samples = []
        for (var r = 0; r < cells.length; ++r) {
            var chars = expected[r].replace(/ /g, "")
            compare(cells[r].glyphs.length, chars.length, "the glyphs of row " + (r + 1) + ", which must read " + expected[r])
            for (var g = 0; g < chars.length; ++g) {
                var glyph = cells[r].glyphs[g]
                var feature = glyph.shape.slice()
                feature.push(2 * (glyph.right - glyph.left + 1) / cells[r].height,
                             2 * (glyph.bottom - glyph.top + 1) / cells[r].height)
                samples.push({ c: chars[g], f: feature, at: "row " + (r + 1) + " glyph " + (g + 1) })
            }
        }
        var distance = function (a, b) {
            var sum = 0
            for (var k = 0; k < a.length; ++k)
                sum += (a[k] - b[k]) * (a[k] - b[k])
            return sum
        }
        var checked = 0
        for (var i = 0; i < samples.length; ++i) {
            // The nearest other glyph decides which character this one reads as.
            var best = null
            var own = false
            for (var j = 0; j < samples.length; ++j) {
                if (j === i)
                    continue
                own = own || samples[j].c === samples[i].c
                if (best === null || distance(samples[i].f, samples[j].f) < distance(samples[i].f, best.f))
                    best = samples[j]
            }
            if (!own)
                continue
            ++checked
            compare(best.c, samples[i].c, samples[i].at + " reads as its character")
        }
        verify(checked > samples.length / 2, "most glyphs compared: " + checked + " of " + samples.length)
    }

    // ---- Exclusions ----

    function openExclusions() {
        clickName("exclusion")
        var win = waitForName("flkExclusionList")
        waitForRendering(win)
        return win
    }

    // Adds an exclusion row (150 to 2000 MHz when start and end are not
    // given), applies and closes the window.
    function addExclusion(startMhz, endMhz) {
        openExclusions()
        var list = find("lvFrequencyList", null, true)
        var before = list.count
        clickName("btnAddExclusion")
        waitFor(function () { return list.count === before + 1 }, "a row is added")
        // Below the rows in view (TV channels shown): the user scrolls to it.
        list.positionViewAtIndex(before, ListView.Contain)
        waitForRendering(list)
        var row = waitForName("exclusionRow" + before)
        if (startMhz !== undefined) {
            typeInto(find("tfChannelEnd", row), String(endMhz), true)
            pressKey(Qt.Key_Return)
            typeInto(find("tfChannelStart", row), String(startMhz), true)
            pressKey(Qt.Key_Return)
        }
        // The range as the row shows it (kHz).
        var shown = [Checker.khz(find("tfChannelStart", row).text), Checker.khz(find("tfChannelEnd", row).text)]
        clickName("applyExclusion")
        clickName("closeExclusion")
        waitFor(function () { return !isShown(list) }, "the Exclusions window closes")
        return shown
    }

    // Replaces the text of a field key by key (in some windows Ctrl+A selects
    // rows) and ends the edit with Return.
    function retype(field, text) {
        focusOn(field)
        pressKey(Qt.Key_End)
        for (var n = String(field.text).length; n > 0; --n)
            pressKey(Qt.Key_Backspace)
        typeInto(field, text)
        compare(field.text, text, "typed")
        pressKey(Qt.Key_Return)
    }

    // An inclusion of a frequency range added in the Inclusions window,
    // applied; returns its name and range (kHz) as the row shows them.
    function addInclusion(startMhz, endMhz) {
        clickName("inclusion")
        var list = waitForName("lvInclusionList")
        waitForRendering(program.windowOf(list).contentItem)
        var before = list.count
        clickName("btnAddInclusion")
        waitFor(function () { return list.count === before + 1 }, "an inclusion row is added")
        var row = waitForName("inclusionRow" + before, list)
        compare(find("txtInclusionType", row).text, "Range", "a new inclusion is a range")
        retype(find("tfInclustionEndFreq", row), String(endMhz))
        retype(find("tfInclusionStartFreq", row), String(startMhz))
        var shown = { name: find("tfInclusionName", row).text,
                      range: [Checker.khz(find("tfInclusionStartFreq", row).text),
                              Checker.khz(find("tfInclustionEndFreq", row).text)] }
        clickName("applyInclusion")
        clickName("closeInclusion")
        waitFor(function () { return !isShown(list) }, "the Inclusions window closes")
        return shown
    }

    // An exclusion of one frequency that is an IM source: a row added in the
    // Exclusions window, its type set to Single, its IM box ticked; applied
    // and closed.
    function addImSource(mhz) {
        openExclusions()
        var list = find("lvFrequencyList", null, true)
        var before = list.count
        clickName("btnAddExclusion")
        waitFor(function () { return list.count === before + 1 }, "a row is added")
        var row = waitForName("exclusionRow" + before)
        click(find("recFrequencyListColumnType", row))
        clickName("typeEntry0")
        waitFor(function () { return find("txtExclusionTypeM", row).text === "Single" }, "the row is a single frequency")
        typeInto(find("tfChannelStart", row), String(mhz), true)
        pressKey(Qt.Key_Return)
        if (String(find("imgCheckedIM", row).source) === "")
            click(find("imBox", row))
        verify(String(find("imgCheckedIM", row).source) !== "", "the IM box is ticked")
        var shown = Checker.khz(find("tfChannelStart", row).text)
        clickName("applyExclusion")
        clickName("closeExclusion")
        waitFor(function () { return !isShown(list) }, "the Exclusions window closes")
        return shown
    }

    // ---- Channel list ----

    // The shown row of the channel list at that index.
    function channelRow(index) {
        var list = find("lvChannelList", mainWindow)
        var view = find("flkchannelList", mainWindow)
        var shownRow = function () {
            var rows = findAll("recChannelListItem", list)
            for (var i = 0; i < rows.length; ++i) {
                var top = rows[i].mapToItem(view, 0, 0).y
                if (rows[i].itemIndex === index && isShown(rows[i]) && top >= 0 && top + rows[i].height <= view.height + 1)
                    return rows[i]
            }
            return null
        }
        // The user drags the splitter above the tool bar up until the row is in view.
        var split = find("maLineSplit", mainWindow)
        for (var turn = 0; turn < 12 && shownRow() === null; ++turn) {
            mousePress(split, split.width / 2, 1)
            for (var step = 1; step <= 5; ++step)
                mouseMove(split, split.width / 2, 1 - step * 10)
            mouseRelease(split, split.width / 2, 1 - 50)
            wait(100)
        }
        var row = null
        waitFor(function () { row = shownRow(); return row !== null }, "channel row " + index + " is shown " + view.height + " " + view.contentY + " " + view.contentHeight + " " + findAll("recChannelListItem", list).map(function (r) {
                    return r.itemIndex + "@" + r.mapToItem(view, 0, 0).y + "/" + r.height + "/" + isShown(r) }))
        return row
    }

    // Every channel of the list joins the inclusion group of that name,
    // chosen in each row's Inclusion Group cell.
    function joinInclusionGroup(name) {
        for (var i = 0; i < channelRows().length; ++i) {
            click(find("maInclusionGroupDisplay", channelRow(i)))
            var choices = waitForName("lvItemColumnInclusionGroup")
            clickText(name, choices)
            var index = i
            waitFor(function () { return channelRows()[index].inclusionGroup === name },
                    "channel " + (i + 1) + " in the inclusion group")
        }
    }

    // Types a frequency (MHz text) into a channel's Frequency cell and
    // confirms the change.
    function typeChannelFrequency(index, mhzText) {
        retype(find("txtInFrequencyChannel", channelRow(index)), mhzText)
        answerBox(true)
        waitFor(function () { return Checker.khz(channelRows()[index].frequency) === Checker.khz(mhzText) },
                "channel " + (index + 1) + " holds " + mhzText)
    }

    // ---- TV channels ----

    // Opens a chooser of the TV Channel Setting window and picks the entry
    // with that text, scrolling the popup to it.
    function chooseTv(kind, text) {
        clickName("txt" + kind + "Combobox")
        var popup = waitForName("lvComboboxPopup" + kind)
        var index = -1
        waitFor(function () {
            var entries = popup.model || []
            for (var i = 0; i < entries.length; ++i) {
                if (entries[i] === text)
                    index = i
            }
            return index >= 0
        }, kind + " offers " + text)
        popup.positionViewAtIndex(index, ListView.Center)
        waitForRendering(popup)
        clickText(text, popup)
        waitFor(function () { return find("txt" + kind + "Combobox", null, true).text === text }, kind + " chosen")
    }

    // Chooses a U.S. city in the TV Channel Setting window and applies it;
    // returns the guard band (kHz) the window shows.
    function chooseTvCity(state, city) {
        clickName("btnTVChannelSetting")
        var list = waitForName("lvTVChannelSettingList")
        waitForRendering(program.windowOf(list).contentItem)
        chooseTv("Area", "North America")
        chooseTv("Country", "U.S.")
        chooseTv("State", state)
        chooseTv("City", city)
        waitFor(function () { return list.count > 0 }, "channels are listed")
        var guard = Checker.khz(find("txtGuardBand", null, true).text)
        clickName("applyTVChannelSetting")
        clickName("closeTVChannelSetting")
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")
        return guard
    }

    // The occupied TV channels of a U.S. city (kHz ranges), from the built-in
    // city list and the 6 MHz channel plan of the presets.
    function tvChannelsOf(state, city) {
        var plan = {}
        var presets = JSON.parse(program.readFile(":/data/Preset_TVChannelSetting.json")).tv_channel_setting
        for (var p = 0; p < presets.length; ++p) {
            if (presets[p].region === "Canada") {
                presets[p].tv_ch_list.forEach(function (c) { plan[c.tvch_no] = [c.freq_range.start, c.freq_range.end] })
            }
        }
        var ranges = []
        var lines = program.readFile(":/data/CityData.txt").split(/\r?\n/)
        for (var i = 0; i < lines.length; ++i) {
            var field = lines[i].split(";")
            if (field[0] === state && field[1] === city) {
                verify(plan[Number(field[2])] !== undefined, "channel " + field[2] + " in the plan")
                ranges.push(plan[Number(field[2])])
            }
        }
        verify(ranges.length > 0, city + " has TV channels")
        return ranges
    }

    // Turns the Exclusions window's "Show TV Ch Settings" switch on or off,
    // applies and closes.
    function showTvChannels(on) {
        showDerivedRows("TVChannelSetting", on)
    }

    // The same for "Show RF Scan Results".
    function showScanResults(on) {
        showDerivedRows("UserScanResult", on)
    }

    function showDerivedRows(kind, on) {
        var win = openExclusions()
        var image = find("imgShow" + kind, null, true)
        if ((String(image.source) !== "") !== on)
            click(find("cbShow" + kind, null, true))
        compare(String(image.source) !== "", on, "the switch shows its state")
        clickName("applyExclusion")
        clickName("closeExclusion")
        waitFor(function () { return !isShown(win) }, "the Exclusions window closes")
    }

    // ---- RF scan ----

    // Writes an RF-scan file: a 25 kHz sweep over [startKhz, endKhz] whose
    // points read -100 dBm except the carriers given ({ f: kHz, level: dBm });
    // its rows are the carriers above the threshold, as a scan lists them.
    // Returns the path.
    function writeScanFile(name, startKhz, endKhz, threshold, carriers) {
        var freqs = []
        var levels = []
        for (var f = startKhz; f <= endKhz; f += 25) {
            freqs.push(f)
            var level = -100
            carriers.forEach(function (c) { if (c.f === f) level = c.level })
            levels.push(level)
        }
        var rows = carriers.filter(function (c) { return c.level > threshold }).map(function (c, i) {
            return { enabled: 1, name: "Carrier " + (i + 1), turning_type: 0, freq_range: { start: c.f },
                     imd_source: 0 }
        })
        var path = program.tempPath(name)
        program.writeFile(path, JSON.stringify({ user_scan: {
            threshold: threshold, ex_band_list: rows,
            data_sets: { freq_range: { start: startKhz, end: endKhz }, step: 25, freq_list: freqs,
                         plot_data: { plot_ampl_list: levels, time: "2026-01-01 10:00:00" } } } }))
        return path
    }

    // Imports an RF-scan file in the RF Scan window, applies and closes it.
    function importScan(path, rows) {
        clickName("userScan")
        var start = waitForName("startUserScan")
        waitForStill(start, "the RF scan window")
        click(find("importUserScan", null, true))
        typeIntoFileDialog(path)
        var list = find("userChannelContentLV", null, true)
        waitFor(function () { return list.model && list.model.length === rows }, "the scanned carriers are listed")
        click(find("applyUserScan", null, true))
        click(find("closeUserScan", null, true))
        waitFor(function () { return !isShown(start) }, "the RF Scan window closes")
    }

    // ---- The RF Scan window ----

    // An item of the RF Scan window on screen.
    function item(name) {
        return find(name, null, true)
    }

    function caption() {
        return item("txtStart").text
    }

    // The Sel Rx rows on screen, by the unit's address.
    function chooserRow(unit) {
        var rows = findAll("device").filter(function (r) { return isShown(r) && findText(unit, r) !== null })
        return rows.length > 0 ? rows[0] : null
    }

    function isTicked(unit) {
        return String(find("imgCheckedRxState", chooserRow(unit)).source) !== ""
    }

    // Opens Sel Rx, sets the unit boxes as asked ({address: ticked}) and selects.
    // The boxes to clear first, as a user does: while a receiver stays ticked
    // (the last scan's choice, say) the boxes of another model or band take
    // no clicks.
    function chooseReceivers(wanted) {
        clickText("Sel Rx")
        var units = Object.keys(wanted)
        waitFor(function () {
            return units.every(function (u) { return chooserRow(u) !== null })
        }, "every receiver offered")
        waitForRendering(find("maCheckedDevice", chooserRow(units[0])))
        waitForStill(chooserRow(units[0]), "the receiver list settled")
        var clearing = units.filter(function (u) { return !wanted[u] })
        var ticking = units.filter(function (u) { return wanted[u] })
        clearing.concat(ticking).forEach(function (u) {
            if (isTicked(u) !== wanted[u])
                click(find("maCheckedDevice", chooserRow(u)))
            waitFor(function () { return isTicked(u) === wanted[u] }, u + " shows " + (wanted[u] ? "ticked" : "unticked"))
        })
        clickName("selectSelectRx")
    }

    function startScan() {
        waitFor(function () { return item("startUserScan").enabled }, "Start enabled")
        click(item("startUserScan"))
        // A window that holds data asks first.
        waitFor(function () { return findText("Start scanning") !== null || caption() === "Stop" }, "the scan starts")
        if (findText("Start scanning") !== null)
            answerMessage("OK", "Start scanning")
        waitFor(function () { return caption() === "Stop" }, "the scan runs")
    }

    function stopScan() {
        click(item("startUserScan"))
        waitForText("Completed")
    }

    // Closes the RF Scan window (its results not applied).
    function closeScanWindow() {
        clickName("closeUserScan")
        // The window asks before it closes on results not applied.
        var question = "Do you want to close window without applying?"
        waitFor(function () { return findText(question) !== null || !isShown(find("startUserScan")) }, "closing")
        if (findText(question) !== null)
            answerMessage("OK", question)
        waitFor(function () { return !isShown(find("startUserScan")) }, "the RF Scan window is closed")
    }

    function openScanWindow() {
        showCoordinationTab()
        clickName("userScan")
        waitForName("startUserScan")
        waitForRendering(item("startUserScan"))
        waitForStill(item("startUserScan"), "the RF Scan window settled")
    }

    // One case of a plan journey: units added, an exclusion when asked for,
    // Calculate with or without TX-TX IM checking, Apply, Close; the channel
    // list and the chart agree and the plain checker finds no conflict.
    function planCase(data) {
        newProject()
        var forbidden = []
        var inclusion = null
        if (data.inclusion) {
            inclusion = addInclusion(data.inclusion[0], data.inclusion[1])
            compare(inclusion.range, [Checker.khz(data.inclusion[0]), Checker.khz(data.inclusion[1])])
            // Every channel of the group stays inside its range.
            forbidden.push([0, inclusion.range[0] - 1], [inclusion.range[1] + 1, 100000000])
        }
        addUnits(data.manufacturer, data.model, data.band, data.units, data.channels)
        if (inclusion)
            joinInclusionGroup(inclusion.name)
        if (data.exclusion) {
            var range = addExclusion(data.exclusion[0], data.exclusion[1])
            compare(range, [Math.round(data.exclusion[0] * 1000), Math.round(data.exclusion[1] * 1000)])
            forbidden.push(range)
        }
        if (data.scan) {
            // Carriers where an ascending plan would start, and one below the threshold.
            var carriers = data.scan.map(function (c) { return { f: c[0], level: c[1] } })
            importScan(writeScanFile("scan-" + data.channels + ".json", 470000, 480000, -85, carriers),
                       carriers.filter(function (c) { return c.level > -85 }).length)
            showScanResults(true)
            // Each carrier above the threshold keeps the carrier spacing free around it.
            var spacing = Checker.ruleOf(profileOf(data.model, data.band), 1).spacing
            carriers.forEach(function (c) {
                if (c.level > -85)
                    forbidden.push([c.f - spacing + 1, c.f + spacing - 1])
            })
        }
        var tvChannels = []
        if (data.tv) {
            var guard = chooseTvCity(data.tv.state, data.tv.city)
            tvChannels = tvChannelsOf(data.tv.state, data.tv.city)
            showTvChannels(data.tv.on)
            // With the switch on, the TV channels and their guard band are off limits.
            if (data.tv.on)
                tvChannels.forEach(function (r) { forbidden.push([r[0] - guard, r[1] + guard]) })
        }

        var plan = openPlan()
        setTxIm(plan, data.txIm)
        var row = calculate(plan, 0)
        compare(find("txtResultChannelNum", row).text, String(data.channels), "every channel placed")
        clickName("maApply", plan)
        closePlan(plan, true)

        var profile = profileOf(data.model, data.band)
        var carriers = []
        var listed = []
        var rows = channelRows()
        for (var i = 0; i < rows.length; ++i) {
            verify(rows[i].frequency > 0, "channel " + i + " has a frequency")
            var f = Math.round(rows[i].frequency * 1000)
            listed.push(f)
            carriers.push({ f: f, rule: Checker.ruleOf(profile, rows[i].stability), name: "channel " + (i + 1) })
        }
        listed.sort(function (a, b) { return a - b })
        compare(chartPlan(), listed, "the chart shows the channel list's frequencies")
        if (data.report) {
            var pdf = program.tempPath("plan-" + data.channels + ".pdf")
            chooseMenu("File", "Export", "Channel List Report")
            typeIntoFileDialog(pdf)
            waitFor(function () { return program.fileExists(pdf) && !find("waitingReportPDF").visible }, "report written", 30000)
            checkReportColumn(pdf, rows.map(function (c) { return c.frequency.toFixed(3) + " MHz" }))
        }
        var found = Checker.conflicts(carriers, forbidden, data.txIm)
        console.log("PLAN " + data.tag + ": " + carriers.length + " placed, " + found.length + " conflicts")
        compare(found.slice(0, 10), [], "conflicts")
        if (data.tv && !data.tv.on) {
            // With the switch off the TV channels take no part: the plan uses their frequencies.
            var inside = listed.filter(function (f) {
                return tvChannels.some(function (r) { return f >= r[0] && f <= r[1] })
            })
            verify(inside.length > 0, "some channel lies in an occupied TV channel: " + listed)
        }
    }
}
