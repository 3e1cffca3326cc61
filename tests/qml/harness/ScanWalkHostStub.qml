import QtQml 2.15

// Test stand-in for a host window of a receiver chooser: the members the
// chooser reads and writes (fatherType, x, y, visible), the height it takes
// from the chooser and close(),
// which is logged as "<objectName>.close" in the fake controller and hides it.
QtObject {
    property int fatherType: 0
    property bool visible: false
    property real x: 100
    property real y: 100
    property real height: 450

    function close() {
        appController._call(objectName + ".close", [], undefined)
        visible = false
    }
}
