import QtQml 2.15

// Test stand-in for a dialog host window of the main window. Everything done
// to it goes into the fake controller's call log under its objectName:
// "<name>.visible" (with the new value), "<name>.raise",
// "<name>.requestActivate", "<name>.close", "<name>.accepted" (a confirmation
// host answered without being shown); close() then hides it without a
// further line.
QtObject {
    id: host

    property bool visible: false
    property bool active: false
    property string windowsNaviName: ""
    // Members the menus and the tab view write on some hosts.
    property int unitOrChannel: 1
    property int currentTab_index: 0
    property string arrayIDDeviceDelete: ""
    property string deviceSettingIDArray: ""
    property bool isClose: false
    property int bgColor: 0
    property int functionCall: 0
    property int indexUse: 1

    property bool _closing: false
    // What typedText() answers (the Tags window's typed name).
    property string _typedText: ""

    signal accepted()
    onAccepted: appController._call(objectName + ".accepted", [], undefined)

    onVisibleChanged: {
        if (!_closing)
            appController._call(objectName + ".visible", [visible], undefined)
    }

    // The found-devices host's pop-up on a discovery, as it goes while no
    // dialog of the program is in use (the journeys walk the other case).
    function popUpForDiscovery() {
        if (visible)
            return
        visible = true
        raise()
        requestActivate()
    }
    function typedText() { return _typedText }
    function raise() { appController._call(objectName + ".raise", [], undefined) }
    function requestActivate() { appController._call(objectName + ".requestActivate", [], undefined) }
    function close() {
        appController._call(objectName + ".close", [], undefined)
        _closing = true
        visible = false
        _closing = false
    }
}
