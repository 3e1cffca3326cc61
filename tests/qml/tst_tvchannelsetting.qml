import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The TV Channel Setting window on a real current setting: loading in every
// chooser state, the closing questions, Apply and Save (the project written
// or not), file results, the guard band, the choosers, the channel list and
// its editors, and the window's size.
Item {
    id: root
    width: 360
    height: 650

    Component { id: sceneComponent; TVChannelSettingScene { } }

    SpectrallTestCase {
        id: testCase
        name: "TVChannelSetting"
        when: windowShown

        property var scene: null
        property var win: null
        property var host: null

        function channels(count) {
            var list = []
            for (var i = 0; i < count; ++i)
                list.push([21 + i, 470 + 6 * i, 476 + 6 * i, i % 2 === 0])
            return list
        }

        function init() {
            appController._reset()
            // The controller's answers on the TV Channel Setting window opened on a new project.
            appController._situation = "a new project, TV channel setting window"
            appController._tvReset()
            appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1080 }
            appController.tvAreas = { "Europe": ["Germany"], "North America": ["Canada", "U.S."] }
            appController.tvStates = { "CA": ["LOS ANGELES", "SAN DIEGO", "SAN JOSE"], "NY": [] }
            for (var c = 0; c < 40; ++c)
                appController.tvStates["NY"].push("CITY " + (100 + c))
            appController.tvPresets = {
                "Europe|Germany||": { name: "Germany", comment: "DVB-T", guard: "6.0", channels: channels(4) },
                "North America|U.S.|CA|SAN DIEGO": { name: "San Diego", comment: "", guard: "6.5", channels: channels(3) }
            }
            scene = createTemporaryObject(sceneComponent, root)
            win = scene.tvSetting
            host = scene.windowTVChannelSetting
        }

        function cleanup() {
            if (win && win.pendingBox)
                win.pendingBox.destroy()
        }

        function open(area, country, state, city) {
            appController._tvLoad(area, country, state, city)
            host.visible = true
            waitForRendering(win)
        }

        function find(name) {
            return findRequired(win, name)
        }

        function click(item) { mouseClick(item, item.width / 2, item.height / 2) }
        function list() { return find("lvTVChannelSettingList") }

        function row(index) {
            var item = null
            tryVerify(function () { item = findChild(list(), "channelRow" + index); return item !== null })
            return item
        }

        function choose(menuName, listName, index) {
            var menu = find(menuName)
            menu.open()
            tryVerify(function () { return menu.opened })
            var entry = null
            tryVerify(function () { entry = findChild(find(listName), "choice" + index); return entry !== null && entry.visible })
            click(findChild(entry, "maChoice"))
        }

        function test_loading_data() {
            return [
                { tag: "no area", load: ["", "", "", ""], enabled: [false, false, false], rows: 0,
                  selects: [] },
                { tag: "Germany", load: ["Europe", "Germany", "", ""], enabled: [true, false, false], rows: 4,
                  selects: ["selectArea", "selectCountry"] },
                { tag: "U.S. with state and city", load: ["North America", "U.S.", "CA", "SAN DIEGO"],
                  enabled: [true, true, true], rows: 3,
                  selects: ["selectArea", "selectCountry", "selectState", "selectCity"] },
                { tag: "U.S. with a state", load: ["North America", "U.S.", "CA", ""], enabled: [true, true, true],
                  rows: 0, selects: ["selectArea", "selectCountry", "selectState"] },
                { tag: "U.S. without a state", load: ["North America", "U.S.", "", ""], enabled: [true, true, false],
                  rows: 0, selects: ["selectArea", "selectCountry"] }
            ]
        }

        function test_loading(data) {
            appController._tvLoad(data.load[0], data.load[1], data.load[2], data.load[3])
            appController._clearCalls()
            host.visible = true
            compare([find("recCountry").enabled, find("recState").enabled, find("recCity").enabled], data.enabled)
            compare(list().count, data.rows)
            compare(appController._calls().filter(function (n) { return n.indexOf("select") === 0 }), data.selects)
            // Opening changes nothing: nothing to apply or save.
            compare([win.isChanged, find("applyTVChannelSetting").enabled, find("saveTVChannelSetting").enabled],
                    [false, false, false])
            if (data.load[1] === "Germany")
                compare(find("txtGuardBand").text, "6")
            var allChecked = appController.isCheckAllFrequencyTVCH()
            compare(String(find("imgHeaderColumnChecked").source), allChecked ? "qrc:/resource/CheckIcon.png" : "")
        }

        // Before a project is open the controller has no current setting:
        // showing the window then reads nothing and throws nothing.
        function test_loadingWithoutSetting() {
            appController.tvCurrent = null
            host.visible = true
            compare(list().count, 0)
            compare(find("txtDeviceName").text, "")
            compare(win.isChanged, false)
            appController.tvChannelSettingChanged()
            compare(list().count, 0)
        }

        // The first matching row of the close table decides.
        function test_closing_data() {
            var rows = [
                { tag: "changed and frequency", flags: [true, true, false], message: "Are you sure to close this window without saving?", cleared: [false, false, false] },
                { tag: "changed and check box", flags: [true, false, true], message: "Do you want to close window without applying?", cleared: [false, false, false] },
                { tag: "changed", flags: [true, false, false], message: "Do you want to close window without applying?", cleared: [false, false, false] },
                { tag: "frequency", flags: [false, true, false], message: "Are you sure to close this window without saving?", cleared: [false, false, false], listFlagsOnly: true },
                { tag: "nothing", flags: [false, false, false], message: "", cleared: [false, false, false] },
                { tag: "check box alone", flags: [false, false, true], message: "", cleared: [false, false, true] }
            ]
            var table = []
            rows.forEach(function (r) {
                [true, false].forEach(function (ok) {
                    if (r.message === "" && !ok)
                        return
                    table.push({ tag: r.tag + (ok ? ", OK" : ", Cancel"), flags: r.flags, message: r.message, ok: ok,
                                 cleared: r.cleared, listFlagsOnly: r.listFlagsOnly === true })
                })
            })
            return table
        }

        function test_closing(data) {
            open("Europe", "Germany", "", "")
            win.isChanged = data.flags[0]
            win.isFreqChanged = data.flags[1]
            win.isCheckBoxChanged = data.flags[2]
            host.isCheckOnClosing = true
            appController._clearCalls()
            click(find("imgCloseNavi"))
            if (data.message !== "") {
                compare([win.pendingBox.title, win.pendingBox.message], ["Close TV Channel setting", data.message])
                if (data.ok)
                    win.pendingBox.accepted()
                else
                    win.pendingBox.rejected()
            }
            var closed = data.message === "" || data.ok
            compare(host.visible, !closed)
            var flags = [win.isChanged, win.isFreqChanged, win.isCheckBoxChanged]
            var expected = closed ? data.cleared : data.flags
            // Row 4 clears the two list flags only.
            if (closed && data.listFlagsOnly)
                compare(flags.slice(1), expected.slice(1))
            else
                compare(flags, expected)
            // What was not applied goes: the setting the coordination uses comes back.
            compare(appController._callsTo("tvChannelSettingRunningInitial").length,
                    closed && data.message !== "" && data.flags[0] ? 1 : 0)
            compare(appController._callsTo("resetCurrentTVChannelSetting").length, 0)
            if (closed) {
                compare(host.isCheckOnClosing, false)
                compare(appController._calls().indexOf("windowTVChannelSetting.close") >= 0, true)
            }
        }

        function test_apply() {
            open("Europe", "Germany", "", "")
            compare(find("applyTVChannelSetting").enabled, false)
            win.isChanged = true
            compare(find("applyTVChannelSetting").enabled, true)
            win.isFreqChanged = true
            click(find("applyTVChannelSetting"))
            compare(appController._calls().filter(function (n) { return n.indexOf("update") === 0 }),
                    ["updateDataForListTVCH", "updateTVChannelData"])
            compare([win.isChanged, win.isFreqChanged], [false, true])
        }

        // The project is written in the background: the flags follow the
        // answer for the project's file, and only the edits made before the
        // save count as saved.
        function test_save_data() {
            return [
                { tag: "project file", path: "/tmp/p.splproj", answer: "saved", cleared: true, saves: 1 },
                { tag: "write error", path: "/tmp/p.splproj", answer: "notSaved", cleared: false, saves: 1 },
                { tag: "another file written", path: "/tmp/p.splproj", answer: "saved", answerFile: "/tmp/other.splproj",
                  cleared: false, saves: 1 },
                { tag: "edited while saving", path: "/tmp/p.splproj", answer: "saved", editDuring: true, cleared: false,
                  saves: 1 },
                { tag: "no project file", path: "", cleared: false, saves: 0 }
            ]
        }

        function test_save(data) {
            open("Europe", "Germany", "", "")
            compare(find("saveTVChannelSetting").enabled, false)
            win.isCheckBoxChanged = true
            compare(find("saveTVChannelSetting").enabled, true)
            var answered = false
            var file = data.answerFile || data.path
            appController.returns = {
                getPathOfProjectFile: data.path,
                saveProject: function () {
                    Qt.callLater(function () {
                        if (data.answer === "saved")
                            appController.projectFileSaved(file)
                        else
                            appController.projectFileNotSaved(file, 1, "")
                        answered = true
                    })
                }
            }
            click(find("saveTVChannelSetting"))
            compare(appController._callsTo("updateDataForListTVCH").length, 1)
            compare(appController._callsTo("saveProject").length, data.saves)
            if (data.saves > 0) {
                compare(win.isCheckBoxChanged, true, "nothing is taken as saved before the answer")
                if (data.editDuring)
                    win.channelFieldChanged(3)
                tryVerify(function () { return answered })
            }
            compare(win.isCheckBoxChanged, !data.cleared)
            compare(find("saveTVChannelSetting").enabled, !data.cleared)
            if (data.path === "") {
                var dialog = find("fctvSaveProject")
                tryVerify(function () { return dialog.visible })
                dialog.close()
            }
        }

        // A project never saved: Save asks for a file; the flags wait for
        // the answer for that file.
        // The file is named as Save As names it: a name without the
        // project's extension, in any case, gets it.
        function test_saveAs_data() {
            return [
                { tag: "written", answer: "saved", cleared: true, chosen: "new.splproj", written: "new.splproj" },
                { tag: "not written", answer: "notSaved", cleared: false, chosen: "new.splproj",
                  written: "new.splproj" },
                { tag: "in capitals", answer: "saved", cleared: true, chosen: "new.SPLPROJ", written: "new.SPLPROJ" },
                { tag: "of another extension", answer: "saved", cleared: true, chosen: "new.txt",
                  written: "new.txt.splproj" }
            ]
        }

        function test_saveAs(data) {
            open("Europe", "Germany", "", "")
            win.isFreqChanged = true
            appController.returns = { getPathOfProjectFile: "" }
            click(find("saveTVChannelSetting"))
            var dialog = find("fctvSaveProject")
            tryVerify(function () { return dialog.visible })
            dialog.file = "file:///tmp/" + data.chosen
            dialog.accepted()
            dialog.close()
            compare(appController._callsTo("exportProject"), [["file:///tmp/" + data.written, true]])
            compare(win.isFreqChanged, true, "nothing is taken as saved before the answer")
            if (data.answer === "saved")
                appController.projectFileSaved("/tmp/" + data.written)
            else
                appController.projectFileNotSaved("/tmp/" + data.written, 1, "")
            compare(win.isFreqChanged, !data.cleared)
        }

        // Two saves of the file, answered in order: the flags follow the
        // answer of the save that holds every edit.
        function test_twoSaves_data() {
            return [
                { tag: "failed, then written", answers: ["notSaved", "saved"], cleared: [false, true] },
                { tag: "written, then failed after an edit", answers: ["saved", "notSaved"], editBetween: true,
                  cleared: [false, false] },
                { tag: "written twice after an edit", answers: ["saved", "saved"], editBetween: true,
                  cleared: [false, true] }
            ]
        }

        function test_twoSaves(data) {
            open("Europe", "Germany", "", "")
            win.isCheckBoxChanged = true
            appController.returns = { getPathOfProjectFile: "/tmp/p.splproj" }
            click(find("saveTVChannelSetting"))
            if (data.editBetween)
                win.channelFieldChanged(3)
            click(find("saveTVChannelSetting"))
            compare(appController._callsTo("saveProject").length, 2)
            for (var i = 0; i < data.answers.length; ++i) {
                if (data.answers[i] === "saved")
                    appController.projectFileSaved("/tmp/p.splproj")
                else
                    appController.projectFileNotSaved("/tmp/p.splproj", 1, "")
                compare(win.isCheckBoxChanged, !data.cleared[i], "after answer " + (i + 1))
            }
            compare(win.pendingSaveFile, "")
        }

        function test_files() {
            open("Europe", "Germany", "", "")
            var importDialog = find("fctvImport")
            importDialog.files = ["file:///tmp/tv.json"]
            importDialog.folder = "file:///tmp"
            var busy = find("tvImportBusy")
            var shownDuringImport = null
            appController.returns = { importTVChannelSettingList: function () { shownDuringImport = busy.visible } }
            importDialog.accepted()
            // The busy box is up before the import starts and goes when it has returned.
            verify(busy.visible, "shown at once")
            compare(appController._callsTo("importTVChannelSettingList").length, 0)
            tryVerify(function () { return !busy.visible }, 2000, "hidden after the import")
            compare(shownDuringImport, true)
            compare(appController._callsTo("importTVChannelSettingList"), [["file:///tmp/tv.json"]])
            compare(appController._callsTo("savePathOfFiles"), [["file:///tmp"]])
            var exportDialog = find("fctvExport")
            exportDialog.files = ["file:///tmp/out"]
            exportDialog.accepted()
            compare(appController._callsTo("exportTVChannelSettingList"), [["file:///tmp/out.json", 1]])
        }

        function test_fileResults_data() {
            return [
                { tag: "export success", success: true, id: 3, code: 7, title: "Done", message: "Export success!" },
                { tag: "cannot open", id: 3, code: 1, title: "File Error", message: "Can't open file!" },
                { tag: "empty", id: 3, code: 2, title: "File Error", message: "Data is empty!" },
                { tag: "wrong data", id: 3, code: 5, title: "File Error", message: "Data maybe wrong!" },
                { tag: "wrong case", id: 3, code: 3, title: "File Error", message: "Can't open file!" },
                { tag: "wrong extension", id: 3, code: 4, title: "File Error", message: "Can't open file!" },
                { tag: "another file", id: 4, code: 1, title: "", message: "" }
            ]
        }

        function test_fileResults(data) {
            if (data.success)
                appController.processSuccess(data.id, data.code)
            else
                appController.errorFromFileManager(data.id, data.code)
            if (data.message === "") {
                compare(win.pendingBox, null)
                return
            }
            compare([win.pendingBox.title, win.pendingBox.message], [data.title, data.message])
            if (!data.success)
                compare(win.pendingBox.btnCancelVisible, false)
            win.pendingBox.accepted()
        }

        function test_guardBand_data() {
            return [
                { tag: "0", text: "0", key: true, shown: "1", stored: "1.0" },
                { tag: "0.5", text: "0.5", key: true, shown: "0.5", stored: "0.5" },
                { tag: "7", text: "7", key: true, shown: "7", stored: "7.0" },
                { tag: "12.5", text: "12.5", key: true, shown: "10.0", stored: "10.0" },
                { tag: "99", text: "99", key: true, shown: "10.0", stored: "10.0" },
                { tag: "empty, focus out", text: "", key: false, shown: "1", stored: "1.0" },
                { tag: "5., focus out", text: "5.", key: false, shown: "5.", stored: "5.0" },
                { tag: "lone point, focus out", text: ".", key: false, shown: ".", stored: "6.0" }
            ]
        }

        function test_guardBand(data) {
            open("Europe", "Germany", "", "")
            var field = find("txtGuardBand")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < data.text.length; ++i)
                keyClick(data.text.charAt(i))
            if (data.key)
                keyClick(Qt.Key_Return)
            win.forceReleaseFocus()
            compare(field.text, data.shown)
            compare(appController.tvCurrent.guardBandDoubleValue, data.stored)
        }

        function test_nameFromRecordKept() {
            appController._tvLoad("Europe", "Germany", "", "")
            appController.tvPresets["Europe|Germany||"].name = "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ"
            appController._tvLoad("Europe", "Germany", "", "")
            host.visible = true
            compare(find("txtDeviceName").text, "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ")
            win.forceReleaseFocus()
            compare(appController.tvCurrent.nameTVChannel, "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ")
        }

        function test_choosers() {
            open("", "", "", "")
            choose("menuArea", "lvComboboxPopupArea", 0)
            compare(find("txtAreaCombobox").text, "Europe")
            compare([find("recCountry").enabled, find("recState").enabled, find("recCity").enabled], [true, false, false])
            appController._clearCalls()
            choose("menuCountry", "lvComboboxPopupCountry", 0)
            compare(appController._calls().filter(function (n) { return n === "resetCurrentTVChannelSetting" || n === "selectCountry" }),
                    ["resetCurrentTVChannelSetting", "selectCountry"])
            compare(list().count, 4)
            // Choosing the area shown changes nothing but the controller's choice.
            appController._clearCalls()
            choose("menuArea", "lvComboboxPopupArea", 0)
            compare(list().count, 4)
            compare(appController._callsTo("selectArea"), [["Europe"]])
            choose("menuArea", "lvComboboxPopupArea", 1)
            compare(list().count, 0)
            choose("menuCountry", "lvComboboxPopupCountry", 1)
            compare(find("txtCountryCombobox").text, "U.S.")
            compare([find("recState").enabled, find("recCity").enabled], [true, false])
            compare(list().count, 0)
            choose("menuState", "lvComboboxPopupState", 0)
            compare(find("recCity").enabled, true)
            compare(find("lvComboboxPopupCity").count, 3)
            choose("menuCity", "lvComboboxPopupCity", 1)
            compare(appController.tvCurrent.cityNameTVChannel, "SAN DIEGO")
            compare(list().count, 3)
        }

        // The TV Channel column shows each channel's number, not its key.
        function test_channelNumbers_data() {
            return [
                { tag: "a country", load: ["Europe", "Germany", "", ""], numbers: ["21", "22", "23", "24"] },
                { tag: "a city", load: ["North America", "U.S.", "CA", "SAN DIEGO"], numbers: ["21", "22", "23"] }
            ]
        }

        function test_channelNumbers(data) {
            open(data.load[0], data.load[1], data.load[2], data.load[3])
            var shown = []
            for (var i = 0; i < data.numbers.length; ++i)
                shown.push(findChild(row(i), "txtTvCh_No").text)
            compare(shown, data.numbers)
        }

        function test_longCityList() {
            open("North America", "U.S.", "NY", "")
            var menu = find("menuCity")
            menu.open()
            tryVerify(function () { return menu.opened })
            compare(menu.height, win.height)
            var cities = find("lvComboboxPopupCity")
            verify(cities.contentHeight > cities.height)
            menu.close()
        }

        function test_channelChecks() {
            open("Europe", "Germany", "", "")
            win.isChanged = false
            var box = findChild(row(1), "channelCheckBox")
            click(box)
            compare(appController.tvCurrent.frequencyListTVChannel[1].select, true)
            compare([win.isChanged, win.isCheckBoxChanged], [true, true])
        }

        // The header box changes channels out of view too and says so.
        function test_checkAllOutOfView() {
            appController.tvPresets["Europe|Germany||"].channels = channels(30)
            open("Europe", "Germany", "", "")
            verifyCentredInItsHeader(find("recCheckAllFrequencyList"))
            win.isChanged = false
            win.isCheckBoxChanged = false
            // The rows in view already show the state the box gives.
            appController.tvCurrent.frequencyListTVChannel.forEach(function (c, i) { c.select = i >= 14 })
            verify(list().height < 14 * 25, "rows 14 and after lie out of view")
            win.isChanged = false
            win.isCheckBoxChanged = false
            find("recCheckAllFrequencyList").isAllCheck = true
            click(find("recCheckAllFrequencyList"))
            compare(appController.tvCurrent.frequencyListTVChannel.filter(function (c) { return c.select }).length, 0)
            compare([win.isChanged, win.isCheckBoxChanged], [true, true])
            click(find("recCheckAllFrequencyList"))
            compare(appController.tvCurrent.frequencyListTVChannel.filter(function (c) { return c.select }).length, 30)
        }

        function test_frequencyEditor_data() {
            return [
                { tag: "470.012", edge: "Start", text: "470.012", start: 470.0, end: 476.0, unchanged: true },
                { tag: "470.013", edge: "Start", text: "470.013", start: 470.025, end: 476.0 },
                { tag: "599.99", edge: "End", text: "599.99", start: 470.0, end: 599.975 },
                { tag: "100", edge: "Start", text: "100", start: 150.0, end: 476.0 },
                { tag: "2500", edge: "End", text: "2500", start: 470.0, end: 2000.0 },
                { tag: "empty", edge: "Start", text: "", start: 150.0, end: 476.0 },
                { tag: "start above the end", edge: "Start", text: "480", start: 476.0, end: 480.0 }
            ]
        }

        function test_frequencyEditor(data) {
            open("Europe", "Germany", "", "")
            win.isFreqChanged = false
            var text = findChild(row(0), "txtFrquencyRange" + data.edge)
            mouseDoubleClickSequence(text, 5, text.height / 2)
            var editor = findChild(row(0), "txtInputFrquencyRange" + data.edge)
            tryVerify(function () { return editor.activeFocus })
            editor.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < data.text.length; ++i)
                keyClick(data.text.charAt(i))
            keyClick(Qt.Key_Return)
            var channel = appController.tvCurrent.frequencyListTVChannel[0]
            compare([channel.freStart, channel.freEnd], [data.start, data.end])
            compare(editor.visible, false)
            compare(win.isFreqChanged, data.unchanged !== true)
        }

        // Tab in an edge's editor takes its value and opens the next edge's,
        // what is typed then replacing that edge's value (no double click
        // needed); Shift+Tab leads back the same way.
        function test_frequencyEditorTab() {
            open("Europe", "Germany", "", "")
            var startText = findChild(row(0), "txtFrquencyRangeStart")
            mouseDoubleClickSequence(startText, 5, startText.height / 2)
            var startEditor = findChild(row(0), "txtInputFrquencyRangeStart")
            var endEditor = findChild(row(0), "txtInputFrquencyRangeEnd")
            tryVerify(function () { return startEditor.activeFocus })
            startEditor.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < 3; ++i)
                keyClick("471".charAt(i))
            keyClick(Qt.Key_Tab)
            verify(endEditor.visible && endEditor.activeFocus, "Tab opens the End's editor")
            verify(!startEditor.visible, "the Start's editor closed")
            for (var k = 0; k < 3; ++k)
                keyClick("477".charAt(k))
            compare(endEditor.text, "477", "typed after the Tab replaces the End")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(startEditor.visible && startEditor.activeFocus, "Shift+Tab opens the Start's editor again")
            keyClick(Qt.Key_Return)
            var channel = appController.tvCurrent.frequencyListTVChannel[0]
            compare([channel.freStart, channel.freEnd], [471.0, 477.0])
        }

        function test_editorTyping() {
            open("Europe", "Germany", "", "")
            var text = findChild(row(0), "txtFrquencyRangeStart")
            mouseDoubleClickSequence(text, 5, text.height / 2)
            var editor = findChild(row(0), "txtInputFrquencyRangeStart")
            tryVerify(function () { return editor.activeFocus })
            editor.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick("0")
            keyClick("0")
            compare(editor.text, "0")
            win.isFreqChanged = false
            editor.text = "470.000"
            keyClick(Qt.Key_Return)
            compare(win.isFreqChanged, false, "the stored value raises nothing")
        }

        function test_windowSize_data() {
            return [
                { tag: "1080 high", screen: 1080, height: 650 },
                { tag: "600 high", screen: 600, height: 600 }
            ]
        }

        function test_windowSize(data) {
            appController.selectedScreen = { x: 0, y: 0, width: 1920, height: data.screen }
            win.updateWindowsSize(true)
            compare(host.height, data.height)
            compare(host.x, 960 - 180)
        }

        function test_fold() {
            open("Europe", "Germany", "", "")
            click(find("imgToogleTV"))
            compare(host.height, 30)
            compare([find("flkTVCHDetails").visible, find("applyTVChannelSetting").visible], [false, false])
            host.visible = false
            host.visible = true
            compare(host.height, 30)
            click(find("imgToogleTV"))
            compare(host.height, 650)
            compare(find("flkTVCHDetails").visible, true)
        }

        function test_overlay_data() {
            return [
                { tag: "one box", count: 1, swallowed: false },
                { tag: "two", count: 2, swallowed: true },
                { tag: "three", count: 3, swallowed: true }
            ]
        }

        function test_overlay(data) {
            open("Europe", "Germany", "", "")
            win.isChanged = false
            scene.isShowModalWindow = data.count
            click(find("imgCloseNavi"))
            compare(host.visible, data.swallowed)
            scene.isShowModalWindow = 0
        }

        // The guard band field and its unit take the width of the name field:
        // the field starts where the name field starts, "MHz" ends where it
        // ends, with a margin between them; the field has a light grey border.
        function test_guardBandRow() {
            open("Europe", "Germany", "", "")
            var nameFrame = find("txtDeviceName").parent
            var frame = find("recGuardBandFrame")
            var unit = find("txtGuardBandMHzLabel")
            var row = frame.parent
            var nameLeft = nameFrame.mapToItem(row, 0, 0).x
            compare(frame.x, nameLeft)
            compare(unit.x + unit.width, nameLeft + nameFrame.width)
            compare(unit.x - (frame.x + frame.width), win.leftMargin)
            verify(Qt.colorEqual(frame.border.color, "#eaeaea"))
        }

        // Import, Export, Apply and Save light up under the pointer; Close
        // only while a mouse button is held on it; a disabled button never.
        function test_buttonLighting_data() {
            return [
                { tag: "Import", button: "importTVChannelSetting", bg: "bgImportTVChannelSetting", hover: true },
                { tag: "Export", button: "exportTVChannelSetting", bg: "bgExportTVChannelSetting", hover: true },
                { tag: "Apply", button: "applyTVChannelSetting", bg: "bgApplyTVChannelSetting", hover: true, changed: true },
                { tag: "Apply disabled", button: "applyTVChannelSetting", bg: "bgApplyTVChannelSetting", hover: false },
                { tag: "Save", button: "saveTVChannelSetting", bg: "bgSaveTVChannelSetting", hover: true, checkBox: true },
                { tag: "Save disabled", button: "saveTVChannelSetting", bg: "bgSaveTVChannelSetting", hover: false },
                { tag: "Close", button: "closeTVChannelSetting", bg: "bgCloseTVChannelSetting", hover: false,
                  press: true }
            ]
        }

        function test_buttonLighting(data) {
            open("Europe", "Germany", "", "")
            if (data.checkBox)
                win.isCheckBoxChanged = true
            if (data.changed)
                win.isChanged = true
            var button = find(data.button)
            // The window names each button's frame.
            var bg = win[data.bg]
            verify(bg, "no frame " + data.bg)
            compare(button.background, bg)
            var lit = function () { return Qt.colorEqual(bg.color, "#536066") }
            verify(!lit())
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function () { return lit() === data.hover }, 1000, "lit under the pointer: " + data.hover)
            if (data.press) {
                var area = null
                for (var i = 0; i < button.children.length; ++i) {
                    if (button.children[i].pressed !== undefined)
                        area = button.children[i]
                }
                mousePress(area, area.width / 2, area.height / 2)
                verify(lit(), "lit while pressed")
                // Released away from the button: no click.
                mouseMove(area, -60, -60, -1, Qt.LeftButton)
                mouseRelease(area, -60, -60)
            }
            mouseMove(button, -60, -60)
            tryVerify(function () { return !lit() })
        }

        // A half-typed guard band reaches the record before a button acts.
        function test_buttonsCommitGuardBand() {
            open("Europe", "Germany", "", "")
            var field = find("txtGuardBand")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("8")
            compare(appController.tvCurrent.guardBandDoubleValue, "6.0")
            click(find("applyTVChannelSetting"))
            compare(appController.tvCurrent.guardBandDoubleValue, "8.0")
            compare(appController._callsTo("updateTVChannelData").length, 1)
        }

        function test_nameField_data() {
            return [
                { tag: "31st character", text: "0123456789012345678901234567890", stored: "012345678901234567890123456789" },
                { tag: "ASCII only", text: "Stage", stored: "Stage" }
            ]
        }

        function test_nameField(data) {
            open("Europe", "Germany", "", "")
            var field = find("txtDeviceName")
            field.forceActiveFocus()
            field.selectAll()
            for (var i = 0; i < data.text.length; ++i)
                keyClick(data.text.charAt(i))
            field.insert(field.length, "é")
            keyClick(Qt.Key_Return)
            compare(appController.tvCurrent.nameTVChannel, data.stored)
        }

        function test_sortHeaders() {
            open("Europe", "Germany", "", "")
            var header = find("headerColumnFrequencyRange")
            mouseClick(header, 10, header.height / 2)
            wait(50)
            mouseClick(header, 10, header.height / 2)
            mouseClick(find("headerColumnTVChannel"), 10, header.height / 2)
            compare(appController._callsTo("sortTVChannelSettingList"), [[1, true, 2], [1, false, 2], [0, true, 2]])
        }

        function test_spaceOnExport() {
            open("Europe", "Germany", "", "")
            var button = find("exportTVChannelSetting")
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            var dialog = find("fctvExport")
            tryVerify(function () { return dialog.visible })
            dialog.close()
        }

        function test_dragTitleBar() {
            open("Europe", "Germany", "", "")
            var x0 = host.x, y0 = host.y
            var bar = find("maTitleBarTV")
            mousePress(bar, 100, 10)
            mouseMove(bar, 160, 40)
            compare([host.x, host.y], [x0 + 60, y0 + 30])
            mouseRelease(bar, 160, 40)
            compare([host.x, host.y], [x0 + 60, y0 + 30], "the release refits without centring")
        }
    }
}
