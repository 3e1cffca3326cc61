import QtQml 2.15

// Test stand-in for a dialog host window of the coordination dialogs
// (frequencyPlanWindow, windowExclusion, windowInclusions,
// windowAddUnit_Inclusions, windowTVChannelSetting): geometry, mode and the
// closing flag the documents read and write. Shows, hides and close() go
// into the fake controller's call log under the objectName:
// "<name>.visible" (with the new value) and "<name>.close".
QtObject {
    id: host

    property bool visible: false
    property real x: 0
    property real y: 0
    property real width: 800
    property real height: 700
    property int indexUse: 1
    property bool isCheckOnClosing: false
    property bool isFromOpenAddDevice: false
    property var parentWindow: null

    onVisibleChanged: appController._call(objectName + ".visible", [visible], undefined)

    function raise() { }
    function requestActivate() { }
    function close() {
        appController._call(objectName + ".close", [], undefined)
        visible = false
    }
}
