import QtQuick 2.15

// The window of the device profiles editor, opened from the menu and from the
// add dialog alike. The editor is built the first time the window is shown.
// When the editor closes itself (after clearing isCheckOnClosing) the window
// reports editorClosed(); its user closes it with its own footer steps.
CustomModalWindow {
    id: deviceProfilesHost
    readonly property Setting settingQML: SharedContext.setting

    property bool isCheckOnClosing: true
    // The editor's objectName.
    property string editorObjectName: "idDLDeviceProfiles"
    property bool isOpenFromMenu: false
    // The editor, null until the window is first shown.
    readonly property Item editor: deviceProfilesContent.item

    signal editorClosed()

    visible: false
    color: "transparent"
    windowsName: settingQML.windowName_DeviceProfiles
    windowsNaviName: "NaviDeviceProfiles"
    title: KitTheme.isMacOS ? windowsName : ""
    flags: dialogHostFlags
    escapeCloses: true
    // The editor decides the window's size (its limits until it exists).
    width: editor ? editor.windowWidth : 670 * KitTheme.widthScale
    height: editor ? editor.windowHeight : 850 * KitTheme.heightScale

    onVisibleChanged: isCheckOnClosing = true
    onActiveChanged: {
        if (active)
            mfBaseScreen.isWindowName = windowsNaviName
        settingQML.setNaviWindow(settingQML.naviModelProfileWindowEng)
    }
    onClosing: function (close) {
        if (isCheckOnClosing && visible) {
            close.accepted = false
            deviceProfilesContent.item.onClosing()
        }
    }

    HostContent {
        id: deviceProfilesContent
        host: deviceProfilesHost
        anchors.fill: parent
        sourceComponent: Component {
            DLDeviceProfiles {
                readonly property var parentWindow: deviceProfilesHost
                objectName: deviceProfilesHost.editorObjectName
                width: deviceProfilesHost.width
                height: deviceProfilesHost.height
                visible: deviceProfilesContent.shown
                isOpenFromMenu: deviceProfilesHost.isOpenFromMenu
                onClose: {
                    if (!deviceProfilesHost.isCheckOnClosing)
                        deviceProfilesHost.editorClosed()
                }
            }
        }
    }

    Connections {
        target: mfBaseScreen
        function onMainScreenChanged() {
            if (deviceProfilesContent.item)
                deviceProfilesContent.item.updateWindowsSize(false)
        }
    }
}
