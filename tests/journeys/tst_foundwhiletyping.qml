import QtQuick 2.15
import QtTest 1.15

// A unit that announces itself while the user types in a window of the
// program never takes the keyboard or the top from that window: what is
// typed goes on into the field, and Unsynced Devices comes up once the user
// is back in the main window.
LinkingJourney {
    name: "FoundWhileTyping"

    function found() { return find("windowUnmatchedDetectedDevice") }

    function openProfiles() {
        chooseMenu("Edit", "Device", "Profiles")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")
        clickName("manufactureRow0", editor)
        clickName("modelRow0", editor)
        clickName("bandRow0", editor)
        waitFor(function () { return find("txtInBandDetail", editor).text.trim() !== "" }, "a band is shown")
        return { win: win, field: find("txtInModelDetail", editor, true) }
    }

    function openAddUnit() {
        clickName("btnAddUnit", mainWindow)
        var win = waitForName("windowAddUnit")
        waitFor(function () { return win.visible }, "Add Unit shown")
        waitForStill(win.contentItem, "Add Unit")
        return { win: win, field: find("txtInputFromFrequency", win, true) }
    }

    // Device Settings of a linked unit, Unsynced Devices closed after the link.
    function openSettings() {
        var linked = addLinkedUnit("KLV-Q7740")
        if (found().visible) {
            clickName("closeUDDBtn")
            waitFor(function () { return !found().visible }, "Unsynced Devices closed")
        }
        var field = openDeviceSettings(linked)
        return { win: program.windowOf(field), field: field }
    }

    function test_a_typing_goes_on_while_a_unit_announces_itself_data() {
        return [
            { tag: "Device Profiles", open: "openProfiles", typed: "AB", more: "CD" },
            { tag: "Add Unit", open: "openAddUnit", typed: "470", more: "125" },
            { tag: "Device Settings", open: "openSettings", typed: "AB", more: "CD" }
        ]
    }

    function test_a_typing_goes_on_while_a_unit_announces_itself(data) {
        if (!program.running)
            startProgram()
        clickText("Device List", mainWindow)
        if (found().visible) {
            clickName("closeUDDBtn")
            waitFor(function () { return !found().visible }, "Unsynced Devices closed")
        }
        var dialog = this[data.open]()
        focusOn(dialog.field)
        typeInto(dialog.field, data.typed, true)
        var unit = startUnit("KLV-Q7740")
        // The program has asked the unit for its details: it has heard it.
        waitFor(function () { return emulator.received(unit).length > 0 }, "the program heard " + unit, 60000)
        waitForUnitAnswers(unit)
        waitFor(function () { return !findAll("reloadGatherTimer").some(function (t) { return t.running }) },
                "Unsynced Devices has gathered the unit")
        // Typing goes on where it was, as a user's does: keys to the window in front.
        for (var i = 0; i < data.more.length; ++i)
            keyClick(data.more.charAt(i))
        compare(String(dialog.field.text), data.typed + data.more, "every key went into the field")
        verify(program.hasKeyFocus(dialog.win), "the dialog keeps the keyboard")
        verify(!found().visible, "Unsynced Devices waits while the dialog is in use")

        // Back in the main window, the found unit is shown.
        pressKey(Qt.Key_Escape)
        // A dialog with a change asks; its default answer closes it.
        if (closesOrAsks(function () { return !dialog.win.visible }, "the dialog closes or asks"))
            pressKey(Qt.Key_Return)
        waitFor(function () { return !dialog.win.visible }, "the dialog closed")
        program.activate(mainWindow)
        waitFor(function () { return found().visible }, "Unsynced Devices comes up once the dialog is closed")
        waitForFoundRow(unit)
        emulator.stop(unit)
    }
}
