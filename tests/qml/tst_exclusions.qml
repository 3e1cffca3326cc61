import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Exclusions window on real exclusion records: opening, Apply and the
// close protocol, Ctrl+A and the row selection, the frequency, name, IM and
// note cells, the two switches, the tools and their file results, columns,
// roll-up and the lock overlay.
Item {
    id: root
    width: 900
    height: 445

    Component { id: sceneComponent; ExclusionsScene { } }

    SpectrallTestCase {
        id: testCase
        name: "Exclusions"
        when: windowShown

        property var scene: null
        property var win: null
        property var host: null

        function init() {
            appController._reset()
            // The controller's answers on the Exclusions window opened on a new project.
            appController._situation = "a new project, Exclusions window"
            appController._exReset()
            appController.exProject = [appController._exRow(1, "E", "Alpha", 470, 480),
                                       appController._exRow(2, "E", "Beta", 500, 510),
                                       appController._exRow(3, "E", "Gamma", 600, 610)]
            appController.exDerived = [appController._exRow(1, "T", "TV 21", 470, 476),
                                       appController._exRow(1, "S", "Scan", 520, 530)]
            scene = createTemporaryObject(sceneComponent, root)
            win = scene.exclusion
            host = scene.windowExclusion
            host.visible = true
            host.isCheckOnClosing = true
            waitForRendering(win)
        }

        function cleanup() {
            [win.pendingBox].forEach(function (box) {
                if (box)
                    box.destroy()
            })
        }

        function find(name) {
            return findRequired(win, name)
        }

        function click(item, button, modifiers) {
            mouseClick(item, item.width / 2, item.height / 2, button === undefined ? Qt.LeftButton : button,
                       modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        function row(index) {
            var item = null
            tryVerify(function () { item = findChild(find("lvFrequencyList"), "exclusionRow" + index); return item !== null })
            return item
        }

        function cell(index, name) { return findChild(row(index), name) }
        function records() { return find("lvFrequencyList").model }
        function working(symbol, id) {
            return appController.exWorking.filter(function (r) { return r.symbolType === symbol && r.id === id })[0]
        }

        function commit(field, text) {
            typeInto(field, text)
            keyClick(Qt.Key_Return)
        }

        function switchOn(name) {
            click(find(name))
            waitForRendering(win)
        }

        function test_opening() {
            compare(appController._callsTo("exclusionListRunningInitial").length, 1)
            compare(records().length, 3, "the derived rows stay hidden while the switches are off")
            compare(win.needApply, false)
            compare(win.numberOfCurrExclusion, 3)
            compare(cell(2, "txtSharp").text, "E3")
            compare(find("applyExclusion").enabled, false)
            verifyCentredInItsHeader(find("recCheckBoxAllCheck"))
        }

        // Apply commits a cell edit in progress first.
        function test_applyCommitsEdit() {
            click(findChild(row(2), "imBox"))
            typeInto(cell(0, "tfChannelStart"), "490")
            click(find("applyExclusion"))
            compare(appController._callsTo("saveToExclusion"), [[false]])
            compare([appController.exProject[0].freqStart, appController.exProject[0].freqEnd], [480, 490])
            compare(win.needApply, false)
        }

        function test_close_data() {
            return [
                { tag: "nothing pending", pending: false, answer: null, visible: false },
                { tag: "pending, OK", pending: true, answer: true, visible: false },
                { tag: "pending, Cancel", pending: true, answer: false, visible: true }
            ]
        }

        function test_close(data) {
            // The TV switch is applied on; then the RF switch changes unapplied.
            switchOn("cbShowTVChannelSetting")
            click(find("applyExclusion"))
            click(cell(0, "recFrequencyListColumnSharp"))
            if (data.pending) {
                switchOn("cbShowUserScanResult")
                commit(cell(1, "tfChannelNote"), "moved")
            }
            appController._clearCalls()
            click(find("imgMonitorSettingCloseButton"))
            if (data.answer !== null) {
                var box = win.confirmDlObj
                compare([box.title, box.message], ["Close exclusion", "Do you want to close window without applying?"])
                if (data.answer)
                    box.accepted()
                else
                    box.rejected()
            }
            compare(win.confirmDlObj, null)
            compare(scene.isShowModalWindow, 0)
            compare(host.visible, data.visible)
            compare(host.isCheckOnClosing, data.visible)
            if (data.answer === true) {
                compare([win.inclusionTV, win.inclusionUS], [true, false])
                compare(String(find("imgShowUserScanResult").source), "")
                compare(appController._callsTo("updateCheckUserScan_TVChannel_Global"), [[false, true]])
                compare(appController._callsTo("exclusionListRunningInitial").length, 1)
                compare(win.exclusionIDArray, "2:", "the selection keeps ids of the project list")
                compare(win.idExclusionChoosen, -1)
                compare(win.needApply, false)
            }
            if (data.answer === false)
                compare(win.needApply, true)
        }

        function test_ctrlA_data() {
            return [
                { tag: "Ctrl+A", control: true, ids: "1:2:3:" },
                { tag: "A alone", control: false, ids: "" },
                { tag: "A after a Control whose release went elsewhere", control: false, stale: true, ids: "" }
            ]
        }

        function test_ctrlA(data) {
            switchOn("cbShowTVChannelSetting")
            win.forceActiveFocus()
            if (data.control)
                keyPress(Qt.Key_Control)
            if (data.stale)
                win.keyTemp = Qt.Key_Control
            keyClick(Qt.Key_A, data.control ? Qt.ControlModifier : Qt.NoModifier)
            if (data.control)
                keyRelease(Qt.Key_Control)
            compare(win.exclusionIDArray, data.ids)
            if (data.control) {
                compare([win.idFirstShift, win.indexFirstShift, win.idExclusionChoosen], [1, 0, 1])
                compare(win.isCtrA, true)
            }
        }

        // Rows after the TV switch: E1, E2, E3, T1 (working-list order).
        function test_rowClicks_data() {
            return [
                { tag: "plain on E", start: "", row: 1, mods: Qt.NoModifier, ids: "2:", current: 1 },
                { tag: "plain on T", start: "1:", row: 3, mods: Qt.NoModifier, ids: "1:", current: 3 },
                { tag: "Ctrl adds", start: "1:", row: 2, mods: Qt.ControlModifier, ids: "1:3:", current: 2 },
                { tag: "Ctrl removes", start: "1:", row: 0, mods: Qt.ControlModifier, ids: "", current: -1 },
                { tag: "Ctrl on T", start: "1:", row: 3, mods: Qt.ControlModifier, ids: "1:", current: 0 },
                { tag: "Shift range", start: "1:", row: 2, mods: Qt.ShiftModifier, ids: "1:2:3:", current: 2 },
                { tag: "Shift on T", start: "1:", row: 3, mods: Qt.ShiftModifier, ids: "1:", current: 0 },
                { tag: "Ctrl+Shift acts as Ctrl", start: "1:", row: 2, mods: Qt.ControlModifier | Qt.ShiftModifier,
                  ids: "1:3:", current: 2 }
            ]
        }

        function test_rowClicks(data) {
            switchOn("cbShowTVChannelSetting")
            if (data.start !== "")
                click(cell(0, "recFrequencyListColumnSharp"))
            click(cell(data.row, "recFrequencyListColumnSharp"), Qt.LeftButton, data.mods)
            compare(win.exclusionIDArray, data.ids)
            compare(find("lvFrequencyList").currentIndex, data.current)
            compare(cell(data.row, "recFrequencyListRowItem").visible, data.ids.indexOf((data.row + 1) + ":") >= 0 && data.row < 3)
        }

        function test_ctrlRemovesOneOfThree() {
            win.exclusionIDArray = "13:5:3:"
            click(cell(2, "recFrequencyListColumnSharp"), Qt.LeftButton, Qt.ControlModifier)
            compare(win.exclusionIDArray, "13:5:")
        }

        // A Shift range across a hidden derived row after a sort selects the
        // "E" rows shown between the two.
        function test_shiftAcrossHiddenRow() {
            appController.exWorking.forEach(function (r) { if (r.symbolType === "T") r.exclusionName = "Beta0" })
            click(find("headerColumnName"))
            click(find("headerColumnName"))
            // Ascending by name: Alpha(E1) Beta(E2) Beta0(T1) Gamma(E3) Scan(S1); shown: E1 E2 E3.
            compare(records().map(function (r) { return r.symbolType + r.id }), ["E1", "E2", "E3"])
            click(cell(1, "recFrequencyListColumnSharp"))
            click(cell(2, "recFrequencyListColumnSharp"), Qt.LeftButton, Qt.ShiftModifier)
            compare(win.exclusionIDArray, "2:3:")
        }

        function test_clickBelowRows() {
            click(cell(1, "recFrequencyListColumnSharp"))
            var area = find("maEmptyArea")
            mouseClick(area, 20, 20, Qt.RightButton)
            compare([win.exclusionIDArray, win.idExclusionChoosen, find("lvFrequencyList").currentIndex], ["", -1, -1])
        }

        function test_frequencyCells_data() {
            return [
                { tag: "100", field: "tfChannelStart", text: "100", start: 150, end: 480 },
                { tag: "2100 in End", field: "tfChannelEnd", text: "2100", start: 470, end: 2000 },
                { tag: "470.012", field: "tfChannelStart", text: "470.012", start: 470, end: 480, unchanged: true },
                { tag: "470.013", field: "tfChannelStart", text: "470.013", start: 470.025, end: 480 },
                { tag: "470.99", field: "tfChannelStart", text: "470.99", start: 470.975, end: 480 },
                { tag: "0470.5", field: "tfChannelStart", text: "0470.5", start: 470.5, end: 480 },
                { tag: "lone point", field: "tfChannelStart", text: ".", start: 150, end: 480 },
                { tag: "start above the end", field: "tfChannelStart", text: "490", start: 480, end: 490 },
                { tag: "end below the start", field: "tfChannelEnd", text: "460", start: 460, end: 470 },
                { tag: "blank start on a new range", blank: true, field: "tfChannelStart", text: "470", start: 470, end: 2000 },
                { tag: "blank end on a new range", blank: true, field: "tfChannelEnd", text: "480", start: 150, end: 480 }
            ]
        }

        function test_frequencyCells(data) {
            var record = records()[0]
            if (data.blank) {
                record.freqStart = -1
                record.freqEnd = -1
            }
            commit(cell(0, data.field), data.text)
            compare([record.freqStart, record.freqEnd], [data.start, data.end])
            compare(win.needApply, data.unchanged !== true)
            compare(cell(0, "tfChannelStart").text, Number(data.start).toFixed(3))
        }

        // Another window taking the activation while a frequency is typed is
        // not the end of the edit: the typed text stays and nothing is taken;
        // the edit goes on when the window is active again.
        function test_frequencyKeptWhileWindowInactive() {
            var record = records()[0]
            var field = cell(0, "tfChannelStart")
            typeInto(field, "47")
            setWindowActive(field, false)
            verify(!field.activeFocus, "the window is no longer active")
            compare(field.text, "47", "the typed text stays")
            compare([record.freqStart, record.freqEnd], [470, 480])
            compare(win.needApply, false)
            setWindowActive(field, true)
            verify(field.activeFocus, "the field has the focus again")
            keyClick("5")
            keyClick(Qt.Key_Return)
            compare([record.freqStart, record.freqEnd], [475, 480])
            compare(field.text, "475.000")
        }

        // The rows built anew while a frequency or a name is typed (a sort,
        // a row added, a switch turned in this window or a change from
        // another window) keep the edit in the cell of the same record, also
        // after the record moved: the typed text stays, the cell has the keys
        // and the finished value is taken.
        function test_editKeptThroughRebuild_data() {
            return [
                { tag: "start", cell: "tfChannelStart", typed: "47", more: "5", value: ["freqStart", 475] },
                { tag: "start, another window in front", cell: "tfChannelStart", typed: "47", more: "5", away: true,
                  value: ["freqStart", 475] },
                { tag: "name", cell: "tfName", typed: "Al", more: "x", value: ["exclusionName", "Alx"] },
                { tag: "name, another window in front", cell: "tfName", typed: "Al", more: "x", away: true,
                  value: ["exclusionName", "Alx"] }
            ]
        }

        function test_editKeptThroughRebuild(data) {
            var record = records()[0]
            var field = cell(0, data.cell)
            typeInto(field, data.typed)
            if (data.away)
                setWindowActive(field, false)
            appController.exWorking = appController.exWorking.slice().reverse()
            appController.exclusionRunningItemChanged()
            var at = records().indexOf(record)
            verify(at > 0, "the record moved")
            tryVerify(function () { return cell(at, data.cell).text === data.typed }, 5000, "the typed text stays")
            var kept = cell(at, data.cell)
            verify(kept !== field, "the row was built anew")
            compare(record[data.value[0]], data.value[0] === "freqStart" ? 470 : "Alpha")
            if (data.away)
                setWindowActive(kept, true)
            verify(kept.activeFocus, "the cell has the keys")
            keyClick(data.more)
            keyClick(Qt.Key_Return)
            compare(record[data.value[0]], data.value[1])
        }

        function test_frequencyUnchanged_data() {
            return [
                { tag: "cleared + Return", text: "" },
                { tag: "same value", text: "470" }
            ]
        }

        function test_frequencyUnchanged(data) {
            commit(cell(0, "tfChannelStart"), data.text)
            compare(records()[0].freqStart, 470)
            compare(cell(0, "tfChannelStart").text, "470.000")
            compare(win.needApply, false)
        }

        // Derived rows keep the start, end and type of what they stand for.
        function test_derivedRowsLocked() {
            switchOn("cbShowTVChannelSetting")
            compare(cell(3, "txtSharp").text, "T1")
            compare(cell(3, "tfChannelStart").enabled, false)
            compare(cell(3, "tfChannelEnd").enabled, false)
            compare(findChild(row(3), "maType").enabled, false)
            compare(findChild(row(0), "maType").enabled, true)
        }

        function test_name_data() {
            return [
                { tag: "31st character refused", text: "0123456789012345678901234567890", stored: "012345678901234567890123456789" },
                { tag: "non-ASCII refused", text: "Bühne", stored: "Alpha" },
                { tag: "trailing space writes nothing", text: "Alpha ", stored: "Alpha", sorts: 0 },
                { tag: "empty name stored and sorted", text: "", stored: "", sorts: 1 }
            ]
        }

        function test_name(data) {
            var record = records()[0]
            if (/^[\x00-\x7F]*$/.test(data.text)) {
                commit(cell(0, "tfName"), data.text)
            } else {
                // Keys outside ASCII cannot be typed here: insert as an input method would.
                var field = cell(0, "tfName")
                field.forceActiveFocus()
                field.insert(field.length, data.text)
                keyClick(Qt.Key_Return)
            }
            if (data.text === "") {
                // selectAll + Return on an empty text leaves the old name; clear it.
                cell(0, "tfName").text = ""
                cell(0, "tfName").forceActiveFocus()
                keyClick(Qt.Key_Return)
            }
            compare(record.exclusionName, data.stored)
            if (data.sorts !== undefined) {
                compare(appController._callsTo("sortExclusionRunningList").length, data.sorts)
                compare(win.needApply, data.sorts === 1)
            }
            if (data.sorts === 1)
                compare(appController._callsTo("sortExclusionRunningList")[0], [1, true])
        }

        function test_longNameFromRecordSetBack() {
            var field = cell(0, "tfName")
            field.forceActiveFocus()
            field.text = "ééééééééééééééééééééééé"
            compare(field.text, "Alpha")
        }

        function test_imAndNote() {
            switchOn("cbShowTVChannelSetting")
            click(findChild(row(3), "imBox"))
            compare(working("T", 1).im, true)
            compare(win.needApply, true)
            compare(win.exclusionIDArray, "", "a derived row is not selected")
            click(findChild(row(0), "imBox"))
            compare(records()[0].im, true)
            compare(win.exclusionIDArray, "1:")
            commit(cell(1, "tfChannelNote"), "  stage left  ")
            compare(records()[1].note, "stage left")
        }

        function test_switches() {
            switchOn("cbShowTVChannelSetting")
            compare(records().map(function (r) { return r.symbolType + r.id }), ["E1", "E2", "E3", "T1"])
            compare(appController._callsTo("updateCheckUserScan_TVChannel_Global"), [[false, true]])
            compare(win.numberOfCurrExclusion, 4)
            compare(win.needApply, true)
            switchOn("cbShowUserScanResult")
            compare(records().length, 5)
            switchOn("cbShowTVChannelSetting")
            compare(records().map(function (r) { return r.symbolType + r.id }), ["E1", "E2", "E3", "S1"])
            compare(appController._callsTo("updateCheckUserScan_TVChannel_Global")[2], [true, false])
            // A project refresh turns both off, here and in the controller.
            appController.refreshProjectChanged()
            compare(records().length, 3)
            compare([win.inclusionTV, win.inclusionUS, win.inclusionTVApply, win.inclusionUSApply], [false, false, false, false])
            compare(appController.exFlags, { us: false, tv: false })
            compare(win.needApply, false)
        }

        function test_addLimit_data() {
            return [
                { tag: "98 rows", rows: 98, enabled: true },
                { tag: "99 rows", rows: 99, enabled: false }
            ]
        }

        function test_addLimit(data) {
            var rows = []
            for (var i = 0; i < data.rows; ++i)
                rows.push(appController._exRow(i + 1, "E", "Row" + i, 470, 480))
            appController.exProject = rows
            host.visible = false
            host.visible = true
            compare(win.numberOfCurrExclusion, data.rows)
            compare(find("addExclusionRunning").enabled, data.enabled)
            compare(find("addExclusionRunning").opacity, data.enabled ? 1.0 : 0.3)
        }

        // Add and Delete sit below the rows: none covers a row at any scroll position.
        function test_roundButtonsCoverNoRow() {
            var rows = []
            for (var i = 0; i < 14; ++i)
                rows.push(appController._exRow(i + 1, "E", "Row" + i, 470 + i, 471 + i))
            appController.exProject = rows
            host.visible = false
            host.visible = true
            waitForRendering(win)
            compare(win.numberOfCurrExclusion, 14)
            verifyRowsClearOf(find("lvFrequencyList"), "exclusionRow",
                              [find("addExclusionRunning"), find("deleteExclusionRunning")])
        }

        function test_addAndDelete() {
            appController.exProject = []
            host.visible = false
            host.visible = true
            click(find("btnAddExclusion"))
            compare(records().length, 1)
            compare(records()[0].exclusionName, "Exclusion01")
            click(cell(0, "recFrequencyListColumnSharp"))
            click(find("btnAddExclusion"))
            compare(records()[1].exclusionName, "Exclusion02")
            compare(win.exclusionIDArray, "", "the add clears the selection")
            click(cell(0, "recFrequencyListColumnSharp"))
            click(find("btnDeleteExclusion"))
            compare([win.confirmDlObj.title, win.confirmDlObj.message], ["Delete exclusion", "Are you sure to delete this item?"])
            win.confirmDlObj.accepted()
            compare(appController._callsTo("deleteMultiExclusions"), [["1:"]])
            compare(records().length, 1)
            compare(win.exclusionIDArray, "")
            compare(find("deleteExclusionRunning").enabled, false)
        }

        function test_export_data() {
            return [
                { tag: "empty list", rows: 0, message: "Don't exist any item in exclusion list!" },
                { tag: "nothing checked", rows: 1, checked: false, message: "Please check item you want to export!" },
                { tag: "a checked row", rows: 1, checked: true, message: "" }
            ]
        }

        function test_export(data) {
            appController.exWorking = appController.exWorking.slice(0, data.rows)
            if (data.rows > 0)
                appController.exWorking[0].checked = data.checked
            var dialog = find("fdlgExport")
            click(find("btnExport"))
            if (data.message !== "") {
                compare([win.pendingBox.title, win.pendingBox.message], ["Error", data.message])
                win.pendingBox.accepted()
                compare(win.pendingBox, null)
                compare(appController._callsTo("exportOfExclusion"), [])
                return
            }
            dialog.close()
            dialog.file = "file:///tmp/plan"
            dialog.folder = "file:///tmp"
            dialog.accepted()
            compare(appController._callsTo("exportOfExclusion"), [["file:///tmp/plan.json"]])
            compare(appController._callsTo("savePathOfFiles"), [["file:///tmp"]])
        }

        function test_import_data() {
            return [
                { tag: "accepted", result: [["Imported", 1, 700, 710]], needApply: true, message: "" },
                { tag: "rejected", result: 5, needApply: true, message: "Data maybe wrong!" },
                { tag: "wrong extension", result: 4, needApply: true, message: "Can't open file!" }
            ]
        }

        function test_import(data) {
            appController.exImportResult = data.result
            var dialog = find("fdlgImport")
            dialog.files = ["file:///tmp/PLAN.JSON"]
            dialog.folder = "file:///tmp"
            dialog.accepted()
            compare(appController._callsTo("importOfExclusion"), [["file:///tmp/PLAN.JSON"]])
            compare(appController._callsTo("savePathOfFiles"), [["file:///tmp"]])
            compare(win.needApply, data.needApply)
            if (data.message === "") {
                compare(records().map(function (r) { return r.exclusionName }), ["Imported"])
                compare(win.errorDlObj, null)
                return
            }
            compare([win.errorDlObj.title, win.errorDlObj.message, win.errorDlObj.btnCancelVisible],
                    ["File Error", data.message, false])
            win.errorDlObj.accepted()
            compare(win.errorDlObj, null)
        }

        // Export and import given as the user gives them, then only what the
        // controller emitted for each (nothing sent by hand): the window's box,
        // or the working list read again with what the file held.
        function test_fileCommandsAsRecorded_data() {
            return [
                { tag: "export", dialog: "fdlgExport", file: "file:///tmp/files/exclusions",
                  box: ["Done", "Export success!"] },
                { tag: "import", dialog: "fdlgImport", file: "file:///tmp/files/exclusions.json",
                  names: ["Imported"] },
                { tag: "damaged file", dialog: "fdlgImport", file: "file:///tmp/files/damaged.json",
                  box: ["File Error", "Data maybe wrong!"] }
            ]
        }

        function test_fileCommandsAsRecorded(data) {
            var dialog = find(data.dialog)
            if (data.dialog === "fdlgExport") {
                appController.exWorking[0].checked = true
                click(find("btnExport"))
                dialog.close()
                dialog.file = data.file
            } else {
                // What the controller's working list holds once it has read the file.
                appController.exWorking = [appController._exRow(1, "E", "Imported", 700, 710)]
                dialog.files = [data.file]
            }
            dialog.folder = "file:///tmp/files"
            dialog.accepted()
            if (data.names !== undefined) {
                tryVerify(function () {
                    return records().map(function (r) { return r.exclusionName }).indexOf("Imported") >= 0
                }, 5000, "the imported rows are listed")
                compare(records().map(function (r) { return r.exclusionName }), data.names)
                compare([win.errorDlObj, win.successDlObj], [null, null])
                return
            }
            function shown() { return data.box[0] === "Done" ? win.successDlObj : win.errorDlObj }
            tryVerify(function () { return shown() !== null }, 5000, "the outcome is shown")
            var box = shown()
            compare([box.title, box.message], data.box)
            box.accepted()
        }

        function test_fileResults_data() {
            return [
                { tag: "export success", success: true, id: 4, code: 7, title: "Done", message: "Export success!" },
                { tag: "cannot open", id: 4, code: 1, title: "File Error", message: "Can't open file!" },
                { tag: "empty", id: 4, code: 2, title: "File Error", message: "Data is empty!" },
                { tag: "another file", id: 5, code: 1, title: "", message: "" }
            ]
        }

        function test_fileResults(data) {
            if (data.success)
                appController.processSuccess(data.id, data.code)
            else
                appController.errorFromFileManager(data.id, data.code)
            var box = data.success ? win.successDlObj : win.errorDlObj
            if (data.message === "") {
                compare(box, null)
                return
            }
            compare([box.title, box.message], [data.title, data.message])
            box.accepted()
        }

        function drag(header, dx) {
            var grip = findChild(header, "maResize")
            mousePress(grip, 2, grip.height / 2)
            mouseMove(grip, 2 + dx / 2, grip.height / 2)
            mouseMove(grip, 2 + dx, grip.height / 2)
            mouseRelease(grip, 2 + dx, grip.height / 2)
            waitForRendering(win)
        }

        function test_resizeColumns() {
            drag(find("headerColumnName"), -200)
            compare(win.widthColumnName, 235)
            compare(findChild(find("headerColumnNote"), "maResize").visible, false)
        }

        // The first click on a column sorts descending, the next ascending.
        function test_sortColumns() {
            var header = find("headerColumnStart")
            mouseClick(header, 10, header.height / 2)
            mouseClick(header, 10, header.height / 2)
            mouseClick(find("headerColumnName"), 10, header.height / 2)
            compare(appController._callsTo("sortExclusionRunningList"), [[3, false], [3, true], [1, false]])
        }

        function test_rollUp() {
            click(find("imgMonitorSettingShowListButton"))
            compare(find("menuExclusionObjectDetail").height, 30)
            compare([find("flkExclusionList").visible, find("applyExclusion").visible], [false, false])
            host.visible = false
            host.visible = true
            compare(find("menuExclusionObjectDetail").height, 30)
            click(find("imgMonitorSettingShowListButton"))
            compare(find("menuExclusionObjectDetail").height, 445)
            compare([find("flkExclusionList").visible, find("applyExclusion").visible], [true, true])
        }

        function test_overlay_data() {
            return [
                { tag: "one box", count: 1, swallowed: false },
                { tag: "two", count: 2, swallowed: true },
                { tag: "three", count: 3, swallowed: true }
            ]
        }

        function test_overlay(data) {
            scene.isShowModalWindow = data.count
            click(find("imgMonitorSettingCloseButton"))
            compare(host.visible, data.swallowed)
            scene.isShowModalWindow = 0
        }

        function library() {
            return [{ manufactureID: 1, manufactureName: "Brennick", models: [
                         { modelID: 11, modelName: "KLV-Q7740", bands: ["ZA1", "ZB2"] },
                         { modelID: 12, modelName: "KLV-QD6630", bands: ["JB"] }] },
                    { manufactureID: 2, manufactureName: "Other", models: [
                         { modelID: 21, modelName: "X1", bands: ["B1"] }] },
                    { manufactureID: 3, manufactureName: "Empty", models: [] }]
        }

        function chooserRow(list, name) {
            var item = null
            tryVerify(function () { item = findChild(find(list), name); return item !== null && item.visible })
            return item
        }

        function openChooser(rowIndex) {
            var cellArea = findChild(row(rowIndex), "maModelProfile")
            click(cellArea)
            var menu = findChild(row(rowIndex), "menuClickModelProfile")
            verify(menu !== null)
            tryVerify(function () { return menu.opened })
            compare(menu.itemAt(0).contentItem.text, records()[rowIndex].modelProfile)
            click(menu.itemAt(1))
            tryVerify(function () { return find("menuSelectModelProfile").opened })
        }

        // A manufacturer brings its first model and band; OK writes the three
        // names to the current row. A manufacturer without models writes nothing.
        function test_modelProfile_data() {
            return [
                { tag: "manufacturer only", maker: 0, model: -1, band: -1, profile: "Brennick-KLV-Q7740-ZA1" },
                { tag: "second model", maker: 0, model: 1, band: -1, profile: "Brennick-KLV-QD6630-JB" },
                { tag: "second band", maker: 0, model: -1, band: 1, profile: "Brennick-KLV-Q7740-ZB2" },
                { tag: "manufacturer without models", maker: 2, model: -1, band: -1, profile: "Generic Device" }
            ]
        }

        function test_modelProfile(data) {
            appController.mpLibrary = library()
            host.visible = false
            host.visible = true
            openChooser(1)
            compare(win.isShowingModelProfileScreen, true)
            click(chooserRow("lvDeviceList", "manufacturerRow" + data.maker))
            if (data.model >= 0)
                click(chooserRow("lvModelList", "modelRow" + data.model))
            if (data.band >= 0)
                click(chooserRow("lvBandList", "bandRow" + data.band))
            click(find("okSelectModelProfile"))
            tryVerify(function () { return !find("menuSelectModelProfile").visible })
            compare(records()[1].modelProfile, data.profile)
            compare(records()[0].modelProfile, "Generic Device")
            compare(win.needApply, data.profile !== "Generic Device")
            compare(win.isShowingModelProfileScreen, false)
        }

        function test_chooserStaysOpen() {
            appController.mpLibrary = library()
            openChooser(0)
            keyClick(Qt.Key_Escape)
            mouseClick(root, 5, root.height - 5)
            click(find("applyExclusion"))
            verify(find("menuSelectModelProfile").opened)
            compare(appController._callsTo("saveToExclusion"), [])
            click(find("cancelSelectModelProfile"))
            tryVerify(function () { return !find("menuSelectModelProfile").visible })
            compare(records()[0].modelProfile, "Generic Device")
        }

        // Ids of "E" and "T" rows coincide: the profile goes to the current row.
        function test_profileToCurrentRowOnly() {
            appController.mpLibrary = library()
            switchOn("cbShowTVChannelSetting")
            openChooser(3)
            click(chooserRow("lvDeviceList", "manufacturerRow1"))
            click(find("okSelectModelProfile"))
            tryVerify(function () { return !find("menuSelectModelProfile").visible })
            compare(working("T", 1).modelProfile, "Other-X1-B1")
            compare(working("E", 1).modelProfile, "Generic Device")
        }
    }
}
