import QtQuick 2.15
import QtTest 1.15

// The window of a project of 1,000 units closed while its save is still being
// written: the window waits for the save and then closes, and meanwhile the
// main thread never goes long without a turn of its event loop (the busy box
// turns, input is taken). And a project longer than the window, once open,
// leaves the window still while nothing changes.
LinkingJourney {
    name: "CloseLarge"

    readonly property string closeQuestion: "Are you sure to close current project without saving?"
    readonly property int unitCount: 1000
    // The longest turn the main thread may take, in its own processor time.
    readonly property int longestTurnMs: 250

    function title() {
        return String(mainWindow.title)
    }

    function busyShown() {
        var busy = find("waitingReportPDF")
        return busy !== null && isShown(busy)
    }

    // A project of count hand-added units, each the saved unit's entry with
    // an address and a MAC of its own.
    function writeLargeProject(template, path, count) {
        var root = JSON.parse(program.readFile(template))
        var entry = JSON.stringify(root.device_list_info.device_list[0])
        var hex = function (n) { return ("0" + n.toString(16)).slice(-2).toUpperCase() }
        var devices = []
        for (var i = 0; i < count; ++i) {
            var device = JSON.parse(entry)
            device.device_id = i + 1
            device.device_settings.network.ip.ipaddr = "127.254." + Math.floor(i / 250) + "." + (i % 250 + 1)
            var mac = String(device.mac)
            device.mac = mac.slice(0, mac.length - 5) + hex(Math.floor(i / 256)) + mac.charAt(mac.length - 3) + hex(i % 256)
            devices.push(device)
        }
        root.device_list_info.device_list = devices
        root.project_properties.project_information.project_name = "Large"
        program.writeFile(path, JSON.stringify(root, null, 4))
    }

    // Each case starts a program of its own, with no unit on.
    function init() {
        if (program.running)
            stopProgram()
        emulator.stopAll()
    }

    // Saves the project of one linked unit, switched off then, as the
    // template of the large projects.
    function savedTemplate(name) {
        var unit = addLinkedUnit("KLV-Q7740")
        var template = program.tempPath(name + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(template)
        waitFor(function () { return program.readFile(template).indexOf(unit) >= 0 }, "saved")
        emulator.stop(unit)
        return template
    }

    function openLarge(path) {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        // The unit switched off may count as a change.
        if (cameTrue(function () { return findText(closeQuestion) !== null }, 3000))
            answerMessage("OK", closeQuestion)
        waitFor(function () { return title() === "Spectrall - Large" }, "the large project is open: " + title(), 120000)
        waitFor(function () { return !busyShown() }, "opened", 120000)
    }

    // Nothing of a project's rows moves once they stand: no unit is on, the
    // pointer rests over the rows. The window may draw a caret's blink, not
    // a frame after another.
    function test_a_long_project_open_leaves_the_window_still() {
        startProgram()
        var large = program.tempPath("Large.splproj")
        writeLargeProject(savedTemplate("Short"), large, 200)
        openLarge(large)
        var rows = waitForName("lvDeviceListCategory")
        verify(rows.contentHeight > 4 * mainWindow.height, "the rows reach far below the window: " + rows.contentHeight)
        mouseMove(rows, 200, 200)
        waitForStillWindow("once the rows stand", 10000)
    }

    function test_closing_during_the_save_of_a_large_project() {
        startProgram()
        var large = program.tempPath("Large.splproj")
        writeLargeProject(savedTemplate("One"), large, unitCount)
        openLarge(large)

        // A slow disk: the save is still being written when the window is closed.
        var saved = program.tempPath("Saved.splproj")
        program.holdProjectWrites(120000)
        chooseMenu("File", "Save As")
        typeIntoFileDialog(saved)
        waitFor(function () { return busyShown() }, "the busy box of the save")

        program.watchStalls()
        mainWindow.close()
        verify(mainWindow.visible, "the window waits for the save")
        program.releaseProjectWrites()
        waitFor(function () { return !mainWindow.visible }, "the saved project's window closes", 120000)
        var stall = program.longestStall()
        // A sanitized build runs the same path, several times slower.
        if (!program.sanitized())
            verify(stall.cpuMs < longestTurnMs, "the main thread went " + stall.cpuMs.toFixed(0)
                   + " ms of its time (" + stall.wallMs.toFixed(0) + " ms on the clock) without a turn")
        compare(JSON.parse(program.readFile(saved)).device_list_info.device_list.length, unitCount)
    }
}
