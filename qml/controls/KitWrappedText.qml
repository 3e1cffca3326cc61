import QtQuick 2.15
import "KitLineBreaks.js" as KitLineBreaks

// A label that wraps a text too long for maximumWidth into lines of about
// the same length, instead of filling each line to the edge and leaving the
// rest (in Japanese often one character, or a lone full stop) on a line of
// its own. The lines break by the rules of the text's language
// (KitLineBreaks.js): at blanks and at the ends of Japanese phrases first,
// never before a closing mark or "を", and a path only where it must, never
// right after its first "/". A text that fits takes its own width; a
// wrapped one the width of its longest line. Each line of a text with line
// breaks is a paragraph of its own. The text itself is left as it is (the
// lines are the layout's: each line laid out is given its own width, and
// blanks that start a paragraph are left of the label's edge).
// Otherwise a KitLabel.
KitLabel {
    id: kitWrappedText

    // The widest the text may be.
    property real maximumWidth: implicitWidth

    // Pieces a line break does not split: a run of letters without a space
    // (a word), or one character of the scripts that break between
    // characters (Japanese, Chinese, full-width forms).
    readonly property var unbreakable: /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]|[^\s\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]+/g
    readonly property var breaksAnywhere: /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]/

    // The lines the text is shown in, top to bottom ({ text, last }, last:
    // a paragraph's last line); lineTexts their texts. The metrics' height
    // is read so that the lines follow a change of font (the metrics are
    // gone while the label is torn down).
    readonly property var lines: kitWrappedTextMetrics
                                 ? (kitWrappedTextMetrics.height,
                                    KitLineBreaks.lines(text, maximumWidth, kitWrappedText.measure))
                                 : []
    readonly property var lineTexts: lines.map(function (l) { return l.text })

    function measure(s) {
        return kitWrappedTextMetrics.advanceWidth(s)
    }

    function lineWidth(index) {
        return measure(String(lines[index].text).replace(/\s+$/, ""))
    }

    width: {
        var widest = 0
        for (var i = 0; i < lines.length; ++i)
            widest = Math.max(widest, lineWidth(i))
        return Math.min(Math.max(maximumWidth, 0), Math.ceil(widest) + 1)
    }
    wrapMode: Text.WrapAnywhere

    // Each line ends where its own text ends: its width holds its text and
    // less than half of the next line's first character.
    onLineLaidOut: {
        var index = line.number
        if (index >= lines.length)
            return
        var next = !lines[index].last && index + 1 < lines.length ? String(lines[index + 1].text) : ""
        line.width = lineWidth(index) + (next !== "" ? 0.5 * measure(next.charAt(0)) : 1)
        // Blanks that start a paragraph ("...\n Do you want") lie left of
        // the text's edge: every line starts at its first letter.
        var lead = /^[ \t]*/.exec(String(lines[index].text))[0]
        if (lead !== "")
            line.x = -measure(lead)
    }

    FontMetrics {
        id: kitWrappedTextMetrics
        font: kitWrappedText.font
    }
}
