import QtQuick 2.15

// The dialog of a host window, built the first time the window is shown and
// kept from then on: a window nobody opens costs nothing at start-up. The
// dialog sees itself shown (`shown`) only once it exists, so its own showing
// handlers run on the first opening as on every later one.
Loader {
    id: hostContent

    // The window that holds the dialog.
    property var host: null
    // Set once the dialog has been built; never cleared.
    property bool built: false
    // True while the host is shown, from the moment the dialog exists.
    readonly property bool shown: built && host !== null && host.visible

    // Builds the dialog if it is not built yet and returns it. The host's
    // own showing handler calls it first when it reaches into the dialog.
    function ensure() {
        if (!active)
            active = true
        built = true
        return item
    }

    active: false

    Connections {
        target: hostContent.host
        function onVisibleChanged() {
            if (hostContent.host.visible)
                hostContent.ensure()
        }
    }
}
