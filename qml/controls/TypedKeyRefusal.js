.pragma library

// Whether a character typed into a text field is one the field refuses: a
// character its rule does not take, or one more than it holds. The field
// tells the user so beside it (its tool tip), so that what was typed is
// not dropped without a word.
//
// field: the TextInput; text: the key's text; rule: a RegExp one character
// must match.
function refuses(field, text, rule) {
    if (!text || text.length === 0)
        return false
    var code = text.charCodeAt(0)
    if (code < 32 || code === 127)
        return false
    if (!rule.test(text))
        return true
    var selected = Math.abs(field.selectionEnd - field.selectionStart)
    return field.maximumLength > 0 && field.text.length - selected + text.length > field.maximumLength
}

// How long the words stay (ms).
var noticeTime = 5000
