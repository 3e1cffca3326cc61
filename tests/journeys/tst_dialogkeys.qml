import QtQuick 2.15
import QtTest 1.15

// The keyboard in the dialogs: Tab and Shift+Tab move through a dialog's
// fields in reading order and what is typed after a Tab lands in the next
// field; Escape acts as the dialog's close icon (asking what Close asks);
// Return presses the default button (a question's OK, the Add TX Power
// popup's OK); a box takes the keyboard when it opens, also right after a
// file dialog.
JourneyCase {
    name: "DialogKeys"

    // The message or question box shown, null while none is.
    function shownBox() {
        var windows = program.windows()
        for (var i = 0; i < windows.length; ++i) {
            if (windows[i].outsideClickNote !== undefined && windows[i].visible)
                return windows[i]
        }
        return null
    }

    // The box shown holds the keyboard: keys go to its window.
    function waitForBoxWithKeys(what) {
        var box = null
        waitFor(function () { box = shownBox(); return box !== null }, what + ": a box", 30000)
        waitFor(function () { return program.hasKeyFocus(box.contentItem) && box.activeFocusItem !== null },
                what + ": the box takes the keyboard", 5000)
        return box
    }

    // A case that failed half-way leaves a window open: the next case
    // starts from a program of its own.
    function cleanup() {
        var windows = program.windows()
        for (var i = 0; i < windows.length; ++i) {
            if (windows[i] !== mainWindow && windows[i].visible) {
                restartProgram()
                break
            }
        }
        journeyCleanup()
    }

    function focusedName(win) {
        var item = win.activeFocusItem
        return item ? String(item.objectName) : "(none)"
    }

    // From the first field, Tab goes through the others in order and
    // Shift+Tab back; a character typed after each Tab lands in that field.
    function checkTabOrder(win, names) {
        var first = find(names[0], win, true)
        focusOn(first)
        compare(focusedName(win), names[0], "the first field has the keys")
        for (var i = 1; i < names.length; ++i) {
            var before = String(find(names[i], win, true).text)
            pressKey(Qt.Key_Tab)
            waitFor(function () { return focusedName(win) === names[i] },
                    "Tab from " + names[i - 1] + " leads to " + names[i] + ", not " + focusedName(win), 5000)
            // The keys land in the field: its last character taken away and
            // typed again (a "1" into an empty one), the field as it was.
            var field = find(names[i], win, true)
            if (before === "") {
                pressKey(Qt.Key_1)
                compare(String(field.text), "1", "typed after the Tab into " + names[i])
                pressKey(Qt.Key_Backspace)
            } else {
                pressKey(Qt.Key_End)
                pressKey(Qt.Key_Backspace)
                compare(String(field.text), before.slice(0, -1), "Backspace after the Tab in " + names[i])
                keyClick(before.charAt(before.length - 1))
            }
            compare(String(field.text), before, "typed after the Tab into " + names[i])
        }
        for (var k = names.length - 2; k >= 0; --k) {
            pressKey(Qt.Key_Tab, Qt.ShiftModifier)
            waitFor(function () { return focusedName(win) === names[k] },
                    "Shift+Tab leads back to " + names[k] + ", not " + focusedName(win), 5000)
        }
    }

    function test_a_project_properties() {
        startProgram()
        chooseMenu("File", "Project Properties")
        var dialog = waitForName("idDLProjectProperties")
        waitFor(function () { return isShown(dialog) }, "Project Properties shown")
        clickName("showProjectInfoTabButton", dialog)
        waitForStill(dialog, "Project Properties")
        var win = program.windowOf(dialog)
        checkTabOrder(win, ["txtInProjectName", "txtInCustomerName", "txtInPOCName", "txtInPOCAddress",
                            "txtInPOCPhone1"])
        // Something typed: Escape asks as Close does; the question has the
        // keys and Return gives its default answer (close without applying).
        typeInto(find("txtInPOCName", win), "Ada", true)
        pressKey(Qt.Key_Escape)
        var box = waitForBoxWithKeys("Escape with a change")
        compare(box.message, "Do you want to close window without applying?")
        // Escape on the question is its Cancel: the dialog stays.
        pressKey(Qt.Key_Escape)
        waitFor(function () { return shownBox() === null }, "Escape cancels the question")
        verify(isShown(dialog), "the dialog stays")
        program.activate(dialog)
        tryVerify(function () { return program.hasKeyFocus(dialog) }, waitTimeout, "the dialog active again")
        pressKey(Qt.Key_Escape)
        box = waitForBoxWithKeys("Escape again")
        pressKey(Qt.Key_Return)
        waitFor(function () { return !isShown(dialog) }, "Return on the question closes the dialog")
        chooseMenu("File", "Project Properties")
        waitFor(function () { return isShown(dialog) }, "Project Properties shown again")
        compare(String(find("txtInPOCName", dialog).text), "", "nothing applied")
        // Nothing changed: Escape closes at once.
        program.activate(dialog)
        tryVerify(function () { return program.hasKeyFocus(dialog) }, waitTimeout, "the dialog active")
        pressKey(Qt.Key_Escape)
        waitFor(function () { return !isShown(dialog) }, "Escape closes the dialog")
    }

    function openProfiles() {
        chooseMenu("Edit", "Device", "Profiles")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")
        return editor
    }

    function test_b_device_profiles_and_add_tx_power() {
        var editor = openProfiles()
        var win = program.windowOf(editor)
        clickName("manufactureRow0", editor)
        clickName("modelRow0", editor)
        clickName("bandRow0", editor)
        waitFor(function () { return find("txtInBandDetail", editor).text.trim() !== "" }, "a band is shown")
        checkTabOrder(win, ["txtInManuDetail", "txtInModelDetail", "txtInBandDetail", "txtInRxDetail"])

        // Add TX Power: its field has the keys; Return adds as OK does.
        var powers = find("lvTXPower", editor)
        var count = powers.count
        clickName("btnAddTXPower", editor)
        var popup = waitForName("menuAddTXPower", win)
        waitFor(function () { return focusedName(win) === "ftInputTXPower" }, "the popup's field has the keys")
        pressKey(Qt.Key_7)
        pressKey(Qt.Key_7)
        pressKey(Qt.Key_Return)
        waitFor(function () { return !popup.visible }, "Return closes the popup")
        waitFor(function () { return powers.count === count + 1 }, "Return added the power")
        // Escape leaves the popup alone, not the editor.
        clickName("btnAddTXPower", editor)
        waitFor(function () { return popup.visible }, "the popup again")
        waitFor(function () { return focusedName(win) === "ftInputTXPower" }, "the popup's field has the keys again")
        pressKey(Qt.Key_Escape)
        waitFor(function () { return !popup.visible }, "Escape closes the popup")
        verify(isShown(editor), "the editor stays")
        compare(powers.count, count + 1, "nothing added by Escape")

        // The editor holds a change: Escape asks, and the question's
        // default answer closes it.
        pressKey(Qt.Key_Escape)
        var box = waitForBoxWithKeys("Escape in the editor with a change")
        pressKey(Qt.Key_Return)
        waitFor(function () { return !win.visible }, "the editor closed")
    }

    function test_c_add_unit() {
        clickText("Frequency Coordination", mainWindow)
        clickName("maAddChannel")
        var win = waitForName("windowAddUnit")
        waitFor(function () { return win.visible }, "Add Unit shown")
        waitForStill(win.contentItem, "Add Unit")
        checkTabOrder(win, ["txtInputFromFrequency", "txtInputToFrequency"])
        pressKey(Qt.Key_Escape)
        waitFor(function () { return !win.visible }, "Escape closes Add Unit")
        clickText("Device List", mainWindow)
    }

    // A box that opens right after a file dialog has the keyboard: Return
    // answers it.
    function test_d_box_after_a_file_dialog() {
        var path = program.tempPath("keys.json")
        chooseMenu("File", "Export")
        var entry = waitForName("fileExportDLTL")
        waitForStill(entry, "the export entry")
        click(entry)
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "exported")
        var box = waitForBoxWithKeys("the export's box")
        compare(box.message, "Export success!")
        pressKey(Qt.Key_Return)
        waitFor(function () { return shownBox() === null }, "Return answers the box")
    }
}
