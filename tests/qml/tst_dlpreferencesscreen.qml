import QtQuick 2.15
import QtTest 1.2
import "harness"

// The Preferences window inside a stand-in host: opening, size and centring,
// the update mode, the installer folder (typed, browsed, refused), Apply,
// closing with and without changes, folding, and that nothing but the two
// preference fields of the edit copy is written.
SpectrallTestCase {
    id: testCase
    name: "DLPreferencesScreen"
    when: windowShown
    visible: true
    width: 900
    height: 700

    MonitorTestScope { id: scope }

    property var prefs: null
    readonly property var copy: appController.preferenceCopy

    function child(name) {
        var found = find(prefs, name)
        verify(found !== null, "no " + name)
        return found
    }

    function open() {
        scope.windowPreferencesScreen.visible = true
        prefs.visible = true
    }

    function typeFolder(text) {
        var field = child("txtInSavePath")
        field.forceActiveFocus()
        field.selectAll()
        field.remove(0, field.length)
        field.insert(0, text)
        keyClick(Qt.Key_Return)
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
        copy.isAutoCheckVersion = 1
        copy.directorSaveKLVSPL = "/srv/old"
        copy.passString = "hash"
        copy.editFunction = 1
        copy.deviceList = 1
        copy.monitor = 1
        scope.isShowModalWindow = 0
        scope.windowPreferencesScreen.visible = false
        scope.windowPreferencesScreen.isCheckOnClosing = true
        prefs = scope.create("DLPreferencesScreen", { width: 700, height: 600, visible: false })
        verify(prefs !== null)
    }

    function cleanup() {
        // The edit copy keeps no other field changed, whatever the case did.
        compare(copy.passString, "hash")
        compare(copy.editFunction, 1)
        compare(copy.deviceList, 1)
        compare(copy.monitor, 1)
        prefs.destroy()
        wait(0)
    }

    function test_openingRefreshesTheCopy() {
        prefs.isChanged = true
        appController._clearCalls()
        open()
        verify(appController._calls().indexOf("getPreferenceInfor") >= 0)
        verify(!prefs.isChanged)
        compare(child("txtInSavePath").text, "/srv/old")
        verify(!child("applyBtn").enabled)
        verify(child("rbUpdateAuto").checked)
        verify(!child("rbUpdateManual").checked)
    }

    function test_sizeAndCentring_data() {
        return [
            { tag: "tall screen", screen: { x: 0, y: 0, width: 1920, height: 1080 }, h: 710, x: 610, y: 185 },
            { tag: "low screen", screen: { x: 1920, y: 0, width: 1280, height: 600 }, h: 600, x: 1920 + 290, y: 0 }
        ]
    }

    function test_sizeAndCentring(data) {
        appController.selectedScreen = data.screen
        open()
        compare(scope.windowPreferencesScreen.height, data.h)
        compare(scope.windowPreferencesScreen.x, data.x)
        compare(scope.windowPreferencesScreen.y, data.y)
    }

    function test_updateMode() {
        open()
        mouseClick(child("rbUpdateAuto"))
        verify(!prefs.isChanged)
        mouseClick(child("rbUpdateManual"))
        compare(copy.isAutoCheckVersion, 0)
        verify(prefs.isChanged)
        verify(child("rbUpdateManual").checked)
        mouseClick(child("rbUpdateAuto"))
        compare(copy.isAutoCheckVersion, 1)
        verify(child("rbUpdateAuto").checked)
        verify(!child("rbUpdateManual").checked)
        verify(child("applyBtn").enabled)
    }

    function test_typedFolder_data() {
        return [
            { tag: "valid", text: "/srv/inst", stored: "/srv/inst", changed: true, message: false },
            { tag: "blanks only", text: "  /srv/old ", stored: "/srv/old", changed: false, message: false, allValid: true },
            { tag: "invalid", text: "nowhere", stored: "/srv/old", changed: false, message: true }
        ]
    }

    function test_typedFolder(data) {
        if (data.allValid)
            appController.returns = { checkPathDir: true }
        open()
        typeFolder(data.text)
        compare(copy.directorSaveKLVSPL, data.stored)
        compare(prefs.isChanged, data.changed)
        compare(prefs.confirmDlObj !== null, data.message)
        if (data.message) {
            compare(prefs.confirmDlObj.title, "Close Preferences")
            compare(prefs.confirmDlObj.message, "This file path isn't correct")
            compare(prefs.confirmDlObj.btnCancelVisible, false)
            compare(child("txtInSavePath").text, data.text)
            var box = prefs.confirmDlObj
            box.accepted()
            compare(child("txtInSavePath").text, "/srv/old")
            waitDestroyed(box, "the answered message is destroyed")
            compare(prefs.confirmDlObj, null)
        }
    }

    function test_refusedFolderQuietCases_data() {
        return [{ tag: "hidden while editing", hide: true }, { tag: "locked", lock: true }]
    }

    function test_refusedFolderQuietCases(data) {
        open()
        var field = child("txtInSavePath")
        field.forceActiveFocus()
        field.text = "nowhere"
        if (data.lock)
            scope.isShowModalWindow = 2
        if (data.hide)
            scope.windowPreferencesScreen.visible = false
        prefs.finishFolderEditing()
        compare(prefs.confirmDlObj, null)
        compare(field.text, data.hide ? "/srv/old" : "nowhere")
        compare(copy.directorSaveKLVSPL, "/srv/old")
    }

    function test_browseAndChosenFolder() {
        open()
        compare(prefs.folderUrl("/srv/inst"), "file:///srv/inst")
        var dialog = child("fdlgSavePath")
        dialog.folder = "file:///srv/inst"
        dialog.accepted()
        compare(child("txtInSavePath").text, "/srv/inst")
        compare(copy.directorSaveKLVSPL, "/srv/inst")
        verify(prefs.isChanged)
    }

    function test_apply_data() {
        return [{ tag: "saved", result: true }, { tag: "save fails", result: false }]
    }

    function test_apply(data) {
        appController.returns = { savePreferenceInfo: data.result }
        open()
        mouseClick(child("rbUpdateManual"))
        mouseClick(child("applyBtn"))
        compare(appController._callsTo("savePreferenceInfo").length, 1)
        compare(prefs.isChanged, !data.result)
        compare(prefs.confirmDlObj !== null, !data.result)
    }

    function test_closing_data() {
        return [
            { tag: "no change", change: false, answer: "", closed: true },
            { tag: "change, Cancel", change: true, answer: "rejected", closed: false },
            { tag: "change, OK", change: true, answer: "accepted", closed: true },
            // A folder typed without Return is an edit as well.
            { tag: "typed folder, Cancel", typed: true, answer: "rejected", closed: false },
            { tag: "typed folder, OK", typed: true, answer: "accepted", closed: true }
        ]
    }

    function test_closing(data) {
        open()
        if (data.change)
            mouseClick(child("rbUpdateManual"))
        if (data.typed) {
            child("txtInSavePath").forceActiveFocus()
            keySequence("ctrl+a")
            keyClick(Qt.Key_Slash)
            keyClick(Qt.Key_T)
            verify(child("applyBtn").enabled, "a typed folder can be applied")
        }
        mouseClick(child("closeBtn"))
        if (data.answer !== "") {
            var box = prefs.confirmDlObj
            compare(box.message, "Do you want to close window without applying?")
            box[data.answer]()
            waitDestroyed(box, "the answered question is destroyed")
        }
        compare(appController._callsTo("windowPreferencesScreen.close").length, data.closed ? 1 : 0)
        compare(scope.windowPreferencesScreen.visible, !data.closed)
        compare(prefs.isChanged, !!data.change && !data.closed)
        if (data.closed)
            verify(!scope.windowPreferencesScreen.isCheckOnClosing)
    }

    function test_fold() {
        open()
        mouseClick(child("imgTooglePreference"))
        verify(prefs.isMinimized)
        compare(scope.windowPreferencesScreen.height, child("titleBar").height)
        verify(!child("applyBtn").visible)
        verify(!child("closeBtn").visible)
        compare(String(child("imgTooglePreference").source), "qrc:/resource/Double_Down.png")
        mouseClick(child("imgTooglePreference"))
        verify(!prefs.isMinimized)
        verify(child("applyBtn").visible)
        compare(scope.windowPreferencesScreen.height, 710)
    }

    function test_texts() {
        compare(child("txtHeaderTitle").text, "Preferences Screen")
        compare(prefs.subApplyButton, "Apply")
        compare(prefs.subCloseButton, "Close")
        compare(child("btnSavePath").buttonText, "Browse")
        switchLanguage("japanese")
        compare(child("txtHeaderTitle").text, qsTranslate("Setting", "Preferences Screen"))
        compare(prefs.subApplyButton, qsTranslate("DLPreferencesScreen", "Apply"))
        switchLanguage("english")
        compare(child("txtHeaderTitle").text, "Preferences Screen")
    }
}
