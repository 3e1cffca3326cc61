import QtQuick 2.15
import QtTest 1.15

// The interface language chosen in "setting.ini": a start in Japanese shows
// the menus, the tabs, the windows and a message box in Japanese.
JourneyCase {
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
}
