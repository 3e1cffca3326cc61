.pragma library

// Whether a text field lost the keyboard only because its window lost the
// activation (another window came up): the field keeps its focus and gets
// the keys back with the activation, so an edit in it is not over.
// windowFocusItem is the field's Window.activeFocusItem, null while the
// window is not active.
function lostToAnotherWindow(field, windowFocusItem) {
    return !field.activeFocus && field.focus && field.visible && field.enabled && windowFocusItem === null
}

// Whether item lies inside root (a list whose rows can be built anew).
function isInside(item, root) {
    for (var p = item; p; p = p.parent) {
        if (p === root)
            return true
    }
    return false
}

// What an edit open in a field holds, for the field that takes its place
// when its row is built anew: the text, the cursor, whether it had the keys.
function editState(field) {
    return { text: field.text, cursor: field.cursorPosition, active: field.activeFocus }
}

// Gives the field that took the place of an edited one (its row was built
// anew) the edit's text, cursor and focus: the active focus when the edit had
// it; otherwise (its window is not active) the focus in every scope up to the
// window, so that the field gets the keys back with the activation.
function resume(field, state) {
    field.text = state.text
    field.cursorPosition = state.cursor
    if (state.active) {
        field.forceActiveFocus()
        return
    }
    var chain = []
    for (var p = field.parent; p && p.parent; p = p.parent)
        chain.unshift(p)
    chain.forEach(function (item) { item.focus = true })
    field.focus = true
}
