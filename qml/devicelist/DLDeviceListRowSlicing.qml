import QtQuick 2.15

// Rows of the Device List that come into view are made in the same turn of
// the event loop until rowBuildSliceMs have gone by since the first of them,
// the others in the turns after: a screenful of rows at once (an opened
// project, a page down) does not hold the window still for the whole of its
// making. Rows held back wait for the next frame of the window they show in
// (window): what a turn made is painted, and input answered, before the
// next rows are made. The turn's figures live in a plain object, so that the
// rows' bindings that ask do not follow them; only rowBuildRound, raised when
// rows were held back, makes those rows ask again.
QtObject {
    id: slicing

    property int rowBuildSliceMs: 12
    property var rowBuildTurn: ({ start: 0, open: false, heldBack: false })
    property int rowBuildRound: 0
    // The window of the rows; without one (or while it is not shown) the
    // rows held back follow in the next turn.
    property QtObject window: null
    property bool waitingForFrame: false

    // Ends the turn once the event loop has gone round.
    property Timer rowBuildTurnEnd: Timer {
        objectName: "rowBuildTurnEnd"
        interval: 0
        onTriggered: {
            slicing.rowBuildTurn.open = false
            if (!slicing.rowBuildTurn.heldBack)
                return
            if (slicing.window !== null && slicing.window.visible) {
                // The rows made so far are painted first; the frame is asked
                // for, should they have changed nothing on the screen.
                slicing.waitingForFrame = true
                slicing.window.update()
                return
            }
            slicing.nextRound()
        }
    }

    // The frame is being made: the held rows in a turn after it.
    property Connections frames: Connections {
        target: slicing.waitingForFrame ? slicing.window : null
        function onAfterAnimating() {
            slicing.waitingForFrame = false
            slicing.rowBuildRoundStart.start()
        }
    }

    property Timer rowBuildRoundStart: Timer {
        interval: 0
        onTriggered: slicing.nextRound()
    }

    function nextRound() {
        if (!rowBuildTurn.heldBack)
            return
        rowBuildTurn.heldBack = false
        rowBuildRound++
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

    // Holds back every row that asks in the rest of this turn: they are
    // made after the window's next frame, as rows beyond a turn's share are.
    function holdBackTurn() {
        var now = Date.now()
        if (!rowBuildTurn.open) {
            rowBuildTurn.open = true
            rowBuildTurnEnd.start()
        }
        rowBuildTurn.start = now - rowBuildSliceMs
    }

    // True while rows in view wait for a later turn to be made.
    function rowsHeldBack() { return rowBuildTurn.heldBack }
}
