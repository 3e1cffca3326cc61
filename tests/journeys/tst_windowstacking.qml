import QtQuick 2.15
import QtTest 1.15

// Under a window manager (openbox on the runner's display): a window the
// program opens by itself never takes the keyboard from a window the user
// types in, whichever it is, and typing goes on there; every dialog and box
// stays above the window it belongs to, so a click on the main window while a
// dialog locks it leaves the dialog in front with the keyboard, and a click
// on it beside a tool window gives it the keyboard and leaves the tool window
// above it; a box given another size by the window system takes its own
// back. Clicks and keys go through the X server, as a user's do: the
// window manager sees them, and keys land where the server's focus is.
LinkingJourney {
    name: "WindowStacking"

    property string linked: ""

    function found() { return find("windowUnmatchedDetectedDevice") }

    function nameOf(window) { return window ? String(window.objectName) : "(none)" }

    function orderText() { return program.stackingOrder().map(nameOf).join(" < ") }

    function isAbove(upper, lower) {
        var order = program.stackingOrder()
        var u = order.indexOf(upper)
        var l = order.indexOf(lower)
        return u >= 0 && l >= 0 && u > l
    }

    // The window manager holds window active and Qt gives it the keys.
    function holdsKeys(window) {
        return program.activeWindow() === window && program.hasKeyFocus(window)
    }

    function verifyHoldsKeys(window, what) {
        if (!cameTrue(function () { return holdsKeys(window) }, waitTimeout))
            fail(what + ": " + nameOf(window) + " holds the keyboard; the window manager holds "
                 + nameOf(program.activeWindow()) + " active, order " + orderText())
    }

    function verifyAbove(upper, lower, what) {
        if (!cameTrue(function () { return isAbove(upper, lower) }, waitTimeout))
            fail(what + ": " + nameOf(upper) + " above " + nameOf(lower) + ", order " + orderText())
    }

    // A click through the X server, once the window manager and the
    // program have had it.
    function clickOnScreen(item, x, y) {
        var before = program.pointerPresses()
        verify(program.screenClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y),
               "a click on the screen at " + item)
        waitFor(function () { return program.pointerPresses() > before }, "the click reached the program")
    }

    // A click on a field through the X server: its window takes the keys
    // (and the field, as focusOn() gives it).
    function focusOnScreen(field) {
        clickOnScreen(field)
        verifyHoldsKeys(program.windowOf(field), "a click on " + field.objectName)
        if (!field.activeFocus)
            field.forceActiveFocus()
        waitFor(function () { return field.activeFocus }, field.objectName + " has the keys")
    }

    // Empties the field as a user does (from its end) and types text, keys
    // through the X server.
    function replaceOnScreen(field, text) {
        focusOnScreen(field)
        verify(program.screenKey(Qt.Key_End), "End")
        for (var n = String(field.text).length; n > 0; --n)
            verify(program.screenKey(Qt.Key_Backspace), "Backspace")
        waitFor(function () { return String(field.text) === "" }, "the field emptied")
        typeOnScreen(field, text)
    }

    // Types through the X server into field (which holds the keys).
    function typeOnScreen(field, text) {
        var before = String(field.text)
        verify(program.screenType(text), "typed " + text)
        if (!cameTrue(function () { return String(field.text) === before + text }, waitTimeout))
            fail("typed \"" + text + "\" after \"" + before + "\": the field holds \"" + field.text + "\"")
    }

    // A spot of the main window no other window of the program covers: the
    // top of its footer's left end or its right one.
    function freeSpotOfMain() {
        var spots = [{ x: 30, y: mainWindow.height - 12 }, { x: mainWindow.width - 30, y: mainWindow.height - 12 },
                     { x: 30, y: 60 }]
        var windows = program.windows()
        for (var i = 0; i < spots.length; ++i) {
            var gx = mainWindow.x + spots[i].x
            var gy = mainWindow.y + spots[i].y
            var covered = windows.some(function (w) {
                return w !== mainWindow && w.visible && gx >= w.x && gx < w.x + w.width && gy >= w.y && gy < w.y + w.height
            })
            if (!covered)
                return spots[i]
        }
        fail("no spot of the main window is free: " + orderText())
    }

    function closeFound() {
        if (found().visible) {
            clickName("closeUDDBtn")
            waitFor(function () { return !found().visible }, "Unsynced Devices closed")
        }
    }

    // A case that failed half-way leaves a window open: the next case
    // starts from a program of its own.
    function cleanup() {
        program.setUnitTiming(0, 0, 0, 0)
        var windows = program.windows()
        for (var i = 0; i < windows.length; ++i) {
            if (windows[i] !== mainWindow && windows[i] !== found() && windows[i].visible) {
                restartProgram()
                emulator.stopAll()
                linked = addLinkedUnit("KLV-QD6630", { channels: 1 })
                closeFound()
                break
            }
        }
        journeyCleanup()
    }

    function test_a_start() {
        startProgram()
        verify(program.windowManager() !== "", "the display has a window manager")
        linked = addLinkedUnit("KLV-QD6630", { channels: 1 })
        closeFound()
        verifyHoldsKeys(mainWindow, "after the start")
    }

    // ---- The keyboard stays where the user types ----

    function openTags() {
        clickText("Device List", mainWindow)
        clickName("maSelectTag")
        var content = find("idSWAddTag")
        var field = waitForName("textInput", content)
        var win = program.windowOf(field)
        waitForStill(win.contentItem, "the Tags window")
        verifyHoldsKeys(win, "the Tags window opened")
        focusOnScreen(field)
        return { win: win, field: field }
    }

    function closeTags(place) {
        clickName("maClose", place.win)
        waitFor(function () { return !place.win.visible }, "the Tags window closed")
    }

    function openChannelName() {
        clickText("Device List", mainWindow)
        var field = null
        waitFor(function () { field = find("itemColumnChannelName", unitRow(linked), true); return field !== null },
                "the channel name shown")
        focusOnScreen(field)
        verifyHoldsKeys(mainWindow, "the channel name edited")
        return { win: mainWindow, field: field }
    }

    function closeChannelName(place) {
        verify(program.screenKey(Qt.Key_Return), "Return")
        answerMessage("Cancel", "Do you want to update this?")
        waitFor(function () { return !place.field.activeFocus }, "the channel name left")
    }

    // The program shows a window by itself: a unit appears (Unsynced
    // Devices), or a unit answers a frequency write late ("Update
    // successful", a box that would block every other window).
    function unitAppears(typedIn) {
        var unit = startUnit("KLV-Q7740")
        waitFor(function () { return found().visible }, "Unsynced Devices comes up for " + unit, 60000)
        waitFor(function () { return program.stackingOrder().indexOf(found()) >= 0 }, "Unsynced Devices managed")
        return { window: found(), unit: unit }
    }

    function typedWindowLast(shown) {
        if (shown.unit) {
            closeFound()
            emulator.stop(shown.unit)
        }
    }

    function test_b_typing_goes_on_while_the_program_shows_a_window_data() {
        return [
            { tag: "Tags window, a unit appears", open: "openTags", close: "closeTags", typed: "Bass", more: "Line" },
            { tag: "main window's channel name, a unit appears", open: "openChannelName", close: "closeChannelName",
              typed: "AB", more: "CD" }
        ]
    }

    function test_b_typing_goes_on_while_the_program_shows_a_window(data) {
        closeFound()
        var place = this[data.open]()
        typeOnScreen(place.field, data.typed)
        var shown = unitAppears()
        typeOnScreen(place.field, data.more)
        verifyHoldsKeys(place.win, "after " + nameOf(shown.window) + " came up")
        verify(place.field.activeFocus, "the field keeps the keys")
        // In front of it, unless it belongs to the window typed in.
        if (program.transientOwner(shown.window) !== place.win)
            verifyAbove(place.win, shown.window, "the window typed in stays in front")
        this[data.close](place)
        typedWindowLast(shown)
    }

    // A frequency typed into the Device List, its write answered once the
    // user types in the Tags window: the box that tells it comes up behind
    // the typing, and blocks nothing.
    function test_c_late_update_box_while_typing_in_tags() {
        closeFound()
        // The answer waits until the typing is under way, and the program
        // waits for it as long.
        var late = 6000 * program.slowness()
        program.setUnitTiming(late * 4, 0, 0, 0)
        emulator.delayWord(linked, "sprrx", late, "1,")
        var frequency = findAll("itemColumnFrequency", unitRow(linked)).filter(isShown)[0]
        replaceOnScreen(frequency, "807.000")
        verify(program.screenKey(Qt.Key_Return), "Return")
        answerMessage("OK", "Do you want to update this?")
        waitFor(function () { return emulator.count(linked, "sprrx") > 0 }, "the frequency was written")
        var place = openTags()
        typeOnScreen(place.field, "Bass")
        verify(findText(updateSuccessful) === null, "the answer came after the typing began")
        waitFor(function () { return findText(updateSuccessful) !== null }, "the late answer is told", late * 4)
        var box = program.windowOf(findText(updateSuccessful))
        waitFor(function () { return program.stackingOrder().indexOf(box) >= 0 }, "the box managed")
        typeOnScreen(place.field, "Line")
        verifyHoldsKeys(place.win, "after the box came up")
        verifyAbove(place.win, box, "the window typed in stays in front")
        closeTags(place)
        program.setUnitTiming(0, 0, 0, 0)
        answerMessage("OK", updateSuccessful)
    }

    // ---- Dialogs stay above the window they belong to ----

    function openAbout() { chooseMenu("Help", "About"); return find("windowAbout") }
    function openPreferences() { chooseMenu("Help", "Preferences"); return find("windowPreferencesScreen") }
    function openProjectProperties() { chooseMenu("File", "Project Properties"); return find("windowProjectProperties") }
    function openProfiles() { chooseMenu("Edit", "Device", "Profiles"); return find("windowDeviceProfiles") }
    function openAddUnit() { clickName("btnAddUnit", mainWindow); return find("windowAddUnit") }
    function selectLinked() { click(unitRowPart("recItemColumnStatusIcon", linked), 2, 2) }
    function openSettings() {
        selectLinked()
        chooseMenu("System", "Device Settings")
        return find("windowDeviceSetting")
    }
    function openDeleteQuestion() {
        selectLinked()
        clickName("btnDeleteUnit", mainWindow)
        return find("windowMessage")
    }
    // A box made as it is needed: a frequency typed asks before it is sent.
    function openFrequencyQuestion() {
        var frequency = findAll("itemColumnFrequency", unitRow(linked)).filter(isShown)[0]
        replaceOnScreen(frequency, "807.500")
        verify(program.screenKey(Qt.Key_Return), "Return")
        waitForText("Do you want to update this?")
        return program.windowOf(findText("Do you want to update this?"))
    }

    function test_d_a_click_on_the_main_window_leaves_a_dialog_in_front_data() {
        return [
            { tag: "About", open: "openAbout", closeName: "imgAboutCloseButton" },
            { tag: "Preferences", open: "openPreferences" },
            { tag: "Project Properties", open: "openProjectProperties" },
            { tag: "Device Profiles", open: "openProfiles" },
            { tag: "Add Unit", open: "openAddUnit" },
            { tag: "Device Settings", open: "openSettings" },
            { tag: "the delete question", open: "openDeleteQuestion", closeText: "Cancel" },
            { tag: "a frequency's question (a box)", open: "openFrequencyQuestion" }
        ]
    }

    function test_d_a_click_on_the_main_window_leaves_a_dialog_in_front(data) {
        closeFound()
        clickText("Device List", mainWindow)
        var dialog = this[data.open]()
        waitFor(function () { return dialog.visible }, data.tag + " opens")
        waitForStill(dialog.contentItem, data.tag)
        verifyHoldsKeys(dialog, data.tag + " opened")
        verifyAbove(dialog, mainWindow, data.tag + " opened")
        var spot = freeSpotOfMain()
        for (var click = 1; click <= 2; ++click) {
            clickOnScreen(mainWindow, spot.x, spot.y)
            verifyAbove(dialog, mainWindow, "click " + click + " on the main window")
            verifyHoldsKeys(dialog, "click " + click + " on the main window")
        }
        compare(nameOf(program.transientOwner(dialog)), nameOf(mainWindow), data.tag + " belongs to the main window")
        // Closed as the user closes it.
        if (data.closeName)
            clickName(data.closeName, dialog)
        else if (data.closeText)
            clickText(data.closeText, dialog)
        else
            verify(program.screenKey(Qt.Key_Escape), "Escape")
        waitFor(function () { return !dialog.visible }, data.tag + " closed")
        verifyHoldsKeys(mainWindow, data.tag + " closed")
    }

    // A box of a dialog belongs to the dialog: a click on the dialog leaves
    // the box in front with the keys.
    function test_e_a_dialog_of_a_window_stays_above_it() {
        closeFound()
        var place = openTags()
        clickName("maColorPicker", place.win)
        var colour = find("windowAddTag_Color")
        waitFor(function () { return colour.visible }, "the colour window opens")
        waitForStill(colour.contentItem, "the colour window")
        verifyHoldsKeys(colour, "the colour window opened")
        clickOnScreen(place.win, 10, place.win.height - 10)
        verifyAbove(colour, place.win, "a click on the Tags window")
        compare(nameOf(program.transientOwner(colour)), nameOf(place.win), "the colour window belongs to the Tags window")
        clickName("okBtn", colour)
        waitFor(function () { return !colour.visible }, "the colour window closed")
        closeTags(place)
    }

    // A tool window stays above the main window, which takes the keyboard
    // when clicked.
    function test_f_a_click_on_the_main_window_beside_a_tool_window_data() {
        return [
            { tag: "Tags window", open: "openTags", close: "closeTags" },
            { tag: "Unsynced Devices", open: "openFound", close: "closeFoundPlace" }
        ]
    }

    function openFound() {
        chooseMenu("Window", "Unsynced Devices")
        waitFor(function () { return found().visible }, "Unsynced Devices opens")
        waitForStill(found().contentItem, "Unsynced Devices")
        return { win: found() }
    }

    function closeFoundPlace(place) { closeFound() }

    function test_f_a_click_on_the_main_window_beside_a_tool_window(data) {
        closeFound()
        var place = this[data.open]()
        verifyHoldsKeys(place.win, data.tag + " opened")
        var spot = freeSpotOfMain()
        clickOnScreen(mainWindow, spot.x, spot.y)
        verifyHoldsKeys(mainWindow, "a click on the main window")
        verifyAbove(place.win, mainWindow, "a click on the main window")
        compare(nameOf(program.transientOwner(place.win)), nameOf(mainWindow), data.tag + " belongs to the main window")
        this[data.close](place)
    }

    // A message box or question is its own size: given another one by the
    // window system (as when a request made while it is being mapped is
    // answered with the size it had before), it takes its own back, so that
    // no band of the window lies bare (black, where nothing is drawn) and its
    // buttons stay inside. The language question gets its width after it is
    // made, the close question its width and height.
    function test_h_a_box_keeps_its_own_size_data() {
        return [
            { tag: "the language question", menu: ["System", "Language", "Japanese"],
              text: "When you change the language, \nis it okay if we restart the application?" },
            { tag: "the close question", menu: ["File", "Exit"],
              text: "Are you sure to close current project without saving?" }
        ]
    }

    function test_h_a_box_keeps_its_own_size(data) {
        closeFound()
        chooseMenu.apply(null, data.menu)
        var box = program.windowOf(waitForText(data.text))
        waitForStill(box.contentItem, data.tag)
        var own = { width: box.dialogWidth, height: box.boxHeight }
        var sized = function () { return Math.abs(box.width - own.width) < 1 && Math.abs(box.height - own.height) < 1 }
        var shown = function () { return box.width + "x" + box.height + " for its " + own.width + "x" + own.height }
        waitFor(sized, data.tag + " has its size: " + shown())
        verify(program.resizeOnScreen(box, own.width - 100, own.height + 8), "another size asked for")
        waitFor(function () { return !sized() }, data.tag + " given another size")
        waitFor(sized, data.tag + " takes its own size back: " + shown())
        waitForStill(box.contentItem, data.tag)
        var middle = box.width / 2
        ;[1, box.height - 2].forEach(function (y) {
            var colour = program.screenColorAt(box.x + middle, box.y + y)
            verify(colour !== "#000000", data.tag + " drawn at " + y + " of its " + box.height + " px: " + colour)
        })
        var cancel = findText("Cancel", box)
        var right = cancel.mapToItem(box.contentItem, cancel.width, 0).x
        verify(right <= box.width, "Cancel inside " + data.tag + ": its right edge at " + right + " of " + box.width)
        clickText("Cancel", box)
        waitFor(function () { return !box.visible }, data.tag + " answered")
    }

    // Escape in a tool window closes it as its Close does.
    function test_g_escape_closes_a_tool_window_data() {
        return [
            { tag: "Tags window", open: "openTags" },
            { tag: "Unsynced Devices", open: "openFound" }
        ]
    }

    function test_g_escape_closes_a_tool_window(data) {
        closeFound()
        var place = this[data.open]()
        verifyHoldsKeys(place.win, data.tag + " opened")
        verify(program.screenKey(Qt.Key_Escape), "Escape")
        waitFor(function () { return !place.win.visible }, "Escape closes " + data.tag)
        verifyHoldsKeys(mainWindow, data.tag + " closed")
    }
}
