import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The two Inclusions windows on real inclusion records: one pending flag for
// the one working list, the close protocol of each host, file results of the
// shown instance, Ctrl+A, the TV channel and name cells, check-all over rows
// out of view, sorting, roll-up and the lock overlay.
Item {
    id: root
    width: 700
    height: 504

    Component { id: sceneComponent; InclusionsScene { } }

    SpectrallTestCase {
        id: testCase
        name: "Inclusions"
        when: windowShown

        property var scene: null
        property var win: null
        property var host: null

        function init() {
            appController._reset()
            // The controller's answers on the Inclusion window opened on a new project.
            appController._situation = "a new project, Inclusion window"
            appController._inReset()
            appController.inProject = [appController._inRow(1, "Stage", 470, 480),
                                       appController._inRow(2, "Foyer", 500, 510),
                                       appController._inRow(3, "Bar", 600, 610)]
            appController.inTVChannels = [appController._inTVChannel(21, 470.0, 476.0, false),
                                          appController._inTVChannel(22, 476.0, 482.0, true),
                                          appController._inTVChannel(23, 482.0, 488.0, false)]
            appController.inclusionListRunningInitial()
            scene = createTemporaryObject(sceneComponent, root)
            scene.settingQML.inclusionHadChange = false
            win = scene.inclusion
            host = scene.windowInclusions
            host.visible = true
            waitForRendering(win)
            appController._clearCalls()
        }

        function cleanup() {
            [scene.inclusion, scene.addDeviceInclusion].forEach(function (w) {
                if (w.pendingBox)
                    w.pendingBox.destroy()
            })
        }

        function find(name, instance) {
            return findRequired(instance || win, name)
        }

        function click(item, modifiers) {
            mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        function row(index, instance) {
            var item = null
            tryVerify(function () { item = findChild(find("lvInclusionList", instance), "inclusionRow" + index); return item !== null })
            return item
        }

        function cell(index, name, instance) { return findChild(row(index, instance), name) }
        function records() { return appController.inWorking }

        function commit(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function showAddUnitInstance() {
            host.visible = false
            scene.windowAddUnit_Inclusions.visible = true
            waitForRendering(scene.addDeviceInclusion)
            return scene.addDeviceInclusion
        }

        // A range typed narrower than one 25 kHz step is refused with a box
        // and keeps its edges; one a step wide or more is taken as typed.
        function test_rangeNarrowerThanAStep_data() {
            return [
                { tag: "end a fraction of a step above the start", field: "tfInclustionEndFreq", text: "600.02",
                  refused: "600.000 - 600.020 MHz", kept: [600, 610] },
                { tag: "start on the end", field: "tfInclusionStartFreq", text: "610", refused: "610.000 - 610.000 MHz",
                  kept: [600, 610] },
                { tag: "end one step above the start", field: "tfInclustionEndFreq", text: "600.025", kept: [600, 600.025] },
                { tag: "start four steps below the end", field: "tfInclusionStartFreq", text: "609.9", kept: [609.9, 610] }
            ]
        }

        function test_rangeNarrowerThanAStep(data) {
            var record = records()[2]
            commit(cell(2, data.field), data.text)
            if (data.refused) {
                verify(win.pendingBox !== null, "the narrow range is told")
                verify(win.pendingBox.message.indexOf(data.refused) === 0, win.pendingBox.message)
                verify(win.pendingBox.message.indexOf("0.025 MHz") >= 0, win.pendingBox.message)
            } else {
                compare(win.pendingBox, null)
            }
            compare([record.freqStart, record.freqEnd], data.kept)
        }

        // Add and Delete sit below the rows: none covers a row at any scroll position.
        function test_roundButtonsCoverNoRow() {
            var rows = []
            for (var i = 0; i < 14; ++i)
                rows.push(appController._inRow(i + 1, "Area" + i, 470 + i, 471 + i))
            appController.inWorking = rows
            appController.inclusionRunningItemChanged()
            waitForRendering(win)
            tryVerify(function () { return find("lvInclusionList").count === 14 })
            verifyRowsClearOf(find("lvInclusionList"), "inclusionRow", [find("addInclusion"), find("deleteInclusion")])
        }

        // A record released before the list is read again leaves an empty
        // row, without a script error, until the list reloads.
        function test_releasedRecordBeforeTheReload() {
            compare(cell(1, "txtSharp").text, "2")
            records()[1].destroy()
            tryCompare(cell(1, "txtSharp"), "text", "0")
            appController.inWorking = [records()[0], records()[2]]
            appController.inclusionRunningItemChanged()
            compare(cell(1, "txtSharp").text, "3")
        }

        // The rows built anew while a frequency or a name is typed (a sort,
        // a change from another window) keep the edit in the cell of the
        // same record, also after the record moved; the finished value is
        // taken.
        function test_editKeptThroughRebuild_data() {
            return [
                { tag: "start", cell: "tfInclusionStartFreq", typed: "47", more: "5", value: ["freqStart", 470, 475] },
                { tag: "name, another window in front", cell: "tfInclusionName", typed: "St", more: "x", away: true,
                  value: ["name", "Stage", "Stx"] }
            ]
        }

        function test_editKeptThroughRebuild(data) {
            var record = records()[0]
            var field = cell(0, data.cell)
            field.forceActiveFocus()
            field.selectAll()
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            if (data.away)
                setWindowActive(field, false)
            appController.inWorking = records().slice().reverse()
            appController.inclusionRunningItemChanged()
            tryVerify(function () { return cell(2, data.cell).text === data.typed }, 5000, "the typed text stays")
            var kept = cell(2, data.cell)
            verify(kept !== field, "the row was built anew")
            compare(record[data.value[0]], data.value[1])
            if (data.away)
                setWindowActive(kept, true)
            verify(kept.activeFocus, "the cell has the keys")
            keyClick(data.more)
            keyClick(Qt.Key_Return)
            compare(record[data.value[0]], data.value[2])
        }

        function test_openingKeepsWorkingList() {
            records()[0].note = "unapplied"
            host.visible = false
            host.visible = true
            compare(appController._callsTo("inclusionListRunningInitial"), [])
            compare(cell(0, "tfChannelNote").text, "unapplied")
            compare(cell(2, "txtSharp").text, "3")
        }

        // An edit left pending in the Add Unit instance shows in the main one
        // with Apply usable and the close question.
        function test_pendingFlagShared() {
            var addUnit = showAddUnitInstance()
            commit(cell(0, "tfChannelNote", addUnit), "from add unit")
            compare(addUnit.hadChange, true)
            scene.windowAddUnit_Inclusions.visible = false
            host.visible = true
            compare(win.hadChange, true)
            compare(find("applyInclusion").enabled, true)
            click(find("imgRFInclusionCloseButton"))
            compare([win.pendingBox.title, win.pendingBox.message], ["Close inclusion", "Do you want to close window without applying?"])
            compare(win.isLockScreen, true)
            win.pendingBox.rejected()
            compare(host.visible, true)
        }

        function test_close_data() {
            return [
                { tag: "nothing pending", pending: false, answer: null, visible: false },
                { tag: "pending, OK", pending: true, answer: true, visible: false },
                { tag: "pending, Cancel", pending: true, answer: false, visible: true }
            ]
        }

        function test_close(data) {
            click(cell(2, "recInclusionListColumnSharp"))
            if (data.pending)
                commit(cell(0, "tfInclusionName"), "Changed")
            click(find("closeInclusion"))
            if (data.answer !== null) {
                if (data.answer)
                    win.pendingBox.accepted()
                else
                    win.pendingBox.rejected()
            }
            compare(host.visible, data.visible)
            compare(win.isLockScreen, false)
            compare(scene.isShowModalWindow, 0)
            if (data.answer === true) {
                compare(records()[0].name, "Stage", "the edit is dropped")
                compare(win.hadChange, false)
                compare(win.inclusionIDArray, "1:")
            }
            if (data.answer === false)
                compare(records()[0].name, "Changed")
        }

        function test_closeFromAddUnit() {
            host.isCheckOnClosing = true
            var addUnit = showAddUnitInstance()
            scene.windowAddUnit_Inclusions.isCheckOnClosing = true
            var closes = 0
            addUnit.close.connect(function () { ++closes })
            click(find("imgRFInclusionCloseButton", addUnit))
            compare([host.isCheckOnClosing, scene.windowAddUnit_Inclusions.isCheckOnClosing], [false, false])
            compare(closes, 1)
            compare(scene.windowAddUnit_Inclusions.visible, false)
        }

        function test_fileResultsOnlyShownInstance() {
            appController.errorFromFileManager(5, 1)
            compare(win.pendingBox.message, "Can't open file!")
            compare(scene.addDeviceInclusion.pendingBox, null)
            win.pendingBox.accepted()
            appController.processSuccess(4, 7)
            compare(win.pendingBox, null)
            appController.processSuccess(5, 7)
            compare([win.pendingBox.title, win.pendingBox.message], ["Done", "Export success!"])
            win.pendingBox.accepted()
        }

        function test_ctrlA() {
            win.forceActiveFocus()
            keyPress(Qt.Key_Control)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyRelease(Qt.Key_Control)
            compare(win.inclusionIDArray, "1:2:3:")
            compare([win.idFirstShift, win.indexFirstShift, win.idInclusionChoosen, win.isCtrA], [1, 0, 1, true])
            win.inclusionIDArray = ""
            keyClick(Qt.Key_A)
            compare(win.inclusionIDArray, "")
        }

        function test_rowClicks() {
            click(cell(0, "recInclusionListColumnSharp"))
            click(cell(2, "recInclusionListColumnSharp"), Qt.ShiftModifier)
            compare(win.inclusionIDArray, "1:2:3:")
            click(cell(1, "recInclusionListColumnSharp"), Qt.ControlModifier)
            compare(win.inclusionIDArray, "1:3:")
            mouseClick(cell(0, "recInclusionListColumnSharp"), 5, 5, Qt.RightButton)
            compare(win.inclusionIDArray, "1:3:", "the right button does nothing")
        }

        function test_tvChannelMenu() {
            click(findChild(row(0), "maTVCh"))
            compare(win.hadChange, true, "opening the menu marks the list changed")
            var list = findChild(row(0), "lvTVChPopup")
            verify(list !== null)
            tryCompare(list, "count", 2)
            compare(list.model.map(function (c) { return c.tvChNo }), [21, 23])
            var entry = null
            tryVerify(function () { entry = findChild(list, "tvChEntry0"); return entry !== null && entry.visible })
            click(entry)
            compare([records()[0].tvCh, records()[0].freqStart, records()[0].freqEnd], [21, 470.0, 476.0])
            compare(cell(0, "txtTVCh").text, "21")
            compare(cell(0, "tfInclusionStartFreq").text, "470.000")
            compare(cell(0, "tfInclustionEndFreq").text, "476.000")
            // The same channel again writes nothing, even over a typed start.
            commit(cell(0, "tfInclusionStartFreq"), "471")
            click(findChild(row(0), "maTVCh"))
            tryVerify(function () { entry = findChild(list, "tvChEntry0"); return entry !== null && entry.visible })
            click(entry)
            compare(records()[0].freqStart, 471)
        }

        // The free channels' rows are reached by keys: Tab or Shift+Tab
        // into the open list, Space chooses the row in focus and closes the
        // list; Return chooses nothing.
        function test_tvChannelKeys_data() {
            return [
                { tag: "Tab, Space", keys: [Qt.Key_Tab, Qt.Key_Space], tvCh: 21, start: 470.0 },
                { tag: "Tab twice, Space", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Space], tvCh: 23, start: 482.0 },
                { tag: "Shift+Tab, Space", keys: [Qt.Key_Backtab, Qt.Key_Space], tvCh: 23, start: 482.0 },
                { tag: "Return", keys: [Qt.Key_Tab, Qt.Key_Return], tvCh: 0, start: 470 }
            ]
        }

        function test_tvChannelKeys(data) {
            var menu = findChild(row(0), "menuSpecificTVCh")
            click(findChild(row(0), "maTVCh"))
            tryVerify(function () { return menu.opened })
            var list = findChild(row(0), "lvTVChPopup")
            tryVerify(function () { var e = findChild(list, "tvChEntry1"); return e !== null && e.visible })
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare([records()[0].tvCh, records()[0].freqStart], [data.tvCh, data.start])
            compare(menu.opened, data.tvCh === 0)
            if (data.tvCh !== 0)
                compare(cell(0, "txtTVCh").text, String(data.tvCh))
            menu.close()
        }

        function test_tvChannelText_data() {
            return [
                { tag: "none", tvCh: -1, text: "-" },
                { tag: "zero", tvCh: 0, text: "-" },
                { tag: "21", tvCh: 21, text: "21" }
            ]
        }

        function test_tvChannelText(data) {
            records()[1].tvCh = data.tvCh
            compare(cell(1, "txtTVCh").text, data.text)
        }

        function test_nameLimit() {
            commit(cell(0, "tfInclusionName"), "0123456789abcdefghijXYZ")
            compare(records()[0].name, "0123456789abcdefghij")
            compare(win.hadChange, true)
        }

        // The check-all box writes every record, those out of view included.
        function test_checkAllOutOfView() {
            var rows = []
            for (var i = 0; i < 30; ++i)
                rows.push(appController._inRow(i + 1, "Row" + i, 470, 480))
            appController.inWorking = rows
            host.visible = false
            host.visible = true
            verify(find("lvInclusionList").count === 30)
            verifyCentredInItsHeader(find("recCheckBoxAllCheck"))
            click(find("recCheckBoxAllCheck"))
            compare(records().filter(function (r) { return r.checked }).length, 30)
            click(find("recCheckBoxAllCheck"))
            compare(records().filter(function (r) { return r.checked }).length, 0)
            compare(win.hadChange, true)
        }

        function test_sortColumns() {
            var header = find("headerColumnTVCH")
            mouseClick(header, 10, header.height / 2)
            wait(50)
            mouseClick(header, 10, header.height / 2)
            compare(appController._callsTo("sortInclusionList"), [[3, false], [3, true]])
            compare(win.hadChange, false)
        }

        function test_rollUp() {
            click(find("imgRFInclusionShowListButton"))
            compare(find("recInclusionObjectDetail").height, 30)
            compare(find("flkInclusionList").visible, false)
            click(find("imgRFInclusionShowListButton"))
            compare(find("recInclusionObjectDetail").height, 435)
            compare(find("flkInclusionList").visible, true)
        }

        function test_lockWhileOwnBoxOpen() {
            appController.inWorking = []
            click(find("btnExport"))
            compare(win.isLockScreen, true)
            compare([win.pendingBox.title, win.pendingBox.message], ["Error", "Don't exist any item in inclusion list!"])
            click(find("closeInclusion"))
            compare(host.visible, true, "the overlay takes the click")
            win.pendingBox.accepted()
            compare(win.isLockScreen, false)
        }

        function test_addAndImport() {
            click(find("btnAddInclusion"))
            compare(records()[3].name, "Inclusion04")
            compare(win.numberOfCurrInclusion, 4)
            appController.inImportResult = 2
            var dialog = find("fdlgImportInClusion")
            dialog.files = ["file:///tmp/in.json"]
            dialog.folder = "file:///tmp"
            scene.settingQML.inclusionHadChange = false
            dialog.accepted()
            compare(appController._callsTo("importOfInclusion"), [["file:///tmp/in.json"]])
            compare([win.hadChange, win.isImport], [true, true], "marked whatever the file held")
            compare(win.pendingBox.message, "Data is empty!")
            win.pendingBox.accepted()
        }

        // Export and import given as the user gives them, then only what the
        // controller emitted for each (nothing sent by hand): the window's box,
        // or the working list read again with what the file held.
        function test_fileCommandsAsRecorded_data() {
            return [
                { tag: "export", dialog: "fdlgExport", file: "file:///tmp/files/inclusions",
                  box: ["Done", "Export success!"] },
                { tag: "import", dialog: "fdlgImportInClusion", file: "file:///tmp/files/inclusions.json",
                  names: ["Imported"] },
                { tag: "missing file", dialog: "fdlgImportInClusion", file: "file:///tmp/files/missing.json",
                  box: ["File Error", "Can't open file!"] }
            ]
        }

        function test_fileCommandsAsRecorded(data) {
            var dialog = find(data.dialog)
            if (data.dialog === "fdlgExport") {
                appController.inWorking[0].checked = true
                click(find("btnExport"))
                dialog.close()
                dialog.file = data.file
            } else {
                // What the controller's working list holds once it has read the file.
                appController.inWorking = [appController._inRow(1, "Imported", 700, 710)]
                dialog.files = [data.file]
            }
            dialog.folder = "file:///tmp/files"
            dialog.accepted()
            if (data.names !== undefined) {
                var list = find("lvInclusionList")
                tryVerify(function () { return list.count === 1 }, 5000, "the imported rows are listed")
                compare(list.model.map(function (r) { return r.name }), data.names)
                compare(win.pendingBox, null)
                return
            }
            tryVerify(function () { return win.pendingBox !== null }, 5000, "the outcome is shown")
            compare([win.pendingBox.title, win.pendingBox.message], data.box)
            win.pendingBox.accepted()
        }

        function drag(header, dx) {
            var grip = findChild(header, "maResize")
            mousePress(grip, 2, grip.height / 2)
            mouseMove(grip, 2 + dx, grip.height / 2)
            mouseRelease(grip, 2 + dx, grip.height / 2)
            waitForRendering(win)
        }

        // Every column starts at its minimum: a leftward drag changes nothing
        // until the column has been widened.
        function test_resizeColumns_data() {
            return [
                { tag: "left at the minimum", moves: [-30], width: 72 },
                { tag: "widened", moves: [40], width: 112 },
                { tag: "widened, then narrowed past the minimum", moves: [40, -100], width: 72 }
            ]
        }

        function test_resizeColumns(data) {
            data.moves.forEach(function (dx) { drag(find("headerColumnTVCH"), dx) })
            compare(win.widthColumnTVCH, data.width)
            compare(findChild(find("headerColumnNote"), "maResize").visible, false)
        }
    }
}
