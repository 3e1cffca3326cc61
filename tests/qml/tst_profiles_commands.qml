import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The command buttons of the Device Profiles editor: Close, Save, Clear,
// New Model, Delete, Import and Export with their questions, the file
// reports and the focus guard of the specific-frequency fields.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesCommands"

        function openBand() {
            remember(1, 0, 0)
            open()
        }

        function test_close_without_edits_closes_at_once() {
            openBand()
            ed.isNewModel = false
            clickName("closeBtn")
            verify(!host.visible)
            compare(ed.pendingBox, null)
            verify(!ed.dataChanged && !ed.isDelete && !ed.isNewModel && !ed.isShowingDlg)
            compare(appController._calls().pop(), "cancelModelProfile")
            compare([ed.selectingIndexManufacture, ed.idBand], [-1, -1])
        }

        function test_close_with_edits_asks() {
            openBand()
            ed.dataChanged = true
            clickName("closeBtn")
            verify(host.visible)
            compare(ed.pendingBox.title, "Close device profile")
            compare(ed.pendingBox.message, setting.mtConfirmSavingMsg)
            ed.onClosing()
            answer(false)
            verify(host.visible)
            verify(ed.dataChanged)
            verify(!ed.isShowingDlg)
            compare(field("txtInBandDetail"), "A1")
            clickName("closeBtn")
            answer(true)
            verify(!host.visible)
            verify(!ed.dataChanged)
        }

        function test_close_refused_while_a_box_is_open() {
            openBand()
            ed.isShowingDlg = true
            ed.onClosing()
            verify(host.visible)
            compare(ed.pendingBox, null)
        }

        function test_save_data() {
            return [
                { tag: "library band", temp: false, isNew: false, args: [false, true, "Birch Sound", "KLV-QD6630", "A1"] },
                { tag: "new model", temp: false, isNew: true, args: [true, true, "Birch Sound", "KLV-QD6630", "A1"] },
                { tag: "under a manufacturer", temp: true, isNew: false, args: [true, false, "Birch Sound", "KLV-QD6630", "A1"] }
            ]
        }

        function test_save(data) {
            openBand()
            find("txtInBandDetail").text = "  A1 "
            ed.dataChanged = true
            ed.newTempModel = data.temp
            ed.isNewModel = data.isNew
            clickName("saveBtn")
            compare(ed.pendingBox.title, "Save")
            compare(ed.pendingBox.message, setting.confirmSure)
            answer(true)
            compare(appController._callsTo("saveModelProfile"), [data.args])
            verify(!ed.dataChanged && !ed.newTempModel && !ed.isNewModel && !ed.isDelete && !ed.isShowingDlg)
            compare(appController._callsTo("getManufacture").length > 0, true)
        }

        function test_save_cancelled_ends_composing() {
            openBand()
            ed.dataChanged = true
            ed.newTempModel = true
            clickName("saveBtn")
            answer(false)
            verify(!ed.newTempModel)
            verify(ed.dataChanged)
            compare(appController._callsTo("saveModelProfile"), [])
        }

        function test_clear() {
            openBand()
            ed.newTempModel = true
            clickName("clearBtn")
            verify(!ed.newTempModel, "reset before the question")
            compare(ed.pendingBox.title, "Clear")
            answer(true)
            compare([ed.selectingIndexManufacture, ed.selectingIndexModel, ed.selectingIndexBand], [-1, -1, -1])
            verify(ed.dataChanged)
            verify(!ed.isNewModel)
            compare(appController._calls().pop(), "cancelModelProfile")
            compare(field("txtInManuDetail"), "")
        }

        function test_new_model() {
            openBand()
            clickName("newDeviceBtn")
            verify(ed.isNewModel && !ed.newTempModel && ed.dataChanged)
            compare(field("txtInManuDetail"), "New Manufacturer")
            compare(field("txtInModelDetail"), "New Model")
            compare(field("txtInBandDetail"), "New Band")
            compare(ed.selectingIndexManufacture, -1)
            var order = appController._calls().filter(function (n) { return ["cancelModelProfile", "newModel"].indexOf(n) >= 0 })
            compare(order.slice(-2), ["cancelModelProfile", "newModel"])
            verify(find("saveBtn").enabled)
        }

        function test_delete() {
            openBand()
            find("specFreqItem").idSpec = 4
            clickName("deleteBtn")
            compare(ed.pendingBox.title, "Delete model")
            compare(ed.pendingBox.message, setting.mtValidDeleteItemMsg)
            appController._clearCalls()
            answer(true)
            compare(appController._calls().filter(function (n) { return ["cancelModelProfile", "deleteDeviceInModelProfile"].indexOf(n) >= 0 }).slice(0, 2),
                    ["cancelModelProfile", "deleteDeviceInModelProfile"])
            compare(appController._callsTo("deleteDeviceInModelProfile"), [[20, 1, 1]])
            verify(ed.isDelete)
            compare(find("specFreqItem").idSpec, -1)
            verify(!ed.isShowingDlg)
        }

        function test_import_failure_keeps_editor() {
            openBand()
            ed.dataChanged = true
            ed.isDelete = false
            appController.returns.importModelProfile = function () { appController.errorFromFileManager(0, 5) }
            appController._clearCalls()
            ed.importAccepted("file:///tmp/p.json", "file:///tmp")
            compare(ed.pendingBox.title, setting.ttFileError)
            compare(ed.pendingBox.message, setting.msWrongDataImport)
            compare([ed.selectingIndexManufacture, ed.idBand], [1, 1])
            compare(field("txtInBandDetail"), "A1")
            compare(appController._calls().filter(function (n) { return ["importModelProfile", "savePathOfFiles", "cancelModelProfile", "getManufacture"].indexOf(n) >= 0 }),
                    ["importModelProfile", "savePathOfFiles"])
        }

        function test_import_success_clears_editor() {
            openBand()
            ed.importAccepted("file:///tmp/p.json", "file:///tmp")
            compare(appController._callsTo("importModelProfile"), [["file:///tmp/p.json", false]])
            compare(ed.selectingIndexManufacture, -1)
            verify(ed.dataChanged)
            compare(appController._callsTo("savePathOfFiles"), [["file:///tmp"]])
        }

        function test_import_asks_first_when_save_enabled() {
            openBand()
            ed.dataChanged = true
            clickName("importBtn")
            compare(ed.pendingBox.title, "Close device profile")
            answer(false)
            verify(!find("dldpImport").visible)
            verify(ed.dataChanged)
        }

        function test_export_data() {
            return [
                { tag: "composing", temp: true, isNew: false, file: "file:///tmp/out", args: ["file:///tmp/out.json", true, false] },
                { tag: "library band", temp: false, isNew: false, file: "file:///tmp/out.json", args: ["file:///tmp/out.json", false, false] },
                { tag: "new model", temp: false, isNew: true, file: "file:///tmp/a.b/out", args: ["file:///tmp/a.b/out.json", true, false] }
            ]
        }

        function test_export(data) {
            openBand()
            ed.newTempModel = data.temp
            ed.isNewModel = data.isNew
            var dialog = find("dldpExport")
            dialog.files = [data.file]
            dialog.folder = "file:///tmp"
            dialog.accepted()
            compare(appController._callsTo("exportModelProfile"), [data.args])
            compare(appController._callsTo("savePathOfFiles"), [["file:///tmp"]])
        }

        function test_file_reports_data() {
            return [
                { tag: "cannot open", error: true, id: 0, code: 1, title: "File Error", message: "Can't open file!" },
                { tag: "empty", error: true, id: 0, code: 2, title: "File Error", message: "Data is empty!" },
                { tag: "extension", error: true, id: 0, code: 4, title: "File Error", message: "Invalid format. Please choose a correct format" },
                { tag: "data", error: true, id: 0, code: 5, title: "File Error", message: "Data maybe wrong!" },
                { tag: "other code", error: true, id: 0, code: 3, title: "", message: "" },
                { tag: "menu's file", error: true, id: 1, code: 1, title: "", message: "" },
                { tag: "exported", error: false, id: 0, code: 7, title: "Done", message: "Export success!" },
                { tag: "menu's export", error: false, id: 1, code: 7, title: "", message: "" }
            ]
        }

        function test_file_reports(data) {
            open()
            if (data.error)
                appController.errorFromFileManager(data.id, data.code)
            else
                appController.processSuccess(data.id, data.code)
            if (data.title === "") {
                compare(ed.pendingBox, null)
                return
            }
            compare(ed.pendingBox.title, data.title)
            compare(ed.pendingBox.message, data.message)
            if (data.error)
                verify(!ed.pendingBox.btnCancelVisible)
            verify(!ed.isShowingDlg)
        }

        // A Start field of a specific-frequency row is being edited when a
        // command is clicked: the guarded ones take its old text back.
        function test_focus_guard_data() {
            return [
                { tag: "Close", button: "closeBtn", outcome: "revert" },
                { tag: "Clear", button: "clearBtn", outcome: "revert" },
                { tag: "New Model", button: "newDeviceBtn", outcome: "revert" },
                { tag: "Delete", button: "deleteBtn", outcome: "revert" },
                { tag: "Import", button: "importBtn", outcome: "revert" },
                { tag: "Save", button: "saveBtn", outcome: "check" },
                { tag: "Export", button: "exportBtn", outcome: "check" }
            ]
        }

        function test_focus_guard(data) {
            openBand()
            ed.dataChanged = true
            var rows = find("specFreqItem")
            rows.model = [{ id: 1, type: 0, freqStart: 500, freqEnd: -1 }]
            var input = null
            tryVerify(function () { input = findChild(rows.parent, "txtInFreqStartSpecific0"); return input !== null })
            input.forceActiveFocus()
            input.selectAll()
            // A value the band can take (one past what the unit tunes is refused by a box).
            keyClick(Qt.Key_6)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_0)
            clickName(data.button)
            compare(rows.lastFocusOut, data.outcome)
            verify(!ed.isDontLostFocus)
            if (data.outcome === "revert" && rows.count > 0)
                compare(input.text, "500.000")
            if (data.button === "exportBtn") {
                var dialog = find("dldpExport")
                tryVerify(function () { return dialog.visible })
                dialog.close()
            }
        }
    }
}
