import QtQuick 2.15
import QtTest 1.15

// A project opened while its units are on the network asks whose settings
// to keep, on a small laptop's screen (1280x720): the question stands whole
// in the window at any count of units, its choices and its Cancel on screen,
// the units it answers for in a list that scrolls; also when the row it
// opens on is the last of the list. A click beside the question leaves it
// standing, nothing linked and nothing dropped; the answer links the units.
LinkingJourney {
    name: "LinkQuestion"

    property string template: ""

    function rectText(r) {
        return r.x + "," + r.y + " " + r.width + "x" + r.height
    }

    // A named item lies whole on the screen and inside the main window.
    function verifyOnScreen(item, what) {
        verify(item !== null && isShown(item), what + " shown")
        var area = screenArea()
        var p = item.mapToGlobal(0, 0)
        var r = { x: p.x, y: p.y, width: item.width, height: item.height }
        verify(r.x >= 0 && r.y >= 0 && r.x + r.width <= area.width + 0.5 && r.y + r.height <= area.height + 0.5,
               what + " at " + rectText(r) + " on the screen of " + area.width + "x" + area.height)
        var w = mainWindow
        verify(r.x >= w.x && r.y >= w.y && r.x + r.width <= w.x + w.width + 0.5 && r.y + r.height <= w.y + w.height + 0.5,
               what + " at " + rectText(r) + " inside the main window " + rectText(w))
    }

    function questionShown() {
        var q = find("linkMenuContent", null, true)
        return q !== null && isShown(q) ? q : null
    }

    // The addresses the question names, as far as its list has made them.
    function namedAddresses(question) {
        var list = find("linkMenuUnitList", question)
        if (!list || !list.model)
            return findAll("linkMenuUnit", question).map(function (t) { return String(t.text) })
        var names = []
        for (var i = 0; i < list.model.length; ++i)
            names.push(String(list.model[i].ipAddress))
        return names
    }

    // The project of one linked Wren, saved with the unit then switched off:
    // the template of the projects below.
    function savedTemplate() {
        if (template !== "")
            return template
        startProgram()
        var unit = addLinkedUnit("KLV-Q7740")
        var path = program.tempPath("One.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.readFile(path).indexOf(unit) >= 0 }, "saved")
        stopProgram()
        emulator.stop(unit)
        template = path
        return path
    }

    // A project whose units are the template's entry with the address and
    // MAC of each given unit (null: a unit of its own, never on).
    function writeProject(name, units) {
        var root = JSON.parse(program.readFile(savedTemplate()))
        var entry = JSON.stringify(root.device_list_info.device_list[0])
        var devices = []
        for (var i = 0; i < units.length; ++i) {
            var device = JSON.parse(entry)
            device.device_id = i + 1
            if (units[i] !== null) {
                device.device_settings.network.ip.ipaddr = units[i]
                device.mac = emulator.identity(units[i]).split(" ")[0]
            } else {
                device.device_settings.network.ip.ipaddr = "127.254.9." + (i + 1)
                device.mac = "02:00:00:00:" + ("0" + (i >> 8).toString(16)).slice(-2) + ":" + ("0" + (i & 255).toString(16)).slice(-2)
            }
            devices.push(device)
        }
        root.device_list_info.device_list = devices
        root.project_properties.project_information.project_name = name
        var path = program.tempPath(name + ".splproj")
        program.writeFile(path, JSON.stringify(root, null, 4))
        return path
    }

    // The question stands whole in the window: its choices, its Cancel, its
    // list of units.
    function verifyQuestionFits(question, what) {
        waitForStill(question, what + ": the question stands still")
        verifyOnScreen(question, what + ": the question")
        ;["control", "control01", "control02", "linkCancel", "linkMenuUnitList"].forEach(function (name) {
            verifyOnScreen(find(name, question), what + ": " + name)
        })
    }

    // Wheel turns over the list until its end is in view: the last unit it
    // names shows there, whole.
    function scrollToTheLastUnit(question) {
        var list = find("linkMenuUnitList", question)
        var unit = String(list.model[list.model.length - 1].ipAddress)
        for (var i = 0; i < 200 && !list.atYEnd; ++i) {
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            waitFor(function () { return !list.moving }, "the list stands still")
        }
        verify(list.atYEnd, "the list of units scrolls to its end")
        waitFor(function () {
            return findAll("linkMenuUnit", question).some(function (t) {
                return isShown(t) && String(t.text).indexOf(unit) >= 0
                        && t.mapToItem(list, 0, 0).y >= -0.5 && t.mapToItem(list, 0, t.height).y <= list.height + 0.5
            })
        }, "the last unit " + unit + " shown in the list")
    }

    // Each case starts a program of its own.
    function init() {
        if (program.running)
            stopProgram()
        emulator.stopAll()
    }

    function test_a_three_hundred_units() {
        savedTemplate()
        var count = 300
        var units = []
        for (var i = 0; i < count; ++i)
            units.push(startUnit("KLV-Q7740"))
        var path = writeProject("ThreeHundred", units)
        startProgram([path])
        var question = null
        waitFor(function () { question = questionShown(); return question !== null }, "the link question opens", 120000)
        waitFor(function () { return namedAddresses(question).length === count }, "the question names every unit: "
                + namedAddresses(question).length, 180000)
        verifyQuestionFits(question, count + " units")
        scrollToTheLastUnit(question)

        // A click beside the question leaves it standing; nothing is linked.
        var headers = findText("Frequency Coordination", mainWindow)
        mouseClick(mainWindow.contentItem, 5, mainWindow.height - 5)
        mouseClick(headers)
        waitForRendering(mainWindow.contentItem, 2000)
        verify(questionShown() !== null, "the question still stands after a click beside it")
        verifyQuestionFits(question, "after a click beside it")
        compare(namedAddresses(question).length, count, "it still answers for every unit")
        ;[units[0], units[count - 1]].forEach(function (u) {
            compare(emulator.levelInterval(u), 0, "nothing linked yet: " + u)
        })

        // The answer links every unit it named.
        clickName("control01", question)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return questionShown() === null }, "question answered")
        units.forEach(function (u) {
            waitFor(function () { return emulator.levelInterval(u) > 0 }, "linked and sending levels: " + u, 180000)
        })
        stopProgram()
        emulator.stopAll()
    }

    // Twenty units, only the last of them on: the question opens on the
    // last row of the list.
    function test_b_question_on_the_last_row() {
        savedTemplate()
        var unit = startUnit("KLV-Q7740")
        var units = []
        for (var i = 0; i < 19; ++i)
            units.push(null)
        units.push(unit)
        var path = writeProject("Twenty", units)
        startProgram([path])
        var question = null
        waitFor(function () { question = questionShown(); return question !== null }, "the link question opens", 120000)
        waitFor(function () { return namedAddresses(question).length === 1 }, "the question names the unit")
        verifyQuestionFits(question, "the last row")
        clickName("control01", question)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return questionShown() === null }, "question answered")
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "linked and sending levels: " + unit, 60000)
    }
}
