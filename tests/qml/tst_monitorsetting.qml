import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The Monitor setting window inside a stand-in host: showing and hiding,
// Save and Revert, closing and collapsing, the page list (selection for
// deletion, check boxes, renaming, delete and add) and the look sections.
SpectrallTestCase {
    id: testCase
    name: "DLMonitorSetting"
    when: windowShown
    visible: true
    width: 900
    height: 760

    MonitorWindowsScope { id: scope }

    property var dlg: null
    readonly property var host: scope.windowMonitorSetting

    function child(name) {
        var found = find(dlg, name)
        verify(found !== null, "no " + name)
        return found
    }

    function makePages(ids) {
        var pages = []
        for (var i = 0; i < ids.length; ++i)
            pages.push(MonitorTabRecords.page(ids[i], "Page " + ids[i], true))
        appController.settingPages = pages
    }

    function open() {
        host.visible = true
        tryVerify(function () { return dlg.visible })
        waitForRendering(dlg)
    }

    function hide() {
        host.visible = false
        tryVerify(function () { return !dlg.visible })
    }

    function list() { return child("lvMonitorPageNameList") }

    function row(index) {
        var view = list()
        view.positionViewAtIndex(index, 0)
        var item = find(view.contentItem, "recFrequencyItem" + index)
        verify(item !== null, "no row " + index)
        return item
    }

    function rowIndexOf(id) {
        for (var i = 0; i < appController.settingPages.length; ++i)
            if (appController.settingPages[i].id === id)
                return i
        return -1
    }

    function clickRow(id, ctrl) {
        var item = row(rowIndexOf(id))
        // Left of the check box: the row's own click area.
        mouseClick(item, 3, item.height / 2, Qt.LeftButton, ctrl ? Qt.ControlModifier : Qt.NoModifier)
    }

    // Answers the open box; an answered box is destroyed.
    function answer(accept) {
        var box = dlg.confirmDlObj
        verify(box !== null, "no message")
        if (accept)
            box.accepted()
        else
            box.rejected()
        verify(!box.visible)
        waitDestroyed(box, "the answered box is destroyed")
    }

    function init() {
        appController._reset()
        // The controller's answers on a new project's Monitor tab.
        appController._situation = "a new project, Monitor tab"
        appController.pageRecordFactory = function (id, name, checked) { return MonitorTabRecords.page(id, name, checked) }
        makePages([1, 2, 3])
        scope.isShowModalWindow = 0
        host.visible = false
        host.x = 0
        host.y = 0
        host.isSave = false
        host.isRevert = false
        dlg = scope.create("DLMonitorSetting", { width: 400, height: 700 })
        verify(dlg !== null)
    }

    function cleanup() {
        if (dlg.confirmDlObj)
            dlg.confirmDlObj.visible = false
        host.visible = false
        dlg.destroy()
        wait(0)
    }

    // ---- Frame ----

    function test_showing_data() {
        return [
            { tag: "new project", bg: "", style: 0, vertical: true, color: false, revert: false, page: 2,
              styleText: "Center", file: "", verBorder: "#ffffff", horBorder: "#646b6f" },
            { tag: "tiled picture, horizontal", bg: "file:///srv/pics/a.png", style: 2, vertical: false, color: true,
              revert: true, page: 3, styleText: "Tile", file: "/srv/pics/a.png", verBorder: "#646b6f", horBorder: "#ffffff" }
        ]
    }

    function test_showing(data) {
        appController.returns = { getBgImgOfMonitor: data.bg, getTypeDisplayBgImgOfMonitor: data.style,
                                  getOrientationOfMonitor: data.vertical, getBgColorOfMonitor: data.color,
                                  getCurrentPageIdOfMonitor: data.page, getRevertStatus: data.revert }
        open()
        compare(list().count, 3)
        compare(host.bgUrl, data.bg)
        compare(host.typeDisplayBgImg, data.style)
        compare(host.orientation, data.vertical)
        compare(host.bgColor, data.color ? 1 : 0)
        compare(dlg.currentPageID, data.page)
        compare(child("txtBgStyleCombobox").text, data.styleText)
        compare(child("txtFileUrl").text, data.file)
        compare(child("imgDeleteBgImage").visible, data.file !== "")
        compare(child("btnRevert").enabled, data.revert)
        compare(String(child("txtBtnRevert").color), data.revert ? "#ffffff" : "#7b8184")
        compare(appController._callsTo("getRevertStatus").pop()[0], data.page)
        compare(String(child("recOrientationVerOut").border.color), data.verBorder)
        compare(String(child("recOrientationVerIn").border.color), data.verBorder)
        compare(String(child("recOrientationHorOut").border.color), data.horBorder)
        compare(String(child("recOrientationHorIn").border.color), data.horBorder)
    }

    function test_hidingClosesThePopupAndUnlocks() {
        open()
        mouseClick(child("addMoinitor"))
        verify(child("menuAddMonitorPopup").visible)
        verify(dlg.isLockScreen)
        hide()
        verify(!child("menuAddMonitorPopup").visible)
        verify(!dlg.isLockScreen)
    }

    // Save keeps its frame and label under their names, the label at the
    // window's text size rather than the small size of a tool bar button.
    function test_saveKeepsItsParts() {
        open()
        var save = child("btnSave")
        verify(dlg.bgSave === save.background)
        verify(dlg.txtBtnSave === child("txtBtnSave"))
        compare(dlg.txtBtnSave.text, "Save")
        compare(dlg.txtBtnSave.font.pixelSize, scope.normalFontSize)
    }

    function test_saveAndRevert() {
        var revertStatus = false
        appController.returns = { getRevertStatus: function () { return revertStatus } }
        open()
        verify(!child("btnRevert").enabled)
        // A disabled Revert takes no click.
        mouseClick(child("btnRevert"))
        compare(appController._callsTo("windowMonitorSetting.isRevert").length, 0)

        mouseClick(child("btnSave"))
        mouseClick(child("btnSave"))
        compare(appController._callsTo("windowMonitorSetting.isSave"), [[true], [false]])
        verify(child("btnRevert").enabled)

        // Entering and leaving Revert reads the status again.
        revertStatus = true
        mouseMove(child("btnRevert"), 5, 5)
        mouseClick(child("btnRevert"))
        compare(appController._callsTo("windowMonitorSetting.isRevert"), [[true]])
        revertStatus = false
        mouseMove(dlg, 5, 200)
        verify(!child("btnRevert").enabled)
    }

    function test_closing() {
        open()
        // Locked: the close and collapse icons do nothing.
        dlg.lockScreenSet = true
        mouseClick(child("imgMonitorSettingCloseButton"))
        mouseClick(child("imgMonitorSettingShowListButton"))
        verify(host.visible)
        compare(dlg.windowHeight, 700)
        dlg.lockScreenSet = false

        // The system's close while the add pop-up is open keeps the window.
        mouseClick(child("addMoinitor"))
        dlg.onClosing()
        verify(host.visible)
        dlg.closeAddPopup()

        host.isCheckOnClosing = true
        mouseClick(child("imgMonitorSettingCloseButton"))
        verify(!host.visible)
        verify(!host.isCheckOnClosing)
    }

    function test_collapseSequence() {
        open()
        var icon = child("imgMonitorSettingShowListButton")
        mouseClick(icon)
        compare(dlg.windowHeight, child("titleBar").height)
        compare(String(icon.source), "qrc:/resource/Double_Down.png")
        // Closed and opened again: the window is whole again; the icon stays.
        mouseClick(child("imgMonitorSettingCloseButton"))
        open()
        compare(dlg.windowHeight, 700)
        compare(String(icon.source), "qrc:/resource/Double_Down.png")
        mouseClick(icon)
        compare(dlg.windowHeight, 700)
        compare(String(icon.source), "qrc:/resource/Double_Up.png")
        mouseClick(icon)
        compare(dlg.windowHeight, child("titleBar").height)
    }

    function test_dragMovesTheHost() {
        open()
        host.x = 10
        host.y = 20
        var bar = child("titleDragArea")
        mousePress(bar, 50, 10)
        mouseMove(bar, 80, 15)
        mouseRelease(bar, 80, 15)
        compare(host.x, 40)
        compare(host.y, 25)
    }

    // ---- Selection for deletion ----

    function test_selection_data() {
        return [
            { tag: "one page: nothing", pages: [1], start: "", clicks: [[1, false]], expect: "" },
            { tag: "two pages: Ctrl adds nothing", pages: [1, 2], start: "", clicks: [[1, false], [2, true]], expect: "1:" },
            { tag: "plain click on a selected row", pages: [3, 5, 7], start: "", clicks: [[3, false], [7, true], [3, false]], expect: "7:" },
            { tag: "then an unselected row", pages: [3, 5, 7], start: "", clicks: [[3, false], [7, true], [3, false], [5, false]], expect: "5:" },
            { tag: "minus the first", pages: [5, 15, 20], start: "", clicks: [[5, false], [15, true], [5, true]], expect: "15:" },
            { tag: "minus the first, other order", pages: [5, 15, 20], start: "", clicks: [[15, false], [5, true], [5, false]], expect: "15:" },
            { tag: "the last one deselected", pages: [1, 2, 3], start: "", clicks: [[2, false], [2, true]], expect: "" }
        ]
    }

    function test_selection(data) {
        makePages(data.pages)
        open()
        for (var i = 0; i < data.clicks.length; ++i)
            clickRow(data.clicks[i][0], data.clicks[i][1])
        compare(dlg.monitorPageIDArray, data.expect)
        var count = data.expect.split(":").filter(function (s) { return s !== "" }).length
        compare(dlg.numCheckedForDelete, count)
        compare(child("deleteMonitor").enabled, count > 0)
        if (data.tag === "the last one deselected")
            compare(list().currentIndex, -1)
        for (var j = 0; j < data.pages.length; ++j) {
            var shown = find(row(j), "recMonitorPageListRowItem").visible
            compare(shown, data.expect.indexOf(data.pages[j] + ":") === 0 || data.expect.indexOf(":" + data.pages[j] + ":") >= 0)
        }
    }

    function test_selectionAfterReloadAndProjectLoad() {
        makePages([1, 2, 3, 4])
        open()
        clickRow(2, false)
        clickRow(3, true)
        compare(dlg.monitorPageIDArray, "2:3:")
        // Page 2 went away: the selection keeps only what is listed.
        appController.settingPages = appController.settingPages.filter(function (p) { return p.id !== 2 })
        appController.pageChanged()
        compare(dlg.monitorPageIDArray, "3:")
        compare(dlg.numCheckedForDelete, 1)
        // Another project: nothing stays selected.
        appController.refreshProjectChanged()
        compare(dlg.monitorPageIDArray, "")
        compare(dlg.numCheckedForDelete, 0)
        verify(!child("deleteMonitor").enabled)
    }

    // ---- Check boxes ----

    function test_checkAll() {
        open()
        var box = child("recCheckBoxAllCheck")
        verifyCentredInItsHeader(box)
        mouseClick(box)
        compare(appController._callsTo("checkChange"), [[false, 1], [false, 2], [false, 3]])
        compare(dlg.numChecked, 0)
        verify(appController.settingPages.every(function (p) { return !p.checked }))
        appController._clearCalls()
        mouseClick(box)
        compare(appController._callsTo("checkChange"), [[true, 1], [true, 2], [true, 3]])
        compare(dlg.numChecked, 3)
    }

    function test_rowCheck_data() {
        return [
            { tag: "unchecking the only checked", checked: [true, false, false], click: 0,
              calls: [[false, 1], [false, 2], [false, 3], [false, 1]], tick: false },
            { tag: "checking the last unchecked", checked: [true, true, false], click: 2, firstAllOff: true,
              calls: [[true, 1], [true, 2], [true, 3], [true, 3]], tick: true },
            { tag: "one of several", checked: [true, true, false], click: 1, calls: [[false, 2]], tick: false }
        ]
    }

    function test_rowCheck(data) {
        for (var i = 0; i < 3; ++i)
            appController.settingPages[i].checked = data.checked[i]
        open()
        if (data.firstAllOff) {
            // The header starts ticked; untick it first so that it can tick again.
            mouseClick(child("recCheckBoxAllCheck"))
            for (var k = 0; k < 3; ++k)
                appController.settingPages[k].checked = data.checked[k]
        }
        appController._clearCalls()
        mouseClick(find(row(data.click), "rowCheckBox"))
        compare(appController._callsTo("checkChange"), data.calls)
        compare(String(child("imgCheckedAllState").source) !== "", data.tick)
    }

    // ---- Renaming ----

    function test_rename_data() {
        return [
            { tag: "trimmed", typed: " Stage ", call: "Stage" },
            { tag: "exact duplicate", typed: "Page 3", message: "Duplicate name", shown: "Page 1" },
            { tag: "other letter case", typed: "page 3", call: "page 3" },
            { tag: "blanks", typed: "   ", message: "Monitor's name is invalid", width: 380, shown: "Page 1" },
            { tag: "unchanged", typed: "Page 1", call: "Page 1" }
        ]
    }

    function test_rename(data) {
        open()
        var field = find(row(0), "txtInputColumnName")
        mouseClick(field)
        verify(field.activeFocus)
        field.selectAll()
        field.remove(0, field.length)
        field.insert(0, data.typed)
        keyClick(Qt.Key_Return)
        if (data.call !== undefined) {
            compare(appController._callsTo("editPage"), [[1, data.call]])
            compare(appController.settingPages[0].pageName, data.call)
        } else {
            compare(appController._callsTo("editPage").length, 0)
            compare(dlg.confirmDlObj.title, data.message)
            compare(field.text, data.shown)
            if (data.width)
                compare(dlg.confirmDlObj.dialogWidth, data.width)
            verify(dlg.isLockScreen)
            answer(true)
            verify(!dlg.isLockScreen)
        }
    }

    function test_renameRefusesCharacters() {
        open()
        var field = find(row(0), "txtInputColumnName")
        mouseClick(field)
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < 31; ++i)
            keyClick(Qt.Key_A)
        compare(field.text.length, 30)
        field.insert(field.length > 0 ? 5 : 0, "é")
        verify(field.text.indexOf("é") < 0)
    }

    // ---- Delete and add ----

    function test_deleteFlow() {
        makePages([3, 5, 7])
        open()
        clickRow(3, false)
        clickRow(7, true)
        mouseClick(child("btnDeleteMonitor"))
        compare(dlg.confirmDlObj.title, "Delete monitor")
        answer(false)
        compare(dlg.monitorPageIDArray, "3:7:")
        compare(appController._callsTo("deleteMonitorPages").length, 0)
        mouseClick(child("btnDeleteMonitor"))
        answer(true)
        compare(appController._callsTo("deleteMonitorPages"), [["3:7:"]])
        compare(dlg.monitorPageIDArray, "")
        compare(list().count, 1)
        verify(!dlg.isLockScreen)
    }

    function test_deleteWithNoPage() {
        makePages([1, 2])
        open()
        clickRow(1, false)
        appController.returns = { getNumberOfPagelist: 0 }
        mouseClick(child("btnDeleteMonitor"))
        compare(dlg.confirmDlObj.title, "Add monitor")
        compare(dlg.confirmDlObj.dialogWidth, 400)
        answer(true)
        compare(appController._callsTo("deleteMonitorPages").length, 0)
        compare(dlg.monitorPageIDArray, "1:")
    }

    function test_addProposals_data() {
        return [
            { tag: "no page", ids: [], proposal: "Monitor 01" },
            { tag: "largest 9", ids: [2, 9], proposal: "Monitor 10" },
            { tag: "largest 100", ids: [100], proposal: "Monitor 101" }
        ]
    }

    function test_addProposals(data) {
        makePages(data.ids)
        open()
        mouseClick(child("addMoinitor"))
        verify(child("menuAddMonitorPopup").visible)
        compare(child("ftInput").text, data.proposal)
        dlg.closeAddPopup()
    }

    function test_addAtMaximum() {
        open()
        appController.returns = { getNumberOfPagelist: 100 }
        dlg.addClicked()
        compare(dlg.confirmDlObj.title, "Maximum monitor")
        verify(!child("menuAddMonitorPopup").visible)
        answer(true)
        // With 100 pages the button is dimmed and does not react.
        appController.pageChanged()
        compare(child("addMoinitor").opacity, 0.3)
        verify(!child("addMoinitor").enabled)
    }

    function test_addName_data() {
        return [
            { tag: "blank", typed: "   ", error: "Monitor's name is invalid" },
            { tag: "duplicate", typed: "Page 2", error: "Duplicate name" },
            { tag: "duplicate with blanks", typed: " Page 2 ", error: "Duplicate name" },
            { tag: "valid", typed: "  Stage left ", added: "Stage left" },
            { tag: "other case", typed: "page 2", added: "page 2" }
        ]
    }

    function test_addName(data) {
        open()
        mouseClick(child("addMoinitor"))
        var input = child("ftInput")
        input.text = data.typed
        input.forceActiveFocus()
        keyClick(Qt.Key_Return)
        if (data.added) {
            verify(!child("menuAddMonitorPopup").visible)
            verify(!dlg.isLockScreen)
            compare(appController._callsTo("addPage"), [[data.added]])
            compare(dlg.numPages, 4)
            compare(dlg.numChecked, 4)
            return
        }
        compare(dlg.confirmDlObj.title, data.error)
        verify(!input.enabled)
        // Until the error's OK: OK, Return, Tab and the close icon do nothing.
        mouseClick(child("btnOK"))
        dlg.confirmAdd({ key: Qt.Key_Return })
        dlg.confirmAdd({ key: Qt.Key_Tab })
        mouseClick(child("imgCloseAddMonitorWindow"))
        verify(child("menuAddMonitorPopup").visible)
        compare(appController._callsTo("addPage").length, 0)
        answer(true)
        verify(input.enabled)
        compare(input.text, data.typed)
    }

    // A box made for a question is gone once answered, whichever way, and
    // the window takes clicks again.
    function test_answeredBoxIsDestroyed_data() {
        return [
            { tag: "delete question, Cancel", ask: "delete", accept: false },
            { tag: "delete question, OK", ask: "delete", accept: true },
            { tag: "refused name, OK", ask: "add", accept: true }
        ]
    }

    function test_answeredBoxIsDestroyed(data) {
        open()
        if (data.ask === "delete") {
            clickRow(1, false)
            mouseClick(child("btnDeleteMonitor"))
        } else {
            mouseClick(child("addMoinitor"))
            var input = child("ftInput")
            input.text = "   "
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
        }
        var box = dlg.confirmDlObj
        verify(box !== null && box.visible, "no question")
        answer(data.accept)
        compare(dlg.confirmDlObj, null)
        if (data.ask === "add") {
            verify(child("menuAddMonitorPopup").visible, "back to the name")
            verify(child("ftInput").enabled)
        } else {
            verify(!dlg.isLockScreen)
        }
    }

    function test_addKeys() {
        open()
        mouseClick(child("addMoinitor"))
        var input = child("ftInput")
        input.forceActiveFocus()
        keyClick(Qt.Key_Enter)
        verify(child("menuAddMonitorPopup").visible)
        compare(appController._callsTo("addPage").length, 0)
        input.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(child("btnOK").activeFocus)
        mouseClick(child("btnOK"))
        compare(appController._callsTo("addPage"), [["Monitor 04"]])
    }

    // ---- Look ----

    function test_imageChosen_data() {
        return [
            { tag: "local png", file: "file:///srv/pics/a.png", accepted: true, shown: "/srv/pics/a.png" },
            { tag: "upper-case JPG", file: "file:///srv/pics/B.JPG", accepted: true, shown: "/srv/pics/B.JPG" },
            { tag: "http", file: "http://example.invalid/a.png", accepted: false },
            { tag: "gif", file: "file:///srv/pics/a.gif", accepted: false }
        ]
    }

    function test_imageChosen(data) {
        open()
        appController._clearCalls()
        dlg.imageChosen(data.file, "file:///srv/pics")
        if (data.accepted) {
            compare(host.bgUrl, data.file)
            compare(appController._callsTo("savePathOfFiles"), [["file:///srv/pics"]])
            compare(appController._callsTo("setBgImgOfMonitor"), [[data.file]])
            compare(child("txtFileUrl").text, data.shown)
            verify(child("imgDeleteBgImage").visible)
        } else {
            compare(appController._callsTo("setBgImgOfMonitor").length, 0)
            compare(host.bgUrl, "")
            compare(dlg.confirmDlObj.message, "Only PNG or JPEG files on this computer can be the background image.")
            answer(true)
        }
    }

    function test_removeImage() {
        appController.returns = { getBgImgOfMonitor: "file:///srv/pics/a.png" }
        open()
        verify(child("imgDeleteBgImage").visible)
        mouseClick(child("imgDeleteBgImage"))
        compare(appController._callsTo("setBgImgOfMonitor"), [[""]])
        compare(child("txtFileUrl").text, "")
        verify(!child("imgDeleteBgImage").visible)
    }

    function test_style_data() {
        return [ { tag: "Center", index: 0 }, { tag: "Stretch", index: 1 }, { tag: "Tile", index: 2 } ]
    }

    function test_style(data) {
        open()
        mouseClick(child("recBgStyleCombobox"))
        var menu = child("menuBgStyle")
        tryVerify(function () { return menu.opened })
        var styles = child("lvComboboxPopupBgStyle")
        tryVerify(function () { return find(styles.contentItem, "styleRow" + data.index) !== null })
        var rowItem = find(styles.contentItem, "styleRow" + data.index)
        mouseClick(rowItem)
        compare(appController._callsTo("setTypeDisplayBgImgOfMonitor"), [[data.index]])
        compare(host.typeDisplayBgImg, data.index)
        compare(child("txtBgStyleCombobox").text, data.tag)
        tryVerify(function () { return !menu.visible })
    }

    function test_orientation_data() {
        return [
            { tag: "horizontal", box: "recOrientationHorOut", value: false, ver: "#646b6f", hor: "#ffffff" },
            { tag: "vertical again", box: "recOrientationVerOut", value: true, ver: "#ffffff", hor: "#646b6f" }
        ]
    }

    function test_orientation(data) {
        appController.returns = { getOrientationOfMonitor: true }
        open()
        mouseClick(child(data.box))
        compare(appController._callsTo("setOrientationOfMonitor"), [[data.value]])
        compare(host.orientation, data.value)
        compare(String(child("recOrientationVerOut").border.color), data.ver)
        compare(String(child("recOrientationVerIn").border.color), data.ver)
        compare(String(child("recOrientationHorOut").border.color), data.hor)
        compare(String(child("recOrientationHorIn").border.color), data.hor)
    }

    // A change of language reaches the Monitor setting window through its own handler,
    // which calls its changeTranslator (each asks the controller to
    // retranslate once, as the shared Setting does).
    function test_languageChangeHandler() {
        appController._clearCalls()
        appController.languageChanged()
        compare(appController._callsTo("retranslate").length, 2)
    }
}
