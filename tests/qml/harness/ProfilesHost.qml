import QtQml 2.15

// Test stand-in for a host window of the Device Profiles editor: geometry,
// the closing flag and visibility, which go into the fake controller's call
// log under the objectName: "<name>.visible" (with the new value).
QtObject {
    property bool visible: false
    property real x: 0
    property real y: 0
    property real width: 670
    property real height: 850
    property bool isCheckOnClosing: false

    onVisibleChanged: appController._call(objectName + ".visible", [visible], undefined)
}
