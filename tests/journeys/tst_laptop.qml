import QtQuick 2.15
import QtTest 1.15

// The program on a laptop's screen (1366x768, set by the journey's CTest
// entry): the RF Scan and Walk Test windows fit the screen with every command
// in view, unscrolled; a message box stays centred on the screen as it takes
// its size; the Monitor's log panel keeps its width when a line longer than
// the panel arrives.
LinkingJourney {
    name: "Laptop"

    property string unit: ""

    function test_a_rf_scan_fits_the_screen() {
        startProgram()
        compare(screenArea(), { width: 1366, height: 768 }, "a laptop's screen")
        clickText("Frequency Coordination")
        clickName("userScan")
        var close = waitForName("closeUserScan")
        waitForStill(close, "the RF scan window")
        verifyCommandsInView(find("flkUserScanDetail"),
                             ["selectRx", "startUserScan", "recRepeatScan", "rfExplorertUserScan", "importUserScan",
                              "exportUserScan", "freqDataList", "applyUserScan", "closeUserScan"])
        // The user closes it with its own Close button.
        click(close)
        waitFor(function () { return !program.isShown(close) }, "the RF scan window closed")
    }

    function test_b_walk_test_fits_the_screen() {
        if (!program.running)
            startProgram()
        chooseMenu("Tools", "Timed Walk Test")
        var start = waitForName("startWalkTest")
        waitForStill(start, "the walk-test window")
        verifyCommandsInView(find("flkWalkTestContent"),
                             ["selectRx", "startWalkTest", "pauseWalkTest", "clearWalkTest", "printWalkTest",
                              "importWalkTest", "exportWalkTest", "freqDataList"])
        clickName("imgCloseWalkTestTitle")
        waitFor(function () { return !program.isShown(start) }, "the walk-test window closed")
    }

    // The language question is given its width after it is shown.
    function test_c_a_message_box_stays_centred() {
        if (!program.running)
            startProgram()
        chooseMenu("System", "Language", "Japanese")
        var text = waitForText("When you change the language, \nis it okay if we restart the application?")
        var box = program.windowOf(text)
        waitForStill(text, "the question")
        var area = screenArea()
        verify(Math.abs(box.x + box.width / 2 - area.width / 2) <= 1,
               "centred across: " + box.x + " + " + box.width + " / 2 on " + area.width)
        verify(Math.abs(box.y + box.height / 2 - area.height / 2) <= 1,
               "centred down: " + box.y + " + " + box.height + " / 2 on " + area.height)
        answerMessage("Cancel", text.text)
        waitFor(function () { return !box.visible }, "the question answered")
    }

    function test_d_the_log_panel_keeps_its_width() {
        if (!program.running)
            startProgram()
        unit = addUnitSendingLevels("KLV-Q7740")
        clickText("Monitor", mainWindow)
        var panel = waitForName("logPanel")
        var pages = find("pageContainer")
        waitForStill(panel, "the log panel")
        var panelWidth = panel.width
        var pagesWidth = pages.width
        // An alert of a long text: a transmitter's battery runs low.
        emulator.setBattery(unit, 1, 0)
        var line = null
        waitFor(function () {
            line = findAll("txtLogMessage").filter(function (l) {
                return String(l.text).indexOf("Remaining battery") >= 0
            })[0]
            return line !== undefined
        }, "the alert in the log", 60000)
        verify(line.implicitWidth > panelWidth,
               "the line '" + line.text + "' (" + line.implicitWidth + ") is longer than the panel")
        waitForStill(panel, "the log panel after the line")
        compare(panel.width, panelWidth, "the panel keeps its width")
        compare(pages.width, pagesWidth, "the page area keeps its width")
        verify(isShown(find("idCusHoScroll")), "the long line scrolls")
    }

    // Unsynced Devices stands over the menu bar's drop-down area on this
    // screen: the Help menu is drawn above it, where the two meet.
    function test_e_menus_above_unsynced_devices() {
        if (!program.running)
            startProgram()
        clickText("Device List", mainWindow)
        if (!cameTrue(function () { return find("idDLUnmatchedDetectedDevice", null, true) !== null }, 2000))
            chooseMenu("Window", "Unsynced Devices")
        var unsynced = program.windowOf(waitForName("idDLUnmatchedDetectedDevice"))
        waitForStill(unsynced.contentItem, "Unsynced Devices")
        clickText("Help", mainWindow)
        var about = waitForText("About")
        var menu = about.parent.menu
        waitFor(function () { return menu.opened }, "the Help menu open")
        waitForStill(about, "the Help menu")
        var looked = 0
        for (var i = 0; i < menu.count; ++i) {
            var entry = menu.itemAt(i)
            var p = entry.mapToGlobal(entry.width - 4, entry.height / 2)
            if (p.x < unsynced.x || p.x >= unsynced.x + unsynced.width || p.y < unsynced.y
                    || p.y >= unsynced.y + unsynced.height)
                continue
            var shown = find("recBackground", entry).color
            var wanted = Qt.rgba(shown.r, shown.g, shown.b, 1).toString()
            waitFor(function () { return program.screenColorAt(p.x, p.y) === wanted },
                    "'" + entry.textNew + "' drawn over Unsynced Devices at " + p.x + "," + p.y + " (" + wanted
                    + ", the screen shows " + program.screenColorAt(p.x, p.y) + ")", 5000)
            ++looked
        }
        verify(looked > 0, "Unsynced Devices (" + unsynced.x + "," + unsynced.y + " " + unsynced.width + "x"
               + unsynced.height + ") meets the Help menu")
        clickText("Device List", mainWindow)
        waitFor(function () { return !menu.visible }, "a press beside the menu closes it")
    }
}
