import QtQuick 2.15
import QtTest 1.15
import "PlanChecker.js" as Checker

// A band of the library that channels and units use, deleted in Device
// Profiles: the question names what uses it; closed without saving, the
// band is back in the program as in its database, and a plan places the
// channels inside it. Once the deletion is saved a plan gives those channels
// no frequency, and says why, instead of placing them anywhere. A file
// imported after a deletion not saved (the edits given up) leaves the band
// in the program and in its database.
CoordinationJourney {
    name: "ProfileInUse"

    property var band: null // the band's ranges, [low, high] kHz each

    function openProfiles() {
        chooseMenu("Edit", "Device", "Profiles")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")
        return editor
    }

    function clickRow(editor, prefix, text) {
        var row = null
        waitFor(function () {
            for (var i = 0; i < 200; ++i) {
                var candidate = find(prefix + i, editor)
                if (candidate === null)
                    return false
                if (findText(text, candidate) !== null) {
                    row = candidate
                    return true
                }
            }
            return false
        }, "a row " + prefix + " shows " + text)
        clickStill(row, "the row " + text + " stands still")
    }

    function chooseBand(editor) {
        clickRow(editor, "manufactureRow", "Brennick")
        clickRow(editor, "modelRow", "KLV-Q7740")
        clickRow(editor, "bandRow", "ZA1")
        var field = find("txtInBandDetail", editor)
        waitFor(function () { return field.text.trim() === "ZA1" }, "the band is shown")
    }

    // Deletes the chosen band, answering OK; returns the question's text.
    function deleteBand(editor) {
        clickName("deleteBtn", editor)
        var text = boxMessage()
        answerBox(true)
        waitFor(function () { return !appController.checkExistModel("Brennick", "KLV-Q7740", "ZA1") }, "the band is deleted")
        return text
    }

    function closeProfiles(editor) {
        clickName("closeBtn", editor)
        if (cameTrue(function () { return findText("Are you sure to close this window without saving?") !== null }, 2000))
            answerMessage("OK", "Are you sure to close this window without saving?")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return !win.visible }, "the Device Profiles window closes")
    }

    function listedKhz() {
        return channelRows().map(function (c) { return Checker.khz(c.frequency) })
    }

    function insideBand(khz) {
        return band.some(function (r) { return khz >= r[0] && khz <= r[1] })
    }

    function planAndApply() {
        var plan = openPlan()
        calculate(plan, 0)
        clickName("maApply", plan)
        closePlan(plan, true)
        waitFor(function () { return listedKhz().every(function (f) { return f > 0 }) }, "the plan's frequencies are listed")
    }

    function test_a_delete_in_use_told_close_restores() {
        startProgram()
        band = Checker.ruleOf(profileOf("KLV-Q7740", "ZA1"), 0).ranges
        showCoordinationTab()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        planAndApply()
        // A channel without a name is named by its model and receiver.
        var names = channelRows().map(function (c) {
            return c.channelName !== "" ? c.channelName : c.modelName + " RX " + c.rx
        })

        var editor = openProfiles()
        chooseBand(editor)
        var question = deleteBand(editor)
        closeProfiles(editor)
        verify(appController.checkExistModel("Brennick", "KLV-Q7740", "ZA1"),
               "closed without saving, the band is in the program again")

        planAndApply()
        var listed = listedKhz()
        compare(listed.filter(function (f) { return !insideBand(f) }), [],
                "the plan keeps the channels inside the band " + JSON.stringify(band) + " kHz")

        names.forEach(function (n) {
            verify(n !== "" && question.indexOf(n) >= 0, "the question names the channel " + n + ": " + question)
        })
        verify(question.indexOf("KLV-Q7740") >= 0, "the question names the unit: " + question)
    }

    function test_b_saved_deletion_gives_no_frequency() {
        restartProgram()
        showCoordinationTab()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        planAndApply()
        var before = listedKhz()
        var editor = openProfiles()
        chooseBand(editor)
        deleteBand(editor)
        clickName("saveBtn", editor)
        answerMessage("OK", "Are you Sure?")
        closeProfiles(editor)

        var plan = openPlan()
        clickName("maCalculate", plan)
        var told = null
        waitFor(function () {
            told = findAll("txtMessage").filter(function (m) {
                return isShown(m) && String(m.text).indexOf("No device profile holds the band of") >= 0
            })[0] || null
            return told !== null
        }, "the plan says why the channels get no frequency", 60000)
        channelRows().forEach(function (c) {
            var label = (c.channelName !== "" ? c.channelName : c.modelName + " RX " + c.rx) + " (KLV-Q7740 ZA1)"
            verify(told.text.indexOf(label) >= 0, "the message names " + label + ": " + told.text)
        })
        answerBox(true)
        clickName("maClose", plan)
        waitFor(function () {
            var ok = find("btnOK", null, true)
            if (ok !== null && program.hasKeyFocus(ok))
                click(ok)
            return !isShown(plan)
        }, "the Frequency Plan window closes")
        compare(listedKhz(), before, "the channels keep their frequencies")

        restartProgram()
        verify(!appController.checkExistModel("Brennick", "KLV-Q7740", "ZA1"), "the saved deletion lasts a restart")
    }

    function test_c_import_after_an_unsaved_deletion() {
        // A file of one profile of a maker of its own.
        var file = JSON.parse(profileText)
        var element = file.model_profile.filter(function (e) {
            return e.detail_profiles.model === "KLV-Q7740" && e.detail_profiles.band === "ZA1"
        })[0]
        element.detail_profiles.manufacturer = "Other Maker"
        file.model_profile = [element]
        var path = program.tempPath("OtherMaker.json")
        program.writeFile(path, JSON.stringify(file))

        // A fresh database, with the built-in profiles again.
        if (program.running)
            stopProgram()
        if (program.fileExists("data.db"))
            program.removeFile("data.db")
        startProgram()
        verify(appController.checkExistModel("Brennick", "KLV-Q7740", "ZA1"), "the band is in the library")
        var editor = openProfiles()
        chooseBand(editor)
        deleteBand(editor)
        clickName("importBtn", editor)
        answerMessage("OK", "Are you sure to close this window without saving?")
        typeIntoFileDialog(path)
        waitFor(function () { return appController.checkExistModel("Other Maker", "KLV-Q7740", "ZA1") }, "the file is imported")
        verify(appController.checkExistModel("Brennick", "KLV-Q7740", "ZA1"),
               "the deletion given up, the band is in the program")
        closeProfiles(editor)
        restartProgram()
        verify(appController.checkExistModel("Other Maker", "KLV-Q7740", "ZA1"), "the import lasts a restart")
        verify(appController.checkExistModel("Brennick", "KLV-Q7740", "ZA1"), "the band is in the database")
    }
}
