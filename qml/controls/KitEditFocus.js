.pragma library

// Whether a text field lost the keyboard only because its window lost the
// activation (another window came up): the field keeps its focus and gets
// the keys back with the activation, so an edit in it is not over.
// windowFocusItem is the field's Window.activeFocusItem, null while the
// window is not active.
function lostToAnotherWindow(field, windowFocusItem) {
    return !field.activeFocus && field.focus && field.visible && field.enabled && windowFocusItem === null
}
