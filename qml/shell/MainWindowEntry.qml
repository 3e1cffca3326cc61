import QtQuick 2.15

// Hands a main window to SharedContext. Declared as the last object of the
// main window's document (or of a stand-in for it), so that it is handed
// over before the documents above it first read it: the engine evaluates
// the bindings of the objects it made last first.
QtObject {
    property var window: null

    onWindowChanged: if (window) SharedContext.handOver(window)
}
