import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Tags window: name rules, add, rename, recolour, delete, the duplicate
// box and its lock, the selection across reloads, chip looks, collapsing.
DeviceListTestCase {
    name: "SWAddTag"

    property var panel: null

    function makePanel(tagList) {
        makeTab([])
        appController._setTags(tagList === undefined ? [
            { tagID: 1, tagName: "Stage", tagColor: "#ff0000" },
            { tagID: 2, tagName: "Drums", tagColor: "#00ff00" },
            { tagID: 3, tagName: "Backup", tagColor: "#f1bd3f", tagBackup: true },
            { tagID: 4, tagName: "Vocals", tagColor: "#0000ff" } ] : tagList)
        harness.sideSource = "qrc:/SWAddTag.qml"
        tryVerify(function () { return harness.side !== null })
        panel = harness.side
        panel.width = 420
        panel.height = 450
        panel.parentWindow = harness.windowTags
        waitForRendering(panel)
        appController._clearCalls()
        return panel
    }

    function field() { return findIn(panel, "textInput") }
    function chip(id) { return findIn(panel, "tag_" + id) }

    function test_nameBytes_data() {
        return [
            { tag: "six kana", start: "", text: "あいうえおか", result: "あいうえおか" },
            { tag: "a seventh kana is undone", start: "あいうえおか", text: "あいうえおかき", result: "あいうえおか" },
            { tag: "25 single-byte characters keep 20", start: "", text: "abcdefghijklmnopqrstuvwxy", result: "abcdefghijklmnopqrst" },
            { tag: "a paste over 20 bytes is undone whole", start: "ab", text: "ああああああああ", result: "ab" }
        ]
    }

    function test_nameBytes(data) {
        makePanel()
        field().text = data.start
        field().text = data.text
        compare(field().text, data.result)
    }

    function test_nameValidity_data() {
        return [
            { tag: "backup", text: "backup", valid: false },
            { tag: "BACKUP with spaces", text: " BACKUP ", valid: false },
            { tag: "blank", text: "   ", valid: false },
            { tag: "BACKUPS", text: "BACKUPS", valid: true },
            { tag: "with spaces", text: " Keys ", valid: true }
        ]
    }

    function test_nameValidity(data) {
        makePanel()
        field().text = data.text
        compare(findIn(panel, "tagName").isValidName, data.valid)
    }

    function test_buttonsEnabled_data() {
        return [
            { tag: "nothing chosen, valid", choose: false, text: "New", add: true, ok: false, del: false },
            { tag: "nothing chosen, invalid", choose: false, text: "", add: false, ok: false, del: false },
            { tag: "chosen, valid", choose: true, text: "New", add: false, ok: true, del: true },
            { tag: "chosen, invalid", choose: true, text: "backup", add: false, ok: false, del: true }
        ]
    }

    function test_buttonsEnabled(data) {
        makePanel()
        if (data.choose)
            mouseClick(chip(2))
        field().text = data.text
        compare(findIn(panel, "addTag").enabled, data.add)
        compare(findIn(panel, "okTag").enabled, data.ok)
        compare(findIn(panel, "deleteTag").enabled, data.del)
    }

    function test_addANewTag() {
        makePanel()
        panel.lastBox = null
        field().text = " Keys "
        findIn(panel, "colorWindowTags").colorMain = "#123456"
        mouseClick(findIn(panel, "addTag"))
        compare(appController._callsTo("addTagToTagList"), [[" Keys ", "#123456"]])
        compare(appController.tagRecords.length, 5)
        compare(appController.tagRecords[4].tagName, "Keys")
        compare(field().text, "")
        compare(String(findIn(panel, "colorPicker").color), "#fab44b")
        verify(chip(5) !== null)
        compare(panel.lastBox, null)
    }

    function test_addADuplicate() {
        makePanel()
        field().text = "Drums"
        mouseClick(findIn(panel, "addTag"))
        var box = panel.lastBox
        verify(box !== null)
        compare(box.title, "Duplicate name")
        compare(box.message, "Same name already in use")
        compare(box.btnCancelVisible, false)
        compare(field().text, "")
        compare(panel.isLockScreen, true)
        compare(harness.isShowModalWindow, 1)
        box.accepted()
        compare(panel.isLockScreen, false)
        compare(harness.isShowModalWindow, 0)
    }

    function test_okOnADuplicateKeepsTheEditor() {
        makePanel()
        mouseClick(chip(2))
        field().text = "Stage"
        mouseClick(findIn(panel, "okTag"))
        compare(appController._callsTo("editTagOnTagList"), [[2, "Stage", "#00ff00"]])
        verify(panel.lastBox !== null)
        compare(panel.tagChoosen, 1)
        compare(panel.idTag, 2)
        compare(field().text, "Stage")
        verify(field().activeFocus)
        // While the box is up OK and Delete take no click.
        compare(findIn(panel, "okTag").enabled, false)
        compare(findIn(panel, "deleteTag").enabled, false)
        panel.lastBox.accepted()
        compare(findIn(panel, "deleteTag").enabled, true)
    }

    function test_okWithANewColourOnly() {
        makePanel()
        mouseClick(chip(4))
        compare(field().text, "Vocals")
        findIn(panel, "colorWindowTags").colorMain = "#abcdef"
        mouseClick(findIn(panel, "okTag"))
        compare(appController._callsTo("editTagOnTagList"), [[4, "Vocals", "#abcdef"]])
        compare(appController.tagRecords[3].tagColor, "#abcdef")
        compare(panel.tagChoosen, -1)
        compare(panel.idTag, -1)
        compare(field().text, "")
    }

    // A rename as the user gives it: the controller answers it and sends no
    // list change; the chip shows the new name and colour of its tag.
    function test_renameShownOnItsChip() {
        makePanel()
        mouseClick(chip(2))
        field().text = "Horns"
        findIn(panel, "colorWindowTags").colorMain = "#123456"
        mouseClick(findIn(panel, "okTag"))
        compare(appController._callsTo("editTagOnTagList"), [[2, "Horns", "#123456"]])
        compare(panel.lastBox, null)
        compare(findIn(chip(2), "txtTagText").text, "Horns")
    }

    function test_delete() {
        makePanel()
        mouseClick(chip(2))
        mouseClick(findIn(panel, "deleteTag"))
        compare(appController._callsTo("deleteTagOnTagList"), [[2]])
        compare(panel.tagChoosen, -1)
        compare(panel.idTag, -1)
        compare(field().text, "")
        compare(find(panel, "tag_2"), null)
    }

    function test_fullListDisablesAdd() {
        var many = []
        for (var i = 1; i <= 100; ++i)
            many.push({ tagID: i, tagName: "T" + i })
        makePanel(many)
        compare(panel.currentNumberTag, 100)
        field().text = "One more"
        compare(findIn(panel, "addTag").enabled, false)
        mouseClick(findIn(panel, "addTag"))
        compare(appController._callsTo("addTagToTagList"), [])
        compare(field().text, "One more")
    }

    function test_selectionFollowsItsTagAcrossReloads() {
        makePanel()
        mouseClick(chip(4))
        compare(panel.tagChoosen, 3)
        // Another tag goes: the chosen one moves up by one.
        appController.deleteTagOnTagList(2)
        compare(panel.idTag, 4)
        compare(panel.tagChoosen, 2)
        // A new project: nothing stays chosen.
        appController.refreshProjectChanged()
        compare(panel.idTag, -1)
        compare(panel.tagChoosen, -1)
    }

    function test_chosenTagGoneClearsTheSelection() {
        makePanel()
        mouseClick(chip(4))
        appController.tagRecords = appController.tagRecords.slice(0, 3)
        appController.tagListChanged()
        compare(panel.idTag, -1)
        compare(panel.tagChoosen, -1)
        compare(findIn(panel, "deleteTag").enabled, false)
    }

    function test_highlight_data() {
        return [
            { tag: "nothing chosen", choose: -1, chip: 1, shadow: false, dim: false },
            { tag: "the chosen chip", choose: 2, chip: 2, shadow: true, dim: false },
            { tag: "another chip", choose: 2, chip: 1, shadow: false, dim: true },
            { tag: "the backup chip", choose: -1, chip: 3, shadow: true, dim: true }
        ]
    }

    function test_highlight(data) {
        makePanel()
        if (data.choose !== -1)
            mouseClick(chip(data.choose))
        compare(findIn(chip(data.chip), "tagShadow").visible, data.shadow)
        compare(findIn(chip(data.chip), "recTagItemBackground").visible, data.dim)
    }

    function test_backupChipCannotBeChosen() {
        makePanel()
        mouseClick(chip(3))
        compare(panel.tagChoosen, -1)
        compare(field().text, "")
    }

    function test_clickBesideTheChipsClearsTheSelection() {
        makePanel()
        mouseClick(chip(2))
        mouseClick(findIn(panel, "maTagArea"), 3, 20)
        compare(panel.tagChoosen, -1)
        compare(field().text, "Drums")
        compare(findIn(panel, "addTag").enabled, true)
    }

    function test_colourPickShowsAtOnce() {
        makePanel()
        mouseClick(findIn(panel, "maColorPicker"))
        var colourWindow = findIn(panel, "windowAddTag_Color")
        compare(colourWindow.visible, true)
        findIn(panel, "colorWindowTags").colorMain = "#336699"
        compare(String(findIn(panel, "colorPicker").color), "#336699")
        findIn(panel, "colorWindowTags").close()
        compare(colourWindow.visible, false)
        compare(harness.isShowModalWindow, 0)
    }

    function test_collapseSurvivesClosing() {
        makePanel()
        mouseClick(findIn(panel, "maShowContent"))
        compare(harness.windowTags.height, findIn(panel, "titleBar").height)
        compare(findIn(panel, "okTag").visible, false)
        mouseClick(findIn(panel, "maClose"))
        panel.visible = false
        panel.visible = true
        compare(findIn(panel, "imgAddTagShowContentButton").source, "qrc:/resource/Double_Down.png")
        mouseClick(findIn(panel, "maShowContent"))
        compare(harness.windowTags.height, 450)
        compare(findIn(panel, "okTag").visible, true)
    }

    function test_closeSignal() {
        makePanel()
        var closed = 0
        panel.close.connect(function () { ++closed })
        mouseClick(findIn(panel, "maClose"))
        compare(closed, 1)
    }

    function test_titleBarMovesTheWindow() {
        makePanel()
        var bar = findIn(panel, "maTitleBar")
        mousePress(bar, 50, 10)
        mouseMove(bar, 80, 20)
        mouseRelease(bar, 80, 20)
        compare(harness.windowTags.x, 30)
        compare(harness.windowTags.y, 10)
    }
}
