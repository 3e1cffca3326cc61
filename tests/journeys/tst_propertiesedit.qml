import QtQuick 2.15
import QtTest 1.15

// Project Properties with an edit in progress: a text typed into a field,
// without Return or Tab, is not lost when the user presses Close or Apply
// at once. Apply stores it (the window shows it when opened again, the next
// save writes it); Close asks whether to close without applying.
JourneyCase {
    name: "PropertiesEdit"

    readonly property string closeQuestion: "Do you want to close window without applying?"

    readonly property var showFields: ["txtInProjectName", "txtInCustomerName", "txtInPOCName", "txtInPOCAddress",
        "txtInPOCPhone1", "txtInPOCPhone2", "txtInPOCFax", "txtInPOCEmail", "txtInNotes", "txtInVenueName",
        "txtInVenueStreetAddress", "txtInVenueCity", "txtInVenueState", "txtInPostalCode", "txtInVenueCountry",
        "txtInVenuePhone", "txtInVenueFax", "txtInVenueEmail"]

    function openProperties(tab) {
        chooseMenu("File", "Project Properties")
        var dialog = waitForName("idDLProjectProperties")
        waitFor(function () { return isShown(dialog) }, "Project Properties shown")
        clickName(tab === "show" ? "showProjectInfoTabButton" : "preferenceGeneralTabButton", dialog)
        waitForStill(dialog, "Project Properties")
        return dialog
    }

    function test_a_an_edit_in_progress_data() {
        var rows = []
        for (var i = 0; i < showFields.length; ++i) {
            rows.push({ tag: showFields[i] + ", Close", input: showFields[i], button: "closeBtn", text: "030 99" + i })
            rows.push({ tag: showFields[i] + ", Apply", input: showFields[i], button: "applyBtn", text: "030 98" + i })
        }
        return rows
    }

    function test_a_an_edit_in_progress(data) {
        if (!program.running)
            startProgram()
        var dialog = openProperties("show")
        var field = find(data.input, dialog)
        var before = String(field.text)
        typeInto(field, data.text, true)
        clickName(data.button, dialog)
        if (data.button === "closeBtn") {
            // Closing asks; the answer OK closes without applying.
            answerMessage("OK", closeQuestion)
            waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
            dialog = openProperties("show")
            compare(String(find(data.input, dialog).text), before, "nothing applied")
        } else {
            waitFor(function () { return !dialog.isChanged }, "applied")
            verify(findText(closeQuestion) === null, "no question")
            clickName("closeBtn", dialog)
            verify(!cameTrue(function () { return findText(closeQuestion) !== null }, 1000),
                   "nothing left to apply: Close asks nothing")
            waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
            dialog = openProperties("show")
            compare(String(find(data.input, dialog).text), data.text, "the text applied")
        }
        clickName("closeBtn", dialog)
        waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
    }

    // The applied texts reach the file.
    function test_b_applied_texts_are_saved() {
        if (!program.running)
            startProgram()
        var path = program.tempPath("edited.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) && !appController.projectFileBusy }, "saved")
        var text = program.readFile(path)
        verify(text.indexOf("\"030 9815\"") >= 0, "the venue phone typed and applied is in the file")
        verify(text.indexOf("\"030 9810\"") >= 0, "the venue street address typed and applied is in the file")
    }

    function test_c_the_password_in_progress_data() {
        return [
            { tag: "Close", button: "closeBtn" },
            { tag: "Apply", button: "applyBtn" }
        ]
    }

    // The General tab's text field: the password typed and at once Apply
    // sets it; Close asks first.
    function test_c_the_password_in_progress(data) {
        if (!program.running)
            startProgram()
        var dialog = openProperties("general")
        var box = find("checkBoxPassword", dialog)
        if (!box.checked)
            click(box)
        typeInto(find("txtPasswordSetting", dialog), "pass1234", true)
        clickName(data.button, dialog)
        if (data.button === "closeBtn") {
            answerMessage("OK", closeQuestion)
            waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
            // Opened again, the dialog holds what is in force: no password.
            dialog = openProperties("general")
            verify(!appController.hasEditLockPassword(), "no password set")
            clickName("closeBtn", dialog)
            waitFor(function () { return !isShown(dialog) }, "Project Properties closed again")
        } else {
            waitFor(function () { return !dialog.isChanged }, "applied")
            verify(appController.hasEditLockPassword(), "the password set")
            clickName("closeBtn", dialog)
            waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
        }
    }
}
