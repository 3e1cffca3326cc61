import QtQuick 2.15
import QtTest 1.15

// A project saved with the edit lock on (a password, Edit Function off) opens
// locked after a restart: the program is in limit mode and leaving it asks
// for the password. An unlocked project opened while the lock is in force
// does not lift it. The General tab always shows one of its three states.
JourneyCase {
    name: "ProjectLock"

    readonly property string password: "Lock2468"
    property string lockedPath: ""
    property string openPath: ""

    function saveAs(path) {
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
    }

    function openProject(path, title) {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        if (cameTrue(function () { return findText("Are you sure to close current project without saving?") !== null }, 3000))
            answerMessage("OK", "Are you sure to close current project without saving?")
        waitFor(function () { return mainWindow.title === "Spectrall - " + title }, "opened: " + title)
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
    }

    function openGeneralTab() {
        chooseMenu("File", "Project Properties")
        var dialog = waitForName("idDLProjectProperties")
        waitFor(function () { return isShown(dialog) }, "Project Properties shown")
        var tab = find("preferenceGeneralTabButton", dialog)
        waitForStill(tab, "the General tab's button stands still")
        click(tab)
        waitFor(function () { return isShown(find("checkBoxEditFunction", dialog)) }, "the General tab shown")
        return dialog
    }

    // The lock's menu entry: offered in limit mode only.
    function limitMode() {
        return find("systemReducedFunctionalityMode", mainWindow, false).enabled === true
    }

    // The three access states a user can reach.
    function boxesState(dialog) {
        var edit = find("checkBoxEditFunction", dialog).checked
        var list = find("checkBoxUnitList", dialog).checked
        var monitor = find("checkBoxMonitor", dialog).checked
        var listEnabled = find("rectBoxUnitList", dialog).enabled
        if (edit && !list && !monitor && !listEnabled)
            return "full editing"
        if (!edit && list && monitor && listEnabled)
            return "limit mode with device list"
        if (!edit && !list && monitor && listEnabled)
            return "monitor only"
        return "edit " + edit + ", device list " + list + " (enabled " + listEnabled + "), monitor " + monitor
    }

    function test_a_saved_locked() {
        startProgram()
        openPath = program.tempPath("unlocked.splproj")
        saveAs(openPath)
        lockedPath = program.tempPath("locked.splproj")

        var dialog = openGeneralTab()
        click(find("checkBoxPassword", dialog))
        var field = find("txtPasswordSetting", dialog)
        waitFor(function () { return isShown(field) }, "the password field is shown")
        typeInto(field, password, true)
        pressKey(Qt.Key_Return)
        click(find("checkBoxEditFunction", dialog))
        compare(boxesState(dialog), "limit mode with device list")
        clickName("applyBtn", dialog)
        waitFor(function () { return limitMode() }, "the program is in limit mode after Apply")
        if (isShown(dialog))
            clickName("closeBtn", dialog)
        saveAs(lockedPath)
        var text = program.readFile(lockedPath)
        verify(text.indexOf("\"edit_func_enabled\": 0") !== -1 || text.indexOf("\"edit_func_enabled\":0") !== -1,
               "the file holds the lock")
        verify(text.indexOf(password) === -1, "the password is not in the file in clear")
    }

    function test_b_opens_locked_after_a_restart() {
        verify(lockedPath !== "", "a locked project was saved")
        restartProgram()
        verify(!limitMode(), "a fresh start is not locked")
        openProject(lockedPath, "locked")
        waitFor(function () { return limitMode() }, "the locked project opens locked")
    }

    function test_c_an_unlocked_file_does_not_lift_the_lock() {
        verify(limitMode(), "the lock is in force")
        openProject(openPath, "unlocked")
        verify(limitMode(), "opening an unlocked project leaves the lock in force")
    }

    function test_d_the_password_is_asked_to_unlock() {
        verify(limitMode(), "the lock is in force")
        chooseMenu("System", "Change to edit mode")
        var field = waitForName("txtInputPassword")
        typeInto(field, "Wrong999", true)
        clickName("okInputPWDBtn")
        var wrong = waitForName("wrongPasswordBox")
        waitFor(function () { return isShown(wrong) }, "a wrong password is refused")
        verify(limitMode(), "a wrong password does not unlock")
        clickText("OK", program.windowOf(wrong))
        waitFor(function () { return !isShown(wrong) }, "the refusal answered")
        field = waitForName("txtInputPassword")
        typeInto(field, password, true)
        clickName("okInputPWDBtn")
        waitFor(function () { return !limitMode() }, "the password unlocks")

        var dialog = openGeneralTab()
        var state = boxesState(dialog)
        verify(["full editing", "limit mode with device list", "monitor only"].indexOf(state) !== -1,
               "the boxes show an allowed state: " + state)
        verify(find("checkBoxPassword", dialog).checked, "the project's password stays on")
        clickName("closeBtn", dialog)
        if (cameTrue(function () { return findText("OK", program.windowOf(dialog)) !== null }, 1000))
            clickText("OK")
        waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
    }
}
