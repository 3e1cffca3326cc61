import QtQuick 2.15
import QtTest 1.15
import "../qml/harness/TextLines.js" as TextLines

// The interface language chosen in "setting.ini": a start in Japanese shows
// the menus, the tabs, the windows and a message box in Japanese, every text
// inside its place at a size that reads, wrapped texts in lines that read,
// no English word left, and Qt's own dialogs (their dates too) in Japanese.
LinkingJourney {
    name: "Language"

    // Texts of a message box about a project file that cannot be read.
    readonly property var fileErrorTexts: ["ファイルエラー", "エラー", "形式が無効です。正しい形式を選択してください",
        "データが正しくない可能性があります!", "データが空です!", "ファイルを開けません!"]

    function shownOf(texts) {
        for (var i = 0; i < texts.length; ++i) {
            if (findAllText(texts[i]).length > 0)
                return texts[i]
        }
        return ""
    }

    function test_a_english_by_default() {
        startProgram()
        waitForText("File")
        waitForText("Device List")
        compare(mainWindow.title, "Spectrall - New Project")
    }

    function test_b_japanese_start() {
        stopProgram()
        program.writeFile("setting.ini", "language:JP\n")
        startProgram()
        for (var menu of ["ファイル", "編集", "ツール", "システム", "ウィンドウ", "ヘルプ"])
            waitForText(menu)
        for (var tab of ["デバイスリスト", "周波数コーディネーション", "モニター"])
            waitForText(tab)
        compare(findAllText("File").length, 0, "an English menu title is left")
        compare(mainWindow.title, "Spectrall - 新規プロジェクト")
        chooseMenu("ヘルプ", "バージョン情報")
        waitForText("バージョン " + program.controller.getAppVer())
    }

    function test_c_japanese_message_box() {
        var broken = program.tempPath("broken.splproj")
        program.writeFile(broken, "this is not a project")
        restartProgram([broken])
        waitForText("ファイル")
        waitFor(function () { return shownOf(fileErrorTexts) !== "" }, "a Japanese message about the file")
        clickText("OK", program.windowOf(findAllText(shownOf(fileErrorTexts))[0]))
    }

    // The titles of the menu bar, left to right.
    readonly property var menuHeaders: ["fileMenu", "editMenu", "toolsMenu", "systemMenu", "windowMenu", "helpMenu"]
    // The column titles of a unit's channel rows in the Device List.
    readonly property var channelHeaders: ["headerUnitRxColumn", "headerUnitChannelColumn", "headerUnitFrequencyColumn",
        "headerUnitGroupChannelColumn", "headerUnitInclusionGroupColumn", "headerUnitTagsColumn"]

    // A text drawn inside its own box (an elided one would also fit, so the
    // text shown must be the whole one).
    function fitsWhole(item, what) {
        verify(item.paintedWidth <= item.width + 0.5,
               what + ": \"" + item.text + "\" is " + item.paintedWidth + " px wide in a box of " + item.width)
        if (item.truncated !== undefined)
            verify(!item.truncated, what + ": \"" + item.text + "\" is cut")
    }

    // A text drawn at no less than the small text size (a text set smaller
    // to fit its box is no longer read).
    function legible(item, what) {
        verify(item.fontInfo.pixelSize >= mainWindow.normalSmallFontSize,
               what + ": \"" + item.text + "\" drawn at " + item.fontInfo.pixelSize + " px, under "
               + mainWindow.normalSmallFontSize)
    }

    // A wrapped text in lines that read: none of about one character (a lone
    // full stop).
    function readsAsLines(item, what) {
        var fault = TextLines.lineFault(item)
        verify(fault === "", what + ": " + fault)
    }

    function test_d_japanese_menu_titles_apart() {
        var right = 0
        for (var i = 0; i < menuHeaders.length; ++i) {
            var header = find(menuHeaders[i], mainWindow)
            var title = find("txtTitle", header)
            verify(title.text !== "", menuHeaders[i] + " has a title")
            fitsWhole(title, menuHeaders[i])
            // Some room on both sides, so that neighbouring titles read apart.
            var left = header.mapToItem(null, title.x, 0).x
            verify(left >= right + 4, menuHeaders[i] + " \"" + title.text + "\" starts " + (left - right)
                   + " px after the title before it")
            right = left + title.paintedWidth
        }
    }

    function test_e_japanese_unit_headers_fit() {
        clickText("デバイスリスト")
        var unit = startUnit("KLV-Q7740", { channels: 2 })
        var found = waitForFoundRow(unit)
        // The found unit's category, in Japanese.
        var category = null
        waitFor(function () {
            var titles = findAll("txtCategoryHeader", program.windowOf(found))
            for (var i = 0; i < titles.length; ++i) {
                if (isShown(titles[i]))
                    category = titles[i]
            }
            return category !== null
        }, "the category of the found unit")
        compare(category.text, "ワイヤレスマイク")
        platformDragTo(found, waitForName("blankDropArea"), 20, 20)
        var row = waitForUnitRow(unit)
        for (var h = 0; h < channelHeaders.length; ++h) {
            var header = null
            waitFor(function () { header = find(channelHeaders[h], row, true); return header !== null },
                    channelHeaders[h] + " shown")
            verify(header.text.trim() !== "", channelHeaders[h] + " has a title")
            fitsWhole(header, channelHeaders[h])
            legible(header, channelHeaders[h])
        }
    }

    function test_f_japanese_file_dialog() {
        var folder = program.tempPath("language-files")
        verify(program.makeFolder(folder))
        verify(program.writeFile(folder + "/stage.splproj", "{}"))
        chooseMenu("ファイル", "プロジェクトを開く")
        waitFor(function () { return program.fileDialogShown() }, "the file dialog")
        var buttons = program.fileDialogButtons()
        verify(buttons.indexOf("キャンセル") >= 0, "Qt's Cancel in Japanese: " + buttons.join(", "))
        verify(buttons.indexOf("開く(&O)") >= 0, "Qt's Open in Japanese: " + buttons.join(", "))
        for (var i = 0; i < buttons.length; ++i)
            verify(!/^(&?Open|Cancel|&?Save)$/.test(buttons[i]), "an English button: " + buttons[i])
        // A folder typed into the name field opens in the dialog.
        verify(program.typeIntoFileDialog(folder))
        var entry = ""
        waitFor(function () {
            entry = program.fileDialogDates().filter(function (row) { return row.indexOf("stage.splproj\t") === 0 })[0] || ""
            return entry !== ""
        }, "the folder's project listed")
        var date = entry.split("\t")[1]
        verify(date !== "" && !/[A-Za-z]/.test(date), "the file's date in Japanese: " + date)
        verify(program.cancelFileDialog())
    }

    function test_g_japanese_coordination_tools_fit() {
        clickText("周波数コーディネーション")
        for (var name of ["btnTVChannelSetting", "exclusion", "inclusion", "userScan", "maxChannel", "freqCheck",
                          "freqPlan", "send"]) {
            var button = waitForName(name, mainWindow)
            verify(button.contentItem.text !== "", name + " has a label")
            fitsWhole(button.contentItem, name)
            // At the bar's own size: the button widens for a long label.
            compare(button.contentItem.fontInfo.pixelSize, button.contentItem.font.pixelSize,
                    name + " \"" + button.contentItem.text + "\" drawn smaller than the bar's text")
        }
    }

    // The legend's fold arrows inside the legend panel, after their names,
    // and the stability names whole in their chip and menu.
    function test_h_japanese_coordination_texts_whole() {
        var panel = waitForName("lvFreqDeispSetting", mainWindow)
        waitForStill(panel, "the legend")
        for (var key of ["SpectrumAnalyzer", "TVChSetting", "Exclusions", "Inclusion", "Threshold", "FrequencyPlan",
                         "ModelBand"]) {
            var name = find("txt" + key + "Title", mainWindow, true)
            var arrow = find("img" + key + "Title", mainWindow, true)
            verify(name !== null && arrow !== null, key + ": the legend title shown")
            verify(name.mapToItem(panel, name.width, 0).x <= arrow.mapToItem(panel, 0, 0).x,
                   name.text + ": the arrow after the name")
            var end = arrow.mapToItem(panel, arrow.width, 0).x
            verify(end <= panel.width, name.text + ": the arrow ends at " + end + " in " + panel.width)
        }
        // The linked unit's channels, imported into the channel list.
        clickName("maImportChannel")
        var units = waitForName("deviceList")
        waitForRendering(program.windowOf(units).contentItem)
        clickName("btnSelectAllDevice")
        clickName("addBtn")
        waitFor(function () { return (find("lvChannelList", mainWindow).model || []).length >= 2 }, "the unit's channels listed")
        if (isShown(units))
            clickName("closeBtn", program.windowOf(units))
        var chip = waitForName("recItemColumnStabilityDisplay", mainWindow)
        fitsWhole(find("txtStabilityDisplay", chip), "the stability chip")
        click(waitForName("maStabilityDisplay", mainWindow))
        var menu = null
        waitFor(function () {
            menu = findAll("menuItemColumnStability", mainWindow).filter(function (m) { return m.opened })[0] || null
            return menu !== null
        }, "the stability menu open")
        var choices = []
        waitFor(function () {
            choices = findAll("txtChannelChoice", mainWindow).filter(function (t) { return t.visible })
            return choices.length >= 2
        }, "the stability choices")
        var names = []
        for (var c = 0; c < choices.length; ++c) {
            names.push(choices[c].text)
            verify(choices[c].paintedWidth <= choices[c].parent.width,
                   choices[c].text + ": " + choices[c].paintedWidth + " wide in its pill of " + choices[c].parent.width)
        }
        verify(names.indexOf("チャンネル数重視") >= 0, "the stability names: " + names.join(", "))
        // A click beside the menu closes it.
        click(find("txtMenuHeader", mainWindow), 5, 5)
        waitFor(function () { return !menu.opened }, "the menu closed")
    }

    // The walk test's time marker counts in Japanese seconds.
    function test_i_japanese_walk_test_marker() {
        chooseMenu("ツール", "タイマー付きウォークテスト")
        var start = waitForName("startWalkTest")
        waitForStill(start, "the walk-test window")
        var unit = find("txtXMarkerUnit", program.windowOf(start))
        verify(unit !== null, "the time marker's unit")
        compare(unit.text, "秒")
        program.windowOf(start).close()
        waitFor(function () { return !isShown(start) }, "the walk-test window closed")
    }

    // The Updates window's message (the check fails at once) wraps into lines
    // that read, inside the window.
    function test_j_japanese_updates_message() {
        chooseMenu("ヘルプ", "Spectrall のアップデート")
        var message = waitForName("txtshowVersion")
        waitFor(function () { return message.text !== "" && message.text !== "新しいバージョンを確認しています..." },
                "the check's end")
        waitForStill(message, "the message")
        fitsWhole(message, "the Updates message")
        readsAsLines(message, "the Updates message")
        var window = program.windowOf(message)
        var right = message.mapToItem(null, message.width, 0).x
        verify(right <= window.width - 10, "the message ends at " + right + " in " + window.width)
        clickName("cancelBtn", window)
        waitFor(function () { return !isShown(message) }, "the Updates window closed")
    }

    // Device Settings: the drop-downs beside the オン/オフ radios say オン and
    // オフ too.
    function test_k_japanese_device_settings() {
        clickText("デバイスリスト")
        var unit = emulator.units[0]
        click(unitRowPart("recItemColumnStatusIcon", unit), 2, 2)
        chooseMenu("システム", "デバイス設定")
        var field = waitForName("txtInChannelNameS", null, 60000)
        var window = program.windowOf(field)
        waitForStill(field, "Device Settings")
        clickText("ネットワーク", window)
        waitForName("txtComboboxNotificationN", window)
        for (var name of ["txtComboboxNotificationN", "txtComboboxAudioLevelNotificationN",
                          "txtComboboxDayLightSavingTimeN"]) {
            var shown = find(name, window, true)
            verify(shown !== null, name + " shown")
            verify(["オン", "オフ"].indexOf(shown.text) >= 0, name + ": " + shown.text)
        }
        clickName("closeBtn", window)
        waitFor(function () { return !isShown(field) }, "Device Settings closed")
    }
}
