import QtQuick 2.15
import QtTest 1.15

// A project opened while its units are on the network asks once whose
// settings to keep, and the question says so: it names every unit it
// answers for, units found while it is open included, and offers the
// choices that fit them (keeping a receiver's settings but its
// frequencies, also when the question stands on the charger's row). The
// answer links every unit it named, each the way chosen.
LinkingJourney {
    name: "ProjectLink"

    readonly property string path: program.tempPath("ThreeUnits.splproj")
    property var units: []

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
    }

    // The texts of the units the open question names.
    function namedUnits(menu) {
        return findAll("linkMenuUnit", menu).filter(function (t) { return isShown(t) }).map(function (t) {
            return String(t.text)
        })
    }

    function names(menu, unit) {
        return namedUnits(menu).some(function (text) { return text.indexOf(unit) >= 0 })
    }

    function test_a_the_question_names_every_unit_it_answers_for() {
        startProgram()
        units = [addLinkedUnit("KLV-PWR6N"), addLinkedUnit("KLV-QD6630"), addLinkedUnit("KLV-Q7740")]
        saveAs(path)
        waitFor(function () { return String(mainWindow.title) === "Spectrall - ThreeUnits" },
                "saved: " + mainWindow.title, 20000)
        var frequencies = units.slice(1).map(function (u) { return [emulator.frequency(u, 1), emulator.frequency(u, 2)] })

        restartProgram([path])
        var menu = waitForName("linkMenuContent", null, 30000)
        units.forEach(function (u) {
            waitFor(function () { return names(menu, u) }, "the question names " + u + ": "
                    + JSON.stringify(namedUnits(menu)), 30000)
        })
        compare(namedUnits(menu).length, units.length, "the question names each unit once: "
                + JSON.stringify(namedUnits(menu)))
        // Receivers are among the units: keeping their settings but the
        // frequencies is offered, wherever the question stands.
        var keepFrequencies = find("control02", menu)
        verify(keepFrequencies !== null && isShown(keepFrequencies), "\"Device (Exclude Frequency Settings)\" offered")
        // Each part of the question has a place of its own in it.
        var lines = findAll("linkMenuUnit", menu).filter(function (t) { return isShown(t) })
        lines.sort(function (a, b) { return a.mapToItem(menu, 0, 0).y - b.mapToItem(menu, 0, 0).y })
        var parts = lines.concat([find("control", menu), find("control01", menu), keepFrequencies,
                                                          find("linkCancel", menu)])
        for (var i = 1; i < parts.length; ++i) {
            var above = parts[i - 1].mapToItem(menu, 0, parts[i - 1].height).y
            var top = parts[i].mapToItem(menu, 0, 0).y
            verify(above <= top + 0.5, "part " + i + " (" + parts[i].objectName + ") below the one before: "
                   + above + " > " + top)
        }
        verify(parts[parts.length - 1].mapToItem(menu, 0, parts[parts.length - 1].height).y <= menu.height + 0.5,
               "Cancel inside the question")

        units.forEach(function (u) { emulator.clearReceived(u) })
        clickName("control02", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
        units.forEach(function (u) {
            waitFor(function () { return isLinked(unitRow(u)) }, "linked: " + u, 60000)
        })
        answerLateUpdateBoxes(units)
        // Each receiver got its project frequencies and nothing else; the
        // charger kept its own settings.
        units.slice(1).forEach(function (u, i) {
            compare(emulator.sent(u, "sprrx").length, 2, "frequency writes to " + u)
            compare([emulator.frequency(u, 1), emulator.frequency(u, 2)], frequencies[i], "frequencies of " + u)
            ;["sprcm", "sprch", "sprad", "sprgr", "sprtx", "snetw"].forEach(function (word) {
                compare(emulator.count(u, word), 0, word + " to " + u)
            })
        })
        compare(emulator.count(units[0], "snmlb"), 0, "no label written to the charger")
    }

    // The Wren's first receiver is on a slot of its table (set on the unit
    // itself), and the project says so: linked again keeping the device's
    // settings but the frequencies, it stays on that slot, and the project
    // saved again still names it.
    function test_b_a_receiver_on_a_slot_of_its_table_stays_there() {
        var wren = units[2]
        var slotHz = emulator.answer(wren, "gprgr", "2")[3 + 3]
        verify(Number(slotHz) > 0, "slot 02/03 of the Wren's table holds a frequency: " + slotHz)
        var tuned = emulator.answer(wren, "gprrx", "1").slice()
        tuned[1] = slotHz
        tuned[2] = "02"
        tuned[3] = "03"
        emulator.setAnswer(wren, "gprrx", "1", tuned)
        var project = JSON.parse(program.readFile(path))
        var wrenHz = Number(emulator.frequency(wren, 2))
        var rx = null
        project.device_list_info.device_list.forEach(function (d) {
            var list = d.device_settings.system.rx_list || []
            if (list.length === 2 && Math.round(list[1].freq_info.frequency * 1000) === wrenHz)
                rx = list[0]
        })
        verify(rx !== null, "the Wren's receivers in the project")
        rx.freq_info.group = "02"
        rx.freq_info.channel = "03"
        rx.freq_info.frequency = Number(slotHz) / 1000
        var onSlot = program.tempPath("OnSlot.splproj")
        program.writeFile(onSlot, JSON.stringify(project))

        restartProgram([onSlot])
        var menu = waitForName("linkMenuContent", null, 30000)
        waitFor(function () { return names(menu, wren) }, "the question names " + wren, 30000)
        emulator.clearReceived(wren)
        clickName("control02", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return find("linkMenuContent", null, true) === null }, "question answered")
        units.forEach(function (u) {
            waitFor(function () { return isLinked(unitRow(u)) }, "linked: " + u, 60000)
        })
        answerLateUpdateBoxes(units)
        var now = emulator.answer(wren, "gprrx", "1")
        compare([now[1], now[2], now[3]], [slotHz, "02", "03"], "the Wren's first receiver stays on slot 02/03")

        var again = program.tempPath("OnSlotAgain.splproj")
        saveAs(again)
        waitFor(function () { return String(mainWindow.title) === "Spectrall - OnSlotAgain" },
                "saved again: " + mainWindow.title, 20000)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        var saved = null
        JSON.parse(program.readFile(again)).device_list_info.device_list.forEach(function (d) {
            var list = d.device_settings.system.rx_list || []
            if (list.length === 2 && Math.round(list[1].freq_info.frequency * 1000) === wrenHz)
                saved = list[0].freq_info
        })
        verify(saved !== null, "the Wren's receivers saved again")
        compare([saved.group, saved.channel, Math.round(saved.frequency * 1000)], ["02", "03", Number(slotHz)],
                "the project saved again names the slot")
    }
}
