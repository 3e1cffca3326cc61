import QtQuick 2.15
import QtTest 1.15
import Spectrall.Journey 1.0

// The keyboard in the dialogs: Tab and Shift+Tab move through a dialog's
// fields in reading order and what is typed after a Tab lands in the next
// field; Escape acts as the dialog's close icon (asking what Close asks);
// Return presses the default button (a question's OK, the Add TX Power
// popup's OK); a box takes the keyboard when it opens, also right after a
// file dialog. A field reached by Tab holds what is typed next: what it
// showed (a default filled in for the user) is replaced, never added to.
CoordinationJourney {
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
    function test_d_box_after_a_file_dialog_data() {
        return [
            { tag: "an export told a success", message: "Export success!" },
            { tag: "a damaged exclusions file", where: "exclusions", message: "Data maybe wrong!" },
            { tag: "a damaged RF scan", where: "rf scan", message: "Data maybe wrong!" },
            { tag: "a damaged walk test", where: "walk test", message: "Data maybe wrong!", key: Qt.Key_Escape }
        ]
    }

    function test_d_box_after_a_file_dialog(data) {
        if (!program.running)
            startProgram()
        if (data.message === "Export success!") {
            var path = program.tempPath("keys.json")
            chooseMenu("File", "Export")
            var entry = waitForName("fileExportDLTL")
            waitForStill(entry, "the export entry")
            click(entry)
            typeIntoFileDialog(path)
            waitFor(function () { return program.fileExists(path) }, "exported")
        } else {
            var damaged = program.tempPath("damaged " + data.where + ".json")
            program.writeFile(damaged, "{\"exclusions\": [1, 2")
            if (data.where === "exclusions") {
                showCoordinationTab()
                openExclusions()
                click(find("btnImport", find("importExclusion", null, true)))
            } else if (data.where === "rf scan") {
                showCoordinationTab()
                clickName("userScan")
                waitForStill(waitForName("importUserScan"), "the RF Scan window")
                click(item("importUserScan"))
            } else {
                chooseMenu("Tools", "Timed Walk Test")
                waitForName("startWalkTest")
                waitForStill(waitForName("importWalkTest"), "the Walk Test window")
                click(item("importWalkTest"))
            }
            typeIntoFileDialog(damaged)
        }
        var box = waitForBoxWithKeys("the box after the file dialog")
        compare(box.message, data.message)
        pressKey(data.key || Qt.Key_Return)
        waitFor(function () { return shownBox() === null }, "the key answers the box")
    }

    // ---- Tab from field to field ----

    function openAddUnit() {
        showCoordinationTab()
        clickName("maAddChannel")
        var win = waitForName("windowAddUnit")
        waitFor(function () { return win.visible }, "Add Unit shown")
        waitForStill(win.contentItem, "Add Unit")
        return win
    }

    function openProfilesFilter() {
        var editor = openProfiles()
        clickName("manufactureRow0", editor)
        clickName("modelRow0", editor)
        clickName("bandRow0", editor)
        waitFor(function () { return find("txtInBandDetail", editor).text.trim() !== "" }, "a band is shown")
        clickName("filterIntermodulationTabButton", editor)
        waitForName("txtInMoreRobustStart", editor)
        waitForName("interRow0", editor)
        waitForStill(editor, "the Filter/Intermodulation page")
        return editor
    }

    function openNewExclusion() {
        showCoordinationTab()
        openExclusions()
        var list = find("lvFrequencyList", null, true)
        var before = list.count
        clickName("btnAddExclusion")
        waitFor(function () { return list.count === before + 1 }, "a row is added")
        list.positionViewAtIndex(before, ListView.Contain)
        var row = waitForName("exclusionRow" + before)
        waitForStill(row, "the new row")
        return row
    }

    function openNewInclusion() {
        showCoordinationTab()
        clickName("inclusion")
        var list = waitForName("lvInclusionList")
        waitForRendering(program.windowOf(list).contentItem)
        var before = list.count
        clickName("btnAddInclusion")
        waitFor(function () { return list.count === before + 1 }, "an inclusion row is added")
        var row = waitForName("inclusionRow" + before, list)
        waitForStill(row, "the new row")
        return row
    }

    function openTvSetting() {
        showCoordinationTab()
        clickName("btnTVChannelSetting")
        var list = waitForName("lvTVChannelSettingList")
        var win = program.windowOf(list)
        waitForStill(win.contentItem, "TV Channel Setting")
        return win.contentItem
    }

    // The window (or the row) a Tab case starts in.
    function tabPlace(how) {
        if (how === "add channel")
            return openAddUnit()
        if (how === "profiles filter")
            return openProfilesFilter()
        if (how === "profiles intermodulation")
            return find("interRow0", openProfilesFilter(), true)
        if (how === "exclusion")
            return openNewExclusion()
        if (how === "inclusion")
            return openNewInclusion()
        if (how === "tv")
            return openTvSetting()
        fail("no place " + how)
    }

    // Each pair of neighbouring fields: a text typed into the first, Tab,
    // a text typed into the second (shown as expected: a filled-in default
    // replaced, never added to), Shift+Tab back to the first.
    function test_e_tab_to_the_next_field_data() {
        return [
            { tag: "Add Unit (Add Channel): frequency range", how: "add channel", from: "txtInputFromFrequency",
              to: "txtInputToFrequency", first: "600", second: "700", shown: "700" },
            { tag: "Device Profiles: filter start", how: "profiles filter", from: "txtInMoreRobustStart",
              to: "txtInStandardStart", first: "5", second: "7", shown: "7" },
            { tag: "Device Profiles: filter start to end", how: "profiles filter", from: "txtInMoreFrequencyStart",
              to: "txtInMoreRobustEnd", first: "5", second: "7", shown: "7" },
            { tag: "Device Profiles: channel spacing", how: "profiles filter", from: "txtInChannelMoreRobust",
              to: "txtInChannelStandard", first: "5", second: "7", shown: "7" },
            { tag: "Device Profiles: intermodulation", how: "profiles intermodulation", from: "txtInInterMoreR",
              to: "txtInInterSt", first: "5", second: "7", shown: "7" },
            { tag: "Exclusions: start to end", how: "exclusion", from: "tfChannelStart", to: "tfChannelEnd",
              first: "600", second: "700", shown: "700" },
            { tag: "Inclusions: start to end", how: "inclusion", from: "tfInclusionStartFreq",
              to: "tfInclustionEndFreq", first: "600", second: "700", shown: "700" },
            { tag: "TV Channel Setting: name to comment", how: "tv", from: "txtDeviceName", to: "txtComment",
              first: "TVN", second: "Stage", shown: "Stage" }
        ]
    }

    function test_e_tab_to_the_next_field(data) {
        if (program.running)
            restartProgram()
        else
            startProgram()
        // A menu clicked while the new window still takes its place does
        // not open (a slow machine, a sanitized build).
        waitForStillWindow("after the start", 60000)
        var place = tabPlace(data.how)
        var win = program.windowOf(place)
        var from = find(data.from, place, true)
        var to = find(data.to, place, true)
        verify(from !== null && to !== null, "both fields shown")
        // Emptied key by key (a number field shows "0" when empty), then typed.
        focusOn(from)
        pressKey(Qt.Key_End)
        for (var n = String(from.text).length; n > 0; --n)
            pressKey(Qt.Key_Backspace)
        for (var k = 0; k < data.first.length; ++k)
            keyClick(data.first.charAt(k))
        compare(String(from.text), data.first, "typed into " + data.from)
        pressKey(Qt.Key_Tab)
        waitFor(function () { return to.activeFocus },
                "Tab from " + data.from + " leads to " + data.to + ", not " + focusedName(win), 5000)
        for (var i = 0; i < data.second.length; ++i)
            keyClick(data.second.charAt(i))
        compare(String(to.text), data.shown, "typed after the Tab into " + data.to)
        pressKey(Qt.Key_Tab, Qt.ShiftModifier)
        waitFor(function () { return from.activeFocus },
                "Shift+Tab from " + data.to + " leads back to " + data.from + ", not " + focusedName(win), 5000)
        // Both edits kept as typed (a frequency shown with its decimals).
        verify(String(from.text).indexOf(data.first) === 0, data.from + " keeps " + data.first + ": " + from.text)
        verify(String(to.text).indexOf(data.shown) === 0, data.to + " keeps " + data.shown + ": " + to.text)
    }

    // ---- Escape as Close ----

    function escapePlace(how) {
        if (how === "plan") {
            showCoordinationTab()
            addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
            return openPlan()
        }
        if (how === "exclusions") {
            showCoordinationTab()
            return openExclusions()
        }
        if (how === "inclusions") {
            showCoordinationTab()
            clickName("inclusion")
            return waitForName("lvInclusionList")
        }
        if (how === "tv")
            return openTvSetting()
        if (how === "rf scan") {
            showCoordinationTab()
            clickName("userScan")
            return waitForName("closeUserScan")
        }
        if (how === "walk test") {
            chooseMenu("Tools", "Timed Walk Test")
            return waitForName("startWalkTest")
        }
        if (how === "device settings") {
            var unit = addLinkedUnit("KLV-Q7740")
            return openDeviceSettings(unit)
        }
        fail("no place " + how)
    }

    function test_f_escape_closes_data() {
        return [
            { tag: "Frequency Plan", how: "plan" },
            { tag: "Exclusions", how: "exclusions" },
            { tag: "Inclusions", how: "inclusions" },
            { tag: "TV Channel Setting", how: "tv" },
            { tag: "RF Scan", how: "rf scan" },
            { tag: "Timed Walk Test", how: "walk test" },
            { tag: "Device Settings", how: "device settings" },
            // A change not applied: Escape asks as Close does.
            { tag: "Exclusions with a new row", how: "new exclusion", asks: true }
        ]
    }

    function test_f_escape_closes(data) {
        if (program.running)
            restartProgram()
        else
            startProgram()
        // A menu clicked while the new window still takes its place does
        // not open (a slow machine, a sanitized build).
        waitForStillWindow("after the start", 60000)
        var shown = data.how === "new exclusion" ? openNewExclusion() : escapePlace(data.how)
        var win = program.windowOf(shown)
        waitForStill(win.contentItem, data.tag)
        program.activate(shown)
        tryVerify(function () { return program.hasKeyFocus(shown) }, waitTimeout, data.tag + " active")
        pressKey(Qt.Key_Escape)
        if (data.asks) {
            var box = waitForBoxWithKeys("Escape with a change")
            pressKey(Qt.Key_Escape)
            waitFor(function () { return shownBox() === null }, "Escape cancels the question")
            verify(isShown(shown), data.tag + " stays")
            program.activate(shown)
            tryVerify(function () { return program.hasKeyFocus(shown) }, waitTimeout, data.tag + " active again")
            pressKey(Qt.Key_Escape)
            box = waitForBoxWithKeys("Escape again")
            pressKey(Qt.Key_Return)
        }
        waitFor(function () { return !win.visible }, "Escape closes " + data.tag)
    }
}
