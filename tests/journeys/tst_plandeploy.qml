import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// A plan deployed to linked units: three receivers found on the network are
// linked on the Device List, their channels imported into the channel list,
// a plan calculated with TX-TX IM checking, applied and closed; Deploy sends
// every channel its frequency: each unit receives it and the Device List
// shows it, and the checker written here finds no conflict in the plan.
// A multipoint group whose members are deployed stays a group.
CoordinationJourney {
    name: "PlanDeploy"

    property var units: []

    function test_a_deploy() {
        startProgram()
        for (var u = 0; u < 3; ++u)
            units.push(addLinkedUnit("KLV-Q7740", { channels: 2 }))
        importAllChannels(6)

        var plan = openPlan()
        setTxIm(plan, true)
        var row = calculate(plan, 0)
        compare(find("txtResultChannelNum", row).text, "6", "every channel placed")
        clickName("maApply", plan)
        closePlan(plan, true)

        var profile = profileOf("KLV-Q7740", "ZA1")
        var rows = channelRows()
        var carriers = []
        var listed = []
        for (var i = 0; i < rows.length; ++i) {
            verify(rows[i].frequency > 0, "channel " + i + " has a frequency")
            listed.push(Checker.khz(rows[i].frequency))
            carriers.push({ f: listed[i], rule: Checker.ruleOf(profile, rows[i].stability), name: "channel " + (i + 1) })
        }
        var found = Checker.conflicts(carriers, [], true)
        console.log("PLAN deployed: " + carriers.length + " placed, " + found.length + " conflicts")
        compare(found.slice(0, 10), [], "conflicts")

        for (u = 0; u < units.length; ++u)
            emulator.clearReceived(units[u])
        clickName("send")
        compare(answerSendResult().split("\n")[0], "Send success")
        var received = []
        for (u = 0; u < units.length; ++u) {
            for (var ch = 1; ch <= 2; ++ch) {
                var unit = units[u]
                var channel = ch
                waitFor(function () { return emulator.sent(unit, "sprrx").some(function (line) {
                    return line.split(",")[0] === String(channel) }) }, unit + " channel " + ch + " is written", 60000)
                received.push(Math.round(Number(emulator.frequency(unit, ch)) / 1000))
            }
        }
        compare(received.slice().sort(), listed.slice().sort(), "the units hold the plan's frequencies")

        // The Device List shows each unit's frequencies.
        clickText("Device List")
        for (u = 0; u < units.length; ++u) {
            var unitRowItem = unitRow(units[u])
            verify(unitRowItem !== null, "the row of " + units[u])
            for (ch = 1; ch <= 2; ++ch) {
                var text = (Number(emulator.frequency(units[u], ch)) / 1e6).toFixed(3)
                var shownRow = unitRowItem
                waitFor(function () { return findText(text, shownRow) !== null }, units[u] + " shows " + text)
            }
        }
    }

    // Two units, one answering its frequency writes 1.2 s late (inside the
    // reply time-out): one box, once both have answered, telling what each
    // took; no second box after OK.
    function test_b_deploy_one_unit_late() {
        restartProgram()
        var quick = addLinkedUnit("KLV-Q7740", { channels: 2 })
        var late = addLinkedUnit("KLV-Q7740", { channels: 2 })
        importAllChannels(4)
        var plan = openPlan()
        setTxIm(plan, true)
        calculate(plan, 0)
        clickName("maApply", plan)
        closePlan(plan, true)

        emulator.clearReceived(quick)
        emulator.clearReceived(late)
        emulator.delayWord(late, "sprrx", 1200, "", 2)
        clickName("send")
        var box = null
        waitFor(function () { box = sendResultBoxes()[0] || null; return box !== null }, "the Deploy's result is shown", 60000)
        // Shown only once the late unit has answered both writes.
        compare(emulator.sent(late, "sprrx").length, 2, "the late unit got both writes")
        compare(program.pendingReplies(late, "sprrx"), 0, "the late unit's answers were in before the box")
        compare(sendResultBoxes().length, 1, "one box")
        var lines = box.text.split("\n")
        compare(lines[0], "Send success")
        var expected = [quick, late].map(function (u) {
            return "KLV-Q7740 " + u + ": " + [1, 2].map(function (ch) {
                return "RX " + ch + " " + (Number(emulator.frequency(u, ch)) / 1e6).toFixed(3) + " MHz"
            }).join(", ")
        })
        compare(lines.slice(1).sort(), expected.sort(), "what each unit took")
        answerSendResult()
        // Nothing is left to answer; a second box would come at once.
        waitForStillWindow("the main window after the Deploy")
        compare(sendResultBoxes().length, 0, "no second box")
    }

    // The first channels of two receivers in group MP01, a plan applied
    // and deployed, and each unit reporting the frequency it now has: the
    // members take the plan's frequency together, their cells still show
    // the group, and the group still switches between them.
    function test_c_deploy_keeps_a_group() {
        restartProgram()
        switchMultipointOn()
        var a = addUnitSendingLevels("KLV-Q7740", { channels: 2 })
        var b = addUnitSendingLevels("KLV-Q7740", { channels: 2 })
        pin(a, -60)
        pin(b, -90)
        chooseGroup(a, 1, "MP01")
        chooseGroup(b, 1, "MP01")
        answerLateUpdateBoxes([a, b])
        var mutes = function () {
            return [a, b].map(function (u) { return emulator.isMuted(u, 1) ? "muted" : "plays" }).join(" ")
        }
        waitFor(function () { return mutes() === "plays muted" }, "the weaker receiver muted (now " + mutes() + ")", 15000)

        importAllChannels(4)
        // The group's frequency kept clear: the plan moves the group.
        var before = Number(emulator.frequency(a, 1))
        addExclusion(((before - 100000) / 1e6).toFixed(3), ((before + 100000) / 1e6).toFixed(3))
        var plan = openPlan()
        setTxIm(plan, true)
        calculate(plan, 0)
        clickName("maApply", plan)
        closePlan(plan, true)
        clickName("send")
        compare(answerSendResult().split("\n")[0], "Send success")
        waitFor(function () { return program.pendingReplies(a) === 0 && program.pendingReplies(b) === 0 },
                "the units' answers are in", 60000)
        verify(Number(emulator.frequency(a, 1)) !== before, "the group moved from " + before + " Hz")
        compare(emulator.frequency(b, 1), emulator.frequency(a, 1), "the members share the planned frequency")
        // Each unit tells the frequency it now has.
        emulator.notify(a, "nprrx", ["1", String(emulator.frequency(a, 1)), "", ""])
        emulator.notify(b, "nprrx", ["1", String(emulator.frequency(b, 1)), "", ""])

        clickText("Device List")
        var grouped = a + " ch1: MP01, " + a + " ch2: Select MP, " + b + " ch1: MP01, " + b + " ch2: Select MP"
        compare(groupsShown([a, b]), grouped, "the groups shown after the deploy")
        pin(a, -90)
        pin(b, -60)
        waitFor(function () { return mutes() === "muted plays" },
                "switched to the stronger receiver after the deploy (now " + mutes() + ")", 15000)
        // The list built again from the program's record shows the same.
        clickText("Frequency Coordination")
        clickText("Device List")
        compare(groupsShown([a, b]), grouped, "the groups shown once the list is built again")
    }

    // Two units, one switched off and one answering every command 2.5 s
    // late (past the usual reply time-out), or a random 2.2 to 2.8 s late:
    // one box, once the last write has its outcome. The late unit's answers
    // count: each of its receivers is written once and the box tells the
    // frequency each now holds. For the switched-off unit the box tells what
    // became of each write as the unit saw it: one it received and the
    // program heard nothing back for is "no answer", one that never reached
    // it "not sent".
    function test_d_deploy_one_off_one_late_data() {
        return [
            { tag: "2.5 s late", late: function (u) { emulator.delayAnswers(u, 2500) },
              onTime: function (u) { emulator.delayAnswers(u, 0) } },
            { tag: "2.2 to 2.8 s late", late: function (u) { emulator.setLatency(u, 2200, 2800) },
              onTime: function (u) { emulator.setLatency(u, 0, 0) } }
        ]
    }

    function test_d_deploy_one_off_one_late(data) {
        restartProgram()
        var off = addLinkedUnit("KLV-Q7740", { channels: 2 })
        var late = addLinkedUnit("KLV-Q7740", { channels: 2 })
        importAllChannels(4)
        var plan = openPlan()
        setTxIm(plan, true)
        calculate(plan, 0)
        clickName("maApply", plan)
        closePlan(plan, true)
        var planned = channelRows().map(function (c) { return Checker.khz(c.frequency) })

        waitForUnitAnswers(late)
        emulator.clearReceived(off)
        emulator.clearReceived(late)
        emulator.switchOff(off)
        data.late(late)
        clickName("send")
        var bare = false
        var box = null
        waitFor(function () {
            var failBox = find("windowDLMessageUpdateFail", null, true)
            if (failBox !== null && isShown(failBox))
                bare = true
            box = sendResultBoxes()[0] || null
            return box !== null
        }, "the Deploy's result is shown", 90000)
        verify(!bare, "no bare failure box before the Deploy's result")
        // Only the writes count here: a late answer brings the unit back,
        // and the presence query that follows may be on its way already.
        compare(program.pendingReplies(late, "sprrx"), 0, "the late unit's writes had their outcome before the box")
        compare(program.pendingReplies(off, "sprrx"), 0, "the switched-off unit's writes had their outcome before the box")
        compare(sendResultBoxes().length, 1, "one box")
        var lines = box.text.split("\n")
        compare(lines[0], "Update failed")
        var receivedOff = emulator.sent(off, "sprrx").map(function (line) { return line.split(",")[0] })
        var expected = [
            "KLV-Q7740 " + off + ": " + [1, 2].map(function (ch) {
                return "RX " + ch + " " + (receivedOff.indexOf(String(ch)) >= 0 ? "no answer" : "not sent")
            }).join(", "),
            "KLV-Q7740 " + late + ": " + [1, 2].map(function (ch) {
                return "RX " + ch + " " + (Number(emulator.frequency(late, ch)) / 1e6).toFixed(3) + " MHz"
            }).join(", ")
        ]
        compare(lines.slice(1).sort(), expected.sort(), "what became of each write")
        compare(emulator.sent(late, "sprrx").map(function (line) { return line.split(",")[0] }).sort(), ["1", "2"],
                "each receiver of the late unit written once")
        emulator.sent(late, "sprrx").forEach(function (line) {
            var f = Math.round(Number(line.split(",")[1]) / 1000)
            verify(planned.indexOf(f) >= 0, "a frequency of the plan written: " + line)
            compare(Math.round(Number(emulator.frequency(late, Number(line.split(",")[0]))) / 1000), f,
                    "the late unit holds what was written: " + line)
        })
        answerSendResult()
        data.onTime(late)
        waitForStillWindow("the main window after the Deploy")
        compare(sendResultBoxes().length, 0, "no second box")
        var failBox = find("windowDLMessageUpdateFail", null, true)
        verify(failBox === null || !isShown(failBox), "no bare failure box after the Deploy's result")
    }

    // Two units, one refusing its first write: one box, no bare failure box,
    // telling the refusal and what the others took.
    function test_e_deploy_one_write_refused() {
        restartProgram()
        var good = addLinkedUnit("KLV-Q7740", { channels: 2 })
        var refusing = addLinkedUnit("KLV-Q7740", { channels: 2 })
        importAllChannels(4)
        var plan = openPlan()
        setTxIm(plan, true)
        calculate(plan, 0)
        clickName("maApply", plan)
        closePlan(plan, true)

        emulator.clearReceived(good)
        emulator.clearReceived(refusing)
        emulator.refuseWord(refusing, "sprrx", 4, 1)
        clickName("send")
        var bare = false
        var box = null
        waitFor(function () {
            var failBox = find("windowDLMessageUpdateFail", null, true)
            if (failBox !== null && isShown(failBox))
                bare = true
            box = sendResultBoxes()[0] || null
            return box !== null
        }, "the Deploy's result is shown", 60000)
        var lines = box.text.split("\n")
        compare(lines[0], "Update failed")
        verify(lines.some(function (l) { return l.indexOf(refusing) >= 0 && l.indexOf("refused") >= 0 }),
               "the refusal is told: " + box.text)
        answerSendResult()
        waitForStillWindow("the main window after the Deploy")
        var failBox = find("windowDLMessageUpdateFail", null, true)
        verify(!bare && (failBox === null || !isShown(failBox)), "no bare failure box besides the Deploy's result")
    }
}
