import QtQuick 2.15
import QtTest 1.15

// What is typed in Preferences is kept or asked about: a folder typed
// without Return can be applied, and Close asks before it is lost.
JourneyCase {
    name: "PreferencesEdits"

    readonly property string applyQuestion: "Do you want to close window without applying?"

    function openPreferences() {
        chooseMenu("Help", "Preferences")
        var field = waitForName("txtInSavePath")
        waitFor(function () { return isShown(field) }, "Preferences shown")
        return field
    }

    function typeFolder(field, folder) {
        focusOn(field)
        typeInto(field, folder, true)
        waitFor(function () { return field.text === folder }, "the folder is typed")
    }

    function test_a_typed_folder_is_asked_about_on_close() {
        startProgram()
        var folder = program.tempPath("installers")
        verify(program.makeFolder(folder), "a folder to type")
        var field = openPreferences()
        var saved = field.text
        typeFolder(field, folder)
        verify(find("applyBtn", null, true).enabled, "a typed folder can be applied")
        clickName("closeBtn", program.windowOf(field))
        waitFor(function () { return findText(applyQuestion) !== null || !isShown(field) }, "the window asks or closes")
        verify(findText(applyQuestion) !== null, "Close asks before the typed folder is lost")
        // Cancel keeps the window and what was typed.
        answerMessage("Cancel", applyQuestion)
        verify(isShown(field), "Cancel keeps the window")
        compare(field.text, folder, "Cancel keeps the typed folder")

        // Apply takes it; the window opened again shows it.
        clickName("applyBtn", program.windowOf(field))
        waitFor(function () { return !find("applyBtn", null, true).enabled }, "applied")
        clickName("closeBtn", program.windowOf(field))
        waitFor(function () { return !isShown(field) }, "the window closes without a question once applied")
        field = openPreferences()
        compare(field.text, folder, "the applied folder is shown again")
        verify(folder !== saved, "the folder changed")
        clickName("closeBtn", program.windowOf(field))
        waitFor(function () { return !isShown(field) }, "closed")
    }
}
