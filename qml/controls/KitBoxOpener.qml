import QtQuick 2.15

// Opens a question or message box made from a component (DLConfirm,
// DLMessage) and puts it away once answered: the box is hidden, which gives
// back its modal count, and destroyed, then the answer's handler runs. A
// wait box nobody answers is put away once it is hidden. The
// owner's properties named in keptIn that hold the answered box are set back
// to null, and finished(box) is emitted, before the handler runs.
QtObject {
    // The box that waits for its answer (null when none).
    property var pending: null
    property var owner: null
    property var keptIn: []
    // Milliseconds from putting a box away to its destroy (0: at once).
    property int destroyDelay: 0

    signal finished(var box)

    // The title and message are set once the box is made.
    function open(component, parentItem, title, message, onAccepted, onRejected) {
        var box = openWith(component, parentItem, {}, onAccepted, onRejected)
        box.title = title
        box.message = message
        return box
    }

    // The box is made with the given properties (its title and message among
    // them), so that it takes them before it completes and shows.
    function openWith(component, parentItem, properties, onAccepted, onRejected) {
        var box = make(component, parentItem, properties)
        pending = box
        box.accepted.connect(function () { finish(box); if (onAccepted) onAccepted() })
        box.rejected.connect(function () { finish(box); if (onRejected) onRejected() })
        return box
    }

    // A box made with the given properties whose answers are the caller's;
    // the caller puts it away with finish(box).
    function make(component, parentItem, properties) {
        return component.createObject(parentItem, properties || {})
    }

    // A box nobody answers (a wait box), made with the given properties: it
    // is not pending, and is put away as an answer does once it is hidden
    // (it hides itself when its work ends, or its owner hides it).
    function openUntilHidden(component, parentItem, properties) {
        var box = make(component, parentItem, properties)
        box.visibleChanged.connect(function () {
            if (!box.visible)
                finish(box)
        })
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
        box.destroy(destroyDelay)
    }
}
