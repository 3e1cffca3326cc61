import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import "qrc:/KitLineBreaks.js" as KitLineBreaks

// The wrapped message label of the boxes: where its lines break in English
// and in Japanese, that the layout shows those lines, and that the text
// itself stays the message.
SpectrallTestCase {
    id: testCase
    name: "KitWrappedText"
    when: windowShown

    Component {
        id: labelComponent
        KitWrappedText { font.pixelSize: 14 }
    }

    readonly property string closingMarks: "。、，．・：；？！ー）］｝」』】〕〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョを"

    function test_lines_data() {
        return [
            { tag: "en: save failed", width: 245, path: "/media/usb/Show.splproj.",
              text: "The project could not be saved to /media/usb/Show.splproj.\nThe disk is full." },
            { tag: "ja: save failed", width: 245, path: "/media/usb/Show.splproj",
              text: "プロジェクトを /media/usb/Show.splproj に保存できませんでした。\nディスクの空き容量がありません。" },
            { tag: "ja: save failed, narrow", width: 180, path: "/media/usb/Show.splproj",
              text: "プロジェクトを /media/usb/Show.splproj に保存できませんでした。\nディスクの空き容量がありません。" },
            { tag: "ja: RF scan file error", width: 240, text: "形式が無効です。正しい形式を選択してください" },
            { tag: "ja: busy device", width: 250, text: "デバイスはビジー状態です。しばらくしてからやり直してください。" },
            { tag: "ja: brackets", width: 150, text: "「ファイル」を開けませんでした（読み取り専用）。もう一度お試しください。" },
            { tag: "en: a path longer than a line", width: 200, longPath: true,
              text: "Cannot open /home/sound/projects/festival/main-stage/monitors/rf.splproj now." },
            { tag: "en: a folder name longer than a line", width: 245, longName: true,
              text: "The project could not be saved to /home/engineer/Productions/Main-Street-Summer-Festival-Stage-Left/Backup-Storage-Copies-2027/Show.splproj." },
            { tag: "ja: a folder name longer than a line", width: 245, longName: true,
              text: "プロジェクトを /home/engineer/Productions/Main-Street-Summer-Festival-Stage-Left/Backup-Storage-Copies-2027/Show.splproj に保存できませんでした。" }
        ]
    }

    function test_lines(data) {
        var label = createTemporaryObject(labelComponent, testCase, { maximumWidth: data.width, text: data.text })
        verify(label !== null)
        waitForRendering(label)
        var lines = label.lineTexts
        // The text read is the message itself; the lines are all of it.
        compare(label.text, data.text)
        compare(lines.join(""), data.text.replace(/\n/g, ""))
        // The layout shows exactly those lines, none wider than the box.
        compare(label.lineCount, lines.length, "lines: " + JSON.stringify(lines))
        verify(label.width <= data.width, label.width + " in " + data.width)
        for (var i = 0; i < lines.length; ++i) {
            var line = lines[i]
            verify(testCase.closingMarks.indexOf(line.charAt(0)) < 0,
                   "line " + (i + 1) + " starts with '" + line.charAt(0) + "': " + JSON.stringify(lines))
            verify(!/[「『（【〔〈《]$/.test(line.replace(/\s+$/, "")),
                   "line " + (i + 1) + " ends with an opening mark: " + JSON.stringify(lines))
            verify(line.charAt(0) !== " ", "line " + (i + 1) + " starts with a blank: " + JSON.stringify(lines))
        }
        // A path that fits a line is whole on one line; a longer one breaks
        // only after a "/", never after its first.
        if (data.path !== undefined)
            verify(lines.some(function (l) { return l.indexOf(data.path) >= 0 }),
                   "'" + data.path + "' whole on a line: " + JSON.stringify(lines))
        // A name too long for a line breaks after one of its "-", and no
        // line starts with one.
        if (data.longName) {
            for (var k = 0; k < lines.length; ++k) {
                verify(lines[k].charAt(0) !== "-", "line " + (k + 1) + " starts with '-': " + JSON.stringify(lines))
                // A line that ends inside the path (the next line goes on with it).
                if (k + 1 < lines.length && /[\w.\/-]$/.test(lines[k]) && /^[\w.\/-]/.test(lines[k + 1]))
                    verify(/[-\/]$/.test(lines[k]), "line " + (k + 1) + " breaks the path between separators: "
                           + JSON.stringify(lines))
            }
        }
        if (data.longPath) {
            for (var j = 0; j + 1 < lines.length; ++j) {
                var end = lines[j].replace(/\s+$/, "")
                if (lines[j] !== end)
                    continue
                // The line ends inside the path: after a "/", and the part
                // of the path on it holds more than its first "/".
                var piece = end.slice(end.lastIndexOf(" ") + 1)
                verify(piece.charAt(piece.length - 1) === "/", "line " + (j + 1) + " breaks the path after '/': "
                       + JSON.stringify(lines))
                verify(piece.split("/").length > 2, "line " + (j + 1) + " breaks after the path's first '/': "
                       + JSON.stringify(lines))
            }
        }
    }

    // The places a line may not break before (index: the character that
    // would start the next line) and the places it may.
    function test_breakPlaces_data() {
        return [
            { tag: "not before を", text: "形式を選択", never: [2], may: [3] },
            { tag: "not before a full stop or a closing mark", text: "保存した。」次", never: [4, 5], may: [6] },
            { tag: "not before a small kana or ー", text: "ディスクのショート", never: [1, 6, 7], may: [5] },
            { tag: "not after an opening mark", text: "を「開く」", never: [2], may: [1] },
            { tag: "a particle keeps to the word before it", text: "Show.splproj に保存", never: [12], may: [14],
              weaker: [13, 14] },
            { tag: "a path: not after its first /", text: "to /media/usb/Show", never: [4, 1, 5], may: [3, 10, 14] },
            { tag: "English: at blanks only", text: "could not be", never: [1, 5, 9], may: [6, 10] }
        ]
    }

    function test_breakPlaces(data) {
        var ranks = KitLineBreaks.breakRanks(data.text)
        data.never.forEach(function (i) {
            compare(ranks[i], 0, "a break before '" + data.text.charAt(i) + "' (" + i + ") of " + data.text)
        })
        data.may.forEach(function (i) {
            verify(ranks[i] > 0, "no break before '" + data.text.charAt(i) + "' (" + i + ") of " + data.text)
        })
        if (data.weaker !== undefined)
            verify(ranks[data.weaker[0]] < ranks[data.weaker[1]], "ranks " + JSON.stringify(ranks))
    }

    // A text that fits stays one line, its own width.
    function test_fits() {
        var label = createTemporaryObject(labelComponent, testCase, { maximumWidth: 400, text: "The disk is full." })
        waitForRendering(label)
        compare(label.lineTexts, ["The disk is full."])
        compare(label.lineCount, 1)
        verify(label.width < 400)
    }
}
