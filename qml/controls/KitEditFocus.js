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

// Keeps an edit in a list's cells over a rebuild of its rows. A cell has an
// editKey (its record and column), calls began(cell) when it takes the focus
// and take(cell) once it is built (after its row stands); it may have
// editOpen(), whether the user has typed into it, and beforeResume(), what
// its focus does to its list (a current row takes the focus within a view:
// it is made current before the cell takes the focus back). The list assigns its model
// through reload(list, assign), which answers whether an edit goes on.
function EditKeeper() {
    this.cell = null
    this.kept = null
    this.rebuilding = false
}

EditKeeper.prototype.began = function (cell) {
    this.cell = cell
}

EditKeeper.prototype.reload = function (list, assign) {
    var cell = this.cell
    var edit = null
    if (cell && cell.focus && isInside(cell, list) && (typeof cell.editOpen !== "function" || cell.editOpen())) {
        edit = editState(cell)
        edit.key = cell.editKey
        edit.cell = cell
    }
    this.kept = edit
    this.rebuilding = true
    try {
        assign()
    } finally {
        this.rebuilding = false
    }
    if (edit !== null && isInside(edit.cell, list))
        this.kept = null
    return edit !== null
}

EditKeeper.prototype.take = function (cell) {
    var edit = this.kept
    if (!edit || !cell || cell.editKey !== edit.key)
        return false
    this.kept = null
    this.cell = cell
    if (typeof cell.beforeResume === "function")
        cell.beforeResume()
    resume(cell, edit)
    return true
}

function keeper() {
    return new EditKeeper()
}
