import QtQuick 2.15

// Rows of the Device List that come into view are made in the same turn of
// the event loop until rowBuildSliceMs have gone by since the first of them,
// the others in the turns after: a screenful of rows at once (an opened
// project, a page down) does not hold the window still for the whole of its
// making. The turn's figures live in a plain object, so that the rows'
// bindings that ask do not follow them; only rowBuildRound, raised when rows
// were held back, makes those rows ask again.
QtObject {
    id: slicing

    property int rowBuildSliceMs: 12
    property var rowBuildTurn: ({ start: 0, open: false, heldBack: false })
    property int rowBuildRound: 0

    // Ends the turn once the event loop has gone round.
    property Timer rowBuildTurnEnd: Timer {
        objectName: "rowBuildTurnEnd"
        interval: 0
        onTriggered: {
            var held = slicing.rowBuildTurn.heldBack
            slicing.rowBuildTurn.open = false
            slicing.rowBuildTurn.heldBack = false
            if (held)
                slicing.rowBuildRound++
        }
    }

    // round: rowBuildRound, read in the asking binding so that it asks again.
    function rowBuildAllowed(round) {
        var now = Date.now()
        if (!rowBuildTurn.open) {
            rowBuildTurn.open = true
            rowBuildTurn.start = now
            rowBuildTurnEnd.start()
        } else if (now - rowBuildTurn.start >= rowBuildSliceMs) {
            rowBuildTurn.heldBack = true
            return false
        }
        return true
    }

    // True while rows in view wait for a later turn to be made.
    function rowsHeldBack() { return rowBuildTurn.heldBack }
}
