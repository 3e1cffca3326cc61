.pragma library

// The natural widths of the lines a Text lays out for each paragraph of its
// text (each line of it), top to bottom: what each line's characters take,
// whatever the box's width. A copy of the Text (same font, width and wrap)
// lays out one paragraph after the other while its lineLaidOut signal is
// watched (a label that builds its own lines, KitWrappedText, tells them).
// Shared by the Quick Tests and the journeys.
function paragraphLines(text) {
    // A label that builds its own lines (KitWrappedText) tells them.
    if (text.lines !== undefined && text.lineTexts !== undefined) {
        var metrics = Qt.createQmlObject("import QtQuick 2.15; FontMetrics {}", text)
        metrics.font = text.font
        var own = [[]]
        for (var l = 0; l < text.lines.length; ++l) {
            own[own.length - 1].push(metrics.advanceWidth(String(text.lines[l].text).replace(/\s+$/, "")))
            if (text.lines[l].last && l + 1 < text.lines.length)
                own.push([])
        }
        metrics.destroy()
        return own
    }
    var copy = Qt.createQmlObject("import QtQuick 2.15; Text { visible: false }", text)
    copy.font = text.font
    copy.wrapMode = text.wrapMode
    copy.textFormat = text.textFormat
    copy.width = text.width
    var widths = []
    var collect = function (line) { widths[line.number] = line.implicitWidth }
    copy.lineLaidOut.connect(collect)
    var result = []
    var paragraphs = String(text.text).split("\n")
    for (var i = 0; i < paragraphs.length; ++i) {
        widths = []
        copy.text = paragraphs[i]
        result.push(widths)
    }
    copy.lineLaidOut.disconnect(collect)
    copy.destroy()
    return result
}

// What keeps a wrapped text from reading as lines, or "": a line the wrap
// made that holds no more than about one character and a mark (in Japanese
// "い" or "た。" alone, or a lone full stop). The measure is the width of a
// Japanese character in the text's font.
function lineFault(text) {
    var metrics = Qt.createQmlObject("import QtQuick 2.15; FontMetrics {}", text)
    metrics.font = text.font
    var character = metrics.advanceWidth("\u3042")
    metrics.destroy()
    var paragraphs = paragraphLines(text)
    var all = String(text.text).split("\n")
    for (var p = 0; p < paragraphs.length; ++p) {
        var widths = paragraphs[p]
        if (widths.length < 2)
            continue
        for (var i = 0; i < widths.length; ++i) {
            if (widths[i] < 2.5 * character)
                return "line " + (i + 1) + " of " + widths.length + " of \"" + all[p] + "\" is " + widths[i].toFixed(1)
                        + " px wide (a character: " + character.toFixed(1) + " px) in a box of " + text.width.toFixed(1)
        }
    }
    return ""
}
