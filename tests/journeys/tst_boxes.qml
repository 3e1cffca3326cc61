import QtQuick 2.15
import QtTest 1.15

// The boxes a user meets over other windows: a failure told while Device
// Settings is open (a unit that is off, one that reboots during the Apply,
// a write the unit refuses) is drawn above Device Settings and takes the
// keyboard; the "Retain Settings Of" menu a drop on a row opens can be left
// without linking, and nothing is written to the unit then.
LinkingJourney {
    name: "Boxes"

    readonly property var settingWrites: ["sprcm", "sprrx", "sprch", "sprad", "sprtx", "sprgr", "snetw", "snmlb"]

    function settingWritesTo(unit) {
        var n = 0
        for (var i = 0; i < settingWrites.length; ++i)
            n += emulator.count(unit, settingWrites[i])
        return n
    }

    // The message or question box shown, null while none is.
    function shownBox() {
        var windows = program.windows()
        for (var i = 0; i < windows.length; ++i) {
            if (windows[i].outsideClickNote !== undefined && windows[i].visible)
                return windows[i]
        }
        return null
    }

    // What the screen shows in the middle of the box's title band, and the
    // colour the box draws there.
    function titleBandPoint(box) {
        return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + 4) }
    }

    // The box is the window the user sees over the others at its title
    // band, the window keys go to, and its button holds the keyboard focus.
    function verifyOnTopWithFocus(box, what) {
        waitForStill(box.contentItem, what)
        var p = titleBandPoint(box)
        waitFor(function () { return program.screenColorAt(p.x, p.y) === "#e74c3c" },
                what + ": the box is drawn on top at " + p.x + "," + p.y + " (the screen shows "
                + program.screenColorAt(p.x, p.y) + ")", 5000)
        waitFor(function () { return program.hasKeyFocus(box.contentItem) }, what + ": keys go to the box", 5000)
        waitFor(function () {
            return box.activeFocusItem !== null && box.activeFocusItem.objectName === "btnOK"
        }, what + ": its OK button has the focus", 5000)
    }

    // A case that failed half-way leaves no fault, box or Device Settings
    // for the next one.
    property string switchedOff: ""

    function cleanup() {
        var units = emulator.units
        for (var i = 0; i < units.length; ++i) {
            emulator.delayAnswers(units[i], 0)
            emulator.refuseWrites(units[i], false)
        }
        if (switchedOff !== "") {
            emulator.switchOn(switchedOff)
            switchedOff = ""
        }
        for (var n = 0; n < 10 && shownBox() !== null; ++n) {
            var box = shownBox()
            var ok = findText("OK", box)
            if (ok)
                click(ok)
            wait(200)
        }
        // A link menu left open: the next case starts from a program and a
        // unit of its own.
        if (program.running && linkMenu() !== null) {
            stopProgram()
            emulator.stopAll()
        }
        var close = program.running ? find("closeBtn", null, true) : null
        if (close && program.windowOf(close).objectName === "windowDeviceSetting") {
            click(close)
            if (cameTrue(function () { return shownBox() !== null }, 3000))
                clickText("OK", shownBox())
            waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        }
        journeyCleanup()
    }

    function test_a_failures_over_device_settings_data() {
        return [
            { tag: "the unit is off", fault: "off" },
            { tag: "the unit reboots during the Apply", fault: "reboot" },
            { tag: "the unit refuses the write", fault: "refuse" }
        ]
    }

    function test_a_failures_over_device_settings(data) {
        if (!program.running)
            startProgram()
        if (emulator.units.length === 0)
            addLinkedUnit("KLV-QD6630")
        var unit = emulator.units[0]
        waitFor(function () { return isNotGrey(unit) }, "online: " + unit, 60000)
        waitForUnitAnswers(unit)
        var field = openDeviceSettings(unit)
        if (data.fault === "off") {
            emulator.switchOff(unit)
            switchedOff = unit
            waitFor(function () { return isGrey(unit) }, "shown offline", 60000)
        } else if (data.fault === "refuse") {
            emulator.refuseWrites(unit, true, 4)
        } else {
            emulator.delayAnswers(unit, 3000)
        }
        typeInto(field, "BOX" + data.fault.toUpperCase().substring(0, 3), true)
        clickName("recApplyBtn")
        if (data.fault === "reboot") {
            waitFor(function () { return settingWritesTo(unit) > 0 }, "the Apply reached the unit", 30000)
            emulator.reboot(unit)
        }
        var box = null
        waitFor(function () { box = shownBox(); return box !== null }, "a box tells the failure", 60000)
        verifyOnTopWithFocus(box, data.tag)
        // The keyboard answers it.
        pressKey(Qt.Key_Return)
        waitFor(function () { return shownBox() === null }, "Return closes the box")

        emulator.delayAnswers(unit, 0)
        emulator.refuseWrites(unit, false)
        if (data.fault === "off") {
            emulator.switchOn(unit)
            switchedOff = ""
        }
        waitFor(function () { return isNotGrey(unit) }, "online again: " + unit, 60000)
        waitForUnitAnswers(unit, 60000)
        clickName("closeBtn")
        if (cameTrue(function () { return shownBox() !== null }, 3000)) {
            box = shownBox()
            verifyOnTopWithFocus(box, data.tag + ", the close question")
            clickText("OK", box)
        }
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        // Late answers of the failed Apply may still open a box: answered.
        while (cameTrue(function () { return shownBox() !== null }, 2000))
            clickText("OK", shownBox())
    }

    // ---- The link menu ----

    function unlink(unit) {
        waitForUnitAnswers(unit)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
    }

    function linkMenu() {
        return find("linkMenuContent", null, true)
    }

    function test_b_link_menu_left_without_linking_data() {
        return [
            { tag: "Escape", leave: "escape" },
            { tag: "a click outside leaves it standing, then Cancel", leave: "outside" },
            { tag: "Cancel", leave: "cancel" },
            { tag: "the confirmation refused, then Escape", leave: "refused" }
        ]
    }

    function test_b_link_menu_left_without_linking(data) {
        if (!program.running)
            startProgram()
        if (emulator.units.length === 0)
            addLinkedUnit("KLV-QD6630")
        var unit = emulator.units[0]
        if (isLinked(unitRow(unit)))
            unlink(unit)
        clickName("maRefresh")
        emulator.clearReceived(unit)
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        var menu = waitForName("linkMenuContent")
        waitForText("Retain Settings Of :", menu)
        waitForStill(menu, "the link menu")
        if (data.leave === "refused") {
            clickName("control", menu)
            answerMessage("Cancel", "Are you Sure?")
            verify(isShown(menu), "the menu stays for another choice")
        }
        if (data.leave === "escape" || data.leave === "refused") {
            program.activate(mainWindow.contentItem)
            tryVerify(function () { return program.hasKeyFocus(mainWindow.contentItem) }, waitTimeout,
                      "the main window active")
            pressKey(Qt.Key_Escape)
        } else if (data.leave === "outside") {
            // A stray click does not drop the link to be chosen.
            click(mainWindow.contentItem, 10, mainWindow.height - 10)
            waitForRendering(mainWindow.contentItem, 2000)
            verify(linkMenu() === menu && isShown(menu), "the menu still stands after a click outside it")
            clickText("Cancel", menu)
        } else {
            clickText("Cancel", menu)
        }
        waitFor(function () { return linkMenu() === null }, "the menu has gone")
        verify(!isLinked(unitRow(unit)), "not linked")
        verify(shownBox() === null, "no question left")
        // Nothing was sent to the unit, and the program takes the next drop.
        wait(1500)
        compare(settingWritesTo(unit), 0, "no write reached the unit: " + emulator.receivedWords(unit).join(" "))
        verify(!isLinked(unitRow(unit)), "still not linked")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        menu = waitForName("linkMenuContent")
        waitForStill(menu, "the link menu again")
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked by the next drop", 60000)
        waitForUnitAnswers(unit)
    }
}
