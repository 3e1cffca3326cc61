import QtQuick 2.15
import QtTest 1.15

// Base of every journey: starts and stops the program and acts on it the way
// a user does. Every test function ends with a check that the program wrote
// no QML warning or error (a journey that defines its own cleanup() calls
// journeyCleanup() from it).
TestCase {
    id: journey

    when: windowShown

    // How long the program may take to show its main window. Both only bound
    // waits that end as soon as their condition holds: they are set for a
    // machine busy with other work, not for a quiet one, and grow with how
    // much slower than its processor time the machine runs now (another
    // process busy on every core).
    property int startTimeout: 90000 * program.slowness()
    // Default wait of the helpers below.
    property int waitTimeout: 30000 * program.slowness()
    // The program's main window while it runs (set by startProgram).
    property var mainWindow: null

    // ---- The program ----

    // Starts the program with these command-line arguments and waits for its
    // main window.
    function startProgram(args) {
        verify(program.start(args || []), "the program starts")
        return waitForMainWindow()
    }

    function waitForMainWindow() {
        tryVerify(function () {
            var w = program.mainWindow()
            return w !== null && w.visible
        }, startTimeout, "the main window is shown")
        mainWindow = program.mainWindow()
        waitForRendering(mainWindow.contentItem)
        return mainWindow
    }

    function stopProgram() {
        mainWindow = null
        program.stop()
    }

    // Frames the main window has drawn.
    property int framesDrawn: 0
    Connections {
        target: journey.mainWindow
        function onFrameSwapped() { ++journey.framesDrawn }
    }

    // The frames the main window draws in the next ms milliseconds.
    function framesDrawnIn(ms) {
        var before = framesDrawn
        wait(ms)
        return framesDrawn - before
    }

    // Waits, timeout ms at most, for two seconds in which the main window
    // draws no more than a text cursor's blinks: once nothing changes, the
    // window goes still.
    function waitForStillWindow(what, timeout) {
        var end = Date.now() + (timeout || waitTimeout)
        var drawn = framesDrawnIn(2000)
        while (drawn > 4) {
            if (Date.now() >= end)
                fail("the window goes still " + what + ": " + drawn + " frames in 2 s")
            drawn = framesDrawnIn(2000)
        }
    }

    function restartProgram(args) {
        stopProgram()
        return startProgram(args)
    }

    function journeyCleanup() {
        var warnings = program.takeWarnings()
        if (warnings.length > 0)
            fail("QML warnings:\n" + warnings.join("\n"))
    }

    function cleanup() {
        journeyCleanup()
    }

    function cleanupTestCase() {
        stopProgram()
        emulator.stopAll()
    }

    // ---- Finding what the user sees ----

    // The objects named so (under root, or in every window of the program).
    function findAll(objectName, root) {
        return program.findAllByName(objectName, root || null, false)
    }

    // The first object named so; with shown, the first one on screen.
    function find(objectName, root, shown) {
        var all = program.findAllByName(objectName, root || null, shown === true)
        return all.length > 0 ? all[0] : null
    }

    // Waits until an object of that name is on screen and returns it.
    function waitForName(objectName, root, timeout) {
        var found = null
        tryVerify(function () {
            found = find(objectName, root, true)
            return found !== null
        }, timeout || waitTimeout, "shown: " + objectName)
        return found
    }

    // The visible items whose text is exactly text.
    function findAllText(text, root) {
        return program.findAllByText(text, root || null, true)
    }

    function findText(text, root) {
        var all = findAllText(text, root)
        return all.length > 0 ? all[0] : null
    }

    // Waits until a visible item shows the text and returns it.
    function waitForText(text, root, timeout) {
        var found = null
        tryVerify(function () {
            found = findText(text, root)
            return found !== null
        }, timeout || waitTimeout, "shown: \"" + text + "\"")
        return found
    }

    function waitForNoText(text, root, timeout) {
        tryVerify(function () {
            return findText(text, root) === null
        }, timeout || waitTimeout, "gone: \"" + text + "\"")
    }

    // Waits for a condition (a function returning true).
    function waitFor(condition, message, timeout) {
        tryVerify(condition, timeout || waitTimeout, message || "")
    }

    function isShown(item) {
        return program.isShown(item)
    }

    // Waits until the item has stopped moving and resizing (a window that
    // opens, a list that is rebuilt): the same place and size on two looks,
    // with a drawn frame between them.
    function waitForStill(item, message, timeout) {
        var last = ""
        tryVerify(function () {
            if (!item || !program.isShown(item))
                return false
            var p = item.mapToItem(null, 0, 0)
            var now = p.x + "," + p.y + "," + item.width + "," + item.height
            var still = now === last
            last = now
            var window = still ? null : program.windowOf(item)
            if (window && window.contentItem)
                waitForRendering(window.contentItem, 2000)
            return still
        }, timeout || waitTimeout, "settled: " + (message || item))
    }

    // Waits until the item is drawn where the user would click it: its
    // middle inside what its window shows, at the same place on two looks
    // with a frame asked for and drawn between them. A window just shown (a menu's) takes
    // its size from the display a moment later and lays its content out
    // then; a click before that lands on nothing drawn.
    function waitForDrawn(item, message, timeout) {
        var last = ""
        var seen = "not shown"
        var drawn = cameTrue(function () {
            var window = item && program.isShown(item) ? program.windowOf(item) : null
            var content = window ? window.contentItem : null
            if (!content) {
                last = ""
                return false
            }
            var p = item.mapToItem(content, item.width / 2, item.height / 2)
            seen = "middle at " + p.x + "," + p.y + " in a window content of " + content.width + "x" + content.height
            if (p.x < 0 || p.y < 0 || p.x >= content.width || p.y >= content.height) {
                last = ""
                return false
            }
            var now = seen + "," + item.width + "," + item.height
            var still = now === last
            last = now
            if (!still) {
                // A frame asked for and drawn: the window shows this look.
                window.update()
                if (!waitForRendering(content, 2000))
                    last = ""
            }
            return still
        }, timeout || waitTimeout)
        verify(drawn, "drawn: " + (message || item) + " (" + seen + ")")
    }

    // Waits until the program has every answer it asked the unit for (its
    // query chain has ended) and the screens have been drawn since.
    function waitForUnitAnswers(unit, timeout) {
        waitFor(function () { return program.pendingReplies(unit) === 0 }, "the answers of " + unit + " are in",
                timeout)
        if (mainWindow)
            waitForRendering(mainWindow.contentItem, 2000)
    }

    // After a close that asks only when something changed: waits until the
    // window is closed (closed() true) or the question is shown, whichever
    // comes first. True when it asked, once the question has the keyboard
    // (a key pressed before that goes to the window behind it).
    function closesOrAsks(closed, message) {
        var question = null
        waitFor(function () {
            question = find("btnOK", null, true)
            return question !== null || closed()
        }, message)
        if (question === null)
            return false
        var box = program.windowOf(question)
        waitFor(function () { return program.hasKeyFocus(question) && box.activeFocusItem !== null },
                "the question has the keyboard")
        return true
    }

    // Whether the condition comes true within timeout ms; no failure when
    // it does not (for a step that is taken only when needed).
    function cameTrue(condition, timeout) {
        var end = Date.now() + timeout
        while (!condition()) {
            if (Date.now() >= end)
                return false
            wait(20)
        }
        return true
    }

    // ---- Acting ----

    // Clicks an item (its middle, or x, y in it).
    function click(item, x, y, button, modifiers) {
        verify(item, "something to click")
        verify(program.isShown(item), "on screen: " + item)
        mouseClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y,
                   button || Qt.LeftButton, modifiers || Qt.NoModifier)
    }

    function doubleClick(item, x, y) {
        verify(program.isShown(item), "on screen: " + item)
        mouseDoubleClickSequence(item, x === undefined ? item.width / 2 : x,
                                 y === undefined ? item.height / 2 : y)
    }

    function rightClick(item, x, y) {
        click(item, x, y, Qt.RightButton)
    }

    // Clicks an item once it stands where it is drawn: a row made anew by a
    // reload is in the item tree before its cells are laid out, and a click
    // there lands where nothing is drawn yet.
    function clickStill(item, message, x, y) {
        waitForStill(item, message)
        click(item, x, y)
    }

    // Waits for a visible item with that text and clicks it.
    function clickText(text, root, timeout) {
        var item = waitForText(text, root, timeout)
        click(item)
        return item
    }

    // The Frequency Coordination tab, as the user brings it up: the click on
    // its title is given again when it came while a window just shown (a
    // start, a restart) was still taking its place.
    function showCoordinationTab() {
        for (var tries = 0; tries < 5; ++tries) {
            clickText("Frequency Coordination", mainWindow)
            if (cameTrue(function () { return find("exclusion", null, true) !== null }, 3000))
                return
        }
        fail("the Frequency Coordination tab is not shown")
    }

    // Waits for a visible object of that name and clicks it.
    function clickName(objectName, root, timeout) {
        var item = waitForName(objectName, root, timeout)
        click(item)
        return item
    }

    // Makes the item's window the active one and gives the item the keyboard.
    function focusOn(item) {
        var w = program.windowOf(item)
        if (w && !program.hasKeyFocus(item)) {
            program.activate(item)
            tryVerify(function () { return program.hasKeyFocus(item) }, waitTimeout, "window active")
        }
        click(item)
        if (!item.activeFocus)
            item.forceActiveFocus()
    }

    // Types text as keys into the item (after clicking it); with replace,
    // what it holds is deleted first the way a user does it: from its end,
    // one Backspace per character (select-all is not honoured by every field).
    function typeInto(item, text, replace) {
        focusOn(item)
        if (replace && item.text !== undefined) {
            keyClick(Qt.Key_End)
            for (var n = String(item.text).length; n > 0; --n)
                keyClick(Qt.Key_Backspace)
            compare(String(item.text), "", "the field is emptied before typing")
        }
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // A key press with modifiers in the active window. The press and the
    // release each go to the window active at their time: a key that closes
    // and destroys a box sends its release to the window under it, as the
    // window system does (one click would send it to the destroyed box).
    function pressKey(key, modifiers) {
        keyPress(key, modifiers || Qt.NoModifier)
        keyRelease(key, modifiers || Qt.NoModifier)
    }

    // Opens a menu of the menu bar by its title and picks an entry by its
    // text; further texts walk down submenus ("File", "Export", "Device List").
    // An entry is clicked once its menu has opened (a click during the
    // opening transition lands beside it).
    // Like a user, it first waits for the main window's busy box (an open
    // or save under way) to go.
    function chooseMenu(title) {
        waitFor(function () {
            return program.findAllByName("waitingReportPDF", mainWindow, true).length === 0
        }, "the busy box has gone", 60000)
        clickText(title, mainWindow)
        var menus = []
        for (var i = 1; i < arguments.length; ++i) {
            var entry = arguments[i]
            var label = waitForText(entry)
            var menu = label.parent ? label.parent.menu : null
            if (menu) {
                waitFor(function () { return menu.opened }, "menu opened: " + entry)
                menus.push(menu)
            }
            waitForDrawn(label, "menu entry in place: " + entry)
            click(label)
        }
        // The user goes on once a closing menu has gone (it still takes the
        // next click); a menu left open (a submenu's parent) stays.
        menus.forEach(function (m) {
            waitFor(function () { return m.opened || !m.visible }, "menu closed: " + title)
        })
    }

    // Drags from one item to another with the mouse (press, moves, release)
    // for drags the documents run themselves (Drag, DropArea in one window);
    // x, y: the point in the target (its middle by default).
    function dragTo(source, target, x, y) {
        verify(program.isShown(source), "drag source on screen")
        verify(program.isShown(target), "drop target on screen")
        var sx = source.width / 2
        var sy = source.height / 2
        var end = target.mapToItem(source, x === undefined ? target.width / 2 : x,
                                   y === undefined ? target.height / 2 : y)
        mousePress(source, sx, sy)
        var steps = 12
        for (var i = 1; i <= steps; ++i)
            mouseMove(source, sx + (end.x - sx) * i / steps, sy + (end.y - sy) * i / steps, 20)
        mouseRelease(source, end.x, end.y)
        wait(50)
    }

    // A drag that the program runs as a platform drag (a found unit from
    // Unsynced Devices, a unit row): a held press on source; once the drag
    // runs, the mouse moves onto (x, y) of target (its middle by default)
    // and is released there. The drop point must not be covered by another
    // window.
    function platformDragTo(source, target, x, y) {
        verify(program.isShown(source), "drag source on screen")
        // A row made this turn is pressed as a user presses it: once drawn
        // (until then a press where it will stand lands beside its list).
        waitForDrawn(source, "the drag source")
        verify(program.isShown(target), "drop target on screen")
        program.dropOn(target, x === undefined ? target.width / 2 : x, y === undefined ? target.height / 2 : y,
                       waitTimeout)
        mousePress(source, source.width / 2, source.height / 2)
        tryVerify(function () { return program.dropDone() }, waitTimeout, "dropped")
        wait(50)
    }

    // A platform drag that walks: held press on source, then the pointer goes
    // over each point ({target, x, y}; x, y default to the target's middle) a
    // few pixels at a time, as a hand does, and drops on the last one. The
    // points are where their targets are when the drag starts.
    function platformDragAlong(source, points) {
        verify(program.isShown(source), "drag source on screen")
        var walk = points.map(function (p) {
            verify(program.isShown(p.target), "point of the walk on screen")
            return { target: p.target, x: p.x === undefined ? p.target.width / 2 : p.x,
                     y: p.y === undefined ? p.target.height / 2 : p.y }
        })
        program.dropAlong(walk, waitTimeout)
        mousePress(source, source.width / 2, source.height / 2)
        tryVerify(function () { return program.dropDone() }, waitTimeout, "dropped")
        wait(50)
    }

    // Waits for a message box or question that shows text (a part of its
    // message is enough when partial is true) and clicks its button.
    function answerMessage(buttonText, messageText) {
        if (!messageText) {
            clickText(buttonText)
            return
        }
        // The button of the box that shows the message, as a user reads it:
        // the box answered just before may still be on its way out.
        var message = waitForText(messageText)
        var button = waitForText(buttonText, program.windowOf(message))
        click(button)
        // A box that has just opened on a busy machine may not take the
        // first click yet: a user clicks again while it stays (and still
        // asks the same: a box may go on to its next message).
        var stays = function () {
            return isShown(message) && message.text === messageText
        }
        var since = Date.now()
        while (stays() && Date.now() - since < waitTimeout) {
            for (var looks = 0; looks < 20 && stays(); ++looks)
                wait(50)
            if (stays() && isShown(button))
                click(button)
        }
        verify(!stays(), "answered: \"" + messageText + "\"")
    }

    // The texts shown below root, in order, for a failure's account.
    function shownTexts(root) {
        var texts = []
        function walk(o) {
            if (!o || !isShown(o))
                return
            if (typeof o.text === "string" && o.text !== "")
                texts.push(o.text)
            for (var i = 0; i < o.children.length; ++i)
                walk(o.children[i])
        }
        walk(root)
        return texts
    }

    // ---- The file dialog ----

    function waitForFileDialog(timeout) {
        tryVerify(function () { return program.fileDialogShown() }, timeout || waitTimeout, "file dialog shown")
    }

    // Waits for the file dialog, types the path into it and accepts it.
    function typeIntoFileDialog(path) {
        waitForFileDialog()
        verify(program.typeIntoFileDialog(path), "typed into the file dialog")
        tryVerify(function () { return !program.fileDialogShown() }, waitTimeout, "file dialog closed")
    }

    // ---- Units ----

    // Starts an emulated unit and waits until the program has found it (it
    // is listed in Unsynced Devices or matched).
    function startUnit(model, options) {
        var unit = emulator.start(model, options || {})
        verify(unit !== "", "emulated unit starts: " + emulator.lastError)
        return unit
    }

    // ---- Screen ----

    // The size of the runner's screen.
    function screenArea() {
        var s = Qt.application.screens[0]
        return { width: s.width, height: s.height }
    }

    // The item's rectangle on the screen.
    function onScreen(item) {
        var p = item.mapToGlobal(0, 0)
        return { x: p.x, y: p.y, width: item.width, height: item.height }
    }

    // Every named command of a window is whole on the screen and in the
    // window's view without scrolling it: the window's content stands at
    // its top, and each command lies inside the view and the screen.
    function verifyCommandsInView(view, names) {
        compare(view.contentY, 0, "the window is not scrolled")
        var area = screenArea()
        var box = onScreen(view)
        names.forEach(function (name) {
            var item = find(name, null, true)
            verify(item !== null, name + " shown")
            var r = onScreen(item)
            var where = name + " at " + r.y + ".." + (r.y + r.height)
            verify(r.y >= box.y && r.y + r.height <= box.y + box.height,
                   where + " inside the window's view " + box.y + ".." + (box.y + box.height))
            verify(r.x >= 0 && r.y >= 0 && r.x + r.width <= area.width && r.y + r.height <= area.height,
                   where + " on the screen of " + area.width + "x" + area.height)
        })
    }
}
