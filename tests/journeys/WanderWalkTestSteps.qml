import QtQuick 2.15
import QtTest 1.15

// The wandering journey's walk tests: one channel of a receiver chosen in
// the Timed Walk Test window, a run started and stopped after a few
// seconds, the result exported. The unit, locked for the run, reports its
// antenna levels by itself, a pair a second of its own clock
// (A = -50 - s mod 20, B = -55 - s mod 15 dBm): the samples the chart
// shows, the result the list keeps and the file holds are those. The
// record (model.walkRuns) counts the results the window lists.
WanderImportSteps {
    function walkItem(name) {
        return find(name, null, true)
    }

    function walkCaption() {
        return walkItem("txtStart").text
    }

    function walkRows() {
        return walkItem("walkTestChannelContentLV").count
    }

    function shownNamed(name, root) {
        return findAll(name, root).filter(function (b) { return isShown(b) })
    }

    // The antenna A levels the window's chart draws.
    function chartLevels() {
        var series = find("frequencyDisplayMain", find("idDLWalkTest"), true).lineSeriesChart
        var levels = []
        for (var i = 0; i < series.count; ++i)
            levels.push(series.at(i).y)
        return levels
    }

    // What is wrong with the stamps of a result's samples: one sample a
    // second of the run, "time" counting its seconds from 0 or 1 in order,
    // never past the run's length.
    function walkStampFaults(samples, seconds) {
        var times = samples.map(function (p) { return p.time })
        if (Math.abs(times.length - seconds) > 1)
            return times.length + " samples for a run of " + seconds + " s"
        for (var i = 1; i < times.length; ++i) {
            if (times[i] !== times[i - 1] + 1)
                return "stamps " + times.join(" ")
        }
        if (times.length > 0 && (times[0] > 1 || times[times.length - 1] > seconds + 1))
            return "stamps " + times[0] + "-" + times[times.length - 1] + " for a run of " + seconds + " s"
        return ""
    }

    // Whether a pair of levels is one the unit reports.
    function reported(a, b) {
        for (var s = 0; s < 60; ++s) {
            if (a === -50 - s % 20 && b === -55 - s % 15)
                return true
        }
        return false
    }

    // The receiver list's scrolled view that holds the item.
    function chooserView(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.objectName === "flickablechannel")
                return p
        }
        return null
    }

    // A click on a line of the receiver list, scrolled first (by the wheel,
    // as the user does) until the line lies inside the list's shown part:
    // the list shows about three receivers with their channels, and a
    // click on a line outside it lands on what lies under the list's frame.
    function clickInChooser(item) {
        var view = chooserView(item)
        var place = function () { return item.mapToItem(view, 0, 0).y }
        var inside = function () { return place() >= 0 && place() + item.height <= view.height }
        for (var turns = 0; view && turns < 60 && !inside(); ++turns) {
            var before = view.contentY
            mouseWheel(view, view.width / 2, view.height / 2, 0, place() < 0 ? 120 : -120)
            cameTrue(function () { return view.contentY !== before }, 1000)
            waitFor(function () { return !view.moving && !view.flicking }, "the receiver list stands still")
        }
        verify(!view || inside(), "the receiver list scrolled to the line (at " + Math.round(place()) + " of "
               + Math.round(view ? view.height : 0) + ")")
        click(item)
    }

    // Chooses one channel of the receiver in the window's receiver list:
    // the others it lists are left unticked.
    function chooseWalkChannel(rx, channel) {
        clickText("Sel RX")
        var chooserRows = function () {
            return shownNamed("device").filter(function (r) { return program.windowOf(r) !== program.windowOf(mainWindow) })
        }
        waitFor(function () { return chooserRows().some(function (r) { return findText(rx, r) !== null }) },
                "the receiver offered: " + rx)
        var row = chooserRows().filter(function (r) { return findText(rx, r) !== null })[0]
        waitForStill(row, "the receiver list")
        // One channel at a time: a channel ticked for an earlier run is
        // unticked first (the others' boxes are disabled meanwhile).
        chooserRows().forEach(function (r) {
            if (shownNamed("recCheckedChannel", r).length === 0)
                clickInChooser(shownNamed("imgItemDropdownStatus", r)[0])
            waitFor(function () { return shownNamed("recCheckedChannel", r).length > 0 }, "a receiver's channels listed")
        })
        waitForStill(row, "the receiver list opened")
        // The box of the channel's line (its Rx cell shows the channel).
        var boxOf = function () {
            return shownNamed("recCheckedChannel", row).filter(function (box) {
                var line = box.parent.parent
                var rxCell = find("itemColumnRx", line)
                return rxCell !== null && String(rxCell.text).trim() === String(channel)
            })[0] || null
        }
        waitFor(function () { return boxOf() !== null }, "the line of channel " + channel + " listed")
        var wanted = boxOf()
        chooserRows().forEach(function (r) {
            shownNamed("recCheckedChannel", r).forEach(function (box) {
                if (box !== wanted && box.checked) {
                    clickInChooser(find("maCheckedChannel", box))
                    waitFor(function () { return !box.checked }, "an earlier choice unticked")
                }
            })
        })
        if (!wanted.checked)
            clickInChooser(find("maCheckedChannel", wanted))
        waitFor(function () { return wanted.checked }, "the channel ticked: " + rx + " channel " + channel + " (boxes: "
                + chooserRows().map(function (r) {
                    return shownNamed("recCheckedChannel", r).map(function (b) {
                        return (b.enabled ? "on" : "off") + (b.checked ? "+" : "-") }).join(" ") }).join(", ")
                + ")")
        clickName("selectSelectRx")
        waitFor(function () { return walkItem("startWalkTest").enabled }, "Start enabled")
    }

    function stepWalkTest(step, unit) {
        // Every other run on a unit without walk-test reports of its own,
        // when there is one: its samples are its level notifications', whose
        // receiver the program must tell apart.
        var plain = receivers().filter(function (u) { return model.ownWalkTest[u] === false })
        var rx = step.pick % 2 === 0 && plain.length > 0 ? plain[Math.floor(step.pick / 2) % plain.length] : pickReceiver(step)
        if (!rx)
            return "skipped"
        var channel = 1 + Math.floor(step.pick / 5) % channelCount(rx)
        showDeviceList()
        waitForUnitAnswers(rx)
        chooseMenu("Tools", "Timed Walk Test")
        waitForName("startWalkTest")
        waitForStill(walkItem("startWalkTest"), "the walk-test window")
        if (model.walkRuns === undefined)
            model.walkRuns = walkRows()
        compare(walkRows(), model.walkRuns, "the walk-test window lists the runs made")
        // A unit without walk-test reports of its own: its receivers outside
        // any group each pinned to RF levels of their own, which the samples
        // of the receiver tested must be, and never another's.
        var pinned = {}
        if (model.ownWalkTest[rx] === false) {
            for (var ch = 1; ch <= channelCount(rx); ++ch) {
                if (groupOf(rx, ch) !== 0)
                    continue
                pinned[ch] = { a: -41 - 6 * ch, b: -44 - 6 * ch }
                emulator.setLevels(rx, ch, { antennaAdBm: pinned[ch].a, antennaBdBm: pinned[ch].b, antennaA: 10, antennaB: 9 })
            }
        }
        chooseWalkChannel(rx, channel)
        var locks = emulator.sent(rx, "ruloc").length
        click(walkItem("startWalkTest"))
        waitFor(function () { return walkCaption() === "Stop" }, "the run starts")
        waitFor(function () { return emulator.sent(rx, "ruloc").length > locks }, "the unit locked for the run")
        // (The unit's front panel, whichever channel is tested.)
        compare(emulator.sent(rx, "ruloc")[locks], "1,1", "the unit's panel locked for the run")
        // A few seconds of the countdown from 30 s.
        waitFor(function () { return Number(walkItem("txtInputTimeSecond").text) <= 28 }, "a few seconds measured", 30000)
        var live = []
        waitFor(function () { live = chartLevels(); return live.length >= 2 }, "samples on the chart while it runs", 5000)
        click(walkItem("startWalkTest"))
        waitFor(function () { return walkCaption() === "Start" }, "the run stops")
        waitFor(function () { return emulator.sent(rx, "ruloc").slice(locks).indexOf("1,0") >= 0 }, "the unit unlocked")
        model.walkRuns += 1
        waitFor(function () { return walkRows() === model.walkRuns }, "the stopped run is listed: " + walkRows())
        var kept = chartLevels()
        compare(kept.slice(0, live.length), live, "the chart after Stop keeps the samples shown while it ran")
        // The newest result goes out (it is the one highlighted).
        var path = program.tempPath("wander" + run + "_" + step.number + "_walk.json")
        click(walkItem("exportWalkTest"))
        typeIntoFileDialog(path)
        answerMessage("OK", "Export success!")
        var results = (JSON.parse(program.readFile(path)).walk_test_result || {}).test_result_list || []
        verify(results.length >= 1, "the export holds a result")
        var result = results[0]
        var hz = model.held[rx][channel - 1].hz
        compare([result.model, result.rx, Math.round(result.frequency)], [emulator.model(rx), channel, Math.round(hz / 1000)],
                "the exported result is of the channel tested")
        var samples = result.plot_ampl_list || []
        var a = samples.map(function (p) { return p.antenna_a })
        compare(a.slice(0, kept.length), kept, "the export holds the samples the chart shows")
        var own = pinned[channel]
        var odd = samples.filter(function (p) {
            return own ? p.antenna_a !== own.a || p.antenna_b !== own.b
                       : model.ownWalkTest[rx] !== false && !reported(p.antenna_a, p.antenna_b)
        })
        compare(JSON.stringify(odd.slice(0, 5)), "[]", own
                ? "every sample exported is the pair pinned on receiver " + channel + " (" + own.a + ", " + own.b + " dBm)"
                  + "; the other receivers': " + JSON.stringify(pinned)
                : "every sample exported is a pair of levels the unit reported")
        Object.keys(pinned).forEach(function (ch) { freeLevel(rx, Number(ch)) })
        compare(walkStampFaults(samples, result.time_scan), "", "the exported samples count the run's seconds")
        clickName("imgCloseWalkTestTitle")
        waitFor(function () { return !isShown(walkItem("startWalkTest")) }, "the walk-test window closed")
        return rx + " channel " + channel + ", " + samples.length + " samples"
    }

    // What the record knows of the runs after a step: a project opened or
    // made anew, or the program started again, may hold other runs.
    function walkRecordAfter(step) {
        if (["saveThenNew", "saveThenReopen", "reopenWhileOff", "multipointOn", "importSettings"].indexOf(step.kind) >= 0)
            model.walkRuns = undefined
        if (step.kind === "saveThenExit")
            model.walkRuns = 0
    }
}
