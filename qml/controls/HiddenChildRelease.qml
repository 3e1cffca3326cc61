import QtQuick 2.15

// An empty child that lets the window drop the drawing of its parent's
// hidden children. Qt Quick keeps a child that was hidden after it had been
// drawn in the window's scene (it only turns it transparent), and the
// software renderer walks through all of it on every frame, until the
// parent's list of children changes; release() changes that list by taking
// this item out and putting it back. A child shown again rejoins the drawing
// at once.
Item {
    id: childRelease

    width: 0
    height: 0

    function release() {
        var holder = parent
        if (holder === null)
            return
        parent = null
        parent = holder
    }
}
