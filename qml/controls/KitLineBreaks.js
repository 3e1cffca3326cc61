.pragma library

// Where a wrapped message breaks its lines (KitWrappedText): lines of about
// one length, broken by the rules of the text's language.
//
// A line breaks, by preference:
// 4  after a sentence ("。", "！", "？", or a blank after ".", "!", "?");
// 3  after a blank, after a Japanese phrase (a closing mark, or hiragana
//    followed by a kanji, katakana or a Latin letter), but not before a
//    particle (hiragana after a blank keeps to the word before it);
// 2  between two Japanese characters;
// 1  after a "/" of a path, other than its first one, or after a "-" or
//    "_" inside a path's folder or file name (a path breaks only where it
//    must, at its separators);
// and only where none of these fits, anywhere. A line never starts with a
// closing mark, a small kana, "ー" or "を", and never ends with an opening
// mark. Blanks at a break stay at the end of the line before it.

var noStart = "。、，．・：；？！ー～）］｝」』】〕〉》〙〗〟’”ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々を"
              + ")]}.,:;!?%"
var noEnd = "（［｛「『【〔〈《〘〖〝‘“([{"
var phraseEnd = "。、，．？！）］｝」』】〕〉》"
var sentenceEnd = "。！？"

function isWide(c) {
    return /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]/.test(c)
}

function isHiragana(c) {
    return c >= "\u3041" && c <= "\u309f"
}

function isBlank(c) {
    return c === " " || c === "\t"
}

// The rank of a break before each character (index i: between i - 1 and i).
function breakRanks(s) {
    var ranks = [0]
    var slashes = 0
    for (var i = 1; i < s.length; ++i) {
        var before = s.charAt(i - 1)
        var here = s.charAt(i)
        if (isBlank(before))
            slashes = 0
        if (before === "/")
            ++slashes
        var rank = 0
        if (isBlank(here) || noStart.indexOf(here) >= 0 || noEnd.indexOf(before) >= 0)
            rank = 0
        else if (isBlank(before))
            rank = /[.!?]/.test(trimEnd(s.substring(0, i)).slice(-1)) ? 4 : isHiragana(here) ? 2 : 3
        else if (sentenceEnd.indexOf(before) >= 0)
            rank = 4
        else if (isWide(before) || isWide(here))
            rank = (phraseEnd.indexOf(before) >= 0 || (isHiragana(before) && !isHiragana(here))) ? 3 : 2
        else if (before === "/" && slashes > 1)
            rank = 1
        else if ((before === "-" || before === "_") && slashes > 0 && here !== "-" && here !== "_")
            rank = 1
        ranks.push(rank)
    }
    return ranks
}

function trimEnd(s) {
    return s.replace(/\s+$/, "")
}

// The lines of one paragraph at the width: each line as wide as it can be,
// broken at the best place that leaves it about half the width (or at the
// best place there is).
function layout(s, ranks, width, measure) {
    var lines = []
    var start = 0
    while (start < s.length) {
        var rest = s.substring(start)
        if (measure(trimEnd(rest)) <= width) {
            lines.push(rest)
            break
        }
        var best = [-1, -1, -1, -1, -1]
        var lastFit = start + 1
        for (var i = start + 1; i < s.length; ++i) {
            if (measure(trimEnd(s.substring(start, i))) > width)
                break
            lastFit = i
            if (ranks[i] > 0)
                best[ranks[i]] = i
        }
        // A sentence's end that leaves the line 0.4 of the width, else a
        // phrase's end or a Japanese character that leaves it half; a path
        // breaks only where nothing else does.
        var cut = -1
        for (var r = 4; r >= 2 && cut < 0; --r) {
            if (best[r] > start && measure(trimEnd(s.substring(start, best[r]))) >= width * (r === 4 ? 0.4 : 0.5))
                cut = best[r]
        }
        for (r = 4; r >= 1 && cut < 0; --r) {
            if (best[r] > start)
                cut = best[r]
        }
        // Anywhere: but not before a closing mark or a "-".
        if (cut < 0) {
            cut = lastFit
            while (cut > start + 1 && (noStart.indexOf(s.charAt(cut)) >= 0 || s.charAt(cut) === "-"))
                --cut
        }
        lines.push(s.substring(start, cut))
        start = cut
    }
    return lines
}

// The lines of text (its paragraphs one after the other) at most
// maximumWidth wide, balanced: each paragraph at about the smallest width
// that keeps its number of lines. measure(string) gives a string's width. Each
// line is { text, last } (last: the paragraph's last line).
function lines(text, maximumWidth, measure) {
    var result = []
    var paragraphs = String(text).split("\n")
    for (var p = 0; p < paragraphs.length; ++p) {
        var s = paragraphs[p]
        var ranks = breakRanks(s)
        var widest = layout(s, ranks, maximumWidth, measure)
        var low = 0
        var high = maximumWidth
        if (widest.length > 1) {
            low = measure(s) / widest.length
            for (var step = 0; step < 12 && high - low > 0.5; ++step) {
                var middle = (low + high) / 2
                if (layout(s, ranks, middle, measure).length > widest.length)
                    low = middle
                else
                    high = middle
            }
            // A little room over the narrowest width lets a line end at a
            // better place (a sentence's or a phrase's end) where that
            // keeps the number of lines.
            var roomier = layout(s, ranks, Math.min(maximumWidth, high + 2 * measure("\u3042")), measure)
            widest = roomier.length <= widest.length ? roomier : layout(s, ranks, high, measure)
        }
        for (var i = 0; i < widest.length; ++i)
            result.push({ text: widest[i], last: i === widest.length - 1 })
    }
    return result
}
