import QtQuick 2.15
import QtTest 1.15

// The Project Properties window shows the project that is open, however the
// project came (File > Open Project, the command line at start, New
// Project), whether the window is opened for the first time then or was
// opened before; what is typed and applied there is what the next save
// writes.
JourneyCase {
    name: "Properties"

    readonly property var fields: [
        { input: "txtInProjectName", group: "project_information", key: "project_name" },
        { input: "txtInCustomerName", group: "project_information", key: "customer_name" },
        { input: "txtInPOCName", group: "point_of_contact", key: "name" },
        { input: "txtInVenueCity", group: "venue_information", key: "city" }
    ]

    // The first object under value that has the key.
    function holderOf(value, key) {
        if (value === null || typeof value !== "object")
            return null
        if (!Array.isArray(value) && value.hasOwnProperty(key))
            return value
        for (var k in value) {
            var found = holderOf(value[k], key)
            if (found)
                return found
        }
        return null
    }

    function propertiesOf(path) {
        var holder = holderOf(JSON.parse(program.readFile(path)), "project_properties")
        verify(holder !== null, "the file holds project properties")
        return holder.project_properties
    }

    function valuesInFile(path) {
        var properties = propertiesOf(path)
        return fields.map(function (f) { return String(properties[f.group][f.key]) })
    }

    // A saved project of the program's own, its properties set to values.
    function writeProject(name, values) {
        var path = program.tempPath(name + ".splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        var root = JSON.parse(program.readFile(path))
        var properties = holderOf(root, "project_properties").project_properties
        for (var i = 0; i < fields.length; ++i)
            properties[fields[i].group][fields[i].key] = values[i]
        verify(program.writeFile(path, JSON.stringify(root)), "the properties written into " + path)
        return path
    }

    function newProject() {
        chooseMenu("File", "New Project")
        if (cameTrue(function () { return findText("Are you sure to close current project without saving?") !== null }, 3000))
            answerMessage("OK", "Are you sure to close current project without saving?")
        waitFor(function () { return mainWindow.title === "Spectrall - New Project" }, "a new project")
    }

    function openProject(path, title) {
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        waitFor(function () { return mainWindow.title === "Spectrall - " + title }, "opened: " + title)
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
    }

    // File > Project Properties, its Show tab.
    function openProperties() {
        chooseMenu("File", "Project Properties")
        var dialog = waitForName("idDLProjectProperties")
        waitFor(function () { return isShown(dialog) }, "Project Properties shown")
        clickName("showProjectInfoTabButton", dialog)
        waitFor(function () { return isShown(find("txtInCustomerName", dialog)) }, "the Show tab shown")
        return dialog
    }

    function valuesShown(dialog) {
        return fields.map(function (f) { return String(find(f.input, dialog).text) })
    }

    function closeProperties(dialog) {
        clickName("closeBtn", dialog)
        waitFor(function () { return !isShown(dialog) }, "Project Properties closed")
    }

    function test_shows_the_open_project_data() {
        return [
            { tag: "opened from the File menu, window not yet opened", atStart: false, openedBefore: false },
            { tag: "opened from the File menu, window opened before", atStart: false, openedBefore: true },
            { tag: "given at start", atStart: true, openedBefore: false }
        ]
    }

    function test_shows_the_open_project(data) {
        restartProgram()
        var first = ["Harbour Stage", "Riverside Hall", "Mara Quist", "Portstad"]
        var second = ["Night Tour", "Blue Room", "Ivo Lent", "Eastvale"]
        var row = String(data.atStart) + data.openedBefore
        var firstPath = writeProject("Harbour-" + row, first)
        var secondPath = writeProject("Tour-" + row, second)
        if (data.atStart) {
            restartProgram([firstPath])
            waitFor(function () { return mainWindow.title === "Spectrall - Harbour Stage" }, "opened at start")
        } else {
            newProject()
            if (data.openedBefore) {
                var before = openProperties()
                compare(valuesShown(before), ["New Project", "", "", ""], "a new project's properties")
                closeProperties(before)
            }
            openProject(firstPath, "Harbour Stage")
        }

        var dialog = openProperties()
        compare(valuesShown(dialog), first, "the opened project's properties")
        closeProperties(dialog)

        // Another project opened: the window shows that one.
        openProject(secondPath, "Night Tour")
        dialog = openProperties()
        compare(valuesShown(dialog), second, "the second project's properties")

        // Typed and applied, then saved: the file holds what was typed.
        var customer = find("txtInCustomerName", dialog)
        typeInto(customer, "Green Yard", true)
        pressKey(Qt.Key_Return)
        clickName("applyBtn", dialog)
        waitFor(function () { return !dialog.isChanged }, "applied")
        closeProperties(dialog)
        chooseMenu("File", "Save")
        waitFor(function () { return valuesInFile(secondPath)[1] === "Green Yard" }, "saved: " + valuesInFile(secondPath))
        compare(valuesInFile(secondPath), ["Night Tour", "Green Yard", "Ivo Lent", "Eastvale"], "the file after the save")

        // A new project has none of it.
        newProject()
        dialog = openProperties()
        compare(valuesShown(dialog), ["New Project", "", "", ""], "a new project's properties")
        closeProperties(dialog)
    }

    // A project whose one-line texts hold line breaks and tabs (another
    // program wrote them): it opens, the user is told what each was taken
    // as, and Project Properties shows them on one line.
    function test_texts_over_two_lines_open_on_one_line() {
        if (!program.running)
            startProgram()
        newProject()
        var path = writeProject("Broken lines", ["Tour\nNord", "Acme\tLive", "Ann\r\nLee", "Wi\nen"])
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        var box = null
        waitFor(function () {
            var shown = findAll("fileErrorBox").filter(function (b) { return b.visible })
            box = shown.length > 0 ? shown[0] : null
            return box !== null
        }, "the user is told what was taken", 20000)
        var told = String(box.message)
        for (var taken of ["\"Tour Nord\"", "\"Acme Live\"", "\"Ann Lee\"", "\"Wi en\""])
            verify(told.indexOf(taken) >= 0, taken + " named: " + told)
        clickText("OK", box)
        waitFor(function () { return mainWindow.title === "Spectrall - Tour Nord" }, "opened: " + mainWindow.title)
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
        var dialog = openProperties()
        compare(valuesShown(dialog), ["Tour Nord", "Acme Live", "Ann Lee", "Wi en"], "shown on one line")
        closeProperties(dialog)
    }
}
