import QtQuick 2.15

// A label that wraps a text too long for maximumWidth into lines of about
// the same length, instead of filling each line to the edge and leaving the
// rest (in Japanese often one character, or a lone full stop) on a line of
// its own. A text that fits takes its own width; a wrapped one the width of
// an even share of it per line, plus what a line may fall short by (the
// longest piece that cannot be split, a word or one Japanese character, and
// the blank before it or the character the no-break rules carry over), so
// that no line is added. Each line of a text with line breaks is a
// paragraph of its own. Otherwise a KitLabel.
KitLabel {
    id: kitWrappedText

    // The widest the text may be.
    property real maximumWidth: implicitWidth

    // Pieces a line break does not split: a run of letters without a space
    // (a word), or one character of the scripts that break between
    // characters (Japanese, Chinese, full-width forms).
    readonly property var unbreakable: /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]|[^\s\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]+/g
    readonly property var breaksAnywhere: /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]/

    function balancedWidth(shown, widest) {
        var result = 0
        var paragraphs = String(shown).split("\n")
        for (var i = 0; i < paragraphs.length; ++i) {
            var paragraph = paragraphs[i]
            var whole = kitWrappedTextMetrics.advanceWidth(paragraph)
            if (whole <= widest) {
                result = Math.max(result, whole)
                continue
            }
            var lines = Math.ceil(whole / widest)
            var piece = 0
            var pieces = paragraph.match(unbreakable) || []
            for (var p = 0; p < pieces.length; ++p)
                piece = Math.max(piece, kitWrappedTextMetrics.advanceWidth(pieces[p]))
            // A line ends short of the width by at most the piece that did
            // not fit and the blank before it, or in Japanese a character
            // the no-break rules take along to the next line.
            var carried = breaksAnywhere.test(paragraph) ? kitWrappedTextMetrics.advanceWidth("\u3042") : 0
            var shortfall = piece + Math.max(kitWrappedTextMetrics.advanceWidth(" "), carried)
            result = Math.max(result, Math.min(widest, whole / lines + shortfall))
        }
        return Math.min(widest, Math.ceil(result))
    }

    // The metrics' height is read so that the width follows a change of font
    // (the metrics are gone while the label is torn down).
    width: kitWrappedTextMetrics ? (kitWrappedTextMetrics.height, balancedWidth(text, maximumWidth)) : 0
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere

    FontMetrics {
        id: kitWrappedTextMetrics
        font: kitWrappedText.font
    }
}
