import QtQuick 2.15
import QtTest 1.15

// The Device Profiles editor: a band the user deletes stays deleted once
// saved. Save is offered after the delete (the deletion is written with it),
// not after the save, and the band is gone after a restart.
JourneyCase {
    name: "Profiles"

    property var deleted: null

    function openProfiles() {
        chooseMenu("Edit", "Device", "Profiles")
        // The menu's editor (the Add window has one of its own).
        var win = find("windowDeviceProfiles", mainWindow)
        waitFor(function () { return win.visible }, "the Device Profiles window opens")
        var editor = waitForName("idDLDeviceProfiles", win)
        waitForStill(editor, "the Device Profiles window stands still")
        return editor
    }

    function test_a_deleted_band_is_saved() {
        startProgram()
        var editor = openProfiles()
        var save = find("saveBtn", editor)
        var manufacturer = find("txtInManuDetail", editor)
        var model = find("txtInModelDetail", editor)
        var band = find("txtInBandDetail", editor)
        clickName("manufactureRow0", editor)
        clickName("modelRow0", editor)
        clickName("bandRow0", editor)
        waitFor(function () { return band.text.trim() !== "" }, "a band is shown")
        deleted = [manufacturer.text.trim(), model.text.trim(), band.text.trim()]
        verify(appController.checkExistModel(deleted[0], deleted[1], deleted[2]), "the band is in the library")
        verify(!save.enabled, "nothing to save before the delete")

        clickName("deleteBtn", editor)
        answerMessage("OK", "Are you sure to delete this item?")
        waitFor(function () { return !appController.checkExistModel(deleted[0], deleted[1], deleted[2]) },
                "the band is deleted")
        verify(save.enabled, "the deletion is saved with Save")

        clickName("saveBtn", editor)
        clickName("btnOK")
        waitFor(function () { return !save.enabled }, "nothing is left to save once the deletion is saved")
        verify(!appController.checkExistModel(deleted[0], deleted[1], deleted[2]))
    }

    function test_b_deletion_lasts() {
        verify(deleted !== null, "a band was deleted")
        restartProgram()
        verify(!appController.checkExistModel(deleted[0], deleted[1], deleted[2]), "the band stays deleted")
    }
}
