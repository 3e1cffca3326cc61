import QtQuick 2.15
import QtTest 1.15

// The program on a small laptop's screen (1280x720, set by the journey's
// CTest entry): the RF Scan window fits the screen with every command in
// view, unscrolled; its result list gives way.
LinkingJourney {
    name: "SmallScreen"

    function test_a_rf_scan_fits_the_screen() {
        startProgram()
        compare(screenArea(), { width: 1280, height: 720 }, "a small laptop's screen")
        clickText("Frequency Coordination")
        clickName("userScan")
        var close = waitForName("closeUserScan")
        waitForStill(close, "the RF scan window")
        verifyCommandsInView(find("flkUserScanDetail"),
                             ["selectRx", "startUserScan", "recRepeatScan", "rfExplorertUserScan", "importUserScan",
                              "exportUserScan", "freqDataList", "applyUserScan", "closeUserScan"])
        var win = program.windowOf(close)
        var area = screenArea()
        verify(win.x >= 0 && win.y >= 0 && win.x + win.width <= area.width && win.y + win.height <= area.height,
               "the window (" + win.x + "," + win.y + " " + win.width + "x" + win.height + ") on the screen")
        click(close)
        waitFor(function () { return !program.isShown(close) }, "the RF scan window closed")
    }
}
