import QtQuick 2.15
import QtTest 1.15

// The interface language chosen in "setting.ini": a start in Japanese shows
// the menus, the tabs, the windows and a message box in Japanese, every text
// inside its place, and Qt's own dialogs in Japanese too.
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
        }
    }

    function test_f_japanese_file_dialog() {
        chooseMenu("ファイル", "プロジェクトを開く")
        waitFor(function () { return program.fileDialogShown() }, "the file dialog")
        var buttons = program.fileDialogButtons()
        verify(buttons.indexOf("キャンセル") >= 0, "Qt's Cancel in Japanese: " + buttons.join(", "))
        verify(buttons.indexOf("開く(&O)") >= 0, "Qt's Open in Japanese: " + buttons.join(", "))
        for (var i = 0; i < buttons.length; ++i)
            verify(!/^(&?Open|Cancel|&?Save)$/.test(buttons[i]), "an English button: " + buttons[i])
        verify(program.cancelFileDialog())
    }

    function test_g_japanese_coordination_tools_fit() {
        clickText("周波数コーディネーション")
        for (var name of ["btnTVChannelSetting", "exclusion", "inclusion", "userScan", "maxChannel", "freqCheck",
                          "freqPlan", "send"]) {
            var button = waitForName(name, mainWindow)
            verify(button.contentItem.text !== "", name + " has a label")
            fitsWhole(button.contentItem, name)
        }
    }
}
