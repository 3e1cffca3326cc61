import QtQuick 2.15
import QtTest 1.15

// Device Profiles > New Model under the names of a profile the library holds.
// A built-in band is never replaced: the save is refused with a message that
// names it, and the band keeps its values, also after a restart (units of that
// band are still found). Over one's own profile the program asks first,
// naming it; Cancel changes nothing.
LinkingJourney {
    name: "ProfileReplace"

    property var builtIn: null

    function openProfiles() {
        chooseMenu("Edit", "Device", "Profiles")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")
        return editor
    }

    function closeProfiles(editor) {
        clickName("closeBtn", editor)
        if (cameTrue(function () { return findText("Are you sure to close this window without saving?") !== null }, 2000))
            answerMessage("OK", "Are you sure to close this window without saving?")
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return !win.visible }, "the Device Profiles window closes")
    }

    // Clicks the row of a library list (rows named prefix + index) that shows the text.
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

    // What the editor shows of a band of the library.
    function bandShown(editor, manufacturer, model, band) {
        clickRow(editor, "manufactureRow", manufacturer)
        clickRow(editor, "modelRow", model)
        clickRow(editor, "bandRow", band)
        var bandField = find("txtInBandDetail", editor)
        waitFor(function () { return bandField.text.trim() === band }, "the band " + band + " is shown")
        var spec = find("specFreqItem", editor)
        var rows = []
        for (var i = 0; i < spec.count; ++i) {
            var start = find("txtInFreqStartSpecific" + i, editor)
            var end = find("txtInFreqEndSpecific" + i, editor)
            rows.push((start ? start.text : "?") + "-" + (end ? end.text : "?"))
        }
        return {
            rx: find("txtInRxDetail", editor).text,
            step: find("txtInStepSizeDetail", editor).text,
            rows: rows.join(",")
        }
    }

    function enter(editor, name, text) {
        typeInto(find(name, editor), text, true)
        pressKey(Qt.Key_Return)
    }

    function composeNewModel(editor, manufacturer, model, band) {
        clickName("newDeviceBtn", editor)
        enter(editor, "txtInManuDetail", manufacturer)
        enter(editor, "txtInModelDetail", model)
        enter(editor, "txtInBandDetail", band)
        enter(editor, "txtInRxDetail", "1")
        enter(editor, "txtInStepSizeDetail", "25")
        var save = find("saveBtn", editor)
        waitFor(function () { return save.enabled }, "Save is offered for the new model")
    }

    function test_a_built_in_band_is_not_replaced() {
        startProgram()
        var editor = openProfiles()
        builtIn = bandShown(editor, "Brennick", "KLV-QD6630", "VE1")
        verify(builtIn.rows !== "", "the built-in band has frequencies: " + JSON.stringify(builtIn))

        composeNewModel(editor, "Brennick", "KLV-QD6630", "VE1")
        clickName("saveBtn", editor)
        // A message naming the band, not the "Are you Sure?" that lets the save through.
        var message = ""
        waitFor(function () {
            var wins = program.windows()
            for (var i = 0; i < wins.length && message === ""; ++i)
                message = findMessageText(wins[i])
            return message !== "" || findText("Are you Sure?") !== null
        }, "the save answers")
        if (message === "")
            answerMessage("OK", "Are you Sure?") // what a user does with that question
        else
            answerMessage("OK", message)

        compare(JSON.stringify(bandShown(editor, "Brennick", "KLV-QD6630", "VE1")), JSON.stringify(builtIn),
                "the built-in band keeps its values")
        verify(message.indexOf("Brennick / KLV-QD6630 / VE1") !== -1,
               "a message names the built-in profile it refuses to replace: " + message)
        closeProfiles(editor)
    }

    // The text of a shown box that speaks of a built-in profile.
    function findMessageText(root) {
        var stack = [root.contentItem ? root.contentItem : root]
        while (stack.length > 0) {
            var item = stack.pop()
            if (item.visible && typeof item.text === "string" && item.text.indexOf("built-in") !== -1)
                return item.text
            var children = item.children
            for (var i = 0; children && i < children.length; ++i)
                stack.push(children[i])
        }
        return ""
    }

    function test_b_built_in_band_lasts_a_restart() {
        verify(builtIn !== null, "the built-in band was read")
        restartProgram()
        var lark = startUnit("KLV-QD6630")
        waitForFoundRow(lark)
        var editor = openProfiles()
        compare(JSON.stringify(bandShown(editor, "Brennick", "KLV-QD6630", "VE1")), JSON.stringify(builtIn),
                "the built-in band keeps its values after a restart")
        closeProfiles(editor)
    }

    function test_c_own_profile_is_replaced_only_when_asked() {
        if (!program.running)
            startProgram()
        var editor = openProfiles()
        composeNewModel(editor, "Brennick", "KLV-QD6630", "VE1 Stage")
        clickName("saveBtn", editor)
        answerMessage("OK", "Are you Sure?")
        var own = bandShown(editor, "Brennick", "KLV-QD6630", "VE1 Stage")
        compare(own.step, "25")

        composeNewModel(editor, "Brennick", "KLV-QD6630", "ve1 stage")
        enter(editor, "txtInStepSizeDetail", "50")
        clickName("saveBtn", editor)
        var question = "This replaces the profile Brennick / KLV-QD6630 / VE1 Stage. What the new model leaves empty is kept. Replace it?"
        answerMessage("Cancel", question)
        compare(JSON.stringify(bandShown(editor, "Brennick", "KLV-QD6630", "VE1 Stage")), JSON.stringify(own),
                "a cancelled replace changes nothing")

        composeNewModel(editor, "Brennick", "KLV-QD6630", "ve1 stage")
        enter(editor, "txtInStepSizeDetail", "50")
        clickName("saveBtn", editor)
        answerMessage("OK", question)
        compare(bandShown(editor, "Brennick", "KLV-QD6630", "VE1 Stage").step, "50", "the replace takes the new step")
        compare(JSON.stringify(bandShown(editor, "Brennick", "KLV-QD6630", "VE1")), JSON.stringify(builtIn),
                "the built-in band is untouched")
        closeProfiles(editor)
    }
}
