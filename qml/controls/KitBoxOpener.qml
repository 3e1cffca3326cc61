import QtQuick 2.15

// Opens a question or message box made from a component (DLConfirm,
// DLMessage) and puts it away once answered: the box is hidden, which gives
// back its modal count, and destroyed, then the answer's handler runs. The
// owner's properties named in keptIn that hold the answered box are set back
// to null, and finished(box) is emitted, before the handler runs.
QtObject {
    // The box that waits for its answer (null when none).
    property var pending: null
    property var owner: null
    property var keptIn: []

    signal finished(var box)

    function open(component, parentItem, title, message, onAccepted, onRejected) {
        var box = component.createObject(parentItem)
        pending = box
        box.title = title
        box.message = message
        box.accepted.connect(function () { finish(box); if (onAccepted) onAccepted() })
        box.rejected.connect(function () { finish(box); if (onRejected) onRejected() })
        return box
    }

    function finish(box) {
        finished(box)
        if (pending === box)
            pending = null
        keptIn.forEach(function (name) {
            if (owner[name] === box)
                owner[name] = null
        })
        box.visible = false
        box.destroy()
    }
}
